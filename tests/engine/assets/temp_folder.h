#pragma once
// A fresh folder per test under one folder of this test run, removed when
// the run ends.
#include <filesystem>
#include <string>

namespace engine::test {

// <temp>/coral_assets_<pid>/<suite>.<test>/<name>, empty.
std::filesystem::path TempFolder(const std::string& name);

}  // namespace engine::test
