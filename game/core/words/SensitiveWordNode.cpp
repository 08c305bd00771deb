/*
 * Looks children up by a linear scan and appends new ones without a duplicate check, so callers
 * try FindChild before AddChild.
 */
#include "game/core/words/SensitiveWordNode.h"

namespace Game {

SensitiveWordNode* SensitiveWordNode::FindChild(char16_t c) const {
    for (const auto& child : children) {
        if (child->ch == c) return child.get();
    }
    return nullptr;
}

SensitiveWordNode& SensitiveWordNode::AddChild(char16_t c) {
    auto child = std::make_unique<SensitiveWordNode>();
    child->ch = c;
    children.push_back(std::move(child));
    return *children.back();
}

} // namespace Game
