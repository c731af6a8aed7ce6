#pragma once

#include <any>

#include "engine/core/Ref.h"

namespace Tamberlo {

/// A pool, whatever it holds. An item is given as the pool's own kind of handle; another kind raises an exception.
class IPoolBase : public engine::Object {
public:
    virtual bool Contains(const std::any& item) const = 0;
    virtual void Return(const std::any& item) = 0;
    virtual void Terminate(const std::any& item) = 0;
};

/// An item that wants to know about its pooling. Each hook runs after the pool's own.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    engine::Ref<IPoolBase> OwnPool;

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}
};

} // namespace Tamberlo
