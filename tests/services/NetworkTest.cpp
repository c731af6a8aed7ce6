/*
 * Drives the services' requests against a small server on this machine and checks what arrived
 * there, what the client was asked to send and what was logged. Settings supply https addresses,
 * which LoopbackClient turns into plain http just before the transfer, and WatchedClient counts
 * the requests around it. RunOnline ties the two clocks together: game time stands still while an
 * answer is outstanding, so seconds in these tests are game seconds. Most tests set the addresses
 * and pages first, trigger the service, run, and then compare.
 */
#include <chrono>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/Clock.h"
#include "platform/desktop/CurlHttpClient.h"
#include "services/analytics/device/DeviceInfoManager.h"
#include "services/analytics/telemetry/TbAnalyticHelper.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/settings/Configuration.h"
#include "services/app/statics/Helper.h"
#include "services/app/statics/RemoteConfig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using namespace Tamberlo;
using Core::AnalyticsV2::Handlers::TbAnalyticHelper;

namespace {

/// Only 127.0.0.0/8 written as four numbers, or "localhost".
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    // The host text is allocated by curl, so it is copied before curl_free releases it.
    const std::string name = host;
    curl_free(host);
    in_addr address{};
    return name == "localhost" ||
           (inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127);
}

/// The game's client, except that an https address on this machine's loopback reaches the test's plain server.
class LoopbackClient final : public platform::CurlHttpClient {
protected:
    // Any other request returns with its handle untouched, so the restrictions of the base client
    // stay in force for it.
    void Prepare(void* handle, const HttpRequest& request) override {
        constexpr std::string_view kSecure = "https://";
        if (!request.url.starts_with(kSecure) || !IsLoopback(request.url)) return;
        const std::string plain = "http://" + request.url.substr(kSecure.size());
        // libcurl copies string options, so the local string may go out of scope before the
        // transfer starts.
        curl_easy_setopt(handle, CURLOPT_URL, plain.c_str());
        // libcurl checks the scheme against this list, so the rewritten address needs http on it.
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    }
};

TEST(LoopbackCheck, TakesOnlyTheLoopbackNetworkAndLocalhost) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://127.0.0.1:8080/a", true},
        {"https://127.255.3.4/", true},
        {"https://localhost/", true},
        {"https://127.example.com/", false},
        {"https://127.0.0.1.example.com/", false},
        {"https://128.0.0.1/", false},
        {"https://localhost.example.com/", false},
        {"127.0.0.1:8080", false},
    };
    for (const auto& [url, local] : cases) EXPECT_EQ(IsLoopback(url), local) << url;
}

/// The real client, counting what is on its way.
class WatchedClient : public HttpClient {
public:
    // The count drops before done runs, so a follow-up request sent from within done raises it
    // again, and a loop that waits for zero also waits for the follow-up.
    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        sentAt.push_back(RealTime());
        ++pending;
        client.Send(std::move(request), [this, done](HttpResponse response) {
            --pending;
            done(std::move(response));
        });
    }

    std::vector<double> sentAt;
    int pending = 0;

private:
    // The callback above holds a pointer to this object. Being declared last, the client is
    // destroyed before the counters that the callback touches.
    LoopbackClient client;
};

class Network : public ServicesTest {
protected:
    void OnLaunch() override {
        ServicesTest::OnLaunch();
        // Provided after the base class has launched, so that this client is the one in use; it
        // starts with an empty sentAt.
        Provide<HttpClient>(std::make_shared<WatchedClient>());
    }
    // The cast to a reference throws if a test has provided another kind of client, so such a test
    // can use neither this nor RunOnline.
    static WatchedClient& Client() { return dynamic_cast<WatchedClient&>(Use<HttpClient>()); }

    /// Runs for that long, not counting the time that the network takes.
    void RunOnline(float seconds) {
        // Outstanding answers are awaited with steps of zero length before each frame, and only
        // the frame itself uses up time. A request sent during the very last frame is not waited
        // for.
        for (float left = seconds; left > 0; left -= 1 / framesPerSecond) {
            for (; Client().pending > 0; std::this_thread::sleep_for(1ms)) runtime->Step(0);
            Step();
        }
    }

    // The build option is set before the relaunch that is to see it. An ASSERT that fails here
    // leaves only this helper, and the calling test goes on.
    void BootAsDeveloper() {
        options.developerBuild = true;
        Relaunch();
        StartShell();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Agree")); }));
        TapOn(*Shown("Agree"));
        ASSERT_TRUE(RunUntil(Core::App::IsInitialized));
    }

    static void LogRevenue() {
        TbAnalyticHelper::Log(TbAnalyticHelper::AdFormat::reward, "RVItem", "unit", "net", "slot", "fall", 0.1234567);
    }

    LoopbackServer server;
};

TEST_F(Network, WithoutAddressesNothingIsSentEvenByADeveloperBuild) {
    BootAsDeveloper();
    LogError("Something broke");
    TakeErrors();
    LogRevenue();
    Statics::Helper::Co_LoadFromServer([](bool) {});
    // 610 seconds go past the ten minutes after which a developer build reports its play time, so
    // that report is covered too.
    Run(610);

    EXPECT_THAT(Client().sentAt, IsEmpty());
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
}

TEST_F(Network, ARequestTimesOutAndAQuitDoesNotWaitForOne) {
    server.Serve("/", {.status = 0});
    const TaskOf<HttpResponse> brief = Fetch({.url = server.Url(), .timeoutSeconds = 0.05f});
    // libcurl can also read file addresses, so refusing this one is up to the client.
    const TaskOf<HttpResponse> local = Fetch({.url = "file:///etc/hostname"});
    RunOnline(0.1f);
    EXPECT_FALSE(brief.Result().value().Ok());
    EXPECT_FALSE(local.Result().value().Ok());

    // With 600 seconds allowed for the request, a Quit that waited for it would far exceed the
    // five seconds below.
    Fetch({.url = server.Url(), .timeoutSeconds = 600});
    const auto before = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

// libcurl guesses a scheme, usually http, when an address has none. LoopbackClient does not
// rewrite such an address, so the refusal has to come from the client beneath it.
TEST_F(Network, AnAddressWithoutASchemeIsNotSpokenToInTheClear) {
    server.Serve("/", {200, "KR"});
    const std::string host = server.HostAndPort();
    const auto answer = Fetch({.url = host, .timeoutSeconds = 0.2f});
    RunOnline(0.1f);
    EXPECT_FALSE(answer.Result().value().Ok());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Network, PlainHttpDoesNotLeaveTheGameEvenForThisMachine) {
    // The client is used here without the loopback rewriting. RunOnline needs a WatchedClient, so
    // the test polls for the result instead, and the short sleep gives the transfer real time
    // between steps.
    Provide<HttpClient>(std::make_shared<platform::CurlHttpClient>());
    server.Serve("/", {200, "KR"});
    const auto answer = Fetch({.url = server.PlainUrl(), .timeoutSeconds = 1});
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(1ms);
        return answer.Result().has_value();
    }));
    EXPECT_FALSE(answer.Result().value().Ok());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Network, AnAddressThatIsNotHttpsIsRefusedOnceByItsNameAndNothingIsSent) {
    const auto refusals = [](const std::vector<std::string>& errors, const std::string& key) {
        return std::ranges::count_if(errors, [&](const std::string& line) {
            return line.find("setting " + key + " is not used") != std::string::npos;
        });
    };
    const std::vector<std::string> keys{"country_service_url", "chat_api_url", "realtime_database_url"};
    BootAsDeveloper();
    for (const std::string& key : keys) Setting(key, server.PlainUrl());
    Setting("chat_token", "hush-hush");
    DeviceInfoManager::Initialize({});
    // Two different messages give the reporter two occasions to want the chat address, yet its
    // refusal may be logged only once.
    LogError("The wheel came off");
    LogError("The wheel came off again");
    Statics::Helper::Co_LoadFromServer([](bool) {});
    RunOnline(3);
    const std::vector<std::string> errors = TakeErrors();
    for (const std::string& key : keys) EXPECT_EQ(refusals(errors, key), 1) << key;

    // Telemetry is tried in a second launch, as an ordinary build. Its address has the scheme in
    // capitals, which must count as plain http all the same.
    options.developerBuild = false;
    Relaunch();
    BootShell();
    Setting("telemetry_host", "HTTP://" + server.HostAndPort());
    LogRevenue();
    LogRevenue();
    RunOnline(3);
    EXPECT_EQ(refusals(TakeErrors(), "telemetry_host"), 1);

    // The server outlives the relaunch and so vouches for both launches, while Client() is the one
    // from the second launch.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(Client().sentAt, IsEmpty());
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("hush-hush"))));
    EXPECT_THAT(logLines, Not(Contains(HasSubstr(server.HostAndPort()))));
}

TEST_F(Network, OnlyTwoLettersAreTakenForACountryAndEveryAnswerCallsBack) {
    // Each row is one launch on the same saved data. The fourth answer is trimmed to KR and kept,
    // so the fifth launch does not ask at all: US is never fetched, and five launches make four
    // requests. Each answer that yields no country logs one error, and the callback still runs.
    const std::vector<std::pair<LoopbackServer::Page, std::string>> launches{{{200, ""}, "Unknown"},
                                                                             {{200, "<html>"}, "Unknown"},
                                                                             {{503, "KR"}, "Unknown"},
                                                                             {{200, " KR\n"}, "KR"},
                                                                             {{200, "US"}, "KR"}};
    std::set<std::string> deviceIds;
    for (const auto& [page, expected] : launches) {
        Relaunch();
        Setting("country_service_url", server.Url());
        server.Serve("/", page);
        int callbacks = 0;
        DeviceInfoManager::Initialize([&] { ++callbacks; });
        RunOnline(0.1f);

        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(DeviceInfoManager::CountryCode(), expected);
        EXPECT_EQ(TakeErrors().size(), expected == "Unknown" ? 1U : 0U);
        deviceIds.insert(DeviceInfoManager::DeviceId());
    }
    EXPECT_THAT(server.Requests(), SizeIs(4));
    // A set with a single entry means that every launch reported the same device ID.
    EXPECT_THAT(deviceIds, ElementsAre(SizeIs(36)));
}

TEST_F(Network, TelemetryIsPostedOnceWhenAcceptedAndNotAtAllWithoutAnAddress) {
    server.Serve("/write_to_bigquery", {200, R"({"code": 200})"});
    BootShell();
    LogRevenue();
    RunOnline(2);
    EXPECT_THAT(Client().sentAt, IsEmpty());

    Setting("telemetry_host", server.Url());
    TbAnalyticHelper::SetAbStatus("price", "low");
    LogRevenue();
    RunOnline(5);

    // A single request in all shows that the revenue logged before there was an address was
    // dropped and not held back for later.
    ASSERT_THAT(server.Requests(), SizeIs(1));
    const LoopbackServer::Exchange post = server.Requests().front();
    EXPECT_EQ(post.method, "POST");
    EXPECT_THAT(post.headers, HasSubstr("Content-Type: application/json; charset=utf-8"));
    EXPECT_THAT(post.body, StartsWith(R"({"t_id":"_iaa","data":{"date":"2025-06-01","install_date":"2025-06-01",)"));
    EXPECT_THAT(post.body, HasSubstr(R"("ab_status":"on","ab_config":"price_low")"));
    // The revenue is rounded to six decimals, so 0.1234567 becomes 0.123457.
    EXPECT_THAT(post.body, EndsWith(R"("waterfall":"fall","revenue":0.123457}})"));
}

TEST_F(Network, RefusedTelemetryIsTriedThreeTimesASecondApartAndOnlyFromAReleaseVersion) {
    Setting("telemetry_host", server.Url());
    // The HTTP status is 200 and the refusal stands only in the body, so the sender has to read
    // the body's code to know that it must try again.
    server.Serve("/", {200, R"({"code": 500})"});
    BootShell();
    LogRevenue();
    RunOnline(10);
    ASSERT_THAT(server.Requests(), SizeIs(3));
    // Three tries one second apart put two seconds between the first and the last.
    EXPECT_NEAR(Client().sentAt.back() - Client().sentAt.front(), 2, 0.1);

    options.appVersion = "1.2.0";
    Relaunch();
    Setting("telemetry_host", server.Url());
    BootShell();
    LogRevenue();
    EXPECT_THAT(Client().sentAt, IsEmpty());
}

TEST_F(Network, AStorePageNeedsAnAddress) {
    EXPECT_EQ(Configuration::StorePageUrl(), "");
    Setting("store_details_url", "http://example.com/apps?id=");
    EXPECT_EQ(Configuration::StorePageUrl(), "");
    Setting("store_details_url", "https://example.com/apps?id=");
    EXPECT_EQ(Configuration::StorePageUrl(), std::string("https://example.com/apps?id=") + Configuration::kBundleId);
    // One error for three calls: an address that is not set is no error, a plain http one is, and
    // an https one is used with the bundle ID appended.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("setting store_details_url is not used")));
}

TEST_F(Network, TablesFromTheServerMustHavePlainNamesAndMustArrive) {
    Setting("realtime_database_url", server.Url());
    Statics::Helper::Init(std::make_unique<Statics::Parser>());
    server.Serve("/statics/jubilora/RemoteConfig/data.json", {200, R"([{"key": ""}, {"key": "IS_ON", "value": 7}])"});
    // Serves a new list of versions, loads once and returns what the callback reported. If the
    // callback never came, value() throws and the test fails.
    const auto load = [this](const std::string& versions) {
        std::optional<bool> result;
        server.Serve("/statics/jubilora/versions.json", {200, versions});
        Statics::Helper::Co_LoadFromServer([&](bool success) { result = success; });
        RunOnline(0.2f);
        return result.value();
    };

    // A name with path parts in it is refused before any table is fetched, so the list itself is
    // the only request.
    EXPECT_FALSE(load(R"({"../../Tamberlo/x": 1})"));
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_FALSE(load(R"({"Missing": 1})"));
    // An answer that is no list counts as nothing to load: the call succeeds and IS_ON keeps its
    // value of 1. Listing the table with version 99 then fetches it, and the value becomes 7, its
    // row with an empty key notwithstanding.
    EXPECT_TRUE(load("no list"));
    EXPECT_EQ(RemoteConfigToInt("IS_ON"), 1);
    EXPECT_TRUE(load(R"({"RemoteConfig": 99})"));
    EXPECT_EQ(RemoteConfigToInt("IS_ON"), 7);
}

TEST_F(Network, ADeveloperBuildReportsItsPlayTimeOnceAfterTenMinutes) {
    BootAsDeveloper();
    Setting("realtime_database_url", server.Url());
    RunOnline(599);
    EXPECT_THAT(server.Requests(), IsEmpty());
    // The total of 629 seconds passes the ten-minute mark, and a single PUT shows that the report
    // is not repeated.
    RunOnline(30);
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("PUT", "/test_log/com_velmodev_jubilora/aos/1_0_0.json", _, "1")));
}

using ErrorReporter = Network;

TEST_F(ErrorReporter, PostsEachErrorOnceWithItsThreadAndAScreenshot) {
    BootAsDeveloper();
    platform::ProvideOffscreenGraphics();
    Setting("chat_api_url", server.Url() + "/chat");
    Setting("chat_token", "hush-hush");
    Setting("realtime_database_url", server.Url());
    // The ts value in this reply marks the message that was posted; the follow-up with the device
    // details must carry the same 17.5 to land in its thread.
    server.Serve("/chat/", {200, R"({"ts": "17.5"})"});
    LogError("The wheel came off");
    LogError("The wheel came off");
    TakeErrors();
    RunOnline(3);

    const auto request = [](const char* path, const auto& body) { return FieldsAre(_, path, _, body); };
    // The error was logged twice but is counted and posted once. The order of the requests is left
    // open, and the last one must contain the opening bytes of a PNG file.
    EXPECT_THAT(
        server.Requests(),
        UnorderedElementsAre(
            request("/error_log/com_velmodev_jubilora/aos/1_0_0.json", "1"),
            request("/chat/post_message", AllOf(HasSubstr("hush-hush"), HasSubstr("`Alert!`  `DEV`  Android  v1.0.0"),
                                                HasSubstr("The wheel came off"))),
            request("/chat/post_message", AllOf(HasSubstr("17.5"), HasSubstr("Device Model"), HasSubstr("Callstack"))),
            request("/chat/upload_file", AllOf(HasSubstr("screenshot.png"), HasSubstr("\x89PNG")))));
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("hush-hush"))));
}

TEST_F(ErrorReporter, ARefusedMessageGetsNoThread) {
    BootAsDeveloper();
    Setting("chat_api_url", server.Url());
    // The reply has status 200 but an error and no ts, so there is no thread to answer in and the
    // first message stays the only request.
    server.Serve("/post_message", {200, R"({"error": "unknown token"})"});
    LogError("The wheel came off");
    TakeErrors();
    RunOnline(3);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ErrorReporter, AnIgnoredErrorStillReachesTheChatAndAFailureThereIsNoNewError) {
    BootAsDeveloper();
    Setting("chat_api_url", server.Url());
    Setting("realtime_database_url", server.Url());
    // The word matches regardless of case. It keeps the error out of the database count, but the
    // chat message still goes out.
    Setting("chat_ignore_word", "harmless");
    LogError("Mostly HARMLESS");
    RunOnline(3);

    // No page is served for the chat, so posting fails. Were that failure logged as an error, the
    // reporter would have to report on itself.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(server.Requests(), ElementsAre(FieldsAre("POST", "/post_message", _, _)));
}

} // namespace
