/*
 * Binds columns to members once and finds the holder anew on each access by calling a function on
 * the row, so no per-row collecting is needed. Declarations build mFields in order, and SetValue
 * and getValue take an index into it, while mFiledMap turns a column name into that index. The
 * table keeps no row pointer, so one set of bindings serves any number of rows.
 */
#pragma once

#include "game/tables/FieldPair.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game {

// A column binding that reaches each member's holder through a callback on the row.
template <class Row>
class FieldPairTable_v2 {
public:
    using HolderOf = std::function<void*(Row&)>;

    // mGetParamFun gives the holder as an untyped pointer, which has to match the holder type
    // inside mFiled. mIndex is the entry's own position in mFields.
    struct FieldPairInfo {
        HolderOf mGetParamFun;
        FieldPair mFiled;
        std::function<void(Row&, TableValue&)> mSetParamFun;
        int mIndex = 0;
    };

    template <class Get, class H, class T>
    void addFiled(Get holder, T H::*member, std::string_view column) {
        // Both halves are built from the same H, which keeps the erased pointer and the member
        // handle in agreement.
        addFiled(holderOf<H>(std::move(holder)),
                 FieldPair(std::make_shared<MemberHandleOf<H, T>>(member), std::string(column)));
    }

    void addFiled(HolderOf holder, FieldPair binding) {
        // The index is the size before the push, so the third binding gets 2.
        FieldPairInfo info{std::move(holder), std::move(binding), {}, static_cast<int>(mFields.size())};
        // The map takes a copy first, since the next line moves info away. With a repeated name
        // the map points to the later binding, while both remain in mFields.
        mFiledMap.insert_or_assign(info.mFiled.name, info);
        mFields.push_back(std::move(info));
    }

    template <class Get, class H, class E>
    void addArrayFiled(Get holder, std::vector<E> H::*member, std::initializer_list<std::string_view> columns) {
        // Wrapped once and copied into each element's binding, as is the shared handle.
        HolderOf reach = holderOf<H>(std::move(holder));
        auto handle = std::make_shared<MemberHandleOf<H, std::vector<E>>>(member);
        int index = 0;
        for (std::string_view column : columns)
            addFiled(reach, FieldPair(handle, index++, FieldPair::ArrayTypeOf<E>(), std::string(column)));
    }

    // Throws std::out_of_range for an index outside mFields, and TableError when the member
    // refuses the value.
    void SetValue(int index, Row& row, TableValue& value) const {
        const FieldPairInfo& info = mFields.at(static_cast<std::size_t>(index));
        info.mFiled.setValue(info.mGetParamFun(row), value);
    }

    TableValue getValue(int index, Row& row) const {
        const FieldPairInfo& info = mFields.at(static_cast<std::size_t>(index));
        return info.mFiled.getValue(info.mGetParamFun(row));
    }

    int getFiledIndexByName(const std::string& column) const {
        auto found = mFiledMap.find(column);
        return found == mFiledMap.end() ? -1 : found->second.mIndex;
    }

    // Throws std::out_of_range for an index that setCatchColume has not yet reached.
    int getCatchColume(int index) const { return mCatchColumes.at(static_cast<std::size_t>(index)); }

    void setCatchColume(int index, int column) {
        // Grows on demand and marks the gap with -1: setting index 3 on an empty list gives four
        // entries, the first three -1. The index must not be negative.
        if (static_cast<int>(mCatchColumes.size()) <= index)
            mCatchColumes.resize(static_cast<std::size_t>(index) + 1, -1);
        mCatchColumes[static_cast<std::size_t>(index)] = column;
    }

    int Count() const { return static_cast<int>(mFields.size()); }

private:
    template <class H, class Get>
    static HolderOf holderOf(Get holder) {
        // The cast to H* comes before the erasure to void*, because MemberHandleOf casts straight
        // back to H*. If the callback returned a derived pointer, skipping this step could lose a
        // base offset.
        return [holder = std::move(holder)](Row& row) -> void* { return static_cast<H*>(holder(row)); };
    }

    std::vector<FieldPairInfo> mFields;
    std::unordered_map<std::string, FieldPairInfo> mFiledMap;
    std::vector<int> mCatchColumes;
};

} // namespace Game
