// BabygameUI: the page's life cycle and the maker's six screens with their flashing, wait clock
// and adverts. The demand page, the lists and the rewards are in babygame_nursery.cpp.
#include "page_helpers.h"
#include "game/babies/babygame_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/babies/baby_data.h"
#include "game/babies/baby_dress.h"
#include "game/babies/food_game.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pref_stamps.h"
#include "game/resources/resources_manager.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

namespace {

// Each pair is a text node's path under the page and the id of its text. The numbered zodiac and
// personality texts are set by a loop in SetLabels instead.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"demandPage/beginBtn/txt", "makebaby"},
    {"step1/txt", "makebaby"},         {"step1/beginBtn/txt", "start"},
    {"step2/txt", "findprince"},       {"step2/stopBtn/txt", "stop"},
    {"step2/goBtn/txt", "makeababy"},  {"step2/backBtn/txt", "startover"},
    {"step3/txt", "makebaby"},         {"step3/ADBtn/txt", "getnow"},
    {"step3/timebg/timetxt", "timeleft"},
    {"step4/txt", "makebaby"},         {"step4/choosetxt", "choosezodiac"},
    {"step4/chooseBtn/txt", "Contine"},
    {"step5/txt", "makebaby"},         {"step5/choosetxt", "choosepersonality"},
    {"step5/ADBtn/txt", "checknow"},
    {"step6/foodBtn/txt", "feedbaby"},
};

constexpr int kChoices = 12;  // zodiac signs and personalities
// Longer than the whole wait, 3600 against 600, so one such step is enough to end it.
constexpr int kSkipSeconds = 3600;  // the advert puts the wait's start an hour back

const char* ScreenNode(Screen screen) {
    switch (screen) {
        case Screen::Step1: return "step1";
        case Screen::Step2: return "step2";
        case Screen::Step3: return "step3";
        case Screen::Step4: return "step4";
        case Screen::Step5: return "step5";
        case Screen::Step6: return "step6";
        // The demand page, the food game and home have no step node, so a caller that may hold one
        // of them must test for null before using the path.
        default: return nullptr;
    }
}

void Leave() {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    // Without a ResourcesManager the player stays where they are.
    if (resources) resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace

REGISTER_COMPONENT(BabygameUI) {
    t.Field("gameBaby", &BabygameUI::gameBaby);
    t.Field("chooseStr", &BabygameUI::chooseStr);
    t.Handler("BeginBtnClick", &BabygameUI::BeginBtnClick);
    t.Handler("StopBtnClick", &BabygameUI::StopBtnClick);
    t.Handler("goBtnClick", &BabygameUI::goBtnClick);
    t.Handler("backBtnClick", &BabygameUI::backBtnClick);
    t.Handler("Step3ADBtnClick", &BabygameUI::Step3ADBtnClick);
    t.Handler("step4ChooseBtnClick", &BabygameUI::step4ChooseBtnClick);
    t.Handler("Step4ToggleChanged", &BabygameUI::Step4ToggleChanged);
    t.Handler("Step5ToggleChanged", &BabygameUI::Step5ToggleChanged);
    t.Handler("Step5ADBtnClick", &BabygameUI::Step5ADBtnClick);
    t.Handler("Step6FoodBtnClick", &BabygameUI::Step6FoodBtnClick);
    // The five quit buttons share one handler, which goes by the current screen and not by the
    // button.
    t.Handler("Step1QuitBtnClick", &BabygameUI::StepQuitBtnClick);
    t.Handler("Step2QuitBtnClick", &BabygameUI::StepQuitBtnClick);
    t.Handler("Step3QuitBtnClick", &BabygameUI::StepQuitBtnClick);
    t.Handler("Step4QuitBtnClick", &BabygameUI::StepQuitBtnClick);
    t.Handler("Step5QuitBtnClick", &BabygameUI::StepQuitBtnClick);
    t.Handler("DemandBeginBtnClick", &BabygameUI::DemandBeginBtnClick);
    t.Handler("DemandQuitBtnClick", &BabygameUI::DemandQuitBtnClick);
    t.Handler("QuitBtnClick", &BabygameUI::QuitBtnClick);
    t.Handler("MainToggleChanged", &BabygameUI::MainToggleChanged);
}

void BabygameUI::SetActiveAt(const std::string& path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

// --- life cycle ---------------------------------------------------------------------------------

void BabygameUI::Awake() {
    records::CommonUI::Awake();
    BabyData& data = BabyData::Instance();
    // MakerSteps holds a reference to the record and has no default state, so it is made here,
    // before any button or clock can use it.
    steps_.emplace(data);
    // The baby and the prince come back from the record, so a maker left at step 3, 4 or 5 goes on
    // with the same pair.
    steps_->chooseBaby = data.chooseBaby;
    // The record gives 0 when no prince was stored; that becomes 1, the first prince with a
    // picture.
    steps_->prince = data.parentNum >= 1 && data.parentNum <= kPrinceCount ? data.parentNum : 1;
    timeStr = data.babyTime;
    SetLabels();
    if (FoodGame* food = Food()) food->onGetReward.Add(this, &BabygameUI::OnGetReward);
    // Has to be done by the time Start calls OpenLocks, which works on these lists.
    SetUpLists();
}

void BabygameUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_baby");
    OpenLocks();
    ShowChooseUI(false);
    const Screen opening = OpeningScreen(BabyData::Instance());
    if (opening == Screen::Demand) {
        screen = Screen::Demand;
        ShowDemandPage();
    } else {
        // OpeningScreen gives a step only when no baby is owned, so this hides all the baby nodes
        // before the step opens.
        ShowDemandPage();
        Go(opening);
    }
    if (auto* adverts = platform::PluginManagerAD::Instance()) adverts->OnRewardRewarded.Add(this, &BabygameUI::ADReward);
}

void BabygameUI::OnDestroy() {
    // The repeating calls and the advert listener are the page's own and end with it; saying so
    // here keeps the order plain.
    StopFlashing();
    StopWaitClock();
}

void BabygameUI::SetLabels() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (const auto& [path, id] : kLabels) texts.SetTxt(At(path), id);
    // The nodes are named "1" to "12" and their texts "zodiac1" to "zodiac12", and likewise for
    // the personalities.
    for (int n = 1; n <= kChoices; ++n) {
        texts.SetTxt(At("step4/alltxt/" + std::to_string(n)), "zodiac" + std::to_string(n));
        texts.SetTxt(At("step5/alltxt/" + std::to_string(n)), "personality" + std::to_string(n));
    }
}

// --- screens ------------------------------------------------------------------------------------

void BabygameUI::Go(Screen next) {
    // The next step's own node is left out here and switched on below, so it is not turned off and
    // on again when it is already showing.
    for (Screen s : {Screen::Step1, Screen::Step2, Screen::Step3, Screen::Step4, Screen::Step5, Screen::Step6})
        if (s != next) SetActiveAt(ScreenNode(s), false);
    // The flashing belongs to step 2 and the clock to step 3; entering any other screen ends them,
    // whichever way the player left.
    if (next != Screen::Step2) StopFlashing();
    if (next != Screen::Step3) StopWaitClock();
    // Set before the switch because StartWaitClock reads it, and because a wait that is already
    // over calls Go again from inside this one.
    screen = next;
    switch (next) {
        case Screen::Step2:
            SetActiveAt("step2", true);
            SetActiveAt("step2/stopBtn", true);
            SetActiveAt("step2/goBtn", false);
            SetActiveAt("step2/backBtn", false);
            StartFlashing();
            break;
        case Screen::Step3:
            SetActiveAt("step3", true);
            // Prince 2 shows "2_1" here, where step 2 showed plain "2".
            SetImage(At("step3/main"), std::to_string(steps_->prince) + "_1");
            StartWaitClock();
            break;
        case Screen::Step5:
            SetActiveAt("step5", true);
            // Stays hidden until Step5ToggleChanged sees a choice.
            SetActiveAt("step5/ADBtn", false);
            // The old choice is cleared without notice, so that clearing it does not run
            // Step5ToggleChanged.
            for (int n = 1; n <= kChoices; ++n)
                if (engine::Node* node = At("step5/alltoggle/" + std::to_string(n)))
                    if (auto* toggle = node->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(false);
            break;
        case Screen::Step6: {
            SetActiveAt("step6", true);
            // Reads gameBaby, so whoever comes here must have set it first, as ADReward does.
            if (engine::Node* main = At("step6/main"))
                if (auto* dress = main->GetComponent<BabyDress>()) dress->DressByData(BabyData::Instance().GetBabyData(gameBaby));
            break;
        }
        case Screen::Demand:
            ShowDemandPage();
            break;
        case Screen::FoodGame:
            ShowFoodGame(gameBaby);
            break;
        case Screen::Home:
            Leave();
            break;
        default:
            // Steps 1 and 4 need nothing but their node.
            if (const char* node = ScreenNode(next)) SetActiveAt(node, true);
            break;
    }
}

void BabygameUI::Apply(MakerInput input) {
    // MakerSteps decides the next screen and writes the record; this method only carries the
    // result over to the page. An input that does not belong to the screen comes back as the same
    // screen and nothing moves.
    const Screen next = steps_->Apply(screen, input, EngineDraw, records::NowStamp());
    // The wait's start the record has just taken.
    if (input == MakerInput::Go) timeStr = BabyData::Instance().babyTime;
    // Stop keeps step 2, so Go is skipped. Running it would start the flashing again and put the
    // stop button back.
    if (next != screen) Go(next);
}

void BabygameUI::StartFlashing() {
    // One flashing at a time: a second start replaces the first.
    CancelInvoke("FlashPrince");
    InvokeRepeating("FlashPrince", kFlashPeriod, kFlashPeriod, [this] { FlashPrince(); });
}

void BabygameUI::StopFlashing() { CancelInvoke("FlashPrince"); }

void BabygameUI::FlashPrince() {
    step2TexNum = NextPrince(step2TexNum);
    // The picture number and the maker's prince move together, so whichever prince is on show is
    // the one taken at Stop.
    steps_->prince = step2TexNum;
    SetImage(At("step2/main"), std::to_string(step2TexNum));
}

void BabygameUI::StartWaitClock() {
    CancelInvoke("RefreshBabyTime");
    // Called at once so the text is right before the first second passes. If the wait ended while
    // the player was away, this call already moves on to step 4.
    RefreshBabyTime();
    // The screen is tested again because the call above may have left step 3; a clock started then
    // would tick on another screen.
    if (screen == Screen::Step3) InvokeRepeating("RefreshBabyTime", 1, 1, [this] { RefreshBabyTime(); });
}

void BabygameUI::StopWaitClock() { CancelInvoke("RefreshBabyTime"); }

void BabygameUI::RefreshBabyTime() {
    std::optional<int64_t> elapsed = records::WholeUnitsSince(timeStr, records::TimeUnit::Seconds);
    if (!elapsed) {
        // A stamp that cannot be read would hold the wait for ever: it starts again from now.
        engine::Log::Warning("BabygameUI: the wait's start \"" + timeStr + "\" cannot be read; the wait starts again");
        timeStr = records::NowStamp();
        // Stored as well as kept in memory, so the restarted wait carries on after the scene is
        // left.
        BabyData::Instance().SetTimeStr(timeStr);
        elapsed = 0;
    }
    // At exactly 600 seconds the clock still shows "0:00"; the wait ends from 601 on. One second
    // in, the text is 600 - 1 = 599, or "9:59".
    if (*elapsed > kWaitSeconds) {
        // The clock stops first, so no later tick can send WaitOver a second time.
        StopWaitClock();
        Apply(MakerInput::WaitOver);
        return;
    }
    if (engine::Node* txt = At("step3/timebg/txt"))
        if (auto* text = txt->GetComponent<engine::Text>())
            text->SetText(CalcuteTime(static_cast<int>(kWaitSeconds - *elapsed)));
}

// --- handlers -----------------------------------------------------------------------------------

void BabygameUI::BeginBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Apply(MakerInput::Begin);
}

void BabygameUI::StopBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The button changes below do not pass through Go, so they need their own test that step 2 is
    // showing.
    if (screen != Screen::Step2) return;
    steps_->prince = step2TexNum;
    // The baby is drawn here while the screen stays at step 2, and the player may then go on or
    // start over.
    Apply(MakerInput::Stop);
    StopFlashing();
    SetActiveAt("step2/goBtn", true);
    SetActiveAt("step2/backBtn", true);
    SetActiveAt("step2/stopBtn", false);
}

void BabygameUI::goBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The prince the flashing stopped at is the one step 3 draws.
    steps_->prince = step2TexNum;
    Apply(MakerInput::Go);
}

void BabygameUI::backBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Apply(MakerInput::Back);
}

void BabygameUI::Step3ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The reward arrives in ADReward under this tag. With no advert manager the press only makes
    // its sound.
    if (auto* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kTimeAdvert);
}

void BabygameUI::step4ChooseBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The continue button sends the same input as picking a sign, so a choice is not needed to go
    // on.
    Apply(MakerInput::Zodiac);
}

void BabygameUI::Step4ToggleChanged(engine::Node* node) {
    auto* toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    // Toggles report both ways; only switching on counts as a choice.
    if (!toggle || !toggle->GetIsOn()) return;
    // Switched off again without notice, so the same sign can be picked on a later visit and this
    // handler is not run twice.
    toggle->SetIsOnWithoutNotify(false);
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Apply(MakerInput::Zodiac);
}

void BabygameUI::Step5ToggleChanged(engine::Node* node) {
    auto* toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle || !toggle->GetIsOn()) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Which personality was picked is not kept; any choice brings out the advert button.
    SetActiveAt("step5/ADBtn", true);
}

void BabygameUI::Step5ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (auto* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kBabyAdvert);
}

void BabygameUI::Step6FoodBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    SetActiveAt("step6", false);
    Apply(MakerInput::Feed);
}

void BabygameUI::StepQuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // MakerSteps is asked directly, so Go does not run and the two ways out are handled below.
    const Screen next = steps_->Apply(screen, MakerInput::Quit, EngineDraw, records::NowStamp());
    if (next == Screen::Demand) {
        // Only the step hides, uncovering the demand page; what it ran stops.
        StopFlashing();
        StopWaitClock();
        // The screen field still names the step being left, so the node is hidden before the field
        // changes.
        if (const char* node = ScreenNode(screen)) SetActiveAt(node, false);
        screen = Screen::Demand;
        ShowDemandPage();
        return;
    }
    if (next == Screen::Home) Leave();
}

void BabygameUI::DemandBeginBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    BabyData& data = BabyData::Instance();
    // Picks up a baby left half made: a stored 3 returns to the wait, which goes on from its old
    // start. Anything but 3, 4 or 5 begins a new one.
    switch (data.cStepNum) {
        case 3: Go(Screen::Step3); break;
        case 4: Go(Screen::Step4); break;
        case 5: Go(Screen::Step5); break;
        default: Go(Screen::Step1); break;
    }
}

void BabygameUI::DemandQuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Leave();
}

void BabygameUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Leave();
}

void BabygameUI::ADReward(std::string tag) {
    if (tag == kTimeAdvert) {
        // The player may have left the step before the reward comes, and then it has no effect. On
        // step 3 the start moves back 3600 seconds, so the next tick finds more than 600 gone and
        // sends WaitOver.
        if (screen != Screen::Step3) return;
        // In memory only: the stored start stays, the next tick ends the wait.
        timeStr = engine::DateTime::FromCivilSeconds(records::LocalNow().CivilSeconds() - kSkipSeconds).Format();
        return;
    }
    if (tag == kBabyAdvert) {
        if (screen != Screen::Step5) return;
        ui::AudioPlayer::Instance().PlaySound("success");
        timeStr.clear();
        // The page's own Apply would call Go straight away, but step 6 dresses the baby in
        // gameBaby, which has to be set between the record's change and the new screen.
        const Screen next = steps_->Apply(screen, MakerInput::BabyRevealed, EngineDraw, records::NowStamp());
        gameBaby = steps_->chooseBaby;
        Go(next);
        return;
    }
    if (tag == kLockAdvert) {
        ui::ScrollView* list = ListOf(lockScroll);
        // A lockNum of 0 means no item is waiting for a reward.
        if (!list || lockNum == 0) return;
        list->UnLock(lockNum);
        // The same key as LockKey in babygame_nursery.cpp, which OpenLocks reads when the page
        // next starts.
        engine::Prefs::SetInt(lockScroll + "Lock" + std::to_string(lockNum), 1);
        // Cleared so that a further reward does not open the same item again.
        lockNum = 0;
    }
}

}  // namespace babies
