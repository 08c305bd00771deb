#pragma once

namespace Game {

// The package download window.
class ContentWindows {
public:
    // Registers each template under "UI/" + its name, unless the path has one already.
    static void RegisterTemplates();
};

} // namespace Game
