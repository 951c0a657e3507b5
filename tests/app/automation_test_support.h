#pragma once
// A whole program in-process: headless, virtual clocks, the engine demo as
// its scene, a fresh data folder, and the automation protocol answering into
// a list, driven the way the program's own virtual-clock loop drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation.h"
#include "app/program.h"

namespace app::test {

class ProgramFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/coralcove-app-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir_ = tmpl;
        Options o;
        o.headless = true;
        o.virtualClock = true;
        o.engineDemo = true;
        o.automation = true;
        o.clock = "2026/12/23 10:00:00";
        o.seed = 7;
        o.dataDir = dataDir_.string();
        Adjust(o);
        program_ = std::make_unique<Program>(o);
        ASSERT_TRUE(program_->Start());
        program_->Frame();  // the first scene opens at the end of the first frame
        automation_ = std::make_unique<Automation>(
            *program_, [this](const std::string& line) { answers_.push_back(line); });
    }
    void TearDown() override {
        automation_.reset();
        program_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    virtual void Adjust(Options&) {}

    // One command to its answer, running the frames it needs.
    nlohmann::json Run(const std::string& line) {
        const size_t before = answers_.size();
        automation_->Submit(line);
        while (automation_->Busy()) {
            program_->Frame();
            automation_->AfterFrame();
        }
        EXPECT_EQ(answers_.size(), before + 1) << line;
        if (answers_.size() != before + 1) return nlohmann::json();
        return nlohmann::json::parse(answers_.back());
    }
    nlohmann::json Ok(const std::string& line) {
        nlohmann::json j = Run(line);
        EXPECT_EQ(j.value("ok", false), true) << line << " -> " << j.dump();
        return j;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Automation> automation_;
    std::vector<std::string> answers_;
};

}  // namespace app::test
