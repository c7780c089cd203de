#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "framework/Singleton.h"

namespace spades {

// Goes back to the pool by itself some time after it was spawned.
// Fields: recycleDelayTime.
class PoolObject : public Component {
public:
    virtual void OnObjectInit(const std::any& parameters);
    virtual void OnObjectDispose() {}

private:
    void Load(const Fields& fields) override;
    Routine RecycleLater();

    float recycleDelayTime_ = 3;
};

// Takes a Vec2 as its anchored position, and stays.
class ModuleObject : public PoolObject {
public:
    void OnObjectInit(const std::any& parameters) override;
};

// Copies of templates by logical name, reusing the recycled ones.
class ObjectPool : public Singleton<ObjectPool> {
public:
    // A reused object keeps its parent. Empty, with an error in the log, when the template is missing.
    Handle<Node> SpawnObjectInternal(const std::string& objName, NodeRef parent);
    // The same, then tells the object's PoolObject.
    Handle<Node> SpawnObject(const std::string& objName, NodeRef parent = nullptr);
    Handle<Node> SpawnObjectWith(const std::string& objName, const std::any& parameters);
    void RecycleObject(Handle<Node> object);

private:
    std::map<std::string, std::deque<Handle<Node>>> pool_;
};

}  // namespace spades
