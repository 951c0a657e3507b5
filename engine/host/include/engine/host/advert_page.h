#pragma once
// AdvertPage: the desktop's simulated advert on screen (see
// desktop_adverts.h for what it sends and when). The component sits on the
// page's root node in the surviving scene and builds its widgets under it:
//   "shade"                   the dimmed game behind (catches every touch)
//   "panel"                   the card: "title", "message", "countdown"
//   "panel/close"             the close button, with "txt"
#include <functional>
#include <string_view>

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/host/desktop_adverts.h"

namespace engine {
class Text;
}

namespace engine::host {

class AdvertPage : public Component {
    COMPONENT(AdvertPage, Component)
public:
    // Builds the page and sends the shown message (the answer permitting). `texts` puts the
    // page's words into the game's language (DesktopAdverts::TextSource); none: English.
    void Open(AdvertKind kind, AdvertAnswer answer,
              std::function<bool(std::string_view, Text&)> texts = {});
    // The player closes the page: the closed message, then the node goes.
    void Close();
    bool Closed() const { return closed_; }
    bool Rewarded() const { return rewarded_; }
    float Elapsed() const { return elapsed_; }

protected:
    void Update() override;

private:
    void Send(const char* method);
    void ShowCountdown();
    void CountdownEnded();
    // The label's words in the game's language, when the page has a text source.
    void Translate(Text* label, std::string_view key) const;

    AdvertKind kind_ = AdvertKind::Interstitial;
    AdvertAnswer answer_ = AdvertAnswer::Grant;
    float elapsed_ = 0;  // unscaled seconds since the page opened
    bool counting_ = true;
    bool rewarded_ = false;
    bool closed_ = false;
    int shownSeconds_ = -1;
    std::function<bool(std::string_view, Text&)> texts_;
    Handle<Text> countdown_;
    Handle<Text> message_;
};

}  // namespace engine::host
