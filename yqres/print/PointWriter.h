// Writing a channel's points as ASCII lines: the Y value alone, or X, TAB and Y, each with six decimals.
#pragma once

#include "yq/signal/Point.h"

#include <memory>
#include <ostream>

namespace yqres {

// One line: the point's Y in fixed notation with six decimals, then CR LF.
// Stream errors only set the stream's state.
void WriteYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point);
// One line: X, a TAB, Y, each in fixed notation with six decimals, then CR LF.
void WriteXYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point);

} // namespace yqres
