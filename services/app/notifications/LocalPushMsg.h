/*
 * Holds twenty reminder texts, each a title and the contents shown with it, and the call that
 * schedules some of them. RegistMobileNotifications lists the pairs by number in a table of its
 * own, shuffles them and takes as many as there are fire times, so any text can come at any of
 * those times. A new pair has no effect until it is added to that table. The texts are fixed, and
 * nothing looks at the park's state before one is chosen.
 */
#pragma once

namespace Tamberlo::Core {

/// The reminders that call a player back to the park.
struct LocalPushMsg {
    // The emoji stand as plain characters in the literals, so the file has to stay in UTF-8.
    static constexpr const char* TITLE_1 = "😡The attraction line is full !🤬";
    static constexpr const char* CONTENTS_1 = "🥲Don't let your visitors leave!🥲";
    static constexpr const char* TITLE_2 = "😈There is no free passes!😈";
    static constexpr const char* CONTENTS_2 = "🚀No free passes, but unforgettable rides await!🚀";
    // TITLE_20 is worded nearly the same. The draw keeps pairs from repeating, not wordings, so
    // both can turn up in one batch.
    static constexpr const char* TITLE_3 = "🪅Park is Ready!🪅";
    static constexpr const char* CONTENTS_3 = "👨👩👧👦Prepare to welcome your visitors!👨👩👧👦";
    static constexpr const char* TITLE_4 = "🦹♂️Who is that person?🦹♂️";
    static constexpr const char* CONTENTS_4 = "😎Watch out! A mysterious visitor has arrived!😎";
    static constexpr const char* TITLE_5 = "💰Huge Cash! Collect Now!💵";
    static constexpr const char* CONTENTS_5 = "🎮Claim your rewards now!🎮";
    static constexpr const char* TITLE_6 = "🚀Jubilora!🥳";
    static constexpr const char* CONTENTS_6 = "😎Your park has been voted the most amazing park in the world!";
    static constexpr const char* TITLE_7 = "👨👩👧👦Too Many Guests Here";
    static constexpr const char* CONTENTS_7 = "🛝We need new attractions now!";
    static constexpr const char* TITLE_8 = "🤢Excuse me, boss…🤮💩";
    static constexpr const char* CONTENTS_8 = "You might want to hire a cleaner ASAP!🧹😅";
    // Sent whether or not a ride has broken down, as is TITLE_12.
    static constexpr const char* TITLE_9 = "🚨Help! The ride’s broken down!🎢";
    static constexpr const char* CONTENTS_9 = "👨👩👧👦A lot of visitors are stuck floating in mid-air!🚨🎢";
    static constexpr const char* TITLE_10 = "Voted most thrilling park!😎";
    static constexpr const char* CONTENTS_10 = "But... uh, we only have a carousel for now...🎠😅";
    // CONTENTS_11 finishes this sentence, so the two have to be edited together.
    static constexpr const char* TITLE_11 = "🫡Just a suggestion, boss:";
    static constexpr const char* CONTENTS_11 = "How about we raise the entrance fee a bit? 💸😉";
    static constexpr const char* TITLE_12 = "⚠️Fix the broken attraction!🛠️";
    static constexpr const char* CONTENTS_12 = "👨👩👧👦Visitors are waiting too long!⌛";
    static constexpr const char* TITLE_13 = "🧑💼 Are you ready to be an owner?🎫";
    // Replies to the question in TITLE_13 and would make no sense beside another title.
    static constexpr const char* CONTENTS_13 = "No, I'm not. Are you?😎";
    static constexpr const char* TITLE_14 = "🙍♂️Workers Need a Boss!";
    static constexpr const char* CONTENTS_14 = "🧑💼Come and operate your own park!🎈⛲";
    static constexpr const char* TITLE_15 = "💓Guests miss you, boss!";
    static constexpr const char* CONTENTS_15 = "👨👩👧👦Not that we do… or anything. 😏👀";
    static constexpr const char* TITLE_16 = "A tornado’s coming!🌪️";
    static constexpr const char* CONTENTS_16 = "But no worries… There’s not a single guest here! 🌪️😅";
    static constexpr const char* TITLE_17 = "😺 Create Memories 🥰";
    static constexpr const char* CONTENTS_17 = "🎈Build unforgettable moments in our park!👨👩👧👦";
    static constexpr const char* TITLE_18 = "🎁Get Rewards!";
    // A promise in words alone: queueing the message unlocks nothing.
    static constexpr const char* CONTENTS_18 = "⭐You can build a new roller coster!😎";
    static constexpr const char* TITLE_19 = "🦸 A special guest here!";
    static constexpr const char* CONTENTS_19 = "💸 Come and meet a special guest";
    static constexpr const char* TITLE_20 = "🚀 Park is Ready!";
    static constexpr const char* CONTENTS_20 = "Oh, wait… sorry, not quite yet. 😅";

    /// Queues fifteen of the twenty over the next two weeks. Call it once a launch, before the shell registers them.
    static void RegistMobileNotifications();
};

} // namespace Tamberlo::Core
