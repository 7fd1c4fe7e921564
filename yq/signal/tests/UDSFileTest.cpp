// Writing UDS-1992 files: the place of every field, lengths, header changes and write failures.
#include "yq/signal/UDSFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using yq::CUDSFields;
using yq::CUDSFile;

namespace {

// Exactly one setter and getter pair is filled in each entry. The other std::function members stay
// empty and test as false, and that is how the tests below tell text, int and real fields apart.
struct SField {
    const char* name;
    std::size_t offset; // from the start of the file, with the second-component record present
    std::size_t length;
    std::function<void(CUDSFields&, const std::string&)> setText;
    std::function<std::string(const CUDSFields&)> getText;
    std::function<void(CUDSFields&, int)> setInt;
    std::function<int(const CUDSFields&)> getInt;
    std::function<void(CUDSFields&, float)> setReal;
    std::function<float(const CUDSFields&)> getReal;
};

// The stem is pasted onto Set and Get to form the accessor names. The initialisers are positional,
// so a change in the member order of SField must be matched here and in the two macros below.
#define TEXT(stem, offset, length)                                                                 \
    SField{#stem, offset, length, [](CUDSFields& f, const std::string& v) { f.Set##stem(v); },    \
           [](const CUDSFields& f) { return f.Get##stem(); }, {}, {}, {}, {}}
// Numbers take 4 bytes whatever the field, so the length is fixed here and only the offset is
// passed.
#define INT(stem, offset)                                                                          \
    SField{#stem, offset, 4, {}, {}, [](CUDSFields& f, int v) { f.Set##stem(v); },                 \
           [](const CUDSFields& f) { return f.Get##stem(); }, {}, {}}
#define REAL(stem, offset)                                                                         \
    SField{#stem, offset, 4, {}, {}, {}, {}, [](CUDSFields& f, float v) { f.Set##stem(v); },       \
           [](const CUDSFields& f) { return f.Get##stem(); }}

// The byte layout of the format, written out independently of the library's table.
const std::vector<SField>& Layout()
{
    // Entries run in file order and each begins where the one before it ends: FileId covers 0 to
    // 11, FileVersion starts at 12, FileForm at 16. The exceptions are the jumps to 512 + 12 and
    // 1024 + 12, which step over the unused tail of a record and the 12-byte label of the next.
    // The position in this list also picks the test value, so inserting an entry changes the
    // values of those after it.
    static const std::vector<SField> fields = {
        TEXT(FileId, 0, 12), INT(FileVersion, 12), TEXT(FileForm, 16, 10), TEXT(NumForm, 26, 5),
        TEXT(DimSys, 31, 3), TEXT(TestSource, 34, 15), INT(TestNumber, 49), TEXT(TestName, 53, 12),
        TEXT(Title, 65, 70), TEXT(TestPerformer, 135, 25), TEXT(TestReference, 160, 10),
        TEXT(TestConfiguration, 170, 3), INT(ImpactAngle, 173), REAL(ClosingSpeed, 177),
        INT(VehicleNumber1, 181), TEXT(ComponentType1, 185, 2), TEXT(VehicleDescription1, 187, 30),
        TEXT(Make1, 217, 15), TEXT(Model1, 232, 25), INT(Year1, 257), TEXT(BodyType1, 261, 25),
        TEXT(EngineType1, 286, 4), REAL(VehicleWeight1, 290), REAL(VehicleSpeed1, 294),
        TEXT(OccupantType1, 298, 6), INT(OccupantAge1, 304), TEXT(OccupantSex1, 308, 1),
        REAL(OccupantWeight1, 309), TEXT(OccupantSize1, 313, 2), TEXT(FirstRestraint1, 315, 20),
        TEXT(SecondRestraint1, 335, 20), REAL(HIC, 355), REAL(HICT1, 359), REAL(HICT2, 363),
        REAL(HICDTUP, 367), REAL(CLIP3M, 371), REAL(CSI, 375), TEXT(AIS, 379, 1),

        INT(VehicleNumber2, 512 + 12), TEXT(ComponentType2, 512 + 16, 2),
        TEXT(VehicleDescription2, 512 + 18, 30), TEXT(Make2, 512 + 48, 15), TEXT(Model2, 512 + 63, 25),
        INT(Year2, 512 + 88), TEXT(BodyType2, 512 + 92, 25), TEXT(EngineType2, 512 + 117, 4),
        REAL(VehicleWeight2, 512 + 121), REAL(VehicleSpeed2, 512 + 125), TEXT(OccupantType2, 512 + 129, 6),
        INT(OccupantAge2, 512 + 135), TEXT(OccupantSex2, 512 + 139, 1), REAL(OccupantWeight2, 512 + 140),
        TEXT(OccupantSize2, 512 + 144, 2), TEXT(FirstRestraint2, 512 + 146, 20),
        TEXT(SecondRestraint2, 512 + 166, 20),

        INT(ChannelIndex, 1024 + 12), TEXT(ChannelForm, 1024 + 16, 10), INT(CurveNumber, 1024 + 26),
        TEXT(CurveName, 1024 + 30, 12), TEXT(SensorAttachment, 1024 + 42, 30),
        TEXT(SensorLocation, 1024 + 72, 2), INT(SensorNumber, 1024 + 74), INT(BandNumber, 1024 + 78),
        INT(GageNumber, 1024 + 82), TEXT(Axis, 1024 + 86, 2), TEXT(YType, 1024 + 88, 20),
        TEXT(YUnits, 1024 + 108, 20), TEXT(XType, 1024 + 128, 20), TEXT(XUnits, 1024 + 148, 20),
        TEXT(Status, 1024 + 168, 20), TEXT(CurveType, 1024 + 188, 20), TEXT(Description, 1024 + 208, 70),
        INT(NFP, 1024 + 278), INT(NLP, 1024 + 282), REAL(DEL, 1024 + 286), REAL(InitialVelocity, 1024 + 290),
        REAL(Prefilter, 1024 + 294), REAL(FCUT, 1024 + 298), REAL(FCOR, 1024 + 302), REAL(FSTP, 1024 + 306),
        REAL(ScaleFactor, 1024 + 310), INT(ID1, 1024 + 314), INT(ID2, 1024 + 318), INT(ID3, 1024 + 322),
        INT(ID4, 1024 + 326), INT(ID5, 1024 + 330), REAL(RD1, 1024 + 334), REAL(RD2, 1024 + 338),
        REAL(RD3, 1024 + 342), REAL(RD4, 1024 + 346), REAL(RD5, 1024 + 350), TEXT(CD1, 1024 + 354, 20),
        TEXT(CD2, 1024 + 374, 70),
    };
    return fields;
}

// A distinct value for field i; texts in lower case, as long as the field and one more.
std::string TextFor(std::size_t i, std::size_t length)
{
    // Starting at a letter chosen by i makes neighbouring fields differ, so a shifted field shows
    // up. For i = 2 and length 10 the result is "cdefghijklm", 11 characters, whose last one must
    // not spill into the next field.
    std::string text;
    while (text.size() <= length)
        text += static_cast<char>('a' + (i + text.size()) % 26);
    return text;
}

std::vector<std::uint8_t> Ordered(const void* value, bool bigEndian)
{
    // The bytes are copied in host order and reversed for big-endian, so the expected values hold
    // on a little-endian host. The int 1 gives 01 00 00 00, or 00 00 00 01 when bigEndian is set.
    std::uint8_t b[4];
    std::memcpy(b, value, 4);
    return bigEndian ? std::vector<std::uint8_t>{b[3], b[2], b[1], b[0]} : std::vector<std::uint8_t>{b[0], b[1], b[2], b[3]};
}

// Every stored field lands at its place with its type, and reads back.
TEST(UDSFileWrite, EveryFieldAtItsPlaceInBothByteOrders)
{
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "SUN" : "IEEE");
        CUDSFile file;
        // Integers are negative and reals end in .5, so sign and fraction are both exercised.
        // Entry 1, FileVersion, gets -1077 and entry 13, ClosingSpeed, gets 13.5, which a float
        // holds exactly.
        for (std::size_t i = 0; i < Layout().size(); ++i) {
            const SField& f = Layout()[i];
            if (f.setText)
                f.setText(file, TextFor(i, f.length));
            else if (f.setInt)
                f.setInt(file, -1000 - static_cast<int>(i) * 77);
            else
                f.setReal(file, 0.5f + static_cast<float>(i));
        }
        // These calls must follow the loop, because they replace generic values that would not
        // make an encodable channel. NFP 3 and NLP 4 give 4 - 3 + 1 = 2 points, matching the two
        // samples.
        file.SetFileId("uds-1992");
        file.SetFileForm("y");
        file.SetYear1(1987);
        file.SetNFP(3);
        file.SetNLP(4);
        file.SetSamples({1.0, 2.0}, {-1.5, 2.5});
        // The byte order has to be chosen before Encode, which also replaces the filler text in
        // NumForm with the matching name.
        file.SetBigEndian(bigEndian);
        file.Encode();
        const std::vector<std::uint8_t>& image = file.GetImage();
        // Four records are expected: file header, second component, curve header and one Y data
        // record. This is an ASSERT because the code below indexes the image up to byte 2048.
        ASSERT_EQ(image.size(), 4u * 512u);
        EXPECT_EQ(file.GetNumForm(), bigEndian ? "SUN" : "IEEE");

        // Decoding into a fresh object ensures that no value compared below is left over from the
        // setters.
        CUDSFile read;
        read.Decode(image.data(), image.size());
        for (std::size_t i = 0; i < Layout().size(); ++i) {
            const SField& f = Layout()[i];
            SCOPED_TRACE(f.name);
            const std::vector<std::uint8_t> stored(image.begin() + static_cast<std::ptrdiff_t>(f.offset),
                                                   image.begin() + static_cast<std::ptrdiff_t>(f.offset + f.length));
            if (f.getText) {
                // The expected value is taken from the object after Encode, so fields that
                // encoding itself changes are compared with their final value.
                std::string expected = f.getText(file);
                for (char& c : expected)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // The text is first compared without padding and then with it: "uds-1992" must
                // read back as "UDS-1992", yet fill its 12 bytes in the file with four trailing
                // blanks.
                expected.resize(std::min(expected.size(), f.length));
                EXPECT_EQ(f.getText(read), expected);
                expected.resize(f.length, ' ');
                EXPECT_EQ(std::string(stored.begin(), stored.end()), expected);
            } else if (f.getInt) {
                const std::int32_t value = f.getInt(file);
                EXPECT_EQ(stored, Ordered(&value, bigEndian));
                EXPECT_EQ(f.getInt(read), value);
            } else {
                // No tolerance is needed, since the same 4 bytes go out and come back.
                const float value = f.getReal(file);
                EXPECT_EQ(stored, Ordered(&value, bigEndian));
                EXPECT_EQ(f.getReal(read), value);
            }
        }
        // Labels, and zero bytes where no field is.
        EXPECT_EQ(std::string(image.begin() + 512, image.begin() + 524), "CMP-2 HDR   ");
        EXPECT_EQ(std::string(image.begin() + 1024, image.begin() + 1036), "CURVE HDR   ");
        EXPECT_EQ(std::string(image.begin() + 1536, image.begin() + 1548), "Y DATA      ");
        // Each range starts just after the last field or sample of its record. The last one begins
        // at 1536 + 12 label bytes + 2 floats of 4 bytes = 1556 and leaves 492 zero bytes.
        for (const auto& [from, to] : {std::pair{380, 512}, {512 + 186, 1024}, {1024 + 444, 1536}, {1536 + 12 + 8, 2048}})
            EXPECT_EQ(std::count(image.begin() + from, image.begin() + to, 0), to - from);
        // The second sample sits at 1536 + 12 + 4 = 1552. It is stored as a float although
        // SetSamples takes doubles.
        const float y1 = 2.5f;
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 1552, image.begin() + 1556), Ordered(&y1, bigEndian));
    }
}

TEST(UDSFileWrite, LengthsAndDataRecords)
{
    struct SCase {
        int points;
        const char* form;
        bool second;
        std::int64_t length;
    };
    // A data record has 512 - 12 = 500 bytes after its label, room for 125 floats. So 1000 points
    // need 8 records per axis, 250 fill exactly 2, and 251 start a third. The form "Other" yields
    // the two headers and no data records.
    const SCase cases[] = {
        {1000, "X-Y", false, 512 * (1 + 1 + 8 + 8)},
        {1000, "X-Y", true, 512 * (1 + 1 + 1 + 8 + 8)},
        {250, "Y", false, 512 * 4},
        {251, "Y", false, 512 * 5},
        {251, "Other", false, 512 * 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " " + c.form);
        CUDSFile file;
        file.SetFileForm(c.form);
        // A negative first index is allowed, as only the difference counts: for 1000 points, 998 -
        // (-1) + 1 = 1000.
        file.SetNFP(-1);
        file.SetNLP(c.points - 2);
        if (c.second)
            file.SetOccupantType2(" H3 ");
        std::vector<double> x, y;
        for (int i = 0; i < c.points; ++i) {
            x.push_back(i);
            // The offset of 1000 keeps the Y values apart from the X values, so swapped axes would
            // be noticed.
            y.push_back(1000.0 + i);
        }
        file.SetSamples(x, y);
        // The length is asked for before Encode, so it must come from the fields and samples and
        // not from an existing image.
        EXPECT_EQ(file.GetFileLength(), c.length);
        file.Encode();
        const std::vector<std::uint8_t>& image = file.GetImage();
        ASSERT_EQ(static_cast<std::int64_t>(image.size()), c.length);
        EXPECT_EQ(file.HasSecondComponent(), c.second);
        if (c.points == 251 && std::string(c.form) == "Y") {
            // The third record holds one value, then 124 zero slots.
            const std::size_t third = 1024 + 2 * 512;
            EXPECT_EQ(std::string(image.begin() + third, image.begin() + third + 12), "Y DATA      ");
            const float last = 1250.0f;
            EXPECT_EQ(std::memcmp(image.data() + third + 12, &last, 4), 0);
            EXPECT_EQ(std::count(image.begin() + third + 16, image.begin() + third + 512, 0), 496);
        }
        if (std::string(c.form) == "X-Y") {
            CUDSFile read;
            read.Decode(image.data(), image.size());
            // The last point is the one to check, because it is right only if all 8 records of
            // each axis were joined in order.
            EXPECT_EQ(read.GetPointsRef()[999]->GetX(), 999.0);
            EXPECT_EQ(read.GetPointsRef()[999]->GetY(), 1999.0);
        }
    }
}

TEST(UDSFileWrite, EncodeSetsNumbersFromNamesWidensYearsAndZeroesNaN)
{
    CUDSFile file;
    file.SetTestName("12345");
    // The leading blank is skipped and reading stops at the first character that is not a digit,
    // giving 17.
    file.SetCurveName(" 17abc");
    file.SetYear1(49);
    file.SetYear2(49);
    file.SetOccupantType2("   ");
    file.SetNFP(0);
    file.SetNLP(1);
    file.SetSamples({0.0, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 3.0});
    file.Encode();
    // Encode writes its corrections back into the object as well as into the image. The getters
    // are therefore checked here on the source, and further down on the decoded copy.
    EXPECT_EQ(file.GetTestNumber(), 12345);
    EXPECT_EQ(file.GetCurveNumber(), 17);
    EXPECT_EQ(file.GetYear1(), 2049);
    EXPECT_FALSE(file.HasSecondComponent()); // a blank occupant 2 type and no vehicle 2
    CUDSFile read;
    read.Decode(file.GetImage().data(), file.GetImage().size());
    EXPECT_EQ(read.GetTestNumber(), 12345);
    EXPECT_EQ(read.GetCurveNumber(), 17);
    EXPECT_EQ(read.GetYear1(), 2049);
    // The NaN sample is stored as 0.0 and does not make Encode fail.
    EXPECT_EQ(read.GetPointsRef()[0]->GetY(), 0.0);

    CUDSFile zero;
    zero.SetNFP(0);
    zero.SetNLP(1);
    zero.SetSamples({0.0, 1.0}, {0.0, 1.0});
    zero.Encode();
    EXPECT_EQ(zero.GetTestNumber(), 0); // TSTNAM "0"
}

TEST(UDSFileWrite, FailedEncodeChangesNothing)
{
    // The year and the test name are values that a successful Encode would act on, giving 2049 and
    // 12. They serve as probes for a partial change when the count check fails: 100 - 1 + 1 = 100
    // against 99 samples.
    CUDSFile file;
    file.SetYear1(49);
    file.SetTestName("12");
    file.SetNFP(1);
    file.SetNLP(100);
    file.SetSamples(std::vector<double>(99, 0.0), std::vector<double>(99, 0.0));
    EXPECT_THAT([&] { file.Encode(); },
                ThrowsMessage<std::logic_error>("NLP - NFP + 1: 100 does not equal to array size: 99"));
    EXPECT_EQ(file.GetYear1(), 49);
    EXPECT_EQ(file.GetTestNumber(), 0);
    EXPECT_EQ(file.GetNumForm(), "");
    EXPECT_TRUE(file.GetImage().empty());
}

// Builds a channel whose indices run from 0 to points - 1, so the count always agrees with the
// samples. Form "Y" keeps the file small: 3 points make 3 records. With 0 points NLP becomes -1,
// so a caller then sets its own indices.
CUDSFile SmallChannel(int points)
{
    CUDSFile file;
    file.SetNFP(0);
    file.SetNLP(points - 1);
    file.SetFileForm("Y");
    file.SetSamples(std::vector<double>(static_cast<std::size_t>(points), 0.0),
                    std::vector<double>(static_cast<std::size_t>(points), 1.0));
    return file;
}

TEST(UDSFileWrite, WriteMessages)
{
    platform::test::STempDir dir;
    const std::string target = (dir.path / "a.uds").string();
    struct SCase {
        const char* name;
        int nfp, nlp, points;
        std::string path;
        std::string message;
    };
    // In the crossed, equal and too-many cases the count formula agrees with the samples, for
    // example 4 - 5 + 1 = 0 points, so only the check under test can raise the error.
    const SCase cases[] = {
        {"empty path", 0, 1, 2, "", "Failure to write file due to empty path and file name."},
        {"crossed", 5, 4, 0, target, "Crossed array indices, NFP > NLP"},
        {"equal", 4, 4, 1, target, "Equal array indices, NFP = NLP"},
        {"count", 1, 100, 99, target, "NLP - NFP + 1: 100 does not equal to array size: 99"},
        // A file that no reader would take is not written.
        {"more points than a file holds", 0, 4'000'000, 4'000'001, target,
         "The channel holds 4000001 points, more than the 4000000 a UDS-1992 file may hold."},
        {"missing folder", 0, 1, 2, (dir.path / "none" / "a.uds").string(),
         "Failure to open file for writing.\nCannot write \"" + (dir.path / "none" / "a.uds").string() +
             "\": No such file or directory"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUDSFile file = SmallChannel(c.points);
        // The indices set by SmallChannel are overwritten here to create the mismatch of the case.
        file.SetNFP(c.nfp);
        file.SetNLP(c.nlp);
        EXPECT_THAT([&] { file.Write(c.path); }, ThrowsMessage<std::logic_error>(c.message));
        EXPECT_TRUE(file.GetImage().empty());
    }
    EXPECT_FALSE(fs::exists(target));

    CUDSFile file = SmallChannel(3);
    file.Write(target);
    // Write leaves GetImage empty even on success; Encode is the call that fills it.
    EXPECT_TRUE(file.GetImage().empty());
    EXPECT_EQ(fs::file_size(target), 3u * 512u);
    // Root is not held back by permission bits, so this part would fail when run as root.
    if (::geteuid() != 0) {
        // The target already exists and its own permissions are untouched. Write is still refused,
        // because it needs to create a new entry in the folder.
        fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THAT([&] { file.Write(target); },
                    ThrowsMessage<std::logic_error>("Failure to open file for writing.\nCannot write \"" + target +
                                                    "\": Permission denied"));
        // Write permission must come back, or the files inside could not be deleted afterwards.
        fs::permissions(dir.path, fs::perms::owner_all);
    }
}

// A disk that takes no new file, or no more bytes: the message names the file as it was given and the cause, and
// nothing is left on the disk.
TEST(UDSFileWrite, ADiskThatTakesNoFileIsToldWithTheFileAndTheCause)
{
    platform::test::STempDir dir;
    const fs::path disk = dir.path / "disk";
    fs::create_directories(disk);
    const std::string target = (disk / "a.uds").string();
    // This prefix belongs to failures at opening. The third case goes without it, since there the
    // file opens and the bytes run out later.
    const std::string opening = "Failure to open file for writing.\nCannot write \"" + target + "\": ";
    struct SCase {
        const char* name;
        const char* options;
        bool readOnly;
        bool fillInodes;
        std::size_t points;
        std::string message;
    };
    // The last case needs 2 headers and 1000 / 125 = 8 data records, 5120 bytes in all, which is
    // more than the 4096 of the disk. The other two use 3 points, so size plays no part.
    const SCase cases[] = {
        {"no inode left", "nr_inodes=8", false, true, 3, opening + "No space left on device"},
        {"read-only", "", true, false, 3, opening + "Read-only file system"},
        {"full before the file is whole", "size=4k", false, false, 1000,
         "Cannot write \"" + target + "\": No space left on device"},
    };
    // Results are gathered as text and returned, and the test macros are applied to that string
    // outside the lambda.
    const std::string failures = platform::test::InChild([&] {
        // The prefix marks a machine that cannot run the test, so that the caller can skip instead
        // of failing.
        if (!platform::test::EnterPrivateMounts())
            return std::string(platform::test::kCannotHere) + "no mount namespace of its own";
        std::string said;
        for (const SCase& c : cases) {
            // The mount object lives for one pass of the loop, so both counts of the folder are
            // taken while it is in place.
            const platform::test::CTmpfs tmpfs(disk, c.options, c.readOnly);
            // Every inode taken by an empty file.
            for (int i = 0; c.fillInodes && i < 100; ++i) {
                const fs::path taken = disk / std::to_string(i);
                // Creation goes on until it is refused; 100 tries are far more than 8 inodes
                // allow. Closing the descriptor does not free the inode, because the file name
                // still holds it.
                const int fd = ::open(taken.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                if (fd < 0)
                    break;
                ::close(fd);
            }
            // The filler files are counted too, so the folder cannot be expected to be empty. It
            // must merely hold as many entries as before.
            std::size_t before = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk))
                ++before;
            CUDSFile file = SmallChannel(static_cast<int>(c.points));
            try {
                file.Write(target);
                // Getting here is a failure, as every case expects an exception.
                said += std::string(c.name) + ": written\n";
            } catch (const std::logic_error& e) {
                if (e.what() != c.message)
                    said += std::string(c.name) + ": " + e.what() + "\n";
            }
            std::size_t after = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk))
                ++after;
            // The count reveals a leftover under any other name, such as a temporary file, and the
            // second test looks for the target itself.
            if (after != before || fs::exists(target))
                said += std::string(c.name) + ": a file was left\n";
        }
        return said;
    });
    // Searching from position 0 only makes this a test for the prefix.
    if (failures.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << failures;
    EXPECT_EQ(failures, "");
}

// A write that fails half-way (here: the file size limit, as a full disk
// would) is an error; the old file stays and no temporary file is left.
TEST(UDSFileWrite, FailedWriteIsReported)
{
    platform::test::STempDir dir;
    const std::string target = (dir.path / "a.uds").string();
    CUDSFile small = SmallChannel(3);
    small.Write(target);

    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write call fail with an error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    // Only the soft limit is lowered. The hard limit stays as it was, which is what allows the old
    // value to be restored below.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // 10000 points take 80 data records and 2 headers, 41984 bytes, so the limit of 4096 is hit
    // part of the way through.
    CUDSFile big = SmallChannel(10000);
    // An EXPECT lets the test go on after a mismatch, so the limit, which applies to the whole
    // process, is still put back.
    EXPECT_THAT([&] { big.Write(target); }, ThrowsMessage<std::logic_error>(HasSubstr("File too large")));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

    // These 1536 bytes are the small file written first; the failed write must not have shortened
    // or replaced it.
    EXPECT_EQ(fs::file_size(target), 3u * 512u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(UDSFileWrite, PointsAreSharedAndFollowTheSamples)
{
    CUDSFile file = SmallChannel(2);
    yq::PointList points = {std::make_shared<yq::CPoint<double>>(0.0, 5.0), std::make_shared<yq::CPoint<double>>(0.0, 6.0)};
    file.SetPoints(points);
    // This compares the pointers, not the coordinates, so a copied point would fail.
    EXPECT_EQ(file.GetPointsRef()[0], points[0]);
    // The change comes after SetPoints and before Encode, so the encoded 7.0 proves that values
    // are taken from the shared points at encoding time.
    points[1]->SetY(7.0); // the same point object
    file.Encode();
    CUDSFile read;
    read.Decode(file.GetImage().data(), file.GetImage().size());
    EXPECT_EQ(read.GetPointsRef()[1]->GetY(), 7.0);
    EXPECT_EQ(file.GetHostFormatName(), "IEEE");

    // After a read the length is that of the file that would be written: extra records are not kept.
    std::vector<std::uint8_t> longer = file.GetImage();
    // The image grows from 3 records to 4, and the new one is a labelled data record with zero
    // values. Two points need just one data record, so the expected length stays at 1536.
    longer.resize(longer.size() + 512);
    std::memcpy(longer.data() + longer.size() - 512, "Y DATA      ", 12);
    read.Decode(longer.data(), longer.size());
    EXPECT_EQ(read.GetFileLength(), static_cast<std::int64_t>(file.GetImage().size()));
}

} // namespace
