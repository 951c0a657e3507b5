// The desktop's simulated advert network: the page it draws, the messages
// it sends to the facade's node in a real network's order, and its four
// answers.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/host/advert_names.h"
#include "engine/host/android_names.h"
#include "engine/host/advert_page.h"
#include "engine/host/desktop_adverts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/engine/host/host_test_support.h"

namespace engine::test {
namespace {

// Notes "<message>@<tenths of a second since the request>" (a message sent
// in a frame arrives at the start of the next).
class AdvertRecorder : public Component {
    COMPONENT(AdvertRecorder, Component)
public:
    std::vector<std::string> got;
    // Must point at a running count of seconds before the first message arrives, since Note reads
    // through it.
    double* clock = nullptr;
    // Adding 0.5 before the cast rounds to the nearest tenth, so a sum of many 0.1 steps that
    // lands just under 3.1 still reads 31.
    void Note(const char* what) { got.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(*clock * 10 + 0.5))); }
    // The handlers drop their string argument, so the tests compare only message names and times.
    void RewardShowed(std::string) { Note("RewardShowed"); }
    void RewardRewarded(std::string) { Note("RewardRewarded"); }
    void RewardClosed(std::string) { Note("RewardClosed"); }
    void InterstitialShowed(std::string) { Note("InterstitialShowed"); }
    void InterstitialClosed(std::string) { Note("InterstitialClosed"); }
};

REGISTER_COMPONENT(AdvertRecorder) {
    t.Handler("RewardShowed", &AdvertRecorder::RewardShowed);
    t.Handler("RewardRewarded", &AdvertRecorder::RewardRewarded);
    t.Handler("RewardClosed", &AdvertRecorder::RewardClosed);
    t.Handler("InterstitialShowed", &AdvertRecorder::InterstitialShowed);
    t.Handler("InterstitialClosed", &AdvertRecorder::InterstitialClosed);
}

// A plain struct rather than a gtest fixture, so a test can build a new one for each row of a
// table.
struct AdvertFixture : HostFixture {
    static constexpr const char* kReceiver = "AdvertReceiver";
    AdvertFixture() {
        host::DesktopAdverts::Of(engine).SetReceiverNode(kReceiver);
        // The node bears the name given to SetReceiverNode, which is how the messages reach the
        // recorder.
        recorder = scene->CreateRoot(kReceiver)->AddComponent<AdvertRecorder>();
        recorder->clock = &seconds;
        Frame();
    }
    // Asks for an advert through the bridge as the game does, then runs
    // `run` seconds in frames of a tenth.
    void Ask(const char* method, double run) {
        JavaClass cls(host::kVivoAdClass);
        cls.GetStatic<JavaObject>(host::kInstanceField).Call(method);
        // Reset after the call, so the notes count from the latest request.
        seconds = 0;
        Run(run);
    }
    void Run(double run) {
        // Rounds to whole frames: 0.5 s gives 5.5, cut to 5 frames. A product just below a whole
        // number would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(run * 10 + 0.5); ++i) {
            engine.Step(0.1);
            // Advanced after the step, so a message handled during a frame is stamped with the
            // time at that frame's start; the first frame after a request reads 0.
            seconds += 0.1;
        }
    }
    host::DesktopAdverts& adverts() { return host::DesktopAdverts::Of(engine); }
    double seconds = 0;
    AdvertRecorder* recorder;
};

TEST(DesktopAdverts, EachAnswerSendsWhatARealNetworkWould) {
    // Countdown 3 s, the page closes itself 1.5 s later; "close" closes at 1.5 s.
    struct Case {
        host::AdvertAnswer answer;
        const char* method;
        std::vector<std::string> messages;
    };
    // With Grant the reward is noted at 31 tenths and the close 15 tenths later, at 46. An
    // interstitial has the same timing but no reward message.
    const Case cases[] = {
        {host::AdvertAnswer::Grant, host::kShowRewardAD, {"RewardShowed@0", "RewardRewarded@31", "RewardClosed@46"}},
        {host::AdvertAnswer::Grant, host::kShowInterstitialAd, {"InterstitialShowed@0", "InterstitialClosed@46"}},
        {host::AdvertAnswer::Fail, host::kShowRewardAD, {}},
        {host::AdvertAnswer::Fail, host::kShowInterstitialAd, {}},
        {host::AdvertAnswer::Close, host::kShowRewardAD, {"RewardShowed@0", "RewardClosed@15"}},
        {host::AdvertAnswer::Close, host::kShowInterstitialAd, {"InterstitialShowed@0", "InterstitialClosed@15"}},
        {host::AdvertAnswer::Silent, host::kShowRewardAD, {}},
        {host::AdvertAnswer::Silent, host::kShowInterstitialAd, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(host::AdvertAnswerName(c.answer)) + " " + c.method);
        // A new engine for each row keeps the page a silent advert leaves open, and earlier notes,
        // out of the next row.
        AdvertFixture f;
        f.adverts().SetAnswer(c.answer);
        // Ten seconds runs well past the last expected message at 4.6 s, so a late extra one would
        // show up.
        f.Ask(c.method, 10);
        EXPECT_EQ(f.recorder->got, c.messages);
        // Fail and Silent both send nothing; only the page left on screen tells them apart.
        const bool pageStays = c.answer == host::AdvertAnswer::Silent;
        EXPECT_EQ(f.adverts().Page() != nullptr, pageStays);
    }
}

TEST(DesktopAdverts, PageIsDrawnAboveTheGameAndSurvivesSceneLoads) {
    AdvertFixture f;
    f.Ask(host::kShowRewardAD, 0.5);
    Node* page = f.adverts().Page();
    ASSERT_NE(page, nullptr);
    // Living in the persistent scene is what lets the page outlast the scene change at the end of
    // this test.
    EXPECT_EQ(page->GetScene(), &f.engine.Scenes().Persistent());
    auto* canvas = page->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, host::DesktopAdverts::kPageSortingOrder);
    for (const char* path : {"shade", "panel/title", "panel/message", "panel/countdown", "panel/close/txt"})
        EXPECT_NE(page->Find(path), nullptr) << path;
    // The countdown shows remaining seconds rounded up: 2.5 s left reads "3", and one second later
    // 1.5 s left reads "2".
    EXPECT_EQ(page->Find("panel/countdown")->GetComponent<Text>()->GetText(), "3");
    f.Run(1.0);
    EXPECT_EQ(page->Find("panel/countdown")->GetComponent<Text>()->GetText(), "2");

    // A second request while it is up is refused.
    LogCapture log;
    JavaClass(host::kVivoAdClass).GetStatic<JavaObject>(host::kInstanceField).Call(host::kShowInterstitialAd);
    EXPECT_TRUE(log.Contains("a page is on screen"));

    f.engine.Scenes().OpenEmptyScene("next");
    f.Run(0.2);
    // Comparing pointers proves it is the same node and not a page drawn again. Only 1.7 s have
    // passed, so the page has not yet closed itself.
    EXPECT_EQ(f.adverts().Page(), page);
}

TEST(DesktopAdverts, PagesSpeakTheTextSourcesWordsAndEnglishWithoutThem) {
    AdvertFixture f;
    std::vector<std::string> asked;
    // The source returns true once it has set the label, and false to leave the English in place.
    // Each key is noted before that choice, so missing ones are listed too.
    f.adverts().SetTextSource([&asked](std::string_view key, Text& label) {
        asked.emplace_back(key);
        if (key == "adtitle_break") return false;  // a key the game's tables lack
        label.SetText("<" + std::string(key) + ">");
        return true;
    });
    // Looks the page up on every call because the second advert draws a new one; it may be used
    // only while a page is up.
    const auto words = [&f](const char* path) { return f.adverts().Page()->Find(path)->GetComponent<Text>()->GetText(); };
    f.Ask(host::kShowRewardAD, 0.5);
    EXPECT_EQ(words("panel/title"), "<adtitle_reward>");
    EXPECT_EQ(words("panel/message"), "<admessage_reward>");
    EXPECT_EQ(words("panel/close/txt"), "<adclose>");
    // At 3.5 s the countdown is over but the page has not yet closed, so the changed message can
    // still be read.
    f.Run(3.0);
    EXPECT_EQ(words("panel/message"), "<admessage_done>") << "the reward's words too";
    // Lets the first page close itself; a request made while it was up would be refused.
    f.Run(5);
    f.Ask(host::kShowInterstitialAd, 0.5);
    EXPECT_EQ(words("panel/title"), "A short break") << "a missing key keeps the English";
    EXPECT_EQ(words("panel/message"), "<admessage_break>");
    // The exact list also shows that words are fetched once and not every frame. The second page
    // is read after 0.5 s, before its countdown ends, so no second "admessage_done" appears.
    EXPECT_EQ(asked, (std::vector<std::string>{"adtitle_reward", "admessage_reward", "adclose", "admessage_done",
                                               "adtitle_break", "admessage_break", "adclose"}));
}

TEST(DesktopAdverts, ClosingBeforeTheCountdownEarnsNothing) {
    AdvertFixture f;
    f.Ask(host::kShowRewardAD, 1.0);
    // Closed between frames at 1.0 s; the next frame delivers the message before the count moves
    // on, hence "@10".
    ASSERT_TRUE(f.adverts().ClosePage());
    // Runs beyond the moment the countdown would have ended, so a reward still pending would be
    // noted.
    f.Run(5);
    EXPECT_EQ(f.recorder->got, (std::vector<std::string>{"RewardShowed@0", "RewardClosed@10"}));
    EXPECT_EQ(f.adverts().Page(), nullptr);
}

TEST(DesktopAdverts, AnswerSourceWinsAndBannersDrawNothing) {
    AdvertFixture f;
    f.adverts().SetAnswerSource([] { return std::optional(host::AdvertAnswer::Fail); });
    EXPECT_EQ(f.adverts().CurrentAnswer(), host::AdvertAnswer::Fail);
    // One capture spans all three requests, and the recorder must stay empty through them all.
    LogCapture log;
    f.Ask(host::kLoadBanner, 0.2);
    f.Ask(host::kShowSplashAD, 0.2);
    f.Ask(host::kShowRewardAD, 0.2);
    EXPECT_TRUE(log.Contains("banner"));
    EXPECT_TRUE(log.Contains("splash"));
    EXPECT_TRUE(log.Contains("failed to load"));
    EXPECT_TRUE(f.recorder->got.empty());
    EXPECT_EQ(f.adverts().Page(), nullptr);
}

TEST(DesktopAdverts, AnswerNamesReadBack) {
    // The answers are listed by hand, so a new one must be added here to be covered.
    for (auto a : {host::AdvertAnswer::Grant, host::AdvertAnswer::Fail, host::AdvertAnswer::Close,
                   host::AdvertAnswer::Silent})
        EXPECT_EQ(host::ParseAdvertAnswer(host::AdvertAnswerName(a)), a);
    // An unknown name yields no answer rather than falling back to a default.
    EXPECT_EQ(host::ParseAdvertAnswer("maybe"), std::nullopt);
}

}  // namespace
}  // namespace engine::test
