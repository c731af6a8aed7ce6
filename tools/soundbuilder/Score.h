#pragma once

#include <istream>
#include <string>
#include <vector>

// A score is text, one statement a line; a line that begins with '#' is a comment.
//
//   tempo 116 4            Beats a minute, and beats to the bar.
//   swing 0.25             How late every off-beat eighth comes, as a part of an eighth.
//   voice flute 73 4 0 10  Name, General MIDI program, octave of its chords, level in dB, pan from -100 to 100.
//   drum kick 36 -6        Name, General MIDI percussion key, level in dB.
//   section B              Starts a section; `section B A` starts it as a copy of A.
//   chords C | Dm G7       The section's harmony, which also sets its length.
//   flute e5 - g5 . | ...  A voice's bars, repeated to fill the section; `bells = flute` doubles another voice.
//   play A B A             The order of the sections.
//
// The marks in a bar share it equally: a note such as f#5, a tone of the chord (1, 3, 5, 8, or 0 for the fifth below),
// x for the whole chord or a hit of a drum, o for a soft hit, - to hold and . to rest.
namespace soundbuilder {

struct Note {
    double start = 0; ///< In seconds, as is the length.
    double length = 0;
    int key = 0;
    int velocity = 0;
};

struct Voice {
    std::string name;
    bool isDrum = false;
    /// The General MIDI program or, for a drum, its key.
    int sound = 0;
    int octave = 0;
    float decibels = 0;
    int pan = 0;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Voice> voices;
    double seconds = 0;
};

/// Raises an exception that names the faulty line.
Score ReadScore(std::istream& text);

} // namespace soundbuilder
