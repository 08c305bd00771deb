#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace BE {

// A kit file element that does not read: a missing or malformed attribute or value.
class KitFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Attribute reading and writing of the kit's XML files, numbers in the en-US form.
class KitXml {
public:
    // The attribute as an integer; throws KitFileError when missing or not a number.
    static int Int(const pugi::xml_node& node, const char* name);
    static float Float(const pugi::xml_node& node, const char* name);
    static std::string Text(const pugi::xml_node& node, const char* name);
    // The attribute split at "," with every part an integer; throws KitFileError otherwise.
    static std::vector<int> IntList(const pugi::xml_node& node, const char* name);
    // The text split at "," with every part an integer; throws KitFileError naming `what` otherwise.
    static std::vector<int> SplitInts(const std::string& text, const char* what);
    static std::string JoinInts(const std::vector<int>& values);
    // Appends a child element with one attribute "value".
    static void AppendValue(pugi::xml_node parent, const char* name, const std::string& value);
    // A float as the platform writes it ("0.5", "1E-05").
    static std::string FloatText(float value);
};

} // namespace BE
