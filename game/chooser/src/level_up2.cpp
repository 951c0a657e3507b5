/*
 * Runs a level-up page where balloons rise and can be popped. Awake looks for a template balloon
 * and Start hides it; ShowLevelUp clones it into tagged siblings, gives each a BalloonFlight with
 * a random starting speed, and opens the page to input. Update hands the pointer position to
 * PopAt, which marks the flight as popped, swaps the picture and fades the node out. Each flight
 * moves its own node and destroys it above the top edge the page gave it. Quitting closes input
 * before the scene changes.
 */
#include "game/chooser/level_up2.h"

#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "game/resources/show_sprite.h"
#include "game/timers/schedule_manager.h"

namespace chooser {
namespace {

constexpr const char* kTemplateName = "bubble";
constexpr const char* kBalloonTag = "game";
// Above the page's top edge by this much, a balloon is out of sight.
constexpr float kOutOfSight = 140;

// Picture 1 is the whole balloon and 2 the popped one, so colour 3 goes from "balloon3_1" to
// "balloon3_2".
std::string BalloonSprite(int colour, int picture) {
    return "balloon" + std::to_string(colour) + "_" + std::to_string(picture);
}

// The colour of a balloon from its name "1".."8", 0 for anything else.
int ColourOf(const engine::Node& node) {
    const std::string& name = node.GetName();
    // The name must be a single digit, so "12" and an empty name both give 0. This holds only
    // while kColours is at most 9.
    if (name.size() != 1 || name[0] < '1' || name[0] > '0' + LevelUp2::kColours) return 0;
    return name[0] - '0';
}

}  // namespace

REGISTER_COMPONENT(LevelUp2) {
    t.Field("bubblePrefab", &LevelUp2::bubblePrefab);
    t.Field("clickballon", &LevelUp2::clickballon);
    t.Handler("ShowLevelUp", &LevelUp2::ShowLevelUp);
    t.Handler("QuitBtnClick", &LevelUp2::QuitBtnClick);
}

REGISTER_COMPONENT(BalloonFlight) {}

void LevelUp2::Awake() {
    FindTemplate();
    ui::LanguageManager::Instance().SetTxt(GetNode()->Find("title"), "levelup");
}

void LevelUp2::FindTemplate() {
    // A live reference wins; otherwise the template is looked for among this node's siblings.
    // Finding none is not reported here but in ShowLevelUp.
    if (bubblePrefab.Get()) return;
    engine::Node* parent = GetNode()->GetParent();
    if (engine::Node* found = parent ? parent->FindChild(kTemplateName) : nullptr)
        bubblePrefab = found->GetHandle();
}

void LevelUp2::Start() {
    ui::AudioPlayer::Instance().PlaySound("levelup");
    if (engine::Node* bubble = bubblePrefab.Get()) bubble->SetActive(false);
}

void LevelUp2::ShowLevelUp() {
    // Looks again, in case Awake found nothing or the template it found is gone.
    FindTemplate();
    engine::Node* bubble = bubblePrefab.Get();
    engine::Node* parent = bubble ? bubble->GetParent() : nullptr;
    auto* from = bubble ? engine::RectTransform::Of(bubble) : nullptr;
    if (!parent || !from) {
        engine::Log::Error("LevelUp2: the page has no balloon template '" + std::string(kTemplateName) + "'");
        return;
    }
    const auto* self = engine::RectTransform::Of(GetNode());
    const float pageX = self ? self->anchoredPosition.x : 0;
    auto* parentRect = engine::RectTransform::Of(parent);
    // In the units of anchoredPosition.y, which BalloonFlight compares with it: without a parent
    // rect this is 1024 + 140 = 1164.
    const float top = (parentRect ? parentRect->GetSize().y : 1024) + kOutOfSight;
    const int count = engine::Random::Range(kMinBalloons, kMaxBalloons);
    // The copies go just above the template, so the page's title and quit button stay in front.
    const int below = bubble->GetSiblingIndex() + 1;
    for (int i = 0; i < count; ++i) {
        const int colour = engine::Random::Range(1, kColours);
        engine::Node* balloon = engine::Instantiate(*bubble, parent);
        balloon->SetSiblingIndex(below);
        // PopAt reads the colour back from this name to choose the popped picture, so the name
        // must stay the bare number.
        balloon->SetName(std::to_string(colour));
        balloon->SetTag(kBalloonTag);
        shell::ShowSprite(balloon, BalloonSprite(colour, 1));
        // Start switched the template off, so each copy is switched on here.
        balloon->SetActive(true);
        // The sideways range is centred on the page: 20 units, from 10 left to 10 right.
        const float offset = engine::Random::Range(-8.0f, 12.0f) - 2.0f;
        if (auto* rt = engine::RectTransform::Of(balloon))
            rt->anchoredPosition = {pageX + offset * BalloonMotion::kPixelsPerUnit, from->anchoredPosition.y};
        auto* flight = balloon->AddComponent<BalloonFlight>();
        const engine::Vec2 push{engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(15.0f, 30.0f)};
        const float rise = engine::Random::Range(0.1f, 4.0f);
        // The push acts as an impulse: divided by the mass it becomes a speed, added to the plain
        // upward rise.
        flight->motion.velocity = engine::Vec2{0, rise} + push * (1.0f / BalloonMotion::kMass);
        flight->topEdge = top;
        balloon->SetLocalScale(engine::Vec3(0, 0, 1));
        engine::DOScale(balloon, 1.0f, kGrowSeconds);
    }
    clickballon = true;
}

// A popped balloon still counts until its fade ends and its node is destroyed.
int LevelUp2::BalloonCount() const {
    const engine::Node* bubble = bubblePrefab.Get();
    const engine::Node* parent = bubble ? bubble->GetParent() : nullptr;
    int count = 0;
    for (size_t i = 0; parent && i < parent->GetChildCount(); ++i)
        if (const engine::Node* child = parent->GetChild(i); child != bubble && child->CompareTag(kBalloonTag))
            ++count;
    return count;
}

void LevelUp2::Update() {
    if (!clickballon || quitting_ || !engine::Input::GetMouseButton()) return;
    const engine::Vec3 at = engine::Input::MousePosition();
    PopAt({at.x, at.y});
}

bool LevelUp2::PopAt(engine::Vec2 screen) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !clickballon) return false;
    hits_.clear();
    events->RaycastUI(screen, hits_);
    // Only the first hit is considered, so a balloon listed behind something else is not popped.
    engine::Node* balloon = hits_.empty() ? nullptr : hits_.front().node.Get();
    if (!balloon || !balloon->CompareTag(kBalloonTag) || balloon == bubblePrefab.Get()) return false;
    const int colour = ColourOf(*balloon);
    auto* flight = balloon->GetComponent<BalloonFlight>();
    // A popped balloon stays in the tree while it fades; the flag keeps it from being popped
    // twice.
    if (colour == 0 || !flight || flight->popped) return false;
    flight->popped = true;
    ui::AudioPlayer::Instance().PlaySound("button");
    auto* image = balloon->GetComponent<engine::Image>();
    // The fading picture must not catch hits meant for a balloon behind it.
    if (image) image->raycastTarget = false;
    shell::ShowSprite(balloon, BalloonSprite(colour, 2));
    // The balloon keeps rising during the fade and may be destroyed at the top edge first, so the
    // callback holds a handle, not a pointer.
    const engine::Handle<engine::Node> gone = balloon->GetHandle();
    if (image)
        engine::DOFade(image, 0, kFadeSeconds).OnComplete([gone] {
            if (engine::Node* node = gone.Get()) engine::Destroy(node);
        });
    else
        engine::Destroy(balloon);
    return true;
}

void LevelUp2::QuitBtnClick() {
    if (quitting_) return;
    // Set before the scene change, so a second click does not start another one.
    quitting_ = true;
    clickballon = false;
    ui::AudioPlayer::Instance().PlaySound("button");
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
    engine::Node* page = GetNode()->GetParent();
    engine::Destroy(page ? page : GetNode());
}

void LevelUp2::OnDestroy() {
    shell::ScheduleManager::UnScheduleAll();
}

void BalloonFlight::Update() {
    const float dt = engine::Time::DeltaTime();
    // Buoyancy speeds up an unpopped balloon; a popped one drifts on at the speed it had.
    if (!popped) motion.velocity.y += BalloonMotion::kBuoyancy * dt;
    auto* rt = engine::RectTransform::Of(GetNode());
    if (!rt) return;
    // Velocity is in units per second: at 2 units and a 0.5 second frame, the node moves 1 unit,
    // or kPixelsPerUnit pixels.
    rt->anchoredPosition = rt->anchoredPosition + motion.velocity * (dt * BalloonMotion::kPixelsPerUnit);
    if (rt->anchoredPosition.y > topEdge) engine::Destroy(GetNode());
}

}  // namespace chooser
