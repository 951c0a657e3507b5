/*
 * Gives each test an empty folder of its own under a folder named after the process id, so
 * parallel runs don't collide, and deletes that folder after the last test.
 */
#include "tests/engine/assets/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine::test {
namespace {

std::filesystem::path RunFolder() {
    return std::filesystem::temp_directory_path() / ("coral_assets_" + std::to_string(::getpid()));
}

class RemoveRunFolder : public testing::Environment {
  public:
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so a failed clean-up
        // cannot break the run.
        std::error_code ec;
        std::filesystem::remove_all(RunFolder(), ec);
    }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const kCleanup =
    testing::AddGlobalTestEnvironment(new RemoveRunFolder);

}  // namespace

// Call it from a running test: outside one current_test_info returns null. A second call with the
// same name empties the folder again.
std::filesystem::path TempFolder(const std::string& name) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        RunFolder() / (std::string(info->test_suite_name()) + "." + info->name()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace engine::test
