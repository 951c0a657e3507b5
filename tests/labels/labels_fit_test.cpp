// Every label of every layout drawn with every text it shows, in the twelve languages, on the
// game's window (768 x 1024, the canvas scaler's reference, so canvas pixels are screen pixels)
// and on an upright phone (1080 x 1920: the same 768-wide canvas, taller, its glyphs rendered at
// 1.4 times the size). Each label must be drawn at 14 canvas px or more, whole (no line lost),
// its lines inside its box and its plate and under no picture, and end a line only where the text allows: at a space
// or line feed, after a hyphen between letters, at a dictionary hyphenation point (drawn with a
// hyphen), or between the characters of scripts that break so (Chinese, Japanese, Korean); and a
// label splits a word only when whole words fit no size of its best fit down to 14 px.
//
// Which texts a label shows comes from label_texts.json beside this file; the test also fails on
// a label of a layout that the table leaves out and on a text id that no label shows.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/layout_loader.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/host/advert_page.h"
#include "engine/render/sprite.h"
#include "engine/ui/hyphenation.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/language/language_table.h"
#include "tests/engine/ui/screen_ui_test.h"

namespace labels::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The smallest size a child (or a parent reading over a child's shoulder) reads at arm's length.
constexpr int kReadableSize = 14;

fs::path SourceDir() {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    return src ? src : CORAL_TEST_SOURCE_DIR;
}

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    json doc = json::parse(in, nullptr, false, true);
    if (doc.is_discarded()) ADD_FAILURE() << file << " is not readable JSON";
    return doc;
}

const json& Table() {
    static const json table = ReadJson(SourceDir() / "tests/labels/label_texts.json");
    return table;
}

// The texts of a language, by id.
const json& Texts(std::string_view language) {
    static std::map<std::string, json, std::less<>> texts;
    auto it = texts.find(language);
    if (it == texts.end())
        it = texts.emplace(std::string(language),
                           ReadJson(SourceDir() / "assets/texts" / (std::string(language) + ".json")))
                 .first;
    return it->second;
}

// Every layout file below assets/layouts and assets/layouts_resources, as "layouts/..." paths.
std::vector<std::string> LayoutFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"layouts", "layouts_resources"})
        for (const auto& e : fs::recursive_directory_iterator(SourceDir() / "assets" / folder))
            if (e.is_regular_file() && e.path().extension() == ".json")
                files.push_back(fs::relative(e.path(), SourceDir() / "assets").generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// The path of `node` below `root` ("a/b/c").
std::string PathBelow(engine::Node* node, engine::Node* root) {
    std::string path;
    for (engine::Node* n = node; n && n != root; n = n->GetParent())
        path = n->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

void CollectTexts(engine::Node* node, engine::Node* root, std::vector<std::string>& out) {
    if (node->GetComponent<engine::Text>()) out.push_back(PathBelow(node, root));
    for (const auto& child : node->Children()) CollectTexts(child.get(), root, out);
}

// The interface's own components stay; the game's behaviours (which would start pages, tweens,
// sounds and timers) go, so the layout is drawn as it is laid out.
void KeepOnlyTheInterface(engine::Node* node) {
    static const std::set<std::string, std::less<>> kept = {
        "RectTransform", "Image", "ImageKind", "Text", "Canvas", "HorizontalLayoutGroup",
        "VerticalLayoutGroup", "GridLayoutGroup", "RectMask2D", "Mask", "CanvasGroup"};
    std::vector<engine::Component*> drop;
    for (const auto& c : node->Components())
        if (!kept.contains(c->TypeName())) drop.push_back(c.get());
    for (engine::Component* c : drop) engine::DestroyImmediate(c);
    for (const auto& child : node->Children()) KeepOnlyTheInterface(child.get());
}

using engine::test::WorldRect;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return engine::test::Inside(inner, outer, 0.5f);  // half a pixel: glyphs sit on whole pixels
}

bool HasImage(engine::Node* node) {
    auto* image = node->GetComponent<engine::Image>();
    return image && image->IsEnabled() && node->GetComponent<engine::RectTransform>();
}

// The picture a label is drawn on: the smallest picture among its earlier siblings that holds
// the label's centre (a "plate", a page's ribbon or panel), else its nearest ancestor with a
// picture (a button), else the screen.
engine::Rect PlateOf(engine::Node* label, const engine::Rect& screen) {
    const engine::Rect box = WorldRect(label);
    engine::Node* parent = label->GetParent();
    std::optional<engine::Rect> best;
    for (const auto& child : parent->Children()) {
        engine::Node* sibling = child.get();
        if (sibling == label) break;
        if (!sibling->IsActiveSelf() || !HasImage(sibling)) continue;
        const engine::Rect r = WorldRect(sibling);
        if (!r.Contains(box.Center())) continue;
        if (!best || r.w * r.h < best->w * best->h) best = r;
    }
    if (best) return *best;
    for (engine::Node* n = parent; n; n = n->GetParent())
        if (HasImage(n)) return WorldRect(n);
    return screen;
}

// The picture drawn over the label's lines ("" when none): a later sibling with a picture that
// overlaps them (a picture drawn before the label, an icon beside it, is the layout's choice).
std::string CoveringPicture(engine::Node* label, const engine::Rect& block) {
    const auto& siblings = label->GetParent()->Children();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [label](const auto& child) { return child.get() == label; });
    for (++it; it != siblings.end(); ++it) {
        engine::Node* sibling = it->get();
        if (!sibling->IsActiveSelf() || !HasImage(sibling)) continue;
        const engine::Rect r = WorldRect(sibling);
        const bool apart = block.XMax() <= r.x || r.XMax() <= block.x || block.YMax() <= r.y ||
                           r.YMax() <= block.y;
        if (!apart) return sibling->GetName();
    }
    return "";
}

// The rectangle the label's lines take, in world coordinates.
engine::Rect DrawnBlock(engine::Text& text, float scale) {
    auto* rt = text.GetNode()->GetComponent<engine::RectTransform>();
    const engine::Rect rect = rt->GetRect(), world = rt->GetWorldRect();
    engine::FontFace* face = engine::FontFace::Get(
        text.font, static_cast<int>(std::lround(text.ShownFontSize() * scale)));
    const auto& lines = text.ShownLines();
    if (!face || lines.empty()) return {};
    const float blockHeight =
        ((lines.size() - 1) * face->LineSkip() * text.lineSpacing + face->Height()) / scale;
    const int column = text.alignment % 3, row = text.alignment / 3;
    float top = rect.YMax();
    if (row == 1) top = rect.y + (rect.h + blockHeight) * 0.5f;
    if (row == 2) top = rect.y + blockHeight;
    float left = rect.XMax(), right = rect.x;
    for (const engine::TextLine& line : lines) {
        const float width = line.width / scale;
        float x = rect.x;
        if (column == 1) x = rect.x + (rect.w - width) * 0.5f;
        if (column == 2) x = rect.XMax() - width;
        left = std::min(left, x);
        right = std::max(right, x + width);
    }
    if (right < left) right = left;
    const float sx = world.w / rect.w, sy = world.h / rect.h;
    return {world.x + (left - rect.x) * sx, world.y + (top - blockHeight - rect.y) * sy,
            (right - left) * sx, blockHeight * sy};
}

bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF); }

// Why the break after lines[i] is not a proper one ("" when it is).
std::string BadBreak(const engine::Text& text, size_t i) {
    const std::u32string& codes = text.ShownCodes();
    const auto& lines = text.ShownLines();
    const size_t end = lines[i].end, next = lines[i + 1].begin;
    if (end < codes.size() && (engine::IsSpace(codes[end]) || codes[end] == U'\n')) return "";
    if (end == 0 || next >= codes.size()) return "";
    const char32_t before = codes[end - 1], after = codes[next];
    if (engine::IsBreakAnywhere(before) || engine::IsBreakAnywhere(after)) return "";
    if (IsHangul(before) && IsHangul(after)) return "";
    if (before == U'-' && !lines[i].hyphen) return "";
    if (!lines[i].hyphen) return "a word is cut without a hyphen";
    // A hyphenated break must be one of the dictionary's points of that word.
    size_t first = end, last = end;
    while (first > 0 && engine::IsWordLetter(codes[first - 1])) --first;
    while (last < codes.size() && engine::IsWordLetter(codes[last])) ++last;
    std::vector<size_t> points;
    if (const engine::Hyphenation* dictionary = engine::Hyphenation::Get(text.hyphenation))
        dictionary->Points(std::u32string_view(codes).substr(first, last - first), points);
    if (std::find(points.begin(), points.end(), end - first) == points.end())
        return "a hyphen where the dictionary has none";
    return "";
}

// Whether every character of the text is on a shown line (nothing truncated).
bool AllShown(const engine::Text& text) {
    const std::u32string& codes = text.ShownCodes();
    const auto& lines = text.ShownLines();
    if (lines.empty()) return codes.empty();
    size_t end = codes.size();
    while (end > 0 && (engine::IsSpace(codes[end - 1]) || codes[end - 1] == U'\n')) --end;
    return lines.back().end >= end;
}

std::string Shows(const std::string& sample, std::string_view language) {
    if (!sample.empty() && sample[0] == '=') return sample.substr(1);
    const json& texts = Texts(language);
    const auto it = texts.find(sample);
    return it != texts.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Every sprite name loads as one stand-in picture (the layouts are checked for their geometry).
struct StandInSprites {
    StandInSprites() {
        auto stand = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(8, 8, "stand-in"));
        engine::Sprite::SetResolver([stand](std::string_view) { return stand; });
    }
    ~StandInSprites() { engine::Sprite::SetResolver(nullptr); }
};

// Every rule of the check, for one label as the last frame drew it.
void CheckLabel(engine::Text& text, engine::Node* root, std::string_view language, float scale,
                const engine::Rect& screen) {
    engine::Node* node = text.GetNode();
    const std::string shown = PathBelow(node, root) + " in " + std::string(language) + " \"" +
                              text.GetText() + "\"";
    if (text.GetText().empty()) {
        ADD_FAILURE() << shown << ": no text";
        return;
    }
    EXPECT_GE(text.ShownFontSize(), kReadableSize) << shown << " is too small";
    EXPECT_TRUE(AllShown(text)) << shown << " loses lines";
    const engine::Rect block = DrawnBlock(text, scale);
    EXPECT_TRUE(Inside(block, WorldRect(node))) << shown << " runs out of its box";
    EXPECT_TRUE(Inside(block, PlateOf(node, screen))) << shown << " runs out of its plate";
    const std::string covering = CoveringPicture(node, block);
    EXPECT_TRUE(covering.empty()) << shown << " is under the picture \"" << covering << "\"";
    // Words are split only once whole words fit no size down to the floor.
    if (text.ShownLongWords() != engine::LongWords::KeepWhole) {
        EXPECT_TRUE(text.resizeTextForBestFit && text.resizeTextMinSize <= kReadableSize)
            << shown << " splits its words without first shrinking to " << kReadableSize
            << " px (give it best fit down to " << kReadableSize << ")";
    }
    for (size_t i = 0; i + 1 < text.ShownLines().size(); ++i) {
        const std::string why = BadBreak(text, i);
        EXPECT_TRUE(why.empty()) << shown << ": line " << i + 1 << ": " << why;
    }
}

TEST(LabelTable, EveryLabelOfEveryLayoutAndEveryTextIdIsListed) {
    const StandInSprites sprites;
    const json& table = Table();
    ASSERT_TRUE(table.contains("labels") && table.contains("notOnALabel"));
    std::set<std::string> shown;
    for (const std::string& file : LayoutFiles()) {
        engine::LayoutResult layout = engine::LoadLayoutFile((SourceDir() / "assets" / file).string());
        for (const std::string& e : layout.errors) ADD_FAILURE() << e;
        if (!layout.IsOk()) continue;
        std::vector<std::string> labels;
        CollectTexts(layout.root.get(), layout.root.get(), labels);
        const json listed = table["labels"].value(file, json::object());  // a copy: items() below
        for (const std::string& path : labels)
            EXPECT_TRUE(listed.contains(path))
                << file << ": the label \"" << path << "\" is not in tests/labels/label_texts.json"
                << " (add the texts the game shows there)";
        for (const auto& [path, samples] : listed.items()) {
            EXPECT_NE(std::find(labels.begin(), labels.end(), path), labels.end())
                << file << " has no label \"" << path << "\" (tests/labels/label_texts.json)";
            EXPECT_FALSE(samples.empty()) << file << ": \"" << path << "\" lists no text";
            for (const auto& s : samples) {
                const std::string sample = s.get<std::string>();
                if (sample.starts_with("=")) continue;
                shown.insert(sample);
                EXPECT_TRUE(Texts("English").contains(sample))
                    << file << ": \"" << path << "\" shows the unknown text id \"" << sample << "\"";
            }
        }
    }
    for (const auto& [file, labels] : table["labels"].items())
        EXPECT_TRUE(fs::exists(SourceDir() / "assets" / file)) << "no layout " << file;
    for (const auto& [id, text] : Texts("English").items()) {
        if (shown.contains(id)) continue;
        bool elsewhere = false;
        for (const auto& [glob, where] : table["notOnALabel"].items())
            elsewhere = elsewhere || fnmatch(glob.c_str(), id.c_str(), 0) == 0;
        EXPECT_TRUE(elsewhere) << "the text id \"" << id
                               << "\" is on no label of tests/labels/label_texts.json";
    }
}

class LabelsFitTest : public engine::test::ScreenUiTest {
  protected:
    void SetUp() override {
        ScreenUiTest::SetUp();
        // The dictionaries the bake copies into the game, read from where it takes them.
        const json bake = ReadJson(SourceDir() / "assets/bake.json");
        const json dictionaries = bake.value("hyphenation", json::object());
        for (const auto& [name, file] : dictionaries.items())
            engine::Hyphenation::SetOverride("Hyphen/" + name, file.get<std::string>());
    }
    void TearDown() override {
        engine::Hyphenation::ClearOverrides();
        ScreenUiTest::TearDown();
    }
};

TEST_P(LabelsFitTest, EveryLabelIsReadableWholeAndOnItsPlateInEveryLanguage) {
    const float scale = canvas_->ScaleFactor();
    const engine::Rect screen = WorldRect(canvasNode_);
    for (const auto& [file, labels] : Table()["labels"].items()) {
        SCOPED_TRACE(file);
        engine::LayoutResult layout = engine::LoadLayoutFile((SourceDir() / "assets" / file).string());
        ASSERT_TRUE(layout.IsOk()) << file;
        KeepOnlyTheInterface(layout.root.get());
        engine::Node* root = engine::Instantiate(*layout.root, canvasNode_);
        root->SetActive(true);
        std::vector<std::pair<engine::Text*, std::vector<std::string>>> drawn;
        size_t rounds = 0;
        for (const auto& [path, samples] : labels.items()) {
            engine::Node* node = root->Find(path);
            ASSERT_NE(node, nullptr) << path;
            for (engine::Node* n = node; n && n != canvasNode_; n = n->GetParent()) n->SetActive(true);
            drawn.push_back({node->GetComponent<engine::Text>(), samples.get<std::vector<std::string>>()});
            rounds = std::max(rounds, drawn.back().second.size());
        }
        for (const ui::LanguageEntry& language : ui::Languages()) {
            for (size_t round = 0; round < rounds; ++round) {
                for (auto& [text, samples] : drawn) {
                    text->SetText(Shows(samples[std::min(round, samples.size() - 1)], language.name));
                    text->font = std::string(language.font);
                    text->hyphenation = std::string(language.hyphenation);
                }
                Step();
                Frame();
                for (auto& [text, samples] : drawn) CheckLabel(*text, root, language.name, scale, screen);
            }
        }
        engine::Destroy(root);
        Step();
    }
}

// The desktop's advert page, built in code (engine/host), with the texts of each of its labels.
TEST_P(LabelsFitTest, TheAdvertPagesLabelsAreReadableWholeAndOnTheirPlatesInEveryLanguage) {
    struct Label {
        const char* path;
        std::vector<std::string> texts;
    };
    const struct {
        engine::host::AdvertKind kind;
        std::vector<Label> labels;
    } pages[] = {
        {engine::host::AdvertKind::RewardedVideo,
         {{"panel/title", {"adtitle_reward"}},
          {"panel/message", {"admessage_reward", "admessage_done"}},
          {"panel/countdown", {"=5"}},
          {"panel/close/txt", {"adclose"}}}},
        {engine::host::AdvertKind::Interstitial,
         {{"panel/title", {"adtitle_break"}},
          {"panel/message", {"admessage_break"}},
          {"panel/countdown", {"=5"}},
          {"panel/close/txt", {"adclose"}}}},
    };
    const float scale = canvas_->ScaleFactor();
    const engine::Rect screen = WorldRect(canvasNode_);
    for (const auto& page : pages) {
        for (const ui::LanguageEntry& language : ui::Languages()) {
            engine::Node* root = scene_->CreateRoot(engine::host::kAdvertPageNode);
            auto dress = [&language](engine::Text& label, const std::string& sample) {
                label.SetText(Shows(sample, language.name));
                label.font = std::string(language.font);
                label.hyphenation = std::string(language.hyphenation);
            };
            root->AddComponent<engine::host::AdvertPage>()->Open(
                page.kind, engine::host::AdvertAnswer::Silent,
                [&dress](std::string_view key, engine::Text& label) {
                    dress(label, std::string(key));
                    return true;
                });
            for (size_t round = 0; round < 2; ++round) {
                for (const Label& l : page.labels) {
                    auto* text = root->Find(l.path)->GetComponent<engine::Text>();
                    dress(*text, l.texts[std::min(round, l.texts.size() - 1)]);
                }
                Step();
                Frame();
                for (const Label& l : page.labels)
                    CheckLabel(*root->Find(l.path)->GetComponent<engine::Text>(), root, language.name,
                               scale, screen);
            }
            engine::Destroy(root);
            Step();
        }
    }
}

CORAL_ON_BOTH_SCREENS(LabelsFitTest);

}  // namespace
}  // namespace labels::test
