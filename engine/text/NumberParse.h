#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Number and bool parsing with the platform's default rules in the invariant/en-US culture.
// Integers: optional white space (space, \t \n \v \f \r) around an optional leading '+' or '-'
//   and decimal digits; no group separators; a value outside the type fails.
// Floats: the same plus a '.' decimal point, an exponent (e or E, optional sign, digits) and ','
//   group separators in the whole part after its first digit; "NaN", "Infinity" and "-Infinity";
//   a value too large for the type fails, a tiny one gives zero. A float is read as a double first.
// Bools: "true" or "false" in any letter case, with white space around.
// TryParse* leave 0 (false) in result on failure; Parse* throw FormatError.
bool TryParseInt(std::string_view text, int& result);
bool TryParseLong(std::string_view text, std::int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseBool(std::string_view text, bool& result);

int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

} // namespace engine
