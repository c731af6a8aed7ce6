/*
 * Builds a quadtree down to a fixed depth in the constructor and keeps items in its leaves alone.
 * Adding and searching both descend through the first child whose bounds hold the point, so they
 * agree on the leaf for a point on a shared edge. Removing knows no position and therefore visits
 * the whole subtree. Nodes are not split or merged as items come and go.
 */
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Tamberlo {

/// A rectangle of a PointTree: a leaf that holds items, or the parent of its four quarters.
template <class T>
class PointNode {
public:
    struct Data {
        T Target;
        engine::Vec2 Pos;
    };

    PointNode(engine::Vec2 center, engine::Vec2 size, int depth, int depthLimit)
        : Center(center),
          Size(size, 0),
          _depthSelf(depth),
          _depthLimit(depthLimit),
          _boundLeftBottom(center - size / 2.0f),
          _boundRightTop(center + size / 2.0f) {
        // Each child does the same, so the whole subtree exists when this returns. The fields that
        // CreateChildNodes reads are set by then.
        if (depth < depthLimit) CreateChildNodes();
    }

    const engine::Vec2 Center;
    const engine::Vec3 Size;

    bool IsLastDepth() const { return _depthSelf == _depthLimit; }

    /// Edges included.
    bool InBound(engine::Vec2 pos) const {
        return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
               pos.y <= _boundRightTop.y;
    }

    // An item is looked for only in the leaf that the point falls in. If it moves to another leaf
    // without a Remove first, it stays in the old one as well.
    void Add(const T& t, engine::Vec2 pos) {
        if (IsLastDepth()) {
            Store(t, pos);
        } else if (const auto child = ChildAt(_childNodes, pos); child != _childNodes.end()) {
            child->Add(t, pos);
        } else {
            // Reached when the point is outside the bounds, or after Clear, when a parent has no
            // children left.
            engine::LogError("[Tamberlo.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.2f}, {:.2f})",
                             pos.x, pos.y);
        }
    }

    void Remove(const T& t) {
        std::erase_if(_dataSet, [&](const Data& data) { return data.Target == t; });
        for (PointNode& child : _childNodes) child.Remove(t);
    }

    // A miss sets value to T{}, so a caller can't keep an old value by accident. Of items equally
    // near, the one stored first wins.
    bool TryGetNearby(engine::Vec2 pos, T& value) const {
        if (const auto child = ChildAt(_childNodes, pos); child != _childNodes.end())
            return child->TryGetNearby(pos, value);
        // Squared distances give the same order without a root. A parent that finds no child for
        // the point ends up here too, and its empty list makes that a miss.
        const auto nearest = std::ranges::min_element(
            _dataSet, {}, [pos](const Data& data) { return glm::dot(data.Pos - pos, data.Pos - pos); });
        const bool found = nearest != _dataSet.end();
        value = found ? nearest->Target : T{};
        return found;
    }

    void Clear() {
        _childNodes.clear();
        _dataSet.clear();
    }

private:
    static constexpr int CHILD_NODE_SIZE = 4;
    /// A point on a shared edge goes to the earlier quarter.
    static constexpr std::array<engine::Vec2, CHILD_NODE_SIZE> kQuarters{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

    // Takes the list as auto& so that Add gets a child it can change and the const search a const
    // one.
    static auto ChildAt(auto& children, engine::Vec2 pos) {
        return std::ranges::find_if(children, [pos](const PointNode& child) { return child.InBound(pos); });
    }

    // A node at (0, 0) of size 8x8 gets 4x4 children centred on (-2, -2), (2, -2), (-2, 2) and (2,
    // 2). The point (0, 0) lies in all four and goes to the first.
    void CreateChildNodes() {
        const engine::Vec2 half = engine::Vec2{Size} / 2.0f;
        // Without this, the list would grow as it fills and relocate subtrees that are already
        // built.
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const engine::Vec2 quarter : kQuarters)
            _childNodes.emplace_back(Center + quarter * half / 2.0f, half, _depthSelf + 1, _depthLimit);
    }

    // Keeps an item at most once in a leaf: a known one only gets the new position.
    void Store(const T& t, engine::Vec2 pos) {
        const auto known = std::ranges::find_if(_dataSet, [&](const Data& data) { return data.Target == t; });
        if (known == _dataSet.end()) {
            _dataSet.push_back({t, pos});
        } else {
            known->Pos = pos;
        }
    }

    int _depthSelf;
    int _depthLimit;
    engine::Vec2 _boundLeftBottom;
    engine::Vec2 _boundRightTop;
    std::vector<Data> _dataSet;
    std::vector<PointNode> _childNodes;
};

} // namespace Tamberlo
