/*
 * Shows the picture kept in GameData's saveTex and leads back to the main scene. Start sets the
 * title and calls ShowPicture, which fits the picture into the frame. MakeupUI fills saveTex
 * before it changes to this scene, and QuitBtnClick empties it on the way out.
 */
#include "game/makeup/photo_game_page.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"

namespace makeup {

REGISTER_COMPONENT(PhotoGamePage) {
    t.Handler("QuitBtnClick", &PhotoGamePage::QuitBtnClick);
}

void PhotoGamePage::Start() {
    if (engine::Node* title = GetNode()->Find("title/txt")) ui::LanguageManager::Instance().SetTxt(title, "mypicture");
    ShowPicture();
}

bool PhotoGamePage::ShowPicture() {
    engine::Node* frame = GetNode()->Find("picture/main");
    auto* image = frame ? frame->GetComponent<engine::Image>() : nullptr;
    const engine::TexturePtr& picture = records::GameData::Instance().saveTex;
    // The size test also guards the divisions below against a zero width or height.
    if (!image || !picture || picture->Width() <= 0 || picture->Height() <= 0) {
        engine::Log::Info("PhotoGamePage: there is no picture to show");
        return false;
    }
    image->SetSprite(engine::Sprite::FromTexture(picture));
    // The smaller ratio wins so that both sides fit: ratios of 0.5 for width and 0.8 for height
    // give 0.5. A picture smaller than the frame is enlarged by the same rule.
    const float scale = std::min(kPictureWidth / float(picture->Width()), kPictureHeight / float(picture->Height()));
    if (engine::RectTransform* rt = engine::RectTransform::Of(frame))
        rt->sizeDelta = {float(picture->Width()) * scale, float(picture->Height()) * scale};
    return true;
}

void PhotoGamePage::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The picture was for this page; the next photo makes a new one.
    records::GameData::Instance().saveTex.reset();
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    if (resources) resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace makeup
