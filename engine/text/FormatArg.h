#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of engine::Format, held by reference for the duration of the call.
// Numbers take number formats; text, bool ("True"/"False") and char ignore the format;
// any other type prints through its ToString(format) or, ignoring the format, ToString().
class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
        FormatArg(T value)
        : kind_(Kind::Signed), bits_(sizeof(T) * 8) {
        value_.i = value;
    }

    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        FormatArg(T value)
        : kind_(Kind::Unsigned) {
        value_.u = value;
    }

    FormatArg(bool value) : kind_(Kind::Bool) { value_.b = value; }
    FormatArg(char value) : kind_(Kind::Char) { value_.c = value; }
    FormatArg(float value) : kind_(Kind::Float) { value_.f = value; }
    FormatArg(double value) : kind_(Kind::Double) { value_.d = value; }
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}

    template <class T>
    requires(HasFormattedToString<T> || HasToString<T>) FormatArg(const T& value)
        : kind_(Kind::Object), object_(&value), print_(&Print<T>) {}

    // Throws FormatError when the format does not apply to the value.
    std::string ToString(std::string_view format) const;

private:
    enum class Kind {
        Signed,
        Unsigned,
        Bool,
        Char,
        Float,
        Double,
        Text,
        Object
    };

    template <class T>
    static std::string Print(const void* object, std::string_view format) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (HasFormattedToString<T>)
            return value.ToString(format);
        else
            return value.ToString();
    }

    Kind kind_;
    int bits_ = 64;
    union {
        std::int64_t i;
        std::uint64_t u;
        bool b;
        char c;
        float f;
        double d;
    } value_{};
    std::string_view text_;
    const void* object_ = nullptr;
    std::string (*print_)(const void*, std::string_view) = nullptr;
};

} // namespace engine
