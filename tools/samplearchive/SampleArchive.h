// The sample test archive: synthetic vehicle, biomechanics and component tests written as the archive holds them.
#pragma once

#include "yq/model/TestType.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace yq::tools {

// One channel as written: its curve number, file names and samples. Sample k
// lies at x[k] = (NFP + k) x DELT, which the point file writes to the
// microsecond; every y is exact in the UDS file (single precision) and in the
// point file (shortest decimal text).
struct SSampleChannel {
    int curveNumber{0};
    std::string udsFile;   // in the test's UDS folder
    std::string pointFile; // in the test's evdata folder
    std::vector<double> x;
    std::vector<double> y;
};

// One test as written. The records are the aggregate (CVehicleTest, CBioTest
// or CComTest) with every column the Extension file carries, SIGNALNAME
// included; the plain EV5 file carries fewer of them.
struct SSampleTest {
    int database{0}; // CDatabase::kVehicle ...
    int testNumber{0};
    std::string description;
    std::filesystem::path evdataFolder; // EV5, EV5 Extension, IP5 and point files
    std::filesystem::path udsFolder;    // UDS-1992 files
    std::string ev5File;
    std::string extensionFile;
    std::string ip5File; // vehicle tests only
    std::shared_ptr<CTestType> records;
    std::vector<SSampleChannel> channels;
};

// Writes the archive below root in the layout of the archive drive (CDirectory:
// root/evdata/vehdb/v00000/v00100/v00101/ and root/uds/...), folders made as
// needed, files replaced; the same bytes on every run. Tests:
//   101 vehicle, frontal into a rigid wall at 56 km/h: Hybrid III 50th male
//       driver, Hybrid III 5th female front passenger, and the toe pan measured
//       before and after (points 1 to 20 in five rows of four, brake pedal 21,
//       instrument panel 22 and 23) on sides D and P of vehicles 1 and 2;
//   102 vehicle, left side struck by a moving barrier: ES-2 driver, SID-IIs
//       5th female left rear passenger;
//   103 vehicle, right side against a pole: WorldSID 50th male front
//       passenger, SID-IIs right rear passenger;
//   201 biomechanics, a frontal sled test at 48 km/h with a belted Hybrid III
//       50th male;
//   301 component, a free-motion headform into an instrument panel at 24 km/h.
// Throws std::exception (platform::CFileError, std::logic_error) when a file cannot be written.
std::vector<SSampleTest> WriteSampleArchive(const std::filesystem::path& root);

// The load-cell barrier tests, frontal like 101 with its vehicle accelerometers
// (VECG, STLR, STRR, ENGN), VEHTWT and CLSSPD, but without dummies, in the same layout:
//   401 4 x 9 cells of four-character names LCA1 (bottom left) to LCD9 (top
//       right), a force cell (NWT, XG) and a Y-moment cell (NWM, YL) each,
//       test performer "CAL";
//   402 4 x 8 force cells of six-character names LC0101 (bottom row) to
//       LC0408, test performer "TRC";
//   403 3 x 6 force cells LC0101 to LC0306, test performer "ZRV", which has no
//       layout of its own.
// Each cell's force rises above 10 kN shortly after time zero and falls back by 100 ms.
std::vector<SSampleTest> WriteBarrierTests(const std::filesystem::path& root);

// A barrier test like 402 of rows x columns force cells LC0101 (bottom left)
// upwards, with the test performer given (a performer's own layout, such as
// "MIR" for 14 x 40 cells, decides the face). Rows and columns 1 to 99.
SSampleTest WriteGridBarrierTest(const std::filesystem::path& root, int testNumber, int rows, int columns,
                                 const char* performer);
// Vehicle tests with faults in their records, for the programs that check
// records, in the same layout:
//   501 the side impact of 102 as a 214 test at 53 km/h with three vehicle
//       records (the struck car 1 with a wrong VIN check digit, the ZORVA
//       moving barrier 2, a car 3) and no barrier record;
//   502 the frontal test of 101 as a 208 test (VTB) without its barrier record.
std::vector<SSampleTest> WriteFaultSeededTests(const std::filesystem::path& root);

// The ankle tests, frontal like 101, in the same layout:
//   104 THOR 50th male driver (01) and THOR 5th female front passenger (03),
//       both with the rotation angles of both ankles (ANKL, ANKR; sensor type
//       AD, axes XL, YL, ZL, degrees); the right ankles' dorsiflexion passes 35 degrees;
//   105 Hybrid III 50th male driver (01) with the left ankle's angles only,
//       its YL channel in radians (RAD, "RADIANS"), the others in degrees.
std::vector<SSampleTest> WriteAnkleTests(const std::filesystem::path& root);

// The submarining tests of a child dummy, frontal like 101, in the same layout:
//   106 Hybrid III 10-year-old child in the left front seat (01) with the
//       lumbar spine (LUMB XL in NWT, YL in NWM) and the four iliac load
//       cells PVLL, PVLU, PVRL, PVRU (XL, NWT);
//   107 the same channels on a Hybrid III 50th male;
//   108 the child of 106 without PVRU.
std::vector<SSampleTest> WriteSubmariningTests(const std::filesystem::path& root);

// A frontal vehicle test like 101 with as many channels as asked (at least the
// two dummies' and the vehicle's; more are floor accelerometers), in the same layout.
SSampleTest WriteFrontalTest(const std::filesystem::path& root, int testNumber, int channelCount);

// The roof strength test 302 (component), in the same layout: four platen
// transducers IMCG, TSTD, RRLF (about 180 mm at 200 ms) and the spare XYZ1
// (12 mm), all DS in MM; four load cells LCFL, LCFR, LCRL, LCRR in NWT whose
// sum peaks near 24 kN at 150 ms; one component record with CMPWGT 1500 kg.
SSampleTest WriteRoofTest(const std::filesystem::path& root);

// A rear-impact vehicle test like 101's vehicle (its accelerometers, no
// dummies) with seat-back load cells SB001 upwards ("LC", NWT, XG): most pressed
// below -4600 N, every fifth mounted the other way round (its positive peak
// dominates), every seventh staying at -3200 N. 1 to 900 cells.
SSampleTest WriteRearImpactTest(const std::filesystem::path& root, int testNumber, int loadCells);

} // namespace yq::tools
