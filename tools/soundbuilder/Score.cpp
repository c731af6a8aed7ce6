/*
 * Reads a score from text and works out when each note sounds, in seconds. The first word of a
 * line picks the statement; voices and sections are stored as they come, and only a play statement
 * turns marks into notes, appending them to the voices and counting the bars. So order matters: a
 * voice comes before its lines, and tempo, swing and a section's lines before the play that uses
 * them. Helpers throw plain errors, to which the outermost function adds the line number.
 */
#include "tools/soundbuilder/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/soundbuilder/Signal.h"

namespace soundbuilder {
namespace {

using Bar = std::vector<std::string>;
using Line = std::vector<Bar>;
/// The lines of the voices, and that of the chords, by name.
using Section = std::map<std::string, Line>;

// Chords are stored in a section like a voice's line, under this name.
constexpr const char* kChords = "chords";
/// The part of its time that a note sounds for.
constexpr double kLegato = 0.92;

// "C | Dm G7" gives two bars, of one word and of two. A bar without words is refused, because
// later code takes a bar's first word and divides by their number.
Line ReadLine(std::istream& words) {
    Line line(1);
    for (std::string word; words >> word;) {
        if (word == "|") {
            line.emplace_back();
        } else {
            line.back().push_back(word);
        }
    }
    if (std::ranges::any_of(line, &Bar::empty)) throw std::runtime_error("a bar is empty");
    return line;
}

/// The keys of a chord such as "F#m" or "G7", from its root up. The root lies within half an octave of the octave's C.
std::vector<int> KeysOfChord(const std::string& symbol, int octave) {
    // Semitones above the root.
    static const std::map<std::string, std::vector<int>> kShapes{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};
    // The first "m" or "7" parts the root from the shape: "F#m" splits at 2 into "F#" and "m". A
    // symbol with neither, such as "C", splits at its end and has the empty shape, a major chord.
    const std::size_t shapeAt = std::min(symbol.find_first_of("m7"), symbol.size());
    if (!kShapes.contains(symbol.substr(shapeAt))) throw std::runtime_error(fmt::format("\"{}\" is no chord", symbol));

    const char letter = static_cast<char>(std::tolower(symbol.front()));
    int root = KeyOf(fmt::format("{}{}{}", letter, symbol.substr(1, shapeAt - 1), octave));
    // In octave 4, F# stays at 66 while G drops from 67 to 55, which keeps the chords of a voice
    // close together.
    if (root % 12 > 6) root -= 12;
    std::vector<int> keys = kShapes.at(symbol.substr(shapeAt));
    for (int& key : keys) key += root;
    return keys;
}

// The order of the tests matters. A rest comes first, so that it silences drums too; a drum then
// takes any other mark as a hit. Longer marks are note names, and what is left is looked up in the
// chord. An empty result means a rest.
std::vector<int> KeysOfMark(const std::string& mark, const std::string& chord, const Voice& voice) {
    if (mark == ".") return {};
    if (voice.isDrum) return {voice.sound};
    if (mark.size() > 1) return {KeyOf(mark)};
    std::vector<int> keys = KeysOfChord(chord, voice.octave);
    switch (mark.front()) {
        case 'x': return keys;
        // The chord's fifth an octave down: for C in octave 4, 67 becomes 55.
        case '0': return {keys[2] - 12};
        case '1': return {keys[0]};
        case '3': return {keys[1]};
        case '5': return {keys[2]};
        case '8': return {keys[0] + 12};
        default: throw std::runtime_error(fmt::format("\"{}\" means nothing to {}", mark, voice.name));
    }
}

/// A player leans on the first beat of a bar, and a little on the others.
int VelocityOf(const std::string& mark, double beatInBar) {
    // A soft hit is equally soft on any beat.
    if (mark == "o") return 58;
    if (beatInBar == 0) return 92;
    return beatInBar == std::floor(beatInBar) ? 85 : 77;
}

class ScoreReader {
public:
    void Take(const std::string& statement, std::istream& words) {
        if (statement == "tempo") {
            Read(words, beatsPerMinute, beatsPerBar);
        } else if (statement == "swing") {
            Read(words, swing);
        } else if (statement == "voice") {
            Voice& voice = score.voices.emplace_back();
            Read(words, voice.name, voice.sound, voice.octave, voice.decibels, voice.pan);
        } else if (statement == "drum") {
            Voice& drum = score.voices.emplace_back(Voice{.isDrum = true});
            Read(words, drum.name, drum.sound, drum.decibels);
        } else if (statement == "section") {
            Read(words, current);
            // This is a copy, so lines written afterwards replace those of the new section and
            // leave the original alone.
            if (std::string original; words >> original) sections[current] = Named(sections, original);
        } else if (statement == "play") {
            for (std::string name; words >> name;) Play(Named(sections, name));
        } else {
            // Any other word is taken for the name of a voice, so a misspelt statement is reported
            // as an unknown voice.
            TakeLine(statement, ReadLine(words));
        }
    }

    // The end of the last bar, not of the last note, so that the loop keeps to the beat.
    Score Finish() {
        score.seconds = SecondsAt(barsPlayed * beatsPerBar);
        return score;
    }

private:
    template <class... Values>
    static void Read(std::istream& words, Values&... values) {
        if (!(words >> ... >> values)) throw std::runtime_error("a value is missing or malformed");
    }

    // Throws where the map's own brackets would quietly add an empty entry.
    template <class Value>
    static const Value& Named(const std::map<std::string, Value>& known, const std::string& name) {
        if (!known.contains(name)) throw std::runtime_error(fmt::format("\"{}\" has not been written", name));
        return known.at(name);
    }

    void TakeLine(const std::string& name, const Line& line) {
        if (name != kChords && std::ranges::find(score.voices, name, &Voice::name) == score.voices.end()) {
            throw std::runtime_error(fmt::format("there is no voice \"{}\"", name));
        }
        Section& section = sections[current];
        // For "bells = flute" the words are "=" and "flute". The line is copied at once, so flute
        // must already be written in this section, and changing it later doesn't change bells.
        section[name] = line.front().front() == "=" ? Named(section, line.front().back()) : line;
    }

    // The delay grows with the distance from the nearest whole beat. With a swing of 0.25, beat
    // 1.5 comes 0.125 beats late, a quarter of an eighth; at 120 beats a minute that is 0.8125 s.
    // Whole beats don't move. The swing should stay below 1, or off-beats would catch up with the
    // beat after them.
    double SecondsAt(double beat) const {
        const double lateness = swing * std::abs(beat - std::round(beat));
        return (beat + lateness) * 60 / beatsPerMinute;
    }

    // A voice with no line in the section is silent for its length. The bars are counted only
    // after the loop, since all voices start from the same bar.
    void Play(const Section& section) {
        const Line& chords = Named(section, kChords);
        for (Voice& voice : score.voices) {
            if (section.contains(voice.name)) Play(section.at(voice.name), chords, voice);
        }
        barsPlayed += static_cast<int>(chords.size());
    }

    void Play(const Line& line, const Line& chords, Voice& voice) const {
        // Nothing is held yet, so a "-" that opens a section doesn't prolong a note of the section
        // before.
        std::size_t firstHeld = voice.notes.size();
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            // The chords set the length: a line of two bars plays twice over four chords, and a
            // longer line is cut off.
            const Bar& marks = line[bar % line.size()];
            const double barBeat = (barsPlayed + static_cast<double>(bar)) * beatsPerBar;
            const double step = beatsPerBar / static_cast<double>(marks.size());
            for (std::size_t i = 0; i < marks.size(); ++i) {
                const double beat = step * static_cast<double>(i);
                if (marks[i] != "-") {
                    // A rest gets here too and adds no notes, so a "-" after it has nothing to
                    // prolong.
                    firstHeld = voice.notes.size();
                    // The chords share the bar equally: with four marks and two chords, marks 0
                    // and 1 get the first and marks 2 and 3 the second.
                    const std::string& chord = chords[bar][i * chords[bar].size() / marks.size()];
                    for (const int key : KeysOfMark(marks[i], chord, voice)) {
                        voice.notes.push_back({SecondsAt(barBeat + beat), 0, key, VelocityOf(marks[i], beat)});
                    }
                }
                // Sets the length of new notes and stretches held ones to the end of this mark. In
                // "e5 - g5 ." with four beats at 120 a minute and no swing, e5 first gets 0.46 s
                // and then, at the "-", 0.92 s.
                for (std::size_t held = firstHeld; held < voice.notes.size(); ++held) {
                    voice.notes[held].length = kLegato * (SecondsAt(barBeat + beat + step) - voice.notes[held].start);
                }
            }
        }
    }

    Score score;
    std::map<std::string, Section> sections;
    std::string current;
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    double swing = 0;
    // Where the next section starts, for all voices.
    int barsPlayed = 0;
};

} // namespace

Score ReadScore(std::istream& text) {
    ScoreReader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        std::istringstream words(line);
        std::string statement;
        // Blank lines and comments are skipped but still counted, so the number in an error is
        // that of the line in the text.
        if (!(words >> statement) || statement.starts_with('#')) continue;
        try {
            reader.Take(statement, words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return reader.Finish();
}

} // namespace soundbuilder
