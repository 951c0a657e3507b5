// The loose-file loader: atlases, reversed-bytes images, the item table with
// its failures, the load limit, groups and freeing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "game/resources/res_manager.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Rgba8;
using AssetPtr = ResManager::AssetPtr;
using AssetType = ResManager::AssetType;
using AssetPath = ResManager::AssetPath;

// An ofstream does not make folders, so the parent is created first. The stream is a temporary and
// closes at the end of its statement, so the bytes are in the file before a load can look for
// them.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}
void WriteText(const fs::path& file, const std::string& text) {
    WriteBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// A PNG of `w` x `h` whose pixel (x, row) encodes its coordinates.
std::vector<uint8_t> CoordinatePng(int w, int h) {
    engine::Texture t(w, h);
    // Coordinates are cut to one byte, so a side of up to 256 pixels keeps each column and row
    // distinct; the 64 x 256 sheet below just fits.
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, row, Rgba8{static_cast<uint8_t>(x), static_cast<uint8_t>(row), 7, 255});
    return t.EncodePng();
}

// A short silent PCM WAV (16-bit mono, 44.1 kHz).
std::vector<uint8_t> SilentWav(uint32_t samples) {
    std::vector<uint8_t> b;
    // Bytes are pushed lowest first, the order a RIFF file needs, whatever the byte order of the
    // machine.
    auto u32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&b](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    // The 36 is what follows the size field apart from the samples: 4 bytes for WAVE, 24 for the
    // format chunk and 8 for the data header. With 4410 samples the data is 8820 bytes and the
    // field says 8856.
    tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
    tag("data"); u32(samples * 2);
    b.resize(b.size() + samples * 2, 0);
    return b;
}

// Takes its bytes by value, so the caller's plain image stays usable after the reversed copy is
// made.
std::vector<uint8_t> Reversed(std::vector<uint8_t> bytes) {
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

AssetPtr Item(std::string url, AssetType type, AssetPath path = AssetPath::StreamingAssets,
              bool cached = false) {
    return std::make_shared<ResManager::Asset>(std::move(url), type, path, cached);
}

// Gives each test its own folders and an emptied loader. The members are built before the
// constructor body runs, so the engine of `f` already exists when the loader is asked for. `log`
// is declared before `f` and therefore also outlives it.
class ResManagerTest : public ::testing::Test {
  protected:
    ResManagerTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep parallel runs out of each other's files. The
        // folder is still removed first, since an id can come round again.
        root = fs::temp_directory_path() / ("coral_shell_" + std::to_string(getpid())) /
               (std::string(info->test_suite_name()) + "." + info->name());
        fs::remove_all(root);
        fs::create_directories(root);
        previousProgramDir = engine::Paths::ProgramDir();
        engine::Paths::SetProgramDir(root.string());
        engine::Paths::SetPersistentData((root / "data").string());
        engine::Paths::SetCache((root / "cache").string());
        // Refreshed once the new folders are set, and again in the destructor after the old
        // program folder is back, so that PathUtil follows the change.
        ResManager::PathUtil::Refresh();
        manager = ResManager::Instance();
        // The tables of loaded, loading and failed items are static and can outlast a test, so
        // they are emptied here, cached items included.
        manager->DisposeAll(true);
    }
    ~ResManagerTest() override {
        engine::Paths::SetProgramDir(previousProgramDir);
        ResManager::PathUtil::Refresh();
        fs::remove_all(root);
    }
    fs::path Streaming(const std::string& relative) const { return root / "StreamingAssets" / relative; }

    template <typename P>
    bool RunUntil(P done, int frames = 600) {
        // The condition is looked at before each frame and once more after the last, so an answer
        // arriving in frame 600 still counts. At 0.05 a step that is 30 seconds of engine time.
        for (int i = 0; i < frames && !done(); ++i) {
            // A load needs both calls: Poll moves the web requests on, and Step runs the engine
            // that picks up their results.
            engine::WebRequest::Poll(1);
            f.engine.Step(0.05);
        }
        return done();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::WebRequest::Poll(1);
            f.engine.Step(0.05);
        }
    }

    // Loads one item to its end; the answer lands in `loaded` / `failed`.
    struct Answer {
        AssetPtr loaded;
        AssetPtr failed;
        // Raised by either callback, so a value of 1 means exactly one answer came, whichever kind
        // it was.
        int calls = 0;
    };
    // The callbacks keep a reference to `answer`, so it must stay in place until the load has
    // ended or been cancelled. An `owner` ties the callbacks to an object's life; null leaves them
    // untied.
    void Start(const AssetPtr& item, Answer& answer, const engine::Object* owner = nullptr) {
        manager->LoadAsset(
            item,
            [&answer](const AssetPtr& a) {
                answer.loaded = a;
                ++answer.calls;
            },
            [&answer](const AssetPtr& a) {
                answer.failed = a;
                ++answer.calls;
            },
            owner);
    }
    Answer Load(const AssetPtr& item) {
        Answer answer;
        Start(item, answer);
        // Runs no frame at all when the answer already came inside Start, as it does for an item
        // that is loaded or known to fail.
        EXPECT_TRUE(RunUntil([&] { return answer.calls > 0; })) << item->url;
        return answer;
    }

    fs::path root;
    std::string previousProgramDir;
    engine::LogCapture log;
    ShellFixture f;
    ResManager* manager = nullptr;
};

TEST_F(ResManagerTest, AtlasElementsBecomeSpritesCutFromTheImageBesideTheDescription) {
    // The y is turned over against the image height: 256 - 20 - 40 = 196.
    EXPECT_EQ(ResManager::AtlasRect(10, 20, 30, 40, 256), Rect(10, 196, 30, 40));

    WriteBytes(Streaming("ui/sheet.png"), CoordinatePng(64, 256));
    WriteText(Streaming("ui/sheet.xml"),
              "<TextureAtlas imagePath=\"sheet.png\">"
              "<SubTexture name=\"a/b\" x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"
              "<SubTexture name=\"dup\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
              "<SubTexture name=\"dup\" x=\"2\" y=\"3\" width=\"4\" height=\"5\"/>"
              "<SubTexture name=\"broken\" x=\"ten\" y=\"0\" width=\"1\" height=\"1\"/>"
              "</TextureAtlas>");
    const Answer a = Load(Item("ui/sheet.xml", AssetType::Sprites));
    ASSERT_TRUE(a.loaded);
    const auto& sprites = a.loaded->sprites;
    // The slash of the name "a/b" has become an underscore in the key.
    ASSERT_EQ(sprites.count("a_b"), 1u);
    const engine::SpritePtr& ab = sprites.at("a_b");
    // Our sprites count rows from the top: the rectangle (10, 196, 30, 40)
    // counted from the bottom of a 256-pixel image is rows 20 to 59.
    EXPECT_EQ(ab->GetRect(), Rect(10, 20, 30, 40));
    // The green channel holds the row, so 20 shows that the sprite's top row is the one the
    // description named and that the texture is not upside down.
    EXPECT_EQ(ab->GetTexture()->GetPixel(10, 20).g, 20);
    EXPECT_EQ(ab->GetPivot(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(ab->GetPixelsPerUnit(), 100.0f);
    EXPECT_EQ(ab->GetName(), "a_b");
    EXPECT_EQ(sprites.at("dup")->GetRect(), Rect(2, 3, 4, 5));  // the later one replaces
    // "ten" is not a number, so this one element is dropped with a log line while its neighbours
    // still load.
    EXPECT_EQ(sprites.count("broken"), 0u);
    EXPECT_TRUE(log.Contains("is skipped"));
}

TEST_F(ResManagerTest, ImagesFallBackToTheOtherFormAndCallersSeeOneAnswer) {
    struct Case {
        const char* name;
        bool priorityEncrypted;
        bool plainFile, reversedFile;
        bool reversedIsGarbage;
        bool expectLoaded;
    };
    const Case cases[] = {
        {"plain preferred, only the reversed file", false, false, true, false, true},
        {"reversed preferred, only the plain file", true, true, false, false, true},
        {"reversed preferred and present", true, false, true, false, true},
        {"neither file", false, false, false, false, false},
        {"a reversed file that does not decode is no image", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->DisposeAll(true);
        fs::remove_all(Streaming(""));
        // Chooses only which form is tried first. The reversed form is the plain name with ".txt"
        // added, and each form serves as the fallback of the other.
        manager->priorityLoadEncrypted = c.priorityEncrypted;
        const std::vector<uint8_t> png = CoordinatePng(4, 3);
        if (c.plainFile) WriteBytes(Streaming("bg.png"), png);
        if (c.reversedFile)
            WriteBytes(Streaming("bg.png.txt"),
                       c.reversedIsGarbage ? std::vector<uint8_t>{1, 2, 3, 4} : Reversed(png));
        for (AssetType type : {AssetType::Texture2D, AssetType::Sprite}) {
            // An id is made of the folder kind and the url, without the type. Unless the tables
            // are emptied, the Sprite request would meet the record or the failure left by the
            // Texture2D request.
            manager->DisposeAll(true);
            const Answer a = Load(Item("bg.png", type));
            // The miss on the first form stays inside the loader; the caller hears only the final
            // outcome.
            EXPECT_EQ(a.calls, 1);
            ASSERT_EQ(a.loaded != nullptr, c.expectLoaded);
            if (!c.expectLoaded) continue;
            ASSERT_TRUE(a.loaded->texture);
            EXPECT_EQ(a.loaded->texture->Width(), 4);
            // The far corner of the 4 x 3 image, whose red channel holds x = 3.
            EXPECT_EQ(a.loaded->texture->GetPixel(3, 2).r, 3);
            // The name is the url that was asked for, even when the pixels came from bg.png.txt.
            EXPECT_EQ(a.loaded->texture->Name(), "bg.png");
            if (type == AssetType::Sprite) {
                ASSERT_TRUE(a.loaded->sprite);
                EXPECT_EQ(a.loaded->sprite->GetRect(), Rect(0, 0, 4, 3));
            }
        }
    }
}

TEST_F(ResManagerTest, AFailedIdFailsAtOnceUntilItsFailureIsForgotten) {
    const AssetPtr item = Item("notes/hello.txt", AssetType::Text, AssetPath::PersistentData);
    // The file does not exist yet, so this load fails and its id, folder kind and url joined
    // without a separator, enters the table of failures.
    const Answer first = Load(item);
    EXPECT_EQ(first.failed, item);
    EXPECT_TRUE(log.Contains("ResManager>>>>> Load error :PersistentData->notes/hello.txt"));
    EXPECT_EQ(ResManager::FailedAssets().count("PersistentDatanotes/hello.txt"), 1u);

    WriteText(root / "data" / "notes/hello.txt", "hi");
    Answer again;
    // Start is used instead of Load so that no frame runs: the answer has to come from the table
    // of failures, without a look at the disk.
    Start(Item("notes/hello.txt", AssetType::Text, AssetPath::PersistentData), again);
    EXPECT_EQ(again.calls, 1);  // inside the call, before any frame, though the file is there now
    EXPECT_TRUE(again.failed);

    // Forgets this one id, named by url and folder kind; ClearFailedAssets further down forgets
    // the whole table.
    manager->RemoveFailedAsset("notes/hello.txt", AssetPath::PersistentData);
    const Answer retried = Load(Item("notes/hello.txt", AssetType::Text, AssetPath::PersistentData));
    ASSERT_TRUE(retried.loaded);
    EXPECT_EQ(retried.loaded->text, "hi");
    EXPECT_TRUE(ResManager::FailedAssets().empty());

    EXPECT_TRUE(Load(Item("other.txt", AssetType::Text, AssetPath::PersistentData)).failed);
    WriteText(root / "data" / "other.txt", "later");
    manager->ClearFailedAssets();
    const Answer cleared = Load(Item("other.txt", AssetType::Text, AssetPath::PersistentData));
    ASSERT_TRUE(cleared.loaded);
    EXPECT_EQ(cleared.loaded->text, "later");
}

TEST_F(ResManagerTest, NoMoreLoadsRunAtOnceThanTheLimit) {
    manager->maxLoadingCount = 2;
    // Sized once and not grown afterwards, because the callbacks hold references to its elements.
    std::vector<Answer> answers(6);
    for (int i = 0; i < 6; ++i) {
        WriteText(Streaming("t" + std::to_string(i) + ".txt"), std::to_string(i));
        Start(Item("t" + std::to_string(i) + ".txt", AssetType::Text), answers[i]);
    }
    int most = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Sampled between frames. A highest value of exactly 2 shows both that the limit held and
        // that loads really ran side by side.
        most = std::max(most, manager->CurrentCount());
        return std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.calls > 0; });
    }));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(manager->CurrentCount(), 0);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(answers[i].loaded) << i;
        EXPECT_EQ(answers[i].loaded->text, std::to_string(i));
    }

    // The limit is kept within 1 to 20 when the loader's node is made.
    manager->DisposeAll(true);
    // The old loader has to go first, since a second one beside a living loader is destroyed along
    // with its node. The frame after this lets the destruction take effect.
    engine::Destroy(manager->GetNode());
    f.Frames(1);
    auto loose = std::make_unique<engine::Node>("loader");
    auto* second = loose->AddComponent<ResManager>();
    // Set while the node is still loose. The limit is brought into range when the node joins the
    // scene, so 50 is 20 by the time it is read.
    second->maxLoadingCount = 50;
    f.scene->AddRoot(std::move(loose));
    EXPECT_EQ(second->maxLoadingCount, 20);
    EXPECT_EQ(ResManager::Instance(), second);
    EXPECT_EQ(second->GetNode()->GetName(), "[ResManager]");
}

TEST_F(ResManagerTest, RequestsOfOneIdShareOneLoadAndOneRecord) {
    WriteText(Streaming("info.txt"), "shared");
    Answer a, b;
    const AssetPtr first = Item("info.txt", AssetType::Text);
    first->textureReadonly = false;
    Start(first, a);
    // One frame puts the first request under way, so the second finds a load in progress and waits
    // for it instead of starting its own.
    RunFrames(1);  // the first load is under way
    Start(Item("info.txt", AssetType::Text), b);
    EXPECT_TRUE(RunUntil([&] { return a.calls && b.calls; }));
    EXPECT_EQ(a.loaded, first);
    EXPECT_EQ(b.loaded, first);  // the loaded record, not the request's own
    EXPECT_EQ(log.Count("ResManager>>>>> Load Start :StreamingAssets->info.txt"), 1);

    // A request that differs in textureReadonly gets the record and an error line.
    Answer c;
    // This item keeps the default textureReadonly while the stored record was set to false. The
    // record is already loaded, so the answer comes inside the call and no frames are needed.
    Start(Item("info.txt", AssetType::Text), c);
    EXPECT_EQ(c.loaded, first);
    EXPECT_TRUE(log.Contains("已加载:info.txt,但textureReadonly不一致!"));
    EXPECT_EQ(manager->GetAsset("info.txt", AssetPath::StreamingAssets), first);
}

TEST_F(ResManagerTest, ASpriteSheetWithoutAnXmlDescriptionFails) {
    WriteBytes(Streaming("ui/sheet.png"), CoordinatePng(8, 8));
    // The image does exist, so the failure comes from the url: a Sprites item must name the
    // description, as ui/sheet.xml does above.
    const Answer a = Load(Item("ui/sheet.png", AssetType::Sprites));
    EXPECT_TRUE(a.failed);
    // A failed load must give back its place; a leftover entry or count would take room from later
    // loads under the limit.
    EXPECT_EQ(ResManager::LoadingAssets().size(), 0u);
    EXPECT_EQ(manager->CurrentCount(), 0);
}

TEST_F(ResManagerTest, GroupProgressCountsFailuresAndSuccessesAlike) {
    WriteText(Streaming("b.txt"), "b");
    WriteText(Streaming("c.txt"), "c");
    const AssetPtr missing = Item("a.txt", AssetType::Text);
    // Failing the id beforehand fixes the order: inside the group it fails at once, before b or c
    // can finish, so the first progress step is known to be the failure.
    Load(missing);  // known to fail from now on: it fails first in the group
    std::vector<AssetPtr> group = {Item("a.txt", AssetType::Text), Item("b.txt", AssetType::Text),
                                   Item("c.txt", AssetType::Text)};
    std::vector<float> progress;
    int loadedCalls = 0;
    std::vector<AssetPtr> result;
    manager->LoadGroup(
        group,
        [&](std::vector<AssetPtr>& g) {
            ++loadedCalls;
            result = g;
        },
        [&](std::vector<AssetPtr>&, float p) { progress.push_back(p); });
    EXPECT_TRUE(RunUntil([&] { return loadedCalls > 0; }));
    // Extra frames after completion, so that a second completion call or a surplus progress step
    // would show up in the counts.
    RunFrames(3);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_EQ(loadedCalls, 1);
    ASSERT_EQ(result.size(), 3u);
    // The successes fill the slots from the number of loads finished before.
    EXPECT_EQ(result[0], group[0]);
    std::vector<std::string> texts = {result[1]->text, result[2]->text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "c"}));

    int emptyDone = 0;
    // With nothing to wait for, completion is reported inside the call. The empty progress
    // callback is accepted.
    manager->LoadGroup({}, [&](std::vector<AssetPtr>&) { ++emptyDone; }, {});
    EXPECT_EQ(emptyDone, 1);
}

TEST_F(ResManagerTest, FreeingItemsAndEverythingButTheCached) {
    WriteBytes(Streaming("a.png"), CoordinatePng(2, 2));
    WriteBytes(Streaming("b.png"), CoordinatePng(2, 2));
    WriteText(Streaming("keep.txt"), "k");
    WriteText(Streaming("free.txt"), "f");
    const Answer a = Load(Item("a.png", AssetType::Sprite));
    const Answer b = Load(Item("b.png", AssetType::Texture2D));
    const Answer keep = Load(Item("keep.txt", AssetType::Text, AssetPath::StreamingAssets, true));
    const Answer gone = Load(Item("free.txt", AssetType::Text));
    ASSERT_TRUE(a.loaded && b.loaded && keep.loaded && gone.loaded);

    manager->DisposeAsset(a.loaded->sprite);  // by the sprite's texture
    EXPECT_FALSE(manager->GetAsset("a.png", AssetPath::StreamingAssets));
    // The answer shares the loader's record, so it can see that disposal empties the record itself
    // and does not merely drop it from the table.
    EXPECT_FALSE(a.loaded->texture);
    EXPECT_TRUE(log.Contains("ResManager>>>>> Dispose Asset:a.png"));
    manager->DisposeAsset(b.loaded->texture);
    EXPECT_FALSE(manager->GetAsset("b.png", AssetPath::StreamingAssets));

    // Leaves one entry among the failures, so that the check below shows DisposeAll(false)
    // forgetting them too.
    Load(Item("missing.txt", AssetType::Text));
    manager->DisposeAll(false);
    EXPECT_TRUE(manager->GetAsset("keep.txt", AssetPath::StreamingAssets));
    EXPECT_FALSE(manager->GetAsset("free.txt", AssetPath::StreamingAssets));
    // The text is cleared in the record the test still holds, so code that keeps a record past
    // disposal finds it empty.
    EXPECT_EQ(gone.loaded->text, "");
    EXPECT_TRUE(ResManager::FailedAssets().empty());
    manager->DisposeAll(true);
    EXPECT_TRUE(ResManager::LoadedAssets().empty());
}

TEST_F(ResManagerTest, ReplacingTheEngineSceneFreesWhatIsNotCached) {
    // The scene builds nothing, so only the change of scene itself can be what frees the items.
    engine::SceneManager::RegisterBuilder("res_manager_test_scene", [](engine::Scene&) {});
    WriteText(Streaming("keep.txt"), "k");
    WriteText(Streaming("free.txt"), "f");
    Load(Item("keep.txt", AssetType::Text, AssetPath::StreamingAssets, true));
    Load(Item("free.txt", AssetType::Text));
    f.engine.Scenes().LoadScene("res_manager_test_scene");
    // The change of scene is carried out by the frame, so the tables are checked after it.
    // `manager` stays valid because its node lives in the persistent scene.
    f.Frames(1);
    EXPECT_TRUE(manager->GetAsset("keep.txt", AssetPath::StreamingAssets));
    EXPECT_FALSE(manager->GetAsset("free.txt", AssetPath::StreamingAssets));

    // Same steps with the switch off: the item that is not cached now survives the change. It is
    // loaded afresh first because the previous change freed it.
    manager->disposeAssetsOnSceneLoad = false;
    Load(Item("free.txt", AssetType::Text));
    f.engine.Scenes().LoadScene("res_manager_test_scene");
    f.Frames(1);
    EXPECT_TRUE(manager->GetAsset("free.txt", AssetPath::StreamingAssets));
}

TEST_F(ResManagerTest, EveryFolderKindAndKind) {
    // Resources items are asked for without an extension, so "Language/hello" has to find
    // hello.txt and "Texture/dot" has to find dot.png.
    WriteText(root / "Resources" / "Language" / "hello.txt", "from resources");
    WriteBytes(root / "Resources" / "Texture" / "dot.png", CoordinatePng(3, 3));
    WriteBytes(root / "Resources" / "Atlas" / "icons.png", CoordinatePng(16, 16));
    // This description has no imagePath; the image is found by the name it shares with the
    // description, icons.
    WriteText(root / "Resources" / "Atlas" / "icons.xml",
              "<TextureAtlas><SubTexture name=\"star\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>");
    WriteText(root / "cache" / "c.bin", std::string("\x01\x02\x03", 3));
    // Set before the loads because it becomes part of the address: p.txt is found at
    // data/sub/p.txt. The Resources files above lie outside sub/ and load all the same.
    manager->searchPath = "sub/";
    WriteText(root / "data" / "sub" / "p.txt", "persistent");

    struct Case {
        AssetPtr item;
        std::function<bool(const ResManager::Asset&)> check;
    };
    const std::vector<Case> cases = {
        {Item("Language/hello", AssetType::Text, AssetPath::Resources),
         [](const ResManager::Asset& a) { return a.text == "from resources"; }},
        {Item("Texture/dot", AssetType::Sprite, AssetPath::Resources),
         [](const ResManager::Asset& a) { return a.sprite && a.texture->Width() == 3; }},
        {Item("Atlas/icons", AssetType::Sprites, AssetPath::Resources),
         [](const ResManager::Asset& a) { return a.sprites.count("star") == 1; }},
        {Item("c.bin", AssetType::Bytes, AssetPath::TemporaryCache),  // no searchPath here
         [](const ResManager::Asset& a) { return a.bytes == std::vector<uint8_t>{1, 2, 3}; }},
        {Item("p.txt", AssetType::Text, AssetPath::PersistentData),
         [](const ResManager::Asset& a) { return a.text == "persistent"; }},
    };
    for (const Case& c : cases) {
        const Answer a = Load(c.item);
        ASSERT_TRUE(a.loaded) << c.item->Id();
        EXPECT_TRUE(c.check(*a.loaded)) << c.item->Id();
    }
    EXPECT_TRUE(Load(Item("missing", AssetType::Sprites, AssetPath::Resources)).failed);
    // A url that climbs out of its folder with ".." is refused with a log line and answered as a
    // failure.
    EXPECT_TRUE(Load(Item("../secret.txt", AssetType::Text, AssetPath::PersistentData)).failed);
    EXPECT_TRUE(log.Contains("would leave its folder"));

    EXPECT_EQ(manager->GetPath(AssetPath::Resources), "sub/");
    EXPECT_EQ(manager->GetPath(AssetPath::StreamingAssets), manager->streamingAssetPath() + "sub/");
    EXPECT_EQ(manager->GetPath(AssetPath::PersistentData), manager->persistentDataPath() + "sub/");
    // The cache folder is the one kind whose path leaves searchPath out, which matches c.bin being
    // found directly under cache.
    EXPECT_EQ(manager->GetPath(AssetPath::TemporaryCache), manager->temporaryCachePath());
    EXPECT_EQ(manager->streamingAssetPath(), "file://" + (root / "StreamingAssets").string() + "/");
}

TEST_F(ResManagerTest, SoundsDecodeFromTheirFileAndAreNamedByTheirUrl) {
    // The final 0 keeps a driver that the environment has already chosen; otherwise SDL's dummy
    // driver lets the test run without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AudioDeviceOptions options;
    options.silent = true;
    // Opened before the first sound is loaded and kept until the test ends, so the clips can be
    // freed while it is still open.
    engine::AudioDevice device(options, &f.engine);
    WriteBytes(Streaming("Sound/pop.wav"), SilentWav(4410));
    WriteBytes(Streaming("Sound/bad.wav"), {1, 2, 3});
    const Answer good = Load(Item("Sound/pop.wav", AssetType::AudioClip));
    ASSERT_TRUE(good.loaded);
    ASSERT_TRUE(good.loaded->audioClip);
    EXPECT_EQ(good.loaded->audioClip->GetName(), "Sound/pop.wav");
    // 4410 samples at 44100 a second last 0.1 seconds.
    EXPECT_NEAR(good.loaded->audioClip->GetLength(), 0.1, 0.01);
    EXPECT_TRUE(Load(Item("Sound/bad.wav", AssetType::AudioClip)).failed);
    manager->DisposeAll(true);  // before the device closes
}

TEST_F(ResManagerTest, FreeingEverythingMidLoadCancelsItCleanly) {
    WriteText(Streaming("slow.txt"), "s");
    Answer a;
    Start(Item("slow.txt", AssetType::Text), a);
    // The request is entered in the loading table inside the call, before any frame has run.
    EXPECT_EQ(ResManager::LoadingAssets().size(), 1u);
    manager->DisposeAll(false);
    RunFrames(5);
    // A cancelled load calls neither callback, even after enough frames for it to have finished.
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(manager->CurrentCount(), 0);
    EXPECT_TRUE(ResManager::LoadingAssets().empty());
    EXPECT_TRUE(ResManager::LoadedAssets().empty());
    // Cancelling does not mark the id as failed, otherwise this load would be refused at once.
    const Answer again = Load(Item("slow.txt", AssetType::Text));
    ASSERT_TRUE(again.loaded);

    // A callback that frees everything leaves the count at zero, not below.
    WriteText(Streaming("other.txt"), "o");
    Answer b;
    manager->LoadAsset(Item("other.txt", AssetType::Text), [&](const AssetPtr&) {
        ++b.calls;
        // Runs while the loader is still ending this very load, so both the disposal and the end
        // of the load touch the count. The two frames afterwards let the loader finish its part
        // before the count is read.
        manager->DisposeAll(true);
    }, {});
    EXPECT_TRUE(RunUntil([&] { return b.calls > 0; }));
    RunFrames(2);
    EXPECT_EQ(manager->CurrentCount(), 0);
}

TEST_F(ResManagerTest, ARequestWaitingForAnotherLoadHearsItsFailure) {
    Answer a, b;
    Start(Item("gone.png", AssetType::Texture2D), a);
    RunFrames(1);
    // The load must still be running here. Had it already failed, the second request would be
    // answered from the table of failures and the waiting would go untested.
    ASSERT_EQ(ResManager::LoadingAssets().count("StreamingAssetsgone.png"), 1u);
    const AssetPtr second = Item("gone.png", AssetType::Texture2D);
    Start(second, b);
    EXPECT_TRUE(RunUntil([&] { return a.calls && b.calls; }));
    EXPECT_TRUE(a.failed);
    // Failure differs from success here: waiters on a load that succeeds share the first record,
    // while on a failure each gets back its own item.
    EXPECT_EQ(b.failed, second);  // the waiter hears its own record
    EXPECT_EQ(log.Count("ResManager>>>>> Load Start :StreamingAssets->gone.png"), 1);
}

TEST_F(ResManagerTest, CallbacksOfAnOwnerThatIsGoneAreNotCalled) {
    WriteText(Streaming("late.txt"), "x");
    engine::Node* page = f.scene->CreateRoot("page");
    Answer a;
    Start(Item("late.txt", AssetType::Text), a, page);
    // Destroyed before any frame runs, so the owner is already gone when the load ends.
    engine::Destroy(page);
    // Watches the loader's table, because the answer's call count is expected to stay at 0 and
    // could not tell when the load is over.
    RunUntil([&] { return manager->GetAsset("late.txt", AssetPath::StreamingAssets) != nullptr; });
    RunFrames(2);
    EXPECT_EQ(a.calls, 0);
    EXPECT_TRUE(manager->GetAsset("late.txt", AssetPath::StreamingAssets));  // the table still has it
}

TEST_F(ResManagerTest, StreamingTexturesOutsideTheTable) {
    // Only the reversed form is on disk, while the calls below ask for the plain name, so the
    // fallback works for these loads as well.
    WriteBytes(Streaming("photo/pic.png.txt"), Reversed(CoordinatePng(5, 4)));
    engine::TexturePtr texture;
    engine::SpritePtr sprite;
    // Written by two of the calls, but pic.png succeeds, so whatever arrives here belongs to
    // none.png.
    std::string failedAddress;
    manager->LoadTexture2DFromStreamingAsset(
        "photo/pic.png", [&](const engine::TexturePtr& t) { texture = t; }, false, true,
        [&](const std::string& a) { failedAddress = a; });
    manager->LoadSpriteFromStreamingAsset(
        "photo/pic.png", [&](const engine::SpritePtr& s) { sprite = s; }, {0, 1}, false, {});
    manager->LoadTexture2DFromStreamingAsset("photo/none.png", {}, false, true,
                                             [&](const std::string& a) { failedAddress = a; });
    EXPECT_TRUE(RunUntil([&] { return texture && sprite && !failedAddress.empty(); }));
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(sprite->GetPivot(), engine::Vec2(0, 1));
    // The callback gets the full address with its folder, whereas the log line carries the url as
    // it was asked for.
    EXPECT_EQ(failedAddress, manager->streamingAssetPath() + "photo/none.png");
    EXPECT_TRUE(log.Contains("ResManager>>>>> LoadTexture2DFromStreamingAsset Fail:photo/none.png"));
    // These loads leave no record in the table, so DisposeAsset and DisposeAll have no entry for
    // them; the pointers held here are the caller's own.
    EXPECT_TRUE(ResManager::LoadedAssets().empty());
}

TEST_F(ResManagerTest, OneLoaderOnItsOwnSurvivingNode) {
    EXPECT_TRUE(ResManager::IsInited());
    EXPECT_EQ(manager->GetNode()->GetName(), "[ResManager]");
    // Living in the persistent scene is what carries the loader and its tables through a change of
    // scene.
    EXPECT_EQ(manager->GetNode()->GetScene(), &f.engine.Scenes().Persistent());
    engine::Node* other = f.scene->CreateRoot("other");
    other->AddComponent<ResManager>();
    // The extra loader takes its whole node down as it is added, with no frame in between, so the
    // component must not be put on a node that has other work to do.
    EXPECT_FALSE(other->IsAlive());
    EXPECT_EQ(ResManager::Instance(), manager);

    std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(ResManager::ReverseBytes(bytes), (std::vector<uint8_t>{3, 2, 1}));
}

}  // namespace
}  // namespace shell::test
