/*
 * Spawns nodes by name, taking a parked one before making a copy of the prefab, and parks them
 * again on recycling. Spawning through SpawnObject or SpawnObjectWith ends in OnObjectInit, where
 * a plain PoolObject starts the wait that recycles it; ModuleObject replaces that step and so
 * stays until RecycleObject is called for it.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/scene/Fields.h"
#include "framework/assets/AssetManager.h"

namespace spades {
namespace {

Handle<Node> Initialized(Handle<Node> object, const std::any& parameters) {
    if (object) object->Get<PoolObject>()->OnObjectInit(parameters);
    return object;
}

}  // namespace

REGISTER_COMPONENT(PoolObject);
REGISTER_COMPONENT(ModuleObject);

void PoolObject::Load(const Fields& fields) {
    fields.Read("recycleDelayTime", recycleDelayTime_);
}

void PoolObject::OnObjectInit(const std::any& /*parameters*/) {
    StartRoutine(RecycleLater());
}

Routine PoolObject::RecycleLater() {
    co_await Wait(recycleDelayTime_);
    ObjectPool::GetInstance().RecycleObject(GetNode());
}

void ModuleObject::OnObjectInit(const std::any& parameters) {
    // any_cast throws unless the parameters hold exactly a Vec2, so such an object is spawned
    // through SpawnObjectWith; SpawnObject passes an empty value.
    GetNode().SetAnchoredPosition(std::any_cast<Vec2>(parameters));
}

Handle<Node> ObjectPool::SpawnObjectInternal(const std::string& objName, NodeRef parent) {
    // The one parked longest is reused first.
    if (auto& parked = pool_[objName]; !parked.empty()) {
        const Handle<Node> object = parked.front();
        parked.pop_front();
        object->SetActive(true);
        return object;
    }
    const Prefab prefab = AssetManager::GetInstance().GetAssetByName(objName);
    if (prefab) return prefab.Instantiate(parent);
    LogError("{0}不存在！！！！！！", objName);
    return nullptr;
}

Handle<Node> ObjectPool::SpawnObject(const std::string& objName, NodeRef parent) {
    return Initialized(SpawnObjectInternal(objName, parent), {});
}

Handle<Node> ObjectPool::SpawnObjectWith(const std::string& objName, const std::any& parameters) {
    return Initialized(SpawnObjectInternal(objName, nullptr), parameters);
}

void ObjectPool::RecycleObject(Handle<Node> object) {
    object->SetActive(false);
    object->Get<PoolObject>()->OnObjectDispose();
    // The node's own name is the key, so it must equal the name used for spawning if the node is
    // to be found again.
    pool_[object->Name()].push_back(object);
}

}  // namespace spades
