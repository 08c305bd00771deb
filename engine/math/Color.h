/*
 * Two colour value types: one with float channels for arithmetic, one with byte channels, which
 * also holds the conversions both ways. Both default to opaque black. Equality is exact per
 * channel, so blended floats that differ by one rounding step compare unequal.
 */
#pragma once

namespace engine {

// Linear RGBA colour, components 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green and blue are 235/255 and 4/255, so this is warmer than a pure (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(const Color& from, const Color& to, float t);

    constexpr bool operator==(const Color&) const = default;
};

// 8-bit RGBA colour.
struct Color32 {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 255;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& color);
    Color ToColor() const;
};

} // namespace engine
