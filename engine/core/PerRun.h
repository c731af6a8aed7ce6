#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// One value per type, living as long as a Runtime. Reach it through the functions below.
class RunStore {
public:
    RunStore();
    RunStore(const RunStore&) = delete;
    RunStore& operator=(const RunStore&) = delete;
    /// Destroys the values, the newest first.
    ~RunStore();

    static RunStore& Current();
    static bool Exists();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    void* Find(std::size_t slot) const { return slot < slots.size() ? slots[slot].get() : nullptr; }
    void Put(std::size_t slot, std::shared_ptr<void> value);

private:
    static std::size_t NewSlot();

    std::vector<std::shared_ptr<void>> slots;
    std::vector<std::size_t> order;
};

[[noreturn]] void ThrowNotProvided(const std::type_info& type);

/// Makes `device` the run's implementation of an interface: a device, or an outside service.
template <class Interface>
void Provide(std::shared_ptr<Interface> device) {
    RunStore::Current().Put(RunStore::SlotOf<Interface>(), std::move(device));
}

/// The run's T, or null when none has been provided or made.
template <class T>
T* Find() {
    return static_cast<T*>(RunStore::Current().Find(RunStore::SlotOf<T>()));
}

/// The implementation that was provided for an interface; raises an exception when there is none.
template <class Interface>
Interface& Use() {
    Interface* device = Find<Interface>();
    if (!device) ThrowNotProvided(typeid(Interface));
    return *device;
}

/// The run's one T, made on first use. This is where everything lives that would otherwise be static, so that a test
/// can quit and launch again in one process. Main thread only; T's constructor must not ask for T.
template <class T>
T& PerRun() {
    if (T* existing = Find<T>()) return *existing;
    Provide(std::make_shared<T>());
    return *Find<T>();
}

} // namespace engine
