#pragma once

#include "game/core/Singleton.h"

namespace VELMODEV {

/// Brings saves written by earlier versions in line with the current design tables.
class DataCorrectionManager : public Singleton<DataCorrectionManager> {
public:
    /// Also repairs the stages that are marked as completed but are not at their top level.
    bool dataCorrection = false;

    /// Runs once, before the first stage loads. Whatever it writes lands together.
    void Init();
};

} // namespace VELMODEV
