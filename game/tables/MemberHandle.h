/*
 * Lets the table code read and write members without knowing their types: a MemberHandleOf keeps a
 * typed member pointer behind the MemberHandle interface, and holders travel as void*. Scalars are
 * stored only on an exact type match, while array elements are converted first. Bad writes throw
 * TableError, whereas reads that cannot be served return the empty value. Handles keep no row
 * state, so several bindings can share one.
 */
#pragma once

#include "game/tables/TableError.h"
#include "game/tables/TableValue.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Game {

// Type-erased access to one member of a holder type, made from a member pointer.
class MemberHandle {
public:
    virtual ~MemberHandle() = default;
    // Stores the value unchanged; throws TableError when its type is not the member's.
    virtual void Set(void* holder, TableValue& value) const = 0;
    // Gives a copy of a scalar member, and the empty value for any other member type.
    virtual TableValue Get(const void* holder) const = 0;
    // Array members only: element access, the value converted to the element type.
    virtual void SetElement(void* holder, int index, TableValue& value) const = 0;
    // Gives the empty value for an index outside the array or a member that is not an array.
    virtual TableValue GetElement(const void* holder, int index) const = 0;
    // Returns an empty string, not null, for members that are not scalars.
    virtual const char* TypeWord() const = 0;
};

// Name of a value's kind, for messages.
const char* TableValueKindName(const TableValue& value);

// The match is exact, so bool, enums and other integer widths are not table scalars. A type added
// here also needs a word in tableTypeWord and a place in TableValue.
template <class T>
constexpr bool isTableScalar = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                               std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// The empty word marks a non-scalar, which Set tests for when it builds its message.
template <class T>
constexpr const char* tableTypeWord() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "uint";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return "";
}

// A table value read as an array element type (int, float or text).
template <class E>
E convertElement(TableValue& value);
// Declared here because the general template has no body: every user must pick up these versions,
// which are defined in MemberHandle.cpp.
template <>
std::int32_t convertElement<std::int32_t>(TableValue& value);
template <>
float convertElement<float>(TableValue& value);
template <>
std::string convertElement<std::string>(TableValue& value);

// The void* passed in must have been made from an H*, as it is cast back without a check. A
// pointer to a derived type has to be converted to H* first.
template <class H, class T>
class MemberHandleOf final : public MemberHandle {
public:
    explicit MemberHandleOf(T H::*member) : member_(member) {}

    void Set(void* holder, TableValue& value) const override {
        if constexpr (isTableScalar<T>) {
            // Only the same alternative matches: an int 7 meant for a float member falls through
            // to the throw.
            if (T* typed = std::get_if<T>(&value)) {
                // Moves a string out of value, so the caller's copy must not be relied on
                // afterwards.
                static_cast<H*>(holder)->*member_ = std::move(*typed);
                return;
            }
        }
        // For an int value and a float member this reads "a int value cannot be stored in a float
        // member"; a vector member is called "non-table".
        throw TableError(std::string("a ") + TableValueKindName(value) + " value cannot be stored in a " +
                         (*tableTypeWord<T>() ? tableTypeWord<T>() : "non-table") + " member");
    }

    TableValue Get(const void* holder) const override {
        if constexpr (isTableScalar<T>)
            return static_cast<const H*>(holder)->*member_;
        else
            return std::monostate{};
    }

    void SetElement(void* holder, int index, TableValue& value) const override {
        if constexpr (isArray) {
            auto& array = static_cast<H*>(holder)->*member_;
            // The array is never grown here, so the holder must size it beforehand: with three
            // elements, 0 to 2 are accepted and 3 throws. An empty array refuses every index.
            if (index < 0 || index >= static_cast<int>(array.size()))
                throw TableError("array element " + std::to_string(index) + " is outside the array");
            // The conversion may throw, and then the old element stays in place.
            array[static_cast<std::size_t>(index)] = convertElement<typename T::value_type>(value);
        } else {
            throw TableError("the member is not an array");
        }
    }

    TableValue GetElement(const void* holder, int index) const override {
        if constexpr (isArray) {
            const auto& array = static_cast<const H*>(holder)->*member_;
            // Reading is lenient where SetElement throws, so a short array simply shows empty
            // cells.
            if (index < 0 || index >= static_cast<int>(array.size())) return std::monostate{};
            return array[static_cast<std::size_t>(index)];
        } else {
            return std::monostate{};
        }
    }

    const char* TypeWord() const override { return tableTypeWord<T>(); }

private:
    // Lists exactly the vectors whose element type has a convertElement version; any other vector
    // is treated as not an array.
    static constexpr bool isArray = std::is_same_v<T, std::vector<std::int32_t>> ||
                                    std::is_same_v<T, std::vector<float>> ||
                                    std::is_same_v<T, std::vector<std::string>>;
    T H::*member_;
};

} // namespace Game
