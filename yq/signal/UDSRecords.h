// The records of a UDS-1992 file image: its bytes handed out within bounds, and fields read and written in a number form.
#pragma once

#include "yq/signal/UDS1992.h"
#include "yq/signal/UDSFields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class CInputFile;
}

namespace yq::uds {

constexpr std::size_t kRecord = CUDS1992::kRecordSize;
constexpr std::size_t kLabel = CUDS1992::kLabelLength;
constexpr std::size_t kPerRecord = CUDS1992::kValuesPerRecord;

// Every failure of these classes is a std::logic_error with this text: a
// position outside the image means the image ends before the record.
inline constexpr const char* kBufferTooSmall = "Data buffer too small";

// The text rule of reading: all bytes of the field, trailing white space
// removed, letters upper-cased; NUL bytes stay part of the text.
std::string FieldText(const std::uint8_t* bytes, std::size_t length);
// The text as a field of that length stores it, without the blank padding.
std::string StoredText(const std::string& text, std::size_t length);
// Data records per series for a number of points (0 for none).
std::int64_t RecordsPerSeries(std::int64_t points);

// The bytes of a file image, handed out piece by piece and never beyond its
// length: from memory, or read from a file in runs of records so that a large
// file needs no whole image in memory.
class CImageSource {
public:
    virtual ~CImageSource() = default;
    std::size_t GetLength() const { return m_length; }
    // Bytes [position, position + length) of the image, valid until the next call.
    const std::uint8_t* At(std::size_t position, std::size_t length);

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

// Reads with platform::CInputFile, whose errors (platform::CFileError) pass through.
class CFileSource final : public CImageSource {
public:
    CFileSource(platform::CInputFile& file, std::size_t length) : CImageSource(length), m_file(file) {}

protected:
    const std::uint8_t* Fetch(std::size_t position, std::size_t length) override;

private:
    static constexpr std::size_t kRun = 256 * kRecord;

    platform::CInputFile& m_file;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_start{0};
};

// Reads the fields of the records in the file's number form.
class CImageReader {
public:
    CImageReader(CImageSource& source, EUDSIntOrder hostInt, EUDSFloatFormat hostFloat)
        : m_source(source), m_hostInt(hostInt), m_hostFloat(hostFloat)
    {
    }

    // The codes that NUMFORM names; any other text leaves them unknown.
    void SetNumberForm(const std::string& numForm);
    EUDSIntOrder GetIntOrder() const { return m_fileInt; }
    EUDSFloatFormat GetFloatFormat() const { return m_fileFloat; }
    std::size_t GetLength() const { return m_source.GetLength(); }

    std::string Text(std::size_t position, std::size_t length);
    // Whether the record label at position reads as label (as Text of kLabel bytes would).
    bool IsLabel(std::size_t position, const char* label);
    int Int(std::size_t position);
    float Real(std::size_t position);
    // The first count values of the data record at position, appended to a series.
    void DataRecord(std::size_t position, std::size_t count, std::vector<double>& series);
    // Every field of a record (0, 1 or 2) that starts at start.
    void Fields(CUDSFields& target, int record, std::size_t start);

private:
    CImageSource& m_source;
    EUDSIntOrder m_hostInt;
    EUDSFloatFormat m_hostFloat;
    EUDSIntOrder m_fileInt{EUDSIntOrder::Unknown};
    EUDSFloatFormat m_fileFloat{EUDSFloatFormat::Unknown};
};

// Writes fields into an image, sized beforehand, in the file's number form.
class CImageWriter {
public:
    CImageWriter(std::vector<std::uint8_t>& image, EUDSIntOrder fileInt, EUDSFloatFormat fileFloat,
                 EUDSIntOrder hostInt, EUDSFloatFormat hostFloat)
        : m_image(image), m_fileInt(fileInt), m_fileFloat(fileFloat), m_hostInt(hostInt), m_hostFloat(hostFloat)
    {
    }

    void Text(const std::string& text, std::size_t position, std::size_t length);
    void Int(int value, std::size_t position);
    void Real(float value, std::size_t position);
    // A data record at position: its label and count values in its first slots.
    void DataRecord(const char* label, std::size_t position, const double* values, std::size_t count);
    void Fields(const CUDSFields& source, int record, std::size_t start);

private:
    std::uint8_t* At(std::size_t position, std::size_t length);

    std::vector<std::uint8_t>& m_image;
    EUDSIntOrder m_fileInt;
    EUDSFloatFormat m_fileFloat;
    EUDSIntOrder m_hostInt;
    EUDSFloatFormat m_hostFloat;
};

} // namespace yq::uds
