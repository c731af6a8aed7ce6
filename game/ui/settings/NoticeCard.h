#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// A popup with a title, a few words and a button that closes it.
class NoticeCard : public engine::Component {
public:
    engine::Ref<engine::Node> popup;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Label> bodyText;

    /// Takes the place of a notice that is still showing.
    static void Show(const std::string& title, const std::string& body);
    void Close();
};

} // namespace VELMODEV
