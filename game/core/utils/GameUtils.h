#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/text/DateTime.h"
#include "engine/text/Json.h"
#include "engine/text/Result.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Object;
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Text;
}
} // namespace engine

namespace Game {

class DeviceInfo;

// Utility operations shared by every subsystem: Unix time conversions, number and time texts,
// random helpers, the emoji filter, screen helpers, device and file queries, and the JSON file
// store with its AES text cipher.
class GameUtils {
public:
    // Time and dates. Unix seconds here are counted from 1970-01-01 00:00 UTC seen on the local clock.
    static std::int64_t ToUnixSeconds(const engine::DateTime& date);
    static engine::DateTime FromUnixSeconds(std::int64_t seconds);
    static std::int64_t NowUnixTime(bool inSeconds);
    static std::int32_t DaysBetween(const engine::DateTime& a, const engine::DateTime& b);
    static std::int32_t DaysBetween(std::int64_t a, std::int64_t b);
    static std::int32_t SecondsToDays(std::int64_t seconds);
    static std::int64_t JsonToLong(const engine::Json& value);
    static engine::DateTime JsonToLocalDateTime(const engine::Json& value);
    static std::int64_t ToEpochSeconds(const engine::DateTime& date);
    static engine::DateTime FromEpochSeconds(std::int64_t seconds);

    // Texts for numbers and times.
    static std::string FormatTimeSpan(const engine::TimeSpan& remaining);
    static std::string FormatSeconds(std::int32_t seconds);
    static std::string FormatPercent(float value, std::int32_t decimals);
    static std::string FormatKilobytes(std::int64_t bytes);
    static float BytesToMegabytes(std::int64_t bytes);
    static std::string FormatKiloMega(std::int32_t count);
    static std::string BytesToHex(const std::vector<std::uint8_t>& bytes);
    // Throws std::invalid_argument for an odd length or a character that is not a hex digit.
    static std::vector<std::uint8_t> HexToBytes(std::string_view hex);

    // Random numbers and order.
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);
    // In place, with a generator of its own.
    static std::vector<std::int32_t>& Shuffle(std::vector<std::int32_t>& list);
    // A new list in random insertion order, drawn from the engine's shared generator.
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& source);
    static std::vector<std::int32_t> SplitEvenly(std::int32_t total, std::int32_t parts);
    // A new value read back from the JSON text of the given one (T needs to_json and from_json).
    template <typename T>
    static T DeepCopy(const T& value);

    // Texts.
    static bool ContainsEmoji(std::string_view text);
    static std::string RemoveEmoji(std::string_view text);
    // Sum of the whole-pixel advances of the text's UTF-16 units in the label's font and size.
    static std::int32_t MeasureTextWidth(std::string_view text, const engine::ui::Text& label);
    static float JsonToFloat(const engine::Json& value);
    static bool IsWordText(std::string_view text);
    static bool IsAllNumbers(std::string_view text);
    static bool IsAllLetters(std::string_view text);

    // Screen and UI. The UI camera is the boot component's; projecting through it throws
    // std::logic_error when there is none. A screen point reaches a rect of a screen-space
    // canvas straight (canvas space is screen pixels), and one of a world-space canvas
    // through the UI camera.
    static engine::Vector3 WorldToScreenPoint(const engine::Vector3& world);
    static engine::Vector3 WorldToScreenPoint(const engine::Camera& camera, const engine::Vector3& world);
    // (0, 0) when the point does not reach the rect's plane.
    static engine::Vector2 ScreenToLocalPoint(const engine::RectTransform& rect, const engine::Vector2& screen);
    // (0, 0, 0) when the point does not reach the rect's plane.
    static engine::Vector3 ScreenToWorldPointInRect(const engine::RectTransform& rect, const engine::Vector2& screen);
    static float ReferenceScreenWidth();
    static float ReferenceScreenHeight();
    static std::pair<bool, float> FitInsideScreen(const engine::Transform& anchor, const engine::RectTransform& popup,
                                                  bool leftSide, std::int32_t factor,
                                                  const engine::RectTransform& edge);
    static engine::Vector3 ScaleVector(const engine::Vector3& a, const engine::Vector3& b);
    static double FloatMod(double a, double b);
    static void SetLayerRecursively(engine::GameObject& object, std::int32_t layer);

    // Device, files and scenes.
    static bool CanLoadScene(const std::string& sceneName);
    static bool IsNetworkReachable();
    // A new record describing this device.
    static DeviceInfo GetDeviceInfo();
    // Text of a shipped file with its line breaks dropped; none when it cannot be read. Shipped
    // files packed in the Android archive (a path with "://") come from the activity's "x_ReadFile".
    static std::optional<std::string> ReadStreamingAssetText(const std::string& fileName);
    static void DeleteDirectory(const std::string& path);
    static void EnsureDirectory(const std::string& path);

    // Logging wrappers: silent in this build.
    template <typename... Values>
    static void Log(const Values&...) {}
    template <typename... Values>
    static void LogWarning(const Values&...) {}
    template <typename... Values>
    static void LogError(const Values&...) {}
    template <typename... Values>
    static void LogFormat(std::string_view, const Values&...) {}
    template <typename... Values>
    static void LogFormat(const engine::Object*, std::string_view, const Values&...) {}

    // JSON file store. Writing replaces the file atomically (temporary file, then rename) and
    // throws std::runtime_error when it cannot; reading gives none and logs on any failure.
    static bool SaveJsonFile(const engine::Json* value, const std::string& path, bool cipher);
    static std::optional<engine::Json> LoadJsonFile(const std::string& path, bool cipher);
    static std::optional<std::string> ToJsonText(const engine::Json* value, bool cipher);
    static std::optional<engine::Json> ParseJsonText(std::string_view text, bool cipher);
    static std::optional<engine::Json> LoadStreamingAssetJson(const std::string& fileName, bool cipher);

    // AES-128-CBC with the key bytes as initialisation vector; Base64 outside.
    static engine::Result<std::string> EncryptText(std::string_view plain, std::string_view key);
    static engine::Result<std::string> DecryptText(std::string_view base64, std::string_view key);
    // The text-cipher key: build setting "textCipherKey".
    static engine::Result<std::string> TextCipherKey();

private:
    static std::string Encipher(const std::string& text);
    static std::string Decipher(const std::string& text);
    static std::string ReadFileSkippingBom(const std::string& path);
    static std::optional<engine::Vector3> ScreenPointOnRectPlane(const engine::RectTransform& rect,
                                                                 const engine::Vector2& screen);
};

template <typename T>
std::vector<T> GameUtils::Shuffle(const std::vector<T>& source) {
    std::vector<T> result;
    result.reserve(source.size());
    for (const T& element : source) {
        const int position = engine::Random::Range(0, static_cast<int>(result.size()));
        result.insert(result.begin() + position, element);
    }
    return result;
}

template <typename T>
T GameUtils::DeepCopy(const T& value) {
    return engine::ParseJson(engine::WriteJson(engine::Json(value))).Value().template get<T>();
}

} // namespace Game
