/*
 * Pairs each fire time with a randomly drawn text and appends the result to the register's message
 * list. Times count from the moment of the call, and a second call would add another fifteen
 * messages.
 */
#include "services/app/notifications/LocalPushMsg.h"

#include <numeric>

#include "services/app/notifications/MobileNotificationRegister.h"
#include "services/util/text/CollectionExtensions.h"

namespace Tamberlo::Core {
namespace {

/// Twice within half a day, then at noon for a week, and on every other evening for nearly two.
std::vector<DateTime> FireTimes() {
    const DateTime now = DateTime::Now();
    const DateTime noonTomorrow = now.Date().AddDays(1).AddHours(12);
    // Called on a Monday at 10:00, this gives 13:00 and 22:00, then noon from Tuesday to the next
    // Monday, and 18:00 every second day from Thursday to the Sunday of the following week: 2 + 7
    // + 6 = 15.
    std::vector times{now.AddHours(3), now.AddHours(12)};
    for (int day = 0; day <= 6; ++day) times.push_back(noonTomorrow.AddDays(day));
    for (int day = 2; day <= 12; day += 2) times.push_back(noonTomorrow.AddHours(6).AddDays(day));
    return times;
}

} // namespace

void LocalPushMsg::RegistMobileNotifications() {
    const std::vector<std::pair<const char*, const char*>> texts{
        {TITLE_1, CONTENTS_1},   {TITLE_2, CONTENTS_2},   {TITLE_3, CONTENTS_3},   {TITLE_4, CONTENTS_4},
        {TITLE_5, CONTENTS_5},   {TITLE_6, CONTENTS_6},   {TITLE_7, CONTENTS_7},   {TITLE_8, CONTENTS_8},
        {TITLE_9, CONTENTS_9},   {TITLE_10, CONTENTS_10}, {TITLE_11, CONTENTS_11}, {TITLE_12, CONTENTS_12},
        {TITLE_13, CONTENTS_13}, {TITLE_14, CONTENTS_14}, {TITLE_15, CONTENTS_15}, {TITLE_16, CONTENTS_16},
        {TITLE_17, CONTENTS_17}, {TITLE_18, CONTENTS_18}, {TITLE_19, CONTENTS_19}, {TITLE_20, CONTENTS_20}};
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    CollectionExtensions::ShuffleIntArray(order);

    auto next = order.begin();
    for (const DateTime time : FireTimes()) {
        // Each index is used at most once, so no pair repeats. There must be at least as many
        // texts as fire times, here 20 against 15.
        const auto& [title, contents] = texts.at(static_cast<std::size_t>(*next++));
        MobileNotificationRegister::notificationMessageList().push_back({title, contents, time});
    }
}

} // namespace Tamberlo::Core
