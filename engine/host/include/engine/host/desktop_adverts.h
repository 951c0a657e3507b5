#pragma once
// The desktop's advert network behind the advert bridge class
// "com.vivo.VIVOADInterfaceManager" (advert_names.h). Linking engine_host
// registers it on every new bridge, with its state kept per engine.
//
// A rewarded video or an interstitial is a page drawn over the game: a
// dimmed screen, a friendly panel with a countdown of kCountdownSeconds and
// a close button, on a canvas of its own above everything else, in the
// surviving scene (scene loads do not take it away). It answers with the
// messages a real network sends, in that order, to the facade's node:
//
//   rewarded video  RewardShowed; when the countdown ends RewardRewarded;
//                   RewardClosed when the page closes
//   interstitial    InterstitialShowed; InterstitialClosed when the page
//                   closes (always, once it was shown)
//
// The page closes by its close button, or by itself kLingerSeconds after
// the countdown, so an unattended run goes on. Closing a rewarded video
// before its countdown ended earns nothing. Both clocks are unscaled game
// time (the frame clock), so virtual-clock runs and tests are exact.
//
// How the network answers (AdvertAnswer):
//   grant   as above
//   fail    the advert does not load: no page, no message (logged)
//   close   the page is closed early, half-way through the countdown: no
//           reward; an interstitial still sends its closed message
//   silent  the page shows and stays, and nothing is ever sent
// The answer is a setting: CORAL_ADVERT_ANSWER=grant|fail|close|silent in
// the environment when the engine's bridge is made, SetAnswer at any time,
// or an answer source (the automation protocol's "advert" command) that is
// asked each time an advert is requested.
//
// While a page is up another request is refused with a log line, as a
// network refuses to show two adverts at once. Banners and the splash
// advert draw nothing on the desktop: each request logs one line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Node;
class Text;
}  // namespace engine

namespace engine::host {

enum class AdvertAnswer { Grant, Fail, Close, Silent };
enum class AdvertKind { RewardedVideo, Interstitial };

const char* AdvertAnswerName(AdvertAnswer answer);
std::optional<AdvertAnswer> ParseAdvertAnswer(std::string_view name);

inline constexpr const char* kAdvertAnswerVariable = "CORAL_ADVERT_ANSWER";
// The name of the page's root node in the surviving scene.
inline constexpr const char* kAdvertPageNode = "[DesktopAdvert]";

class DesktopAdverts {
public:
    static constexpr float kCountdownSeconds = 3.0f;
    static constexpr float kLingerSeconds = 1.5f;
    // Drawn above every canvas of the game.
    static constexpr int kPageSortingOrder = 30000;

    using AnswerSource = std::function<std::optional<AdvertAnswer>()>;
    // Puts the words of a page label, by key, into the game's language: sets the label's text
    // (and font) and answers true, or answers false and the label keeps its English words.
    // Keys: "adtitle_reward", "adtitle_break", "admessage_reward", "admessage_break",
    // "admessage_done", "adclose".
    using TextSource = std::function<bool(std::string_view key, engine::Text& label)>;

    // The adverts of `engine` (its bridge is made when needed).
    static DesktopAdverts& Of(Engine& engine);
    explicit DesktopAdverts(Engine& engine) : engine_(engine) {}

    // The answer the next advert gets: the source's when it gives one.
    AdvertAnswer CurrentAnswer() const;
    void SetAnswer(AdvertAnswer answer) { answer_ = answer; }
    void SetAnswerSource(AnswerSource source) { source_ = std::move(source); }
    // The node the advert messages go to, by name: the game's advert facade,
    // which the program names (the host knows no node of the game). None set:
    // pages still show and close, and their messages reach nobody.
    void SetReceiverNode(std::string name) { receiver_ = std::move(name); }
    void SetTextSource(TextSource source) { texts_ = std::move(source); }
    const std::string& ReceiverNode() const { return receiver_; }

    // The bridge methods' work.
    void Show(AdvertKind kind);
    void LoadBanner();
    void ShowSplash();

    // The page on screen, or nullptr.
    Node* Page() const;
    // Presses the page's close button (tests and tools).
    bool ClosePage();

private:
    Engine& engine_;
    AdvertAnswer answer_ = AdvertAnswer::Grant;
    AnswerSource source_;
    std::string receiver_;
    TextSource texts_;
};

}  // namespace engine::host
