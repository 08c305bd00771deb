#pragma once

#include <memory>
#include <vector>

namespace Game {

// One character of the forbidden-word trie.
struct SensitiveWordNode {
    char16_t ch = 0;
    bool isEnd = false;
    // Empty when the node has no children.
    std::vector<std::unique_ptr<SensitiveWordNode>> children;

    SensitiveWordNode* FindChild(char16_t c) const;
    SensitiveWordNode& AddChild(char16_t c);
};

} // namespace Game
