// The tank's info files are read from the game's resources folder, wherever the program put it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/home/info_table.h"

namespace home::test {
namespace {

// Loads the same info text before and after the program folder is moved to a temporary one that
// holds it, which shows that the folder is looked up at each call and that an earlier miss isn't
// remembered.
TEST(InfoTable, ReadsTheInfoFileFromTheProgramFolderTheProgramSet) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path program =
        std::filesystem::temp_directory_path() / ("coral_info_" + std::to_string(getpid()));
    const std::filesystem::path file = program / "Resources" / "Language" / "MovedInfo.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"FishInfo": {"FishPrice": "120,2,5"}})";
    const std::string previous = engine::Paths::ProgramDir();

    engine::LogCapture log;
    const nlohmann::json before = LoadInfoObject("Language/MovedInfo", "FishInfo", std::nullopt);
    engine::Paths::SetProgramDir(program.string());
    const nlohmann::json after = LoadInfoObject("Language/MovedInfo", "FishInfo", std::nullopt);
    // The old folder is restored before the checks, because a failing ASSERT leaves the test at
    // once and later tests would search a deleted folder.
    engine::Paths::SetProgramDir(previous);
    std::filesystem::remove_all(program);

    EXPECT_TRUE(before.empty()) << "not beside the test program";
    EXPECT_TRUE(log.Contains("Resources: no text 'Language/MovedInfo'"));
    ASSERT_TRUE(after.contains("FishPrice")) << after.dump();
    EXPECT_EQ(ParseIntList(after["FishPrice"].get<std::string>()), (std::vector<int>{120, 2, 5}));
}

}  // namespace
}  // namespace home::test
