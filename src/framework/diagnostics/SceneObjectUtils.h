#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

struct SceneObjectUtils {
    // One name a line, indented by depth.
    static std::string GetHierarchyString(NodeRef root);
    static void BuildHierarchyString(const Node& parent, std::string& builder, int depth);
    static void PrintHierarchy(NodeRef root) { Log(GetHierarchyString(root)); }
};

}  // namespace spades
