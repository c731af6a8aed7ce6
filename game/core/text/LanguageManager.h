#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace VELMODEV {

class LanguageManager {
public:
    static Language& lang();
    /// The name of the current language; empty until one is set.
    static std::string& LanguageType();

    /// Every run starts in English, whatever was stored.
    static void SetAppLanguage();
    static void ChangeLanguageValue(int language);
    static void LanguageSave();
    /// False when no language is stored.
    static bool LanguageLoad();

    /// A row of the localisation table in the current language, as it stands. Raises an exception for no such row.
    static const std::string& GetLanguageData(int row);
    /// Cells can hold neither commas nor line breaks: turns '#' and "\n" into them, sparing the '#' of colour tags.
    static std::string ColorAndCommaReplace(std::string_view cell);
    /// Lays a label out at once, so that whatever is sized by it fits its new text.
    static void ResizeTextContent(const engine::Component& label);
};

} // namespace VELMODEV
