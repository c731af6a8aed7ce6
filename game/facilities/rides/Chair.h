#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

enum class TowelColor { Towel1, Towel2, Towel3 };

/// Holds the towels left on a facility, which looks dirty meanwhile but goes on serving.
class Chair : public engine::Component {
public:
    static constexpr const char* towelkey = "Trash";

    /// The towel's look for each variant of the facility.
    engine::Material towel1, towel2, towel3;
    std::vector<engine::Ref<engine::Node>> trashPoint;

    std::vector<engine::Ref<Trashes>> towels;
    TowelColor towelModel = TowelColor::Towel1;

    /// Drops a towel of the model's colour, and shows the facility as dirty.
    void CreateTrash(engine::Vec3 pos);
    /// Towels go to the next free trash point, whatever `pos` says.
    void CreateTowel(engine::Vec3 pos);
    /// A towel was picked up.
    void GetTrash(Trashes& towel);
    void DirtyCheck();
    /// Takes every towel away.
    void ChairDirtyClear();

private:
    void OnCreate() override;

    engine::Ref<Building> building;
};

} // namespace VELMODEV
