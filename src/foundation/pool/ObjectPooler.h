#pragma once

#include "engine/scene/Prefab.h"
#include "foundation/base/SingletonMonoBase.h"
#include "foundation/pool/ObjectPoolerTags.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pumvale {

/// One kind of pooled object, and how many copies are made in advance.
struct Pool {
    std::string tag;
    engine::Prefab prefab;
    int size = 0;

    void Describe(engine::Fields& field);
};

/// A component that wants to know when its object leaves or joins a pool.
class IReuseableObject {
public:
    virtual ~IReuseableObject() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Keeps a queue of inactive copies for each tag, so that notes, items and effects are used again instead of made anew.
/// A tag that has no pool throws `std::out_of_range`, which names it.
/// `inst()` is the scene's shared pool. One kept for a single owner, as the emoji player's is, is private: it never takes that place,
/// whichever of the two wakes last.
class ObjectPooler final : public SingletonMonoBase<ObjectPooler> {
public:
    std::vector<Pool> pools;

    /// Brings the queues in line with `pools`: replaces the copies that were destroyed, and fills each up to its size.
    void Rebirth();

    /// Uses the pool as a ring: restarts its oldest object, even one that is still in use, and leaves it in the queue.
    engine::SceneObject& SpawnFromPool(std::string_view tag);
    /// Null when the tag has no pool or that is empty.
    engine::SceneObject* TryPopFromPool(std::string_view tag);
    /// Takes an object out, at the origin. An empty pool makes a new copy, of `prefab` if one is given.
    engine::SceneObject& PopFromPool(std::string_view tag, const engine::Prefab& prefab = {});
    engine::SceneObject& PopFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation);
    /// Detaches the object, switches it off and queues it, unless it is queued already. Null is ignored.
    void PutBack2Pool(std::string_view tag, engine::SceneObject* object);

    /// How many objects the tag's queue holds.
    int CountOf(std::string_view tag) const;

    /// Fields: `pools`, `_isPrivate`.
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    struct Queue {
        engine::Prefab prefab;
        std::deque<engine::Ref<engine::SceneObject>> objects;

        /// The oldest object, or a new inactive copy if that is gone or there is none.
        engine::SceneObject& Take();
    };

    Queue& QueueOf(std::string_view tag);

    std::map<std::string, Queue, std::less<>> _dictPools;
    /// Reached only through a reference to it.
    bool _isPrivate = false;
};

} // namespace pumvale
