// Saving, listing and deleting the game's pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/host/desktop_host.h"
#include "tests/game/pictures/picture_test_support.h"

namespace pictures::test {
namespace {

// Checks the picture manager against real files in temporary folders, with a wall clock that moves
// only when told to. Save names a file after the current second and writes it, and the permission
// answer arrives during later frames, so the tests step the engine before reading the log for
// published paths. Listing goes by file name alone, while loading also drops files that do not
// decode. Deleting is held to picture files directly inside the folder. This helper compares two
// textures pixel by pixel, after their presence and sizes, and a failed assertion in it leaves
// only the helper, not the calling test.
void ExpectSamePixels(const engine::TexturePtr& a, const engine::TexturePtr& b) {
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->Width(), b->Width());
    ASSERT_EQ(a->Height(), b->Height());
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x) {
            const engine::Rgba8 p = a->GetPixel(x, y), q = b->GetPixel(x, y);
            EXPECT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << x << "," << y;
        }
}

TEST_F(PictureFixture, SavesNamedByTheLocalTimeAndRoundTripsEveryPixel) {
    const engine::TexturePtr picture = Pixels(3, 2, {10, 20, 30, 200});
    ASSERT_TRUE(Manager().Save(picture, SaveType::SaveToManagePath));
    // The name is the clock's time as fourteen digits: 2024-03-05 14:07:09 becomes 20240305140709.
    const fs::path managed = Folder() / "20240305140709.png";
    ASSERT_TRUE(fs::exists(managed));
    ExpectSamePixels(engine::Texture::LoadFile(managed.string()), picture);

    // An album save goes to the data folder, so it does not add to the listing counted below.
    ASSERT_TRUE(Manager().Save(picture, SaveType::SaveToAlbum));
    EXPECT_TRUE(fs::exists(root_ / "data" / "20240305140709.png"));

    // The same second: the second picture replaces the first.
    const engine::TexturePtr second = Pixels(3, 2, {90, 0, 0, 255});
    ASSERT_TRUE(Manager().Save(second, SaveType::SaveToManagePath));
    ExpectSamePixels(engine::Texture::LoadFile(managed.string()), second);
    EXPECT_EQ(Manager().ListPictureFiles().size(), 1u);

    // A save that is asked for nothing, or that gets no picture, reports false.
    EXPECT_FALSE(Manager().Save(picture, SaveType::NotSave));
    EXPECT_FALSE(Manager().Save(nullptr, SaveType::SaveToManagePath));
}

TEST_F(PictureFixture, PublishesOnlyWhenThePermissionIsGranted) {
    struct Case {
        engine::host::PermissionAnswer answer;
        int published;
        const char* line;
    };
    const Case cases[] = {{engine::host::PermissionAnswer::Grant, 1, "ImageSaveSucced"},
                          {engine::host::PermissionAnswer::Deny, 0, "ImageSaveFailed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::host::PermissionAnswerName(c.answer));
        // The answer has to be set before Save, since saving is what raises the request.
        engine::host::DesktopHost::Of(*engine_).SetPermissionAnswer(c.answer);
        // A new capture each round keeps the line of the granted case out of the counts for the
        // denied one.
        engine::LogCapture log;
        // A second later means a new file name, and being the newest it is the one that front()
        // returns below.
        wall_->Advance(1);
        ASSERT_TRUE(Manager().Save(Pixels(2, 2, {1, 2, 3, 255}), SaveType::SaveToManagePath));
        const std::string path = Manager().ListPictureFiles().front();
        // The answer comes with the frames, not inside Save, so the log is read only after
        // stepping.
        Frames(3);
        EXPECT_EQ(log.Count("refreshDCIM: " + path), c.published);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(fs::exists(path)) << "the file stays either way";
    }
}

TEST_F(PictureFixture, TwoSavesBeforeTheAnswerPublishOnlyTheSecond) {
    engine::LogCapture log;
    ASSERT_TRUE(Manager().Save(Pixels(2, 2, {1, 2, 3, 255}), SaveType::SaveToManagePath));
    // The second save falls at 14:07:10, which gives it its own file and a path that can be told
    // apart in the log.
    wall_->Advance(1);
    ASSERT_TRUE(Manager().Save(Pixels(2, 2, {9, 2, 3, 255}), SaveType::SaveToManagePath));
    Frames(3);
    EXPECT_EQ(log.Count("refreshDCIM: "), 2) << "each request is answered by the last continuation";
    // Both lines carry the second path. The first picture is written but never announced, because
    // its continuation was replaced before any frame ran.
    EXPECT_EQ(log.Count("refreshDCIM: " + (Folder() / "20240305140710.png").string()), 2);
}

TEST_F(PictureFixture, ASaveThatWritesNothingReportsFailureAndAsksNothing) {
    // A file where the folder should be: no user, root included, can write below it.
    WriteText(root_ / "blocked", "not a folder");
    Manager().PicturePath = (root_ / "blocked" / "Pictures").string();
    engine::LogCapture log;
    EXPECT_FALSE(Manager().Save(Pixels(2, 2, {1, 2, 3, 255}), SaveType::SaveToManagePath));
    // The frames give a wrongly raised request time to show up, so that its absence from the log
    // means something.
    Frames(3);
    EXPECT_TRUE(log.Contains("ImageSaveFailed"));
    EXPECT_FALSE(log.Contains("refreshDCIM"));
    EXPECT_FALSE(log.Contains("ImageSaveSucced"));
}

TEST_F(PictureFixture, SavesTheDevicesCopyIntoGamedownload) {
    const std::vector<uint8_t> png = Pixels(2, 2, {5, 5, 5, 255})->EncodePng();
    {
        engine::LogCapture log;
        // This call takes encoded PNG bytes and has logged its publish line by the time it
        // returns; no frame is stepped before the checks.
        ASSERT_TRUE(Manager().SavePicOnAndroid(png));
        const fs::path path = Folder() / "gamedownload" / "20240305140709.png";
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(log.Contains("fullPath-------->" + path.string()));
        EXPECT_TRUE(log.Contains("refreshDCIM: " + path.string()));
        EXPECT_TRUE(Manager().ListPictureFiles().empty()) << "the gallery does not read sub-folders";
    }
    // Empty data is refused before the folder is made unusable, so this failure is due to the data
    // alone.
    EXPECT_FALSE(Manager().SavePicOnAndroid({}));
    WriteText(root_ / "blocked", "not a folder");
    engine::Paths::SetPictures((root_ / "blocked" / "root").string());
    // The capture starts after the good save, whose refreshDCIM line would otherwise break the
    // last check.
    engine::LogCapture log;
    EXPECT_FALSE(Manager().SavePicOnAndroid(png));
    EXPECT_FALSE(log.Contains("refreshDCIM"));
}

TEST_F(PictureFixture, ListsOnlyTheFoldersOwnPicturesNewestFirst) {
    const fs::path folder = Folder();
    WritePicture(folder, "20240305140709.png", {10, 0, 0, 255});
    WritePicture(folder, "20250101000000.png", {20, 0, 0, 255});
    WritePicture(folder, "20231231235959.png", {30, 0, 0, 255});
    WritePicture(folder, "photo.png", {0, 0, 0, 255});
    WritePicture(folder, "2024030514070.png", {0, 0, 0, 255});      // 13 digits
    WritePicture(folder, "0020240305140709.png", {0, 0, 0, 255});  // 16 digits
    WriteText(folder / "20240601120000.png", "not a picture");     // does not decode
    fs::create_directories(folder / "old");
    WritePicture(folder / "old", "20260101000000.png", {0, 0, 0, 255});

    const std::vector<std::string> files = Manager().ListPictureFiles();
    // Four names have fourteen digits, the undecodable file among them. Loading drops that one and
    // leaves three.
    ASSERT_EQ(files.size(), 4u);
    const std::vector<Picture> pictures = Manager().LoadPictures();
    ASSERT_EQ(pictures.size(), 3u);
    // With names of equal length, text order is time order, so newest first means 2025, 2024,
    // 2023.
    EXPECT_EQ(pictures[0].path, (folder / "20250101000000.png").string());
    EXPECT_EQ(pictures[1].path, (folder / "20240305140709.png").string());
    EXPECT_EQ(pictures[2].path, (folder / "20231231235959.png").string());
    EXPECT_EQ(pictures[0].texture->GetPixel(0, 0).r, 20);
    EXPECT_EQ(Manager().GetAllSprites(768, 1024).size(), 3u);

    fs::remove_all(folder);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Manager().LoadPictures().empty());
}

TEST_F(PictureFixture, DeletesOnlyPictureFilesOfTheFolder) {
    const fs::path folder = Folder();
    const fs::path a = WritePicture(folder, "20240305140709.png", {10, 0, 0, 255});
    const fs::path b = WritePicture(folder, "20240305140710.png", {10, 0, 0, 255});
    const fs::path stray = WritePicture(folder, "photo.png", {10, 0, 0, 255});
    const fs::path outside = WritePicture(root_ / "data", "20240305140711.png", {10, 0, 0, 255});
    // Refused are a name that is no time, a file in another folder, a path that starts in the
    // folder but climbs out through "..", and a proper name with no file behind it.
    for (const fs::path& refused : {stray, outside, folder / ".." / "data" / "20240305140711.png",
                                    folder / "20990101000000.png"})
        EXPECT_FALSE(Manager().DeletePicture(refused.string())) << refused;
    EXPECT_TRUE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(Manager().DeletePicture(a.string()));
    EXPECT_FALSE(fs::exists(a));
    // After the first delete only the picture ending in 10 is listed, as the stray file does not
    // count. Index 5 is past the end and index 0 is that last picture.
    EXPECT_FALSE(Manager().DeletePic(5));
    EXPECT_TRUE(Manager().DeletePic(0));
    EXPECT_FALSE(fs::exists(b));
}

}  // namespace
}  // namespace pictures::test
