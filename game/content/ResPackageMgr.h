#pragma once

#include "game/core/Singleton.h"

#include <string>

namespace Game {

// Stand-in for the asset package selection until its subsystem is built.
class ResPackageMgr : public Singleton<ResPackageMgr> {
public:
    void UseTablePackage() { currentPackageName = "InitialResTable"; }
    void UseScenePackage() { currentPackageName = "InitialResScene"; }
    void UseThemePackage(int themeId) { currentPackageName = "Theme" + std::to_string(themeId); }

    std::string currentPackageName;
};

} // namespace Game
