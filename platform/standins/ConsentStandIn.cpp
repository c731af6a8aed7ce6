/*
 * Plays a consent service whose state is one status and one stored preference. Update works out
 * the status, ShowForm lays the form over the game, and agreeing there changes both the status and
 * the preference. Until an Update succeeds, or the player agrees, the status is Unknown. Callbacks
 * get an error text on failure and nullopt on success.
 */
#include "platform/standins/ConsentStandIn.h"

#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserSettings.h"
#include "platform/standins/Script.h"
#include "platform/standins/Sheets.h"

using namespace engine;
using namespace platform::sheets;
using Tamberlo::Sdk::Consent;

namespace platform {
namespace {

constexpr const char* kAgreedKey = "standin_consent";

void BuildForm(Node& root, const std::function<void(bool agreed)>& onAnswer) {
    // Makes the click handler for one button, with its answer fixed. `onAnswer` is copied into it,
    // as the reference passed to BuildForm need not last until the click.
    const auto answer = [&root, onAnswer](bool agreed) {
        return [&root, onAnswer, agreed] {
            // The form is hidden and destroyed before the answer is passed on, so the callback
            // runs with the form out of the way.
            root.SetActive(false);
            root.Destroy();
            onAnswer(agreed);
        };
    };

    Sheet(root, kFullScreenDepth);
    Backdrop(root, Rgb(0x5B3FC4, 0.8f));
    Node& board = Picture(root, "Widgets/Panel", Sized(920, 1080)).GetNode();
    Picture(board, "StandIns/Shield", CenteredAt(kTop, {0, -60}, {300, 300}));
    Words(board, "Your privacy", 76, kInk, Across(1, -230, 110, 60));
    Words(board,
          "May we choose ads to suit you? This is a sample form: whatever you answer, nothing leaves this device.", 44,
          Lerp(kInk, kWhite, 0.2f), Across(1, -350, 280, 80));
    Choice(board, "Agree", Rgb(0x5FCB52), CenteredAt(kBottom, {0, 320}, {620, 150}), answer(true));
    Choice(board, "No thanks", Rgb(0xB7AFD0), CenteredAt(kBottom, {0, 150}, {620, 150}), answer(false));
}

class ConsentStandIn final : public Consent {
    Status GetStatus() const override { return status; }

    void Reset() override {
        Prefs().DeleteKey(kAgreedKey);
        status = Status::Unknown;
    }

    void Update(const RequestParameters& parameters, Done done) override {
        // Worked out when the request is made, so a setting changed while the answer is pending
        // does not count.
        const bool required =
            parameters.debugAsEuropeanEconomicArea || PerRun<UserSettings>().Get("consent_required") == "true";
        Answer(Request::ConsentUpdate, [this, required, done](const Reply& reply) {
            // A failed update leaves the status as it was.
            if (reply.fails) return done(reply.message);
            // Not being required outweighs a stored agreement. After that only the key's presence
            // matters, not its number: where consent is required, a player who agreed in an
            // earlier run gets Obtained, and one who declined has no key and gets Required.
            status = !required ? Status::NotRequired : Prefs().HasKey(kAgreedKey) ? Status::Obtained : Status::Required;
            done(std::nullopt);
        });
    }

    void LoadForm(Done done) override {
        Answer(Request::ConsentFormLoad,
               [done](const Reply& reply) { done(reply.fails ? Error(reply.message) : std::nullopt); });
    }

    void ShowForm(Done dismissed) override {
        const auto onAnswer = [this, dismissed](bool agreed) {
            if (agreed) {
                Prefs().SetInt(kAgreedKey, 1);
                // Set before `dismissed` runs, so the caller can read the new status there.
                status = Status::Obtained;
            }
            // Declining is no error: the caller gets nullopt either way and has to ask GetStatus
            // which answer it was.
            dismissed(std::nullopt);
        };
        Answer(Request::ConsentFormShow, [=](const Reply& reply) {
            if (reply.fails) return dismissed(reply.message);
            Node::Create("ConsentForm", [&](Node& root) { BuildForm(root, onAnswer); }).KeepAcrossScenes();
        });
    }

    Status status = Status::Unknown;
};

} // namespace

std::shared_ptr<Consent> MakeConsentStandIn() { return std::make_shared<ConsentStandIn>(); }

} // namespace platform
