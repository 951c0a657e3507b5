#include "bench/frame/aquarium.h"

#include <cmath>

namespace bench {

using engine::Rect;
using engine::Rgba8;
using engine::Texture;
using engine::TexturePtr;

namespace {

// A soft-edged ellipse of one hue on a transparent page cell, with a
// vertical gradient: blending work like real art.
void PaintBlob(Texture& page, const Rect& cell, Rgba8 colour) {
    const float rx = cell.w * 0.5f, ry = cell.h * 0.5f;
    for (int y = 0; y < static_cast<int>(cell.h); ++y)
        for (int x = 0; x < static_cast<int>(cell.w); ++x) {
            const float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1) continue;
            const float shade = 1.0f - 0.4f * static_cast<float>(y) / cell.h;
            const auto a = static_cast<uint8_t>(d > 0.85f ? (1 - d) / 0.15f * 255 : 255);
            page.SetPixel(
                static_cast<int>(cell.x) + x, static_cast<int>(cell.y) + y,
                {static_cast<uint8_t>(colour.r * shade), static_cast<uint8_t>(colour.g * shade),
                 static_cast<uint8_t>(colour.b * shade), a});
        }
}

// Cells of w x h laid out in rows on a page; returns the cell rectangles.
std::vector<Rect> Cells(int count, int w, int h, int pageW) {
    std::vector<Rect> cells;
    const int perRow = pageW / w;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(static_cast<float>((i % perRow) * w),
                           static_cast<float>((i / perRow) * h), static_cast<float>(w),
                           static_cast<float>(h));
    return cells;
}

TexturePtr PaintPage(int w, int h, const char* name, const std::vector<Rect>& cells, int hueStep) {
    auto page = std::make_shared<Texture>(w, h, name);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int k = static_cast<int>(i) * hueStep;
        PaintBlob(*page, cells[i],
                  {static_cast<uint8_t>(80 + k * 37 % 170), static_cast<uint8_t>(60 + k * 59 % 190),
                   static_cast<uint8_t>(90 + k * 23 % 160), 255});
    }
    return page;
}

}  // namespace

Aquarium MakeAquarium() {
    Aquarium a;
    a.pages.resize(kPageCount);

    // Background: a sea gradient, opaque, exactly the screen.
    auto bg = std::make_shared<Texture>(768, 1024, "background");
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            bg->SetPixel(x, y,
                         {static_cast<uint8_t>(20 + y / 16), static_cast<uint8_t>(90 + y / 8),
                          static_cast<uint8_t>(160 + y / 12), 255});
    a.pages[kBackground] = bg;
    a.pictures.push_back({kBackground, Rect(0, 0, 768, 1024), 384, 512, false, 0});

    const auto fish = Cells(40, 120, 80, 1024);
    a.pages[kFish] = PaintPage(1024, 512, "fish", fish, 1);
    for (int i = 0; i < 40; ++i)
        a.pictures.push_back(
            {kFish, fish[i], 70.0f + (i % 6) * 125.0f, 120.0f + (i / 6) * 110.0f, true, 1});

    const auto decor = Cells(20, 100, 100, 512);
    a.pages[kDecor] = PaintPage(512, 512, "decor", decor, 3);
    for (int i = 0; i < 20; ++i)
        a.pictures.push_back(
            {kDecor, decor[i], 40.0f + i * 36.0f, 960.0f - (i % 3) * 30.0f, false, 2});

    const auto doll = Cells(27, 200, 300, 2048);
    a.pages[kDoll] = PaintPage(2048, 1024, "doll", doll, 5);
    // Every third part is big (body, hair, tail), the others small (eyes,
    // lips, jewels).
    for (int i = 0; i < 27; ++i) {
        const Rect part = i % 3 == 0 ? doll[i] : Rect(doll[i].x + 60, doll[i].y + 120, 80, 60);
        a.pictures.push_back(
            {kDoll, part, 384.0f + (i % 3) * 6.0f, 600.0f + (i % 5) * 4.0f, false, 10 + i});
    }

    const auto images = Cells(30, 150, 60, 1024);
    a.pages[kInterface] = PaintPage(1024, 512, "interface", images, 7);
    // 26 buttons: every third a sliced panel, one with a horizontal fill
    // (a progress bar); labels of 2 to 8 characters, four in Chinese.
    static const char* const kLabels[26] = {
        "Shop",  "Play",  "Pets",  "商店",    "Dress up", "Home",  "Music", "Photo", "Paint",
        "开始",  "Feed",  "Bath",  "Sleep",   "Friends",  "设置",  "Games", "Gifts", "Map",
        "Story", "Party", "Back",  "宠物小屋", "Next",     "Coins", "Stars", "Garden"};
    for (int i = 0; i < 26; ++i) {
        Widget w{images[i], 80.0f + (i % 5) * 150.0f, 40.0f + (i / 5) * 70.0f, 140, 56,
                 i % 3 == 0 ? ImageLook::Sliced : ImageLook::Simple, kLabels[i]};
        if (i == 7) w.look = ImageLook::FilledHorizontal;
        if (static_cast<unsigned char>(kLabels[i][0]) >= 0x80) w.font = kCjkFont;
        a.widgets.push_back(std::move(w));
    }
    // Four bare images along the bottom; one is a radial timer.
    for (int i = 26; i < 30; ++i)
        a.widgets.push_back({images[i], 100.0f + (i - 26) * 180.0f, 990.0f, 140, 56,
                             i == 28 ? ImageLook::FilledRadial : ImageLook::Simple, ""});
    return a;
}

}  // namespace bench
