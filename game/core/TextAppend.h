#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace Game {

// Fills the text element of its object with the localised text of a key when it starts.
class TextAppend : public engine::MonoBehaviour {
public:
    const std::string& keyString() const { return m_KeyString; }
    void SetKeyString(std::string key) { m_KeyString = std::move(key); }

    std::string m_KeyString;

protected:
    void Start() override;
};

} // namespace Game
