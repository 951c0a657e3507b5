/*
 * Builds pages and particle effects from templates and puts them under a caller's node. Most pages
 * go through OpenPage, which gets its template from commonLookup; effects get theirs from
 * particleLookup, by default a cache over the built-in resources. Both lookups can be replaced,
 * and Reset restores them along with the counters. A missing template gives nullptr or no page, so
 * callers have to check the result. isShowEvalute also decides when the rating page is due.
 */
#include "game/pages/ui_manager.h"

#include "game/records/pref_stamps.h"
#include "engine/anim/particle_emitter_2d.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/resources/resources_manager.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/lock_page.h"
#include "game/pages/parental_gate.h"
#include "game/pages/ui_tip_page.h"

namespace ui {
namespace {

constexpr float kShotFadeSeconds = 0.5f;

// The default commonLookup. A null result makes the opening call give up without a page.
shell::ObjectPtr CommonBundleLookup(const std::string& name) {
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    if (!rm) {
        engine::Log::Warning("UIManager: no resources manager for the page " + name);
        return nullptr;
    }
    return rm->GetCommonObject(name);
}

// Passes null through, so nullptr can mean that no page opened or that the page lacks the
// component. In the second case the page is still on the canvas.
template <typename T>
T* ComponentOf(engine::Node* page) {
    return page ? page->GetComponent<T>() : nullptr;
}

}  // namespace

UIManager::UIManager() { Reset(); }

void UIManager::Reset() {
    particleNum = 0;
    GameTime = 0;
    particleCache_.clear();
    commonLookup = &CommonBundleLookup;
    // The lambda keeps this, so it must not outlive the manager or be handed to another one.
    particleLookup = [this](const std::string& path) { return BuiltinParticle(path); };
}

// Copies a template under canvas and normalises it: name, active state, scale and offsets are set
// whatever the template holds. An empty copyName keeps the template's name. A null canvas is
// refused unless checkCanvas is false, in which case it goes to Instantiate as a null parent. A
// template that is not found returns nullptr silently here, while an object of the wrong kind is
// logged.
engine::Node* UIManager::OpenPage(engine::Node* canvas, const std::string& templateName,
                                  const std::string& copyName, bool centred, bool checkCanvas) {
    if (checkCanvas && !canvas) return nullptr;
    shell::ObjectPtr object = commonLookup ? commonLookup(templateName) : nullptr;
    if (!object || !object->IsTemplate()) {
        if (object) engine::Log::Error("UIManager: " + templateName + " is not a node template");
        return nullptr;
    }
    engine::Node* page = engine::Instantiate(*object->nodeTemplate, canvas);
    if (!page) return nullptr;
    page->SetName(copyName.empty() ? templateName : copyName);
    page->SetActive(true);
    page->SetLocalScale(engine::Vec3::One());
    if (auto* rt = engine::RectTransform::Of(page)) {
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        if (centred) rt->anchoredPosition = {0, 0};
    }
    return page;
}

void UIManager::ShowLockPage(engine::Node* canvas, float waitTime) {
    engine::Node* page = OpenPage(canvas, "LockPage", "LockPage", true);
    if (!page) return;
    // The template may already carry a LockPage; adding one only when it is missing avoids a
    // second.
    LockPage* lock = page->GetComponent<LockPage>();
    if (!lock) lock = page->AddComponent<LockPage>();
    // The timer is started on the same component whose pointer the lambda keeps.
    lock->Invoke("DestroyPage", waitTime, [lock] { lock->DestroyPage(); });
}

ADPageUI* UIManager::showAdPage(engine::Node* canvas) {
    return ComponentOf<ADPageUI>(OpenPage(canvas, "ADPage", "ADPage", true));
}

ParentalGate* UIManager::ShowParentalGate(engine::Node* canvas) {
    if (!canvas) return nullptr;
    // The texts are set before the page joins the canvas, so it never shows stale ones.
    shell::ObjectPtr object = commonLookup ? commonLookup("ParentalGate") : nullptr;
    if (!object || !object->IsTemplate()) return nullptr;
    // CloneTree gives a copy without a parent, which is why this page does not use OpenPage: that
    // attaches the copy before its texts could be set.
    std::unique_ptr<engine::Node> copy = engine::CloneTree(*object->nodeTemplate);
    copy->SetName("ParentalGate");
    copy->SetActive(true);
    if (ParentalGate* loose = copy->GetComponent<ParentalGate>()) loose->RefreshText();
    // Ownership passes to the canvas here, so copy must not be used afterwards and the component
    // is fetched again through page.
    engine::Node* page = canvas->AddChild(std::move(copy));
    ParentalGate* gate = page->GetComponent<ParentalGate>();
    page->SetLocalScale(engine::Vec3::One());
    if (auto* rt = engine::RectTransform::Of(page)) {
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
    return gate;
}

engine::Node* UIManager::ShowGameSetting(engine::Node* canvas) {
    return OpenPage(canvas, "GameSetting", "", false);
}

// The one page that may open without a parent. The message starts the level-up display on the
// child LevelUp2; without that child the page is still returned.
engine::Node* UIManager::ShowLevelUpInCanvas(engine::Node* parentT) {
    engine::Node* page = OpenPage(parentT, "levelup", "", false, /*checkCanvas=*/false);
    if (!page) return nullptr;
    if (engine::Node* levelUp = page->Find("LevelUp2")) levelUp->SendMessage("ShowLevelUp");
    return page;
}

engine::Node* UIManager::ShowEvalute(engine::Node* canvas) {
    return OpenPage(canvas, "Evalute", "Evalute", true);
}

engine::Node* UIManager::ShowDaily(engine::Node* canvas) {
    return OpenPage(canvas, "dailybonus", "dailybonus", true);
}

UI_TipPage* UIManager::ShowTipPage(engine::Node* canvas) {
    return ComponentOf<UI_TipPage>(OpenPage(canvas, "TipPage", "TipPage", true));
}

void UIManager::ShowShot(engine::Node* canvas) {
    engine::Node* page = OpenPage(canvas, "shot", "shot", true);
    if (!page) return;
    auto* image = page->GetComponent<engine::Image>();
    // Without an image there is no fade, and so no completion callback to remove the page; it has
    // to go at once.
    if (!image) {
        engine::Destroy(page);
        return;
    }
    // The page can be destroyed by other code during the half-second fade. The handle then yields
    // null, where a raw pointer would dangle.
    engine::Handle<engine::Node> handle = page->GetHandle();
    engine::DOFade(image, 0.0f, kShotFadeSeconds).OnComplete([handle] {
        if (engine::Node* n = handle.Get()) engine::Destroy(n);
    });
}

engine::Node* UIManager::ShowJumpGiftPage(engine::Node* canvas, int rewardType) {
    engine::Node* page = OpenPage(canvas, "jumpgiftPage", "jumpgiftPage", true);
    // The reward type reaches the page by message after it has been created, so the page's code
    // cannot count on it while being instantiated.
    if (page) page->SendMessage("SetRewardType", rewardType);
    return page;
}

engine::Node* UIManager::ShowPhotoPage(engine::Node* canvas) {
    return OpenPage(canvas, "PhotoPage", "PhotoPage", true);
}

std::shared_ptr<const engine::Node> UIManager::BuiltinParticle(const std::string& path) {
    // A stored null is also a hit, so a path that failed before returns null at once without
    // another read. Reset empties the cache and allows a new try.
    if (auto it = particleCache_.find(path); it != particleCache_.end()) return it->second;
    std::shared_ptr<const engine::Node> result;
    if (std::optional<std::string> text = engine::BuiltinResources().ReadText(path)) {
        engine::LayoutResult layout = engine::LoadLayout(path + ".json", *text);
        // Errors do not reject the layout by themselves: if a root was still built, it is used.
        for (const std::string& error : layout.errors) engine::Log::Error("UIManager: " + error);
        if (layout.root) result = std::shared_ptr<const engine::Node>(std::move(layout.root));
    } else {
        engine::Log::Warning("UIManager: no particle template " + path);
    }
    particleCache_[path] = result;  // a missing one is asked for (and logged) once
    return result;
}

// Places an effect and starts its emitter if it is not playing yet. No removal is scheduled here,
// unlike in ShowParticle3D, so the caller decides how long the effect lives.
engine::Node* UIManager::ShowParticle(engine::Node* parent, engine::Vec3 pos, const std::string& path) {
    std::shared_ptr<const engine::Node> source = particleLookup ? particleLookup(path) : nullptr;
    if (!source) return nullptr;
    engine::Node* effect = engine::Instantiate(*source, parent);
    if (!effect) return nullptr;
    effect->SetLocalPosition(pos);
    if (auto* emitter = effect->GetComponentInChildren<engine::ParticleEmitter2D>())
        if (!emitter->IsPlaying()) emitter->Play();
    return effect;
}

engine::Node* UIManager::ShowParticle3D(engine::Node* parent, engine::Vec3 pos, const std::string& path) {
    std::shared_ptr<const engine::Node> source = particleLookup ? particleLookup(path) : nullptr;
    if (!source) return nullptr;
    engine::Node* effect = parent ? engine::Instantiate(*source, parent) : engine::Instantiate(*source);
    if (!effect) return nullptr;
    effect->SetLocalPosition(pos);
    effect->SetLocalScale(engine::Vec3::One());
    // The effect is removed after kParticle3DLifetime, so a caller must not keep the returned
    // pointer beyond that.
    engine::Destroy(effect, kParticle3DLifetime);
    return effect;
}

engine::Node* UIManager::ShowParticle3D(engine::Vec3 pos) {
    // In C++ the remainder of a negative number is negative, so it is shifted to stay a valid
    // index. For -3 the steps are -1, then 1, then 1; from 0 upwards the picks alternate 0, 1, 0,
    // 1.
    const int pick = ((particleNum % 2) + 2) % 2;
    ++particleNum;
    return ShowParticle3D(nullptr, pos, std::string("Particle/Prefab/") + kParticleNames[pick]);
}

engine::Node* UIManager::ShowEffectParticle3D(const std::string& name, engine::Vec3 pos) {
    return ShowParticle3D(nullptr, pos, "Particle/effectPart/Particle/Prefab/" + name);
}

// Shows the rating page on every fourth call that gets past two checks: a non-zero "Evalute"
// preference stops it altogether, and a showing less than one whole day ago stops it for now.
// Stopped calls do not count towards the four.
void UIManager::isShowEvalute(engine::Node* canvas) {
    if (engine::Prefs::GetInt("Evalute", 0) != 0) return;
    const std::string last = engine::Prefs::GetString("EvaluteTime", "");
    // If no day count can be worked out from the stored time, the call goes on as if the last
    // showing were long ago.
    if (std::optional<int64_t> days = records::WholeUnitsSince(last, records::TimeUnit::Days); days && *days == 0)
        return;
    // Starting from 0, three calls raise GameTime to 3; the fourth finds 3 > 2, sets it back to 0,
    // shows the page and stores the time.
    if (GameTime > 2) {
        GameTime = 0;
        ShowEvalute(canvas);
        engine::Prefs::SetString("EvaluteTime", records::NowStamp());
    } else {
        ++GameTime;
    }
}

}  // namespace ui
