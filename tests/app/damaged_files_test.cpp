// A damaged installation, the whole program in-process: the scene records cut short or
// enciphered with another key, or a start bundle of zero bytes, each give the damaged-files
// page in the player's language with a quit button, and one log line naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "automation_test_support.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/util/txt_encryption.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The program folder made by the build. The tests read from it and link to it, and write only into
// their own copy.
const fs::path kBaked = fs::path(CORAL_TEST_BUILD_DIR) / "app";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One damaged file and what the page must then say. what only describes the case in a failure
// message.
struct DamageCase {
    const char* what;
    const char* language;
    const char* file;  // under StreamingAssets/AssetBundle: the damaged one, written anew
    std::function<std::string(const std::string&)> damage;  // its baked bytes to the damaged ones
    const char* title;                                       // the page's title in that language
    const char* quit;
};

// Another key enciphers the same paths: every field fails to decipher with the game's key.
std::string WithAnotherKey(const std::string& records) {
    // The constructor loads whatever key the current program folder offers, but both objects get
    // theirs set here, so the result does not depend on that folder.
    shell::TxtEncryption shipped, other;
    shipped.SetEncryptKey(nlohmann::json::parse(ReadAll(kBaked / "Resources/Config/TxtEncryption.json"))
                              .at("encryptKey")
                              .get<std::string>());
    // Four ASCII characters make the 8 bytes a key needs. With any other length Encrypt would
    // return the plain text, and the records would not be enciphered at all.
    other.SetEncryptKey("Zq7w");
    std::istringstream lines(records);
    std::string line, out;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field, rewritten;
        // The first field of each line is copied as it is; only the fields after it change their
        // key. The layout of the records stays whole, so the key is the one thing wrong with them.
        fields >> rewritten;
        while (fields >> field) rewritten += " " + other.Encrypt(shipped.Decrypt(field));
        out += rewritten + "\n";
    }
    return out;
}

// The folder, the program path and the log capture must all be in place before
// ProgramFixture::SetUp, because that call starts the program and runs its first frame.
class DamagedInstallation : public test::ProgramFixture,
                            public ::testing::WithParamInterface<DamageCase> {
  protected:
    // A program folder whose files are the baked ones (linked), but for the damaged one.
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the final name over the
        // X's.
        char tmpl[] = "/tmp/coralcove-damaged-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        programDir_ = tmpl;
        fs::create_symlink(kBaked / "Resources", programDir_ / "Resources");
        const fs::path bundles = kBaked / "StreamingAssets/AssetBundle";
        for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
            const fs::path to = programDir_ / "StreamingAssets/AssetBundle" /
                                fs::relative(entry.path(), bundles);
            // The iterator gives a folder before what is in it, so the folder exists by the time
            // its files are linked.
            if (entry.is_directory()) fs::create_directories(to);
            else fs::create_symlink(entry.path(), to);
        }
        const DamageCase& c = GetParam();
        const fs::path damaged = programDir_ / "StreamingAssets/AssetBundle" / c.file;
        damagedFile_ = damaged.string();
        const std::string bytes = c.damage(ReadAll(bundles / c.file));
        // The link has to go first: opening it for writing would follow it and overwrite the baked
        // file, which the other cases still need.
        fs::remove(damaged);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the program starts.
        std::ofstream(damaged, std::ios::binary) << bytes;
        engine::Paths::SetProgramDir(programDir_.string());
        log_ = std::make_unique<engine::LogCapture>();
        ProgramFixture::SetUp();
    }
    // The program ends while its folder and the log capture still exist. The program path is set
    // back afterwards, so that a later test does not look in the deleted folder.
    void TearDown() override {
        ProgramFixture::TearDown();
        log_.reset();
        engine::Paths::SetProgramDir({});
        std::error_code ec;
        fs::remove_all(programDir_, ec);
    }
    // Called by the base SetUp after its defaults and before the Program is made, so these values
    // win.
    void Adjust(Options& o) override {
        o.engineDemo = false;
        o.lang = GetParam().language;
        o.dataDir = dataDir_.string();
    }
    fs::path programDir_;
    std::string damagedFile_;
    std::unique_ptr<engine::LogCapture> log_;
};

TEST_P(DamagedInstallation, ShowsTheDamagedFilesPageInThePlayersLanguage) {
    const DamageCase& c = GetParam();
    // The start bundle is needed once the player agrees on the consent page.
    for (int i = 0; i < 40 && Ok(R"({"cmd":"scene"})")["scene"] != "damaged"; ++i) {
        // The button may not be there yet, or no longer be there, so it is looked for first, and
        // neither answer has to be ok.
        if (Run(R"({"cmd":"find","path":"Canvas/launch/tipPage/yesBtn"})").value("ok", false))
            Run(R"({"cmd":"tap","path":"Canvas/launch/tipPage/yesBtn"})");
        // A quarter of a second is 15 frames, so the loop gives up after 40 rounds, or 10 seconds
        // of the virtual clock.
        Ok(R"({"cmd":"wait","seconds":0.25})");
    }
    ASSERT_EQ(Ok(R"({"cmd":"scene"})")["scene"], "damaged") << c.what;
    Ok(R"({"cmd":"wait","seconds":0.5})");
    EXPECT_EQ(Ok(R"({"cmd":"find","path":"Canvas/DamagedFilesPage/title"})")["text"], c.title);
    EXPECT_EQ(Ok(R"({"cmd":"find","path":"Canvas/DamagedFilesPage/quitBtn/txt"})")["text"], c.quit);
    // The body text only has to be there; its wording is not fixed here.
    EXPECT_FALSE(Ok(R"({"cmd":"find","path":"Canvas/DamagedFilesPage/txt"})")["text"]
                     .get<std::string>()
                     .empty());
    EXPECT_FALSE(Run(R"({"cmd":"find","path":"Canvas/launch"})").value("ok", false))
        << "nothing of the screen before is left";
    // Both counts being 1 means the damage was reported once and that this one line names the
    // damaged file.
    EXPECT_EQ(log_->Count("the game's files are damaged"), 1);
    EXPECT_EQ(log_->Count("the game's files are damaged: " + damagedFile_), 1);

    Ok(R"({"cmd":"tap","path":"Canvas/DamagedFilesPage/quitBtn"})");
    // Gives the tap 6 frames to take effect.
    Ok(R"({"cmd":"wait","seconds":0.1})");
    EXPECT_TRUE(program_->ShouldQuit()) << "the quit button ends the program";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInstallation,
    ::testing::Values(
        DamageCase{"scene records cut to half", "English", "SceneInfor/SceneInfor.txt",
                   [](const std::string& b) { return b.substr(0, b.size() / 2); }, "Oh no!",
                   "Quit"},
        DamageCase{"the same in German", "German", "SceneInfor/SceneInfor.txt",
                   [](const std::string& b) { return b.substr(0, b.size() / 2); }, "Oh nein!",
                   "Beenden"},
        DamageCase{"scene records of another key", "Japanese", "SceneInfor/SceneInfor.txt",
                   WithAnotherKey, "あれれ！", "おわる"},
        DamageCase{"a start bundle of zero bytes", "English", "Prefabs/startprefabs.ab",
                   [](const std::string&) { return std::string(); }, "Oh no!", "Quit"},
        DamageCase{"the same in Korean", "Korean", "Prefabs/startprefabs.ab",
                   [](const std::string&) { return std::string(); }, "앗!", "끝내기"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        // GoogleTest allows no blanks in a test's name, so the cases are numbered, Case0 to Case4,
        // and what stays in the messages.
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace app
