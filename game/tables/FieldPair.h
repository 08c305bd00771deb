#pragma once

#include "game/tables/MemberHandle.h"

#include <memory>
#include <string>

namespace Game {

// Binds one column to one member (or to one element of an array member) of a holder.
class FieldPair {
public:
    enum class ArrayType { eInt32 = 0, eSingle = 1, eString = 2 };

    FieldPair(std::shared_ptr<const MemberHandle> member, std::string column);
    FieldPair(std::shared_ptr<const MemberHandle> member, int elementIndex, ArrayType elementType,
              std::string column);

    void setValue(void* holder, TableValue& value) const;
    TableValue getValue(const void* holder) const;
    TableValue _getValue(const void* holder) const;

    std::string name;
    std::shared_ptr<const MemberHandle> filed;
    ArrayType type = ArrayType::eInt32;
    int fieldIndex = -1;
};

} // namespace Game
