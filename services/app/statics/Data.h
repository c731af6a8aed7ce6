#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace Tamberlo::Statics {

/// A row of a versioned table.
struct Data {
    int id = 0;
    std::string key;

    virtual ~Data() = default;
    /// Called once the fields are filled in.
    virtual void ParseJson() {}
};
BOOST_DESCRIBE_STRUCT(Data, (), (id, key))

} // namespace Tamberlo::Statics
