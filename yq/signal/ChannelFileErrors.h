// The texts that name a data file in its reader's failures, shared by the readers of channel and test files.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace yq {

// "The data hold more than <limit> points.": what a reader of a text or an
// image in memory throws, as std::length_error, for more points than it takes.
std::string TooManyPointsText(std::size_t limit);

// "Failure to parse the file: <file> for reading.", a line feed and the
// reader's own text: what a reader of a file's content says when it fails.
std::string ParseFailureText(const std::string& shownPath, const std::string& readerText);

// Runs read, which reads the content of the file shown as shownPath, and names
// the file in its failures, each a std::logic_error: std::length_error (more
// points than limit) as "Failure to read file: <file> holds more than <limit>
// points.", any other as ParseFailureText gives it. A platform::CFileError
// names its file already and passes as it is.
void ReadNamingFile(const std::string& shownPath, std::size_t limit, const std::function<void()>& read);

} // namespace yq
