#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

// Keeps inactive copies of one template below its own node.
// Fields: template (a resource path); initialCapacity.
class ObjectPoolSimple : public Component {
public:
    // Adds initialCapacity copies, as creation does.
    void Initialize();
    // An active copy; empty without a template.
    Handle<Node> New();
    void Return(NodeRef copy);
    // Destroys every copy, idle or not.
    void Clear();

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { Initialize(); }
    void AddCopy();

    std::string template_;
    int initialCapacity_ = 0;
    std::vector<Handle<Node>> avaiable_;
    std::vector<Handle<Node>> used_;
};

}  // namespace spades
