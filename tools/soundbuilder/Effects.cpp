/*
 * Composes the sound effects from synthesized notes, slides, noises and clicks. Larger effects
 * have a function of their own, and the list at the end pairs names and levels with finished
 * signals. Layers are placed in seconds from the start of the signal they are added to, and adding
 * changes that signal and returns it, so calls can be chained. The level is only carried along: no
 * signal is scaled to it here.
 */
#include "tools/soundbuilder/Effects.h"

#include "tools/soundbuilder/Synth.h"

// Everything with a pitch is in C major, so that effects which meet make a chord.
namespace soundbuilder {
namespace {

// Bells 0.055 s apart that ring for 0.3 s overlap, so this is a shimmer of 0.575 s and not a tune.
Signal Sparkle() { return Notes(Bell, {"c7", "g6", "e7", "a6", "g7", "e7"}, 0.055, 0.3); }

Signal Knock(double hertz) { return Marimba(hertz, 0.1).Add(0, Click(1400, 0.03), 0.5f); }

// The first coin starts 0.01 s before the click ends, and the second follows 0.115 s after the
// start.
Signal Till(std::string_view first, std::string_view second, double ring) {
    return Click(1800, 0.05).Add(0.04, Notes(Coin, {first, second}, 0.075, ring));
}

// The quiet run of coins begins while the two coins of the till still ring. The room goes round
// the whole mix, so that all layers share its echoes.
Signal Purchase() {
    return InARoom(Till("g6", "c7", 0.6).Add(0.22, Notes(Coin, {"e7", "c7", "g7", "e7"}, 0.05, 0.15), 0.3f));
}

Signal Building() {
    Signal sound = Knock(330).Add(0.11, Knock(392)).Add(0.22, Knock(440));
    sound.Add(0.33, Slide(220, 70, 0.25), 1.2f).Add(0.3, Whoosh(1500, 500, 0.3), 0.3f);
    return InARoom(sound.Add(0.36, Notes(Marimba, {"c5", "e5", "g5", "c6"}, 0.04, 0.55), 0.6f));
}

// The last coin starts at 0.525 s and rings until 0.655 s, but the loop is 0.6 s long. The 0.055 s
// left over are folded onto the start, so the sound can repeat without a gap.
Signal Spending() {
    constexpr double kStep = 0.075;
    return Notes(Coin, {"c6", "e6", "d6", "g6", "e6", "a6", "g6", "e6"}, kStep, 0.13).LoopAt(8 * kStep);
}

Signal Shutter() {
    Signal sound = Click(3000, 0.035).Add(0.085, Click(1900, 0.06)).Add(0.085, Knock(520), 0.3f);
    return sound.Add(0.16, Notes(Bell, {"g6", "c7"}, 0.06, 0.3), 0.2f);
}

// A step of 0 starts all notes of a list together, which makes the second list of horns a chord.
// It enters at 0.42 s, just after the run of four.
Signal LevelUp() {
    Signal sound = Notes(Horn, {"e4", "g4", "c5", "d5"}, 0.1, 0.12);
    sound.Add(0.42, Notes(Horn, {"c4", "g4", "c5", "e5"}, 0, 0.75), 0.55f);
    return InARoom(sound.Add(0.42, Notes(Bell, {"c6", "e6", "g6"}, 0.05, 0.9), 0.35f).Add(0.7, Sparkle(), 0.2f));
}

// Timed on a pulse of 0.13 s: four notes lead to the chord at 0.52 s, the next comes two pulses
// later at 0.78 s and the last at 1.04 s. Move one and the others must follow.
Signal GrandOpening() {
    Signal sound = Notes(Horn, {"g4", "g4", "a4", "b4"}, 0.13, 0.12);
    sound.Add(0.52, Notes(Horn, {"e4", "g4", "c5"}, 0, 0.24), 0.6f)
        .Add(0.78, Notes(Horn, {"f4", "a4", "d5"}, 0, 0.24), 0.6f);
    sound.Add(1.04, Notes(Horn, {"c4", "g4", "c5", "e5"}, 0, 0.9), 0.55f).Add(1.04, Slide(180, 65, 0.3), 0.8f);
    return InARoom(sound.Add(1.04, Click(4500, 0.8), 0.25f).Add(1.25, Sparkle(), 0.25f));
}

// The scale leaves out f and b, so its ringing notes don't clash. Its last note starts at 0.565 s,
// before the closing chord at 0.66 s.
Signal AreaUnlock() {
    Signal sound = Knock(290).Add(0.07, Knock(440)).Add(0.1, Whoosh(400, 3000, 0.6), 0.3f);
    sound.Add(0.18, Notes(Bell, {"c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6"}, 0.055, 0.6), 0.5f);
    return InARoom(sound.Add(0.66, Notes(Bell, {"c5", "e6", "g6"}, 0.01, 1), 0.45f));
}

} // namespace

// Synthesizes all the sounds anew on each call, so a caller should keep the result.
std::vector<Effect> Effects() {
    return {
        {"SE_Btn_Basic", -21, Slide(480, 820, 0.07).Add(0.015, Notes(Marimba, {"g5"}, 0, 0.1), 0.5f)},
        {"SE_Btn_Cancel", -21, Notes(Marimba, {"e5", "c5"}, 0.065, 0.16)},
        {"SE_Btn_Open", -20, Notes(Marimba, {"c5", "g5", "c6"}, 0.05, 0.2)},
        {"SE_UpgradePreviewSelect", -20, Slide(380, 990, 0.09).Add(0.06, Notes(Bell, {"e6"}, 0, 0.25), 0.45f)},
        {"SE_Map_Intro_v1", -21, Whoosh(350, 2200, 0.55).Add(0.12, Notes(Bell, {"g5", "c6", "e6"}, 0.09, 0.5), 0.4f)},
        {"SE_Map_Outro_v1", -21, Whoosh(2200, 350, 0.55).Add(0.12, Notes(Bell, {"e6", "g5", "c6"}, 0.09, 0.5), 0.4f)},

        {"SE_CashRegister", -16, Purchase()},
        {"SE_CashRegister_v3", -25, Till("e6", "a6", 0.28)},
        {"SE_GoodsCashRegister", -22, Till("c6", "g6", 0.4)},
        {"SE_CollectMoney", -28, Notes(Coin, {"g6", "c7"}, 0.035, 0.12)},
        {"SE_SpendMoney_v2", -25, Spending()},

        {"SE_CollectTube", -23, Slide(330, 760, 0.09)},
        {"SE_TowelThrow", -25, Whoosh(1700, 700, 0.12).Add(0.07, Slide(330, 190, 0.09), 0.9f)},
        {"SE_Door_v2", -26, Knock(392).Add(0.02, Whoosh(400, 1100, 0.3), 0.5f)},
        {"SE_DoorClose_v1", -26, Whoosh(1000, 400, 0.16).Add(0.13, Knock(262), 1.8f)},
        {"SE_PhotoZoneSound", -21, Shutter()},
        {"CleaningCompleteSE", -18, InARoom(Notes(Bell, {"g5", "c6", "e6"}, 0.07, 0.5).Add(0.2, Sparkle(), 0.35f))},

        {"SE_StarArrived_v1", -22, InARoom(Notes(Bell, {"e6", "g6"}, 0.045, 0.35))},
        {"SE_StarArrived_v2", -22, InARoom(Notes(Bell, {"g6", "c7"}, 0.045, 0.4))},
        {"SE_Upgrade", -16,
         InARoom(Slide(260, 1040, 0.25).Add(0.1, Notes(Bell, {"c5", "e5", "g5", "c6", "e6"}, 0.06, 0.6), 0.8f))},
        {"SE_Upgrade_2", -17, InARoom(Notes(Marimba, {"g4", "c5", "e5", "g5"}, 0.06, 0.3).Add(0.24, Sparkle(), 0.3f))},
        {"SE_UpgradeSuccess", -17,
         InARoom(Notes(Marimba, {"g5", "a5"}, 0.08, 0.2).Add(0.16, Notes(Bell, {"e5", "c6", "g6"}, 0.012, 0.7), 0.6f))},
        {"SE_Build", -15, Building()},
        {"SE_Local_Unlock", -15, AreaUnlock()},
        {"SE_LevelUp", -14, LevelUp()},
        {"SE_GrandOpening", -14, GrandOpening()},
    };
}

} // namespace soundbuilder
