/*
 * Owns the SDL window or off-screen surface together with its renderer, and fits a viewport of the
 * reference shape into whatever output size results. Create builds these parts in order and makes
 * the display current as its last step; Screen then answers from it. Refresh measures the window
 * and the output and recomputes the viewport. The coordinate conversions and pixel reads work from
 * those stored numbers, so a size change reaches them through Refresh. Screen coordinates start at
 * the viewport's lower left corner with y going up, while SDL counts rows from the top.
 */
#include "engine/render/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {

Display* Display::current_ = nullptr;

// With no current display the reference size is returned, so layout code gets a usable size before
// one is created.
int Screen::Width() {
    const Display* d = Display::Current();
    return d ? d->ScreenWidth() : kReferenceWidth;
}

int Screen::Height() {
    const Display* d = Display::Current();
    return d ? d->ScreenHeight() : kReferenceHeight;
}

// Returns the largest centred rectangle of the reference shape. An output of 1000 x 800 with a 600
// x 800 reference is limited by its height: h = 800, w = 800 * 600 / 800 = 600, x = (1000 - 600) /
// 2 = 200, y = 0. A side that is zero or negative gives an empty rectangle, which also keeps the
// divisions below from meeting zero.
SDL_Rect Display::FitViewport(int outputW, int outputH, int referenceW, int referenceH) {
    if (outputW <= 0 || outputH <= 0 || referenceW <= 0 || referenceH <= 0) return {0, 0, 0, 0};
    // Integer test of which side is the tight one keeps exact sizes exact.
    SDL_Rect r;
    // The products are formed in 64 bits, because multiplying two int sides can overflow 32.
    if (static_cast<long long>(outputW) * referenceH <=
        static_cast<long long>(outputH) * referenceW) {
        r.w = outputW;  // full width, bars above and below
        r.h = static_cast<int>(std::lround(static_cast<double>(outputW) * referenceH / referenceW));
    } else {
        r.h = outputH;  // full height, bars left and right
        r.w = static_cast<int>(std::lround(static_cast<double>(outputH) * referenceW / referenceH));
    }
    // Rounding can bring an extreme shape down to nothing: a 1000 x 1 reference in a 100 x 100
    // output gives a height of 0.1, which is raised to 1 here.
    r.w = std::max(1, std::min(r.w, outputW));
    r.h = std::max(1, std::min(r.h, outputH));
    // An odd spare pixel goes to the right or bottom bar, since the division drops the half.
    r.x = (outputW - r.w) / 2;
    r.y = (outputH - r.h) / 2;
    return r;
}

// Works out the window's inner rectangle, without its frame. A remembered rectangle that still
// fits keeps its size and is only pushed back into the usable area; otherwise the largest window
// of the reference shape is centred there.
SDL_Rect Display::PlaceWindow(const SDL_Rect& usable, const WindowBorders& b, int referenceW,
                              int referenceH, const std::optional<SDL_Rect>& remembered) {
    // The room for the window's inside once its frame is taken off.
    const int roomW = std::max(1, usable.w - b.left - b.right);
    const int roomH = std::max(1, usable.h - b.top - b.bottom);
    const int left = usable.x + b.left, top = usable.y + b.top;
    if (remembered && remembered->w > 0 && remembered->h > 0 && remembered->w <= roomW &&
        remembered->h <= roomH) {
        SDL_Rect r = *remembered;
        // The size test above guarantees that the upper bound is not below the lower one, which
        // std::clamp requires.
        r.x = std::clamp(r.x, left, left + roomW - r.w);
        r.y = std::clamp(r.y, top, top + roomH - r.h);
        return r;
    }
    // Whole steps of the reduced ratio keep the shape exact (3:4 -> 576 x 768, not 576 x 767).
    const int g = std::gcd(std::max(1, referenceW), std::max(1, referenceH));
    const int stepW = std::max(1, referenceW) / g, stepH = std::max(1, referenceH) / g;
    // With a usable area of 1366 x 768 and borders of 8 left, right and bottom and 30 on top, the
    // room is 1350 x 730. A 3:4 shape then gets k = min(450, 182) = 182, so a window of 546 x 728.
    const int k = std::max(1, std::min(roomW / stepW, roomH / stepH));
    SDL_Rect r{0, 0, k * stepW, k * stepH};
    r.x = left + (roomW - r.w) / 2;
    r.y = top + (roomH - r.h) / 2;
    return r;
}

void Display::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (window_) {
        // Must run while fullscreen_ is still false, because WindowedRect then reads the live
        // window. After the switch that geometry can no longer be asked for, and the saved copy is
        // what WindowedRect returns.
        if (on) windowed_ = WindowedRect();
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("Display: fullscreen could not be switched: ") +
                         SDL_GetError());
            // Leaves fullscreen_ as it was, so the flag keeps matching the window and a later call
            // can try again.
            return;
        }
    }
    fullscreen_ = on;
    Log::Info(std::string("Display: fullscreen ") + (on ? "on" : "off"));
    Refresh();
}

// Gives the place to remember for the next start: the live geometry in windowed mode, the one
// saved by SetFullscreen in fullscreen, and nothing when there is no window.
std::optional<SDL_Rect> Display::WindowedRect() const {
    if (!window_) return std::nullopt;
    if (fullscreen_) return windowed_;
    SDL_Rect r{};
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
}

void Display::Raise() {
    if (!window_) return;
    // Restoring comes first, so that a minimised window is brought back before it is put in front.
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

// Returns null on failure. The early returns need no cleanup of their own: the unique_ptr runs the
// destructor, which releases just the parts made so far.
std::unique_ptr<Display> Display::Create(const DisplayOptions& o) {
    std::unique_ptr<Display> d(new Display());
    d->referenceW_ = std::max(1, o.referenceWidth);
    d->referenceH_ = std::max(1, o.referenceHeight);
    // IMG_Init returns the set of formats that are ready, so the PNG bit is tested alone. A
    // failure is logged and creation goes on.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("Display: PNG support of SDL_image did not start: ") +
                     IMG_GetError());
    if (o.headless) {
        if (!d->MakeHeadlessRenderer(o.width, o.height)) return nullptr;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Display: SDL video did not start: ") + SDL_GetError());
            return nullptr;
        }
        // Set only after the subsystem has started, so the destructor's quit call is paired with a
        // successful start.
        d->videoInit_ = true;
        // Made hidden: the frame the window manager adds is known only once the window
        // exists, and the window is shown where its title bar can be reached.
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
        SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                       std::max(1, o.height)};
        // First placed without a frame (it is not known yet), so that a window manager that
        // reports none, or none at all, still gets the right place at creation.
        std::optional<SDL_Rect> fitted;
        if (o.fitDesktop) fitted = d->DesktopPlace(o.remembered, {});
        if (fitted) place = *fitted;
        d->window_ = SDL_CreateWindow(o.title.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!d->window_) {
            Log::Error(std::string("Display: no window: ") + SDL_GetError());
            return nullptr;
        }
        WindowBorders b;
        // SDL fills the borders in the order top, left, bottom, right. If they are all zero, the
        // frameless place computed above is already correct and the window is left alone.
        if (fitted && SDL_GetWindowBordersSize(d->window_, &b.top, &b.left, &b.bottom, &b.right) == 0 &&
            (b.top | b.left | b.bottom | b.right) != 0) {
            if (std::optional<SDL_Rect> framed = d->DesktopPlace(o.remembered, b)) {
                place = *framed;
                SDL_SetWindowSize(d->window_, place.w, place.h);
                SDL_SetWindowPosition(d->window_, place.x, place.y);
            }
        }
        if (fitted)
            Log::Info("Display: window " + std::to_string(place.w) + "x" + std::to_string(place.h) +
                      " at " + std::to_string(place.x) + "," + std::to_string(place.y));
        if (!o.iconFile.empty()) {
            if (SDL_Surface* icon = IMG_Load(o.iconFile.c_str())) {
                SDL_SetWindowIcon(d->window_, icon);
                SDL_FreeSurface(icon);
            } else {
                Log::Warning("Display: no window icon (" + o.iconFile + ": " + IMG_GetError() + ")");
            }
        }
        SDL_ShowWindow(d->window_);
        // No renderer exists yet, so the Refresh inside SetFullscreen falls back to the window
        // size; the Refresh at the end of Create takes the real output size.
        if (o.fullscreen) d->SetFullscreen(true);
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, rflags);
        if (!d->renderer_) {
            Log::Info(std::string("Display: no accelerated renderer (") + SDL_GetError() +
                      "), using software");
            d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!d->renderer_) {
            Log::Error(std::string("Display: no renderer: ") + SDL_GetError());
            return nullptr;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(d->renderer_, &info);
        // Read from the renderer itself and not from the branch taken above, as RenderSystem
        // chooses its way of drawing by this flag.
        d->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log::Info(std::string("Display: renderer '") + (info.name ? info.name : "?") + "'");
    }
    d->Refresh();
    // Reached only on success, so a failed Create leaves the previous current display in place.
    d->previous_ = current_;
    current_ = d.get();
    return d;
}

// Finds the usable desktop area and lets PlaceWindow fit the window into it; an empty result tells
// Create to keep the requested size.
std::optional<SDL_Rect> Display::DesktopPlace(const std::optional<SDL_Rect>& remembered,
                                             const WindowBorders& borders) const {
    // The display the remembered place lies on, else the first.
    int index = 0;
    if (remembered) {
        // The centre decides which display counts. With a second screen starting at x = 1920, a
        // 600 wide window at x = 1700 has its centre at 2000 and belongs to the second one.
        const SDL_Point centre{remembered->x + remembered->w / 2, remembered->y + remembered->h / 2};
        for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
                index = i;
                break;
            }
        }
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        Log::Warning(std::string("Display: the usable screen area is unknown (") +
                     SDL_GetError() + "), keeping the default window size");
        return std::nullopt;
    }
    return PlaceWindow(usable, borders, referenceW_, referenceH_, remembered);
}

bool Display::MakeHeadlessRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error(std::string("Display: no off-screen surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Display: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        // Cleared so that the destructor does not free the surface a second time.
        surface_ = nullptr;
        return false;
    }
    software_ = true;
    return true;
}

Display::~Display() {
    if (renderer_) {
        // SDL_DestroyRenderer also destroys the textures made with it, so they are released first,
        // while the renderer still exists. The surface and the window follow because the renderer
        // draws into them.
        Texture::ReleaseAllFor(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (current_ == this) current_ = previous_;
}

// Rebuilds the surface and its renderer at a new size, so SDL textures of the old renderer do not
// survive the call. On failure both pointers stay null.
bool Display::ResizeHeadless(int width, int height) {
    if (!IsHeadless()) return false;
    Texture::ReleaseAllFor(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    const bool ok = MakeHeadlessRenderer(width, height);
    Refresh();
    return ok;
}

void Display::Refresh() {
    if (window_) {
        SDL_GetWindowSize(window_, &windowW_, &windowH_);
        // On high-DPI screens the output can have more pixels than the window has units, so both
        // sizes are kept.
        if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) {
            outputW_ = windowW_;
            outputH_ = windowH_;
        }
    } else if (surface_) {
        windowW_ = outputW_ = surface_->w;
        windowH_ = outputH_ = surface_->h;
    }
    viewport_ = FitViewport(outputW_, outputH_, referenceW_, referenceH_);
}

// Scales window units to output pixels, then moves the origin to the viewport's lower left. For a
// 500 x 400 window, a 1000 x 800 output and a viewport of {200, 0, 600, 800}, the point (250, 100)
// becomes (500, 200) and then (300, 600). Points over the bars give values outside the viewport's
// size.
Vec2 Display::WindowToScreen(Vec2 w) const {
    const float sx = windowW_ > 0 ? static_cast<float>(outputW_) / windowW_ : 1.0f;
    const float sy = windowH_ > 0 ? static_cast<float>(outputH_) / windowH_ : 1.0f;
    const float ox = w.x * sx, oy = w.y * sy;
    return {ox - static_cast<float>(viewport_.x),
            static_cast<float>(viewport_.y + viewport_.h) - oy};
}

// Undoes WindowToScreen with the same factors in reverse order.
Vec2 Display::ScreenToWindow(Vec2 s) const {
    const float sx = windowW_ > 0 ? static_cast<float>(outputW_) / windowW_ : 1.0f;
    const float sy = windowH_ > 0 ? static_cast<float>(outputH_) / windowH_ : 1.0f;
    const float ox = s.x + static_cast<float>(viewport_.x);
    const float oy = static_cast<float>(viewport_.y + viewport_.h) - s.y;
    return {ox / sx, oy / sy};
}

// Rounds the edges and not the size, so two rectangles that share an edge neither overlap nor
// leave a gap. In an 800 high viewport, x 10, y 20, 100 x 50 ends at y1 = 70 and becomes SDL row
// 800 - 70 = 730.
SDL_Rect Display::ClampScreenRect(const Rect& s) const {
    const int w = viewport_.w, h = viewport_.h;
    const int x0 = std::clamp(static_cast<int>(std::lround(s.x)), 0, w);
    const int x1 = std::clamp(static_cast<int>(std::lround(s.x + s.w)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::lround(s.y)), 0, h);
    const int y1 = std::clamp(static_cast<int>(std::lround(s.y + s.h)), 0, h);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    // To SDL rows (top first) inside the viewport.
    return {x0, h - y1, x1 - x0, y1 - y0};
}

TexturePtr Display::ReadPixels(const Rect& screen) const {
    const SDL_Rect r = ClampScreenRect(screen);
    if (r.w <= 0 || r.h <= 0) {
        Log::Warning("Display: capture rectangle lies outside the screen");
        return nullptr;
    }
    // Absolute output pixels, read with the viewport reset so SDL does not
    // offset them again.
    SDL_Rect saved;
    SDL_RenderGetViewport(renderer_, &saved);
    SDL_RenderSetViewport(renderer_, nullptr);
    const SDL_Rect absolute{r.x + viewport_.x, r.y + viewport_.y, r.w, r.h};
    auto texture = std::make_shared<Texture>(r.w, r.h, "capture");
    const int rc = SDL_RenderReadPixels(renderer_, &absolute, SDL_PIXELFORMAT_RGBA32,
                                        texture->MutablePixels(), r.w * 4);
    // Put back before the result is checked, so a failed read leaves the viewport unchanged too.
    SDL_RenderSetViewport(renderer_, &saved);
    if (rc != 0) {
        Log::Error(std::string("Display: reading pixels failed: ") + SDL_GetError());
        return nullptr;
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace engine
