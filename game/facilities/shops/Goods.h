#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/carrying/Trashes.h"

namespace VELMODEV {

/// A souvenir: boxed, then displayed, then worn, and in the end litter.
class Goods : public Trashes {
public:
    static constexpr engine::Vec3 setScaleSize{0.5f};

    /// Grows into view at its place in a new box, once the box itself has.
    engine::Routine AppearAt(engine::Ref<engine::Node> place);
};

/// Gives a good one of its stage's looks. A good shows one look at a time, so it has a single hidden renderer, `look`,
/// and the looks of every stage are the shared meshes it may be given: a good costs one node, not one for each look.
/// A look is asked for as it is given and let go of as the good goes back to the pool, which keeps it for the whole
/// run, so that a good holds no park's mesh while it waits there.
class GoodsRandomSelector : public engine::Component {
public:
    using Looks = std::vector<std::function<engine::MeshPtr()>>;

    Looks stage1_meshFilter, stage2_meshFilter, stage3_meshFilter, stage4_meshFilter, stage5_meshFilter,
        stage6_meshFilter, stage7_meshFilter;
    engine::Ref<engine::MeshRenderer> look;

    /// The looks of a stage, counted from 0.
    Looks& meshFilters(int stage);
    void Init();

private:
    void OnDisable() override;
};

} // namespace VELMODEV
