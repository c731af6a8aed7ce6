#pragma once

#include <string>

#include <fmt/core.h>

#include "services/app/statics/Data.h"

namespace Tamberlo::Statics {

/// One text in every language.
struct Locale : Data {
    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;
};
BOOST_DESCRIBE_STRUCT(Locale, (Data), (en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru))

namespace ExtensionMethod {

/// The text in App::Language; the key itself when there is no such text or language.
std::string Locale(const std::string& key);

/// The same with {0}, {1}, ... filled in.
template <class... Args>
std::string Locale(const std::string& key, const Args&... arguments) {
    return fmt::format(fmt::runtime(Locale(key)), arguments...);
}

} // namespace ExtensionMethod
} // namespace Tamberlo::Statics
