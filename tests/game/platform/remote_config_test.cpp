// The remote configuration: the request the game manager sends at start,
// the answers of a loopback service and the interstitial switch each one
// gives; the answer's parsing and the service address setting.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "game/platform/game_manager.h"
#include "game/platform/remote_config.h"
#include "game/platform/service_settings.h"
#include "tests/game/platform/platform_test_support.h"

namespace platform::test {
namespace {

std::string Answer(const std::string& extConfig) {
    nlohmann::json doc = {{"code", 0}, {"data", {{"game_config", {{"gameExtConfig", extConfig}}}}}};
    return doc.dump();
}

const std::string kInsertOn = R"([{"ext_key":"native_banner_laybackshow","ext_value":"0"},{"ext_key":"insertAd","ext_value":"1"}])";
const std::string kInsertOff = R"([{"ext_key":"insertAd","ext_value":"0"},{"ext_key":"insertAd","ext_value":"1"}])";

// A configuration service on this machine: the game number picks the answer.
class LoopbackService {
public:
    struct Reply {
        int status;
        std::string body;
    };
    explicit LoopbackService(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
        server_.Get("/api/get_bi_config", [this](const httplib::Request& req, httplib::Response& res) {
            auto it = replies_.find(req.get_param_value("game_id"));
            if (it == replies_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound before the thread starts: early connections wait in the backlog.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackService() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::map<std::string, Reply> replies_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A port on which nothing listens: the system picks a free one for a socket
// that is closed without listening, so connections to it are refused.
std::string RefusingUrl() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Starts a game manager whose switch is `before`, lets its request finish
// and gives the switch.
bool SwitchAfterStart(const std::string& url, const std::string& gameId, bool before) {
    // The settings belong to the game context of the fixture's engine.
    PlatformFixture f;
    ServiceSettings::Reset();
    ServiceSettings::Get().SetServiceUrl(url);
    ServiceSettings::Get().gameId = gameId;
    GameManager* manager = f.scene->CreateRoot("GameManager")->AddComponent<GameManager>();
    manager->isshowInterstitalAD = before;
    f.Frame();  // starts: the request goes out
    EXPECT_EQ(engine::WebRequest::PendingCount(), 1u);
    for (int i = 0; i < 2000 && engine::WebRequest::PendingCount() > 0; ++i) {
        engine::WebRequest::Poll(5);
        f.Frame();
    }
    EXPECT_EQ(engine::WebRequest::PendingCount(), 0u);
    const bool result = manager->isshowInterstitalAD;
    ServiceSettings::Reset();
    return result;
}

TEST(RemoteConfig, EachAnswerGivesTheSwitchItSays) {
    LoopbackService service({
        {"one", {200, Answer(kInsertOn)}},
        {"zero", {200, Answer(kInsertOff)}},
        {"missing", {200, Answer(R"([{"ext_key":"native_banner_laybackshow","ext_value":"1"}])")}},
        {"number", {200, Answer(R"([{"ext_key":"insertAd","ext_value":1}])")}},
        {"spaces", {200, " \n\t" + Answer(" \n" + kInsertOn + "\r\n ") + "\n "}},
        {"inner", {200, Answer("[{\"ext_key\":\"insertAd\",")}},
        {"outer", {200, "<html>busy</html>"}},
        {"error", {500, Answer(kInsertOff)}},
    });
    struct Case {
        const char* gameId;
        bool before, after;
    };
    // A switch that was off and turns on (or the reverse) shows the answer
    // was taken; "no answer" cases start from the other value to show the
    // switch is left alone.
    const Case cases[] = {
        {"one", false, true},     {"zero", true, false},  {"missing", true, false}, {"number", false, true},
        {"spaces", false, true},  {"inner", false, false}, {"inner", true, true},   {"outer", false, false},
        {"error", true, true},    {"error", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameId) + (c.before ? " from on" : " from off"));
        EXPECT_EQ(SwitchAfterStart(service.Url(), c.gameId, c.before), c.after);
    }
}

TEST(RemoteConfig, ARefusedConnectionKeepsTheSwitch) {
    const std::string url = RefusingUrl();
    engine::LogCapture log;
    EXPECT_TRUE(SwitchAfterStart(url, "one", true));
    EXPECT_FALSE(SwitchAfterStart(url, "one", false));
    EXPECT_TRUE(log.Contains("RemoteConfig: no answer"));
}

TEST(RemoteConfig, TheGameManagerKeepsTheAnswerForTheStudios) {
    LoopbackService service({{"7", {200, Answer(kInsertOn)}}});
    // The settings belong to the game context of the fixture's engine.
    PlatformFixture f;
    ServiceSettings::Reset();
    ServiceSettings::Get().SetServiceUrl(service.Url() + "/");
    ServiceSettings::Get().gameId = "7";
    GameManager* manager = f.scene->CreateRoot("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), manager);
    for (int i = 0; i < 2000 && !manager->RemoteConfig(); ++i) {
        engine::WebRequest::Poll(5);
        f.Frame();
    }
    ASSERT_TRUE(manager->RemoteConfig());
    EXPECT_EQ(FindExtValue(*manager->RemoteConfig(), kLaybackShowKey), "0");
    ServiceSettings::Reset();
}

TEST(RemoteConfig, AnswerParsing) {
    struct Case {
        std::string text;
        bool answer;
        std::optional<std::string> insertAd;
    };
    const Case cases[] = {
        {Answer(kInsertOn), true, "1"},
        {Answer(kInsertOff), true, "0"},  // the first entry counts
        {Answer("[]"), true, std::nullopt},
        {Answer(R"([{"ext_value":"1"}, 3, {"ext_key":"insertAd"}])"), true, ""},
        {Answer(R"({"ext_key":"insertAd","ext_value":"1"})"), false, std::nullopt},  // not a list
        {R"({"data":{"game_config":{"gameExtConfig":[]}}})", false, std::nullopt},  // not a string
        {R"({"data":{}})", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ExtConfig> config = ParseConfigAnswer(c.text);
        ASSERT_EQ(config.has_value(), c.answer);
        if (config) {
            EXPECT_EQ(FindExtValue(*config, kInsertAdKey), c.insertAd);
        }
    }
}

TEST(ServiceSettingsTest, AddressesAreHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"https://config.example.com", true}, {"http://127.0.0.1:8080", true}, {"http://localhost/x", true},
        {"http://[::1]:9", true},             {"http://config.example.com", false},
        {"http://localhost.evil.com", false}, {"file:///etc/passwd", false},   {"https://", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ServiceSettings::AcceptableUrl(c.url), c.taken) << c.url;

    ServiceSettings s;
    EXPECT_EQ(s.ConfigRequestUrl(), std::string(ServiceSettings::kDefaultServiceUrl) + "/api/get_bi_config?game_id=1027");
    EXPECT_TRUE(s.ReadJson(R"({"serviceUrl": "https://cfg.example.org/", "gameId": "a b&c"})"));
    EXPECT_EQ(s.ConfigRequestUrl(), "https://cfg.example.org/api/get_bi_config?game_id=a%20b%26c");
    EXPECT_FALSE(s.ReadJson(R"({"serviceUrl": "http://cfg.example.org"})"));
    EXPECT_EQ(s.serviceUrl, "https://cfg.example.org");
}

TEST(ServiceSettingsTest, CommandLineWinsOverTheDefault) {
    ServiceSettings::Reset();
    ServiceSettings::SetServiceUrlOverride("https://other.example.net");
    EXPECT_EQ(ServiceSettings::Get().serviceUrl, "https://other.example.net");
    ServiceSettings::SetServiceUrlOverride("http://other.example.net");
    EXPECT_EQ(ServiceSettings::Get().serviceUrl, "https://other.example.net");
    ServiceSettings::Reset();
    EXPECT_EQ(ServiceSettings::Get().serviceUrl, ServiceSettings::kDefaultServiceUrl);
}

}  // namespace
}  // namespace platform::test
