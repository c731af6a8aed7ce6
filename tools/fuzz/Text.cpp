/*
 * Typesets the input with and without wrapping, in rooms from zero to very large, and checks that
 * there are no more letters than input bytes and that the text's sizes and every letter's position
 * are finite.
 */
#include <cmath>

#include "engine/ui/text/ShapedText.h"
#include "tools/fuzz/FuzzedRun.h"

using namespace engine;

namespace fuzz {

void Read(std::string_view input) {
    for (const bool wrap : {false, true}) {
        for (const Vec2 room : {Vec2{0, 0}, Vec2{300, 100}, Vec2{5000, 5000}}) {
            const ui::ShapedText text = ui::Typeset(input, {.wrap = wrap}, room);
            Require(text.letters.size() <= input.size(), "no letter comes from nowhere");
            Require(std::isfinite(text.size.x + text.size.y + text.typeSize), "the text has a size");
            for (const ui::Letter& letter : text.letters)
                Require(std::isfinite(letter.position.x + letter.position.y), "every letter has a place");
        }
    }
}

} // namespace fuzz
