// Writing the sample archive's tests: EV5, EV5 Extension and IP5 texts, point files and UDS-1992 channel files.
#include "tools/samplearchive/SampleArchive.h"

#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/MadeFiles.h"
#include "tools/samplearchive/SampleTests.h"
#include "yq/agents/CurveHeader.h"
#include "yq/agents/FileName.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/IP5File.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/UDSFile.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace yq::tools {

namespace fs = std::filesystem;

namespace {

// The files carry the date of the test rather than the day they were written,
// so that every run writes the same bytes.
const char kPlainDate[] = "# Date: <03/14/2023>";
// The same day as kPlainDate, in the form that WriteTest passes for the extension text.
const char kExtensionDate[] = "# Date: 14/MARCH/2023";

// Replaces the first date line with dateLine and writes the file; a text without such a line is
// written unchanged.
void WriteDatedText(const fs::path& file, std::string text, const char* dateLine)
{
    // The leading line break ties the match to the start of a line, so date is the index of that
    // break and the line itself begins at date + 1.
    const std::size_t date = text.find("\n# Date: ");
    if (date != std::string::npos) {
        // For "A\n# Date: x\nB" date is 1 and end is 11, so the 9 characters from index 2 are
        // replaced and both line breaks stay. If the date line is the last one and has no break,
        // end is npos and replace stops at the end of the text.
        const std::size_t end = text.find('\n', date + 1);
        text.replace(date + 1, end - date - 1, dateLine);
    }
    platform::WriteTextFileAtomic(file, text);
}

void WriteTestText(const fs::path& file, CEVBase& writer, const char* dateLine)
{
    std::string text;
    // A writer that refuses its test ends the run here, before this file is touched.
    if (!writer.Write(text))
        throw std::logic_error(writer.GetErrorText());
    WriteDatedText(file, std::move(text), dateLine);
}

// The shortest text that reads back as the same double, or a fixed number of decimals.
void AppendNumber(std::string& out, double value, int decimals = -1)
{
    char text[48];
    char* const end = text + sizeof text;
    // Negative decimals select the shortest form: 0.1 gives "0.1", but "0.100000" with 6 decimals.
    // to_chars ignores the locale and adds no terminating null, hence the append up to result.ptr.
    const auto result = decimals < 0 ? std::to_chars(text, end, value)
                                     : std::to_chars(text, end, value, std::chars_format::fixed, decimals);
    out.append(text, result.ptr);
}

// One "x y" line per sample: the time in seconds to the microsecond, the value exactly.
void WritePointFile(const fs::path& file, const SSampleChannel& channel)
{
    std::string text;
    text.reserve(channel.y.size() * 24);
    // The count comes from y, so x must hold at least as many values. A sample at 0.0001 s with
    // value -1.5 becomes "0.000100 -1.5".
    for (std::size_t k = 0; k < channel.y.size(); ++k) {
        AppendNumber(text, channel.x[k], 6);
        text += ' ';
        AppendNumber(text, channel.y[k]);
        text += '\n';
    }
    platform::WriteTextFileAtomic(file, text);
}

// Gives each instrumentation record its signal name. WriteChannels later uses these names for the
// UDS files, so this has to run first.
template <class Test>
void NameChannels(Test& test, const CDatabase& database, int testNumber)
{
    CFileName name;
    name.SetDatabase(database.GetName());
    name.SetTestNumber(testNumber);
    name.SetCutoff(0.0);
    for (const auto& channel : test.GetInstrumentationList())
        name.FillSignalName(*channel);
}

// The folders of the test below root, made when missing.
void PlaceTest(const fs::path& root, SSampleTest& sample)
{
    platform::CDriveMap drives;
    // Mapping drive Q to root is what brings the archive's paths below root; database and
    // testNumber must already be set in the sample.
    drives.SetFolder('Q', root);
    CDirectory archive;
    archive.SetDriveMap(drives);
    archive.SetDatabase(sample.database);
    archive.SetTestNumber(sample.testNumber);
    sample.evdataFolder = archive.GetEvdataPath();
    sample.udsFolder = archive.GetUdsPath();
    fs::create_directories(sample.evdataFolder);
    fs::create_directories(sample.udsFolder);
}

// Writes a point file and a UDS file per channel and records both names in the sample. Channels
// and instrumentation records are paired by position, so both lists must be in the same order,
// with a record for each channel.
template <class Test>
void WriteChannels(SSampleTest& sample, const Test& test, void (*fill)(const Test&, int, CUDSFields&),
                   const std::string& stem)
{
    const auto& records = test.GetInstrumentationList();
    for (std::size_t i = 0; i < sample.channels.size(); ++i) {
        SSampleChannel& channel = sample.channels[i];
        channel.udsFile = records[i]->GetSIGNALNAME();
        // The curve number is the extension: curve 7 gives ".007".
        channel.pointFile = stem + "." + ZeroPadded(channel.curveNumber, 3);
        WritePointFile(sample.evdataFolder / channel.pointFile, channel);
        // A new object per channel, so no header field carries over from the previous curve.
        CUDSFile file;
        fill(test, channel.curveNumber, file);
        file.SetSamples(channel.x, channel.y);
        file.Write((sample.udsFolder / channel.udsFile).string());
    }
}

// Takes the sample by value, writes its files and returns it with folders and file names filled
// in. Folders, curve count and signal names come before the first text, because the writers work
// on the same test object.
template <class Test, class Plain, class Extension>
SSampleTest WriteTest(const fs::path& root, SSampleTest sample, void (*fill)(const Test&, int, CUDSFields&))
{
    // A run that was interrupted (CInterruption) ends here, between two tests.
    platform::CInterruption::Check();
    PlaceTest(root, sample);
    // The cast is unchecked: Test must be the type that sample.records really holds.
    auto test = std::static_pointer_cast<Test>(sample.records);
    // The test record counts the test's curves, in the files and in the database alike.
    test->GetTest()->SetTOTCRV(static_cast<int>(test->GetInstrumentationList().size()));
    CDatabase database;
    database.SetByCode(sample.database);
    NameChannels(*test, database, sample.testNumber);
    // Shared by all files of the test except the UDS files; test 101 gives the database's letter
    // followed by "00101".
    const std::string stem = database.GetLetter() + ZeroPadded(sample.testNumber, 5);
    sample.ev5File = stem + ".ev5";
    sample.extensionFile = stem + ".e5x";

    Plain plain;
    plain.SetTest(test);
    WriteTestText(sample.evdataFolder / sample.ev5File, plain, kPlainDate);
    Extension extension;
    extension.SetTest(test);
    WriteTestText(sample.evdataFolder / sample.extensionFile, extension, kExtensionDate);
    // Decided at compile time, so the other test types need no GetIntrusions, and their ip5File is
    // not set here.
    if constexpr (std::is_same_v<Test, CVehicleTest>) {
        sample.ip5File = stem + ".ip5";
        CIP5File intrusions;
        intrusions.SetIntrusions(test->GetIntrusions());
        WriteTestText(sample.evdataFolder / sample.ip5File, intrusions, kPlainDate);
    }
    WriteChannels<Test>(sample, *test, fill, stem);
    return sample;
}

// Binds the vehicle writers and header function together for the vehicle test functions below.
SSampleTest WriteVehicleTest(const fs::path& root, SSampleTest sample)
{
    return WriteTest<CVehicleTest, CEV5Veh, CEV5VehExt>(root, std::move(sample), &FillVehCurveHeader);
}

} // namespace

// Each test is written before the next is built, so an exception or interruption leaves the
// earlier ones on disk. The result is in writing order: three vehicle tests, then one CBioTest and
// one CComTest.
std::vector<SSampleTest> WriteSampleArchive(const fs::path& root)
{
    std::vector<SSampleTest> tests;
    for (const int number : {101, 102, 103})
        tests.push_back(WriteVehicleTest(root, VehicleTest(number)));
    tests.push_back(WriteTest<CBioTest, CEV5Bio, CEV5BioExt>(root, BioTest(), &FillBioCurveHeader));
    tests.push_back(WriteTest<CComTest, CEV5Com, CEV5ComExt>(root, ComTest(), &FillComCurveHeader));
    return tests;
}

std::vector<SSampleTest> WriteBarrierTests(const fs::path& root)
{
    std::vector<SSampleTest> tests;
    for (const int number : {401, 402, 403})
        tests.push_back(WriteVehicleTest(root, BarrierVehicleTest(number)));
    return tests;
}

SSampleTest WriteGridBarrierTest(const fs::path& root, int testNumber, int rows, int columns, const char* performer)
{
    return WriteVehicleTest(root, GridBarrierVehicleTest(testNumber, rows, columns, performer));
}

std::vector<SSampleTest> WriteFaultSeededTests(const fs::path& root)
{
    std::vector<SSampleTest> tests;
    for (const int number : {501, 502})
        tests.push_back(WriteVehicleTest(root, FaultSeededVehicleTest(number)));
    return tests;
}

// Uses the same builder as WriteSampleArchive, with numbers that function does not write.
std::vector<SSampleTest> WriteAnkleTests(const fs::path& root)
{
    std::vector<SSampleTest> tests;
    for (const int number : {104, 105})
        tests.push_back(WriteVehicleTest(root, VehicleTest(number)));
    return tests;
}

std::vector<SSampleTest> WriteSubmariningTests(const fs::path& root)
{
    std::vector<SSampleTest> tests;
    for (const int number : {106, 107, 108})
        tests.push_back(WriteVehicleTest(root, VehicleTest(number)));
    return tests;
}

// Written as a CComTest, so it gets no IP5 file.
SSampleTest WriteRoofTest(const fs::path& root)
{
    return WriteTest<CComTest, CEV5Com, CEV5ComExt>(root, RoofTest(), &FillComCurveHeader);
}

SSampleTest WriteFrontalTest(const fs::path& root, int testNumber, int channelCount)
{
    return WriteVehicleTest(root, FrontalVehicleTest(testNumber, channelCount));
}

SSampleTest WriteRearImpactTest(const fs::path& root, int testNumber, int loadCells)
{
    return WriteVehicleTest(root, RearImpactVehicleTest(testNumber, loadCells));
}

} // namespace yq::tools
