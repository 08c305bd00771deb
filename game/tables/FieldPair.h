#pragma once

#include "game/tables/MemberHandle.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Game {

// Binds one column to one member (or to one element of an array member) of a holder.
class FieldPair {
public:
    enum class ArrayType {
        eInt32 = 0,
        eSingle = 1,
        eString = 2
    };

    // Element kind of an array member of element type E.
    template <class E>
    static constexpr ArrayType ArrayTypeOf() {
        if constexpr (std::is_same_v<E, float>)
            return ArrayType::eSingle;
        else if constexpr (std::is_same_v<E, std::string>)
            return ArrayType::eString;
        else
            return ArrayType::eInt32;
    }

    FieldPair(std::shared_ptr<const MemberHandle> member, std::string column);
    FieldPair(std::shared_ptr<const MemberHandle> member, int elementIndex, ArrayType elementType, std::string column);

    void setValue(void* holder, TableValue& value) const;
    TableValue getValue(const void* holder) const;
    TableValue _getValue(const void* holder) const;

    std::string name;
    std::shared_ptr<const MemberHandle> filed;
    ArrayType type = ArrayType::eInt32;
    int fieldIndex = -1;
};

} // namespace Game
