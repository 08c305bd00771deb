#include "engine/core/SavedField.h"

#include <charconv>
#include <cmath>

namespace engine::saved {

namespace {

template <class V>
Json Floats(const V& value, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) out.push_back(Float(value[i]));
    return out;
}

template <class V>
void ReadFloats(const Json& in, V& out, int count) {
    const auto& items = AsArray(in);
    if (static_cast<int>(items.size()) != count)
        throw JsonTypeError("expected " + std::to_string(count) + " numbers, found " + std::to_string(items.size()));
    for (int i = 0; i < count; ++i) out[i] = AsFloat(items[static_cast<std::size_t>(i)]);
}

} // namespace

Json Float(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    if (shortest == static_cast<double>(static_cast<long long>(shortest)) && std::abs(shortest) < 1e15)
        return static_cast<long long>(shortest);
    return shortest;
}

Json Write(const Vector2& value, const SavedRefs&) { return Floats(value, 2); }
Json Write(const Vector3& value, const SavedRefs&) { return Floats(value, 3); }
Json Write(const Quaternion& value, const SavedRefs&) {
    return Json::array({Float(value.x), Float(value.y), Float(value.z), Float(value.w)});
}
Json Write(const Color& value, const SavedRefs&) {
    return Json::array({Float(value.r), Float(value.g), Float(value.b), Float(value.a)});
}

void Read(const Json& in, bool& out, const SavedRefs&) { out = AsBool(in); }
void Read(const Json& in, int& out, const SavedRefs&) { out = AsInt(in); }
void Read(const Json& in, float& out, const SavedRefs&) { out = AsFloat(in); }
void Read(const Json& in, std::string& out, const SavedRefs&) { out = AsString(in); }
void Read(const Json& in, Vector2& out, const SavedRefs&) { ReadFloats(in, out, 2); }
void Read(const Json& in, Vector3& out, const SavedRefs&) { ReadFloats(in, out, 3); }
void Read(const Json& in, Quaternion& out, const SavedRefs&) {
    float xyzw[4];
    ReadFloats(in, xyzw, 4);
    out = Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}
void Read(const Json& in, Color& out, const SavedRefs&) {
    float rgba[4];
    ReadFloats(in, rgba, 4);
    out = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

} // namespace engine::saved
