#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gl/UiMesher.h"

namespace engine::ui {
class CanvasGroup;
class CanvasScaler;
class Image;
class Mask;
class RawImage;
class Text;
} // namespace engine::ui

namespace engine::gl {

// The world-space meshes of the graphics drawn, kept from one build to the next and made
// again only when what they are made from changed: the graphic's pose stamp, the hierarchy,
// its vertices and material versions, colour with group alpha, and the fields of its kind.
// Graphics with mesh modifiers on their object are meshed every time (their fields are
// plain members nobody marks). Plain-colour meshes sample the atlas's white texels.
class UiMeshCache {
public:
    explicit UiMeshCache(GlyphAtlas& atlas) : atlas_(atlas), mesher_(atlas) {}

    // A graphic as the draw list takes it: its mesh (none when it draws nothing or the mask on
    // its object hides it), and whether an object above it has a mask that may clip it.
    struct Drawn {
        const UiMesh* mesh = nullptr;
        long long made = 0; // which build made the mesh: a new number whenever it is made again
        bool maskAbove = false;
    };

    // The graphic's mesh, made again when stale. `slot` (its place in the draw order) finds the
    // graphic's entry without a lookup while the order stays the same.
    Drawn Get(ui::Graphic& graphic, std::size_t slot = 0);
    // Once a frame: drops the meshes of graphics not asked for in this frame or the one before.
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    // Meshes made so far (cache misses).
    long long builds() const { return builds_; }

    // Everything a graphic's mesh is made from that can change without a mark.
    struct Inputs {
        std::uint64_t pose = 0;
        std::uint64_t hierarchy = 0;
        std::uint64_t atlas = 0;
        const void* material = nullptr;
        const void* source = nullptr; // sprite, texture or font
        int vertices = 0;
        int materialVersion = 0;
        int kind[4] = {};
        float values[9] = {};
        bool operator==(const Inputs&) const = default;
    };

private:
    // What a graphic's mesh depends on that changes only with the hierarchy.
    struct Surroundings {
        std::vector<const ui::CanvasGroup*> groups; // enabled, nearest first
        const ui::CanvasScaler* scaler = nullptr;   // of the root canvas
        bool modified = false;                      // has mesh modifiers: never reused
        const ui::Mask* ownMask = nullptr;          // on the graphic's object
        bool maskAbove = false;
    };
    // The graphic as its kind, found once.
    struct Kind {
        const ui::Text* text = nullptr;
        const ui::Image* image = nullptr;
        const ui::RawImage* raw = nullptr;
    };
    struct Entry {
        Inputs inputs;
        Kind kind;
        Surroundings around;
        UiMesh mesh;
        long long made = 0;
        bool draws = false;
        int used = 0; // frame
    };

    Inputs InputsOf(const ui::Graphic& graphic, const Entry& entry) const;
    void Make(ui::Graphic& graphic, Entry& entry);
    // The graphic's entry, marked used in this frame; `added` when it is new.
    Entry& EntryOf(const ui::Graphic& graphic, std::size_t slot, bool& added);

    GlyphAtlas& atlas_;
    UiMesher mesher_;
    std::unordered_map<int, Entry> entries_;
    std::vector<std::pair<int, Entry*>> slots_; // instance id and entry by draw-order place
    int swept_ = -1;                            // frame
    int counted_ = -1;                          // the frame usedNow_ counts
    std::size_t usedNow_ = 0;                   // entries asked for in that frame
    long long builds_ = 0;
};

} // namespace engine::gl
