/*
 * Supplies the pool base with a way to make items from a template, a way to destroy them and a
 * hook that hides them on return. The constructors that take a parent build a generator and
 * delegate to the first one, so the pool is filled once. Nothing here shows an item again.
 */
#pragma once

#include "engine/scene/Templates.h"
#include "services/util/objects/ObjectUtil.h"
#include "services/util/pools/PoolBase.h"

namespace Tamberlo {

/// A pool of the T on the instances of a template. Items are handed out hidden: the caller shows them.
template <class T>
class ObjectPool : public PoolBase<engine::Ref<T>, engine::Template> {
    using Base = PoolBase<engine::Ref<T>, engine::Template>;

public:
    using Initializer = std::function<void(T&)>;

    /// Whether an item's node is hidden when it comes back.
    bool InactiveObject = true;

    ObjectPool(engine::Template origin, Base::Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), ObjectUtil::SafeDestroy) {
        // New idle items go through OnReturn too, which hides them: InactiveObject still has its
        // default at this point, whatever the caller sets later.
        this->Fill(capacity);
    }
    ObjectPool(engine::Template origin, const engine::Ref<engine::Node>& initParent, int capacity)
        : ObjectPool(std::move(origin), initParent, Initializer{}, capacity) {}
    ObjectPool(engine::Template origin, const engine::Ref<engine::Node>& initParent, Initializer initializer,
               int capacity)
        : ObjectPool(std::move(origin), InstancesUnder(initParent, std::move(initializer)), capacity) {}

protected:
    // The item can be gone already, since ReturnAll and Clear also pass on those that were
    // destroyed while out.
    void OnReturn(const engine::Ref<T>& item) override {
        if (item && InactiveObject) item->GetNode().SetActive(false);
    }

private:
    // An instance without a T is destroyed at once, and the empty result tells the pool that
    // generation failed. The initializer runs before the item learns its OwnPool and before the
    // OnGenerate hooks.
    static Base::Generator InstancesUnder(engine::Ref<engine::Node> parent, Initializer initializer) {
        return [parent = std::move(parent), initializer = std::move(initializer)](const engine::Template& origin) {
            engine::Node& instance = origin.Instantiate(parent);
            engine::Ref<T> item = instance.Get<T>();
            if (!item) instance.Destroy();
            if (item && initializer) initializer(*item);
            return item;
        };
    }
};

} // namespace Tamberlo
