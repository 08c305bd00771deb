#pragma once

#include "engine/text/Json.h"

namespace Game {

// Base of every saved record: writes itself as a JSON object and fills itself from one.
// The shared dirty flag tells that the local save changed since its file was written.
class ModelDataBase {
public:
    virtual ~ModelDataBase() = default;

    virtual engine::Json ToJson() const { return engine::Json(); }
    // False when a member had the wrong kind; the other members still load (JsonRecord).
    virtual bool FromJson(const engine::Json&) { return true; }

    static void SetDirty(bool dirty) { bDirty = dirty; }
    static bool IsDirty() { return bDirty; }

    static inline bool bDirty = false;

protected:
    ModelDataBase() = default;
    ModelDataBase(const ModelDataBase&) = default;
    ModelDataBase& operator=(const ModelDataBase&) = default;
};

} // namespace Game
