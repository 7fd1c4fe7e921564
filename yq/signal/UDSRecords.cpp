// The records of a UDS-1992 file image: bounded bytes, and fields in a number form.
#include "yq/signal/UDSRecords.h"

#include "platform/base/AsciiText.h"
#include "platform/base/InputFile.h"
#include "yq/signal/UDSFieldTable.h"
#include "yq/signal/UDSNumberForms.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace yq::uds {

namespace {

// The data records' reals on a little-endian IEEE host, read as words: the
// same values as ReadReals gives, in loops the compiler turns into vector
// code (with AVX2 where the processor has it).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define YQ_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define YQ_VECTOR_LOOP
#endif

// Gives the IEEE bits of one file real from a word loaded on a little-endian host. An IeeeLittle
// word already has them. VAX 1.0 is stored as 80 40 00 00, loads as 0x00004080, turns to
// 0x40800000 by the rotation and to 0x3F800000 by the subtraction, which is IEEE 1.0.
template <EUDSFloatFormat File>
inline std::uint32_t WordBits(std::uint32_t w)
{
    std::uint32_t bits = w;
    if constexpr (File == EUDSFloatFormat::IeeeBig) {
        bits = __builtin_bswap32(w);
    } else if constexpr (File == EUDSFloatFormat::Vax) {
        // Bytes 2, 3, 0 and 1 with the exponent one step down; tiny or unset is 0.
        bits = std::rotr(w, 16) - (1u << 24);
        // The comparison yields 1 or 0, and subtracting it from 0 makes a mask of all ones or
        // none. Without it a VAX zero would wrap in the subtraction above to 0xFF000000, about
        // -1.7e38.
        bits &= 0u - static_cast<std::uint32_t>((w & 0x7F00u) != 0);
    }
    // Without the sign, bits above 0x7F800000 are a NaN and are masked to 0; infinity, exactly
    // 0x7F800000, passes.
    return bits & (0u - static_cast<std::uint32_t>((bits & 0x7FFFFFFFu) <= 0x7F800000u));
}

// Kept as a template, so that the wrappers below can inline the loop and have it compiled once for
// each of their targets.
template <EUDSFloatFormat File>
inline void ReadWords(const std::uint8_t* bytes, std::size_t count, double* out)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t w;
        // The reals of an image need not lie on a four-byte boundary, so the word is copied rather
        // than read through a cast pointer.
        std::memcpy(&w, bytes + 4 * i, 4);
        out[i] = std::bit_cast<float>(WordBits<File>(w));
    }
}

// One plain function per file form carries the clone attribute; the running processor decides
// which clone is called.
YQ_VECTOR_LOOP void ReadIeeeLittleWords(const std::uint8_t* bytes, std::size_t count, double* out)
{
    ReadWords<EUDSFloatFormat::IeeeLittle>(bytes, count, out);
}

YQ_VECTOR_LOOP void ReadIeeeBigWords(const std::uint8_t* bytes, std::size_t count, double* out)
{
    ReadWords<EUDSFloatFormat::IeeeBig>(bytes, count, out);
}

YQ_VECTOR_LOOP void ReadVaxWords(const std::uint8_t* bytes, std::size_t count, double* out)
{
    ReadWords<EUDSFloatFormat::Vax>(bytes, count, out);
}

// The data reals in the host's form; false where no word loop serves.
bool ReadDataWords(const std::uint8_t* bytes, std::size_t count, EUDSFloatFormat file, EUDSFloatFormat host, double* out)
{
    // WordBits takes the first byte in memory as the lowest of the word, so other hosts must go
    // the byte-wise way of ReadReals.
    if (std::endian::native != std::endian::little || host != EUDSFloatFormat::IeeeLittle)
        return false;
    switch (file) {
    case EUDSFloatFormat::IeeeLittle:
        ReadIeeeLittleWords(bytes, count, out);
        return true;
    case EUDSFloatFormat::IeeeBig:
        ReadIeeeBigWords(bytes, count, out);
        return true;
    case EUDSFloatFormat::Vax:
        ReadVaxWords(bytes, count, out);
        return true;
    // An unknown form leaves out untouched; the caller falls back to ReadReals, which gives zeros
    // for it.
    default:
        return false;
    }
}

} // namespace

std::string FieldText(const std::uint8_t* bytes, std::size_t length)
{
    std::string text(reinterpret_cast<const char*>(bytes), length);
    // Trimming on the right leaves a prefix, so its size is enough to cut the text in place.
    text.resize(platform::TrimRightSpace(text).size());
    platform::ToUpperAscii(text);
    return text;
}

// Text longer than the field is cut without an error. Trimming comes before the cut, so "AB CD" in
// three bytes keeps a blank at its end, which looks the same as padding.
std::string StoredText(const std::string& text, std::size_t length)
{
    std::string stored = platform::ToUpperAsciiCopy(platform::TrimRightSpace(text));
    if (stored.size() > length)
        stored.resize(length);
    return stored;
}

// Rounds up: exactly perRecord points need one record, one point more needs two. Negative counts
// give 0 like none.
std::int64_t RecordsPerSeries(std::int64_t points)
{
    const auto perRecord = static_cast<std::int64_t>(kPerRecord);
    return points > 0 ? (points + perRecord - 1) / perRecord : 0;
}

// ---- sources

const std::uint8_t* CImageSource::At(std::size_t position, std::size_t length)
{
    // Written as a subtraction because position + length could wrap. With 100 bytes, 20 bytes at
    // 90 fail since 20 > 10. The Fetch overrides rely on this check.
    if (position > m_length || length > m_length - position)
        throw std::logic_error(kBufferTooSmall);
    return Fetch(position, length);
}

const std::uint8_t* CFileSource::Fetch(std::size_t position, std::size_t length)
{
    // The buffer serves a request lying wholly inside it. The test of length against the buffer
    // size comes before the subtraction that would otherwise wrap; an empty buffer fails it for
    // any length above 0.
    if (position < m_start || length > m_buffer.size() || position - m_start > m_buffer.size() - length) {
        // Reads ahead by kRun, or more if the request is longer, but not past the end of the
        // image. At has made sure that length bytes remain, so run covers the request.
        const std::size_t run = std::min(GetLength() - position, std::max(length, kRun));
        m_buffer.resize(run);
        m_file.ReadExactAt(position, m_buffer.data(), run);
        m_start = position;
    }
    return m_buffer.data() + (position - m_start);
}

// ---- reading

void CImageReader::SetNumberForm(const std::string& numForm)
{
    // The names are matched exactly, in upper case, as Text delivers them. Until a form is set,
    // Int and Real give 0 on a host of known form.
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

std::string CImageReader::Text(std::size_t position, std::size_t length)
{
    return FieldText(m_source.At(position, length), length);
}

int CImageReader::Int(std::size_t position)
{
    // The conversion swaps in place, so it works on a copy and not on the source's bytes.
    std::uint8_t b[4];
    std::memcpy(b, m_source.At(position, 4), 4);
    ConvertIntBytes(b, m_fileInt, m_hostInt);
    std::int32_t value;
    std::memcpy(&value, b, 4);
    return value;
}

float CImageReader::Real(std::size_t position)
{
    // ReadReals delivers doubles; a float survives the way through double and back unchanged, and
    // a NaN arrives as 0.
    double value;
    ReadReals(m_source.At(position, 4), 1, m_fileFloat, m_hostFloat, &value);
    return static_cast<float>(value);
}

void CImageReader::DataRecord(std::size_t position, std::size_t count, std::vector<double>& series)
{
    // Fetched before the series grows, so a record outside the image throws with the series still
    // as it was.
    const std::uint8_t* values = m_source.At(position + kLabel, 4 * count);
    // Converted straight into the series: the zeros of the resize stay in the
    // cache and are overwritten there, so the samples are written out once.
    const std::size_t at = series.size();
    series.resize(at + count);
    if (!ReadDataWords(values, count, m_fileFloat, m_hostFloat, series.data() + at))
        ReadReals(values, count, m_fileFloat, m_hostFloat, series.data() + at);
}

bool CImageReader::IsLabel(std::size_t position, const char* label)
{
    const std::uint8_t* stored = m_source.At(position, kLabel);
    const std::size_t length = std::strlen(label);
    // The usual case, written as this program writes it: the label and spaces.
    if (length <= kLabel && std::memcmp(stored, label, length) == 0 &&
        std::all_of(stored + length, stored + kLabel, [](std::uint8_t c) { return c == ' '; }))
        return true;
    // The slower way also accepts lower-case letters and other trailing white space in the file.
    // The label passed in must itself be upper case without trailing blanks.
    return FieldText(stored, kLabel) == label;
}

void CImageReader::Fields(CUDSFields& target, int record, std::size_t start)
{
    // The table gives position, length and kind; the kind tells which member pointer of the
    // binding is set. CImageWriter::Fields walks the same table, so both agree on the layout.
    ForEachField(record, start, [&](const SFieldBinding& b, std::size_t position, std::size_t length) {
        switch (b.kind) {
        case SFieldBinding::EKind::Text:
            (target.*b.setText)(Text(position, length));
            break;
        case SFieldBinding::EKind::Int:
            (target.*b.setInt)(Int(position));
            break;
        case SFieldBinding::EKind::Real:
            (target.*b.setReal)(Real(position));
            break;
        }
    });
}

// ---- writing

// The image is sized from the same header first, so this fails only on a fault here.
std::uint8_t* CImageWriter::At(std::size_t position, std::size_t length)
{
    if (position > m_image.size() || length > m_image.size() - position)
        throw std::logic_error("UDS image too small for its records");
    return m_image.data() + position;
}

void CImageWriter::Text(const std::string& text, std::size_t position, std::size_t length)
{
    const std::string stored = StoredText(text, length);
    std::uint8_t* p = At(position, length);
    // Blanks go in first, so "AB" in four bytes ends as "AB" and two blanks. StoredText keeps the
    // copy within length.
    std::memset(p, ' ', length);
    std::memcpy(p, stored.data(), stored.size());
}

void CImageWriter::Int(int value, std::size_t position)
{
    std::uint8_t b[4];
    const std::int32_t v = value;
    std::memcpy(b, &v, 4);
    // The reverse direction of CImageReader::Int, host to file; an unknown order on one side
    // stores 0.
    ConvertIntBytes(b, m_hostInt, m_fileInt);
    std::memcpy(At(position, 4), b, 4);
}

void CImageWriter::Real(float value, std::size_t position)
{
    const double v = value;
    WriteReals(&v, 1, m_hostFloat, m_fileFloat, At(position, 4));
}

// Slots after count keep what the image held. At checks against the end of the image and not of
// the record, so count must stay within kPerRecord.
void CImageWriter::DataRecord(const char* label, std::size_t position, const double* values, std::size_t count)
{
    Text(label, position, kLabel);
    WriteReals(values, count, m_hostFloat, m_fileFloat, At(position + kLabel, 4 * count));
}

void CImageWriter::Fields(const CUDSFields& source, int record, std::size_t start)
{
    ForEachField(record, start, [&](const SFieldBinding& b, std::size_t position, std::size_t length) {
        switch (b.kind) {
        case SFieldBinding::EKind::Text:
            Text((source.*b.getText)(), position, length);
            break;
        case SFieldBinding::EKind::Int:
            Int((source.*b.getInt)(), position);
            break;
        case SFieldBinding::EKind::Real:
            Real((source.*b.getReal)(), position);
            break;
        }
    });
}

} // namespace yq::uds
