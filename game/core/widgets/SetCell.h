#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <utility>

namespace Game {

class Model_TableItem;

// One set cell in the lists of other features (a limited sale). The collection's set cell
// implements it and installs the builder of its template.
class SetCell {
public:
    using Builder = std::function<void(engine::GameObject& cell)>;

    // Makes `build` the builder of cell templates (replacing any before).
    static void InstallBuilder(Builder build) { builder_ = std::move(build); }
    // Builds a cell on `cell`; nothing without a builder.
    static void Build(engine::GameObject& cell) {
        if (builder_) builder_(cell);
    }

    // Shows the model's set; true when it is owned and being built.
    virtual bool Init(const Model_TableItem& model) = 0;

protected:
    SetCell() = default;
    SetCell(const SetCell&) = default;
    SetCell& operator=(const SetCell&) = default;
    virtual ~SetCell() = default;

private:
    static inline Builder builder_;
};

} // namespace Game
