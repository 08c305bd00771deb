#pragma once

#include <string>

namespace Game {

// Handed to every table after its read; the hooks check nothing.
class CheckInfo {
public:
    virtual ~CheckInfo() = default;
    virtual void CheckAtlas() {}
    virtual void CheckMp3() {}
    virtual void CheckModel() {}
    virtual void CheckTexture() {}
    virtual void CheckEffect() {}

    std::string path;
    std::string tableName;
};

} // namespace Game
