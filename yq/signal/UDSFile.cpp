// One UDS-1992 channel file: its records parsed from and built into a file image.
#include "yq/signal/UDSFile.h"

#include "platform/base/AsciiText.h"
#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/NumberText.h"
#include "yq/signal/UDSFieldTable.h"
#include "yq/signal/UDSNumberForms.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace yq {

namespace {

constexpr std::size_t kRecord = CUDS1992::kRecordSize;
constexpr std::size_t kLabel = CUDS1992::kLabelLength;
constexpr std::size_t kPerRecord = CUDS1992::kValuesPerRecord;

constexpr const char* kFileId = "UDS-1992";
constexpr const char* kSecondLabel = "CMP-2 HDR";
constexpr const char* kCurveLabel = "CURVE HDR";
constexpr const char* kYLabel = "Y DATA";
constexpr const char* kXLabel = "X DATA";

constexpr const char* kNotMultiple = "File size not a multiple of 512 bytes.";
constexpr const char* kBufferTooSmall = "Data buffer too small";

[[noreturn]] void Fail(const std::string& text)
{
    throw std::logic_error(text);
}

// The text rule of reading: all bytes of the field, trailing white space
// removed, letters upper-cased; NUL bytes stay part of the text.
std::string FieldText(const std::uint8_t* bytes, std::size_t length)
{
    std::string text(reinterpret_cast<const char*>(bytes), length);
    text.resize(platform::TrimRightSpace(text).size());
    platform::ToUpperAscii(text);
    return text;
}

// The text as a field of that length stores it, without the blank padding.
std::string StoredText(const std::string& text, std::size_t length)
{
    std::string stored = platform::ToUpperAsciiCopy(platform::TrimRightSpace(text));
    if (stored.size() > length)
        stored.resize(length);
    return stored;
}

std::int64_t RecordsPerSeries(std::int64_t points)
{
    return points > 0 ? (points + static_cast<std::int64_t>(kPerRecord) - 1) / static_cast<std::int64_t>(kPerRecord) : 0;
}

} // namespace

namespace uds {

// The bytes of a file image, handed out piece by piece and never beyond its
// length: from memory, or read from a file in runs of records so that a large
// file needs no whole image in memory.
class CImageSource {
public:
    virtual ~CImageSource() = default;
    std::size_t GetLength() const { return m_length; }
    // Bytes [position, position + length) of the image, valid until the next call.
    const std::uint8_t* At(std::size_t position, std::size_t length)
    {
        if (position > m_length || length > m_length - position)
            Fail(kBufferTooSmall);
        return Fetch(position, length);
    }

protected:
    explicit CImageSource(std::size_t length) : m_length(length) {}
    virtual const std::uint8_t* Fetch(std::size_t position, std::size_t length) = 0;

private:
    std::size_t m_length;
};

class CMemorySource final : public CImageSource {
public:
    CMemorySource(const std::uint8_t* data, std::size_t length) : CImageSource(length), m_data(data) {}

protected:
    const std::uint8_t* Fetch(std::size_t position, std::size_t) override { return m_data + position; }

private:
    const std::uint8_t* m_data;
};

class CFileSource final : public CImageSource {
public:
    CFileSource(platform::CInputFile& file, std::size_t length) : CImageSource(length), m_file(file) {}

protected:
    const std::uint8_t* Fetch(std::size_t position, std::size_t length) override
    {
        if (position < m_start || length > m_buffer.size() || position - m_start > m_buffer.size() - length) {
            const std::size_t run = std::min(GetLength() - position, std::max(length, kRun));
            m_buffer.resize(run);
            m_file.ReadExactAt(position, m_buffer.data(), run);
            m_start = position;
        }
        return m_buffer.data() + (position - m_start);
    }

private:
    static constexpr std::size_t kRun = 256 * kRecord;

    platform::CInputFile& m_file;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_start{0};
};

} // namespace uds

namespace {

// Reads the fields of the records in the file's number form.
class CImageReader {
public:
    CImageReader(uds::CImageSource& source, EUDSIntOrder hostInt, EUDSFloatFormat hostFloat)
        : m_source(source), m_hostInt(hostInt), m_hostFloat(hostFloat)
    {
    }

    // The codes that NUMFORM names; any other text leaves them unknown.
    void SetNumberForm(const std::string& numForm)
    {
        if (numForm == "IEEE" || numForm == "VAX")
            m_fileInt = EUDSIntOrder::LittleEndian;
        else if (numForm == "SUN")
            m_fileInt = EUDSIntOrder::BigEndian;
        if (numForm == "IEEE")
            m_fileFloat = EUDSFloatFormat::IeeeLittle;
        else if (numForm == "SUN")
            m_fileFloat = EUDSFloatFormat::IeeeBig;
        else if (numForm == "VAX")
            m_fileFloat = EUDSFloatFormat::Vax;
    }
    EUDSIntOrder GetIntOrder() const { return m_fileInt; }
    EUDSFloatFormat GetFloatFormat() const { return m_fileFloat; }
    std::size_t GetLength() const { return m_source.GetLength(); }

    std::string Text(std::size_t position, std::size_t length) { return FieldText(m_source.At(position, length), length); }
    int Int(std::size_t position)
    {
        std::uint8_t b[4];
        std::memcpy(b, m_source.At(position, 4), 4);
        uds::ConvertIntBytes(b, m_fileInt, m_hostInt);
        std::int32_t value;
        std::memcpy(&value, b, 4);
        return value;
    }
    float Real(std::size_t position)
    {
        double value;
        uds::ReadReals(m_source.At(position, 4), 1, m_fileFloat, m_hostFloat, &value);
        return static_cast<float>(value);
    }
    // The first count values of the data record at position, appended to a series.
    void DataRecord(std::size_t position, std::size_t count, std::vector<double>& series)
    {
        const std::uint8_t* values = m_source.At(position + kLabel, 4 * count);
        const std::size_t old = series.size();
        series.resize(old + count);
        uds::ReadReals(values, count, m_fileFloat, m_hostFloat, series.data() + old);
    }

    void Fields(CUDSFields& target, int record, std::size_t start)
    {
        for (const uds::SFieldBinding& b : uds::FieldBindings()) {
            if (CUDS1992::GetFieldRecord(b.field) != record)
                continue;
            const std::size_t position = start + static_cast<std::size_t>(CUDS1992::GetFieldPosition(b.field));
            switch (b.kind) {
            case uds::SFieldBinding::EKind::Text:
                (target.*b.setText)(Text(position, static_cast<std::size_t>(CUDS1992::GetFieldLength(b.field))));
                break;
            case uds::SFieldBinding::EKind::Int:
                (target.*b.setInt)(Int(position));
                break;
            case uds::SFieldBinding::EKind::Real:
                (target.*b.setReal)(Real(position));
                break;
            }
        }
    }

private:
    uds::CImageSource& m_source;
    EUDSIntOrder m_hostInt;
    EUDSFloatFormat m_hostFloat;
    EUDSIntOrder m_fileInt{EUDSIntOrder::Unknown};
    EUDSFloatFormat m_fileFloat{EUDSFloatFormat::Unknown};
};

// Writes fields into an image of the right length in the file's number form.
class CImageWriter {
public:
    CImageWriter(std::vector<std::uint8_t>& image, EUDSIntOrder fileInt, EUDSFloatFormat fileFloat,
                 EUDSIntOrder hostInt, EUDSFloatFormat hostFloat)
        : m_image(image), m_fileInt(fileInt), m_fileFloat(fileFloat), m_hostInt(hostInt), m_hostFloat(hostFloat)
    {
    }

    // The image is sized from the same header first, so this never fails but on a fault here.
    std::uint8_t* At(std::size_t position, std::size_t length)
    {
        if (position > m_image.size() || length > m_image.size() - position)
            Fail("UDS image too small for its records");
        return m_image.data() + position;
    }
    void Text(const std::string& text, std::size_t position, std::size_t length)
    {
        const std::string stored = StoredText(text, length);
        std::uint8_t* p = At(position, length);
        std::memset(p, ' ', length);
        std::memcpy(p, stored.data(), stored.size());
    }
    void Int(int value, std::size_t position)
    {
        std::uint8_t b[4];
        const std::int32_t v = value;
        std::memcpy(b, &v, 4);
        uds::ConvertIntBytes(b, m_hostInt, m_fileInt);
        std::memcpy(At(position, 4), b, 4);
    }
    void Real(float value, std::size_t position)
    {
        const double v = value;
        uds::WriteReals(&v, 1, m_hostFloat, m_fileFloat, At(position, 4));
    }
    // A data record at position: its label and count values in its first slots.
    void DataRecord(const char* label, std::size_t position, const double* values, std::size_t count)
    {
        Text(label, position, kLabel);
        uds::WriteReals(values, count, m_hostFloat, m_fileFloat, At(position + kLabel, 4 * count));
    }

    void Fields(const CUDSFields& source, int record, std::size_t start)
    {
        for (const uds::SFieldBinding& b : uds::FieldBindings()) {
            if (CUDS1992::GetFieldRecord(b.field) != record)
                continue;
            const std::size_t position = start + static_cast<std::size_t>(CUDS1992::GetFieldPosition(b.field));
            switch (b.kind) {
            case uds::SFieldBinding::EKind::Text:
                Text((source.*b.getText)(), position, static_cast<std::size_t>(CUDS1992::GetFieldLength(b.field)));
                break;
            case uds::SFieldBinding::EKind::Int:
                Int((source.*b.getInt)(), position);
                break;
            case uds::SFieldBinding::EKind::Real:
                Real((source.*b.getReal)(), position);
                break;
            }
        }
    }

private:
    std::vector<std::uint8_t>& m_image;
    EUDSIntOrder m_fileInt;
    EUDSFloatFormat m_fileFloat;
    EUDSIntOrder m_hostInt;
    EUDSFloatFormat m_hostFloat;
};

// Two-digit vehicle 1 years: 50 to 99 are 1950 to 1999, 1 to 49 are 2001 to 2049.
int WidenedYear(int year)
{
    if (year >= 50 && year <= 99)
        return year + 1900;
    if (year >= 1 && year <= 49)
        return year + 2000;
    return year;
}

} // namespace

CUDSFile::CUDSFile() : m_hostIntOrder(DetectHostIntOrder()), m_hostFloatFormat(DetectHostFloatFormat())
{
}

CUDSFile::~CUDSFile() = default;

EUDSIntOrder CUDSFile::DetectHostIntOrder()
{
    const std::int32_t probe = 25478; // 0x6386
    std::uint8_t b[4];
    std::memcpy(b, &probe, 4);
    if (b[0] == 0x00 && b[1] == 0x00 && b[2] == 0x63 && b[3] == 0x86)
        return EUDSIntOrder::BigEndian;
    if (b[0] == 0x86 && b[1] == 0x63 && b[2] == 0x00 && b[3] == 0x00)
        return EUDSIntOrder::LittleEndian;
    return EUDSIntOrder::Unknown;
}

EUDSFloatFormat CUDSFile::DetectHostFloatFormat()
{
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
    std::vector<std::uint8_t>().swap(m_image);
}

// ---- samples

void CUDSFile::FillGridX(std::vector<double>& x) const
{
    x.resize(m_yValues.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(m_gridFirst + static_cast<std::int64_t>(i)) * m_gridStep;
}

void CUDSFile::ClearSamples()
{
    m_samplesAsPoints = false;
    m_xOnGrid = false;
    PointList().swap(m_points);
    std::vector<double>().swap(m_xValues);
    std::vector<double>().swap(m_yValues);
    std::vector<double>().swap(m_zValues);
}

PointList& CUDSFile::GetPointsRef()
{
    if (!m_samplesAsPoints) {
        std::vector<double> x, y, z;
        TakeSamples(x, y, z);
        PointList points;
        points.reserve(y.size());
        for (std::size_t i = 0; i < y.size(); ++i)
            points.push_back(std::make_shared<CPoint<double>>(x[i], y[i], z[i]));
        m_points = std::move(points);
        m_samplesAsPoints = true;
    }
    return m_points;
}

void CUDSFile::SetPoints(const PointList& points)
{
    PointList copy = points;
    ClearSamples();
    m_points = std::move(copy);
    m_samplesAsPoints = true;
}

void CUDSFile::SetSamples(std::vector<double> x, std::vector<double> y, std::vector<double> z)
{
    if (x.size() != y.size() || (!z.empty() && z.size() != y.size()))
        Fail("x != y != z signal data");
    ClearSamples();
    m_xValues = std::move(x);
    m_yValues = std::move(y);
    m_zValues = std::move(z);
}

void CUDSFile::CopySamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const
{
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
    if (m_zValues.empty())
        z.assign(m_yValues.size(), 0.0);
    else
        z = m_zValues;
}

void CUDSFile::TakeSamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z)
{
    if (m_samplesAsPoints) {
        CopySamples(x, y, z);
    } else {
        if (m_xOnGrid)
            FillGridX(x);
        else
            x = std::move(m_xValues);
        if (m_zValues.empty())
            z.assign(m_yValues.size(), 0.0);
        else
            z = std::move(m_zValues);
        y = std::move(m_yValues);
    }
    ClearSamples();
}

std::size_t CUDSFile::GetPointCount() const
{
    return m_samplesAsPoints ? m_points.size() : m_yValues.size();
}

// ---- reading

void CUDSFile::Read(const std::string& path)
{
    if (path.empty())
        Fail("Failure read file due to empty path and file name.");
    try {
        platform::CInputFile file(path);
        if (file.GetSize() % kRecord != 0)
            Fail(kNotMultiple);
        uds::CFileSource source(file, static_cast<std::size_t>(file.GetSize()));
        ReadImage(source);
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
    if (length % kRecord != 0)
        Fail(kNotMultiple);
    uds::CMemorySource source(static_cast<const std::uint8_t*>(data), length);
    ReadImage(source);
}

// Parses into copies and takes them over only when the whole image is sound.
void CUDSFile::ReadImage(uds::CImageSource& source)
{
    CImageReader reader(source, m_hostIntOrder, m_hostFloatFormat);
    const std::size_t length = reader.GetLength();
    CUDSFields fields(*this);

    // File record; its number form names the form of every number in the file.
    if (length < static_cast<std::size_t>(GetRecordEnd(0)))
        Fail(kBufferTooSmall);
    if (reader.Text(0, kLabel) != kFileId)
        Fail("Not a UDS-1992 Signal File");
    reader.SetNumberForm(reader.Text(static_cast<std::size_t>(GetFieldPosition(EUDSField::NumForm)),
                                     static_cast<std::size_t>(GetFieldLength(EUDSField::NumForm))));
    reader.Fields(fields, 0, 0);

    // Second-component record, or else the vehicle 2 and occupant 2 fields stay.
    if (length < kRecord + static_cast<std::size_t>(GetRecordEnd(1)))
        Fail(kBufferTooSmall);
    const bool second = reader.Text(kRecord, kLabel) == kSecondLabel;
    if (second)
        reader.Fields(fields, 1, kRecord);

    const std::size_t curveStart = second ? 2 * kRecord : kRecord;
    if (length < curveStart + static_cast<std::size_t>(GetRecordEnd(2)))
        Fail(kBufferTooSmall);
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
    const std::size_t records = (length - dataStart) / kRecord;
    const std::size_t n = static_cast<std::size_t>(static_cast<std::int64_t>(nlp) - nfp + 1);
    const std::size_t perSeries = static_cast<std::size_t>(RecordsPerSeries(static_cast<std::int64_t>(n)));
    const std::string& form = fields.GetFileForm();
    const bool xy = form == "X-Y";
    if (records < (form == "Y" ? perSeries : 2 * perSeries))
        Fail("File size too small - Insufficient data points");
    if (form != "Y" && !xy)
        Fail("Format is not known.");

    // Each series takes values from the records of its label, in file order,
    // until it is full; the labels of all records are checked all the same.
    std::vector<double> y;
    std::vector<double> x;
    y.reserve(n);
    if (xy)
        x.reserve(n);
    for (std::size_t k = 0; k < records; ++k) {
        const std::size_t start = dataStart + k * kRecord;
        const std::string label = reader.Text(start, kLabel);
        const bool isY = label == kYLabel;
        if (!isY && (!xy || label != kXLabel))
            Fail("Unknown Data Block");
        std::vector<double>& series = isY ? y : x;
        reader.DataRecord(start, std::min(kPerRecord, n - series.size()), series);
    }
    if (xy && (y.size() < n || x.size() < n))
        Fail("Insufficient X DATA or Y DATA records for the points NFP to NLP");
    fields.SetYear1(WidenedYear(fields.GetYear1()));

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
    m_gridStep = GetDEL();
    FreeBuffer();
}

// ---- writing

bool CUDSFile::NeedsSecondRecord() const
{
    return GetVehicleNumber2() != 0 || !platform::TrimSpace(GetOccupantType2()).empty();
}

std::int64_t CUDSFile::GetFileLength() const
{
    const std::int64_t record = static_cast<std::int64_t>(kRecord);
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
    if (static_cast<std::uint64_t>(n) != GetPointCount())
        Fail("NLP - NFP + 1: " + std::to_string(n) + " does not equal to array size: " + std::to_string(GetPointCount()));

    // Everything is checked: from here on the header takes what is written.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(GetFileLength()));
    SetNumForm(m_bigEndian ? "SUN" : GetHostFormatName());
    m_fileIntOrder = intOrder;
    m_fileFloatFormat = floatFormat;
    SetYear1(WidenedYear(GetYear1()));
    if (GetTestNumber() == 0)
        SetTestNumber(platform::LeadingInt(GetTestName()));
    if (GetCurveNumber() == 0)
        SetCurveNumber(platform::LeadingInt(GetCurveName()));
    m_secondComponent = NeedsSecondRecord();
    m_image = std::move(image);
    WriteImage();
}

void CUDSFile::WriteImage()
{
    CImageWriter writer(m_image, m_fileIntOrder, m_fileFloatFormat, m_hostIntOrder, m_hostFloatFormat);
    writer.Fields(*this, 0, 0);
    if (m_secondComponent) {
        writer.Text(kSecondLabel, kRecord, kLabel);
        writer.Fields(*this, 1, kRecord);
    }
    const std::size_t curveStart = m_secondComponent ? 2 * kRecord : kRecord;
    writer.Text(kCurveLabel, curveStart, kLabel);
    writer.Fields(*this, 2, curveStart);

    const std::string form = StoredText(GetFileForm(), static_cast<std::size_t>(GetFieldLength(EUDSField::FileForm)));
    if (form != "Y" && form != "X-Y")
        return;
    // Columns as they are held, or made from the points or the time grid.
    std::vector<double> madeX, madeY, madeZ;
    if (m_samplesAsPoints)
        CopySamples(madeX, madeY, madeZ);
    else if (m_xOnGrid && form == "X-Y")
        FillGridX(madeX);
    const std::vector<double>& x = m_samplesAsPoints || m_xOnGrid ? madeX : m_xValues;
    const std::vector<double>& y = m_samplesAsPoints ? madeY : m_yValues;

    const std::size_t n = y.size();
    const std::size_t perSeries = static_cast<std::size_t>(RecordsPerSeries(static_cast<std::int64_t>(n)));
    const std::size_t dataStart = curveStart + kRecord;
    for (std::size_t k = 0; k < perSeries; ++k) {
        const std::size_t first = k * kPerRecord;
        const std::size_t count = std::min(kPerRecord, n - first);
        writer.DataRecord(kYLabel, dataStart + k * kRecord, y.data() + first, count);
        if (form == "X-Y")
            writer.DataRecord(kXLabel, dataStart + (perSeries + k) * kRecord, x.data() + first, count);
    }
}

void CUDSFile::Write(const std::string& path)
{
    if (path.empty())
        Fail("Failure to write file due to empty path and file name.");
    struct SFreeOnExit {
        CUDSFile& file;
        ~SFreeOnExit() { file.FreeBuffer(); }
    } freeOnExit{*this};
    Encode();
    try {
        platform::WriteFileAtomic(path, m_image.data(), m_image.size());
    } catch (const platform::CFileError& e) {
        if (e.GetStep() == platform::CFileError::EStep::Open)
            Fail("Failure to open file for writing.");
        Fail(e.what());
    }
}

} // namespace yq
