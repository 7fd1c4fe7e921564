// Text, number and folder helpers of the crash-avoidance module; each name has its own rule, so file names stay as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class CDriveMap;
}

namespace yq::tca {

// Decimal text of the number.
std::string IntToText(int value);
// The number as an output stream writes a double by default: %g, six significant digits.
std::string DoubleToText(double value);
// PadWithZeros of IntToText: -5 with width 3 gives "0-5".
std::string IntToZeroPaddedText(int value, int width);
// A shorter text gets '0' in front up to the width, a longer one is cut to it. Changes and returns the text.
std::string& PadWithZeros(std::string& text, int width);
// 100 and above plain; below 100 padded with zeros in front to three characters ("007", "042", "00-7").
std::string ThreeDigitText(int value);
// The letter in lower case and the number in five digits ("t00042"); empty outside 1 to 99999.
std::string LetterAndFiveDigits(char letter, int value);
// The C library's atoi and atof in the "C" locale: leading white space, a sign, the digits; 0 for no number.
int TextToInt(std::string_view text);
double TextToDouble(std::string_view text);
// Removes leading and trailing blanks (code 32 only; tabs stay). Changes and returns the text.
std::string& TrimText(std::string& text);
std::string TrimText(const char* text);
// TrimText, then every character lower-cased (upper-cased). Change and return the text.
std::string& ToLowerText(std::string& text);
std::string& ToUpperText(std::string& text);
// Trimmed of blanks, with one final '.' dropped: a digit or '-', then only digits. The caller's text is unchanged.
bool IsIntegerText(std::string_view text);
// Path texts: '\' and '/' both separate folders, as stored paths and ours have either.
// The text up to and including the last separator; empty without one.
std::string FolderOfPath(std::string_view path);
// The name after the last separator up to its last '.'; empty when the name has no '.'.
std::string BaseNameOfPath(std::string_view path);
// The text after the last '.'; empty when there is none or it is the first character.
std::string ExtensionOfPath(std::string_view path);
// The pieces between the separators; the empty piece after a final separator is left out when asked.
std::vector<std::string> SplitText(std::string_view text, char separator, bool dropTrailingEmpty);
// The length of the text in bytes, also added to the running total.
int AddTextLength(const std::string& text, int& total);
// The samples of a curve text: one a line, read with TextToDouble (a blank line gives 0.0); the empty
// rest after a final line break gives none, and neither does an empty text.
std::vector<double> SamplesOfLines(std::string_view text);
// Every sample multiplied by the factor.
void ScaleSamples(std::vector<double>& samples, double factor);
// The file names of the folder (no folders), in the platform's folder order, whose extension lower-cased
// equals the given one. An empty or missing folder gives an empty list. A folder on a drive ("E:\uds\...")
// is listed through the drive map, which leaves out the links that lead out of the drive.
std::vector<std::string> ListFilesWithExtension(const std::string& folder, std::string_view extension);
std::vector<std::string> ListFilesWithExtension(const std::string& folder, std::string_view extension,
                                                const platform::CDriveMap& drives);
// The file names of the folder; with the flag only curve files: extension a whole number, or "ev5".
std::vector<std::string> ListFolderFiles(const std::string& folder, bool curveFilesOnly);
// ListFolderFiles, each name joined to the folder.
std::vector<std::string> ListFolderFilePaths(const std::string& folder, bool curveFilesOnly);
// 't', extension exactly "uds", 24 characters, characters 2 to 6 an integer equal to the test number.
bool IsTcaUdsFileOfTest(std::string_view name, int testNumber);
// The folder joined with the file name by '/', unless the folder ends with a separator already.
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace yq::tca
