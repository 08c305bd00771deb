#pragma once

#include "engine/text/OrderedMap.h"

#include <cstdint>
#include <memory>

namespace Game {

// Records kept by id, in the order they were added.
template <class Record>
using RecordMap = engine::OrderedMap<std::int32_t, std::unique_ptr<Record>>;

} // namespace Game
