// One UDS-1992 channel file: reading and writing its 512-byte records, on disk or as an image in memory.
#pragma once

#include "platform/base/DriveMap.h"
#include "yq/signal/Point.h"
#include "yq/signal/Points.h"
#include "yq/signal/UDS1992.h"
#include "yq/signal/UDSFields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace yq {

namespace uds {
class CImageSource;
}

// Read, Decode, Encode and Write throw std::logic_error with the text the
// user sees. Read and Decode change nothing on failure: the header fields,
// the samples, the codes and the flags stay as they were. Encode and Write
// check everything before they change the header they write (the number
// form, TSTNO and CURNO when 0, a two-digit vehicle 1 year).
//
// Read names the file in every failure: one about its content as
// "Failure to parse the file: <path> for reading." and, after a line feed, the
// text Decode gives for the same bytes.
//
// The samples are held either as the shared points a caller handed in or
// asked for, or as plain columns (after a read, or SetSamples); the points
// are built from the columns on demand, so large channels need no point
// objects. Reading a file streams its data records; no whole image is held.
class CUDSFile : public CUDS1992, public CUDSFields {
public:
    CUDSFile();
    ~CUDSFile() override;

    // The most points a file may hold, read or written. A channel of a crash
    // test holds some thousands to a few hundred thousand samples; this is as
    // many as a point file may hold, so that every channel the programs read
    // can be saved as a UDS file and read again, and a file at the limit costs
    // a program what a point file at its limit costs, not gigabytes.
    static constexpr std::size_t kMaxPoints = CPoints::kMaxPoints;

    // Reads and parses the file at the path. A file of more than kMaxPoints
    // points is refused before its data records are read: "Failure to read
    // file: <path> holds more than 4000000 points.".
    void Read(const std::string& path);
    // Reads and parses the file already opened for reading (platform::CDriveMap::Open);
    // its path names it in messages.
    void Read(platform::SOpenedPath file);
    // Parses a whole file image held in memory; one of more than kMaxPoints
    // points throws std::length_error (a logic_error) "The data hold more than
    // 4000000 points.".
    void Decode(const void* data, std::size_t length);
    // Builds the image from the header and the samples and writes it through a
    // temporary file renamed over the target; a failed write or close is an
    // error. A file that cannot be made is "Failure to open file for
    // writing." and, after a line feed, the file and why ("Cannot write
    // "<path>": No space left on device").
    void Write(const std::string& path);
    // Builds the image of GetFileLength bytes in the object (GetImage); a
    // channel of more than kMaxPoints points is refused, as a read would refuse its file.
    void Encode();
    // The length of the file that Encode builds from the present header.
    std::int64_t GetFileLength() const;

    // Write the "SUN" form (big-endian IEEE) instead of the host's.
    void SetBigEndian(bool bigEndian = true) { m_bigEndian = bigEndian; }
    bool IsBigEndian() const { return m_bigEndian; }
    // "IEEE", "SUN", "VAX" or "UKNOWN", after the host's real format.
    std::string GetHostFormatName() const;

    // The samples as shared points: made from the columns on the first call (in
    // one block, MakePointList), and from then on the points are the samples.
    // Readers of channels take the columns instead (TakeSamples).
    PointList& GetPointsRef();
    // The samples become these points; the points themselves are shared, not copied.
    void SetPoints(const PointList& points);
    // The samples as columns: X and Y of equal length, Z as long or empty where
    // every point's Z is 0 (a file read holds no Z: the format stores none).
    void SetSamples(std::vector<double> x, std::vector<double> y, std::vector<double> z = {});
    void CopySamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const;
    // Moves the samples out as columns; the file then holds none.
    void TakeSamples(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);
    std::size_t GetPointCount() const;

    // Carried for the caller, never stored in the file.
    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetPath() const { return m_path; }
    const std::string& GetSignalLabel() const { return m_signalLabel; }
    void SetFileName(const std::string& fileName) { m_fileName = fileName; }
    void SetPath(const std::string& path) { m_path = path; }
    void SetSignalLabel(const std::string& label) { m_signalLabel = label; }

    // The image Encode built; empty when there is none.
    const std::vector<std::uint8_t>& GetImage() const { return m_image; }
    void FreeBuffer();

    // True when the file read has, or the file written got, the second-component record.
    bool HasSecondComponent() const { return m_secondComponent; }
    EUDSIntOrder GetFileIntOrder() const { return m_fileIntOrder; }
    EUDSFloatFormat GetFileFloatFormat() const { return m_fileFloatFormat; }
    EUDSIntOrder GetHostIntOrder() const { return m_hostIntOrder; }
    EUDSFloatFormat GetHostFloatFormat() const { return m_hostFloatFormat; }

    // Four bytes in memory order, converted in place between two codes.
    static void ConvertInt(std::uint8_t* bytes, EUDSIntOrder from, EUDSIntOrder to);
    static void ConvertFloat(std::uint8_t* bytes, EUDSFloatFormat from, EUDSFloatFormat to);
    static EUDSIntOrder DetectHostIntOrder();
    static EUDSFloatFormat DetectHostFloatFormat();

private:
    bool NeedsSecondRecord() const;
    template <class Open>
    void ReadFile(Open open, const std::string& path);
    void ReadImage(uds::CImageSource& source);
    void WriteImage();
    void ClearSamples();
    void FillGridX(std::vector<double>& x) const;

    EUDSIntOrder m_fileIntOrder{EUDSIntOrder::Unknown};
    EUDSFloatFormat m_fileFloatFormat{EUDSFloatFormat::Unknown};
    EUDSIntOrder m_hostIntOrder{EUDSIntOrder::Unknown};
    EUDSFloatFormat m_hostFloatFormat{EUDSFloatFormat::Unknown};
    bool m_secondComponent{false};
    bool m_bigEndian{false};
    std::vector<std::uint8_t> m_image;

    bool m_samplesAsPoints{false};
    PointList m_points;
    std::vector<double> m_xValues;
    std::vector<double> m_yValues;
    std::vector<double> m_zValues;
    // X of a read "Y" file: (first + i) x step in single precision, made when asked for.
    bool m_xOnGrid{false};
    std::int64_t m_gridFirst{0};
    float m_gridStep{0.0f};

    std::string m_fileName;
    std::string m_path;
    std::string m_signalLabel;
};

} // namespace yq
