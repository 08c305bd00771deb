#pragma once

#include "game/build/Building.h"

#include <pugixml.hpp>

namespace BE {

// One brick of the kit as a "Building" element of a level document: type, level, local
// position, turn about the vertical axis and its design and material ids.
class BuildingElement {
public:
    // Appends the brick's element to the document's root; nothing for a brick without a record.
    static void Save(const Building& building, pugi::xml_document& document);
    // Takes type, level, position and turn from the element; a turn of 90 or 270 degrees swaps
    // the footprint. Throws KitFileError on a missing or malformed attribute.
    static void Load(Building& building, const pugi::xml_node& element);
};

} // namespace BE
