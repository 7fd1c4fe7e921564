// Crash-avoidance code tables: units, dimension, status and range letters.
#pragma once

#include <string>

namespace yq::tca {

// The dimension of a units code ("G" codes "ACCELERATION"); sets the unit name where the table gives one.
// The code is trimmed of blanks in place, and a blank code becomes "NON". An unknown code gives the
// empty dimension and leaves the unit name as it was.
std::string LookUpUnit(std::string& code, std::string& unitName);
// The same table with the code taken as given.
std::string LookUpUnitAsGiven(const std::string& code, std::string& unitName);
// One-letter dimension of a units code; '_' for none.
char DimensionLetter(const std::string& code);
// One-letter class of a data-status code.
char StatusLetter(const std::string& code);
// One-letter class of a value: below 15 '0', then 'a' to 'g'; '_' for a value that is not a number.
char RangeLetter(int value);
char RangeLetter(double value);

} // namespace yq::tca
