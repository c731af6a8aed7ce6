/*
 * Draws a random UUID with Boost and returns its 36-character text form.
 */
#include "services/analytics/RandomId.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Tamberlo::Analytics {

std::string RandomId() { return boost::uuids::to_string(boost::uuids::random_generator()()); }

} // namespace Tamberlo::Analytics
