// The desktop's keys, pressed through SDL's event queue as a keyboard presses them: Escape
// presses the top page's close button, F11 and Alt+Enter switch fullscreen.
#include <gtest/gtest.h>

#include <SDL.h>

#include "automation_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace app {
namespace {

class DesktopKeys : public test::ProgramFixture {
  protected:
    // A 100 x 100 button called `name` on the demo's canvas at window (x, y); counts its clicks.
    engine::Button* AddButton(const char* name, float x, float y, int* clicks) {
        engine::Node* canvas = program_->GetEngine().Scenes().Find("Canvas");
        EXPECT_NE(canvas, nullptr);
        engine::Node* n = canvas->CreateChild(name);
        auto* rect = n->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {x - 384, 512 - y};
        rect->sizeDelta = {100, 100};
        n->AddComponent<engine::Image>();
        auto* button = n->AddComponent<engine::Button>();
        button->clicked.Add([clicks] { ++*clicks; });
        return button;
    }
    void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        for (int i = 0; i < 3; ++i) program_->Frame();
    }
};

TEST_F(DesktopKeys, EscapePressesTheFrontMostCloseButtonOnly) {
    int behind = 0, front = 0, other = 0;
    AddButton("close", 200, 300, &behind);
    AddButton("shop", 400, 300, &other);
    AddButton("CloseBtn", 600, 300, &front);  // opened last: on top
    program_->Frame();  // laid out
    Press(SDLK_ESCAPE);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(other, 0);
    // Gone (its page closed): the next Escape reaches the one below.
    program_->GetEngine().Scenes().Find("Canvas/CloseBtn")->SetActive(false);
    program_->Frame();
    Press(SDLK_ESCAPE);
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(DesktopKeys, EscapeWithoutACloseButtonDoesNothing) {
    int clicks = 0;
    AddButton("shop", 400, 300, &clicks);
    engine::Button* closed = AddButton("close", 200, 300, &clicks);
    closed->interactable = false;
    program_->Frame();
    Press(SDLK_ESCAPE);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(program_->ShouldQuit()) << "Escape never quits";
}

TEST_F(DesktopKeys, F11AndAltEnterSwitchFullscreen) {
    engine::Display* display = program_->GetDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->IsFullscreen());
    Press(SDLK_F11);
    EXPECT_TRUE(display->IsFullscreen());
    Press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(display->IsFullscreen());
    Press(SDLK_RETURN);  // Enter alone is no switch
    EXPECT_FALSE(display->IsFullscreen());
    Press(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(display->IsFullscreen());
}

}  // namespace
}  // namespace app
