// Loaded bundles: decoders by kind, templates, texts, closing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/bundle_loader.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "tests/engine/assets/bundle_samples.h"
#include "tests/engine/assets/layout_probe.h"
#include "tests/engine/assets/temp_folder.h"

namespace engine::test {
namespace {

// Stand-ins for the render library's types.
struct FakeTexture {
    std::string name;
    // Read from the PNG header when the page is decoded; the sprite decoder compares its width
    // with the size the bundle reports.
    PageSize size;
};
struct FakeSprite {
    std::string name;
    // Shared ownership: a sprite keeps its page alive after the bundle is gone.
    std::shared_ptr<FakeTexture> page;
    SpriteRecord record;
};

// The decoders capture nothing, so the loader can be returned by value. Each reports failure by
// returning an AssetError, whose text ends up in the error of the whole bundle.
BundleLoader LoaderWithDecoders() {
    BundleLoader loader;
    loader.SetDecoder(AssetKind::TexturePage, [](const DecodeInput& in) -> AssetResult<AssetBox> {
        const std::optional<PageSize> size = ReadPngSize(in.bytes);
        if (!size) return AssetError{"not an image"};
        return AssetBox::Of(std::make_shared<FakeTexture>(FakeTexture{in.entry.name, *size}));
    });
    loader.SetDecoder(AssetKind::Sprite, [](const DecodeInput& in) -> AssetResult<AssetBox> {
        // Null when the page was not decoded or its box holds another type, so this must be
        // checked before the size is read.
        auto page = in.page->As<FakeTexture>();
        if (!page) return AssetError{"no decoded page"};
        if (page->size.width != in.pageSize->width) return AssetError{"page size differs"};
        return AssetBox::Of(
            std::make_shared<FakeSprite>(FakeSprite{in.entry.name, page, *in.sprite}));
    });
    return loader;
}

// A failed opening is recorded here and gives null, so callers assert on the pointer before using
// it. Some pass a temporary loader that is gone when this returns; the bundle has to work without
// it.
std::unique_ptr<AssetBundle> OpenSample(const BundleLoader& loader) {
    auto opened = loader.OpenMemory("test.ab", SampleBundle());
    EXPECT_TRUE(opened) << opened.Error();
    return opened ? std::move(opened).Value() : nullptr;
}

TEST(AssetBundle, ListsItsAssetsByKindInFileOrder) {
    auto bundle = OpenSample(BundleLoader());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetName(), "test.ab");
    // The order is that of the Add calls in SampleWriter.
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"page0", "page1", "btn", "icon",
                                                                 "UI", "Cell", "notes", "blob"}));
    EXPECT_EQ(bundle->AllAssetNames(AssetKind::Sprite), (std::vector<std::string>{"btn", "icon"}));
    EXPECT_EQ(bundle->AllAssetNames(AssetKind::NodeTemplate),
              (std::vector<std::string>{"UI", "Cell"}));
    EXPECT_TRUE(bundle->Contains(AssetKind::Text, "notes"));
    EXPECT_FALSE(bundle->Contains(AssetKind::Sprite, "notes"));
    EXPECT_FALSE(bundle->Contains(AssetKind::Sprite, "BTN"));  // exact names
    // Without decoders the entries are kept as stored.
    EXPECT_TRUE(bundle->Get(AssetKind::Sprite, "btn").IsEmpty());
    EXPECT_EQ(*bundle->GetSpriteRecord("icon"), kIconRecord);
    EXPECT_EQ(bundle->GetPageSize("page1")->height, 16u);
    EXPECT_EQ(bundle->GetBytes(AssetKind::TexturePage, "page0").size(), FakePng(64, 32).size());
    EXPECT_EQ(*bundle->GetText("notes"), "line one\nline two");
    // The length is given because the content starts with a NUL; as a bare literal it would
    // compare as an empty string.
    EXPECT_EQ(*bundle->GetText("blob"), std::string("\0\1\2\xFF\0", 5));
    // A template is stored as text too, but GetText answers only for entries of the text kind.
    EXPECT_EQ(bundle->GetText("UI"), nullptr);
}

TEST(AssetBundle, DecodersMakeTypedObjectsPagesFirst) {
    BundleLoader loader = LoaderWithDecoders();
    auto bundle = OpenSample(loader);
    ASSERT_NE(bundle, nullptr);
    auto btn = bundle->Get<FakeSprite>(AssetKind::Sprite, "btn");
    auto icon = bundle->Get<FakeSprite>(AssetKind::Sprite, "icon");
    ASSERT_NE(btn, nullptr);
    ASSERT_NE(icon, nullptr);
    // Pointers are compared, not contents: the sprite must share the very page object the bundle
    // hands out. The records choose it, index 0 for btn and 1 for icon.
    EXPECT_EQ(btn->page, bundle->Get<FakeTexture>(AssetKind::TexturePage, "page0"));
    EXPECT_EQ(icon->page, bundle->Get<FakeTexture>(AssetKind::TexturePage, "page1"));
    EXPECT_EQ(btn->record, kButtonRecord);
    // A box gives its object back only as the type it was made with.
    EXPECT_EQ(bundle->Get<FakeTexture>(AssetKind::Sprite, "btn"), nullptr);
    EXPECT_EQ(bundle->Get<FakeSprite>(AssetKind::Sprite, "none"), nullptr);
    size_t decoded = 0;
    // Adds a bool for each asset, which counts the boxes that hold an object.
    for (const AssetBundle::Asset& a : bundle->Assets()) decoded += !a.object.IsEmpty();
    EXPECT_EQ(decoded, 4u);  // two pages, two sprites; templates and texts are the bundle's own

    // Decoded objects outlive the bundle.
    bundle.reset();
    EXPECT_EQ(btn->page->size.width, 64u);
}

TEST(AssetBundle, AFailingDecoderFailsTheBundleNamingTheEntry) {
    BundleLoader loader = LoaderWithDecoders();
    loader.SetDecoder(AssetKind::TexturePage, {});  // sprites then find no decoded page
    EXPECT_FALSE(loader.HasDecoder(AssetKind::TexturePage));
    LogCapture log;
    auto opened = loader.OpenMemory("Atlas/test.ab", SampleBundle());
    ASSERT_FALSE(opened);
    // The message is built in layers: the name given to OpenMemory, the kind and name of the
    // entry, then the decoder's own text. It names btn, the first of the two sprites, which would
    // both fail.
    EXPECT_EQ(opened.Error(), "Atlas/test.ab: sprite 'btn': no decoded page");
    EXPECT_EQ(log.Count("Atlas/test.ab: sprite 'btn': no decoded page"), 1);
}

TEST(AssetBundle, OpensFilesBehindTheirPrefixAndLogsDamage) {
    const auto dir = TempFolder("bundles");
    ASSERT_TRUE(
        WriteBundleFile(dir / "mainatlas.ab", SampleWriter("mainatlas.ab").Build().Value()));
    auto opened = BundleLoader().OpenFile(dir / "mainatlas.ab");
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ(opened.Value()->GetName(), "mainatlas.ab");

    LogCapture log;
    // The name has 12 characters, which makes the prefix 56 bytes; 55 starts one byte early, so
    // the magic does not match.
    auto wrongOffset = BundleLoader().OpenFile(dir / "mainatlas.ab", 55);
    ASSERT_FALSE(wrongOffset);
    EXPECT_TRUE(log.Contains("mainatlas.ab: not a bundle (bad magic)"));
    auto missing = BundleLoader().OpenFile(dir / "gone.ab");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(log.Contains("gone.ab: cannot be opened"));
}

TEST(AssetBundle, BuildsTemplatesOnceWithIncludesFromTheSameBundle) {
    auto bundle = OpenSample(BundleLoader());
    ASSERT_NE(bundle, nullptr);
    const Node* ui = bundle->LoadTemplate("UI");
    ASSERT_NE(ui, nullptr);
    // The same pointer comes back, so a template is built once and then shared; changes belong in
    // an instantiated copy.
    EXPECT_EQ(bundle->LoadTemplate("UI"), ui);
    EXPECT_EQ(ui->GetComponent<LayoutPanel>()->title, "shop");
    // "cell{n}" repeated twice gives cell1 and cell2, and the icon comes from the included Cell.
    // Cell is stored after UI, so an include may name a later entry.
    ASSERT_NE(ui->Find("cell2/icon"), nullptr);
    EXPECT_EQ(bundle->LoadTemplate("Missing"), nullptr);

    Engine engine(std::make_unique<ManualFrameClock>());
    Scene& scene = engine.Scenes().OpenEmptyScene("test");
    Node* copy = Instantiate(*ui, &scene);
    EXPECT_TRUE(copy->Find("cell1")->IsActiveInHierarchy());
}

TEST(AssetBundle, ATemplateWithErrorsIsLoggedOnceAndGivesNothing) {
    BundleWriter w("broken.ab");
    ASSERT_TRUE(w.AddTemplate(
        "UI", R"({"name": "UI", "components": [{"type": "Nope"}, {"type": "Gone"}]})"));
    // Opening succeeds although both component types are unknown; the errors appear only when the
    // template is loaded.
    auto bundle = BundleLoader().OpenMemory("broken.ab", w.Build().Value());
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_EQ(bundle.Value()->LoadTemplate("UI"), nullptr);
    // The failure has to be remembered: building again would log both errors a second time and
    // make the count 4.
    EXPECT_EQ(bundle.Value()->LoadTemplate("UI"), nullptr);
    EXPECT_EQ(log.Count("broken.ab/UI: UI: unknown component type"), 2);  // the two errors, once
    // The bundle's one template gives nothing and the result is still 1, so this is not a count of
    // templates built.
    EXPECT_EQ(bundle.Value()->LoadAllTemplates(), 1u);
}

TEST(AssetBundle, ClosingKeepsWhatWasTaken) {
    BundleLoader loader = LoaderWithDecoders();
    auto bundle = OpenSample(loader);
    ASSERT_NE(bundle, nullptr);
    // Taken before Close, since a template has to be built while the stored bytes are still there.
    std::shared_ptr<const Node> ui = bundle->LoadTemplateShared("UI");
    ASSERT_NE(ui, nullptr);
    bundle->Close();
    EXPECT_TRUE(bundle->IsClosed());
    // Close drops the stored bytes; the texts, decoded objects and built templates checked next
    // remain.
    EXPECT_TRUE(bundle->GetBytes(AssetKind::Text, "notes").empty());
    EXPECT_EQ(*bundle->GetText("notes"), "line one\nline two");
    EXPECT_NE(bundle->Get<FakeSprite>(AssetKind::Sprite, "btn"), nullptr);
    EXPECT_EQ(bundle->LoadTemplate("UI"), ui.get());

    LogCapture log;
    // UI included Cell when it was built, but that does not count as loading Cell itself, so it
    // can no longer be had.
    EXPECT_EQ(bundle->LoadTemplate("Cell"), nullptr);
    EXPECT_TRUE(
        log.Contains("test.ab: template 'Cell' was not loaded before the bundle was closed"));

    bundle.reset();
    EXPECT_EQ(ui->GetComponent<LayoutPanel>()->title, "shop")
        << "a shared template outlives its bundle";
}

TEST(AssetBundle, TheProgramHasOneSharedLoader) {
    // Addresses are compared because the callers must get one object, not equal copies.
    EXPECT_EQ(&BundleLoader::Shared(), &BundleLoader::Shared());
}

}  // namespace
}  // namespace engine::test
