// Building a stored channel's file name place by place.
#include "yq/agents/FileName.h"

#include "yq/agents/ChannelVocabulary.h"
#include "yq/model/Instrumentation.h"

#include <stdexcept>

namespace yq {

namespace {

// Builds a channel's file name by overwriting fixed places of one preset text, so its length holds
// only while each piece written is as wide as the piece it replaces. The number and database
// setters also keep the value object that formats their piece. FillSignalName sets the row's own
// parts and stores the whole text in the row, so database, test number and cut-off must be set
// before it.
constexpr std::size_t kDatabasePlace = 0;
constexpr std::size_t kTestNumberPlace = 1;
constexpr std::size_t kCurveNumberPlace = 7;
constexpr std::size_t kUnitsPlace = 10;
constexpr std::size_t kDataStatusPlace = 11;
constexpr std::size_t kCutoffPlace = 12;

} // namespace

void CFileName::SetDatabase(const std::string& database)
{
    // Starting from a fresh object keeps the previous database from surviving a refused value.
    m_database = CDatabase();
    try {
        m_database.Set(database);
        m_name[kDatabasePlace] = m_database.GetLetter()[0];
    } catch (const std::invalid_argument&) {
        m_name[kDatabasePlace] = '_';
    }
}

void CFileName::SetTestNumber(int testNumber)
{
    m_testNumber = CTestNumber();
    try {
        m_testNumber.SetTestNumber(testNumber);
        // The padded number must be exactly five characters, or the places after it shift.
        m_name.replace(kTestNumberPlace, 5, m_testNumber.GetTestNumberPadded());
    } catch (const std::out_of_range&) {
        m_name.replace(kTestNumberPlace, 5, "00000");
    }
}

void CFileName::SetCurveNumber(int curveNumber)
{
    m_curveNumber = CCurveNumber();
    try {
        m_curveNumber.SetCurveNumber(curveNumber);
        m_name.replace(kCurveNumberPlace, 3, m_curveNumber.GetCurveNumberPadded());
    } catch (const std::out_of_range&) {
        m_name.replace(kCurveNumberPlace, 3, "000");
    }
}

void CFileName::SetCutoff(double hertz) { m_name[kCutoffPlace] = CutoffLetter(hertz); }

void CFileName::SetDataStatus(const std::string& dataStatus)
{
    m_name[kDataStatusPlace] = DataStatusLetter(dataStatus);
}

void CFileName::SetUnits(const std::string& units) { m_name[kUnitsPlace] = UnitsLetter(units); }

void CFileName::FillSignalName(CInstrumentation& channel)
{
    if (channel.GetDASTAT() == "NO" || !channel.GetSIGNALNAME().empty())
        return;
    // These three are overwritten for each row filled, while the cut-off letter carries over from
    // the last SetCutoff call.
    SetCurveNumber(channel.GetCURNO());
    SetUnits(channel.GetYUNITS());
    SetDataStatus(channel.GetDASTAT());
    channel.SetSIGNALNAME(m_name);
}

} // namespace yq
