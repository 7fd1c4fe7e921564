// The line and field functions of the pipe-separated texts: EV5 files and downloaded test lists.
#pragma once

#include <string>
#include <vector>

namespace yq {

// Replaces line by the characters from start up to the first CR or LF before
// end (not included), or up to end, and returns the position of that CR or LF,
// or end. Each terminator character ends one line, so a CR LF pair leaves an
// empty line between two lines; the caller steps over the terminator.
std::string::const_iterator GetLine(std::string::const_iterator start, std::string::const_iterator end,
                                    std::string& line);

// Appends to fields every piece of the line between "|" characters, empty
// pieces included (a line ending in "|" gives an empty last field), and returns
// the number of "|". An empty line appends nothing; a line without "|" appends
// the whole line. Either returns 0.
int SplitPipeFields(const std::string& line, std::vector<std::string>& fields);

} // namespace yq
