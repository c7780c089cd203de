#include "framework/diagnostics/SceneObjectUtils.h"

namespace spades {

std::string SceneObjectUtils::GetHierarchyString(NodeRef root) {
    if (!root) return "传入的对象为空";
    std::string text;
    BuildHierarchyString(*root, text, 0);
    return text;
}

void SceneObjectUtils::BuildHierarchyString(const Node& parent, std::string& builder, int depth) {
    builder += std::string(2 * depth, ' ') + parent.Name() + "\n";
    for (const auto& child : parent.ChildView()) BuildHierarchyString(*child, builder, depth + 1);
}

}  // namespace spades
