/*
 * Hands out and takes back scene objects through one queue per tag. `Rebirth` fills the queues
 * whenever the component is enabled; after that, objects are taken from the front through
 * `Queue::Take` and come back at the end through `PutBack2Pool`. `SpawnFromPool` differs in that
 * its objects never leave the queue. Every object given out passes through `Activate`.
 */
#include "foundation/pool/ObjectPooler.h"

#include "foundation/extend/QuonTransformExt.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pumvale {

using engine::SceneObject;

namespace {

SceneObject& Activate(SceneObject& object) {
    object.SetActive(true);
    // The object is switched on first, so the component is told when its object is already active.
    if (auto* reusable = object.GetComponent<IReuseableObject>()) reusable->Activate();
    return object;
}

} // namespace

void Pool::Describe(engine::Fields& field) {
    field.Required("tag", tag);
    field.Required("prefab", prefab);
    field("size", size);
}

void ObjectPooler::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field("pools", pools);
    field("_isPrivate", _isPrivate);
}

void ObjectPooler::OnWake() {
    if (!_isPrivate) SingletonMonoBase::OnWake();
}

void ObjectPooler::OnEnable() {
    Rebirth();
}

void ObjectPooler::Rebirth() {
    for (const Pool& pool : pools) {
        // Pools that share a tag share a queue: the later prefab is used for new copies, and the
        // larger size wins.
        Queue& queue = _dictPools[pool.tag];
        queue.prefab = pool.prefab;
        // Growing adds empty references, which the loop below fills together with those of
        // destroyed objects. A queue is never shortened.
        if (std::ssize(queue.objects) < pool.size) queue.objects.resize(pool.size);
        for (engine::Ref<SceneObject>& object : queue.objects)
            if (!object) object = pool.prefab.InstantiateInactive();
    }
}

SceneObject& ObjectPooler::SpawnFromPool(std::string_view tag) {
    Queue& queue = QueueOf(tag);
    SceneObject& object = queue.Take();
    // With A, B, C queued, A is returned and the order becomes B, C, A. An empty queue gains its
    // new copy here.
    queue.objects.emplace_back(object);
    // An object still in use has to be switched off first, or switching it on would change
    // nothing.
    object.SetActive(false);
    return Activate(object);
}

SceneObject* ObjectPooler::TryPopFromPool(std::string_view tag) {
    // An unknown tag counts as 0, so it gives null and never reaches the throw in `QueueOf`.
    return CountOf(tag) > 0 ? &PopFromPool(tag) : nullptr;
}

SceneObject& ObjectPooler::PopFromPool(std::string_view tag, const engine::Prefab& prefab) {
    Queue& queue = QueueOf(tag);
    // The given prefab matters only here. A new copy leaves without the reset below and keeps the
    // transform of its prefab.
    if (queue.objects.empty()) return Activate((prefab ? prefab : queue.prefab).InstantiateInactive());

    SceneObject& object = queue.Take();
    QuonTransformExt::ResetLocal(object);
    return Activate(object);
}

SceneObject& ObjectPooler::PopFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation) {
    Queue& queue = QueueOf(tag);
    // This must be read before `Take`, which may remove the last entry.
    const bool isPooled = !queue.objects.empty();
    SceneObject& object = queue.Take();
    if (isPooled) object.SetLocalScale(1);
    object.SetPositionAndRotation(position, rotation);
    return Activate(object);
}

void ObjectPooler::PutBack2Pool(std::string_view tag, SceneObject* object) {
    if (!object) return;
    // The tag is looked up before the object is touched, so an unknown one throws and leaves the
    // object as it was.
    auto& objects = QueueOf(tag).objects;
    object->SetParent(nullptr);
    if (auto* reusable = object->GetComponent<IReuseableObject>()) reusable->Deactivate();
    object->SetActive(false);

    const auto isThisOne = [handle = object->handle()](const engine::Ref<SceneObject>& queued) { return queued.handle() == handle; };
    // An object queued twice could be handed to two users at once. One from `SpawnFromPool` is
    // still queued and keeps its place.
    if (std::ranges::none_of(objects, isThisOne)) objects.emplace_back(object);
}

int ObjectPooler::CountOf(std::string_view tag) const {
    const auto found = _dictPools.find(tag);
    return found == _dictPools.end() ? 0 : static_cast<int>(found->second.objects.size());
}

ObjectPooler::Queue& ObjectPooler::QueueOf(std::string_view tag) {
    const auto found = _dictPools.find(tag);
    if (found == _dictPools.end()) throw std::out_of_range(fmt::format("@ObjectPooler there is no pool with the tag \"{}\"", tag));
    return found->second;
}

SceneObject& ObjectPooler::Queue::Take() {
    SceneObject* oldest = nullptr;
    if (!objects.empty()) {
        oldest = objects.front();
        // The entry goes even if its object was destroyed, and a new copy then stands in for it.
        objects.pop_front();
    }
    return oldest ? *oldest : prefab.InstantiateInactive();
}

} // namespace pumvale
