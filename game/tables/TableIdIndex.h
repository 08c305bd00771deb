#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Game {

// Row positions by text id in one open-addressed array. The ids stay in the rows (the caller
// reads one back through `idAt(position)`), so the index allocates when it grows, never per row.
class TableIdIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Room for `count` ids without growing.
    void Reserve(std::size_t count);
    void Clear();
    std::size_t Count() const { return count_; }

    // The position stored under `id`, or npos.
    template <class IdAt>
    std::size_t Find(std::string_view id, const IdAt& idAt) const;
    // Stores `position` under `id`; false (nothing changed) when the id is present.
    template <class IdAt>
    bool Insert(std::string_view id, std::size_t position, const IdAt& idAt);
    // Drops `id`; false when it is absent.
    template <class IdAt>
    bool Erase(std::string_view id, const IdAt& idAt);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kEmpty;
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    static std::uint32_t HashOf(std::string_view id) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
    }
    std::size_t Mask() const { return slots_.size() - 1; }
    // The slot holding `id`, or the empty slot where it would go.
    template <class IdAt>
    std::size_t Probe(std::string_view id, std::uint32_t hash, const IdAt& idAt) const;
    void Rehash(std::size_t slotCount);
    // Closes the gap left at `hole` by moving later entries of its probe run back.
    void CloseGap(std::size_t hole);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

template <class IdAt>
std::size_t TableIdIndex::Probe(std::string_view id, std::uint32_t hash, const IdAt& idAt) const {
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
        const Slot& slot = slots_[at];
        if (slot.position == kEmpty || (slot.hash == hash && idAt(slot.position) == id)) return at;
    }
}

template <class IdAt>
std::size_t TableIdIndex::Find(std::string_view id, const IdAt& idAt) const {
    if (count_ == 0) return npos;
    const Slot& slot = slots_[Probe(id, HashOf(id), idAt)];
    return slot.position == kEmpty ? npos : slot.position;
}

template <class IdAt>
bool TableIdIndex::Insert(std::string_view id, std::size_t position, const IdAt& idAt) {
    if (2 * (count_ + 1) > slots_.size()) Reserve(count_ + 1 > 8 ? 2 * (count_ + 1) : 8);
    const std::uint32_t hash = HashOf(id);
    Slot& slot = slots_[Probe(id, hash, idAt)];
    if (slot.position != kEmpty) return false;
    slot = {hash, static_cast<std::uint32_t>(position)};
    ++count_;
    return true;
}

template <class IdAt>
bool TableIdIndex::Erase(std::string_view id, const IdAt& idAt) {
    if (count_ == 0) return false;
    const std::size_t at = Probe(id, HashOf(id), idAt);
    if (slots_[at].position == kEmpty) return false;
    --count_;
    CloseGap(at);
    return true;
}

} // namespace Game
