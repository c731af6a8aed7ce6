/*
 * Ties an object's fibers and handles to its lifetime. Handles look through the shared lifeline,
 * which Retire blanks after stopping the fibers.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/async/Fiber.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

std::uint64_t NextId() {
    // Only the order of ids matters, so they need not start over with each run.
    static std::uint64_t last = 0;
    return ++last;
}

// Takes shared ownership of the matching fibers before stopping any, so the owner's list may
// change meanwhile and each chosen fiber lives until its turn.
void Stop(const std::vector<Fiber*>& fibers, Fiber::Kind kind) {
    std::vector<std::shared_ptr<Fiber>> chosen;
    for (Fiber* fiber : fibers) {
        if (fiber->GetKind() == kind) chosen.push_back(fiber->shared_from_this());
    }
    for (const auto& fiber : chosen) fiber->Stop();
}

} // namespace

Object::Object() : lifeline(std::make_shared<Lifeline>(Lifeline{this, NextId()})) {}

Object::~Object() { Retire(); }

void Object::StopAllTasks() { Stop(fibers, Fiber::Kind::Task); }

void Object::StopAllRoutines() { Stop(fibers, Fiber::Kind::Routine); }

void Object::Retire() {
    while (!fibers.empty()) fibers.front()->Stop();
    // Cleared last, so handles to this object still resolve while its fibers are being stopped.
    lifeline->object = nullptr;
}

void ThrowDeadReference(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    // Drops the '*' that ends the pointer type's name.
    name.pop_back();
    throw std::logic_error("A missing or destroyed " + name + " was used");
}

} // namespace engine
