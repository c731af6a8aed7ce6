/*
 * Looks up a text by key in DataBase, picks the column for the app's language and turns written
 * line-break marks into real newlines. The formatting overload in the header calls this lookup
 * first and fills the placeholders afterwards, so the row's text is used as a format string.
 */
#include "services/app/statics/Locale.h"

#include "services/app/shell/App.h"
#include "services/app/statics/DataBase.h"

namespace Tamberlo::Statics {
namespace {

const std::string& TextIn(SystemLanguage language, const Locale& row) {
    switch (language) {
        case SystemLanguage::Arabic: return row.ar;
        case SystemLanguage::English: return row.en;
        case SystemLanguage::French: return row.fr;
        case SystemLanguage::German: return row.de;
        case SystemLanguage::Indonesian: return row.id_;
        case SystemLanguage::Italian: return row.it;
        case SystemLanguage::Japanese: return row.ja;
        case SystemLanguage::Korean: return row.ko;
        case SystemLanguage::Portuguese: return row.po;
        case SystemLanguage::Russian: return row.ru;
        case SystemLanguage::Spanish: return row.es;
        case SystemLanguage::Thai: return row.th;
        case SystemLanguage::Turkish: return row.tu;
        case SystemLanguage::ChineseSimplified: return row.zh_simp;
        case SystemLanguage::ChineseTraditional: return row.zh_trad;
        // A language without a column falls back to the key.
        default: return row.key;
    }
}

} // namespace

std::string ExtensionMethod::Locale(const std::string& key) {
    if (key.empty()) return {};
    const auto row = DataBase::Get<Statics::Locale>(key);
    if (!row) {
        engine::Log("<color=#FF0000>Not Found : {}</color>", key);
        return key;
    }

    std::string text = TextIn(Core::App::Language(), *row);
    // The marks are a backslash followed by the letter n, two characters replaced by one newline.
    // The search resumes at that newline, which cannot match again.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

} // namespace Tamberlo::Statics
