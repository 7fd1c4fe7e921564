// The instrumentation line that the three databases share around their own key columns.
#pragma once

#include "yq/ev5/LineLayout.h"

namespace yq {

// The plain line leaves out the descriptions and the columns below; the
// Extension line carries every column, with two empty fields after PREMIN,
// INSCOM and YTYPE each.
template <class R>
CLineLayout<R> InstrumentationLine(bool extension)
{
    CLineLayout<R> line;
    if (extension)
        return line.GapsAfter("PREMIN", 2).GapsAfter("INSCOM", 2).GapsAfter("YTYPE", 2);
    return line.WithoutDescriptions().Without({"PREMAX", "PREMIN", "SCFCTR", "XTYPE", "YTYPE", "SIGNALNAME",
                                               "SIGCREDATE", "SIGREVDATE", "SCALEHISTORY", "BIAS", "BIASHISTORY"});
}

} // namespace yq
