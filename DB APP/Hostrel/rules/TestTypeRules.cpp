// The test-type rule sets (208 sled and barrier, 214, 301, NCAP frontal, lateral pole and moving barrier) and the configuration rules.
#include "DB APP/Hostrel/rules/TestTypeRules.h"

#include "DB APP/Hostrel/rules/TextTests.h"

#include "yq/model/VehicleTest.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace hostrel {

namespace {

using Vehicle = std::shared_ptr<yq::veh::CVehicle>;

// Vehicle n of the test, empty when no record has that number.
Vehicle FindVehicle(const yq::CVehicleTest& test, int number)
{
    // GetVehicle reports an unknown number by exception. Turning that into an empty pointer lets
    // each rule set handle a missing vehicle as an ordinary finding and go on with its other
    // checks. The handler takes every std::logic_error, including derived types such as
    // std::out_of_range.
    try {
        return test.GetVehicle(number);
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

int VehicleCount(const yq::CVehicleTest& test)
{
    // The cast keeps the comparisons with plain int counts signed.
    return static_cast<int>(test.GetVehicles().size());
}

bool Outside(double value, double low, double high)
{
    // Both limits are accepted: with 52 and 54, the speeds 52.0 and 54.0 pass and 54.1 is outside.
    return value < low || value > high;
}

bool OneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

// The title and the findings, when there are any; true when there are none.
bool Close(const char* title, const CFindings& findings, std::ostream& out)
{
    if (findings.IsEmpty())
        return true;
    // The title is written only once a finding exists, so a passing test leaves the stream
    // untouched. The numbers were already formatted inside the CFindings buffer, so the locale and
    // precision of the target stream do not change them.
    out << title << '\n' << findings.view();
    return false;
}

// The 214 and 301 sets differ in their closing speeds, impact angles, crab angle and barrier text.
struct SSideSet {
    const char* title;
    // Both speed limits are inclusive, and they are also printed in the range finding.
    double lowSpeed;
    double highSpeed;
    // Printed directly in front of the closing speed, so the text has to end with a space.
    const char* speedText;
    bool rearImpact; // 180 accepted
    // Vehicle one has to match this angle exactly; there is no tolerance.
    int crabAngle;
    // Written when the test does have a barrier record.
    const char* barrierText;
};

// A finding does not end the run: the configuration, speed, angle, vehicle and barrier checks all
// add to the same buffer, so one report lists everything. Only the checks on the single vehicles
// depend on an earlier result, the record count.
bool VerifySideTest(const SSideSet& set, const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    if (!IEquals(test.GetTSTCFN(), "ITV"))
        f << "Test Configuration must have equal ITV\n";
    const double closing = test.GetCLSSPD();
    if (Outside(closing, set.lowSpeed, set.highSpeed))
        f << "Closing speed range: " << set.lowSpeed << " to " << set.highSpeed << '\n'
          << set.speedText << closing << '\n';
    const int angle = test.GetIMPANG();
    // The flag selects the accepted list. An impact angle of 180 passes for the set with
    // rearImpact and is a finding for the other one.
    if (set.rearImpact ? !OneOf(angle, {90, 180, 270}) : !OneOf(angle, {90, 270})) {
        if (set.rearImpact)
            f << "Correct Impact Angles: " << 90 << ", " << 180 << " and " << 270 << '\n';
        else
            f << "Correct Impact Angles: " << 90 << " and " << 270 << '\n';
        f << "An invalid Impact Angle: " << angle << '\n';
    }
    // With any count other than two, only the count is reported and the single vehicles are not
    // examined.
    if (VehicleCount(test) != 2) {
        f << "2 vehicle records are required!\n";
    } else {
        // Two records do not guarantee the numbers 1 and 2. Records numbered 2 and 3 pass the
        // count, and the missing number 1 is then reported in the else branch.
        if (const Vehicle one = FindVehicle(test, 1)) {
            // The make is compared as text, not as a number, so "032" does not match.
            if (!IEquals(one->GetMAKE(), "32"))
                f << "Vehicle one make should equal 32 the code for ZORVA\n"
                  << "Code: " << one->GetMAKE() << " is invalid.\n";
            if (one->GetCRBANG() != set.crabAngle)
                f << "Vehicle one crabbed angle should equal " << set.crabAngle << " not " << one->GetCRBANG() << '\n';
            // The comparison is with the recorded closing speed, even if that speed was itself out
            // of range above. With a closing speed of 53, a vehicle speed of 53.05 passes and 53.2
            // is reported.
            if (std::fabs(one->GetVEHSPD() - closing) > 0.1)
                f << "Vehicle speed must equal the test closing speed\n"
                  << "Invalid: " << "Vehicle Speed: " << one->GetVEHSPD() << " - Closing Speed: " << closing << '\n';
        } else {
            f << "No Vehicle records entry has Vehicle Number equal to " << 1 << '\n';
        }
        if (const Vehicle two = FindVehicle(test, 2)) {
            // The comparison is exact: even 0.05 is a finding for the second vehicle.
            if (two->GetVEHSPD() != 0.0)
                f << "Vehicle two vehicle speed must be equal to zero\n"
                  << "Invalid Vehicle Speed: " << two->GetVEHSPD() << '\n';
        } else {
            f << "No Vehicle records entry has Vehicle Number equal to " << 2 << '\n';
        }
    }
    // The presence of the record is the finding; its contents are not read.
    if (test.GetBarrier())
        f << set.barrierText << '\n';
    return Close(set.title, f, out);
}

// The speed rule of the lateral sets: vehicle one within 0.1 of the closing speed.
void LateralSpeed(const yq::veh::CVehicle& one, double closing, CFindings& f)
{
    // The decision uses the full values and the text only two decimals. Speeds of 61.104 and 61
    // differ by more than 0.1, yet they are printed as 61.10 and 61.00.
    if (std::fabs(one.GetVEHSPD() - closing) > 0.1)
        f << "Vehicle one vehicle speed: " << ToFixedString(one.GetVEHSPD(), 2)
          << " must equal the test closing speed: " << ToFixedString(closing, 2) << '\n';
}

void LateralAngle(const yq::CVehicleTest& test, CFindings& f)
{
    // Used by both the pole and the moving-barrier rules; 180 is a finding in either.
    const int angle = test.GetIMPANG();
    if (!OneOf(angle, {90, 270}))
        f << "Correct Impact Angles: " << 90 << " or " << 270 << '\n' << "An invalid Impact Angle: " << angle << '\n';
}

// The vehicle number is appended directly, which is why the text ends with a space.
constexpr const char* kNcapVehicleOneMissing = "No vehicle records has an entry with vehicle number equal to ";

// Reached through VerifyLateralNcapTest, which sends every configuration except VTP here. The
// configuration check below therefore reports codes such as "VTV" that belong to neither lateral
// set.
bool VerifyLateralMdbTest(const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    if (!IEquals(test.GetTSTCFN(), "ITV"))
        f << "Test Configuration must have equal " << "ITV" << ".\n";
    const double closing = test.GetCLSSPD();
    if (Outside(closing, 60, 63))
        f << "Closing speed range: " << 60 << " to " << 63 << '\n' << "An invalid closing speed: " << closing << '\n';
    LateralAngle(test, f);
    if (VehicleCount(test) != 2) {
        f << "2 Vehicle records are required.\n";
    } else {
        if (const Vehicle one = FindVehicle(test, 1)) {
            if (!IEquals(one->GetMAKE(), "32"))
                f << "NCAP Side MDB Test must have vehicle one make should " << "equal " << "32" << " the code for ZORVA\n"
                  << "Code: " << one->GetMAKE() << " is invalid.\n";
            if (one->GetCRBANG() != 27)
                f << "NCAP Side MDB Test must have vehicle one crabbed angle " << "equal " << 27 << " and not "
                  << one->GetCRBANG() << '\n';
            // The reference is the passed closing speed, so a range finding and a speed mismatch
            // can both appear for the same test.
            LateralSpeed(*one, closing, f);
        } else {
            f << kNcapVehicleOneMissing << 1 << '\n';
        }
        // Of vehicle two only the speed is checked; its make and crabbed angle are left alone.
        if (const Vehicle two = FindVehicle(test, 2)) {
            if (two->GetVEHSPD() != 0.0)
                f << "Vehicle two vehicle speed must be equal to " << 0 << " and not " << two->GetVEHSPD() << ".\n";
        } else {
            f << "No Vehicle records entry has Vehicle Number equal to " << 2 << '\n';
        }
    }
    if (test.GetBarrier())
        f << "Barrier record should not be included.\n";
    return Close("Verify -- Lateral NCAP MDB Test: ", f, out);
}

// The description of a configuration code, empty for a code outside the table.
struct SConfiguration {
    // The messages print this spelling, not the one in the test record, so a stored "vtb" appears
    // as VTB.
    const char* code;
    const char* description;
};

// A code named in a rule's list needs a row here. Without one ConfigurationIn returns nullptr and
// the rule stays silent for that code.
constexpr SConfiguration kConfigurations[] = {
    {"ITB", "IMPACTOR INTO BARRIER"},  {"ITI", "IMPACTOR INTO IMPACTOR"},
    {"VTB", "VEHICLE INTO BARRIER"},   {"VTI", "VEHICLE INTO IMPACTOR"},
    {"VTP", "VEHICLE INTO POLE"},      {"VTV", "VEHICLE INTO VEHICLE"},
    {"ROL", "ROLLOVER"},               {"ITV", "IMPACTOR INTO VEHICLE"},
    {"SWG", "SIGNAL WVFRM  GENERATOR TEST"}, {"SAS", "STATIC AIR BAG TEST SIDE"},
    {"LRD", "LOW RISK DEPLOYMENT"},    {"SAF", "STATIC AIR BAG TEST FRONT"},
};

// The configuration of the list that the code equals, or nullptr.
const SConfiguration* ConfigurationIn(const std::string& code, std::initializer_list<const char*> list)
{
    // The list decides whether the rule applies and the table only supplies the text. For "vtb"
    // and the list ITB, VTB, the first member is skipped, the second matches and the VEHICLE INTO
    // BARRIER row is returned. A code that is in the table but not in the list gives nullptr. The
    // pointer refers to the constant table, so it stays valid after the call.
    for (const char* member : list) {
        if (!IEquals(code, member))
            continue;
        for (const SConfiguration& c : kConfigurations)
            if (IEquals(c.code, member))
                return &c;
    }
    return nullptr;
}

} // namespace

bool Verify208SledTest(const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    // A test without vehicle records gives no finding here; only a second record does.
    if (VehicleCount(test) > 1)
        f << "Only one vehicle records is allowed.\n";
    if (test.GetBarrier())
        f << "A barrier record should not be included in 208 Sled test.\n";
    return Close("Verify -- 208 Sled Test: ", f, out);
}

bool Verify208BarrierTest(const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    const double closing = test.GetCLSSPD();
    bool near = false;
    // Each nominal speed has a window of 2 on either side, limits included: 38 to 42, 46 to 50 and
    // 54 to 58. A closing speed of 44 lies in a gap and is reported.
    for (const double speed : {40.0, 48.0, 56.0})
        near = near || std::fabs(closing - speed) <= 2.0;
    if (!near)
        f << "Improper closing speed: " << closing << " for 208 barrier test.  \n"
          << "Acceptable closing speeds: " << 40 << ", " << 48 << ", or " << 56 << " kph\n";
    const int count = VehicleCount(test);
    // Without a vehicle record the set ends here, so the barrier rules below are not reached.
    if (count == 0) {
        f << "Vehicle record is missing.\n";
        return Close("Verify -- 208 Barrier Test: ", f, out);
    }
    // Extra records are reported, but vehicle one is still checked.
    if (count > 1)
        f << "Only have 1 vehicle records is allowed.\n";
    if (const Vehicle one = FindVehicle(test, 1)) {
        // This comparison is exact, unlike the 0.1 tolerance of the side and lateral sets: 48.05
        // against a closing speed of 48 is a finding.
        if (one->GetVEHSPD() != closing)
            f << "Closing speed must equal vehicle speed.\n"
              << "Closing speed: " << closing << " does not equal vehicle speed: " << one->GetVEHSPD() << '\n';
        if (one->GetCRBANG() != 0)
            f << "Crabbed angle should equal " << 0 << " not " << one->GetCRBANG() << '\n';
    } else {
        f << "No vehicle records is not labeles as vehicle one.\n";
    }
    if (const auto barrier = test.GetBarrier()) {
        const std::string& rigidity = barrier->GetBARRIG();
        const std::string& shape = barrier->GetBARSHP();
        // The rigidity decides which shapes are accepted: LCB or FLB for R, and EOL, US1 or US2
        // for D. A shape of LCB with rigidity D is therefore reported. For other rigidity codes
        // the shape is not checked.
        if (IEquals(rigidity, "R") && !IEquals(shape, "LCB") && !IEquals(shape, "FLB"))
            f << "A 208 Rigid Barrier, BARRIG equal to R\n"
              << "Barrier Shape should be: " << "LCB" << ", " << "FLB" << ", " << "Inconsistent Barrier Shape: " << shape
              << '\n';
        else if (IEquals(rigidity, "D") && !IEquals(shape, "EOL") && !IEquals(shape, "US1") && !IEquals(shape, "US2"))
            f << "a 208 Deformable Barrier, BARRIG = D, Barrier Shape should be: " << "EOL" << ", " << "US1"
              << ", or " << "US2" << '\n'
              << "Inconsistent Barrier Shape: " << shape << '\n';
        const int angle = barrier->GetBARANG();
        // The accepted angles lie on both sides of zero, so the rejected ones form a single band
        // from 31 to 329; 30 and 330 themselves pass.
        if (angle > 30 && angle < 330)
            f << "Barrier Angle should be " << 0 << " to " << 30 << " or " << 330 << " to " << 360 << '\n'
              << "Invalied Barrier Angle: " << angle << '\n';
    } else {
        f << "208 barrier tests should include a Barrier Record.\n";
    }
    return Close("Verify -- 208 Barrier Test: ", f, out);
}

bool Verify214Test(const yq::CVehicleTest& test, std::ostream& out)
{
    // The values are matched to the SSideSet fields by position, so a change in the order of the
    // fields must be repeated here and in Verify301Test.
    return VerifySideTest({"Verify -- 214 Test: ", 52, 54, "An invalid closing speed: ", false, 27,
                           "A barrier record should not be included in 214 test."},
                          test, out);
}

bool Verify301Test(const yq::CVehicleTest& test, std::ostream& out)
{
    // This set differs from 214 by accepting an impact angle of 180 and by expecting an uncrabbed
    // vehicle one.
    return VerifySideTest({"Verify -- 301 Test: ", 46, 49, "An improper closing speed: ", true, 0,
                           "A barrier record should not be included in 301 test."},
                          test, out);
}

bool VerifyNcapFrontalTest(const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    if (!IEquals(test.GetTSTCFN(), "VTB"))
        f << "Test Configuration must have equal " << "VTB" << ".\n";
    const double closing = test.GetCLSSPD();
    if (Outside(closing, 54, 59))
        f << "Closing speed range: " << 54 << " to " << 59 << '\n' << "An invalid closing speed: " << closing << '\n';
    // Further vehicle records are accepted; only vehicle one is examined, and its speed is not
    // compared with the closing speed.
    if (VehicleCount(test) < 1) {
        f << "Vehicle record is missing.\n";
    } else if (const Vehicle one = FindVehicle(test, 1)) {
        if (one->GetCRBANG() != 0)
            f << "Improper Crabbed Angle: " << one->GetCRBANG() << '\n'
              << "Vehicle one crabbed angle should be equal to " << 0 << '\n';
    } else {
        f << kNcapVehicleOneMissing << 1 << '\n';
    }
    // Here a missing barrier record is the finding, the reverse of the 214 and 301 sets.
    if (const auto barrier = test.GetBarrier()) {
        if (!IEquals(barrier->GetBARRIG(), "R"))
            f << "A Rigid barrier should be equal to " << "R" << " and not " << barrier->GetBARRIG() << '\n';
        const std::string& shape = barrier->GetBARSHP();
        if (!IEquals(shape, "LCB") && !IEquals(shape, "FLB") && !IEquals(shape, "128") && !IEquals(shape, "134"))
            f << "Barrier Shape should be " << "LCB" << ", " << "FLB" << ", " << "128" << ",or " << "134" << " and not "
              << shape << ".\n";
        // Only 0 is accepted, so 360 is reported as well.
        if (barrier->GetBARANG() != 0)
            f << "Improper Barrier Angle: " << barrier->GetBARANG() << " \n"
              << "Barrier Angle should be equal to " << 0 << '\n';
    } else {
        f << "Barrier record should be included.\n";
    }
    return Close("Verify -- NCAP Frontal Barrier Test: ", f, out);
}

bool VerifyLateralNcapTest(const yq::CVehicleTest& test, std::ostream& out)
{
    // The configuration alone selects the rules, ignoring case, and the chosen set writes its own
    // title.
    if (IEquals(test.GetTSTCFN(), "VTP"))
        return VerifyLateralPoleTest(test, out);
    return VerifyLateralMdbTest(test, out);
}

bool VerifyLateralPoleTest(const yq::CVehicleTest& test, std::ostream& out)
{
    CFindings f;
    // This holds for calls from VerifyLateralNcapTest, but the function can also be called
    // directly with another configuration.
    if (!IEquals(test.GetTSTCFN(), "VTP"))
        f << "Test Configuration must have equal " << "VTP" << ".\n";
    const double closing = test.GetCLSSPD();
    if (Outside(closing, 31.3, 33.1))
        f << "Closing speed range: " << 31.3 << " to " << 33.1 << '\n'
          << "An invalid closing speed: " << closing << '\n';
    LateralAngle(test, f);
    if (VehicleCount(test) != 1) {
        f << "1 Vehicle record is required.\n";
    } else if (const Vehicle one = FindVehicle(test, 1)) {
        // The two angles mirror each other about zero, since 360 - 285 = 75.
        if (one->GetCRBANG() != 285 && one->GetCRBANG() != 75)
            f << "Side Pole Test must have vehicle one crabbed angle " << "equal " << 285 << " or " << 75 << " not "
              << one->GetCRBANG() << '\n';
        LateralSpeed(*one, closing, f);
    } else {
        f << kNcapVehicleOneMissing << 1 << '\n';
    }
    return Close("Verify -- Lateral NCAP Pole Test: ", f, out);
}

void VerifyBarrierPresence(const yq::CVehicleTest& test, std::ostream& out)
{
    const std::string& code = test.GetTSTCFN();
    const auto barrier = test.GetBarrier();
    // The two lists share no code, so at most one message is written. VTP, ROL, ITV and SAF are in
    // neither list and pass with or without a barrier.
    if (const SConfiguration* c = ConfigurationIn(code, {"ITB", "VTB"}); c != nullptr && !barrier)
        out << "Barrier Information is required for a " << c->description << " (" << c->code << ") test.\n";
    if (const SConfiguration* c = ConfigurationIn(code, {"ITI", "VTI", "VTV", "SWG", "SAS", "LRD"});
        c != nullptr && barrier)
        out << "Barrier Information - Type: " << barrier->GetBARRIG()
            << " was found for a test, which does not require a barrier.\n"
            << "Test Configuration: " << c->description << " (" << c->code << ")\n";
}

void VerifyVehiclePresence(const yq::CVehicleTest& test, std::ostream& out)
{
    // The list holds every code of the table except SWG, the signal generator test, which may come
    // without a vehicle. An unknown code is not reported here.
    const SConfiguration* c = ConfigurationIn(
        test.GetTSTCFN(), {"ITB", "ITI", "VTB", "VTI", "VTP", "VTV", "ROL", "ITV", "SAS", "LRD", "SAF"});
    if (c != nullptr && test.GetVehicles().empty())
        out << "Vehicle Information is required for a " << c->description << " (" << c->code << ") test.\n";
}

} // namespace hostrel
