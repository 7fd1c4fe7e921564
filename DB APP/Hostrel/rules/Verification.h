// The verification of one vehicle test: the report header and the groups of record rules, each appending at most one report text.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CVehicleTest;
}

namespace hostrel {

// The report is an ordered list of texts, each a block of whole lines: the
// header first, then one section per group that found something (or its
// empty-list text). A group writes its findings into a buffer of its own and
// appends the section under its title at the end. A failure inside a group
// (a test without its test record raises "Invalid Vehicle Test") is written
// into that group's section as a finding, and the next group runs.
class CVerification {
public:
    explicit CVerification(std::shared_ptr<const yq::CVehicleTest> test);

    // The header and every group in the report's order; the texts of an
    // earlier run are replaced.
    const std::vector<std::string>& Run();
    const std::vector<std::string>& GetReportTexts() const { return m_texts; }

    // "Hostrel - Verify " and the test number, the reference or "A Vehicle Test", two line breaks.
    std::string BuildReportHeader() const;

    // The groups; each appends at most one report text and returns true.
    bool VerifyTestRecord();
    bool VerifyOccupantRecords();
    bool VerifyRestraintRecords();
    bool VerifyVehicleRecords();
    bool VerifyInstrumentationRecords();

private:
    std::shared_ptr<const yq::CVehicleTest> m_test;
    std::vector<std::string> m_texts;
};

// A belt is a restraint type of exactly three characters that is not one of
// the air bags (compared exactly).
bool IsBeltRestraintType(const std::string& type);

} // namespace hostrel
