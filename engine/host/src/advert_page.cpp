/*
 * Builds the simulated advert page and runs it from opening to destruction. Open creates the
 * widgets in code and sends the shown message; Update then advances one clock, elapsed_, that
 * decides when the countdown ends, when an early close happens and when the page closes itself.
 * The close button, Update and DesktopAdverts::ClosePage end in the same Close, which acts once.
 * Messages pass through Send, which holds them back for a silent answer, so the other methods need
 * not check for it before sending.
 */
#include "engine/host/advert_page.h"

#include <algorithm>
#include <cmath>

#include "engine/bridge/bridge.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/host/advert_names.h"
#include "engine/render/blend.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::host {

REGISTER_COMPONENT(AdvertPage) {}

namespace {

// Soft sea colours: a deep blue shade, a cream card, a coral button.
constexpr Color kShade{0.02f, 0.10f, 0.22f, 0.78f};
constexpr Color kCard{1.0f, 0.97f, 0.90f, 1};
constexpr Color kCardBand{0.36f, 0.74f, 0.88f, 1};
constexpr Color kInk{0.10f, 0.22f, 0.36f, 1};
constexpr Color kButton{1.0f, 0.50f, 0.42f, 1};
constexpr Color kButtonLight{1.0f, 0.64f, 0.56f, 1};

// A rounded card drawn once per page: `split` pixels from the top take
// `top`, the rest `body`; a darker rim of two pixels, soft edges.
SpritePtr RoundedCard(int w, int h, int radius, int split, Color top, Color body) {
    auto texture = std::make_shared<Texture>(w, h, "advert_card");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance outside the rounded rectangle (negative inside).
            const float cx = std::clamp(x + 0.5f, float(radius), float(w - radius));
            // The nearest point of the rectangle inset by `radius` is the reference, so one
            // distance formula serves corners and straight edges. On a card 560 wide with radius
            // 36, the leftmost pixel half-way down gives 35.5 - 36 = -0.5, just inside.
            const float cy = std::clamp(y + 0.5f, float(radius), float(h - radius));
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            // Fades the edge over one pixel: full at d = -0.5, half at 0, nothing from 0.5 on.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            Color c = y < split ? top : body;
            // Darkens the last two rows of the top colour into a line between the two parts: rows
            // 138 and 139 for a split of 140.
            if (y >= split - 2 && y < split) c = {top.r * 0.85f, top.g * 0.85f, top.b * 0.85f, 1};
            // On a straight edge the pixel centres lie at -0.5, -1.5, -2.5 and so on; the strict
            // test takes the first two.
            if (d > -2.5f) c = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};  // the rim
            c.a *= cover;
            texture->SetPixel(x, y, Rgba8::FromColor(c));
        }
    return Sprite::FromTexture(texture, {0.5f, 0.5f}, 100, "advert_card");
}

RectTransform* AddRect(Node* node, Vec2 position, Vec2 size) {
    auto* rect = node->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

Image* AddBox(Node* parent, const char* name, Vec2 position, Vec2 size, Color color) {
    Node* node = parent->CreateChild(name);
    AddRect(node, position, size);
    auto* image = node->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* AddText(Node* parent, const char* name, Vec2 position, Vec2 size, std::string text, int fontSize,
              Color color) {
    Node* node = parent->CreateChild(name);
    AddRect(node, position, size);
    auto* t = node->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->alignment = static_cast<int>(TextAnchor::MiddleCenter);
    t->color = color;
    // Labels take no touches, so the one lying over the close button does not catch the press
    // meant for the button.
    t->raycastTarget = false;
    return t;
}

}  // namespace

void AdvertPage::Translate(Text* label, std::string_view key) const {
    // The source's answer can be ignored: the label already holds its English words and keeps them
    // when the source returns false.
    if (label && texts_) texts_(key, *label);
}

void AdvertPage::Open(AdvertKind kind, AdvertAnswer answer,
                      std::function<bool(std::string_view, Text&)> texts) {
    // These are set before anything is shown, because ShowCountdown and Send below depend on the
    // page's state.
    kind_ = kind;
    answer_ = answer;
    texts_ = std::move(texts);
    Node* root = GetNode();
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = static_cast<int>(CanvasRenderMode::ScreenSpaceOverlay);
    canvas->sortingOrder = DesktopAdverts::kPageSortingOrder;
    root->AddComponent<CanvasScaler>();

    Image* shade = AddBox(root, "shade", {0, 0}, {0, 0}, kShade);
    shade->GetNode()->GetComponent<RectTransform>()->Stretch();

    Image* card = AddBox(root, "panel", {0, 0}, {560, 640}, Color::White());
    card->sprite = RoundedCard(560, 640, 36, 140, kCardBand, kCard);
    Node* panel = card->GetNode();
    const bool reward = kind == AdvertKind::RewardedVideo;
    Translate(AddText(panel, "title", {0, 250}, {520, 110}, reward ? "Reward video" : "A short break",
                      44, Color::White()),
              reward ? "adtitle_reward" : "adtitle_break");
    message_ = Handle<Text>(AddText(panel, "message", {0, 80}, {500, 160},
                                    reward ? "Watch to the end to earn your reward!"
                                           : "The game goes on in a moment.",
                                    30, kInk));
    Translate(message_.Get(), reward ? "admessage_reward" : "admessage_break");
    // Starts empty; the ShowCountdown call at the end of Open writes the first number.
    countdown_ = Handle<Text>(AddText(panel, "countdown", {0, -70}, {200, 120}, "", 84, kInk));

    // A glossy button: a lighter upper half over the coral.
    Image* button = AddBox(panel, "close", {0, -230}, {260, 96}, Color::White());
    button->sprite = RoundedCard(260, 96, 44, 44, kButtonLight, kButton);
    Node* close = button->GetNode();
    Translate(AddText(close, "txt", {0, 0}, {240, 90}, "Close", 36, Color::White()), "adclose");
    // The handler goes through a handle instead of using `this`, so a click that arrives after the
    // page is gone does nothing.
    close->AddComponent<Button>()->clicked.Add([h = Handle<AdvertPage>(this)] {
        if (AdvertPage* page = h.Get()) page->Close();
    }, this);

    ShowCountdown();
    // Sent last, when the widgets exist and the countdown is filled in.
    Send(reward ? kRewardShowed : kInterstitialShowed);
}

void AdvertPage::Update() {
    if (closed_) return;
    elapsed_ += Time::UnscaledDeltaTime();
    // Half the countdown is 1.5 s. This test comes first and returns, so even one long frame that
    // jumps past 3 s cannot earn the reward.
    if (answer_ == AdvertAnswer::Close && elapsed_ >= DesktopAdverts::kCountdownSeconds / 2) {
        Close();
        return;
    }
    // Ends the countdown before the label is refreshed, so the number disappears in the same
    // frame. It also precedes the closing test below, so after a very long frame the reward
    // message still goes out before the closed one.
    if (counting_ && elapsed_ >= DesktopAdverts::kCountdownSeconds) CountdownEnded();
    ShowCountdown();
    // Closes at 3 + 1.5 = 4.5 s. A silent page is left out and stays until Close is called from
    // elsewhere, such as its button.
    if (!counting_ && answer_ != AdvertAnswer::Silent &&
        elapsed_ >= DesktopAdverts::kCountdownSeconds + DesktopAdverts::kLingerSeconds)
        Close();
}

void AdvertPage::CountdownEnded() {
    // Clearing this flag keeps Update from coming here twice, so the reward is sent at most once.
    // Interstitials and silent pages only stop counting.
    counting_ = false;
    if (kind_ == AdvertKind::RewardedVideo && answer_ == AdvertAnswer::Grant) {
        rewarded_ = true;
        if (Text* m = message_.Get()) {
            m->SetText("Well done! Your reward is ready.");
            Translate(m, "admessage_done");
        }
        Send(kRewardRewarded);
    }
}

void AdvertPage::ShowCountdown() {
    // Rounding up shows 3 from the start and 1 until the very end: at 2.5 s elapsed, 0.5 becomes
    // 1. Once counting has stopped, 0 stands for an empty label.
    const int left = counting_ ? static_cast<int>(std::ceil(DesktopAdverts::kCountdownSeconds - elapsed_)) : 0;
    // Touches the label only when the number changes. shownSeconds_ starts at -1, which no count
    // equals, so the first call always writes.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (Text* t = countdown_.Get()) t->SetText(left > 0 ? std::to_string(left) : "");
}

void AdvertPage::Close() {
    if (closed_) return;
    // Set before the message goes out: a second Close returns at once, and DesktopAdverts::Page no
    // longer reports this page.
    closed_ = true;
    Log::Info(std::string("Desktop adverts: page closed after ") + std::to_string(elapsed_) + " s" +
              (rewarded_ ? " (rewarded)" : ""));
    // A rewarded video sends this with or without a reward; only an earlier RewardRewarded tells
    // the receiver that it was earned.
    Send(kind_ == AdvertKind::RewardedVideo ? kRewardClosed : kInterstitialClosed);
    Destroy(GetNode());
}

void AdvertPage::Send(const char* method) {
    // Comes before the receiver test, so a silent page does not log the warning about a missing
    // receiver either.
    if (answer_ == AdvertAnswer::Silent) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    const std::string& receiver = DesktopAdverts::Of(*engine).ReceiverNode();
    if (receiver.empty()) {
        Log::Warning(std::string("Desktop adverts: no receiver node is named; ") + method + " reaches nobody");
        return;
    }
    Bridge::Of(*engine).SendMessage(receiver, method, "");
}

}  // namespace engine::host
