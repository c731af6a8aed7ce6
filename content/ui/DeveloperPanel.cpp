/*
 * Builds the developer overlay on the HUD: a frame-time label, an unpictured button, a log viewer
 * and a panel of keys. One Cheat component on the panel owns the key handlers, and AddKeys hands
 * it the buttons, label and icon that it works with. Keypad lays the keys out in the order they
 * are added, so that order decides where each one sits.
 */
#include "content/ui/DeveloperPanel.h"

#include "content/ui/Screens.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/developer/CheatButtons.h"
#include "game/ui/developer/FPSDisplay.h"
#include "game/ui/developer/LogViewer.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr Vec2 kKeySize{236, 120};
constexpr int kKeysPerRow = 4;

/// Lays white keys out in rows; the panel tints them to show their state.
class Keypad {
public:
    Keypad(Node& column, Cheat& owner) : column(column), owner(owner) {}

    template <class Handler>
    Button& Add(const std::string& name, Handler handler) {
        // A new row starts with the first key and whenever the current row is full, so the fifth
        // key opens the second row.
        if (!row || row->ChildCount() == kKeysPerRow) row = Row(column, Sized(0, kKeySize.y), 10, kCenter, Fit::Width);
        const ButtonParts key = BlankButton(*row, Tone::White, Sized(kKeySize.x, kKeySize.y));
        Caption(key.face, name, Stretched(6), kSmallType);
        // The handler is either a member function of Cheat or a callable that takes the Cheat,
        // which is why the lambdas below have a parameter they ignore.
        return Bind(key.button, name, owner, handler);
    }

private:
    Node& column;
    Cheat& owner;
    Ref<Node> row;
};

LogViewer& AddLogViewer(Node& frame) {
    auto& viewer = frame.Add<LogViewer>();
    viewer.display = Plate(frame, kInk.WithAlpha(0.88f), Across(1, -270, 620, 24)).GetNode();
    // Cuts off the lines that do not fit. The text keeps its size and is anchored at the bottom,
    // so the overflow is at the top.
    viewer.display->Add<Mask>();
    viewer.text = AddRect(*viewer.display, "Lines", Stretched(24)).Add<Label>();
    viewer.text->SetStyle({.size = 29, .align = kBottomLeft, .shrink = false});
    return viewer;
}

void AddKeys(Node& panel, Cheat& cheat) {
    Keypad keys(Column(panel, Stretched(), 10), cheat);
    // The first key's handler keeps a reference to this component, so it must stay on the panel as
    // long as the key can be pressed.
    auto& smallMoney = panel.Add<MoneyCheat>();
    smallMoney.EnableCheat = true;
    panel.Add<DiaCheat>();

    keys.Add("+1k money", [&smallMoney](Cheat&) { smallMoney.OnClickButton(); });
    keys.Add("+100k money", [](Cheat&) { Cheat::MoneyCheatBTN(); });
    keys.Add("+2 tickets", [](Cheat&) { DiaCheat::GetDia(); });
    keys.Add("+10 tickets", [](Cheat&) { Cheat::TicketCheatBTN(); });

    cheat.AdBtn = keys.Add("Ads", &Cheat::ADCheatBTN);
    // Finds the caption that Keypad has just put on the key, so this has to follow the Add.
    cheat.Adtext = cheat.AdBtn->GetNode().GetInChildren<Label>();
    cheat.Adimage =
        Icon(cheat.AdBtn->GetNode(), SharedSprite("AD_Icon_Gray"), CenteredAt(kTopRight, {-20, -16}, {56, 56}));
    cheat.PlayerCheatBtn = keys.Add("Player boost", &Cheat::PlayerCheat);
    cheat.TimeCheatBtn = keys.Add("Time x2", &Cheat::TimeMultiplierCheat);
    cheat.ReportBtn = keys.Add("Log", &Cheat::ReportBTN);

    keys.Add("Complete stage", [](Cheat&) { Cheat::StageToMoveBTN(false); });
    cheat.StageMoveBtn = keys.Add("Next stage", [](Cheat&) { Cheat::StageToMoveBTN(true); });
    cheat.PopUpBtn = keys.Add("Daily popup", &Cheat::POPupBTN);
    keys.Add("Version", [](Cheat&) { Cheat::VerCheckBTN(); });

    keys.Add("Reset and quit", [](Cheat&) { Cheat::ResetBTN(); });
    // The panel gives this key its action when it opens.
    cheat.TutorialSkipBtn = keys.Add("Skip tutorial", [](Cheat&) {});
}

} // namespace

Cheat& AddDeveloperPanel(Node& hud) {
    Node& canvas = hud.AddChild("Developer");
    Overlay(canvas, depth::kDeveloper);
    Node& frame = SafeFrame(canvas);

    auto& frameTimes = frame.Add<FPSDisplay>();
    frameTimes.isActive = true;
    frameTimes.label = AddRect(frame, "FrameTimes").Add<Label>();

    // Has no picture of its own, only an area that takes taps.
    Node& secret = AddRect(frame, "HiddenButton", At(kTop, {30, -30}, {140, 140}));
    Bind(Tappable(secret), "HiddenButton", secret.Add<DevelopCheat>(), &DevelopCheat::OnClickButton);

    Image& board = Plate(frame, kInk.WithAlpha(0.8f), At(kBottom, {0, kBannerRoom}, {1020, 556}));
    // Keeps presses between the keys from reaching what lies under the panel.
    board.blocksPointer = true;
    board.GetNode().name = "Panel";
    auto& cheat = board.GetNode().Add<Cheat>();
    // Sits on the frame beside the panel, not inside it, so hiding the panel's node alone does not
    // hide the log.
    cheat.logViewer = AddLogViewer(frame);
    AddKeys(board.GetNode(), cheat);
    return cheat;
}

} // namespace content
