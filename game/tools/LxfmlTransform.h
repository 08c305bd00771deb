#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string>

namespace Game {

// A pose of an instruction file: twelve comma-separated numbers (optionally in parentheses),
// the columns of a 4x4 matrix without its last row.
class LxfmlTransform {
public:
    // Raises ImportError for more than 16 numbers or an item that is not a number; missing
    // numbers are 0. Each number is rounded to 3 decimals (ties to even).
    static LxfmlTransform Parse(const std::string& text);

    engine::Vector3 translation() const { return translation_; }
    engine::Quaternion rotation() const;

private:
    engine::Matrix4x4 matrix_{1.0f};
    engine::Vector3 translation_{0.0f};
};

} // namespace Game
