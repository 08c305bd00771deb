/*
 * Gathers helpers for dates, number texts, random order, text checks, screen geometry, files and
 * the enciphered JSON store. Date conversions between DateTime and Unix seconds share one cached
 * local epoch, so both directions agree while the time zone stays the same. Saving JSON runs from
 * value to text, through the optional cipher, to an atomic write behind a byte order mark; loading
 * undoes these steps in reverse. The cipher methods with an explicit key report failure as a
 * result, while Encipher and Decipher fetch the key themselves and throw, so whether an error is
 * logged or passed on depends on the loader that calls them.
 */
#include "game/core/utils/GameUtils.h"

#include "engine/core/AndroidBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "game/core/DeviceInfo.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/utils/AtomicFileWriter.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <sys/utsname.h>

namespace Game {

namespace {

using engine::DateTime;
using engine::TimeSpan;
using StringResult = engine::Result<std::string>;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The epoch in local time, recomputed only when the process time zone changes.
DateTime LocalEpoch() {
    static std::string zone;
    static std::optional<DateTime> epoch;
    const char* current = std::getenv("TZ");
    // An unset TZ is held as a single NUL character, which no environment value can equal, so
    // unset and set-but-empty count as different zones.
    const std::string currentZone = current ? current : std::string("\0", 1);
    if (!epoch || currentZone != zone) {
        zone = currentZone;
        epoch = DateTime::UnixEpoch.ToLocalTime();
    }
    return *epoch;
}

// Whole seconds truncated toward zero, counted on the ticks: a double would round the last
// fraction of a second up (the latest date then gave a second that does not exist).
std::int64_t TruncatedSeconds(const TimeSpan& span) { return span.Ticks() / TimeSpan::TicksPerSecond; }

std::string Digits(std::int64_t value, std::string_view format) {
    return engine::NumberFormatter::Format(value, 32, format);
}

std::string JsonValueText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
}

// Math.Round(value, decimals) with halves to even.
double RoundToEven(double value, std::int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// Works on single UTF-16 units. Each surrogate counts, so any character beyond the basic plane is
// treated as emoji, rare ideographs included.
bool IsEmojiUnit(char16_t unit) {
    return engine::IsSurrogate(unit) || engine::IsPrivateUse(unit) || engine::IsUnassigned(unit) ||
           (unit >= 0x2702 && unit <= 0x27B0);
}

// True when no unit fails the test, so an empty text passes. The two halves of a surrogate pair
// are tested separately.
bool AllUnits(std::string_view text, bool (*test)(char32_t)) {
    return !engine::Utf16AnyUnit(text, [test](char16_t unit) { return !test(unit); });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a hexadecimal digit");
}

// Scans from left to right and turns each run of three spaces into one; four spaces become two,
// since the last one is copied as it is.
std::string ReplaceTripleSpaces(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, 3) == "   ") {
            result += ' ';
            i += 3;
        } else {
            result += text[i++];
        }
    }
    return result;
}

// Null before the host exists or while it has no UI camera, so callers must check.
engine::Camera* UICamera() {
    GameHost* host = GameHost::Get();
    return host ? host->UICamera().get() : nullptr;
}

// The camera a screen point passes through to reach the rect: the UI camera for a canvas in
// the world, the rendering camera of a camera canvas, none for overlay canvases.
const engine::Camera* CameraSeeing(const engine::RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<engine::ui::Canvas>();
    // The root canvas decides the mode, as a nested canvas is drawn with its root.
    if (canvas && canvas->rootCanvas()->renderMode == engine::ui::RenderMode::WorldSpace) return UICamera();
    return engine::ui::RectGeometry::RenderCameraOf(rect);
}

} // namespace

// ---- Time and dates ----

std::int64_t GameUtils::ToUnixSeconds(const DateTime& date) { return TruncatedSeconds(date - LocalEpoch()); }

// Inverse of ToUnixSeconds for whole seconds in range: the result is local time, and anything
// outside is clamped to the earliest or latest date.
DateTime GameUtils::FromUnixSeconds(std::int64_t seconds) {
    const DateTime epoch = LocalEpoch();
    // The limits are measured from the local epoch because it moves with the zone. They must be
    // checked before the multiplication below, which could overflow for a far-off number of
    // seconds.
    const std::int64_t min = TruncatedSeconds(DateTime::MinValue - epoch);
    const std::int64_t max = TruncatedSeconds(DateTime::MaxValue - epoch);
    if (seconds < min) return DateTime::MinValue;
    if (seconds > max) return DateTime::MaxValue;
    return DateTime::SpecifyKind(epoch.AddTicks(seconds * TimeSpan::TicksPerSecond), engine::DateTimeKind::Local);
}

// Rounds to the nearest unit, where ToUnixSeconds truncates: 1.6 seconds after the epoch gives 2
// here. The result can thus be up to half a unit ahead of the clock.
std::int64_t GameUtils::NowUnixTime(bool inSeconds) {
    const TimeSpan sinceEpoch = DateTime::UtcNow() - DateTime::UnixEpoch;
    return static_cast<std::int64_t>(
        std::nearbyint(inSeconds ? sinceEpoch.TotalSeconds() : sinceEpoch.TotalMilliseconds()));
}

std::int32_t GameUtils::DaysBetween(const DateTime& a, const DateTime& b) {
    return DaysBetween(ToUnixSeconds(a), ToUnixSeconds(b));
}

// Each side is cut to its day number before subtracting, so this counts day boundaries crossed,
// not elapsed time: 86400 and 86399 are one second apart and give 1. The boundaries fall at
// midnight UTC, and the result is negative when a lies on an earlier day.
std::int32_t GameUtils::DaysBetween(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a / kSecondsPerDay - b / kSecondsPerDay);
}

std::int32_t GameUtils::SecondsToDays(std::int64_t seconds) {
    return static_cast<std::int32_t>(seconds / kSecondsPerDay);
}

// Any kind other than the two integer ones reads as 0, including a number written inside a string.
std::int64_t GameUtils::JsonToLong(const engine::Json& value) {
    const engine::JsonKind kind = engine::KindOf(value);
    return kind == engine::JsonKind::Int || kind == engine::JsonKind::Long ? engine::AsLong(value) : 0;
}

// A value that is not an integer reads as 0 seconds and so gives the epoch, not an error.
DateTime GameUtils::JsonToLocalDateTime(const engine::Json& value) { return FromUnixSeconds(JsonToLong(value)); }

// Counts from 1970-01-01 00:00 on the date's own clock, with no zone shift. At UTC+8 a local date
// of 1970-01-01 08:00 gives 28800 here and 0 from ToUnixSeconds, so the two scales must not be
// mixed.
std::int64_t GameUtils::ToEpochSeconds(const DateTime& date) { return TruncatedSeconds(date - DateTime(1970, 1, 1)); }

// Pairs with ToEpochSeconds. There is no clamping as in FromUnixSeconds, so the seconds must stay
// within the range of DateTime.
DateTime GameUtils::FromEpochSeconds(std::int64_t seconds) {
    return DateTime(1970, 1, 1).AddTicks(seconds * TimeSpan::TicksPerSecond);
}

// ---- Texts for numbers and times ----

std::string GameUtils::FormatTimeSpan(const TimeSpan& remaining) {
    const int days = remaining.Days();
    // From one day up only days and hours are shown: 1 day, 5 hours and 40 minutes prints 1 and 5
    // with their localized units, and the minutes are dropped.
    if (days >= 1) {
        return std::to_string(days) + LocalizationMgr::GetText("time_unit_day") + std::to_string(remaining.Hours()) +
               LocalizationMgr::GetText("time_unit_hour");
    }
    if (days < 0) return "";
    // A span of zero prints as 00:00:00, while one of minus five seconds fails all three tests and
    // gives the empty text.
    if (remaining.Hours() > 0 || remaining.Minutes() > 0 || remaining.Seconds() >= 0) {
        return Digits(remaining.Hours(), "00") + ":" + Digits(remaining.Minutes(), "00") + ":" +
               Digits(remaining.Seconds(), "00");
    }
    return "";
}

std::string GameUtils::FormatSeconds(std::int32_t seconds) {
    // Below an hour the hour field is left out: 3599 gives 59:59. Longer times keep counting in
    // hours without a day part, so 90061 gives 25:01:01.
    if (seconds < 3600) return Digits(seconds / 60, "00") + ":" + Digits(seconds % 60, "00");
    return Digits(seconds / 3600, "00") + ":" + Digits(seconds / 60 % 60, "00") + ":" + Digits(seconds % 60, "00");
}

// The product is formed in float and only then widened for rounding. 0.125 with no decimals is
// 12.5, which rounds to the even 12.
std::string GameUtils::FormatPercent(float value, std::int32_t decimals) {
    const double percent = static_cast<double>(value * 100.0f);
    return engine::NumberFormatter::Format(RoundToEven(percent, decimals), "") + "%";
}

std::string GameUtils::FormatKilobytes(std::int64_t bytes) {
    // The factor is 1/1024, which a float holds exactly; 1536 bytes give 1.5.
    const float kilobytes = static_cast<float>(bytes) * 0.0009765625f;
    return engine::NumberFormatter::Format(kilobytes, "0.00") + "kb";
}

float GameUtils::BytesToMegabytes(std::int64_t bytes) { return static_cast<float>(bytes) * (1.0f / 1048576.0f); }

// Tries the largest unit first: 1500 has 0.0015 millions but 1.5 thousands, so it takes "K".
// Negative counts fail both tests and are printed in full.
std::string GameUtils::FormatKiloMega(std::int32_t count) {
    const float millions = static_cast<float>(count) / 1000000.0f;
    if (millions >= 1.0f) return engine::NumberFormatter::Format(millions, "f1") + "M";
    const float thousands = static_cast<float>(count) / 1000.0f;
    if (thousands >= 1.0f) return engine::NumberFormatter::Format(thousands, "f1") + "K";
    return std::to_string(count);
}

// Two uppercase digits per byte, high half first; HexToBytes reads them back and also takes
// lowercase.
std::string GameUtils::BytesToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::vector<std::uint8_t> GameUtils::HexToBytes(std::string_view hex) {
    const std::string compact = ReplaceTripleSpaces(hex);
    // Digits are read in pairs, so with an odd count the last one would be dropped without notice.
    if (compact.size() % 2 != 0) throw std::invalid_argument("hexadecimal text of odd length");
    std::vector<std::uint8_t> bytes(compact.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(HexDigit(compact[2 * i]) * 16 + HexDigit(compact[2 * i + 1]));
    return bytes;
}

// ---- Random numbers and order ----

std::int32_t GameUtils::RandomRange(std::int32_t min, std::int32_t max) {
    return engine::SystemRandom().Next(min, max);
}

// Swaps in place and returns the caller's own list, not a copy. One generator serves the whole
// pass, and an empty list is returned untouched.
std::vector<std::int32_t>& GameUtils::Shuffle(std::vector<std::int32_t>& list) {
    engine::SystemRandom generator;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = generator.Next(0, count - 1);
        if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
}

// The first total % parts entries carry one extra, so for a total of zero or more the values add
// up to it: 10 in 3 parts gives 4, 3, 3. With zero or negative parts the loop never runs, so
// nothing is divided and the result is empty.
std::vector<std::int32_t> GameUtils::SplitEvenly(std::int32_t total, std::int32_t parts) {
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < parts; ++i) values.push_back(total / parts + (i < total % parts ? 1 : 0));
    return values;
}

// ---- Texts ----

bool GameUtils::ContainsEmoji(std::string_view text) { return engine::Utf16AnyUnit(text, IsEmojiUnit); }

// Uses the same unit test as ContainsEmoji, so what one reports is what the other removes.
std::string GameUtils::RemoveEmoji(std::string_view text) { return engine::Utf16RemoveUnits(text, IsEmojiUnit); }

std::int32_t GameUtils::MeasureTextWidth(std::string_view text, const engine::ui::Text& label) {
    const std::shared_ptr<engine::ui::Font> font = label.font ? label.font : engine::ui::Font::Default();
    const auto size = static_cast<float>(label.fontSize);
    std::int32_t width = 0;
    for (char16_t unit : engine::ToUtf16(text)) {
        if (engine::IsSurrogate(unit)) continue; // half of a pair: no glyph of its own
        // Each advance is rounded before it is added, so three glyphs of 7.4 measure 21, where
        // rounding the sum would give 22.
        width += static_cast<std::int32_t>(std::lround(font->Advance(unit, size)));
    }
    return width;
}

// Takes numbers and also strings that hold a number. Unreadable text, a value out of float range
// or leftover characters are logged and give 0, so callers cannot tell such a failure from a real
// 0.
float GameUtils::JsonToFloat(const engine::Json& value) {
    const std::string text = JsonValueText(value);
    try {
        size_t used = 0;
        const float parsed = std::stof(text, &used);
        // stof stops at the first character it cannot use; for "12abc" it uses two of five, and
        // the text is refused.
        if (used == text.size()) return parsed;
    } catch (const std::exception&) {}
    engine::Debug::LogError("JsonToFloat error: " + text);
    return 0.0f;
}

// Accepts only ASCII letters, digits and underscore. An empty text fails here, although it passes
// IsAllNumbers and IsAllLetters.
bool GameUtils::IsWordText(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1); // "$" also matches before a final line feed
    if (text.empty()) return false;
    for (char c : text) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) return false;
    }
    return true;
}

// Goes by the engine's Unicode number test, not only the digits 0 to 9.
bool GameUtils::IsAllNumbers(std::string_view text) { return AllUnits(text, engine::IsNumber); }

bool GameUtils::IsAllLetters(std::string_view text) { return AllUnits(text, engine::IsLetter); }

// ---- Screen and UI ----

engine::Vector3 GameUtils::WorldToScreenPoint(const engine::Vector3& world) {
    const engine::Camera* camera = UICamera();
    // This overload has no way to report a missing camera in its result, so it throws; the one
    // below takes the camera from the caller.
    if (!camera) throw std::logic_error("GameUtils: no UI camera");
    return WorldToScreenPoint(*camera, world);
}

engine::Vector3 GameUtils::WorldToScreenPoint(const engine::Camera& camera, const engine::Vector3& world) {
    return camera.WorldToScreenPoint(world);
}

// None means that no point on the rect's plane was found for this screen position.
std::optional<engine::Vector3> GameUtils::ScreenPointOnRectPlane(const engine::RectTransform& rect,
                                                                 const engine::Vector2& screen) {
    return engine::ui::RectGeometry::ScreenPointOnPlane(rect, screen, CameraSeeing(rect));
}

engine::Vector2 GameUtils::ScreenToLocalPoint(const engine::RectTransform& rect, const engine::Vector2& screen) {
    const std::optional<engine::Vector3> world = ScreenPointOnRectPlane(rect, screen);
    // Zero is also what a hit on the rect's own origin gives. A caller that must tell a miss apart
    // needs ScreenPointOnRectPlane.
    if (!world) return engine::Vector2(0.0f);
    return engine::Vector2(rect.InverseTransformPoint(*world));
}

engine::Vector3 GameUtils::ScreenToWorldPointInRect(const engine::RectTransform& rect, const engine::Vector2& screen) {
    return ScreenPointOnRectPlane(rect, screen).value_or(engine::Vector3(0.0f));
}

float GameUtils::ReferenceScreenWidth() { return 720.0f; }

float GameUtils::ReferenceScreenHeight() {
    // Height that matches a width of 720 at the screen's aspect ratio: 1080 by 1920 gives 720 /
    // 0.5625 = 1280. The casts keep the fraction, as integer division would give 0 for a portrait
    // screen.
    return 720.0f / (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()));
}

// Returns whether the popup fits and, if not, a distance without sign; the caller must know the
// direction from the side it asked about.
std::pair<bool, float> GameUtils::FitInsideScreen(const engine::Transform& anchor, const engine::RectTransform& popup,
                                                  bool leftSide, std::int32_t factor, const engine::RectTransform&) {
    const float w = popup.rect().width;
    const float h = w * 0.5f;
    const float m = 1.0f;
    const float p = popup.localPosition().x;
    const float a = std::abs(anchor.localPosition().x);
    const float screenWidth = static_cast<float>(engine::Screen::width());
    if (leftSide) {
        // The popup's left edge, less the anchor's distance from its parent's origin, must stay at
        // least 1 unit in. With width 200, popup at 50, anchor at 30 and factor 1 it is 50 - 100 -
        // 30 = -80, so the distance is 200 - 30 = 170.
        if (p - h - a < m) return {false, std::abs(std::abs(w * static_cast<float>(factor)) - a)};
        return {true, 0.0f};
    }
    // On the right side positions are scaled by the screen width over 2000, while the half width
    // is not. On a screen 1000 wide, with half width 100, popup at 1900 and anchor at 0, the edge
    // is 100 + 950 = 1050, which is 51 past the limit of 999.
    const float s = screenWidth / 2000.0f;
    const float r = h + p * s - s * a;
    if (r > screenWidth - m) return {false, std::abs(std::abs(r) - std::abs(screenWidth - m))};
    return {true, 0.0f};
}

engine::Vector3 GameUtils::ScaleVector(const engine::Vector3& a, const engine::Vector3& b) { return a * b; }

// The quotient is cut toward zero, so the result takes the sign of a: -7 and 3 give -1. The
// divisor must not be zero and the quotient must fit 32 bits.
double GameUtils::FloatMod(double a, double b) {
    const auto quotient = static_cast<std::int32_t>(a / b);
    return a - quotient * b;
}

// Overwrites the layer of each descendant as well, whatever it was before.
void GameUtils::SetLayerRecursively(engine::GameObject& object, std::int32_t layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform()->children()) SetLayerRecursively(*child->gameObject(), layer);
}

// ---- Device, files and scenes ----

bool GameUtils::CanLoadScene(const std::string& sceneName) { return engine::SceneManager::CanLoad(sceneName); }

bool GameUtils::IsNetworkReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::optional<std::string> GameUtils::ReadStreamingAssetText(const std::string& fileName) {
    const std::string& folder = engine::Application::streamingAssetsPath();
    // A folder given as a URL cannot be opened as a plain file, as with assets packed inside an
    // Android package, so the activity reads it.
    if (folder.find("://") != std::string::npos) return engine::AndroidBridge::CallActivity("x_ReadFile", {fileName});
    std::ifstream file(std::filesystem::path(folder) / fileName);
    if (!file) return std::nullopt;
    std::string text;
    // Lines are joined without their breaks, and a carriage return at the end is dropped too. JSON
    // allows this because a raw line break can only stand between tokens; plain text would lose
    // its line structure.
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
    }
    return text;
}

// Does nothing when the path is missing or names a file. Subdirectories go first, then the
// remaining files together with the directory itself; a file system error throws and may leave
// part of the tree.
void GameUtils::DeleteDirectory(const std::string& path) {
    if (!std::filesystem::is_directory(path)) return;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_directory()) std::filesystem::remove_all(entry.path());
    }
    std::filesystem::remove_all(path);
}

// Creates missing parents too. Anything already at the path is left alone.
void GameUtils::EnsureDirectory(const std::string& path) {
    if (!std::filesystem::exists(path)) std::filesystem::create_directories(path);
}

// ---- AES text cipher ----

StringResult GameUtils::EncryptText(std::string_view plain, std::string_view key) {
    const auto keyBytes = engine::crypto::AsBytes(key);
    const auto cipher = engine::crypto::Aes128CbcEncrypt(keyBytes, keyBytes, engine::crypto::AsBytes(plain));
    if (!cipher) return StringResult::Fail(cipher.Error());
    return StringResult::Ok(engine::crypto::Base64Encode(cipher.Value()));
}

// Undoes EncryptText step by step and must use the key as the vector in the same way. Bad Base64
// and a failed decryption both come back as a failure with its cause.
StringResult GameUtils::DecryptText(std::string_view base64, std::string_view key) {
    const auto bytes = engine::crypto::Base64Decode(base64);
    if (!bytes) return StringResult::Fail(bytes.Error());
    const auto keyBytes = engine::crypto::AsBytes(key);
    const auto plain = engine::crypto::Aes128CbcDecrypt(keyBytes, keyBytes, bytes.Value());
    if (!plain) return StringResult::Fail(plain.Error());
    return StringResult::Ok(engine::crypto::ToText(plain.Value()));
}

StringResult GameUtils::TextCipherKey() { return BuildSettings::GetString("textCipherKey"); }

// Turns a missing key or a failed encryption into an exception, which lets ToJsonText return plain
// text but means SaveJsonFile can throw before it writes anything.
std::string GameUtils::Encipher(const std::string& text) {
    const StringResult key = TextCipherKey();
    if (!key) throw std::runtime_error(key.Error());
    StringResult cipher = EncryptText(text, key.Value());
    if (!cipher) throw std::runtime_error(cipher.Error());
    return std::move(cipher).Value();
}

std::string GameUtils::Decipher(const std::string& text) {
    const StringResult key = TextCipherKey();
    if (!key) throw std::runtime_error(key.Error());
    StringResult plain = DecryptText(text, key.Value());
    if (!plain) throw std::runtime_error(plain.Error());
    return std::move(plain).Value();
}

// ---- JSON file store ----

std::optional<std::string> GameUtils::ToJsonText(const engine::Json* value, bool cipher) {
    if (!value) return std::nullopt;
    std::string text = engine::WriteJson(*value);
    if (text.empty()) return std::nullopt;
    return cipher ? Encipher(text) : text;
}

// False means only that there was no text to save; a failed write throws instead, so callers need
// to handle both.
bool GameUtils::SaveJsonFile(const engine::Json* value, const std::string& path, bool cipher) {
    const std::optional<std::string> text = ToJsonText(value, cipher);
    if (!text) return false;
    // The mark goes in front of enciphered text as well, outside the cipher, so it has to be
    // removed before deciphering.
    const auto written = AtomicFileWriter::Write(path, std::string(kByteOrderMark) + *text);
    if (!written) {
        // Relies on the wording of AtomicFileWriter's failure text. Changing that text there would
        // move a full disk to the general message.
        const bool diskFull = written.Error().find("Disk full") != std::string::npos;
        throw std::runtime_error(std::string(diskFull ? "SaveJsonToFile ------>b    \n" : "SaveJsonToFile ------>\n") +
                                 written.Error());
    }
    return true;
}

// Reads the exact bytes and drops the mark if present, so files without one load as well. An empty
// file gives an empty text, because only the file's own error state is checked and not that of the
// string stream.
std::string GameUtils::ReadFileSkippingBom(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) throw std::runtime_error("cannot read " + path);
    std::string text = contents.str();
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

// A missing file, a failed read, a wrong key and malformed JSON all end as a log entry and none,
// so callers see no exception from those steps.
std::optional<engine::Json> GameUtils::LoadJsonFile(const std::string& path, bool cipher) {
    if (!std::filesystem::is_regular_file(path)) {
        engine::Debug::LogError("Json File Not found!!  Path: " + path);
        return std::nullopt;
    }
    try {
        std::string text = ReadFileSkippingBom(path);
        // The mark is already gone here, as it is not part of the Base64 text that Decipher
        // expects.
        if (cipher) text = Decipher(text);
        engine::Result<engine::Json> parsed = engine::ParseJson(text);
        if (!parsed) throw std::runtime_error(parsed.Error());
        return std::move(parsed).Value();
    } catch (const std::exception& error) {
        engine::Debug::LogError("Json Error: " + path);
        engine::Debug::LogError(std::string("Json Error: ") + error.what());
        return std::nullopt;
    }
}

// Empty text gives none without a log entry; other failures are logged first.
std::optional<engine::Json> GameUtils::ParseJsonText(std::string_view text, bool cipher) {
    if (text.empty()) return std::nullopt;
    try {
        const std::string plain = cipher ? Decipher(std::string(text)) : std::string(text);
        engine::Result<engine::Json> parsed = engine::ParseJson(plain);
        if (!parsed) throw std::runtime_error(parsed.Error());
        return std::move(parsed).Value();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Json Error: ") + error.what());
        return std::nullopt;
    }
}

// Only a missing or empty asset is logged and gives none. Unlike LoadJsonFile, a failed decipher
// or parse leaves as an exception, which the caller must expect.
std::optional<engine::Json> GameUtils::LoadStreamingAssetJson(const std::string& fileName, bool cipher) {
    const std::optional<std::string> text = ReadStreamingAssetText(fileName);
    if (!text || text->empty()) {
        engine::Debug::LogError("Json File Not found!!  Path: " + fileName);
        return std::nullopt;
    }
    const std::string plain = cipher ? Decipher(*text) : *text;
    engine::Result<engine::Json> parsed = engine::ParseJson(plain);
    if (!parsed) throw std::runtime_error(parsed.Error());
    return std::move(parsed).Value();
}

DeviceInfo GameUtils::GetDeviceInfo() {
    DeviceInfo info;
    utsname system{};
    // If the call fails, the three fields keep their defaults instead of taking text from an
    // unfilled structure.
    if (uname(&system) == 0) {
        info.deviceModel = system.machine;
        info.deviceName = system.nodename;
        info.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    info.deviceType = "Desktop";
    std::ifstream machineId("/etc/machine-id");
    // Takes the first line without its line feed. If the file cannot be opened, getline leaves the
    // identifier at its default.
    std::getline(machineId, info.deviceId);
    return info;
}

} // namespace Game
