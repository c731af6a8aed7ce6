/*
 * Keeps the chosen language, saves it in the preferences and fetches texts in it.
 * ChangeLanguageValue sets the language and its name before it saves, because LanguageSave writes
 * whatever lang() holds. The language's number serves both as the saved value and as the index
 * into a row's texts.
 */
#include "game/core/text/LanguageManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/TextRebuilder.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr const char* kPreference = "Language";

struct Chosen {
    Language language = Language::_KOR;
    std::string name;
};

} // namespace

Language& LanguageManager::lang() { return PerRun<Chosen>().language; }

std::string& LanguageManager::LanguageType() { return PerRun<Chosen>().name; }

void LanguageManager::SetAppLanguage() { ChangeLanguageValue(IntOf(Language::_ENG)); }

void LanguageManager::ChangeLanguageValue(int language) {
    lang() = static_cast<Language>(language);
    LanguageType() = NameOf(lang());
    LanguageSave();
}

void LanguageManager::LanguageSave() { Prefs().SetInt(kPreference, IntOf(lang())); }

bool LanguageManager::LanguageLoad() {
    // Without a saved choice the current language stays as it is, and false tells the caller so.
    if (!Prefs().HasKey(kPreference)) return false;
    lang() = static_cast<Language>(Prefs().GetInt(kPreference));
    return true;
}

const std::string& LanguageManager::GetLanguageData(int row) {
    // A row or language outside the table throws; a negative row turns into a huge index and
    // throws too.
    return GameInfo::localazationDatas()
        .at(static_cast<std::size_t>(row))
        .localazation.at(static_cast<std::size_t>(lang()));
}

std::string LanguageManager::ColorAndCommaReplace(std::string_view cell) {
    constexpr std::string_view kColorTag = "<color=#";
    // Splitting at the whole colour tag takes its own # out of reach of the replacement. So 1#000
    // becomes 1,000, while the tag keeps its # when the pieces are joined again.
    std::vector<std::string> pieces = text::Split(text::Replace(cell, "\\n", "\n"), kColorTag);
    for (std::string& piece : pieces) std::ranges::replace(piece, '#', ',');
    return fmt::format("{}", fmt::join(pieces, kColorTag));
}

void LanguageManager::ResizeTextContent(const Component& label) { TextRebuilder::TextRebuild(label); }

} // namespace VELMODEV
