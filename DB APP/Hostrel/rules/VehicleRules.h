// The rules of one vehicle record: its VIN with the check digit and model year, the pretest and post-test X-axis measurements.
#pragma once

#include <memory>
#include <ostream>

namespace yq::veh {
class CVehicle;
}

namespace hostrel {

// Every rule writes its findings as whole lines into the stream it is given
// and nothing for an empty vehicle pointer; bad data are findings, never errors.

// The VIN findings under "Checked VIN: "; false for an empty vehicle pointer.
bool VerifyVin(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out);

// The transliteration value of a VIN character (49 CFR 565) for the
// upper-case letters but I, O and Q and the digits; 0 for every other character.
int VinCharacterValue(char c);
// The weight of a VIN position 0 to 16; 0 outside.
int VinPositionWeight(int position);
// The ninth character is the weighted sum of the first 17 modulo 11 (10
// written X), compared in its stored case; false for a VIN shorter than 17.
bool IsVinCheckDigitValid(const std::shared_ptr<const yq::veh::CVehicle>& vehicle);
// The year 1980 to 2009 that the tenth character codes; 0 for any other
// character or a VIN shorter than ten.
int GetVinModelYear(const std::shared_ptr<const yq::veh::CVehicle>& vehicle);

// BX1 to BX21 outside 0 to 9999 are invalid, 9999 is questionable.
void VerifyPretestMeasurements(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out);
// A post-test distance AXn beyond its pretest BXn is questionable.
void VerifyPosttestMeasurements(const std::shared_ptr<const yq::veh::CVehicle>& vehicle, std::ostream& out);

// The label of measurement position 1 to 21.
const char* MeasurementLabel(int position);

} // namespace hostrel
