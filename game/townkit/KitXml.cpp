/*
 * Turns attributes of the kit's XML files into numbers, text and integer lists, and writes values
 * back. Reads go through Required, and integers through ParseIntPart, so a missing attribute or
 * malformed number ends in a KitFileError naming it instead of a silent default.
 */
#include "game/townkit/KitXml.h"

#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"

namespace BE {

namespace {

pugi::xml_attribute Required(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // A missing pugixml attribute reads as an empty string, so without this check it would pass
    // for an empty value.
    if (!attribute) throw KitFileError(std::string(node.name()) + " has no attribute " + name);
    return attribute;
}

int ParseIntPart(const std::string& text, const char* what) {
    int value = 0;
    if (!engine::TryParseInt(text, value)) throw KitFileError(std::string(what) + " is not a whole number: " + text);
    return value;
}

} // namespace

int KitXml::Int(const pugi::xml_node& node, const char* name) {
    return ParseIntPart(Required(node, name).value(), name);
}

float KitXml::Float(const pugi::xml_node& node, const char* name) {
    float value = 0.0f;
    const std::string text = Required(node, name).value();
    if (!engine::TryParseFloat(text, value)) throw KitFileError(std::string(name) + " is not a number: " + text);
    return value;
}

std::string KitXml::Text(const pugi::xml_node& node, const char* name) { return Required(node, name).value(); }

std::vector<int> KitXml::IntList(const pugi::xml_node& node, const char* name) {
    return SplitInts(Required(node, name).value(), name);
}

std::vector<int> KitXml::SplitInts(const std::string& text, const char* what) {
    std::vector<int> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For "3,5" the first pass takes "3" and sets start to 2; the second finds no comma, and
        // the huge count makes substr run to the end. Empty text still yields one part, the empty
        // string.
        values.push_back(ParseIntPart(text.substr(start, comma - start), what));
        if (comma == std::string::npos) return values;
        start = comma + 1;
    }
}

// SplitInts reads the result back: 3 and 5 become "3,5". An empty list gives empty text.
std::string KitXml::JoinInts(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    return text;
}

void KitXml::AppendValue(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).append_attribute("value").set_value(value.c_str());
}

std::string KitXml::FloatText(float value) { return engine::Format("{0}", value); }

} // namespace BE
