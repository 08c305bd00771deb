/*
 * Turns the number list of a transformation attribute into a matrix, from which the translation
 * and rotation are taken. Parse gets its numbers, checked and rounded, from Numbers, which raises
 * ImportError on bad input.
 */
#include "game/tools/LxfmlTransform.h"

#include "engine/text/NumberParse.h"
#include "game/tools/ImportError.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

namespace Game {

namespace {

// Parse uses the first twelve; up to four more are checked but ignored.
constexpr std::size_t kMaxNumbers = 16;

// nearbyint follows the thread's rounding mode, so that is set and then restored. 0.0625 becomes
// 62.5, then 62, and returns 0.062.
float RoundToThousandths(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * 1000.0) / 1000.0;
    std::fesetround(previous);
    return static_cast<float>(rounded);
}

std::array<float, kMaxNumbers> Numbers(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }), text.end());
    std::array<float, kMaxNumbers> numbers{};
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (count == kMaxNumbers) throw ImportError("transformation has more than 16 numbers: " + text);
        double value = 0.0;
        if (!engine::TryParseDouble(std::string_view(text).substr(start, comma - start), value) ||
            !std::isfinite(value))
            throw ImportError("transformation item is not a number: " + text);
        numbers[count++] = RoundToThousandths(value);
        start = comma + 1;
    }
    return numbers;
}

} // namespace

LxfmlTransform LxfmlTransform::Parse(const std::string& text) {
    const auto n = Numbers(text);
    LxfmlTransform pose;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) pose.matrix_[column][row] = n[static_cast<std::size_t>(column * 3 + row)];
    }
    // Column 3 holds numbers 9 to 11.
    pose.translation_ = engine::Vector3(pose.matrix_[3]);
    return pose;
}

// Rounded entries leave the columns not quite unit length, hence the normalize.
engine::Quaternion LxfmlTransform::rotation() const { return glm::normalize(glm::quat_cast(glm::mat3(matrix_))); }

} // namespace Game
