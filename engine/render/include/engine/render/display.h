#pragma once
// The display: an SDL window with an SDL_Renderer (accelerated when there is
// one, software otherwise), or, headless, an off-screen surface with SDL's
// software renderer that draws the same pixels. Tests use headless displays.
//
// It owns the mapping between window coordinates and engine screen
// coordinates, done here and nowhere else:
//   window    SDL's coordinates: window points (SDL's mouse events),
//             origin TOP-left; headless, the surface's pixels;
//   output    the renderer's pixels (more than window points on high-DPI
//             screens), origin top-left;
//   viewport  the letterboxed part of the output where the game draws: the
//             reference resolution (portrait 768 x 1024) scaled to fit,
//             centred, bars around it;
//   screen    engine screen coordinates: the viewport's pixels with the
//             origin at its BOTTOM-left (screen.h).
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// The frame a window manager draws around a window, in points.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct DisplayOptions {
    bool headless = true;
    // Window size in points, or the headless surface's size in pixels.
    int width = 768;
    int height = 1024;
    int referenceWidth = 768;
    int referenceHeight = 1024;
    std::string title = "Coral Cove";
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // A window (not headless) sized by the desktop instead of width x height: the place
    // remembered from the last run when it still fits, else the largest portrait of the
    // reference shape that fits the usable area (PlaceWindow).
    bool fitDesktop = false;
    std::optional<SDL_Rect> remembered = std::nullopt;  // x, y, w, h of the window's inside, in points
    // A PNG set as the window's icon (taskbars, window switchers); none: SDL's default.
    std::string iconFile = {};
};

class Display {
  public:
    // nullptr and one log line when SDL cannot make it.
    static std::unique_ptr<Display> Create(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The display of this run (the last one made and still alive).
    static Display* Current() { return current_; }

    SDL_Renderer* GetRenderer() const { return renderer_; }
    SDL_Window* GetWindow() const { return window_; }
    bool IsHeadless() const { return window_ == nullptr; }
    bool IsSoftware() const { return software_; }

    // Re-reads the window and output sizes (after a resize; the render system
    // calls it every frame).
    void Refresh();
    // Headless only: a new surface size (the renderer is made anew; textures
    // upload again on their next use).
    bool ResizeHeadless(int width, int height);

    int WindowWidth() const { return windowW_; }
    int WindowHeight() const { return windowH_; }
    int OutputWidth() const { return outputW_; }
    int OutputHeight() const { return outputH_; }
    // The letterboxed viewport in output pixels (top-left origin).
    const SDL_Rect& Viewport() const { return viewport_; }
    int ScreenWidth() const { return viewport_.w; }
    int ScreenHeight() const { return viewport_.h; }
    int ReferenceWidth() const { return referenceW_; }
    int ReferenceHeight() const { return referenceH_; }

    // Window point -> screen point (may fall outside the screen, in the bars).
    Vec2 WindowToScreen(Vec2 window) const;
    Vec2 ScreenToWindow(Vec2 screen) const;
    bool IsOnScreen(Vec2 screen) const {
        return screen.x >= 0 && screen.y >= 0 && screen.x < viewport_.w && screen.y < viewport_.h;
    }

    // Screen rectangle -> whole pixels of the screen it covers (edges rounded
    // to the nearest pixel, clamped to the screen). Empty when none.
    SDL_Rect ClampScreenRect(const Rect& screen) const;
    // Reads what the renderer's current target holds in `screen` (engine
    // screen coordinates, clamped) into a CPU texture: rows top first, as an
    // image. nullptr (one log line) when the rectangle misses the screen.
    // With a window, call it after drawing and before presenting.
    TexturePtr ReadPixels(const Rect& screen) const;

    // Letterbox fit of a reference size into an output size (pure; tested).
    static SDL_Rect FitViewport(int outputW, int outputH, int referenceW, int referenceH);

    // Where a window's inside goes on a display whose usable area (without panels and docks)
    // is `usable`, with the window manager's `borders` around it (pure; tested). The remembered
    // place is kept when the window and its frame fit the area (moved inside it if needed);
    // otherwise the largest size of the reference shape (whole multiples of its reduced ratio,
    // 3:4 for 768 x 1024) whose frame fits, centred.
    static SDL_Rect PlaceWindow(const SDL_Rect& usable, const WindowBorders& borders,
                                int referenceW, int referenceH,
                                const std::optional<SDL_Rect>& remembered = std::nullopt);

    // Fullscreen (desktop resolution) on or off; a headless display only keeps the flag.
    void SetFullscreen(bool on);
    bool IsFullscreen() const { return fullscreen_; }
    // The window's inside while it is not fullscreen (what a next run reopens at); nullopt
    // headless.
    std::optional<SDL_Rect> WindowedRect() const;
    // Brings the window to the front (another copy was started).
    void Raise();

  private:
    Display() = default;
    bool MakeHeadlessRenderer(int width, int height);
    // PlaceWindow on the display the remembered place lies on (else the first); nullopt when
    // SDL does not know the usable area.
    std::optional<SDL_Rect> DesktopPlace(const std::optional<SDL_Rect>& remembered,
                                         const WindowBorders& borders) const;

    static Display* current_;
    Display* previous_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool videoInit_ = false;
    bool fullscreen_ = false;
    std::optional<SDL_Rect> windowed_;
    int windowW_ = 0, windowH_ = 0, outputW_ = 0, outputH_ = 0;
    int referenceW_ = 768, referenceH_ = 1024;
    SDL_Rect viewport_{0, 0, 768, 1024};
};

}  // namespace engine
