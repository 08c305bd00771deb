#pragma once

#include "game/core/records/JsonRecord.h"
#include "game/core/records/ModelDataBase.h"
#include "game/core/records/RecordReadLog.h"

namespace Game {

// A saved record whose JSON form is its `Fields` list: `class SetData : public JsonModelData<SetData>`.
template <class Self>
class JsonModelData : public ModelDataBase {
public:
    static constexpr bool kJsonRecord = true;

    engine::Json ToJson() const override { return JsonRecord::ToJson(static_cast<const Self&>(*this)); }
    // False when a member had the wrong kind (logged); the other members still load.
    bool FromJson(const engine::Json& json) override {
        return JsonRecord::ReadInto(json, static_cast<Self&>(*this), RecordReadLog::Report);
    }
};

} // namespace Game
