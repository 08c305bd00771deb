/*
 * Turns a brick's state into attributes and back, so both methods must use the same attribute
 * names. Save also writes PrefabName and MatID, which Load does not read: it sets type, level,
 * position and turn on a building that already exists.
 */
#include "game/townkit/BuildingElement.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "game/townkit/KitXml.h"

#include <cmath>
#include <string>
#include <utility>

namespace BE {

void BuildingElement::Save(const Building& building, pugi::xml_document& document) {
    if (!building.buildData) return;
    pugi::xml_node element = document.document_element().append_child("Building");
    const engine::Vector3 position = building.transform()->localPosition();
    element.append_attribute("Type").set_value(building.Type);
    element.append_attribute("Level").set_value(building.Level);
    element.append_attribute("TilePosX").set_value(KitXml::FloatText(position.x).c_str());
    element.append_attribute("TilePosY").set_value(KitXml::FloatText(position.y).c_str());
    element.append_attribute("TilePosZ").set_value(KitXml::FloatText(position.z).c_str());
    element.append_attribute("PrefabName").set_value(building.buildData->designID.c_str());
    // Rounded to whole degrees, because Load cuts off the fraction: 179.99 is saved as 180 and not
    // later taken for 179, which would swap the footprint.
    const std::string angle = engine::Format("{0:f0}", building.transform()->eulerAngles().y);
    element.append_attribute("Angle").set_value(angle.c_str());
    element.append_attribute("MatID").set_value(building.buildData->matID);
}

void BuildingElement::Load(Building& building, const pugi::xml_node& element) {
    // All attributes are read before the building is changed, so a throw leaves it as it was.
    const int type = KitXml::Int(element, "Type");
    const int level = KitXml::Int(element, "Level");
    const engine::Vector3 position(KitXml::Float(element, "TilePosX"), KitXml::Float(element, "TilePosY"),
                                   KitXml::Float(element, "TilePosZ"));
    const float angle = KitXml::Float(element, "Angle");
    building.Type = type;
    building.Level = level;
    building.transform()->SetLocalRotation(engine::QuaternionUtil::Euler(0.0f, angle, 0.0f));
    building.transform()->SetLocalPosition(position);
    // 90 and 270 leave a remainder of 90 and swap, while 0 and 180 do not. The swap acts on the
    // current tileSize, so that must still be the unturned footprint; a second Load at 90 would
    // swap it back.
    if (static_cast<long>(angle) % 180 != 0) std::swap(building.tileSize.x, building.tileSize.y);
}

} // namespace BE
