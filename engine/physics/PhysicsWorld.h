#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Finds the contacts between live colliders on every fixed step and reports what changed.
class PhysicsWorld {
public:
    struct Entry {
        Collider* collider;
        Shape shape;
        /// Where its centre was a step ago.
        Vec3 previous;
        /// Around the shape and the way it came.
        Bounds swept;
        bool placed = false;
    };

    /// For each layer, the layers that it meets.
    std::array<LayerMask, 32> meets;

    void Add(Collider& collider) { entries.push_back({&collider}); }
    void Remove(Collider& collider);
    /// In the order of enabling.
    const std::vector<Entry>& Entries() const { return entries; }
    void Step();

private:
    /// The older collider is first.
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;
    /// The nodes of a contact's two colliders, the lower address first.
    using NodePair = std::pair<const Node*, const Node*>;

    void Place();
    std::vector<Contact> FindContacts();
    bool MayTouch(const Collider& a, const Collider& b) const;
    bool InContact(const Contact& contact) const;
    static NodePair NodesOf(const Contact& contact);
    static std::vector<NodePair> NodePairsOf(const std::vector<Contact>& list);
    static void Send(const Contact& contact, void (Component::*callback)(Collider&));

    std::vector<Entry> entries;
    std::vector<const Entry*> leftToRight;
    /// Sorted.
    std::vector<Contact> contacts;
};

} // namespace engine
