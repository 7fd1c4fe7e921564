// One crash-avoidance test in memory: clearing, finding its channel file, naming its files and channels.
#include "yq/tca/TcaData.h"

#include "platform/base/DriveMap.h"
#include "yq/tca/TcaText.h"

namespace yq {

// Holds one test's records and derives file names, channel names and channel positions from them.
// The names are built from m_testNumber and the current records, so both must be filled in first;
// Clear sets the number back to 0. BuildUdsFileName forms the kind of 24-character name that
// FindTcaUdsFile looks for in a folder.
void CTcaData::Clear()
{
    m_testInfo.reset();
    m_vehicles.clear();
    m_lowerBeam.reset();
    m_texts.clear();
    m_ambers.clear();
    m_rollovers.clear();
    m_insts.clear();
    ClearCombinationLists();
    m_testNumber = 0;
}

std::string CTcaData::FindTcaUdsFile(const std::string& folder, int testNumber)
{
    // Uses a default-made drive map for this one search.
    return FindTcaUdsFile(folder, testNumber, platform::CDriveMap());
}

std::string CTcaData::FindTcaUdsFile(const std::string& folder, int testNumber, const platform::CDriveMap& drives)
{
    // The length is tested first, so name[0] and the five digits exist when they are read. The
    // digits are compared as a number: "t00123..." matches test 123.
    for (const std::string& name : tca::ListFilesWithExtension(folder, "uds", drives))
        if (name.size() == 24 && name[0] == 't' && tca::TextToInt(name.substr(1, 5)) == testNumber)
            return tca::JoinPath(folder, name);
    return {};
}

const std::string& CTcaData::BuildUdsFileName()
{
    // A code of another length would shift the fields after it, so it is replaced too.
    const std::string code = m_testInfo && m_testInfo->TSTCFN.size() == 3 ? m_testInfo->TSTCFN : "___";
    std::string name = tca::LetterAndFiveDigits('t', m_testNumber) + code;
    if (m_vehicles.empty()) {
        name += "0000mmmMMbb.uds";
    } else {
        // Only the first vehicle enters the name.
        const CTcaVehInfo& v = m_vehicles.front();
        // Copies, because PadWithZeros changes the text it is given.
        std::string make = v.MAKE, model = v.MODEL, body = v.BODY;
        name += tca::IntToZeroPaddedText(v.YEAR, 4) + tca::PadWithZeros(make, 3) + tca::PadWithZeros(model, 2) +
                tca::PadWithZeros(body, 2) + ".uds";
    }
    m_udsFileName = name;
    return m_udsFileName;
}

void CTcaData::BuildSignalNames()
{
    for (CTcaInstInfo& inst : m_insts)
        inst.BuildSignalName(m_testNumber);
}

std::string CTcaData::SignalNameOf(int index)
{
    if (index < 0 || index >= static_cast<int>(m_insts.size()))
        return {};
    return m_insts[static_cast<std::size_t>(index)].BuildSignalName(m_testNumber);
}

void CTcaData::ResizeCombinationLists()
{
    m_pairCombinations.resize(3);
    m_fiveChannelCombinations.resize(3);
    m_threeChannelCombinations.resize(3);
}

void CTcaData::ClearCombinationLists()
{
    for (IndexLists* lists : {&m_pairCombinations, &m_fiveChannelCombinations, &m_threeChannelCombinations}) {
        for (std::vector<int>& inner : *lists)
            inner.clear();
        lists->clear();
    }
}

// With n = 5 in a list of 8, position 4 is tried first. A smaller curve number there sends the
// search up from position 5, a larger one down from position 3; the other side is not searched.
int CTcaData::FindCurveIndex(int n) const
{
    const int count = static_cast<int>(m_insts.size());
    if (n < 1 || count == 0)
        return -1;
    const auto curno = [&](int i) { return m_insts[static_cast<std::size_t>(i)].CURNO; };
    // Past the list the first try has no record: the search runs down from the end.
    const int first = n - 1;
    if (first < count) {
        if (curno(first) == n)
            return first;
        if (curno(first) < n) {
            for (int i = n; i < count; ++i)
                if (curno(i) == n)
                    return i;
            return -1;
        }
    }
    for (int i = (first < count ? first : count) - 1; i >= 0; --i)
        if (curno(i) == n)
            return i;
    return -1;
}

CTcaTestInfo& CTcaData::EnsureTestInfo()
{
    if (!m_testInfo)
        m_testInfo = std::make_unique<CTcaTestInfo>();
    return *m_testInfo;
}

CTcaLBeamInfo& CTcaData::EnsureLowerBeam()
{
    if (!m_lowerBeam)
        m_lowerBeam = std::make_unique<CTcaLBeamInfo>();
    return *m_lowerBeam;
}

} // namespace yq
