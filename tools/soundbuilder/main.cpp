/*
 * Builds sound files from the command line: a folder of WAV effects, or one Ogg piece performed
 * from a score and a sound font. Both paths end in Save, and a failure on the way is an exception
 * that main prints to stderr before it returns 1. A call that fits neither form returns 2.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/soundbuilder/AudioFiles.h"
#include "tools/soundbuilder/Effects.h"
#include "tools/soundbuilder/Orchestra.h"

using namespace soundbuilder;

namespace {

void Save(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The flush sends the bytes out while the stream can still report a failure; left to the
    // destructor, a full disk would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void BuildEffects(const std::filesystem::path& folder) {
    for (Effect& effect : Effects())
        Save(folder / (effect.name + ".wav"), EncodeWav(effect.sound.Level(effect.decibels)));
}

void BuildMusic(const std::string& scoreFile, const std::string& soundFont, const std::string& oggFile) {
    std::ifstream text(scoreFile);
    // main puts the score's path in front of this text.
    if (!text) throw std::runtime_error("it cannot be read");
    Save(oggFile, EncodeOgg(Perform(ReadScore(text), soundFont)));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "effects") {
            BuildEffects(arguments[1]);
        } else if (arguments.size() == 4 && arguments[0] == "music") {
            BuildMusic(arguments[1], arguments[2], arguments[3]);
        } else {
            fmt::print(stderr, "usage: soundbuilder effects FOLDER\n       soundbuilder music SCORE SOUND_FONT OGG\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "soundbuilder: {}: {}\n", arguments[1], error.what());
        return 1;
    }
}
