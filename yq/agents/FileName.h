// The 17-character name of a stored channel's UDS file: database, test and curve numbers and three letter codes.
#pragma once

#include "yq/model/CurveNumber.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"

#include <string>

namespace yq {

class CInstrumentation;

// "b01234_005aa0.uds": database letter, test number (5 digits), "_", curve
// number (3 digits), units letter, data-status letter, cut-off letter, ".uds".
// Each setter writes only its own places and never throws: a refused value
// leaves the placeholder ("_", "00000", "000") there. The last call wins.
class CFileName {
public:
    CFileName() = default;
    virtual ~CFileName() = default;

    // B, C, T or V (either case) as the first character selects the database.
    void SetDatabase(const std::string& database);
    // 1 to 99999.
    void SetTestNumber(int testNumber);
    // 1 to 999.
    void SetCurveNumber(int curveNumber);
    void SetCutoff(double hertz);
    void SetDataStatus(const std::string& dataStatus);
    void SetUnits(const std::string& units);

    // Gives a channel row without a signal name the name of its file: the curve
    // number, units and data status come from the row, the rest is what was set
    // before. A row whose DASTAT is exactly "NO", or whose SIGNALNAME is filled,
    // stays as it is.
    void FillSignalName(CInstrumentation& channel);

    const std::string& GetName() const { return m_name; }
    // The values of the last calls; a refused value leaves a fresh object.
    const CDatabase& GetDatabase() const { return m_database; }
    const CTestNumber& GetTestNumber() const { return m_testNumber; }
    const CCurveNumber& GetCurveNumber() const { return m_curveNumber; }

private:
    CTestNumber m_testNumber;
    CCurveNumber m_curveNumber;
    CDatabase m_database;
    std::string m_name{"_00000_000___.uds"};
};

} // namespace yq
