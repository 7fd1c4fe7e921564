// The TCA UDS 2018 file object: preparation, number formats, byte conversions, field codecs and error reports.
#include "yq/tca/TcaUDS.h"

#include "yq/tca/TcaCodes.h"

#include <cmath>
#include <cstring>

namespace yq {

CTcaUDS::CTcaUDS(const std::string& path, bool forReading) : m_filePath(path)
{
    Init(forReading);
}

CTcaUDS::CTcaUDS(CTcaData* data, const std::string& path, bool forReading) : m_data(data), m_filePath(path)
{
    Init(forReading);
}

// Starts from undetermined codes, then finds the host formats by probing memory. For writing, the
// format name is set before the file's integer format is derived from it. For reading, the file
// formats stay undetermined until a format name is held and resolved.
void CTcaUDS::Init(bool forReading)
{
    // The detection methods and the two that resolve the name compute only while their code is
    // undetermined, so without this reset a second Init would keep the earlier answers.
    m_hostIntFormat = kIntUnknown;
    m_hostFloatFormat = kFloatUnknown;
    m_fileIntFormat = kIntUnknown;
    m_fileFloatFormat = kFloatUnknown;
    DetectHostIntFormat();
    DetectHostFloatFormat();
    if (forReading) {
        m_fileId.clear();
        m_unitSystem.clear();
    } else {
        m_fileId = "TCAUDS2018";
        m_unitSystem = "MET";
        m_formatName = HostFloatFormatName();
        FileIntFormatOfName();
    }
}

// 25478 is 99 * 256 + 134, so a host with the least significant byte first holds it as 134, 99, 0,
// 0. With other byte orders the code stays undetermined.
int CTcaUDS::DetectHostIntFormat()
{
    if (m_hostIntFormat == kIntUnknown) {
        const std::int32_t probe = 25478;
        std::uint8_t b[4];
        std::memcpy(b, &probe, 4);
        if (b[0] == 134 && b[1] == 99 && b[2] == 0 && b[3] == 0)
            m_hostIntFormat = kIntLsbFirst;
    }
    return m_hostIntFormat;
}

int CTcaUDS::DetectHostFloatFormat()
{
    if (m_hostFloatFormat == kFloatUnknown) {
        const std::uint32_t bits = 0x359AC0C7u;
        float probe;
        std::memcpy(&probe, &bits, 4);
        std::uint8_t b[4];
        std::memcpy(b, &probe, 4);
        // The probe's own bytes in reverse order mean a little-endian IEEE host. The VAX pattern
        // below is the same number after ConvertFloat's IEEE to VAX step: C7 C0 9A 35 becomes 9A
        // 36 C7 C0.
        if (b[0] == 0xC7 && b[1] == 0xC0 && b[2] == 0x9A && b[3] == 0x35)
            m_hostFloatFormat = kFloatIEEE;
        else if (b[0] == 0x9A && b[1] == 0x36 && b[2] == 0xC7 && b[3] == 0xC0)
            m_hostFloatFormat = kFloatVAX;
    }
    return m_hostFloatFormat;
}

namespace {

std::string FloatFormatName(int code, const char* unknown)
{
    switch (code) {
    case CTcaUDS::kFloatIEEE:
        return "IEEE";
    case CTcaUDS::kFloatSUN:
        return "SUN";
    case CTcaUDS::kFloatVAX:
        return "VAX";
    default:
        return unknown;
    }
}

} // namespace

// Also replaces m_formatName, the text from which the file's formats are later resolved.
std::string CTcaUDS::HostFloatFormatName()
{
    m_formatName = FloatFormatName(m_hostFloatFormat, "UKNOWN");
    return m_formatName;
}

// All three known names give the same integer code. Once resolved, the code is kept, so a later
// SetFormatName has no effect on it until Init resets it.
int CTcaUDS::FileIntFormatOfName()
{
    if (m_fileIntFormat == kIntUnknown)
        m_fileIntFormat = (m_formatName == "IEEE" || m_formatName == "VAX" || m_formatName == "SUN") ? kIntLsbFirst
                                                                                                   : kIntUnknown;
    return m_fileIntFormat;
}

int CTcaUDS::FileFloatFormatOfName()
{
    if (m_fileFloatFormat == kFloatUnknown)
        m_fileFloatFormat = m_formatName == "IEEE" ? kFloatIEEE
                          : m_formatName == "VAX"  ? kFloatVAX
                          : m_formatName == "SUN"  ? kFloatSUN
                                                   : kFloatUnknown;
    return m_fileFloatFormat;
}

// Resolves the code first and then rewrites m_formatName from it, so a name that resolves to no
// known format is replaced by "UNKNOWN".
std::string CTcaUDS::FileFloatFormatName()
{
    m_formatName = FloatFormatName(FileFloatFormatOfName(), "UNKNOWN");
    return m_formatName;
}

// Reorders the four bytes in place and, where VAX is involved, shifts the exponent. Equal codes
// leave the bytes untouched, even when both are undetermined; an unsupported pair gives zero.
void CTcaUDS::ConvertFloat(std::uint8_t b[4], int from, int to)
{
    if (from == to)
        return;
    // The copy is needed because set overwrites b while its arguments still come from the old
    // bytes.
    const std::uint8_t in[4] = {b[0], b[1], b[2], b[3]};
    const auto set = [b](int x0, int x1, int x2, int x3) {
        b[0] = static_cast<std::uint8_t>(x0);
        b[1] = static_cast<std::uint8_t>(x1);
        b[2] = static_cast<std::uint8_t>(x2);
        b[3] = static_cast<std::uint8_t>(x3);
    };
    // VAX F-floating has an exponent bias two above IEEE's: one step on the byte
    // holding the sign and the top seven exponent bits.
    if (from == kFloatVAX && to == kFloatIEEE) {
        // These bytes hold the smallest exponents of either sign. Taking one from 0x00 would wrap
        // to 0xFF and from 0x80 would flip the sign, so such values become zero. Otherwise 80 40
        // 00 00, which is 1.0 in VAX form, becomes 00 00 80 3F.
        if (in[1] == 0x00 || in[1] == 0x80)
            set(0, 0, 0, 0);
        else
            set(in[2], in[3], in[0], in[1] - 1);
    } else if (from == kFloatIEEE && to == kFloatVAX) {
        // Zero and the tiniest magnitudes become a plain zero. A top byte of 0x7F or 0xFF, meaning
        // magnitudes from 2^127 up, infinities and NaN, has no room for the step of one, so it
        // becomes the largest VAX magnitude with the sign kept.
        if (in[3] == 0x00 || in[3] == 0x80)
            set(0, 0, 0, 0);
        else if (in[3] == 0x7F || in[3] == 0xFF)
            set(0xFF, in[3], 0xFF, 0xFF);
        else
            set(in[2], in[3] + 1, in[0], in[1]);
    } else if (from == kFloatVAX && to == kFloatSUN) {
        if (in[1] == 0x00 || in[1] == 0x80)
            set(0, 0, 0, 0);
        else
            set(in[1] - 1, in[0], in[3], in[2]);
    } else if (from == kFloatSUN && to == kFloatVAX) {
        if (in[0] == 0x00 || in[0] == 0x80)
            set(0, 0, 0, 0);
        else if (in[0] == 0x81 || in[0] == 0xFF)
            set(0xFF, in[0], 0xFF, 0xFF);
        else
            set(in[1], in[0] + 1, in[3], in[2]);
    } else if ((from == kFloatIEEE && to == kFloatSUN) || (from == kFloatSUN && to == kFloatIEEE)) {
        set(in[3], in[2], in[1], in[0]);
    } else {
        set(0, 0, 0, 0);
    }
}

// The swap is its own inverse, so PutInt and ReadIntAt both pass the host code first and the file
// code second. The value 1, held as 01 00 00 00, is stored as 00 00 00 01. If just one code is
// known the cell becomes 0, so the file's format name must be resolved before integers are read or
// written; two undetermined codes leave the bytes alone.
void CTcaUDS::ConvertInt(std::uint8_t b[4], int from, int to)
{
    // Both known codes mean: the file holds the most significant byte first.
    if (from == kIntLsbFirst && to == kIntLsbFirst) {
        std::swap(b[0], b[3]);
        std::swap(b[1], b[2]);
    } else if (from != to) {
        std::memset(b, 0, 4);
    }
}

// Two-digit years turn at 50: 50 becomes 1950 and 49 becomes 2049. Values from 100 to 999 also get
// 1900 added, so 123 becomes 2023.
int CTcaUDS::FullYear(int year)
{
    if (year >= 1000)
        return year;
    return year >= 50 ? year + 1900 : year + 2000;
}

std::string CTcaUDS::LookUpUnit(const std::string& code, std::string& unitName)
{
    return tca::LookUpUnitAsGiven(code, unitName);
}

void CTcaUDS::SetImage(std::vector<std::uint8_t> image)
{
    m_image = std::move(image);
    m_position = 0;
}

// The image is filled with zeros, so bytes that no codec writes stay 0. A negative length gives an
// empty image.
void CTcaUDS::AllocateImage(std::int64_t length)
{
    m_image.assign(static_cast<std::size_t>(length < 0 ? 0 : length), 0);
    m_position = 0;
}

void CTcaUDS::FreeImage()
{
    // Swapping with an empty temporary gives the memory back, whereas clear would keep the
    // capacity. The position is left as it was.
    std::vector<std::uint8_t>().swap(m_image);
}

void CTcaUDS::CheckSpace(std::int64_t position, std::int64_t bytes) const
{
    const std::int64_t size = static_cast<std::int64_t>(m_image.size());
    // Comparing with size - position avoids the overflow that position + bytes could cause, and
    // the earlier test keeps that difference from being negative. In an image of 10 bytes, 4 bytes
    // at position 8 are refused because 4 > 2, while 0 bytes at position 10 pass.
    if (position < 0 || bytes < 0 || position > size || bytes > size - position)
        throw CTcaFieldError("Field of " + std::to_string(bytes) + " bytes at byte " + std::to_string(position) +
                                 " lies outside the file of " + std::to_string(size) + " bytes",
                             "The file of " + std::to_string(size) + " bytes is too short for the data it names.");
}

// Pads with blanks and cuts text that is too long: "AB" at width 4 is stored as "AB" and two
// blanks. A width of zero or less writes nothing and keeps the position.
std::int64_t CTcaUDS::PutText(const std::string& text, int width, std::int64_t position)
{
    if (width <= 0)
        return position;
    CheckSpace(position, width);
    std::uint8_t* field = m_image.data() + position;
    std::memset(field, ' ', static_cast<std::size_t>(width));
    // strlen ends the text at its first zero byte, even if the string goes on after it.
    const std::size_t length = std::min<std::size_t>(std::strlen(text.c_str()), static_cast<std::size_t>(width));
    std::memcpy(field, text.data(), length);
    return position + width;
}

std::int64_t CTcaUDS::PutInt(int value, std::int64_t position)
{
    CheckSpace(position, 4);
    std::uint8_t cell[4];
    // The cell is copied bytewise because a field may start at any byte, with no alignment for an
    // int.
    std::memcpy(cell, &value, 4);
    ConvertInt(cell, m_hostIntFormat, m_fileIntFormat);
    std::memcpy(m_image.data() + position, cell, 4);
    return position + 4;
}

std::int64_t CTcaUDS::PutFloat(double value, std::int64_t position)
{
    CheckSpace(position, 4);
    // The file holds 4-byte reals, so a double keeps only about seven significant digits.
    const float narrow = static_cast<float>(value);
    std::uint8_t cell[4];
    std::memcpy(cell, &narrow, 4);
    // Reals stay in the host's own float format, whatever the file's name says.
    ConvertFloat(cell, m_fileFloatFormat, m_fileFloatFormat);
    std::memcpy(m_image.data() + position, cell, 4);
    return position + 4;
}

std::int64_t CTcaUDS::WriteText(const std::string& text, int width)
{
    // The position moves only after the field is stored; if PutText throws, m_position still
    // points at the refused field.
    return m_position = PutText(text, width, m_position);
}

std::int64_t CTcaUDS::WriteInt(int value)
{
    return m_position = PutInt(value, m_position);
}

std::int64_t CTcaUDS::WriteFloat(double value)
{
    return m_position = PutFloat(value, m_position);
}

// Advances the caller's position only once the field has passed its checks. Trailing blanks are
// kept, so a padded text comes back with its padding.
std::string CTcaUDS::ReadText(std::int64_t& position, int width) const
{
    if (width == 0)
        return {};
    if (width < 0)
        throw CTcaFieldError("Text width " + std::to_string(width) + " at byte " + std::to_string(position) +
                                 " is negative",
                             kNegativeWidthReason);
    CheckSpace(position, width);
    const char* field = reinterpret_cast<const char*>(m_image.data() + position);
    position += width;
    // A full field has no terminating zero, so the search for one is limited to the width. A field
    // of zeros reads as empty text.
    return std::string(field, ::strnlen(field, static_cast<std::size_t>(width)));
}

void CTcaUDS::ReadTextInto(std::string& text, std::int64_t& position, int width) const
{
    text = ReadText(position, width);
}

int CTcaUDS::ReadIntAt(std::int64_t& position) const
{
    CheckSpace(position, 4);
    std::uint8_t cell[4];
    std::memcpy(cell, m_image.data() + position, 4);
    ConvertInt(cell, m_hostIntFormat, m_fileIntFormat);
    position += 4;
    int value;
    std::memcpy(&value, cell, 4);
    return value;
}

double CTcaUDS::ReadFloatAt(std::int64_t& position)
{
    CheckSpace(position, 4);
    std::uint8_t cell[4];
    std::memcpy(cell, m_image.data() + position, 4);
    ConvertFloat(cell, m_fileFloatFormat, m_fileFloatFormat);
    // The position moves on before the NaN test, so a value replaced by 0.0 does not shift the
    // fields after it. Infinities pass through unchanged.
    position += 4;
    float value;
    std::memcpy(&value, cell, 4);
    if (std::isnan(value)) {
        NotANumber();
        return 0.0;
    }
    return value;
}

void CTcaUDS::AddError(const std::string& location, const std::string& message)
{
    if (m_errors)
        m_errors->push_back("CTcaUDS:: " + location + ": " + message);
}

// Goes through AddError and not Refuse, so a NaN is listed and counted but does not become the
// failure reason.
void CTcaUDS::NotANumber()
{
    AddError("dRead", "Not a number");
    ++m_notANumbers;
}

void CTcaUDS::AddException(const std::string& location, const std::exception& e)
{
    // Only a CTcaFieldError carries separate wording for the user; for other exceptions the reason
    // stays empty and Refuse falls back on the message.
    const auto* field = dynamic_cast<const CTcaFieldError*>(&e);
    Refuse(location, e.what(), field != nullptr ? field->GetReason() : std::string());
}

void CTcaUDS::Refuse(const std::string& location, const std::string& message, const std::string& reason)
{
    AddError(location, message);
    // The first failure's reason wins; later ones only reach the error list. BeginRead must
    // therefore clear it, or a new read would still show the old reason.
    if (m_failureReason.empty())
        m_failureReason = reason.empty() ? message : reason;
}

void CTcaUDS::BeginRead()
{
    m_failureReason.clear();
    m_notANumbers = 0;
}

// Where several vehicles share a VEHNO, the first is taken; -1 means none has it.
int CTcaUDS::FindVehicleIndex(int vehno, const CTcaData& data)
{
    const auto& vehicles = data.GetVehicles();
    for (std::size_t i = 0; i < vehicles.size(); ++i)
        if (vehicles[i].VEHNO == vehno)
            return static_cast<int>(i);
    return -1;
}

const CTcaVehInfo* CTcaUDS::ChannelVehicle(const CTcaData& data, int index)
{
    const auto& vehicles = data.GetVehicles();
    // A single vehicle serves any channel, before the index or the channel's VEHNO is looked at.
    // Otherwise an index out of range or an unmatched VEHNO gives null, which callers must handle.
    if (vehicles.size() == 1)
        return &vehicles.front();
    if (index < 0 || index >= static_cast<int>(data.GetInsts().size()))
        return nullptr;
    const int i = FindVehicleIndex(data.GetInsts()[static_cast<std::size_t>(index)].VEHNO, data);
    return i < 0 ? nullptr : &vehicles[static_cast<std::size_t>(i)];
}

namespace {

int SumFirst(const std::vector<int>& values, int count)
{
    // The settings lists are read as far as the counts reach; missing entries count 0.
    int sum = 0;
    for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i)
        sum += values[static_cast<std::size_t>(i)];
    return sum;
}

} // namespace

// The fixed part is 45 bytes, to which the ten text widths are added; with the default widths of 0
// the size is 45.
int CTcaBlockSizes::TestBlockSize() const
{
    return 10 + 35 + SumFirst(TestSettings, 10);
}

int CTcaBlockSizes::VehicleBlockSize() const
{
    return 10 + 59 + SumFirst(VehicleSettings, 8);
}

int CTcaBlockSizes::LowerBeamBlockSize() const
{
    // Always sums up to 16 entries and adds 64 bytes for them, whatever LocCount holds. With the
    // default settings the size is 34 + 64 = 98.
    return 34 + SumFirst(LocSettings, 16) + 16 * 4 + SumFirst(LowerBeamSettings, 2);
}

int CTcaBlockSizes::AmberBlockSize() const
{
    // Here AmberEntryCount does drive the size. With 4 entries, X widths 5 and 5, one Y width of 3
    // and no comment width, it is 27 + 10 + 3 + 16 + 0 = 56.
    return 27 + SumFirst(XSettings, AmberEntryCount) + SumFirst(YSettings, AmberEntryCount) + 4 * AmberEntryCount +
           AmbcomSetting;
}

int CTcaBlockSizes::RolloverBlockSize() const
{
    return RllcomSetting + 59;
}

int CTcaBlockSizes::ChannelBlockSize() const
{
    // The fixed part is 74 bytes, and at most the first eleven channel widths are added to it.
    return 10 + 64 + SumFirst(ChannelSettings, 11);
}

} // namespace yq
