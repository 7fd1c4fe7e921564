// The texts that name a channel file in its reader's failures, shared by the point and the UDS-1992 readers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace yq {

// "The data hold more than <limit> points.": what a reader of a text or an
// image in memory throws, as std::length_error, for more points than it takes.
std::string TooManyPointsText(std::size_t limit);

// Runs read, which reads the content of the file shown as shownPath, and names
// the file in its failures, each a std::logic_error: std::length_error (more
// points than limit) as "Failure to read file: <file> holds more than <limit>
// points.", any other as "Failure to parse the file: <file> for reading.", a
// line feed and its own text. A platform::CFileError names its file already
// and passes as it is.
void ReadNamingFile(const std::string& shownPath, std::size_t limit, const std::function<void()>& read);

} // namespace yq
