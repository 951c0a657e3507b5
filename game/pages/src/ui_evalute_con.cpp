/*
 * Runs the page that asks the player for a rating. Start fills in the texts and binds the buttons.
 * Yes opens the store page and leaves this page up, while No and Close destroy it.
 */
#include "game/pages/ui_evalute_con.h"

#include "engine/core/destroy.h"
#include "game/audio/audio_player.h"
#include "game/pages/open_web_page.h"
#include "game/pages/page_binding.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "UI_EvaluteCon";
}

REGISTER_COMPONENT(UI_EvaluteCon) {}

void UI_EvaluteCon::Start() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "bg/txt_msg", "Evalute", kPage);
    SetTxtAt(page, "bg/bg_yes/txt_yes", "OK", kPage);
    SetTxtAt(page, "bg/bg_no/txt_no", "No", kPage);
    BindButton(page, "bg/bg_yes", this, [this] { YesBtnClick(); }, kPage);
    BindButton(page, "bg/bg_no", this, [this] { NoBtnClick(); }, kPage);
    BindButton(page, "bg/CloseBtn", this, [this] { CloseBtnClick(); }, kPage);
}

void UI_EvaluteCon::YesBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    OpenWebPage::instance().OpenEvaluationAppstore();
}

void UI_EvaluteCon::NoBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    engine::Destroy(GetNode());
}

// Goes through NoBtnClick so that both ways out play the same sound and remove the page alike.
void UI_EvaluteCon::CloseBtnClick() { NoBtnClick(); }

}  // namespace ui
