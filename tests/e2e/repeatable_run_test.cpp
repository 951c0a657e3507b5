// Runs repeat on the virtual clock: one fixed first-launch script (no polling: every wait is a
// fixed time) run three times gives the same answers, the same state digests and the same
// screenshots byte for byte at every point; a recorded run replays to the same state, and a
// record that differs names the first frame where it does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RepeatableRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-repeat");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
    }
    void TearDown() override {
        for (int run = 0; run < runs_; ++run)
            ReportAndRemove((dir_ / ("stderr" + std::to_string(run) + ".txt")).string(), "", HasFailure(), 40);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A first launch: consent, the start page's privacy page, play through the loading screen
    // into the aquarium, a drag across the tank; a state and a screenshot at four points.
    std::vector<std::string> Script(const fs::path& shots) const {
        auto shot = [&](int n) {
            return json{{"cmd", "screenshot"}, {"file", (shots / ("shot" + std::to_string(n) + ".png")).string()}}.dump();
        };
        const std::string state = R"({"cmd":"state"})";
        return {R"({"cmd":"wait","seconds":1})",
                state,
                shot(0),
                R"({"cmd":"tap","path":"Canvas/launch/tipPage/yesBtn"})",
                R"({"cmd":"wait","seconds":4})",
                state,
                shot(1),
                R"({"cmd":"tap","path":"Canvas/UI/privacyPage/yesBtn"})",
                R"({"cmd":"tap","path":"Canvas/UI/PlayBtn"})",
                R"({"cmd":"wait","seconds":9})",
                state,
                shot(2),
                R"({"cmd":"drag","from":[600,500],"to":[150,520],"seconds":0.4})",
                R"({"cmd":"advert","mode":"close"})",
                R"({"cmd":"clock","advance":3600})",
                R"({"cmd":"wait","seconds":2})",
                state,
                shot(3),
                R"({"cmd":"quit"})"};
    }
    std::vector<std::string> Args(const fs::path& data) const {
        return {"--headless", "--virtual-clock", "--automation", "--data-dir", data.string(), "--clock",
                "2025/06/01 10:00:00", "--lang", "English", "--seed", "5", "--service-url",
                "https://127.0.0.1:9"};
    }

    struct Outcome {
        std::vector<std::string> answers;
        std::vector<std::string> shots;
        int status = -1;
    };
    // One run of the script with `extra` options; the answers and the four pictures.
    Outcome Play(const std::vector<std::string>& extra) {
        const fs::path run = dir_ / ("run" + std::to_string(runs_));
        fs::create_directories(run);
        std::vector<std::string> args = Args(run / "data");
        args.insert(args.end(), extra.begin(), extra.end());
        ChildProcess child(args, (dir_ / ("stderr" + std::to_string(runs_) + ".txt")).string());
        ++runs_;
        Outcome o;
        EXPECT_TRUE(child.Started());
        for (const std::string& line : Script(run)) {
            EXPECT_TRUE(child.WriteLine(line));
            std::optional<std::string> answer = child.ReadLine();
            EXPECT_TRUE(answer.has_value()) << line;
            o.answers.push_back(answer.value_or(""));
        }
        o.status = child.Wait();
        for (int n = 0; n < 4; ++n) o.shots.push_back(ReadFile(run / ("shot" + std::to_string(n) + ".png")));
        return o;
    }
    // Screenshot answers name each run's own file: the rest of every answer must be equal.
    static std::vector<std::string> WithoutFiles(std::vector<std::string> answers) {
        for (std::string& a : answers) {
            json j = json::parse(a, nullptr, false);
            if (j.is_object() && j.contains("file")) j.erase("file");
            a = j.dump();
        }
        return answers;
    }

    fs::path dir_;
    int runs_ = 0;
};

TEST_F(RepeatableRun, AFixedScriptGivesTheSameStatesAndPicturesThreeTimesAndReplaysFromItsRecord) {
    const fs::path record = dir_ / "run.rec";
    const Outcome first = Play({"--record", record.string()});
    ASSERT_EQ(first.status, 0);
    // The script reached the home: the third state is of "main".
    const json atHome = json::parse(first.answers[10], nullptr, false);
    ASSERT_EQ(atHome.value("scene", ""), "main") << first.answers[10];
    for (const std::string& a : first.answers) EXPECT_EQ(json::parse(a, nullptr, false).value("ok", false), true) << a;
    for (const std::string& shot : first.shots) EXPECT_GT(shot.size(), 1000u) << "a picture was written";
    EXPECT_NE(first.shots[1], first.shots[2]);

    for (int again = 0; again < 2; ++again) {
        const Outcome next = Play({});
        EXPECT_EQ(WithoutFiles(next.answers), WithoutFiles(first.answers)) << "run " << again + 2;
        for (size_t n = 0; n < first.shots.size(); ++n)
            EXPECT_TRUE(next.shots[n] == first.shots[n]) << "screenshot " << n << " of run " << again + 2;
    }

    // The replay takes its inputs, seed and start time from the record and checks every frame.
    const fs::path replayData = dir_ / "replay-data";
    const RunResult replay = RunToEnd({"--headless", "--replay", record.string(), "--data-dir", replayData.string()},
                                      (dir_ / "replay-stderr.txt").string());
    EXPECT_EQ(replay.status, 0) << ReadFile(dir_ / "replay-stderr.txt").substr(0, 2000);
    EXPECT_NE(ReadFile(dir_ / "replay-stderr.txt").find("the run matches its record"), std::string::npos);
    std::vector<std::string> replayed;
    std::string line;
    for (std::istringstream in(replay.out); std::getline(in, line);) replayed.push_back(line);
    EXPECT_EQ(WithoutFiles(replayed), WithoutFiles(first.answers)) << "the replay answers as the run did";

    // A record whose tree differs from frame 400 on: the replay names that frame.
    std::ifstream in(record);
    std::ofstream out(dir_ / "changed.rec");
    while (std::getline(in, line)) {
        json j = json::parse(line, nullptr, false);
        if (j.contains("state") && j["frame"].get<uint64_t>() >= 400) j["state"]["tree"] = "0000000000000000";
        out << j.dump() << '\n';
    }
    out.close();
    const RunResult changed = RunToEnd({"--headless", "--replay", (dir_ / "changed.rec").string(), "--data-dir",
                                        (dir_ / "changed-data").string()},
                                       (dir_ / "changed-stderr.txt").string());
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(ReadFile(dir_ / "changed-stderr.txt").find("differs from its record at frame 400 (tree)"),
              std::string::npos);
}

}  // namespace
}  // namespace e2e
