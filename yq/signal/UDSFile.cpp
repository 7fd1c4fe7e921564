// One UDS-1992 channel file: its records parsed from and built into a file image.
#include "yq/signal/UDSFile.h"

#include "platform/base/AsciiText.h"
#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/NumberText.h"
#include "yq/signal/ChannelFileErrors.h"
#include "yq/signal/UDSNumberForms.h"
#include "yq/signal/UDSRecords.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace yq {

namespace {

using uds::kLabel;
using uds::kPerRecord;
using uds::kRecord;
using uds::RecordsPerSeries;
using uds::StoredText;

constexpr const char* kFileId = "UDS-1992";
constexpr const char* kSecondLabel = "CMP-2 HDR";
constexpr const char* kCurveLabel = "CURVE HDR";
constexpr const char* kYLabel = "Y DATA";
constexpr const char* kXLabel = "X DATA";

constexpr const char* kNotMultiple = "File size not a multiple of 512 bytes.";

// Every failure text passes through here. The noreturn mark lets a check end in a Fail call with
// no return after it.
[[noreturn]] void Fail(const std::string& text)
{
    throw std::logic_error(text);
}

// Two-digit vehicle 1 years: 50 to 99 are 1950 to 1999, 1 to 49 are 2001 to 2049.
int WidenedYear(int year)
{
    // For example, 97 becomes 1997 and 5 becomes 2005.
    if (year >= 50 && year <= 99)
        return year + 1900;
    if (year >= 1 && year <= 49)
        return year + 2000;
    // 0 and years already written with four digits pass unchanged, so widening a second time, once
    // on reading and again in Encode, does no harm: 1997 stays 1997.
    return year;
}

} // namespace

// The host's two codes are measured once per object; reading converts to them and Encode falls
// back on them when big-endian output is not asked for.
CUDSFile::CUDSFile() : m_hostIntOrder(DetectHostIntOrder()), m_hostFloatFormat(DetectHostFloatFormat())
{
}

CUDSFile::~CUDSFile() = default;

EUDSIntOrder CUDSFile::DetectHostIntOrder()
{
    const std::int32_t probe = 25478; // 0x6386
    std::uint8_t b[4];
    // memcpy exposes the bytes as they lie in memory without breaking the aliasing rules. The two
    // low bytes 63 and 86 differ, so their order and place tell the two layouts apart.
    std::memcpy(b, &probe, 4);
    if (b[0] == 0x00 && b[1] == 0x00 && b[2] == 0x63 && b[3] == 0x86)
        return EUDSIntOrder::BigEndian;
    if (b[0] == 0x86 && b[1] == 0x63 && b[2] == 0x00 && b[3] == 0x00)
        return EUDSIntOrder::LittleEndian;
    return EUDSIntOrder::Unknown;
}

EUDSFloatFormat CUDSFile::DetectHostFloatFormat()
{
    // The four bytes 35, 9A, C0 and C7 all differ, so each layout gives its own sequence.
    const float probe = 0x1.35818ep-20f; // IEEE bits 359AC0C7, about 1.153E-6
    std::uint8_t b[4];
    std::memcpy(b, &probe, 4);
    const auto is = [&b](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
        return b[0] == b0 && b[1] == b1 && b[2] == b2 && b[3] == b3;
    };
    if (is(0xC7, 0xC0, 0x9A, 0x35))
        return EUDSFloatFormat::IeeeLittle;
    if (is(0x35, 0x9A, 0xC0, 0xC7))
        return EUDSFloatFormat::IeeeBig;
    // A VAX float holds the same value with an exponent field 2 higher, which turns 359AC0C7 into
    // 369AC0C7, and stores the high 16-bit word first with each word's low byte leading: 9A 36 C7
    // C0.
    if (is(0x9A, 0x36, 0xC7, 0xC0))
        return EUDSFloatFormat::Vax;
    return EUDSFloatFormat::Unknown;
}

void CUDSFile::ConvertInt(std::uint8_t* bytes, EUDSIntOrder from, EUDSIntOrder to)
{
    uds::ConvertIntBytes(bytes, from, to);
}

void CUDSFile::ConvertFloat(std::uint8_t* bytes, EUDSFloatFormat from, EUDSFloatFormat to)
{
    uds::ConvertFloatBytes(bytes, from, to);
}

std::string CUDSFile::GetHostFormatName() const
{
    switch (m_hostFloatFormat) {
    case EUDSFloatFormat::IeeeLittle:
        return "IEEE";
    case EUDSFloatFormat::IeeeBig:
        return "SUN";
    case EUDSFloatFormat::Vax:
        return "VAX";
    default:
        return "UKNOWN";
    }
}

void CUDSFile::FreeBuffer()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity of a
    // large image.
    std::vector<std::uint8_t>().swap(m_image);
}

// ---- samples

void CUDSFile::FillGridX(std::vector<double>& x) const
{
    // The grid runs from NFP to NLP, both ints, so int arithmetic holds it (and vectorises).
    const int n = static_cast<int>(m_yValues.size());
    // The length comes from the Y column, so this must run while m_yValues still holds the
    // samples. With first -2, step 0.5 and five Y values, X becomes -1, -0.5, 0, 0.5, 1.
    const int first = static_cast<int>(m_gridFirst);
    const float step = m_gridStep;
    x.resize(m_yValues.size());
    double* out = x.data();
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(first + i) * step;
}

void CUDSFile::ClearSamples()
{
    // Both flags go back together with the data: a grid flag left set would make X from a stale
    // first index and step for samples that came from elsewhere.
    m_samplesAsPoints = false;
    m_xOnGrid = false;
    PointList().swap(m_points);
    std::vector<double>().swap(m_xValues);
    std::vector<double>().swap(m_yValues);
    std::vector<double>().swap(m_zValues);
}

PointList& CUDSFile::GetPointsRef()
{
    // Only the first call converts. TakeSamples empties the columns, so points and columns are
    // never both held, and changes made through the returned list are what later copies and writes
    // see.
    if (!m_samplesAsPoints) {
        std::vector<double> x, y, z;
        TakeSamples(x, y, z);
        m_points = MakePointList(x, y, z);
        // Set after TakeSamples, because that call ends in ClearSamples, which resets the flag.
        m_samplesAsPoints = true;
    }
    return m_points;
}

void CUDSFile::SetPoints(const PointList& points)
{
    // The argument may be this object's own list, obtained from GetPointsRef; ClearSamples would
    // empty it before it was taken over, hence the copy first.
    PointList copy = points;
    ClearSamples();
    m_points = std::move(copy);
    m_samplesAsPoints = true;
}

void CUDSFile::SetSamples(std::vector<double> x, std::vector<double> y, std::vector<double> z)
{
    // Checked before anything is cleared, so a refused call leaves the old samples in place. An
    // empty Z is accepted.
    if (x.size() != y.size() || (!z.empty() && z.size() != y.size()))
        Fail("x != y != z signal data");
    ClearSamples();
    m_xValues = std::move(x);
    m_yValues = std::move(y);
    m_zValues = std::move(z);
}

void CUDSFile::CopySamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const
{
    // From points, Z always comes back at full length, even if every value is 0; from columns it
    // comes back as held, possibly empty.
    if (m_samplesAsPoints) {
        x.resize(m_points.size());
        y.resize(m_points.size());
        z.resize(m_points.size());
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            x[i] = m_points[i]->GetX();
            y[i] = m_points[i]->GetY();
            z[i] = m_points[i]->GetZ();
        }
        return;
    }
    if (m_xOnGrid)
        FillGridX(x);
    else
        x = m_xValues;
    y = m_yValues;
    z = m_zValues;
}

void CUDSFile::TakeSamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z)
{
    if (m_samplesAsPoints) {
        CopySamples(x, y, z);
    } else {
        // X is settled before Y is moved out, since FillGridX takes its count from m_yValues.
        if (m_xOnGrid)
            FillGridX(x);
        else
            x = std::move(m_xValues);
        y = std::move(m_yValues);
        z = std::move(m_zValues);
    }
    // Moved-from vectors have no guaranteed content, so the clearing also brings the columns to a
    // known empty state.
    ClearSamples();
}

std::size_t CUDSFile::GetPointCount() const
{
    // Y stands for the count in column form, because X may be empty while it lies on the grid.
    return m_samplesAsPoints ? m_points.size() : m_yValues.size();
}

// ---- reading

void CUDSFile::Read(const std::string& path)
{
    if (path.empty())
        Fail("Failure read file due to empty path and file name.");
    ReadFile([&] { return std::make_unique<platform::CInputFile>(path); }, path);
}

void CUDSFile::Read(platform::SOpenedPath file)
{
    // The path is copied before the handle is moved into the input file. The opener moves that
    // handle, so it can run once only, and ReadFile calls it once.
    const std::string path = file.path.string();
    ReadFile([&] { return std::make_unique<platform::CInputFile>(std::move(file.handle), file.path); }, path);
}

template <class Open>
void CUDSFile::ReadFile(Open open, const std::string& path)
{
    try {
        // The file is opened inside the try block so that a failed open is reworded below with the
        // path.
        const std::unique_ptr<platform::CInputFile> file = open();
        // An empty file names itself: it holds no record to be too short.
        if (file->GetSize() == 0)
            Fail("The channel file is empty: " + path);
        // Size and content errors are raised inside this call, which is given the path and the
        // point limit for their messages.
        ReadNamingFile(path, kMaxPoints, [&] {
            if (file->GetSize() % kRecord != 0)
                Fail(kNotMultiple);
            uds::CFileSource source(*file, static_cast<std::size_t>(file->GetSize()));
            ReadImage(source);
        });
    } catch (const platform::CFileError& e) {
        switch (e.GetStep()) {
        case platform::CFileError::EStep::Open:
            Fail("Failure to open file: " + path + " for reading.");
        case platform::CFileError::EStep::Info:
            Fail("Failure to get file information: " + path);
        default:
            Fail(e.what());
        }
    }
}

void CUDSFile::Decode(const void* data, std::size_t length)
{
    // A length of 0 passes this test, being a multiple of 512, and is left to the length checks in
    // ReadImage.
    if (length % kRecord != 0)
        Fail(kNotMultiple);
    uds::CMemorySource source(static_cast<const std::uint8_t*>(data), length);
    ReadImage(source);
}

// Parses into copies and takes them over only when the whole image is sound.
void CUDSFile::ReadImage(uds::CImageSource& source)
{
    uds::CImageReader reader(source, m_hostIntOrder, m_hostFloatFormat);
    const std::size_t length = reader.GetLength();
    // Starting from a copy of the present header lets fields the file does not carry keep their
    // values, and a failure halfway discards only the copy.
    CUDSFields fields(*this);

    // File record; its number form names the form of every number in the file.
    if (length < static_cast<std::size_t>(GetRecordEnd(0)))
        Fail(uds::kBufferTooSmall);
    if (reader.Text(0, kLabel) != kFileId)
        Fail("Not a UDS-1992 Signal File");
    // This has to come before any field is read, since numbers are decoded by the form set here.
    reader.SetNumberForm(reader.Text(static_cast<std::size_t>(GetFieldPosition(EUDSField::NumForm)),
                                     static_cast<std::size_t>(GetFieldLength(EUDSField::NumForm))));
    reader.Fields(fields, 0, 0);

    // Second-component record, or else the vehicle 2 and occupant 2 fields stay.
    if (length < kRecord + static_cast<std::size_t>(GetRecordEnd(1)))
        Fail(uds::kBufferTooSmall);
    // Without the second-component label this record is taken as the curve header, whose own label
    // is checked next.
    const bool second = reader.Text(kRecord, kLabel) == kSecondLabel;
    if (second)
        reader.Fields(fields, 1, kRecord);

    // The curve header starts at byte 1024 with a second-component record, at byte 512 without
    // one.
    const std::size_t curveStart = second ? 2 * kRecord : kRecord;
    if (length < curveStart + static_cast<std::size_t>(GetRecordEnd(2)))
        Fail(uds::kBufferTooSmall);
    if (reader.Text(curveStart, kLabel) != kCurveLabel)
        Fail("Invalid 3rd Record Header");
    reader.Fields(fields, 2, curveStart);

    // Data records. The point count comes from the file, so it is checked in
    // 64 bits against the records the image really holds.
    const std::size_t dataStart = curveStart + kRecord;
    const int nfp = fields.GetNFP();
    const int nlp = fields.GetNLP();
    if (nlp == nfp)
        Fail("Equal array indices, NFP = NLP in file");
    if (nlp < nfp)
        Fail("Crossed array indices, NFP > NLP in file");
    // Both callers pass a length that is a multiple of 512, so one that reaches into the curve
    // record holds all of it and the subtraction cannot wrap.
    const std::size_t records = (length - dataStart) / kRecord;
    // Both ends count: NFP -100 and NLP 900 give 1001 points. Widening first keeps the difference
    // from overflowing int when the two lie far apart.
    const std::size_t n = static_cast<std::size_t>(static_cast<std::int64_t>(nlp) - nfp + 1);
    const std::size_t perSeries = static_cast<std::size_t>(RecordsPerSeries(static_cast<std::int64_t>(n)));
    const std::string& form = fields.GetFileForm();
    const bool xy = form == "X-Y";
    // Any form other than "Y" is measured as two series here, so a short file with an unknown form
    // is reported as too small, not as unknown.
    if (records < (form == "Y" ? perSeries : 2 * perSeries))
        Fail("File size too small - Insufficient data points");
    if (form != "Y" && !xy)
        Fail("Format is not known.");
    // Refused before a sample is read or room is made for one.
    if (n > kMaxPoints)
        throw std::length_error(TooManyPointsText(kMaxPoints));

    // Each series takes values from the records of its label, in file order,
    // until it is full; the labels of all records are checked all the same.
    std::vector<double> y;
    std::vector<double> x;
    y.reserve(n);
    if (xy)
        x.reserve(n);
    for (std::size_t k = 0; k < records; ++k) {
        const std::size_t start = dataStart + k * kRecord;
        const bool isY = reader.IsLabel(start, kYLabel);
        // In a "Y" file an X DATA record is as unknown as any other label.
        if (!isY && (!xy || !reader.IsLabel(start, kXLabel)))
            Fail("Unknown Data Block");
        std::vector<double>& series = isY ? y : x;
        // The last record of a series gives only the values still missing. Once the series is full
        // the count is 0, so surplus records add nothing.
        reader.DataRecord(start, std::min(kPerRecord, n - series.size()), series);
    }
    // The record count alone does not prove this: enough records may be present, yet too many of
    // them Y and too few X.
    if (xy && (y.size() < n || x.size() < n))
        Fail("Insufficient X DATA or Y DATA records for the points NFP to NLP");
    fields.SetYear1(WidenedYear(fields.GetYear1()));

    // From here the object changes, after all checks have passed. Only the header part is
    // assigned; samples, codes and flags follow one by one.
    static_cast<CUDSFields&>(*this) = std::move(fields);
    m_fileIntOrder = reader.GetIntOrder();
    m_fileFloatFormat = reader.GetFloatFormat();
    m_secondComponent = second;
    ClearSamples();
    m_xValues = std::move(x);
    m_yValues = std::move(y);
    // The X of a "Y" file lie on the time grid; they are made when asked for.
    m_xOnGrid = !xy;
    m_gridFirst = nfp;
    // GetDEL reads the header just taken over, so this must stay after that assignment.
    m_gridStep = GetDEL();
    // An image left by an earlier Encode no longer matches the new content.
    FreeBuffer();
}

// ---- writing

bool CUDSFile::NeedsSecondRecord() const
{
    // An occupant type of blanks counts as none.
    return GetVehicleNumber2() != 0 || !platform::TrimSpace(GetOccupantType2()).empty();
}

std::int64_t CUDSFile::GetFileLength() const
{
    const std::int64_t record = static_cast<std::int64_t>(kRecord);
    // Two records are the file and curve headers. An "X-Y" channel with 8 records per series and
    // no second component gives (2 + 16) x 512 = 9216 bytes; a form other than "Y" or "X-Y" gives
    // headers only.
    std::int64_t length = (NeedsSecondRecord() ? 3 : 2) * record;
    const std::int64_t perSeries = RecordsPerSeries(static_cast<std::int64_t>(GetNLP()) - GetNFP() + 1);
    const std::string form = StoredText(GetFileForm(), static_cast<std::size_t>(GetFieldLength(EUDSField::FileForm)));
    if (form == "Y")
        length += perSeries * record;
    else if (form == "X-Y")
        length += 2 * perSeries * record;
    return length;
}

void CUDSFile::Encode()
{
    if (GetNLP() < GetNFP())
        Fail("Crossed array indices, NFP > NLP");
    if (GetNLP() == GetNFP())
        Fail("Equal array indices, NFP = NLP");
    const EUDSIntOrder intOrder = m_bigEndian ? EUDSIntOrder::BigEndian : m_hostIntOrder;
    const EUDSFloatFormat floatFormat = m_bigEndian ? EUDSFloatFormat::IeeeBig : m_hostFloatFormat;
    if (intOrder == EUDSIntOrder::Unknown || floatFormat == EUDSFloatFormat::Unknown)
        Fail("Couldn't set byte order of float format.");
    const std::int64_t n = static_cast<std::int64_t>(GetNLP()) - GetNFP() + 1;
    // The header's index range and the samples held must agree, as the image is sized from the
    // former and filled from the latter.
    if (static_cast<std::uint64_t>(n) != GetPointCount())
        Fail("NLP - NFP + 1: " + std::to_string(n) + " does not equal to array size: " + std::to_string(GetPointCount()));
    if (GetPointCount() > kMaxPoints)
        Fail("The channel holds " + std::to_string(GetPointCount()) + " points, more than the " +
             std::to_string(kMaxPoints) + " a UDS-1992 file may hold.");

    // Everything is checked: from here on the header takes what is written.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(GetFileLength()));
    SetNumForm(m_bigEndian ? "SUN" : GetHostFormatName());
    m_fileIntOrder = intOrder;
    m_fileFloatFormat = floatFormat;
    SetYear1(WidenedYear(GetYear1()));
    // A test number of 0 counts as not given and is taken from the test name; the curve number
    // below works the same way.
    if (GetTestNumber() == 0)
        SetTestNumber(platform::LeadingInt(GetTestName()));
    if (GetCurveNumber() == 0)
        SetCurveNumber(platform::LeadingInt(GetCurveName()));
    // WriteImage takes its layout from this flag, the two file codes and m_image, so all of them
    // are set before it is called.
    m_secondComponent = NeedsSecondRecord();
    m_image = std::move(image);
    WriteImage();
}

void CUDSFile::WriteImage()
{
    uds::CImageWriter writer(m_image, m_fileIntOrder, m_fileFloatFormat, m_hostIntOrder, m_hostFloatFormat);
    writer.Fields(*this, 0, 0);
    if (m_secondComponent) {
        writer.Text(kSecondLabel, kRecord, kLabel);
        writer.Fields(*this, 1, kRecord);
    }
    const std::size_t curveStart = m_secondComponent ? 2 * kRecord : kRecord;
    writer.Text(kCurveLabel, curveStart, kLabel);
    writer.Fields(*this, 2, curveStart);

    const std::string form = StoredText(GetFileForm(), static_cast<std::size_t>(GetFieldLength(EUDSField::FileForm)));
    // Agrees with GetFileLength, which makes no room for data records in such a form.
    if (form != "Y" && form != "X-Y")
        return;
    // Columns as they are held, or made from the points or the time grid.
    std::vector<double> madeX, madeY, madeZ;
    if (m_samplesAsPoints)
        CopySamples(madeX, madeY, madeZ);
    else if (m_xOnGrid && form == "X-Y")
        FillGridX(madeX);
    // References avoid copying large columns. For a "Y" form on the grid, X stays empty here and
    // is never touched below.
    const std::vector<double>& x = m_samplesAsPoints || m_xOnGrid ? madeX : m_xValues;
    const std::vector<double>& y = m_samplesAsPoints ? madeY : m_yValues;

    const std::size_t n = y.size();
    const std::size_t perSeries = static_cast<std::size_t>(RecordsPerSeries(static_cast<std::int64_t>(n)));
    const std::size_t dataStart = curveStart + kRecord;
    for (std::size_t k = 0; k < perSeries; ++k) {
        const std::size_t first = k * kPerRecord;
        // The last record may be partly filled: its count is what remains of n.
        const std::size_t count = std::min(kPerRecord, n - first);
        writer.DataRecord(kYLabel, dataStart + k * kRecord, y.data() + first, count);
        // All Y records come first, then all X records: with 8 per series, the first X record is
        // data record 8, counting from 0.
        if (form == "X-Y")
            writer.DataRecord(kXLabel, dataStart + (perSeries + k) * kRecord, x.data() + first, count);
    }
}

void CUDSFile::Write(const std::string& path)
{
    if (path.empty())
        Fail("Failure to write file due to empty path and file name.");
    // The destructor runs on every way out, including a throw, so the object keeps no image after
    // Write.
    struct SFreeOnExit {
        CUDSFile& file;
        ~SFreeOnExit() { file.FreeBuffer(); }
    } freeOnExit{*this};
    // Encoding comes before the target is opened, so a channel that fails the checks never reaches
    // the disk. The header changes Encode makes remain even if the writing then fails.
    Encode();
    // The optional lets construction have its own error text while the writer outlives that try
    // block.
    std::optional<platform::CAtomicFileWriter> writer;
    try {
        writer.emplace(path);
    } catch (const platform::CFileError& e) {
        // The writer's text names the file as it was given and the cause.
        Fail(std::string("Failure to open file for writing.\n") + e.what());
    }
    // A failed write, sync, close or rename is an error; the target then stays as it was.
    try {
        writer->Write(m_image.data(), m_image.size());
        // The target is replaced only by this step; leaving earlier through an exception abandons
        // the new content.
        writer->Commit();
    } catch (const platform::CFileError& e) {
        Fail(e.what());
    }
}

} // namespace yq
