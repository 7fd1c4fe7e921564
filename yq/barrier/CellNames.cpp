// Load-cell names and standard cell places.
#include "yq/barrier/CellNames.h"

#include <array>
#include <cstdio>

namespace yq::barrier {

namespace {

// Translates between the names of barrier load cells, their 0-based rows and columns, and their
// centres in millimetres. Rows count down from the top, so row 0 has the greatest height. The
// functions that write a name and those that read it come in pairs and must change together, or
// names stop reading back to their cells. Reading does not check the result against the size of
// the face; that is left to the caller.
constexpr std::array<double, 4> kGrid4x9RowCentres{923.925, 663.575, 415.925, 180.975};
constexpr double kGrid4x9Ground = 66.675;

// "1" to "9" for 1 to 9, "A" for 10 and on.
char NumberCharacter(int number)
{
    return number <= 9 ? static_cast<char>('0' + number) : static_cast<char>('A' + (number - 10));
}

int NumberOfCharacter(char c)
{
    // "0" is refused, because the numbering starts at 1.
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    // The limit on value prevents overflow: a digit is added only below 100000000, so the result
    // is at most 999999999 and fits an int.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

int SixCharacterRowNumber(const std::string& name)
{
    // The size test keeps substr from throwing on a name shorter than two characters.
    return name.size() > 2 ? LeadingNumber(std::string_view(name).substr(2, 2)) : 0;
}

int SixCharacterColumnNumber(const std::string& name)
{
    return name.size() > 4 ? LeadingNumber(std::string_view(name).substr(4)) : 0;
}

std::string SixCharacterName(int rowNumber, int columnNumber)
{
    char text[32];
    // Two digits are a minimum. Column 100 gives three and still reads back, since the column is
    // the rest of the name; a row above 99 would not, as two characters are read for it.
    std::snprintf(text, sizeof text, "LC%.2d%.2d", rowNumber, columnNumber);
    return text;
}

int TallBarrierRow(int rowNumber)
{
    // Number 13 needs its own case: 13 - 13 would give row 0, which belongs to number 14.
    return rowNumber == 14 ? 0 : rowNumber == 13 ? 13 : 13 - rowNumber;
}

int TallBarrierRowNumber(int row)
{
    return row == 0 ? 14 : row == 13 ? 13 : 13 - row;
}

char RowCharacter(int row, int rows, bool fromTop, bool letters)
{
    const int number = fromTop ? row + 1 : rows - row;
    return letters ? static_cast<char>('A' + number - 1) : NumberCharacter(number);
}

int RowOfCharacter(char c, int rows, bool fromTop, bool letters)
{
    const int number = letters ? (c >= 'A' && c <= 'Z' ? c - 'A' + 1 : -1) : NumberOfCharacter(c);
    if (number < 0)
        return -1;
    // The number is not compared with rows: "9" counted from the bottom of 4 rows gives -5, so a
    // caller has to test the range and not just for -1.
    return fromTop ? number - 1 : rows - number;
}

char ColumnCharacter(int column, bool digits)
{
    return digits ? NumberCharacter(column + 1) : static_cast<char>('A' + column);
}

int ColumnOfCharacter(char c, bool digits)
{
    if (digits) {
        const int number = NumberOfCharacter(c);
        return number < 0 ? -1 : number - 1;
    }
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

void ParseStandardName(StandardFace face, const std::string& name, int& row, int& column)
{
    row = column = -1;
    if (name.size() < 4)
        return;
    const char c3 = name[2];
    const char c4 = name[3];
    switch (face) {
    case StandardFace::Grid4x9:
        // The letters run against the rows: "D" gives 0 and "A" gives 3. Other characters give
        // values outside the face.
        row = 'D' - c3;
        column = c4 - '1';
        break;
    case StandardFace::Grid2x3:
        row = 'B' - c3;
        column = c4 - '1';
        break;
    case StandardFace::Grid2x3OneRow:
        // Names are compared whole, and one that is none of the first five gets row 1, column 2,
        // the place of LCA6.
        row = (name == "LCA1" || name == "LCA2" || name == "LCA3") ? 0 : 1;
        column = (name == "LCA1" || name == "LCA4") ? 0 : (name == "LCA2" || name == "LCA5") ? 1 : 2;
        break;
    }
}

std::string StandardName(StandardFace face, int row, int column)
{
    std::string name = "LC__";
    switch (face) {
    case StandardFace::Grid4x9:
        name[2] = static_cast<char>('D' - row);
        name[3] = static_cast<char>('1' + column);
        break;
    case StandardFace::Grid2x3:
        name[2] = static_cast<char>('B' - row);
        name[3] = static_cast<char>('1' + column);
        break;
    case StandardFace::Grid2x3OneRow:
        // Row 0 holds LCA1 to LCA3, as the names are read.
        name[2] = 'A';
        // Row 1 continues the count at 4, so its column 1 is LCA5.
        name[3] = static_cast<char>((row == 0 ? '1' : '4') + column);
        break;
    }
    return name;
}

double Grid4x9RowCentre(int row)
{
    return row >= 0 && row < static_cast<int>(kGrid4x9RowCentres.size())
               ? kGrid4x9RowCentres[static_cast<std::size_t>(row)]
               : kGrid4x9Ground;
}

double Grid4x9ColumnCentre(int column)
{
    return (column - 4) * 234.22;
}

double Grid2x3RowCentre(int row)
{
    return row == 0 ? 764.9 : 355.9;
}

double Grid2x3ColumnCentre(int column)
{
    return (column - 1) * 688.5;
}

double RegularRowCentre(int row, int rows, double groundHeight, double cellHeight)
{
    // The half takes the centre instead of an edge: the bottom row, rows - 1, lies half a cell
    // above the ground height.
    return groundHeight + cellHeight * (rows - row - 0.5);
}

double RegularColumnCentre(int column, int columns, double cellWidth)
{
    return (column - (columns - 1) * 0.5) * cellWidth;
}

} // namespace yq::barrier
