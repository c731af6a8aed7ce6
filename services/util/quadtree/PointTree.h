#pragma once

#include "services/util/quadtree/PointNode.h"

namespace Tamberlo {

/// Files items under points in a quadtree that is built in full: 4^(depthLimit - 1) cells, for a limit of 1 or more.
template <class T>
class PointTree {
public:
    PointTree(engine::Vec2 center, engine::Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    /// Moves an item that is in that cell already. A point outside the tree is logged as an error.
    void Add(const T& t, engine::Vec2 pos) { _rootNode.Add(t, pos); }
    /// From every cell.
    void Remove(const T& t) { _rootNode.Remove(t); }
    /// The nearest item in the point's own cell; one just across its edge is not found.
    bool TryGetNearby(engine::Vec2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }
    /// Tears the cells down too: the tree is of no use afterwards.
    void Clear() { _rootNode.Clear(); }

private:
    PointNode<T> _rootNode;
};

} // namespace Tamberlo
