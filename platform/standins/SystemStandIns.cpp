/*
 * Imitates two things a phone offers: scheduled notifications and the store's request for a
 * review. Notifications are held in a list that Send writes out whole and a cancel removes along
 * with its file. A review goes from CreateManager to RequestReviewFlow, which hands out a ticket,
 * and then to LaunchReviewFlow, which refuses an empty ticket and otherwise shows a notice. Both
 * review steps get their outcome from Answer, whose reply can make them fail.
 */
#include "platform/standins/SystemStandIns.h"

#include <set>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "platform/standins/Script.h"
#include "platform/standins/Sheets.h"

using namespace engine;
using namespace platform::sheets;
using namespace Tamberlo::Sdk;

namespace platform {
namespace {

class NotificationsStandIn final : public Notifications {
    void RegisterChannel(const Channel& channel) override { channels.insert(channel.id); }

    int Send(const Notification& notification, const std::string& channelId) override {
        // An unknown channel only earns a warning; the notification is scheduled all the same.
        if (!channels.contains(channelId)) LogWarning("There is no notification channel {}", channelId);
        // The id is raised before use, so the first notification gets 1.
        scheduled.push_back({{"id", ++lastId},
                             {"channel", channelId},
                             {"time", notification.fireTime},
                             {"title", notification.title},
                             {"text", notification.text}});
        Files().Write(kNotificationsFileName, JsonText(scheduled, 4));
        return lastId;
    }

    /// None ever is.
    void CancelDisplayed() override {}
    void CancelScheduled() override {
        // lastId is left alone, so ids are not reused while this object lives: after three sends
        // and a cancel, the next id is 4.
        scheduled.clear();
        Files().Remove(kNotificationsFileName);
    }
    void CancelAll() override { CancelScheduled(); }

    std::set<std::string> channels;
    Json scheduled = Json::array();
    int lastId = 0;
};

/// One low strip, just above the banner and below where the game's own words stand, so that it hides neither them nor
/// more of the park than it must while it is up.
void BuildNotice(Node& root) {
    Sheet(root, kNoticeDepth);
    // Starts invisible, because ShowNotice fades this group from here up to 1.
    root.Add<CanvasGroup>().alpha = 0;
    Node& board = Picture(root, "Widgets/Panel", At(kBottom, {0, 98}, {900, 88})).GetNode();
    // It fades in and out by the root's group; the board's own one lets it give way to the game behind it.
    board.Add<GivesWay>();
    Picture(board, "StandIns/Stars", At(kMiddleLeft, {30, 0}, {180, 36}));
    Words(board, "Enjoying the park? Tell a friend!", 34, kInk, At(kMiddleRight, {-30, 0}, {640, 64}));
}

// The callback is taken by value so that the coroutine's frame owns a copy; a reference could
// dangle once the caller's lambda has returned at the first wait.
Task ShowNotice(std::function<void()> done) {
    constexpr float kFadeSeconds = 0.25f;
    constexpr float kStaySeconds = 2.5f;
    co_await AcrossScenes();
    const Ref<Node> notice = Node::Create("ReviewNotice", BuildNotice);
    // The node is used again after each wait below, so it has to outlive a scene change that comes
    // in between.
    notice->KeepAcrossScenes();
    co_await tween::Fade(*notice->Get<CanvasGroup>(), 1, kFadeSeconds).InRealTime();
    // With the two fades the notice is up for 0.25 + 2.5 + 0.25 = 3 seconds of real time.
    co_await RealDelay(kStaySeconds);
    co_await tween::Fade(*notice->Get<CanvasGroup>(), 0, kFadeSeconds).InRealTime();
    notice->Destroy();
    // Called last, so the caller goes on only when the notice is gone.
    done();
}

class ReviewFlow final : public ReviewManager {
    void RequestReviewFlow(std::function<void(ReviewError, const std::string&)> done) override {
        Answer(Request::ReviewRequest, [done](const Reply& reply) {
            if (reply.fails) return done(ReviewError::StoreNotFound, "");
            // The text only has to be non-empty: LaunchReviewFlow checks nothing else about the
            // ticket.
            done(ReviewError::NoError, "ticket");
        });
    }

    void LaunchReviewFlow(const std::string& ticket, std::function<void(ReviewError)> done) override {
        Answer(Request::ReviewLaunch, [ticket, done](const Reply& reply) {
            if (reply.fails || ticket.empty()) return done(ReviewError::ErrorLaunchingFlow);
            // Success is reported from the end of the notice, not from its start.
            ShowNotice([done] { done(ReviewError::NoError); });
        });
    }
};

class ReviewStandIn final : public Review {
    std::shared_ptr<ReviewManager> CreateManager() override { return std::make_shared<ReviewFlow>(); }
};

} // namespace

std::shared_ptr<Notifications> MakeNotificationsStandIn() { return std::make_shared<NotificationsStandIn>(); }
std::shared_ptr<Review> MakeReviewStandIn() { return std::make_shared<ReviewStandIn>(); }

} // namespace platform
