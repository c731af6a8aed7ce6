/*
 * Keeps a row of points in a vector and checks the bounds on access, so an index outside the row
 * throws.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace VELMODEV {

/// One row of a table of points.
class Array2DVector3 {
public:
    explicit Array2DVector3(std::vector<engine::Vec3> vectors) : _vectors(std::move(vectors)) {}

    // Refers to the row's own vector, so the result is valid only as long as this object.
    explicit operator const std::vector<engine::Vec3>&() const { return _vectors; }
    int Length() const { return static_cast<int>(_vectors.size()); }
    engine::Vec3& operator[](std::size_t index) { return _vectors.at(index); }
    const engine::Vec3& operator[](std::size_t index) const { return _vectors.at(index); }

private:
    std::vector<engine::Vec3> _vectors;
};

} // namespace VELMODEV
