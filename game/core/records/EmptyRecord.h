#pragma once

namespace Game {

struct EmptyRecord {};

} // namespace Game
