#pragma once

namespace Game {

// The rule the build views apply before they take a pointer press: on Android and iPhone a
// touch must exist and the first must not be over a UI element; elsewhere the pointer must not
// be over a UI element.
class ViewInputRule {
public:
    static bool AcceptsPointer();
};

} // namespace Game
