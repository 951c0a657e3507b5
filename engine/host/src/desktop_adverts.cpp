/*
 * Registers the advert class on each new bridge and decides what happens to every advert request.
 * Install creates one DesktopAdverts per engine, stores it as an engine service and points the
 * bridge methods at it; Of finds it again through the same key. A request to Show takes the
 * current answer, is refused while a page is up, and otherwise creates an AdvertPage that runs by
 * itself from then on. No pointer to the page is kept: Page looks its node up by name.
 */
#include "engine/host/desktop_adverts.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/bridge/bridge.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/host/advert_names.h"
#include "engine/host/advert_page.h"
#include "engine/host/android_names.h"

namespace engine::host {
namespace {

constexpr char kServiceKey = 0;  // its address is the key

// Read in both directions, by AdvertAnswerName and ParseAdvertAnswer. An answer without a row here
// would be named "grant" and could not be parsed.
constexpr struct {
    AdvertAnswer answer;
    const char* name;
} kAnswers[] = {
    {AdvertAnswer::Grant, "grant"},
    {AdvertAnswer::Fail, "fail"},
    {AdvertAnswer::Close, "close"},
    {AdvertAnswer::Silent, "silent"},
};

AdvertAnswer AnswerFromEnvironment() {
    const char* value = std::getenv(kAdvertAnswerVariable);
    // Unset and empty both mean grant without a warning; only an unknown word is logged.
    if (!value || !*value) return AdvertAnswer::Grant;
    if (auto answer = ParseAdvertAnswer(value)) return *answer;
    Log::Warning(std::string(kAdvertAnswerVariable) + ": '" + value +
                 "' is not grant, fail, close or silent; adverts are granted");
    return AdvertAnswer::Grant;
}

void Install(Bridge& bridge) {
    Engine& engine = bridge.GetEngine();
    auto adverts = std::make_shared<DesktopAdverts>(engine);
    adverts->SetAnswer(AnswerFromEnvironment());
    engine.SetService(&kServiceKey, adverts);

    // The methods reach the adverts through a weak reference: the engine's
    // services end with it.
    std::weak_ptr<DesktopAdverts> weak = adverts;
    // Wraps a piece of work as a bridge method. `work` is a plain function pointer, so the lambdas
    // passed in must capture nothing. Once the service is gone, a call does nothing and returns an
    // empty value.
    auto call = [weak](void (*work)(DesktopAdverts&)) {
        return [weak, work](const BridgeArgs&) -> BridgeValue {
            if (auto a = weak.lock()) work(*a);
            return {};
        };
    };
    auto instance = std::make_shared<PlatformObject>(kVivoAdClass);
    instance->Method(kLoadBanner, call([](DesktopAdverts& a) { a.LoadBanner(); }));
    instance->Method(kShowInterstitialAd, call([](DesktopAdverts& a) { a.Show(AdvertKind::Interstitial); }));
    instance->Method(kShowRewardAD, call([](DesktopAdverts& a) { a.Show(AdvertKind::RewardedVideo); }));
    instance->Method(kShowSplashAD, call([](DesktopAdverts& a) { a.ShowSplash(); }));
    auto cls = std::make_shared<PlatformClass>(kVivoAdClass);
    cls->StaticObject(kInstanceField, instance);
    bridge.Register(cls);
}

// The initialiser is run for its side effect: it adds Install while static objects are set up, and
// the comma expression yields true.
[[maybe_unused]] const bool kInstalled = (Bridge::AddPlatformInstaller(Install), true);

const char* KindName(AdvertKind kind) {
    return kind == AdvertKind::RewardedVideo ? "rewarded video" : "interstitial advert";
}

}  // namespace

const char* AdvertAnswerName(AdvertAnswer answer) {
    for (const auto& a : kAnswers)
        if (a.answer == answer) return a.name;
    return "grant";
}

std::optional<AdvertAnswer> ParseAdvertAnswer(std::string_view name) {
    // The match is exact, including case: "Grant" is not recognised.
    for (const auto& a : kAnswers)
        if (name == a.name) return a.answer;
    return std::nullopt;
}

DesktopAdverts& DesktopAdverts::Of(Engine& engine) {
    // Must come before the lookup, since the service exists only after Install has run and the
    // result is dereferenced unchecked.
    Bridge::Of(engine);  // installs the adverts with the bridge
    return *static_cast<DesktopAdverts*>(engine.GetService(&kServiceKey));
}

AdvertAnswer DesktopAdverts::CurrentAnswer() const {
    // The source is asked on every call; when it gives no answer, the stored setting applies.
    if (source_)
        if (std::optional<AdvertAnswer> a = source_()) return *a;
    return answer_;
}

void DesktopAdverts::Show(AdvertKind kind) {
    // Asked before the page test, so a source is consulted, and may use up an answer, even for a
    // request that is then refused.
    const AdvertAnswer answer = CurrentAnswer();
    if (Page()) {
        Log::Info(std::string("Desktop adverts: a page is on screen; the ") + KindName(kind) +
                  " is not shown");
        return;
    }
    if (answer == AdvertAnswer::Fail) {
        Log::Info(std::string("Desktop adverts: the ") + KindName(kind) + " failed to load");
        return;
    }
    Log::Info(std::string("Desktop adverts: showing the ") + KindName(kind) + " (" +
              AdvertAnswerName(answer) + ")");
    Node* root = engine_.Scenes().Persistent().CreateRoot(kAdvertPageNode);
    AdvertPage* page = root->AddComponent<AdvertPage>();
    page->Open(kind, answer, texts_);
}

void DesktopAdverts::LoadBanner() {
    Log::Info("Desktop adverts: banner asked for (LoadBanner); the desktop draws no banner");
}

void DesktopAdverts::ShowSplash() {
    Log::Info("Desktop adverts: splash advert asked for (ShowSplashAD); the desktop draws none");
}

Node* DesktopAdverts::Page() const {
    Node* root = engine_.Scenes().Persistent().Find(kAdvertPageNode);
    // A root that is dying or whose page has closed does not count, so a new advert can be shown
    // before the old node is gone.
    if (!root || !root->IsAlive()) return nullptr;
    AdvertPage* page = root->GetComponent<AdvertPage>();
    return page && !page->Closed() ? root : nullptr;
}

bool DesktopAdverts::ClosePage() {
    Node* root = Page();
    if (!root) return false;
    // The same Close that the button calls, so the closed message is sent unless the page is
    // silent.
    root->GetComponent<AdvertPage>()->Close();
    return true;
}

}  // namespace engine::host
