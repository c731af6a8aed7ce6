/*
 * Measures every collider once a step, pairs up those that touch, and tells both nodes what
 * changed since the step before. Place has to run before FindContacts, which relies on the swept
 * bounds and the left-to-right order it leaves. During that search `contacts` still holds the last
 * step's pairs; Step replaces them before it calls any handler, so a collider that a handler
 * disables drops out of the contacts still to be told.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// A body that moved further in one step was put there, and passed nothing on the way.
constexpr float kLongestSweep = 1.5f;
constexpr float kSweepStep = 0.1f;

// Walks a back along its path as seen from b, testing between the two ends. A relative move of
// 0.35 gives 3 steps, each a quarter of the way; below 0.1 there is nothing to test. Both shapes
// keep their present size and rotation.
bool PassedThrough(const PhysicsWorld::Entry& a, const PhysicsWorld::Entry& b) {
    const Vec3 back = (a.previous - a.shape.center) - (b.previous - b.shape.center);
    const int steps = Truncate(glm::length(back) / kSweepStep);
    Shape earlier = a.shape;
    for (int i = 0; i < steps; ++i) {
        earlier.center += back / static_cast<float>(steps + 1);
        if (earlier.Overlaps(b.shape)) return true;
    }
    return false;
}

} // namespace

void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    std::erase_if(contacts, [&](const Contact& c) { return c.first == &collider || c.second == &collider; });
}

void PhysicsWorld::Step() {
    Place();
    const std::vector<Contact> now = FindContacts();
    // `now` is copied, so a handler that disables a collider shortens `contacts` and not the lists
    // being walked here.
    const std::vector<Contact> before = std::exchange(contacts, now);
    // The colliders of one node make one volume: what touches two of them at once, or goes from one to another, is
    // told once a step, enters when it meets the first and leaves when it is clear of the last.
    const std::vector<NodePair> nodesNow = NodePairsOf(now);
    const std::vector<NodePair> nodesBefore = NodePairsOf(before);
    std::vector<NodePair> told;
    const auto tellOnce = [&told](NodePair nodes) {
        if (std::ranges::find(told, nodes) != told.end()) return false;
        told.push_back(nodes);
        return true;
    };

    for (const Contact& contact : before) {
        if (std::binary_search(now.begin(), now.end(), contact)) continue;
        const NodePair nodes = NodesOf(contact);
        // A walker that goes from one box of a node to another within a step loses a contact, but
        // the node pair is still in `nodesNow`: no exit is sent, and the loop below sends a stay.
        if (std::binary_search(nodesNow.begin(), nodesNow.end(), nodes) || !tellOnce(nodes)) continue;
        Send(contact, &Component::OnTriggerExit);
    }
    told.clear();
    for (const Contact& contact : now) {
        // An earlier handler may have hidden one of the two.
        if (!InContact(contact)) continue;
        // Comes after the check above, so that a dropped contact does not use up the pair's one
        // turn while another of its contacts still holds.
        const NodePair nodes = NodesOf(contact);
        if (!tellOnce(nodes)) continue;
        const bool known = std::binary_search(nodesBefore.begin(), nodesBefore.end(), nodes);
        Send(contact, known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

PhysicsWorld::NodePair PhysicsWorld::NodesOf(const Contact& contact) {
    const Node* first = &contact.first->GetNode();
    const Node* second = &contact.second->GetNode();
    // std::less orders unrelated pointers consistently, so a pair gives the same key whichever
    // collider comes first.
    return std::less<const Node*>{}(first, second) ? NodePair{first, second} : NodePair{second, first};
}

std::vector<PhysicsWorld::NodePair> PhysicsWorld::NodePairsOf(const std::vector<Contact>& list) {
    std::vector<NodePair> pairs;
    pairs.reserve(list.size());
    for (const Contact& contact : list) pairs.push_back(NodesOf(contact));
    std::ranges::sort(pairs);
    return pairs;
}

void PhysicsWorld::Place() {
    leftToRight.clear();
    for (Entry& entry : entries) {
        const Vec3 last = entry.shape.center;
        entry.shape = entry.collider->WorldShape();
        const bool travelled =
            entry.placed && entry.collider->isBody && glm::distance(last, entry.shape.center) <= kLongestSweep;
        // With `previous` at the present centre the way back is zero, and PassedThrough finds
        // nothing. That covers new entries, colliders that are not bodies, and jumps: a body that
        // moved 1.2 is swept, one that moved 2 is not.
        entry.previous = travelled ? last : entry.shape.center;
        entry.placed = true;
        if (entry.shape.IsEmpty()) continue;

        const Vec3 back = entry.previous - entry.shape.center;
        const Bounds bounds = entry.shape.GetBounds();
        // Stretches the bounds only towards where it came from: a box of half width 0.5 going from
        // x = 0 to x = 1 covers -0.5 to 1.5.
        entry.swept = {bounds.min + glm::min(back, kZero), bounds.max + glm::max(back, kZero)};
        leftToRight.push_back(&entry);
    }
    std::ranges::sort(leftToRight, {}, [](const Entry* entry) { return entry->swept.min.x; });
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
    std::vector<Contact> found;
    for (auto left = leftToRight.begin(); left != leftToRight.end(); ++left) {
        const Entry& a = **left;
        // The list is sorted by left edge, so the first entry that starts beyond a's right edge
        // ends the search for a.
        for (auto right = left + 1; right != leftToRight.end() && (*right)->swept.min.x <= a.swept.max.x; ++right) {
            const Entry& b = **right;
            if (!a.swept.Overlaps(b.swept) || !MayTouch(*a.collider, *b.collider)) continue;
            Contact contact{a.collider, b.collider};
            if (contact.second < contact.first) std::swap(contact.first, contact.second);
            // Only a new pair is swept. For one that was already touching, the sweep could find
            // the old overlap again and hold back its exit.
            if (a.shape.Overlaps(b.shape) || (!InContact(contact) && PassedThrough(a, b))) {
                found.push_back(std::move(contact));
            }
        }
    }
    // InContact and Step look contacts up by binary search, which needs this order.
    std::sort(found.begin(), found.end());
    return found;
}

// Reads only the row of a's layer, so the table has to be kept symmetric, as SetLayersMeet does.
bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
    return (a.isTrigger || b.isTrigger) && (a.isBody || b.isBody) && &a.GetNode() != &b.GetNode() &&
           meets[static_cast<std::size_t>(a.GetNode().layer)].Contains(b.GetNode().layer);
}

bool PhysicsWorld::InContact(const Contact& contact) const {
    return std::binary_search(contacts.begin(), contacts.end(), contact);
}

void PhysicsWorld::Send(const Contact& contact, void (Component::*callback)(Collider&)) {
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    // Exits are told from a list that handlers cannot shorten, so a collider hidden by an earlier
    // handler is caught here.
    if (!first.IsLive() || !second.IsLive()) return;
    for (const auto& [own, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        // The count is read again on each pass, as a callback may change the node's components.
        for (int i = 0; i < own->GetNode().ComponentCount(); ++i) {
            Component& listener = own->GetNode().ComponentAt(i);
            if (listener.IsLive()) Guarded([&] { (listener.*callback)(*other); });
        }
    }
}

} // namespace engine
