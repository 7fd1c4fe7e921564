// VIN, pretest and post-test measurement rules of a vehicle record.
#include "DB APP/Hostrel/rules/VehicleRules.h"

#include "DB APP/Hostrel/rules/TextTests.h"

#include "platform/base/AsciiText.h"
#include "yq/model/Column.h"
#include "yq/model/veh/Vehicle.h"

#include <array>
#include <string>
#include <variant>

namespace hostrel {

namespace {

// Sizes the label table and bounds both measurement loops, which read the columns BX1 to BX21 and
// AX1 to AX21.
constexpr int kPositions = 21;
constexpr int kVinLength = 17;
// The limit itself is still in range, but the pretest rule marks it as questionable.
constexpr int kMeasurementMaximum = 9999;

// In the order of the column numbers: position n is at index n - 1, so moving a label would attach
// it to another measurement.
constexpr std::array<const char*, kPositions> kLabels{
    "Total Length of Vehicle at Centerline",
    "Rear Surface of Vehicle to Front of Engine",
    "Rear Surface of Vehicle to Firewall",
    "Rear Surface of Vehicle to Upper Leading Edge of Right Door",
    "Rear Surface of Vehicle to Upper Leading Edge of Left Door",
    "Rear Surface of Vehicle to Lower Leading Edge of Right Door",
    "Rear Surface of Vehicle to Lower Leading Edge of Left Door",
    "Rear Surface of Vehicle to Upper Trailing Edge of Right Door",
    "Rear Surface of Vehicle to Upper Trailing Edge of Left Door",
    "Rear Surface of Vehicle to Lower Trailing Edge of Right Door",
    "Rear Surface of Vehicle to Lower Trailing Edge of Left Door",
    "Rear Surface of Vehicle to Bottom of A Post of Right Side",
    "Rear Surface of Vehicle to Bottom of A Post of Left Side",
    "Rear Surface of Vehicle to Firewall, Right Side",
    "Rear Surface of Vehicle to Firewall, Left Side",
    "Rear Surface of Vehicle to Steering Column",
    "Center of Steering Column to A Post",
    "Center of Steering Column to Headliner",
    "Rear Surface of Vehicle to Right Side of Front Bumper",
    "Rear Surface of Vehicle to Left Side of Front Bumper",
    "Length of Engine Block",
};

// The weight 0 at index 8 belongs to the check digit itself, which keeps it out of its own sum.
constexpr std::array<int, kVinLength> kWeights{8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

// The model-year codes of the cycle 1980 to 2009, in year order.
constexpr std::string_view kYearCodes = "ABCDEFGHJKLMNPRSTVWXY123456789";

bool IsAsciiAlnum(char c)
{
    // Explicit ranges keep the result independent of the program's locale.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

int Measurement(const yq::veh::CVehicle& vehicle, char series, int position)
{
    // The column is found by its code: series 'B' and position 5 give "BX5". std::get<int> throws
    // std::bad_variant_access if the column does not hold an int.
    const std::string code = std::string(1, series) + "X" + std::to_string(position);
    return std::get<int>(yq::GetColumn<yq::veh::CVehicle>(code).Get(vehicle));
}

} // namespace

const char* MeasurementLabel(int position)
{
    // Positions count from 1; anything outside 1 to 21 gives an empty text, not a null pointer.
    return position >= 1 && position <= kPositions ? kLabels[static_cast<std::size_t>(position - 1)] : "";
}

int VinCharacterValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    // A-H 1-8, J-R 1-9 without O and Q, S-Z 2-9.
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPRSTUVWXYZ";
    // Runs parallel to kLetters, so both must change together. 'P' is at index 13 and has the
    // value 7; 'S' is at index 15 and has the value 2. Characters that are not found, among them
    // '0', I, O, Q and lowercase letters, count as 0.
    static constexpr std::array<int, 23> kValues{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::size_t at = kLetters.find(c);
    return at == std::string_view::npos ? 0 : kValues[at];
}

int VinPositionWeight(int position)
{
    // Positions count from 0 here, unlike those of MeasurementLabel.
    return position >= 0 && position < kVinLength ? kWeights[static_cast<std::size_t>(position)] : 0;
}

bool IsVinCheckDigitValid(const std::shared_ptr<const yq::veh::CVehicle>& vehicle)
{
    if (!vehicle)
        return false;
    const std::string& vin = vehicle->GetVIN();
    // Protects the fixed indexes below, which read the first 17 characters.
    if (vin.size() < kVinLength)
        return false;
    int sum = 0;
    for (int i = 0; i < kVinLength; ++i)
        sum += VinCharacterValue(vin[static_cast<std::size_t>(i)]) * VinPositionWeight(i);
    // The remainder 10 has no single digit and is written as X. For seventeen times '1' the sum is
    // that of the weights, 89, and 89 % 11 = 1, which matches the '1' at index 8.
    const int remainder = sum % 11;
    const char expected = remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
    return vin[8] == expected;
}

int GetVinModelYear(const std::shared_ptr<const yq::veh::CVehicle>& vehicle)
{
    // The year code is the tenth character, so shorter texts have none; 0 stands for no year.
    if (!vehicle || vehicle->GetVIN().size() < 10)
        return 0;
    // The index is the number of years since 1980: 'A' gives 1980, 'Y' at index 20 gives 2000 and
    // '9' at index 29 gives 2009.
    const std::size_t at = kYearCodes.find(vehicle->GetVIN()[9]);
    return at == std::string_view::npos ? 0 : 1980 + static_cast<int>(at);
}

bool VerifyVin(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out)
{
    if (!vehicle)
        return false;
    const std::string& vin = vehicle->GetVIN();
    // The length is judged without surrounding spaces, while the checks that follow read the
    // stored text.
    const std::size_t length = platform::TrimSpace(vin).size();
    CFindings findings;
    if (length == kVinLength) {
        if (!IsVinCheckDigitValid(vehicle)) {
            findings << "VIN does not have a valid checksum, please correct!\n";
            // The single characters are examined only after the checksum has failed, to help
            // locate the cause. The printed positions count from 0.
            for (std::size_t i = 0; i < kVinLength && i < vin.size(); ++i) {
                const char c = vin[i];
                if (!IsAsciiAlnum(c))
                    findings << "VIN contains an invalid character: " << c << ", position: " << i << '\n';
                if (c == 'I' || c == 'O' || c == 'Q')
                    findings << "VIN contains an invalid letter: " << c << ", position: " << i << '\n';
                if (c >= 'a' && c <= 'z')
                    findings << "VIN contains an lowercase letter: " << c << ", position: " << i << '\n';
            }
        } else {
            const int year = GetVinModelYear(vehicle);
            // The year codes repeat after 30 years, so 'A' fits a record year of 1980 as well as
            // 2010.
            if (year != vehicle->GetYEAR() && year + 30 != vehicle->GetYEAR())
                findings << " VIN model year: " << year << " does not match vehicle record year: " << vehicle->GetYEAR()
                         << '\n';
        }
    } else if (length != 0) {
        findings << "Invalid VIN Length: " << length << "  A correct VIN Length is " << kVinLength << '\n';
    }
    if (!findings.IsEmpty())
        out << "Checked VIN: " << vin << '\n' << findings.view();
    // True means that there was a vehicle to check, even when findings were written; only a null
    // vehicle gives false.
    return true;
}

void VerifyPretestMeasurements(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out)
{
    if (!vehicle)
        return;
    CFindings findings;
    for (int n = 1; n <= kPositions; ++n) {
        const int value = Measurement(*vehicle, 'B', n);
        // The value 9999 passes this test and is caught by the next one as questionable, so a
        // value gets at most one line: -1 and 10000 are invalid.
        if (value < 0 || value > kMeasurementMaximum)
            findings << "Invalid: " << MeasurementLabel(n) << " (BX" << n << "): = " << value << '\n';
        if (value == kMeasurementMaximum)
            findings << "Questionable: " << MeasurementLabel(n) << " (BX" << n << ") = " << value << '\n';
    }
    if (findings.IsEmpty())
        return;
    out << '\n'
        << "Valid - Pretest Vehicle Measurement Data\n"
        << "Valid Range: " << 0 << " to " << kMeasurementMaximum << " measurement in millimeters.\n"
        << findings.view();
}

void VerifyPosttestMeasurements(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out)
{
    if (!vehicle)
        return;
    CFindings findings;
    for (int n = 1; n <= kPositions; ++n) {
        const int before = Measurement(*vehicle, 'B', n);
        const int after = Measurement(*vehicle, 'A', n);
        // A distance that grew in the test is questionable: 4500 before and 4510 after is
        // reported, while equal or smaller values afterwards pass. The range is not checked here.
        if (before < after)
            findings << MeasurementLabel(n) << '\n'
                     << "Before X-Axis (BX" << n << ") " << before << " and After X-Axis (AX" << n << ") " << after
                     << '\n';
    }
    // The heading is written only when at least one position has a finding.
    if (findings.IsEmpty())
        return;
    out << '\n'
        << "Verify - Post-test Vehicle Measurement Data - \n"
        << "Has questionable test measurement position(s) with the (AX series).\n"
        << findings.view();
}

} // namespace hostrel
