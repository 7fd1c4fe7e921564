// Reading TCA UDS 2018 files: the multi-channel layout (channel samples or the whole test) and the single-channel layout.
#include "yq/tca/TcaUDS.h"

#include "platform/base/Cp1252.h"
#include "platform/base/InputFile.h"
#include "yq/tca/TcaText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace yq {

namespace {

// The single-channel id equals the first ten characters of the multi-channel one, so comparing ten
// bytes cannot tell the layouts apart. ReadOneUDSFromBuffer therefore looks for the longer id
// first.
constexpr const char* kMultiId = "TCAUDS2018v2";
constexpr const char* kSingleId = "TCAUDS2018";

// Releases the image when a read ends, on every path.
struct SImageRelease {
    // Created only after a successful load, since a failed load leaves no image behind. The
    // destructor runs after the return expression has been evaluated, so the decoding still has
    // its bytes.
    CTcaUDS& uds;
    ~SImageRelease() { uds.FreeImage(); }
};

// Reports the error of a field outside the image, or any other standard exception, and answers false.
template <typename F>
bool Guarded(CTcaUDS& uds, const char* location, F&& decode)
{
    // Nothing is rolled back on an exception: records already placed in the data stay there, and
    // the caller learns of the failure from the false result and the reported error.
    try {
        return decode();
    } catch (const std::exception& e) {
        uds.AddException(location, e);
        return false;
    }
}

} // namespace

bool CTcaUDS::LoadImage(const std::string& path, const char* openLocation)
{
    // The file is opened inside the lambda, not here, so that a failure to open is thrown within
    // the try block of LoadImageOf and reported there.
    return LoadImageOf([&] { return std::make_unique<platform::CInputFile>(path); }, path, openLocation);
}

bool CTcaUDS::LoadImage(platform::SOpenedPath file, const char* openLocation)
{
    // Only the handle is moved out, and only when the lambda runs; the path stays usable for the
    // messages.
    return LoadImageOf([&] { return std::make_unique<platform::CInputFile>(std::move(file.handle), file.path); },
                       file.path.string(), openLocation);
}

// Reads the whole file into m_image and sets the position to 0, so that all decoding works on
// memory. The caller supplies how to open the file; file errors become a Refuse message and a
// false result.
template <class Open>
bool CTcaUDS::LoadImageOf(Open open, const std::string& path, const char* openLocation)
{
    FreeImage();
    BeginRead();
    try {
        const std::unique_ptr<platform::CInputFile> file = open();
        // Checked before the buffer is allocated, so an oversized file costs no memory.
        if (file->GetSize() > kMaxFileBytes) {
            Refuse(openLocation, "File " + path + " is too large",
                   "The file is larger than " + std::to_string(kMaxFileBytes) +
                       " bytes, more than a TCA UDS file can be.");
            return false;
        }
        m_image.assign(static_cast<std::size_t>(file->GetSize()), 0);
        file->ReadExact(m_image.data(), m_image.size());
    } catch (const platform::CFileError& e) {
        // A failed read may have filled the buffer only in part, so it is dropped before the error
        // is reported.
        FreeImage();
        // The step at which the file failed selects the message; whatever is neither opening nor
        // asking for the size is reported as a read error.
        switch (e.GetStep()) {
        case platform::CFileError::EStep::Open:
            Refuse(openLocation, "Couldn't open file " + path, "The file cannot be opened: " + e.GetCause());
            break;
        case platform::CFileError::EStep::Info:
            Refuse("ReadOneUDS", "Couldn't get file info", "The file system gives no size of the file: " + e.GetCause());
            break;
        default:
            Refuse(openLocation, "Couldn't read file " + path, "The file cannot be read: " + e.GetCause());
            break;
        }
        return false;
    }
    m_position = 0;
    return true;
}

// Rejects a count read from the file before anything is sized by it. bytesEach is the least one
// item can take. Dividing the remaining bytes avoids an overflow in count * bytesEach: with 100
// bytes left and 12 per item, 100 / 12 = 8, so 9 items throw. Counts of zero or less pass, and
// callers handle them on their own.
void CTcaUDS::CheckCount(long long count, long long bytesEach, const char* what, const char* things) const
{
    const long long left = static_cast<long long>(m_image.size()) - m_position;
    if (count > 0 && count > left / bytesEach)
        throw CTcaFieldError(std::string(what) + " count " + std::to_string(count) + " at byte " +
                                 std::to_string(m_position) + " does not fit the file",
                             "The file of " + std::to_string(m_image.size()) + " bytes is too short for its " +
                                 std::to_string(count) + " " + things + ".");
}

// Widths in the multi-channel layout come from the file, so a negative one is stopped here before
// it can be used as a text length. It throws, which ends the read in Guarded.
int CTcaUDS::CheckedWidth(int width) const
{
    if (width < 0)
        throw CTcaFieldError("Text width " + std::to_string(width) + " is negative", kNegativeWidthReason);
    return width;
}

// Reads the part common to both layouts: id, number format, unit system, test number and nine
// offsets. idWidth must match the length of id, because the comparison includes trailing blanks
// and the next field starts right after it.
bool CTcaUDS::ReadHeader(CTcaData& data, const char* id, int idWidth, const char* location)
{
    m_position = 0;
    m_fileId = ReadText(m_position, idWidth);
    if (m_fileId != id) {
        Refuse("ReadTest", "File format is not TCAUDS2018");
        return false;
    }
    m_formatName = ReadText(m_position, 4);
    m_unitSystem = ReadText(m_position, 3);
    // Clears what an earlier file left. The format name has to be accepted before the first
    // integer is read, since it decides how the integers are stored.
    m_fileIntFormat = kIntUnknown;
    if (FileIntFormatOfName() == kIntUnknown) {
        Refuse(location, "Number format '" + platform::PrintableText(m_formatName) + "' is not IEEE, SUN or VAX");
        return false;
    }
    data.SetTestNumber(ReadIntAt(m_position));
    m_offsets.assign(9, 0);
    for (int& entry : m_offsets)
        entry = ReadIntAt(m_position);
    return true;
}

// The length is tested first, so a file that ends early gives this message instead of an exception
// from ReadText.
bool CTcaUDS::CheckEnd(const char* location)
{
    if (static_cast<std::int64_t>(m_image.size()) - m_position < 4 || ReadText(m_position, 4) != "#END") {
        Refuse(location, "Couldn't reach ender accurately");
        return false;
    }
    return true;
}

// Moves the position 10 bytes on whether or not the tag matches. A caller for which the block is
// optional has to step back 10 bytes after a false answer.
bool CTcaUDS::IsTagAt(const char* tag)
{
    return ReadText(m_position, 10) == tag;
}

// ---- multi-channel layout: channel samples only ----

bool CTcaUDS::ReadTcaUdsFile(const std::string& path, CTcaData& data, std::vector<std::string>& errors)
{
    // Replaces only the samples of channels already in the data; no channels are created here, so
    // the caller must have filled them beforehand.
    PrepareCurveRead(data, errors, path);
    if (!LoadImage(path, "ReadTcaUdsFile"))
        return false;
    SImageRelease release{*this};
    return ReadTcaUdsCurvesFromBuffer(data);
}

bool CTcaUDS::ReadTcaUdsFile(platform::SOpenedPath file, CTcaData& data, std::vector<std::string>& errors)
{
    // The path is copied before the file is moved into LoadImage.
    PrepareCurveRead(data, errors, file.path.string());
    if (!LoadImage(std::move(file), "ReadTcaUdsFile"))
        return false;
    SImageRelease release{*this};
    return ReadTcaUdsCurvesFromBuffer(data);
}

// Samples are cleared because AppendSamples adds to what is there; without this a second read
// would double each curve. It happens before the file is opened, so the old samples are gone even
// if the load fails.
void CTcaUDS::PrepareCurveRead(CTcaData& data, std::vector<std::string>& errors, const std::string& path)
{
    Init(true);
    m_errors = &errors;
    for (CTcaInstInfo& inst : data.GetInsts())
        inst.Samples.clear();
    m_data = &data;
    m_filePath = path;
}

// Jumps through the file by its offset table and passes over the test, vehicle and other records.
// The test number in the data is still replaced, as ReadHeader sets it.
bool CTcaUDS::ReadTcaUdsCurvesFromBuffer(CTcaData& data)
{
    BeginRead();
    return Guarded(*this, "ReadTcaUdsCurvesFromBuffer", [&] {
        if (!ReadHeader(data, kMultiId, 12, "ReadTcaUdsFile"))
            return false;
        // Entry 6 points at the channel count, which is followed by the tag and then by one
        // 12-byte table entry per channel.
        m_position = m_offsets[6];
        const int count = ReadIntAt(m_position);
        if (count > 0) {
            if (!IsTagAt("#INSTINFO ")) {
                Refuse("ReadTcaUdsFile", "Couldn't open instrumentation info");
                return false;
            }
            CheckCount(count, 12, "Channel", "channels");
            const std::size_t n = static_cast<std::size_t>(count);
            m_recordOffsets.assign(n, 0);
            m_curveOffsets.assign(n, 0);
            m_sampleCounts.assign(n, 0);
            // The whole table is read before any curve, because reading a curve moves the position
            // away from the table.
            for (std::size_t k = 0; k < n; ++k) {
                m_recordOffsets[k] = ReadIntAt(m_position);
                m_curveOffsets[k] = ReadIntAt(m_position);
                m_sampleCounts[k] = ReadIntAt(m_position);
            }
            for (std::size_t k = 0; k < n; ++k) {
                // Each curve is reached by its own offset, so a curve that was skipped or has no
                // channel does not disturb the next. Which channel takes it depends on the number
                // in its tag, not on k.
                m_position = m_curveOffsets[k];
                if (m_sampleCounts[k] > 0 && !ReadChannelCurve(data.GetInsts(), m_sampleCounts[k]))
                    return false;
            }
        }
        // "#END" stands where the offset table says: after a last channel without samples, or a curve
        // that no channel takes, the reading position is not there.
        m_position = m_offsets[7];
        return CheckEnd("ReadOneUDS");
    });
}

// Finds the channel whose CURNO is n, relying on CURNO rising along the list. It starts at place n
// - 1, where an unbroken numbering would have it, walks up while the number is too small and then
// down while it is too large. For CURNO 1, 3, 4 and n = 3 it starts at 4, steps back and returns
// index 1; for n = 2 it passes from 3 to 1 and returns -1.
int CTcaUDS::FindCurveChannelIndex(const std::vector<CTcaInstInfo>& channels, int n)
{
    const int count = static_cast<int>(channels.size());
    if (n < 1)
        return -1;
    // The limit is the number of channels, not the highest CURNO. This result must stay negative
    // and different from -1, because ReadChannelCurve refuses the file for it but merely skips a
    // curve on -1.
    if (n > count)
        return kCurveAboveChannels;
    const auto curno = [&](int i) { return channels[static_cast<std::size_t>(i)].CURNO; };
    int i = n - 1;
    int d = curno(i) - n;
    while (d < 0 && i < count - 1)
        d = curno(++i) - n;
    while (d > 0 && i > 0) {
        // Having gone from above n to below it, the search has shown that no channel holds n.
        d = curno(--i) - n;
        if (d < 0)
            return -1;
    }
    return d == 0 ? i : -1;
}

// Reads the 10-byte curve tag and leaves the position at the first sample. A missing tag, a number
// that is not an integer or a channel marked "NO" in DASTAT gives -1, so that the curve is passed
// over.
int CTcaUDS::FindCurveChannel(const std::vector<CTcaInstInfo>& channels)
{
    const std::string tag = ReadText(m_position, 10);
    if (tag.find("#CURVE ") == std::string::npos)
        return -1;
    // The number takes the last three of the ten characters: "#CURVE 012" gives "012" and so curve
    // 12. The size test keeps substr from throwing on a shorter text.
    const std::string digits = tag.size() > 7 ? tag.substr(7, 3) : std::string();
    if (!tca::IsIntegerText(digits))
        return -1;
    const int i = FindCurveChannelIndex(channels, tca::TextToInt(digits));
    if (i >= 0 && channels[static_cast<std::size_t>(i)].DASTAT == "NO")
        return -1;
    return i;
}

// Adds count samples behind those the channel already holds and moves the position past them.
// count must not be negative.
void CTcaUDS::AppendSamples(CTcaInstInfo& inst, int count)
{
    // Must precede the resize, or a wrong count could claim a large amount of memory. 4LL keeps
    // the product from overflowing int.
    CheckSpace(m_position, 4LL * count);
    // One check for the whole block; reals stay in the host's float format (ReadFloatAt), so they are copied.
    const std::size_t first = inst.Samples.size();
    inst.Samples.resize(first + static_cast<std::size_t>(count));
    const std::uint8_t* source = m_image.data() + m_position;
    double* target = inst.Samples.data() + first;
    for (int k = 0; k < count; ++k) {
        float value;
        // memcpy is used because a sample may start at any byte of the image, aligned for float or
        // not.
        std::memcpy(&value, source + 4 * k, 4);
        // A value that is not a number is reported and stored as 0, so the sample keeps its place
        // and later ones do not shift.
        if (std::isnan(value)) {
            NotANumber();
            value = 0.0f;
        }
        target[k] = value;
    }
    m_position += 4LL * count;
}

// Puts one curve into the channel named by its tag. False stops the whole read; a curve that no
// channel takes still gives true. The caller passes only counts above zero.
bool CTcaUDS::ReadChannelCurve(std::vector<CTcaInstInfo>& channels, int count)
{
    // Kept for the message, as FindCurveChannel moves the position past the tag.
    const std::int64_t tagAt = m_position;
    const int i = FindCurveChannel(channels);
    if (i == kCurveAboveChannels) {
        Refuse("ReadTcaUdsFile",
               "Curve tag at byte " + std::to_string(tagAt) + " names a curve above the " +
                   std::to_string(channels.size()) + " channels of the test",
               "A curve of the file is numbered above the " + std::to_string(channels.size()) +
                   " channels of the test.");
        return false;
    }
    if (i < 0)
        return true;
    CTcaInstInfo& inst = channels[static_cast<std::size_t>(i)];
    // When the offset table and the channel record disagree, the table's count wins and NLP is
    // moved to match: NFP -100 with 500 samples gives NLP 399. NFP stays as it is. Since count is
    // at least 1, only the upper limit of int can be exceeded.
    if (count != static_cast<long long>(inst.NLP) - inst.NFP + 1) {
        const long long nlp = static_cast<long long>(inst.NFP) + count - 1;
        if (nlp > INT_MAX) {
            Refuse("ReadTcaUdsFile", "Sample count " + std::to_string(count) + " of curve " +
                                         std::to_string(inst.CURNO) + " does not fit its first point");
            return false;
        }
        inst.NLP = static_cast<int>(nlp);
    }
    AppendSamples(inst, count);
    return true;
}

// ---- multi-channel layout: the whole test ----

bool CTcaUDS::ReadTcaUdsTestFile(const std::string& path, CTcaData& data, std::vector<std::string>& errors)
{
    Init(true);
    m_errors = &errors;
    // Unlike the single-channel reader, this one starts from an empty container, which stays empty
    // if the file cannot be loaded.
    data.Clear();
    m_data = &data;
    m_filePath = path;
    if (!LoadImage(path, "ReadTcaUdsFile"))
        return false;
    SImageRelease release{*this};
    return ReadTcaUdsTestFromBuffer(data);
}

// Reads strictly from front to back; the offsets in the header are not used for jumps. After the
// test record each section starts with a count, and its tag follows only if the count is above
// zero. A field read with the wrong size would therefore shift everything after it.
bool CTcaUDS::ReadTcaUdsTestFromBuffer(CTcaData& data)
{
    BeginRead();
    return Guarded(*this, "ReadTcaUdsFile", [&] {
        if (!ReadHeader(data, kMultiId, 12, "ReadTcaUdsFile") || !ReadVariableTest(data))
            return false;
        const auto open = [&](const char* tag, const char* message) {
            if (IsTagAt(tag))
                return true;
            Refuse("ReadTcaUdsFile", message);
            return false;
        };
        const int vehicles = ReadIntAt(m_position);
        if (vehicles > 0) {
            if (!open("#VEHINFO  ", "Couldn't open vehicle info"))
                return false;
            // 96 is the size of a vehicle whose texts are all empty: 18 widths and 6 numbers of 4
            // bytes each. The check comes before the resize so that a damaged count is not turned
            // into memory.
            CheckCount(vehicles, 96, "Vehicle", "vehicles");
            data.GetVehicles().resize(static_cast<std::size_t>(vehicles));
            for (CTcaVehInfo& v : data.GetVehicles())
                ReadVariableVehicle(v);
        }
        // This number only tells whether the record exists; there is at most one per test.
        if (ReadIntAt(m_position) > 0) {
            if (!open("#LBEAMINFO", "Couldn't open lower beam info"))
                return false;
            data.SetLowerBeam(std::make_unique<CTcaLBeamInfo>());
            ReadVariableLowerBeam(*data.GetLowerBeam());
        }
        const int ambers = ReadIntAt(m_position);
        if (ambers > 0) {
            if (!open("#AMBERINFO", "Couldn't open amber info"))
                return false;
            // The least size is nine widths, four numbers, one flag byte and four angles: 36 + 16
            // + 1 + 16 = 69.
            CheckCount(ambers, 69, "Amber", "amber records");
            data.GetAmbers().resize(static_cast<std::size_t>(ambers));
            for (CTcaAmberInfo& a : data.GetAmbers())
                ReadVariableAmber(a);
        }
        const int rollovers = ReadIntAt(m_position);
        if (rollovers > 0) {
            if (!open("#ROLLOINFO", "Couldn't open rollover info"))
                return false;
            // The least size is one width, twelve numbers and one flag byte: 4 + 48 + 1 = 53.
            CheckCount(rollovers, 53, "Rollover", "rollover records");
            data.GetRollovers().resize(static_cast<std::size_t>(rollovers));
            for (CTcaRolloInfo& r : data.GetRollovers())
                ReadVariableRollover(r);
        }
        const int channels = ReadIntAt(m_position);
        if (channels > 0) {
            if (!open("#INSTINFO ", "Couldn't open instrumentation info"))
                return false;
            // Each channel has its table entry, its record and at least its curve tag.
            CheckCount(channels, 12 + 140 + 10, "Channel", "channels");
            const std::size_t n = static_cast<std::size_t>(channels);
            m_recordOffsets.assign(n, 0);
            m_curveOffsets.assign(n, 0);
            m_sampleCounts.assign(n, 0);
            // The offsets are read to get past the table and are not followed here; only the
            // sample counts steer the loop below.
            for (std::size_t k = 0; k < n; ++k) {
                m_recordOffsets[k] = ReadIntAt(m_position);
                m_curveOffsets[k] = ReadIntAt(m_position);
                m_sampleCounts[k] = ReadIntAt(m_position);
            }
            data.GetInsts().resize(n);
            for (std::size_t k = 0; k < n; ++k) {
                CTcaInstInfo& inst = data.GetInsts()[k];
                // Each record is directly followed by its own curve, so the two have to be read in
                // turn.
                ReadVariableInst(inst);
                if (m_sampleCounts[k] > 0)
                    ReadCurve(inst, m_sampleCounts[k]);
                else
                    m_position += 10;
            }
        }
        return CheckEnd("ReadOneUDS");
    });
}

// All widths stand before the first field, and w[k++] runs on through both text lists, so the
// order of the lists is the order in the file. RDCOND comes before RDSURFD although RDSURF comes
// before RDCON; sorting them alike would swap their contents.
bool CTcaUDS::ReadVariableTest(CTcaData& data)
{
    if (!IsTagAt("#TESTINFO ")) {
        Refuse("ReadVariableTest", "Couldn't open general test info");
        return false;
    }
    CTcaTestInfo& t = data.EnsureTestInfo();
    for (int& w : t.Widths)
        w = CheckedWidth(ReadIntAt(m_position));
    const auto& w = t.Widths;
    std::string* first[] = {&t.VERNO, &t.TITLE, &t.TSTOBJ, &t.TSTDAT, &t.TSTPRF, &t.CONNO,
                            &t.TSTREF, &t.TSTTYP, &t.TSTCFN, &t.RDSURF, &t.RDCON};
    std::size_t k = 0;
    for (std::string* text : first)
        ReadTextInto(*text, m_position, w[k++]);
    t.TEMP = ReadFloatAt(m_position);
    t.TOTCRV = ReadIntAt(m_position);
    for (std::string* text : {&t.TSTCOM, &t.TSTPRFD, &t.TSTTYPD, &t.TSTCFND, &t.RDCOND, &t.RDSURFD})
        ReadTextInto(*text, m_position, w[k++]);
    return true;
}

// Eighteen widths come first, one per text in reading order; numbers have none. VEHCOM precedes
// VEHWID here, unlike in the fixed-width block.
void CTcaUDS::ReadVariableVehicle(CTcaVehInfo& v)
{
    for (int& w : v.Widths)
        w = CheckedWidth(ReadIntAt(m_position));
    const auto& w = v.Widths;
    v.VEHNO = ReadIntAt(m_position);
    ReadTextInto(v.VEHTYP, m_position, w[0]);
    ReadTextInto(v.MAKE, m_position, w[1]);
    ReadTextInto(v.MODEL, m_position, w[2]);
    ReadTextInto(v.BODY, m_position, w[3]);
    v.YEAR = ReadIntAt(m_position);
    ReadTextInto(v.VEHAUX, m_position, w[4]);
    ReadTextInto(v.VIN, m_position, w[5]);
    v.ENGINE = ReadFloatAt(m_position);
    ReadTextInto(v.TRANSM, m_position, w[6]);
    ReadTextInto(v.ABS, m_position, w[7]);
    ReadTextInto(v.ADAP_CRUS_CNTL, m_position, w[8]);
    ReadTextInto(v.BRK, m_position, w[9]);
    ReadTextInto(v.TRIM, m_position, w[10]);
    v.CURBWT = ReadFloatAt(m_position);
    v.VEHTWT = ReadFloatAt(m_position);
    ReadTextInto(v.TSIZE, m_position, w[11]);
    ReadTextInto(v.VEHCOM, m_position, w[12]);
    v.VEHWID = ReadIntAt(m_position);
    ReadTextInto(v.MAKED, m_position, w[13]);
    ReadTextInto(v.MODELD, m_position, w[14]);
    ReadTextInto(v.BODYD, m_position, w[15]);
    ReadTextInto(v.VEHTYPD, m_position, w[16]);
    ReadTextInto(v.TRANSMD, m_position, w[17]);
}

// The widths are those of DETC, LBEAM_COM, the sixteen LOC texts and DETCD, in that order.
// LBEAM_COM comes before the LOC and ILLUM pairs, whereas the fixed-width block has it after them.
void CTcaUDS::ReadVariableLowerBeam(CTcaLBeamInfo& b)
{
    b.Widths[0] = CheckedWidth(ReadIntAt(m_position));
    b.Widths[1] = CheckedWidth(ReadIntAt(m_position));
    b.LOCWidths.assign(16, 0);
    for (int& w : b.LOCWidths)
        w = CheckedWidth(ReadIntAt(m_position));
    b.DETCDWidth = CheckedWidth(ReadIntAt(m_position));
    b.VEHNO = ReadIntAt(m_position);
    b.AMTEMP = ReadFloatAt(m_position);
    b.WSPD = ReadIntAt(m_position);
    ReadTextInto(b.DETC, m_position, b.Widths[0]);
    b.IDIGM = ReadIntAt(m_position);
    b.GLARE = ReadIntAt(m_position);
    ReadTextInto(b.LBEAM_COM, m_position, b.Widths[1]);
    b.LOC.assign(16, std::string());
    b.ILLUM.assign(16, 0);
    for (std::size_t i = 0; i < 16; ++i) {
        ReadTextInto(b.LOC[i], m_position, b.LOCWidths[i]);
        b.ILLUM[i] = ReadIntAt(m_position);
    }
    ReadTextInto(b.DETCD, m_position, b.DETCDWidth);
}

void CTcaUDS::ReadVariableAmber(CTcaAmberInfo& a)
{
    a.XWidths.assign(4, 0);
    a.YWidths.assign(4, 0);
    // The widths alternate between X and Y, one pair for each of the four entries, so they cannot
    // be read as two separate runs.
    for (std::size_t i = 0; i < 4; ++i) {
        a.XWidths[i] = CheckedWidth(ReadIntAt(m_position));
        a.YWidths[i] = CheckedWidth(ReadIntAt(m_position));
    }
    a.AMBCOMWidth = CheckedWidth(ReadIntAt(m_position));
    a.VEHNO = ReadIntAt(m_position);
    a.ILLU = ReadIntAt(m_position);
    a.AMTEMP = ReadFloatAt(m_position);
    a.HUM = ReadIntAt(m_position);
    // This layout marks true with "T"; any other letter counts as false.
    a.RSIG = ReadText(m_position, 1) == "T";
    a.ANG.assign(4, 0);
    a.X.assign(4, std::string());
    a.Y.assign(4, std::string());
    for (std::size_t i = 0; i < 4; ++i) {
        a.ANG[i] = ReadIntAt(m_position);
        ReadTextInto(a.X[i], m_position, a.XWidths[i]);
        ReadTextInto(a.Y[i], m_position, a.YWidths[i]);
    }
    ReadTextInto(a.AMBCOM, m_position, a.AMBCOMWidth);
}

void CTcaUDS::ReadVariableRollover(CTcaRolloInfo& r)
{
    // The only width of the record, as RLLCOM is its only text of variable length.
    r.RLLCOMWidth = CheckedWidth(ReadIntAt(m_position));
    // The multi-channel record puts LWH before WHBS.
    for (int* v : {&r.RNO, &r.ATRACK, &r.FTRK, &r.RTRK, &r.LWH, &r.WHBS, &r.RWH, &r.WGT, &r.ANG, &r.MTN, &r.HCG,
                   &r.RHGH})
        *v = ReadIntAt(m_position);
    r.TIP = ReadText(m_position, 1) == "T";
    ReadTextInto(r.RLLCOM, m_position, r.RLLCOMWidth);
}

// SIGNALNAME has a fixed 20 bytes and stands before the widths. The first eight widths belong to
// texts mixed with numbers, the other fourteen to the closing run of texts, which is why k starts
// at 8. CHANTYP, CATDISBLD and CATRDD belong to that run, not to the places they have in the
// fixed-width block.
void CTcaUDS::ReadVariableInst(CTcaInstInfo& c)
{
    ReadTextInto(c.SIGNALNAME, m_position, 20);
    for (int& w : c.Widths)
        w = CheckedWidth(ReadIntAt(m_position));
    const auto& w = c.Widths;
    c.VEHNO = ReadIntAt(m_position);
    c.CURNO = ReadIntAt(m_position);
    ReadTextInto(c.SUBTYP, m_position, w[0]);
    c.TRINUM = ReadIntAt(m_position);
    ReadTextInto(c.DEPVAR, m_position, w[1]);
    ReadTextInto(c.INSMAN, m_position, w[2]);
    c.INIVEL = ReadIntAt(m_position);
    ReadTextInto(c.CATDISBL, m_position, w[3]);
    ReadTextInto(c.CATRD, m_position, w[4]);
    ReadTextInto(c.ALERTLCT, m_position, w[5]);
    c.DELT = ReadIntAt(m_position);
    ReadTextInto(c.XUNITS, m_position, w[6]);
    ReadTextInto(c.YUNITS, m_position, w[7]);
    c.DCFREQ = ReadIntAt(m_position);
    c.NFP = ReadIntAt(m_position);
    c.NLP = ReadIntAt(m_position);
    std::size_t k = 8;
    for (std::string* text : {&c.DASTAT, &c.CHANTYP, &c.CALDAT, &c.INSCOM, &c.DHLAMP, &c.DUBEAM, &c.CATDISBLD,
                              &c.CATRDD, &c.SUBTYPD, &c.DEPVARD, &c.CHANTYPD, &c.DASTATD, &c.XUNITSD, &c.YUNITSD})
        ReadTextInto(*text, m_position, w[k++]);
}

// ---- single-channel layout ----

bool CTcaUDS::ReadOneUDS(CTcaData& data, const std::string& path, std::vector<std::string>& errors)
{
    // The data is not cleared, so repeated calls gather the channels of one test from its separate
    // files.
    m_errors = &errors;
    m_data = &data;
    m_filePath = path;
    if (!LoadImage(path, "ReadOneUDS"))
        return false;
    SImageRelease release{*this};
    return ReadOneUDSFromBuffer(data);
}

// Sorts the caller's list in place, which fixes the order of the channels and which file supplies
// the records taken only once. A file that fails does not stop the others. The result is the
// number of paths, not of files read successfully; failures show up in errors.
int CTcaUDS::ReadOneUDSFiles(CTcaData& data, std::vector<std::string>& paths, std::vector<std::string>& errors)
{
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths)
        ReadOneUDS(data, path, errors);
    return static_cast<int>(paths.size());
}

// Reads one channel file from front to back without using its offsets, so the two extra id bytes
// of the wider form need no correction. The test block is required. The vehicle, lower beam, amber
// and rollover readers step back when their tag is absent, and the next reader tries the same
// place.
bool CTcaUDS::ReadOneUDSFromBuffer(CTcaData& data)
{
    BeginRead();
    return Guarded(*this, "ReadOneUDS", [&] {
        // Two builds wrote these files: a 10-byte id, or a 12-byte id with two blanks after it.
        const bool wideId = m_image.size() >= 12 && m_image[10] == ' ' && m_image[11] == ' ';
        if (m_image.size() >= 12 && std::equal(m_image.begin(), m_image.begin() + 12, kMultiId)) {
            Refuse("ReadTest", "File format is not TCAUDS2018");
            return false;
        }
        if (!ReadHeader(data, wideId ? "TCAUDS2018  " : kSingleId, wideId ? 12 : 10, "ReadOneUDS"))
            return false;
        if (!ReadTest(data))
            return false;
        ReadVehicle(data);
        ReadLowerBeam(data);
        ReadAmber(data);
        ReadRollover(data);
        CTcaInstInfo inst;
        // The record must be read before the curve, as NFP and NLP give the number of samples.
        ReadInst(inst);
        ReadCurve(inst, static_cast<long long>(inst.NLP) - inst.NFP + 1);
        // The channel is added before the end mark is checked, so it stays in the data even when
        // the result is false.
        data.GetInsts().push_back(std::move(inst));
        return CheckEnd("ReadOneUDS");
    });
}

bool CTcaUDS::ReadTest(CTcaData& data)
{
    if (!IsTagAt("#TESTINFO ")) {
        Refuse("ReadTest", "Couldn't open output file");
        return false;
    }
    // The first file supplies the test record and later ones only pass over it. The tag is already
    // consumed, so the skip has to equal the field widths below, 278 bytes.
    if (data.GetTestInfo() != nullptr) {
        CheckSpace(m_position, kTestSkipSize);
        m_position += kTestSkipSize;
        return true;
    }
    auto t = std::make_unique<CTcaTestInfo>();
    ReadTextInto(t->VERNO, m_position, 2);
    ReadTextInto(t->TITLE, m_position, 70);
    ReadTextInto(t->TSTOBJ, m_position, 70);
    ReadTextInto(t->TSTDAT, m_position, 10);
    ReadTextInto(t->TSTPRF, m_position, 3);
    ReadTextInto(t->CONNO, m_position, 17);
    ReadTextInto(t->TSTREF, m_position, 16);
    ReadTextInto(t->TSTTYP, m_position, 3);
    ReadTextInto(t->TSTCFN, m_position, 3);
    ReadTextInto(t->RDSURF, m_position, 3);
    ReadTextInto(t->RDCON, m_position, 3);
    t->TEMP = ReadFloatAt(m_position);
    t->TOTCRV = ReadIntAt(m_position);
    ReadTextInto(t->TSTCOM, m_position, 70);
    data.SetTestInfo(std::move(t));
    return true;
}

void CTcaUDS::ReadVehicle(CTcaData& data)
{
    if (!IsTagAt("#VEHINFO  ")) {
        m_position -= 10;
        return;
    }
    // VEHNO is read before the decision because it tells whether the vehicle is already held. The
    // skip must then cover the rest of the block, 175 - 14 = 161 bytes.
    const int vehno = ReadIntAt(m_position);
    auto& vehicles = data.GetVehicles();
    // A VEHNO of 0 counts as held as soon as there is a vehicle.
    if (!vehicles.empty() && (vehno == 0 || FindVehicleIndex(vehno, data) >= 0)) {
        CheckSpace(m_position, kVehicleSkipSize);
        m_position += kVehicleSkipSize;
        return;
    }
    CTcaVehInfo v;
    v.VEHNO = vehno;
    ReadTextInto(v.VEHTYP, m_position, 3);
    ReadTextInto(v.MAKE, m_position, 3);
    ReadTextInto(v.MODEL, m_position, 2);
    ReadTextInto(v.BODY, m_position, 2);
    v.YEAR = ReadIntAt(m_position);
    ReadTextInto(v.VEHAUX, m_position, 9);
    ReadTextInto(v.VIN, m_position, 11);
    v.ENGINE = ReadFloatAt(m_position);
    ReadTextInto(v.TRANSM, m_position, 2);
    ReadTextInto(v.ABS, m_position, 1);
    ReadTextInto(v.ADAP_CRUS_CNTL, m_position, 1);
    ReadTextInto(v.BRK, m_position, 1);
    ReadTextInto(v.TRIM, m_position, 20);
    v.CURBWT = ReadFloatAt(m_position);
    v.VEHTWT = ReadFloatAt(m_position);
    ReadTextInto(v.TSIZE, m_position, 16);
    v.VEHWID = ReadIntAt(m_position);
    ReadTextInto(v.VEHCOM, m_position, 70);
    vehicles.push_back(std::move(v));
}

void CTcaUDS::ReadLowerBeam(CTcaData& data)
{
    if (!IsTagAt("#LBEAMINFO")) {
        m_position -= 10;
        return;
    }
    // Each file with this block reads into the one record of the test, so values from a later file
    // replace earlier ones. The record is created even when VEHNO turns out to be 0.
    CTcaLBeamInfo& b = data.EnsureLowerBeam();
    b.VEHNO = ReadIntAt(m_position);
    if (b.VEHNO == 0) {
        // The rest of a block without a vehicle is passed over, so the next block is found.
        CheckSpace(m_position, 430 - 14);
        m_position += 430 - 14;
        return;
    }
    b.AMTEMP = ReadFloatAt(m_position);
    b.WSPD = ReadIntAt(m_position);
    ReadTextInto(b.DETC, m_position, 4);
    b.IDIGM = ReadIntAt(m_position);
    b.GLARE = ReadIntAt(m_position);
    b.LOC.resize(16);
    b.ILLUM.resize(16);
    for (std::size_t i = 0; i < 16; ++i) {
        ReadTextInto(b.LOC[i], m_position, 2);
        b.ILLUM[i] = ReadIntAt(m_position);
    }
    ReadTextInto(b.LBEAM_COM, m_position, 300);
}

// The amber and rollover records repeat in every channel file of a test: they are taken once for the test,
// from the first file read into a container that holds none of their kind.
void CTcaUDS::ReadAmber(CTcaData& data)
{
    if (!IsTagAt("#AMBERINFO")) {
        m_position -= 10;
        return;
    }
    CTcaAmberInfo a;
    a.VEHNO = ReadIntAt(m_position);
    // The first 14 bytes of the 411 are consumed, so 397 remain to be passed over.
    if (a.VEHNO == 0 || !data.GetAmbers().empty()) {
        CheckSpace(m_position, 411 - 14);
        m_position += 411 - 14;
        return;
    }
    a.ILLU = ReadIntAt(m_position);
    a.AMTEMP = ReadFloatAt(m_position);
    a.HUM = ReadIntAt(m_position);
    a.RSIG = ReadText(m_position, 1) == "Y";
    for (std::size_t i = 0; i < 4; ++i) {
        // Written by index without resizing, so a new CTcaAmberInfo must already hold four entries
        // in ANG, X and Y.
        a.ANG[i] = ReadIntAt(m_position);
        ReadTextInto(a.X[i], m_position, 30);
        ReadTextInto(a.Y[i], m_position, 30);
    }
    ReadTextInto(a.AMBCOM, m_position, 128);
    data.GetAmbers().push_back(std::move(a));
}

void CTcaUDS::ReadRollover(CTcaData& data)
{
    // One block per rollover record of the test.
    const bool take = data.GetRollovers().empty();
    while (IsTagAt("#ROLLOINFO")) {
        CTcaRolloInfo r;
        for (int* v : {&r.RNO, &r.ATRACK, &r.FTRK, &r.RTRK, &r.WHBS, &r.LWH, &r.RWH, &r.WGT, &r.ANG, &r.MTN, &r.HCG,
                       &r.RHGH})
            *v = ReadIntAt(m_position);
        r.TIP = ReadText(m_position, 1) == "Y";
        ReadTextInto(r.RLLCOM, m_position, 128);
        // Records that are not wanted are still decoded, which moves the position to the next
        // block.
        if (take)
            data.GetRollovers().push_back(std::move(r));
    }
    // The loop ends on a tag that is not a rollover's; its 10 bytes are given back for ReadInst.
    m_position -= 10;
}

// Mirrors WriteInstBlock field by field. Without the tag, c keeps the values it came with and the
// position is restored.
void CTcaUDS::ReadInst(CTcaInstInfo& c)
{
    if (!IsTagAt("#INSTINFO ")) {
        m_position -= 10;
        return;
    }
    c.VEHNO = ReadIntAt(m_position);
    c.CURNO = ReadIntAt(m_position);
    ReadTextInto(c.SUBTYP, m_position, 2);
    c.TRINUM = ReadIntAt(m_position);
    ReadTextInto(c.DEPVAR, m_position, 2);
    ReadTextInto(c.INSMAN, m_position, 70);
    c.INIVEL = ReadIntAt(m_position);
    ReadTextInto(c.CATDISBL, m_position, 1);
    ReadTextInto(c.CATDISBLD, m_position, 70);
    ReadTextInto(c.CATRD, m_position, 4);
    ReadTextInto(c.CATRDD, m_position, 70);
    ReadTextInto(c.ALERTLCT, m_position, 16);
    c.DELT = ReadIntAt(m_position);
    ReadTextInto(c.CHANTYP, m_position, 3);
    ReadTextInto(c.XUNITS, m_position, 3);
    ReadTextInto(c.YUNITS, m_position, 3);
    c.DCFREQ = ReadIntAt(m_position);
    c.NFP = ReadIntAt(m_position);
    c.NLP = ReadIntAt(m_position);
    ReadTextInto(c.DASTAT, m_position, 2);
    ReadTextInto(c.CALDAT, m_position, 10);
    ReadTextInto(c.DHLAMP, m_position, 1);
    ReadTextInto(c.DUBEAM, m_position, 1);
    ReadTextInto(c.INSCOM, m_position, 500);
}

// Reads the tag and then count samples into a channel the caller has already chosen, so the number
// in the tag is not compared with CURNO. Without a tag it steps back and returns false; a count of
// zero or less consumes the tag alone.
bool CTcaUDS::ReadCurve(CTcaInstInfo& inst, long long count)
{
    if (ReadText(m_position, 10).find("#CURVE ") == std::string::npos) {
        m_position -= 10;
        return false;
    }
    if (count > 0) {
        // The count is tested as long long before it is narrowed to int, because NLP - NFP + 1
        // from a file can be larger than int.
        CheckCount(count, 4, "Sample", "samples");
        AppendSamples(inst, static_cast<int>(count));
    }
    return true;
}

} // namespace yq
