/*
 * Passes text set through this component to the sibling label and to each copy, while colour goes
 * to the sibling alone.
 */
#include "game/ui/widgets/TMPTextHead.h"

#include "engine/ui/Label.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void TMPTextHead::OnCreate() {
    // Setting the text to itself hands the label's initial text to the copies.
    text(text());
    for (const auto& copy : texts) {
        ui::TextStyle style = copy->Style();
        // Only the size is taken over; each copy keeps the rest of its style.
        style.size = thisText().Style().size;
        copy->SetStyle(style);
    }
}

ui::Label& TMPTextHead::thisText() const { return *Sibling<ui::Label>(); }

std::string TMPTextHead::text() const { return thisText().Text(); }

void TMPTextHead::text(const std::string& value) {
    thisText().SetText(value);
    for (const auto& copy : texts) copy->SetText(value);
}

Color TMPTextHead::color() const { return thisText().color; }

void TMPTextHead::color(Color value) { thisText().color = value; }

} // namespace VELMODEV::Component::UI
