#pragma once

namespace BE {

class SceneTown;

// The town-builder kit's side of the build controller: what its buttons open and how its level
// file is kept. The kit installs one; without it the controller's kit operations do nothing.
class SceneTownKit {
public:
    virtual ~SceneTownKit() = default;

    // Plays the click and opens the kit shop on its gem packs.
    virtual void OnButtonGemShop() = 0;
    // Opens the kit shop on its buildings.
    virtual void OnButtonShop() = 0;
    // Plays the click and opens the kit shop on the house.
    virtual void OnButtonHouse() = 0;
    // Plays the click and opens the kit options.
    virtual void OnButtonOption() = 0;
    // Plays the click.
    virtual void OnButtonAttack() = 0;
    // Plays the click; a result of 0 quits the application.
    virtual void MessageBoxResult(int result) = 0;
    // Writes the controller's level file with its stage root's step count; false when not written.
    virtual bool SaveLevel(SceneTown& town) = 0;
    // Reads the controller's level file (writing a fresh one first when there is none) into its
    // fields and its stage root's step count; false when the file does not read.
    virtual bool LoadLevel(SceneTown& town) = 0;

    // The installed kit, or none.
    static SceneTownKit* Installed();
    // Installs `kit` (none uninstalls); the caller keeps it alive while installed.
    static void Install(SceneTownKit* kit);
};

} // namespace BE
