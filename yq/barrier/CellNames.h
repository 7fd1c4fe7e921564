// Load-cell names of barrier faces and the places of standard cells: the
// rules that the barrier programs share, whatever their own layout kinds.
#pragma once

#include <string>
#include <string_view>

namespace yq::barrier {

// The number at the start of the text as atoi reads it: 0 without digits.
int LeadingNumber(std::string_view text);

// Six-character names, "LC" + two-digit row number + column number (the
// column number is the rest of the name).
int SixCharacterRowNumber(const std::string& name);
int SixCharacterColumnNumber(const std::string& name);
std::string SixCharacterName(int rowNumber, int columnNumber); // "LC%.2d%.2d"

// The 14-row barrier of fifty-millimetre cells: the top row is number 14,
// the bottom row 13, and the middle rows 1 to 12 are numbered 13 - row, so
// that a name reads back to its row.
int TallBarrierRow(int rowNumber);
int TallBarrierRowNumber(int row);

// Four-character names of a barrier laid out by the user: the row character
// is a letter ("A" on) or a number ("1" to "9", then "A" for 10 and on),
// counted from the top or the bottom row; the column character a number or a
// letter, counted from the left. The inverse functions answer -1 for a
// character that is neither.
char RowCharacter(int row, int rows, bool fromTop, bool letters);
int RowOfCharacter(char c, int rows, bool fromTop, bool letters);
char ColumnCharacter(int column, bool digits);
int ColumnOfCharacter(char c, bool digits);

// The standard barriers with four-character names: the 4 x 9 face (rows
// "D" at the top to "A", columns "1" to "9") and the 2 x 3 faces with rows
// "B" and "A" or, without row "B", cells "LCA1" to "LCA6" ("LCA1" to "LCA3"
// the upper row). Parse answers row and column before any range check.
enum class StandardFace { Grid4x9, Grid2x3, Grid2x3OneRow };
void ParseStandardName(StandardFace face, const std::string& name, int& row, int& column);
std::string StandardName(StandardFace face, int row, int column);

// Centres of the standard faces' cells, mm: the 4 x 9 face's unequal rows
// (66.675 for any row below them), its columns 234.22 apart about the middle
// one; the 2 x 3 faces' rows at 764.9 and 355.9, columns 688.5 apart.
double Grid4x9RowCentre(int row);
double Grid4x9ColumnCentre(int column);
double Grid2x3RowCentre(int row);
double Grid2x3ColumnCentre(int column);
// A face of equal cells: the bottom row's lower edge at the ground height,
// the columns about the middle of the face.
double RegularRowCentre(int row, int rows, double groundHeight, double cellHeight);
double RegularColumnCentre(int column, int columns, double cellWidth);

} // namespace yq::barrier
