// The report header and the test record, occupant, restraint, vehicle and instrumentation groups.
#include "DB APP/Hostrel/rules/Verification.h"

#include "DB APP/Hostrel/rules/ChannelRules.h"
#include "DB APP/Hostrel/rules/TestTypeRules.h"
#include "DB APP/Hostrel/rules/TextTests.h"
#include "DB APP/Hostrel/rules/VehicleRules.h"

#include "yq/model/VehicleTest.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace hostrel {

namespace {

// The comparison is that of IEquals, and the first match ends the search. An empty list answers
// false. The rules pass their codes as literals, so a new code is added at the call and not here.
bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (IEquals(code, c))
            return true;
    return false;
}

// Runs a group's rules; what they throw becomes the group's last finding.
template <class Rules>
void Guarded(CFindings& findings, Rules&& rules)
{
    // Only the lines written before the throw and the error's own text reach the section; the
    // rules after the throwing one are skipped. The catch covers std::exception and its
    // descendants, so a thrown object of another kind leaves the group and stops Run.
    try {
        rules();
    } catch (const std::exception& error) {
        // The line break keeps the error text a whole line, as the report texts are joined from
        // whole lines.
        findings << error.what() << '\n';
    }
}

// The title brings its own line breaks and the closing adds the blank line after the section.
// Callers ask IsEmpty first, so that a group without findings leaves no bare title in the report.
std::string Section(const char* title, const CFindings& findings, const char* closing)
{
    return std::string(title) + std::string(findings.view()) + closing;
}

} // namespace

bool IsBeltRestraintType(const std::string& type)
{
    // The length decides first: a type of two or four characters, or an empty one, is no belt.
    // After that the list takes out the bags, so a three-character code that is not listed counts
    // as a belt and falls under the DEPLOY rule.
    if (type.size() != 3)
        return false;
    for (const char* bag : {"ABG", "ABT", "CUR", "FRT", "HDT", "KNE", "PEL", "SPA", "TAP", "TOR"})
        if (type == bag)
            return false;
    return true;
}

// The test must be there, since the groups use m_test without checking it again; a null one is
// refused here with std::invalid_argument. The agent may be null and is accepted without a check.
CVerification::CVerification(std::shared_ptr<yq::CVehicleTest> test, std::shared_ptr<yq::CDataAgent> agent)
    : m_test(std::move(test)), m_agent(std::move(agent))
{
    if (!m_test)
        throw std::invalid_argument("Invalid Vehicle Test");
}

const std::vector<std::string>& CVerification::Run()
{
    // The groups only append to m_texts. Without this a second run would put its report behind the
    // first one. The returned reference points at the same vector, so a caller that keeps it sees
    // the texts change with the next run.
    m_texts.clear();
    // The header is pushed before the groups run because the order of the vector is the order of
    // the report.
    m_texts.push_back(BuildReportHeader());
    // The groups' answers are not used.
    VerifyTestRecord();
    VerifyOccupantRecords();
    VerifyRestraintRecords();
    VerifyVehicleRecords();
    // This group answers false when it has findings, yet the two sections below are still built.
    VerifyInstrumentationRecords();
    CalculateChestDisplacement();
    ListCriteriaChannels();
    return m_texts;
}

std::string CVerification::BuildReportHeader() const
{
    CFindings header;
    header << "Hostrel - Verify ";
    // Zero lies outside the range tested below, so a test without its record falls through to the
    // neutral wording.
    int number = 0;
    std::string reference;
    // A test without its test record has neither number nor reference.
    if (m_test->GetTest()) {
        number = m_test->GetTestNumber();
        reference = m_test->GetTSTREF();
    }
    // A number outside 1 to 99999 is not printed: 0 or 100000 gives way to the reference, and with
    // an empty reference the header reads "A Vehicle Test".
    if (number >= 1 && number <= 99999)
        header << "Test Number: " << m_test->GetTestNumberPadded();
    else if (!reference.empty())
        header << "Test Reference Number: " << reference;
    else
        header << "A Vehicle Test";
    header << "\n\n";
    return header.str();
}

bool CVerification::VerifyTestRecord()
{
    CFindings f;
    // The test record is first read inside the guard, so a failing getter becomes one finding in
    // this section instead of ending the run.
    Guarded(f, [&] {
        const yq::CVehicleTest& test = *m_test;
        const std::string& type = test.GetTSTTYP();
        const std::string& configuration = test.GetTSTCFN();
        // These five types share one branch, and the impact angle picks the rules: an angle of 0
        // runs the frontal ones, every other value, such as 270, the lateral ones.
        if (IsOneOf(type, {"NCA", "ONC", "LCA", "VNC", "CIN"})) {
            if (test.GetIMPANG() != 0)
                VerifyLateralNcapTest(test, f);
            else
                VerifyNcapFrontalTest(test, f);
        } else if (IEquals(type, "208")) {
            // A 208 test is split once more by its configuration. One that is neither VTB nor SLB
            // is itself a finding and gets no type rules.
            if (IEquals(configuration, "VTB"))
                Verify208BarrierTest(test, f);
            else if (IEquals(configuration, "SLB"))
                Verify208SledTest(test, f);
            else
                f << "Unknown Test Configuration for a 208 test - " << configuration << '\n';
        } else if (IEquals(type, "214")) {
            Verify214Test(test, f);
        } else if (IEquals(type, "301")) {
            Verify301Test(test, f);
        }
        // Both presence checks run for every test type, also for one that matches no branch above,
        // unless an earlier rule has thrown.
        VerifyBarrierPresence(test, f);
        VerifyVehiclePresence(test, f);
    });
    if (!f.IsEmpty())
        m_texts.push_back(Section("Verify - Test Record: \n", f, "\n"));
    return true;
}

// Two passes fill one buffer. The first compares the dummy type with the impact angle and is
// guarded, because the angle comes from the test record. The second looks up the vehicle of each
// occupant and still runs when the first has failed.
bool CVerification::VerifyOccupantRecords()
{
    const auto& occupants = m_test->GetOccupants();
    CFindings f;
    Guarded(f, [&] {
        const int angle = m_test->GetIMPANG();
        for (const auto& occupant : occupants) {
            const std::string& type = occupant->GetOCCTYP();
            // The pointer stays null when the type suits the angle, so the line naming the
            // occupant is written only together with a finding.
            const char* finding = nullptr;
            // Only the angles 90, 270 and 0 are judged. At 45 degrees, for instance, neither list
            // applies and every dummy type passes.
            if (angle == 90 || angle == 270) {
                if (IsOneOf(type, {"H3", "HT", "P5", "TH", "TR"}))
                    finding = "Frontal dummy was used in a side impact test";
                else if (IEquals(type, "HP"))
                    finding = "Pedestrian dummy was used in a side impact test";
            } else if (angle == 0) {
                if (IsOneOf(type, {"SD", "S3", "SH", "BS", "AS", "WS", "E2", "ER", "S2", "ES"}))
                    finding = "Side Impact dummy was used in a frontal test";
            }
            if (finding != nullptr)
                f << "Verify - Occupant Type: " << type << " for Vehicle Number: " << occupant->GetVEHNO()
                  << " at Occupant Location: " << occupant->GetOCCLOC() << '\n'
                  << finding << '\n';
        }
    });
    for (const auto& occupant : occupants) {
        // GetVehicle reports an unknown number by throwing a std::logic_error, so the lookup is
        // made for its failure alone and its result is dropped. The try sits inside the loop so
        // that one bad occupant does not hide the next.
        try {
            m_test->GetVehicle(occupant->GetVEHNO());
        } catch (const std::logic_error&) {
            f << "Occupant Type: " << occupant->GetOCCTYP() << ", Occupant Location: " << occupant->GetOCCLOC() << ", "
              << "has invalid vehicle number\n";
        }
    }
    if (!f.IsEmpty())
        m_texts.push_back(Section("Verify - Occupant Record(s): \n", f, "\n"));
    if (occupants.empty())
        m_texts.push_back("No Occupant Record Entries Found.\n\n");
    return true;
}

bool CVerification::VerifyRestraintRecords()
{
    const auto& restraints = m_test->GetRestraints();
    CFindings f;
    // Holds the lines of one restraint at a time; it is moved into the section and cleared at the
    // end of each pass.
    CFindings restraintFindings;
    for (const auto& restraint : restraints) {
        // A restraint belongs to an occupant through vehicle number and location together. Either
        // one being wrong makes the lookup throw, which is why the finding prints both.
        try {
            m_test->GetOccupant(restraint->GetVEHNO(), restraint->GetOCCLOC());
        } catch (const std::logic_error&) {
            restraintFindings << "Restraint Number: " << restraint->GetRSTNO()
                              << " has Occupant Location / Vehicle Number that is not" << " in Occupant Table - "
                              << restraint->GetOCCLOC() << " / " << restraint->GetVEHNO() << '\n';
        }
        // DEPLOY is compared in its stored case, so only the exact text "NA" satisfies the rule
        // for a belt. An empty DEPLOY on a belt is reported as well.
        if (IsBeltRestraintType(restraint->GetRSTTYP()) && restraint->GetDEPLOY() != "NA")
            restraintFindings << "Occupant Location: " << restraint->GetOCCLOC() << ", " << "Restraint Number: "
                              << restraint->GetRSTNO() << " type " << restraint->GetRSTTYP()
                              << " is coded as deployed. \n"
                              << "The deployment is not applicable for a belt; DEPLOY should be 'NA'.\n";
        if (!restraintFindings.IsEmpty()) {
            f << restraintFindings.view();
            restraintFindings.Clear();
        }
    }
    if (!f.IsEmpty())
        m_texts.push_back(Section("Verify - Restraint Record(s): \n", f, "\n"));
    if (restraints.empty())
        m_texts.push_back("No Restraint Record Entries Found.\n\n");
    return true;
}

// The numbering is checked first, then each vehicle by itself, then the vehicles against the
// test's configuration and closing speed. The findings of one vehicle pass through v and
// wrapVehicle; those of the whole group go straight into f.
bool CVerification::VerifyVehicleRecords()
{
    const auto& vehicles = m_test->GetVehicles();
    // Leaving here guarantees at least one vehicle below, which the calls of front() rely on
    // together with their tests of count.
    if (vehicles.empty()) {
        m_texts.push_back("No Vehicle Record Entries Found.\n\n");
        return true;
    }
    const std::size_t count = vehicles.size();
    CFindings f;
    CFindings v;
    // Moves the lines gathered in v under a heading with the vehicle number and empties v for the
    // next vehicle. With nothing gathered it writes no heading. It must run before another vehicle
    // writes into v, or the lines would stand under the wrong number.
    const auto wrapVehicle = [&](const yq::veh::CVehicle& vehicle) {
        if (v.IsEmpty())
            return;
        f << "Verify - Vehicle number: " << vehicle.GetVEHNO() << '\n' << v.view() << '\n';
        v.Clear();
    };
    // Numbering.
    if (count == 1 && vehicles.front()->GetVEHNO() != 1)
        f << "There is only 1 vehicle record and " << "the vehicle number is not 1.\n";
    if (count == 2) {
        // The lookup goes by vehicle number and not by position, since the two records may stand
        // in either order. When neither carries number 1 it throws, and that is the finding.
        try {
            if (m_test->GetVehicle(1)->GetVEHSPD() == 0.0)
                f << "2 vehicle tests should list the stationary " << "vehicle as vehicle number 2.\n";
        } catch (const std::logic_error&) {
            f << "2 vehicle in the record vehicle " << 1 << " was not found.\n";
        }
    }
    // Codes, VIN, dimensions and measurements of each vehicle.
    for (const auto& vehicle : vehicles) {
        if (IEquals(vehicle->GetMAKE(), "99"))
            v << "Vehicle Make is listed as " << "99" << " the code for OTHER, please correct!\n";
        if (IEquals(vehicle->GetMODEL(), "99"))
            v << "Vehicle Model is listed as " << "99" << " the code for OTHER, please correct!\n";
        VerifyVin(vehicle, v);
        // A width of 0 is passed over. The limits themselves are in range: 1000 and 3000 pass, 999
        // and 3001 are reported.
        const int width = vehicle->GetVEHWID();
        if (width != 0 && (width > 3000 || width < 1000))
            v << "Please check vehicle width (" << width << " mm) is out of normal range (" << 1000 << " - " << 3000
              << ").\n";
        // The same scheme as for the width: 0 is passed over, 2000 and 6000 still pass. The value
        // is kept because the wheelbase is compared with it next.
        const int length = vehicle->GetVEHLEN();
        if (length != 0 && (length > 6000 || length < 2000))
            v << "Please check vehicle length (" << length << " mm) is out of normal range (" << 2000 << " - "
              << 6000 << ").\n";
        // Equality is a finding too: a wheelbase of 2700 against a length of 2700 is reported,
        // 2699 is not.
        if (vehicle->GetWHLBAS() >= length)
            v << "Wheelbase (" << vehicle->GetWHLBAS() << " mm) >= " << "Vehicle length (" << length << " mm).\n";
        VerifyPretestMeasurements(vehicle, v);
        VerifyPosttestMeasurements(vehicle, v);
        wrapVehicle(*vehicle);
    }
    // Only the comparison with the test record is guarded. If reading it throws, the findings
    // already gathered for the vehicles stay in f and the error follows them.
    Guarded(f, [&] {
        // Configuration.
        const std::string& configuration = m_test->GetTSTCFN();
        const double closing = m_test->GetCLSSPD();
        const int angle = m_test->GetIMPANG();
        if (IsOneOf(configuration, {"VTB", "ITB"})) {
            if (count != 1)
                f << "VTB / ITB tests should have 1 vehicle record\n";
            for (const auto& vehicle : vehicles) {
                // The speeds are compared exactly, without a tolerance, and only for a straight
                // impact: both the impact angle and the vehicle's crab angle must be 0.
                if (angle == 0 && vehicle->GetCRBANG() == 0 && closing != vehicle->GetVEHSPD()) {
                    v << "VTB / ITB test should have Vehicle Speed: " << vehicle->GetVEHSPD() << " == "
                      << "Test Closing Speed: " << closing;
                    // wrapVehicle supplies the line break that the finding above leaves out. The
                    // vehicle may already have a block from the first loop, in which case it gets
                    // a second one with the same heading.
                    wrapVehicle(*vehicle);
                }
            }
        } else if (IsOneOf(configuration, {"VTV", "ITV", "VTI", "ITI"})) {
            // The count is tested before the vehicles are indexed, so positions 0 and 1 exist in
            // the branch below.
            if (count != 2) {
                f << "VTV/ITV/VTI/ITI tests should have 2 vehicle records.\n";
            } else if (angle == 0 && (vehicles[0]->GetCRBANG() == 0 || vehicles[1]->GetCRBANG() == 0)) {
                // The speeds are added as magnitudes, because two vehicles driving at each other
                // may be stored with opposite signs. With 56.0 and -56.0 the sum is 112.0; a
                // closing speed of 111.5 is within the tolerance of 1.0, one of 110.5 is reported.
                const double one = std::fabs(vehicles[0]->GetVEHSPD());
                const double two = std::fabs(vehicles[1]->GetVEHSPD());
                const double sum = one + two;
                if (std::fabs(sum - closing) > 1.0)
                    f << "VTV/ITV/VTI/ITI tests should have test closing speed = " << "vehicle one vehicle speed + "
                      << "vehicle two vehicle speed.\n"
                      << "Closing Speed: " << ToFixedString(closing, 2) << " does not equal ("
                      << ToFixedString(sum, 2) << " = " << "Vehicle One: " << ToFixedString(one, 2) << " + "
                      << "Vehicle Two: " << ToFixedString(two, 2) << ")\n";
            }
        }
        if (IEquals(configuration, "SLB")) {
            if (count != 1) {
                f << "208 Sled Tests should have only 1 vehicle\n";
            } else {
                // The sled rules want a moving test and a resting vehicle: the closing speed must
                // not be 0 and the vehicle speed must be 0. The two are checked separately, so
                // both findings can appear.
                if (closing == 0.0)
                    f << "208 Sled tests should have Closing Speed = peak Velocity, " << "Vehicle Speed == 0\n";
                if (vehicles.front()->GetVEHSPD() != 0.0)
                    f << "208 Sled tests should have Vehicle Speed = 0.0 " << "Vehicle Speed: "
                      << ToFixedString(vehicles.front()->GetVEHSPD(), 2) << '\n';
            }
        }
        // One vehicle against the closing speed, whatever the configuration.
        if (count == 1 && vehicles.front()->GetVEHSPD() != closing)
            f << "There is only 1 vehicle and the vehicle speed: " << ToFixedString(vehicles.front()->GetVEHSPD(), 2)
              << " does not match the " << "closing speed: " << ToFixedString(closing, 2) << '\n';
    });
    if (!f.IsEmpty())
        m_texts.push_back(Section("Verify - Vehicle Records\n\n", f, "\n"));
    return true;
}

bool CVerification::VerifyInstrumentationRecords()
{
    const auto& channels = m_test->GetInstrumentationList();
    // No channels at all is a finding here, unlike in the vehicle group, whose answer stays true;
    // hence the false.
    if (channels.empty()) {
        m_texts.push_back("Verify - Instrumentation Record(s)\n"
                          "Instrumentation Records must contain at least one record.\n");
        return false;
    }
    // Degrees to radians, for the crab angle, since std::cos and std::sin take radians.
    constexpr double kDegrees = 0.017453293;
    const bool hasBarrier = m_test->GetBarrier() != nullptr;
    CFindings f;
    CFindings c;
    // Both counters run over all channels and are judged only after the loop, because the accepted
    // counts hold for the test and not for one channel.
    int barrierCells = 0;
    int vehicleCells = 0;
    for (const auto& channel : channels) {
        const std::string& attachment = channel->GetSENATT();
        const std::string& axis = channel->GetAXIS();
        const std::string& location = channel->GetSENLOC();
        const bool accelerometer = IEquals(channel->GetSENTYP(), "AC");
        const double velocity = channel->GetINIVEL();
        // Vehicle and initial velocity.
        Guarded(c, [&] {
            // Vehicle number 0 stands for a channel on the barrier, which has to exist and does
            // not move. The return leaves only this guarded block; the checks of points, units and
            // axis below still run for the channel.
            if (channel->GetVEHNO() == 0) {
                if (!hasBarrier)
                    c << "Vehicle Number = 0, but no Barrier " << "record exists.\n";
                if (std::fabs(velocity) > 0)
                    c << "Sensor Attachment: " << attachment << ", Axis: " << axis
                      << " Invital Velocity: " << ToFixedString(velocity, 2) << " > 0 "
                      << "for channel not attached to a vehicle.\n";
                return;
            }
            std::shared_ptr<yq::veh::CVehicle> vehicle;
            try {
                // The shared pointer is declared outside the try so that only the lookup is
                // covered by this catch. Later failures go to the guard instead.
                vehicle = m_test->GetVehicle(channel->GetVEHNO());
            } catch (const std::logic_error&) {
                c << "Vehicle Number: " << channel->GetVEHNO() << " does not have a vehicle record.\n";
                return;
            }
            const double speed = vehicle->GetVEHSPD();
            const int crab = vehicle->GetCRBANG();
            // Without a crab angle the sensor along the direction of impact must start at the
            // vehicle speed, sign included. That is X at 0 or 180 degrees and Y at 90 or 270; at
            // other angles lead stays null and nothing is compared.
            if (crab == 0) {
                const int angle = m_test->GetIMPANG();
                const char* lead = nullptr;
                if ((angle == 0 || angle == 180) && IStartsWith(axis, "X"))
                    lead = "Sensor Attachment: ";
                else if ((angle == 90 || angle == 270) && IStartsWith(axis, "Y"))
                    lead = " Sensor Attachment: ";
                if (lead != nullptr && accelerometer && std::fabs(velocity - speed) >= 0.01)
                    c << lead << attachment << " Axis: " << axis << " Inital Velocity (" << ToFixedString(velocity, 2)
                      << ") not the same as vehicle speed (" << ToFixedString(speed, 2) << ").\n";
                return;
            }
            // With a crab angle the vehicle speed is split into its X part by the cosine and its Y
            // part by the sine, compared as magnitudes. A speed of 100 at crab 60 gives 50 on X:
            // 50.0 passes, 49.8 is off by 0.2 and reported. Other axes and sensor types keep the
            // 0.0 and pass.
            double deviation = 0.0;
            if (accelerometer && IStartsWith(axis, "X"))
                deviation = std::fabs(std::fabs(velocity) - std::fabs(std::cos(crab * kDegrees) * speed));
            else if (accelerometer && IStartsWith(axis, "Y"))
                deviation = std::fabs(std::fabs(velocity) - std::fabs(std::sin(crab * kDegrees) * speed));
            if (deviation > 0.1)
                c << " Sensor Attachment: " << attachment << " Axis: " << axis << " Inital Velocity: "
                  << ToFixedString(velocity, 2) << " not consistent with vehicle speed: " << ToFixedString(speed, 2)
                  << " and crab angle: " << crab << '\n';
        });
        // Occupant and its dummy's channel rules.
        if (!IEquals(location, "NA") && !IEquals(location, "OT")) {
            // The location alone does not name an occupant, so the vehicle number goes into the
            // lookup too. The dummy type found there selects the rule set; a type other than H3,
            // ES or E2 has none.
            try {
                const auto occupant = m_test->GetOccupant(channel->GetVEHNO(), location);
                const std::string& dummy = occupant->GetOCCTYP();
                if (IEquals(dummy, "H3"))
                    VerifyHybridIIIChannel(channel, c);
                else if (IEquals(dummy, "ES") || IEquals(dummy, "E2"))
                    VerifyEuroSidChannel(channel, c);
            } catch (const std::logic_error&) {
                c << "Sensor Location: " << location << " / " << "Vehicle Number: " << channel->GetVEHNO()
                  << " does not have an occupant record.\n";
            }
        }
        // The first point must lie strictly before the last: 5 and 5 is reported, -100 and 1999
        // passes.
        if (channel->GetNFP() >= channel->GetNLP())
            c << "Has incorrect Number First Point: " << channel->GetNFP() << " and " << "Number Last Point: "
              << channel->GetNLP() << " values\n";
        if (channel->GetDELT() <= 0.0)
            c << "Has incorrect DELT: " << channel->GetDELT() << " value.\n";
        // Zero and negative values get a finding of their own, so that the band check speaks only
        // of positive ones.
        const int prefilter = channel->GetPREFIL();
        if (prefilter <= 0)
            c << "Has incorrect PREFILTER: " << prefilter << " value.\n";
        else if (!IsRecognizedPrefilter(prefilter))
            c << "Has unrecognized PREFILTER: " << prefilter << " value.\n";
        // The last letter of the axis tells the frame, G for global and L for local. Sensors on a
        // dummy must not use G, all others except OTHR must not use L. An axis without either
        // letter passes both ways.
        if (channel->IsDummyAttachment()) {
            if (IEndsWith(axis, "G"))
                c << "Sensor Attachment: " << attachment << " should have local not global axis: " << axis << '\n';
            if (IEquals(location, "NA") && !IEquals(channel->GetYUNITS(), "VOLT"))
                c << "Sensor Attachment: " << attachment << " should not have Sensor Location = NA.\n";
        } else if (!IEquals(attachment, "OTHR") && IEndsWith(axis, "L")) {
            c << "Sensor Attachment: " << attachment << " should have global not local axis: " << axis << '\n';
        }
        // Load cells are known by the LC prefix of the attachment, not by the sensor type, and the
        // vehicle number decides the counter. A barrier cell filed under a vehicle therefore
        // upsets the vehicle count, which the message below hints at.
        if (IStartsWith(attachment, "LC"))
            ++(channel->GetVEHNO() == 0 ? barrierCells : vehicleCells);
        // A DELT of 0 is skipped, having its finding above already. A negative one, such as
        // -0.0001, gets both findings when the unit is not SEC.
        if (!IEquals(channel->GetXUNITS(), "SEC") && channel->GetDELT() != 0.0)
            c << "Sensor Attachment: " << attachment << " - Check X Units, expecting SEC for constant time step data.\n";
        // A channel's heading is written only when it has findings, and the buffer must be empty
        // before the next channel starts.
        if (!c.IsEmpty()) {
            f << "Verify - Curve Number: " << channel->GetCURNO() << '\n' << c.view();
            c.Clear();
        }
    }
    // Sets the findings of the channels apart from those on the whole list that follow.
    if (!f.IsEmpty())
        f << '\n';
    if (!IsAcceptedBarrierLoadCellCount(barrierCells))
        f << "Questionable number of barrier Load Cell: " << barrierCells << " channels, expected "
          << "0, 6, 36, 128, 134, 144" << ", or " << 528 << "\n\n";
    if (!IsAcceptedVehicleLoadCellCount(vehicleCells))
        f << "Questionable number of vehicle Load Cell channels: " << vehicleCells << ", expected " << "0, 5, 8, 132"
          << '\n'
          << "Barrier load cells should have vehicle number equal to zero.\n\n";
    // Pairs that measure the same; only the earlier channel of a pair is passed over for its kind.
    for (std::size_t a = 0; a < channels.size(); ++a) {
        const auto& first = *channels[a];
        if (IContains(first.GetSENATT(), "OTHR") || IContains(first.GetSENATT(), "ENGN") ||
            IEquals(first.GetSENTYP(), "ET"))
            continue;
        for (std::size_t b = a + 1; b < channels.size(); ++b)
            if (first.IsSimilarChannel(*channels[b]))
                f << "Warning two similar channels: " << "Curve Number: " << first.GetCURNO() << " and "
                  << channels[b]->GetCURNO() << '\n';
    }
    // The answer mirrors the section: true with nothing appended, false after the push below.
    if (f.IsEmpty())
        return true;
    m_texts.push_back(Section("Verify - Instrumentation Record(s): \n\n", f, "\n"));
    return false;
}

} // namespace hostrel
