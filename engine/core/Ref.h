#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

/// A checked, non-owning handle to an Object. It reads as none once the object is destroyed, and using it then raises
/// an exception. A forward declaration of T is enough to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), lifeline(object ? object->GetLifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), lifeline(other.lifeline) {}

    /// The object, or null.
    T* Get() const { return AsObject() ? pointer : nullptr; }
    Object* AsObject() const { return lifeline ? lifeline->object : nullptr; }
    explicit operator bool() const { return AsObject() != nullptr; }

    T& operator*() const {
        if (!AsObject()) ThrowDeadReference(typeid(T*));
        return *pointer;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    /// The same object as a U, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// Order of creation, kept after destruction, so handles can key an ordered map.
    bool operator<(const Ref& other) const { return Serial() < other.Serial(); }

private:
    template <class>
    friend class Ref;

    std::uint64_t Serial() const { return lifeline ? lifeline->id : 0; }

    T* pointer = nullptr;
    std::shared_ptr<Lifeline> lifeline;
};

} // namespace engine
