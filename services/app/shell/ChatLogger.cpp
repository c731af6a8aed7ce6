/*
 * Turns an error into a chat thread: a headline, then a reply with device facts and call stack,
 * then a screenshot. Send is the way in; it drops repeats by hash, marks the build in the ledger
 * and starts Co_Send as a routine. Co_Send goes through PostMessage and Post, and the stamp of the
 * first message ties the later ones to it. The hashes and device facts live in a per-run Reporter,
 * so they start empty with each run.
 */
#include "services/app/shell/ChatLogger.h"

#include <set>

#include "engine/async/Wait.h"
#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/net/Http.h"
#include "engine/render/Capture.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/settings/Configuration.h"
#include "services/app/shell/App.h"
#include "services/app/shell/BuildLedger.h"
#include "services/util/text/RecordCoding.h"
#include "services/util/text/StringExtensions.h"

using namespace engine;

namespace Tamberlo::Core {
namespace {

constexpr const char* kPostMethod = "post_message";
constexpr const char* kUploadMethod = "upload_file";
constexpr const char* kScreenshotFile = "screen_shot.png";
// Time between asking for the screenshot and reading its file back.
constexpr float kUploadDelaySeconds = 2;

struct Reporter {
    std::set<std::string> _reportedHashes;
    Json _additionalDatas = Json::array();
};

Json Attachment(const char* color, const char* title, const std::string& text) {
    return {{ChatLogger::JNN_COLOR, color}, {ChatLogger::JNN_TITLE, title}, {ChatLogger::JNN_TEXT, text}};
}

/// Not an error line, which would itself be reported.
void LogFailure(std::string_view reason) { LogWarning("[Tamberlo.ChatLogger.Send] Failed. {}", reason); }

/// The service's answer, or nothing after a failure.
TaskOf<std::optional<std::string>> Post(std::string method, std::vector<FormField> fields) {
    co_await AcrossScenes();
    fields.insert(fields.begin(), {"token", ChatLogger::S_TOKEN()});
    // The emoji is named by the build code between colons, so a code abc gives :abc:.
    fields.push_back({"icon_emoji", ":" + BuildSetting::CODE() + ":"});
    fields.push_back({"username", Configuration::kProductName});
    const HttpResponse response =
        co_await Fetch({.method = HttpMethod::Post, .url = Configuration::ChatUrl(method), .form = fields});

    // An empty body counts as a failure even with a good status, because both kinds of caller need
    // something in the answer.
    if (response.Ok() && !response.body.empty()) co_return response.body;
    LogFailure(response.Ok() ? "The answer is empty." : response.error);
    co_return std::nullopt;
}

/// The stamp of the posted message, or nothing after a failure. A refusal has none, whatever its HTTP status.
TaskOf<std::optional<std::string>> PostMessage(std::vector<FormField> fields) {
    co_await AcrossScenes();
    const std::optional<std::string> answer = co_await Post(kPostMethod, std::move(fields));
    if (!answer) co_return std::nullopt;

    // This stamp is also the thread's id: Co_Send passes the first one back as thread_ts, so
    // without it there is nothing to reply to.
    const std::string stamp = StringExtensions::MemberText(TryParseJson(*answer), ChatLogger::JNN_THREAD_TS);
    if (!stamp.empty()) co_return stamp;
    LogFailure("The answer cannot be parsed.");
    co_return std::nullopt;
}

// The texts are taken by value because the coroutine goes on after Send has returned, when
// references to its arguments could dangle. Each step needs the one before, so the first failure
// ends the report.
Task Co_Send(std::string condition, std::string stackTrace) {
    const std::string channel = ChatLogger::ChatChannelId();
    const std::string headline =
        fmt::format("`Alert!`  `{}`  {}  v{}  {}\n<@{}>", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                    ChatLogger::PLATFORM_TYPE, AppVersion(), Configuration::kProductName, ChatLogger::ChatUserId());
    const Json summary = Json::array({Attachment("ff5040", "Exception type", condition)});
    const auto thread =
        co_await PostMessage({{"channel", channel}, {"text", headline}, {"attachments", JsonText(summary)}});
    if (!thread) co_return;

    // Works on a copy, so that call stacks do not pile up in the shared device facts from one
    // report to the next.
    Json details = PerRun<Reporter>()._additionalDatas;
    details.push_back(Attachment("50ff40", "Callstack", stackTrace));
    if (!co_await PostMessage({{"thread_ts", *thread}, {"channel", channel}, {"attachments", JsonText(details)}}))
        co_return;

    // Clears the picture of an earlier report. If nothing can be drawn now, the read below then
    // finds no file instead of uploading an old image.
    Files().Remove(kScreenshotFile);
    if (CanDraw()) SaveScreenshot(Files().PathOf(kScreenshotFile));
    co_await Delay(kUploadDelaySeconds);
    const std::optional<std::string> picture = Files().Read(kScreenshotFile);
    if (!picture) co_return LogFailure("There is no screenshot.");
    const FormField file{"file", *picture, "screenshot.png", "image/png"};
    if (!co_await Post(kUploadMethod, {{"thread_ts", *thread}, {"channels", channel}, file})) co_return;
    Log("[Tamberlo.ChatLogger.Send] End");
}

// Ignores case, so the word Timeout matches "request TIMEOUT". The test for an empty word matters:
// find would report an empty word at position 0 and each condition would count as ignored.
bool IsIgnored(const std::string& condition) {
    const std::string word = StringExtensions::ToLower(Configuration::ChatIgnoreWord());
    return !word.empty() && StringExtensions::ToLower(condition).find(word) != std::string::npos;
}

} // namespace

// Replaces the list rather than adding to it, so a second call does not double the facts.
void ChatLogger::Init() {
    constexpr const char* kFactColor = "5040ff";
    const Device& device = Use<Device>();
    PerRun<Reporter>()._additionalDatas =
        Json::array({Attachment(kFactColor, "Device Name", "- " + device.Name()),
                     Attachment(kFactColor, "Device Model", "- " + device.Model()),
                     Attachment(kFactColor, "Operating System", "- " + device.SystemName())});
}

// The facts themselves serve as the flag, which holds because Init stores three entries even if
// the device's texts are empty.
bool ChatLogger::IsInited() { return !PerRun<Reporter>()._additionalDatas.empty(); }

void ChatLogger::Send(const std::string& condition, const std::string& stackTrace) {
    if (!BuildSetting::IS_DEV()) return;
    if (!IsInited()) Init();
    // The engine gives no stack traces, so the message itself tells one report from another.
    const std::string hash = StringExtensions::ToSha256(stackTrace.empty() ? condition : stackTrace);
    // The hash is stored before anything is sent, so an error whose post fails is not tried again
    // in this run.
    if (!PerRun<Reporter>()._reportedHashes.insert(hash).second) return;

    // The ignore word keeps an error out of the ledger but not out of the chat. The mark comes
    // before the address check, so it is made even when no chat is set.
    if (!IsIgnored(condition)) SendErrorEvent();
    if (!Configuration::ChatUrl(kPostMethod).empty()) App::Routine(Co_Send(condition, stackTrace));
}

void ChatLogger::SendErrorEvent() { MarkInBuildLedger("error_log"); }

std::string ChatLogger::S_TOKEN() { return Configuration::ChatToken(); }
std::string ChatLogger::ChatChannelId() { return BuildSetting::CHAT(); }
std::string ChatLogger::ChatUserId() { return BuildSetting::DEVELOPER_ID(); }

} // namespace Tamberlo::Core
