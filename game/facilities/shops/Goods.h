#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/characters/carrying/Trashes.h"

namespace VELMODEV {

/// A souvenir: boxed, then displayed, then worn, and in the end litter.
class Goods : public Trashes {
public:
    static constexpr engine::Vec3 setScaleSize{0.5f};

    /// Grows into view at its place in a new box, once the box itself has.
    engine::Routine AppearAt(engine::Ref<engine::Node> place);
};

/// Gives a good one of its stage's looks.
class GoodsRandomSelector : public engine::Component {
public:
    using Looks = std::vector<engine::Ref<engine::Node>>;

    Looks stage1_meshFilter, stage2_meshFilter, stage3_meshFilter, stage4_meshFilter, stage5_meshFilter,
        stage6_meshFilter, stage7_meshFilter;

    /// The looks of a stage, counted from 0.
    Looks& meshFilters(int stage);
    void Init();
};

} // namespace VELMODEV
