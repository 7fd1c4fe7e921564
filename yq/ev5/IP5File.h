// The IP5 intrusion file (extension ip5): one line per measured intrusion point of a vehicle test.
#pragma once

#include "yq/ev5/EVBase.h"
#include "yq/model/TestType.h"
#include "yq/model/veh/Intrusion.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace yq {

// Written: "# Source: Intrusion Data", "# Date: <MM/DD/CCYY>", "----- INTRUSION -----",
// one line VEHNO|IPNO|IPLOC|BIX|BIY|BIZ|AIX|AIY|AIZ|TSTREF per record, "----- END -----".
// Read: those lines, and also lines with one more field in front (ignored)
// and TSTREF second; lines beginning with "#", empty lines and the
// INTRUSION line are passed over anywhere, the END line ends the reading.
class CIP5File : public CEVBase {
public:
    using List = CTestType::List<veh::CIntrusion>;

    static constexpr std::string_view kSource = "# Source: Intrusion Data";
    static constexpr std::string_view kDate = "# Date: <";
    static constexpr std::string_view kDateClose = ">";
    static constexpr std::string_view kIntrusion = "----- INTRUSION -----";
    static constexpr std::string_view kEnd = "----- END -----";

    CIP5File() = default;

    // Appends the records of the text to the list; after a failure the list is as it was.
    bool Read(const std::string& text) override;
    bool Write(std::string& text) override;
    std::ostream& WriteStream(std::ostream& out) override;

    List& GetIntrusions() { return m_intrusions; }
    const List& GetIntrusions() const { return m_intrusions; }
    // The records are shared with the caller, not copied.
    void SetIntrusions(const List& intrusions) { m_intrusions = intrusions; }

    // The field conversions of this file: leading blanks, tabs and CRs are
    // removed (trailing ones are not), the empty rest is 0; otherwise a whole
    // decimal integer, or a decimal number (nan and inf included). Else
    // std::logic_error "Failure to convert the value: " and the text (as ShownField shows it).
    static int StringToInt(std::string_view text);
    static double ToDouble(std::string_view text);

private:
    std::string Text() const;

    List m_intrusions;
};

} // namespace yq
