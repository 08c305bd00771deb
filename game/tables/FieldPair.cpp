/*
 * Routes one column's reads and writes either to a whole member or to one element of an array
 * member, with fieldIndex alone making the choice.
 */
#include "game/tables/FieldPair.h"

namespace Game {

FieldPair::FieldPair(std::shared_ptr<const MemberHandle> member, std::string column)
    : name(std::move(column)), filed(std::move(member)) {}

FieldPair::FieldPair(std::shared_ptr<const MemberHandle> member, int elementIndex, ArrayType elementType,
                     std::string column)
    : name(std::move(column)), filed(std::move(member)), type(elementType), fieldIndex(elementIndex) {}

// With the default fieldIndex of -1 the value must already have the member's exact type, while an
// index such as 2 goes through SetElement, which converts it.
void FieldPair::setValue(void* holder, TableValue& value) const {
    if (fieldIndex < 0)
        filed->Set(holder, value);
    else
        filed->SetElement(holder, fieldIndex, value);
}

TableValue FieldPair::getValue(const void* holder) const {
    return fieldIndex < 0 ? filed->Get(holder) : filed->GetElement(holder, fieldIndex);
}

// Ignores fieldIndex, so a binding to an array element yields the empty value here.
TableValue FieldPair::_getValue(const void* holder) const { return filed->Get(holder); }

} // namespace Game
