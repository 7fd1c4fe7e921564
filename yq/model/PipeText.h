// The line and field functions of the pipe-separated texts: EV5 files and downloaded test lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yq {

// Sets line to the characters from start up to the first CR or LF before end
// (not included), or up to end, and returns the position of that CR or LF, or
// end. Each terminator character ends one line, so a CR LF pair leaves an empty
// line between two lines; the caller steps over the terminator. The line is a
// view into the caller's text: nothing is copied.
std::string::const_iterator GetLine(std::string::const_iterator start, std::string::const_iterator end,
                                    std::string_view& line);

// Returns the number of "|" in the line and, when it is at most maxPipes,
// appends to fields every piece of the line between "|" characters as views
// into it, empty pieces included (a line ending in "|" gives an empty last
// field). An empty line appends nothing; a line without "|" appends the whole
// line. A line of more "|" appends nothing: a reader asks for no more pieces
// than its lines can have, so that no line, however many "|" it holds, costs
// more than maxPipes + 1 views.
std::size_t SplitPipeFields(std::string_view line, std::vector<std::string_view>& fields, std::size_t maxPipes);

} // namespace yq
