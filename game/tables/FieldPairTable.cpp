/*
 * Freezes the declared bindings into numbered slots, then moves values between those slots and the
 * holders of the current row. Declarations must come first, then catchField once, and after that
 * each row is collected before its values are set or read.
 */
#include "game/tables/FieldPairTable.h"

namespace Game {

void FieldPairTable::_addField(FieldPair pair) {
    // The index is taken before the push, so the first column gets 0. A repeated name keeps both
    // bindings, but the name then finds the later one.
    mFiledNameToIndex[pair.name] = static_cast<int>(mListFields.size());
    mListFields.push_back(std::move(pair));
}

void FieldPairTable::catchField() {
    // The list moves over whole, so the indexes already stored in mFiledNameToIndex stay valid.
    mFields = std::move(mListFields);
    mListFields.clear();
    mObjects.assign(mFields.size(), nullptr);
    mCatchColumes.assign(mFields.size(), -1);
    mCatchFields = true;
    mCurIndex = 0;
}

void FieldPairTable::collect(void* holder) {
    // A holder past the last slot is counted but not stored.
    if (mCurIndex < static_cast<int>(mObjects.size())) mObjects[static_cast<std::size_t>(mCurIndex)] = holder;
    ++mCurIndex;
}

void FieldPairTable::SetValue(int index, TableValue& value) {
    auto slot = static_cast<std::size_t>(index);
    mFields[slot].setValue(mObjects[slot], value);
}

TableValue FieldPairTable::GetValue(int index) const {
    auto slot = static_cast<std::size_t>(index);
    return mFields[slot].getValue(mObjects[slot]);
}

int FieldPairTable::getFiledIndexByName(std::string_view column) const {
    auto found = mFiledNameToIndex.find(std::string(column));
    return found == mFiledNameToIndex.end() ? -1 : found->second;
}

} // namespace Game
