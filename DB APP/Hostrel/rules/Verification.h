// The verification of one vehicle test: the report header and the groups of record rules, each appending at most one report text.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
class CVehicleTest;
namespace veh {
class CInstrumentation;
}
} // namespace yq

namespace hostrel {

// The report is an ordered list of texts, each a block of whole lines: the
// header first, then one section per group that found something (or its
// empty-list text). A group writes its findings into a buffer of its own and
// appends the section under its title at the end. A failure inside a group
// (a test without its test record raises "Invalid Vehicle Test") is written
// into that group's section as a finding, and the next group runs.
class CVerification {
public:
    // The agent reads the channels of the chest displacement and criteria
    // sections; without one each read is a finding.
    explicit CVerification(std::shared_ptr<yq::CVehicleTest> test, std::shared_ptr<yq::CDataAgent> agent = nullptr);

    // The header and every group in the report's order; the texts of an
    // earlier run are replaced.
    const std::vector<std::string>& Run();
    const std::vector<std::string>& GetReportTexts() const { return m_texts; }

    // "Hostrel - Verify " and the test number, the reference or "A Vehicle Test", two line breaks.
    std::string BuildReportHeader() const;

    // The groups; each appends at most one report text. The instrumentation
    // group answers false when it appended one, every other group true.
    bool VerifyTestRecord();
    bool VerifyOccupantRecords();
    bool VerifyRestraintRecords();
    bool VerifyVehicleRecords();
    bool VerifyInstrumentationRecords();
    // The smallest value after CFC 600 of every chest displacement channel.
    bool CalculateChestDisplacement();
    // Per occupant, the channels behind the head, chest, femur, TTI and pelvis criteria.
    bool ListCriteriaChannels();

private:
    std::shared_ptr<yq::CVehicleTest> m_test;
    std::shared_ptr<yq::CDataAgent> m_agent;
    std::vector<std::string> m_texts;
};

// A belt is a restraint type of exactly three characters that is not one of
// the air bags (compared exactly).
bool IsBeltRestraintType(const std::string& type);

// The heading and one channel line of the criteria listing: nine fields
// right-aligned in the widths 5, 6, 7, 7, 7, 5, 7, 7, 20; a resultant (AXIS
// "R" in either case) shows curve number 0.
void WriteChannelListingHeader(std::ostream& out);
void WriteChannelLine(std::ostream& out, const std::shared_ptr<const yq::veh::CInstrumentation>& channel);

} // namespace hostrel
