/*
 * Maps column names to members of a row and remembers, slot by slot, which object holds each
 * member. The same CollectFields call serves both passes, with mCatchFields deciding whether it
 * declares a binding or records a holder. Slots are matched purely by call order, so a row has to
 * make the same calls in the same order on each pass.
 */
#pragma once

#include "game/tables/FieldPair.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

// The column bindings of one table. A row's CollectFields runs twice: once to declare the
// bindings (declaration pass), then once per row to collect that row's holders (collect pass).
class FieldPairTable {
public:
    template <class H, class T>
    void addField(H* holder, T H::*member, std::string_view column) {
        // The declaration pass uses only the member pointer and name; the collect pass uses only
        // the holder.
        if (!mCatchFields)
            _addField(FieldPair(std::make_shared<MemberHandleOf<H, T>>(member), std::string(column)));
        else
            collect(holder);
    }

    template <class H, class E>
    void addArrayFileds(H* holder, std::vector<E> H::*member, std::initializer_list<std::string_view> columns) {
        if (!mCatchFields) {
            // One handle is shared by all the columns, which differ only in their element index.
            auto handle = std::make_shared<MemberHandleOf<H, std::vector<E>>>(member);
            int index = 0;
            for (std::string_view column : columns)
                _addField(FieldPair(handle, index++, FieldPair::ArrayTypeOf<E>(), std::string(column)));
        } else {
            // Repeats the holder once per column to keep later slots aligned: three array columns
            // after one scalar take slots 1 to 3.
            for (std::size_t i = 0; i < columns.size(); ++i) collect(holder);
        }
    }

    void _addField(FieldPair pair);
    void catchField();
    // Rewinds the slot counter before the next row is collected; the bindings and old holders
    // stay.
    void clear() { mCurIndex = 0; }
    bool isCatched() const { return mCatchFields; }
    // Before catchField the bindings sit in mListFields, so both lists are checked.
    bool isEmpty() const { return mFields.empty() && mListFields.empty(); }
    // Stays 0 until catchField has moved the declarations over.
    int Count() const { return static_cast<int>(mFields.size()); }
    const FieldPair& Field(int index) const { return mFields[static_cast<std::size_t>(index)]; }

    // The row's holders must have been collected, as slots start out null. A string may be moved
    // out of value.
    void SetValue(int index, TableValue& value);
    TableValue GetValue(int index) const;
    // Matches the exact spelling and gives -1 for an unknown column.
    int getFiledIndexByName(std::string_view column) const;
    int getCatchColume(int index) const { return mCatchColumes[static_cast<std::size_t>(index)]; }
    void setCatchColume(int index, int column) { mCatchColumes[static_cast<std::size_t>(index)] = column; }

private:
    void collect(void* holder);

    std::vector<void*> mObjects;
    std::vector<FieldPair> mFields;
    std::vector<FieldPair> mListFields;
    std::unordered_map<std::string, int> mFiledNameToIndex;
    // One entry per slot, -1 until setCatchColume records a column.
    std::vector<int> mCatchColumes;
    bool mCatchFields = false;
    int mCurIndex = 0;
};

} // namespace Game
