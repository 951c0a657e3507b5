// Web requests: file:// and the streaming-assets folder, a loopback http
// server, owners that go away, size caps and refused redirects.
#include "engine/net/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs web requests against real files and a real HTTP server on the loopback address, with frames
// stepped by hand. A test starts a request, which returns an id at once, and then alternates
// polling and engine steps until the callback has stored its response. Nothing arrives unless
// frames run, so each wait goes through a bounded loop and not a sleep. The empty component here
// serves only as an owner whose destruction must cancel its request.
class Owner : public Component {};

// The path holds the process id, the suite and the test name, so test processes running side by
// side do not share files. The folder is emptied on each call, so a second call within one test
// would delete what that test had already written.
fs::path FreshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::temp_directory_path() /
                   ("coral_net_" + std::to_string(getpid())) /
                   (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // request can read it. Binary mode keeps the byte count equal to the string's size, which the
    // size cap test relies on.
    std::ofstream(file, std::ios::binary) << text;
}

class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    // Runs frames until `done` holds; the count bounds it, each frame
    // waits a little for sockets so a loopback answer arrives in a few.
    template <typename P>
    bool RunUntil(P done, int frames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame. At
        // 2000 frames of 1/60 s the engine's clock advances about 33 s before the loop gives up.
        for (int i = 0; i < frames && !done(); ++i) {
            WebRequest::Poll(5);
            engine.Step(1.0 / 60);
        }
        // Asked once more because the last permitted frame may have brought the answer; it must
        // therefore have no side effects.
        return done();
    }
    // Starts a GET whose answer lands in `answer`.
    WebRequestId Fetch(const std::string& url, const Object* owner = nullptr,
                       WebRequestOptions options = {}) {
        // A later response overwrites an earlier one. A test that fetches twice must reset the
        // answer first, or its wait ends at once on the old response.
        return WebRequest::Get(url, owner, [this](const WebResponse& r) { answer = r; }, options);
    }

    Engine engine;
    Scene* scene;
    std::optional<WebResponse> answer;
};

TEST_F(WebRequestTest, FileUrlAnswersInALaterFrameWithTheWholeFile) {
    // The space in the folder name makes the test cover a path that cannot stand in a URL as it
    // is.
    const fs::path file = FreshFolder() / "a folder" / "records.txt";
    WriteFile(file, "main X Y\nCommon Z\n");
    const WebRequestId id = Fetch(WebRequest::FileUrl(file.string()));
    // Zero is the id of a refused request, so waiting would be pointless.
    ASSERT_NE(id, 0u);
    EXPECT_FALSE(answer.has_value()) << "answers never arrive inside Get";
    EXPECT_TRUE(WebRequest::IsPending(id));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->Text(), "main X Y\nCommon Z\n");
    EXPECT_FALSE(WebRequest::IsPending(id));
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
}

TEST_F(WebRequestTest, StreamingAssetsAreReadThroughTheSameCall) {
    const fs::path dir = FreshFolder();
    Paths::SetProgramDir(dir.string());
    // StreamingAssets lies directly under the program folder set above; the URL helper is given
    // only the part below it.
    WriteFile(dir / "StreamingAssets/AssetBundle/SceneInfor/SceneInfor.txt", "start A B");
    Fetch(WebRequest::StreamingAssetsUrl("AssetBundle/SceneInfor/SceneInfor.txt"));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->Text(), "start A B");
    // Paths that would leave the folder give no URL at all.
    EXPECT_EQ(WebRequest::StreamingAssetsUrl("../secret.txt"), "");
    EXPECT_EQ(WebRequest::StreamingAssetsUrl("/etc/passwd"), "");
}

TEST_F(WebRequestTest, MissingFileFailsWithASentence) {
    const fs::path file = FreshFolder() / "absent.txt";
    Fetch(WebRequest::FileUrl(file.string()));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->body.empty());
    // The error has to name the file, so that a log line is enough to find what was missing.
    EXPECT_NE(answer->error.find("absent.txt"), std::string::npos) << answer->error;
}

TEST_F(WebRequestTest, BodyOverTheCapFailsWithoutABody) {
    const fs::path file = FreshFolder() / "big.bin";
    WriteFile(file, std::string(100, 'x'));
    WebRequestOptions small;
    // The file has 100 bytes against a cap of 10, and the failed response must not hand over the
    // first 10 as a partial body.
    small.maxBodyBytes = 10;
    Fetch(WebRequest::FileUrl(file.string()), nullptr, small);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("larger than 10 bytes"), std::string::npos) << answer->error;

    // Exactly at the cap is fine.
    answer.reset();
    small.maxBodyBytes = 100;
    Fetch(WebRequest::FileUrl(file.string()), nullptr, small);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->body.size(), 100u);
}

TEST_F(WebRequestTest, EmptyUrlIsRefusedAtOnce) {
    // Refusal shows in the returned id alone: no request is queued, so no callback will follow.
    EXPECT_EQ(Fetch(""), 0u);
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
}

// A loopback server on a free port, stopped with the test.
class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection, so stopping never waits on an idle
        // keep-alive connection.
        server_.set_keep_alive_max_count(1);
        // The system picks the port, so tests running at the same time do not compete for a fixed
        // one. It must be known before Url is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening already: connections queue until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Stop makes the listening loop return, and only then can the join finish. Without the
        // join, destroying a running std::thread would terminate the process.
        server_.stop();
        thread_.join();
    }
    httplib::Server& Server() { return server_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(WebRequestTest, HttpAnswersByStatus) {
    LoopbackServer server;
    server.Server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ad\":1}", "application/json");
    });
    server.Server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'b'), "text/plain");
    });
    server.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        // The target is a file URL, so following the redirect would return local disk content to
        // the caller.
        res.set_header("Location", "file:///etc/hostname");
    });
    server.Server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });

    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* bodyOrError;  // the body when ok, a fragment of the error otherwise
    };
    // The status column is compared only for successful cases. For "/big" the 200 shows that a
    // good status does not save a response whose 5000 bytes exceed the cap of 1000.
    const Case cases[] = {
        {"/config", true, 200, "{\"ad\":1}"},
        {"/missing", false, 404, "404"},
        {"/big", false, 200, "larger than 1000 bytes"},
        {"/to-file", false, 302, "file"},  // a server cannot redirect into the disk
    };
    WebRequestOptions capped;
    capped.maxBodyBytes = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this the wait would end at once on the previous case's response.
        answer.reset();
        Fetch(server.Url(c.path), nullptr, capped);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->ok, c.ok) << answer->error;
        if (c.ok) {
            EXPECT_EQ(answer->status, c.status);
            EXPECT_EQ(answer->Text(), c.bodyOrError);
        } else {
            EXPECT_NE(answer->error.find(c.bodyOrError), std::string::npos) << answer->error;
            EXPECT_TRUE(answer->body.empty());
        }
    }

    answer.reset();
    WebRequest::Post(server.Url("/form"), "a=1&b=2", nullptr,
                     [this](const WebResponse& r) { answer = r; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok) << answer->error;
    // The handler puts "got " before the body it received, so this proves that the posted text
    // reached the server unchanged.
    EXPECT_EQ(answer->Text(), "got a=1&b=2");
}

TEST_F(WebRequestTest, OwnerDestroyedMidRequestCancelsIt) {
    LoopbackServer server;
    // Declared after the server and so destroyed before it. If an assertion leaves the test early,
    // the abandoned promise still wakes the handler, and the server's destructor can join its
    // thread.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> reached{false};
    // The handler keeps its own copy of the future: the server's thread may
    // still be waking from it when this test's locals are gone.
    server.Server().Get("/slow", [released, &reached](const httplib::Request&, httplib::Response& res) {
        reached = true;
        released.wait();
        res.set_content("late", "text/plain");
    });

    Node* node = scene->CreateRoot("page");
    Owner* owner = node->AddComponent<Owner>();
    int calls = 0;
    const WebRequestId id = WebRequest::Get(server.Url("/slow"), owner,
                                            [&](const WebResponse&) { ++calls; });
    // Waits until the handler is running, so the owner is destroyed while the transfer is truly in
    // progress and not merely queued.
    ASSERT_TRUE(RunUntil([&] { return reached.load(); }));
    EXPECT_TRUE(WebRequest::IsPending(id));

    Destroy(node);
    engine.Step(1.0 / 60);  // end of frame: the node goes; next poll drops the transfer
    engine.Step(1.0 / 60);
    EXPECT_FALSE(WebRequest::IsPending(id));
    EXPECT_EQ(WebRequest::PendingCount(), 0u);

    // The handler now sends its late response. It must be released before the test ends, or
    // stopping the server would wait on it forever.
    release.set_value();
    // Gives a late response 20 frames in which to arrive wrongly; checking the counter at once
    // would prove little.
    for (int i = 0; i < 20; ++i) {
        WebRequest::Poll(5);
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, CallbackMayStartAndCancelRequests) {
    const fs::path dir = FreshFolder();
    WriteFile(dir / "one.txt", "1");
    WriteFile(dir / "two.txt", "2");
    std::string seen;
    WebRequest::Get(WebRequest::FileUrl((dir / "one.txt").string()), nullptr,
                    [&](const WebResponse& r) {
                        seen += r.Text();
                        // Started from inside the callback of the first request, so the request
                        // list changes while an answer is being delivered. The captured locals
                        // outlive both callbacks because the test waits for the second result.
                        WebRequest::Get(WebRequest::FileUrl((dir / "two.txt").string()), nullptr,
                                        [&](const WebResponse& r2) { seen += r2.Text(); });
                    });
    const WebRequestId doomed = WebRequest::Get(WebRequest::FileUrl((dir / "two.txt").string()),
                                                nullptr, [&](const WebResponse&) { seen += "X"; });
    // The first cancel finds the request and the second does not, which shows that cancelling
    // removes it at once and not at the next poll.
    EXPECT_TRUE(WebRequest::Cancel(doomed));
    EXPECT_FALSE(WebRequest::Cancel(doomed));
    ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }));
    // The order matters: "2" is requested only after "1" has arrived. Had the cancelled request
    // still answered, an "X" would be in the text.
    EXPECT_EQ(seen, "12");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Frame-locked: every answer lands in the frame after its request, whatever the transfer takes
// (a server that answers late is waited for), and one frame's answers come in the order asked.
TEST_F(WebRequestTest, FrameLockedAnswersLandInTheNextFrameInTheOrderAsked) {
    WebRequest::SetFrameLocked(true);
    LoopbackServer server;
    server.Server().Get("/late", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("late", "text/plain");
    });
    const fs::path file = FreshFolder() / "quick.txt";
    WriteFile(file, "quick");
    std::vector<std::string> order;
    engine.Step(1.0 / 60);
    WebRequest::Get(server.Url("/late"), nullptr, [&](const WebResponse& r) { order.push_back(r.Text()); });
    WebRequest::Get(WebRequest::FileUrl(file.string()), nullptr,
                    [&](const WebResponse& r) { order.push_back(r.Text()); });
    EXPECT_TRUE(order.empty());
    engine.Step(1.0 / 60);  // the next frame: it waits for the late answer
    EXPECT_EQ(order, (std::vector<std::string>{"late", "quick"})) << "both, in the order asked";
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
