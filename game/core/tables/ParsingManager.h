#pragma once

#include "game/core/tables/CSV.h"
#include "game/core/tables/CSVParse.h"

namespace VELMODEV {

class ParsingManager {
public:
    /// Reads every design table into GameInfo. The first fault raises a TableFault that names its file.
    static void ParsingSet();
    static CSVParse::DataBase LoadData(CSV csv);
};

} // namespace VELMODEV
