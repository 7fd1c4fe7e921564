// Writing a channel's points as ASCII lines: the Y value alone, or X, TAB and Y, each with six decimals.
#pragma once

#include "yq/signal/Point.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace yq {
class CNSignal;
}

namespace yqres {

// One line: the point's Y in fixed notation with six decimals, then CR LF.
// Stream errors only set the stream's state.
void WriteYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point);
// One line: X, a TAB, Y, each in fixed notation with six decimals, then CR LF.
void WriteXYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point);

// The default name of a channel's point file: the extension "." + CURNAM when
// CURNO is above 0, else ".txt", appended to `extension`; TSTNO (above 0) or
// else TSTREF, then the extension, appended to `name`. A character that would
// name a folder or is no printable character becomes "_", so the name is a
// plain file name. false, and both texts unchanged, for no channel or one
// without points.
bool MakePointFileName(const std::shared_ptr<yq::CNSignal>& signal, std::string& extension, std::string& name);

// Writes one line per point of the channel, Y alone (kind 0) or X TAB Y (kind
// 1), through a temporary file renamed over the target at the end. Throws
// std::runtime_error with the cause when the file cannot be written; the
// target is then as it was.
void SavePointFile(const std::filesystem::path& file, yq::CNSignal& signal, int kind);

} // namespace yqres
