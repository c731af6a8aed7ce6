#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Fiber;
class Object;

/// What an object shares with its handles. It outlives the object.
struct Lifeline {
    Object* object; ///< Null once the object is destroyed.
    std::uint64_t id;
};

/// Anything that can be pointed at by a Ref and can own coroutines, tweens and subscriptions.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique, and rising in order of creation.
    std::uint64_t Id() const { return lifeline->id; }
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline; }

    /// Ends every task that this object owns.
    void StopAllTasks();
    /// Ends every routine that this object owns. Its tasks go on.
    void StopAllRoutines();

protected:
    /// Ends the object's coroutines and makes its handles read as none. A plain subclass whose coroutines clean up
    /// after themselves calls this first thing in its destructor, while its members still exist.
    void Retire();

private:
    friend class Fiber;

    std::shared_ptr<Lifeline> lifeline;
    mutable std::vector<Fiber*> fibers;
};

} // namespace engine
