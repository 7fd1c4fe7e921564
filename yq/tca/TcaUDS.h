// The TCA UDS 2018 file object: number formats, byte conversions, field codecs, and the readers and writers of both layouts.
#pragma once

#include "platform/base/DriveMap.h"

#include "yq/tca/TcaData.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace yq {

// A field that would reach past the end of the image; the readers report its text and answer false. Its reason
// says the same to a user, without the places in the file ("The file of 0 bytes is too short for the data it names.").
class CTcaFieldError : public std::out_of_range {
public:
    CTcaFieldError(const std::string& text, std::string reason) : std::out_of_range(text), m_reason(std::move(reason))
    {
    }
    const std::string& GetReason() const { return m_reason; }

private:
    std::string m_reason;
};

// Sizes of the width-setting blocks: counts and the widths set for their variable texts.
class CTcaBlockSizes {
public:
    int TestBlockSize() const;
    int VehicleBlockSize() const;
    int LowerBeamBlockSize() const;
    int AmberBlockSize() const;
    int RolloverBlockSize() const;
    int ChannelBlockSize() const;

    int LocCount{16};
    int AmberEntryCount{4};
    int TestTextCount{10};
    int VehicleTextCount{8};
    int LowerBeamTextCount{18};
    int AmberTextCount{9};
    int RolloverTextCount{1};
    int ChannelTextCount{11};
    // TITLE, TSTOBJ, TSTCOM, TSTPRFD, CONNO, TSTREF, TSTTYPD, TSTCFND, RDSURFD, RDCOND.
    std::vector<int> TestSettings = std::vector<int>(10);
    std::vector<int> VehicleSettings = std::vector<int>(8);
    std::vector<int> LocSettings;
    std::vector<int> LowerBeamSettings = std::vector<int>(2); // LBEAM_COM, DETCD
    std::vector<int> XSettings, YSettings;
    int AmbcomSetting{0};
    int RllcomSetting{0};
    std::vector<int> ChannelSettings = std::vector<int>(11);
};

// One CTcaUDS serves one read or one write. The readers take the caller's error
// list and append "CTcaUDS:: <location>: <message>" to it; they answer false for
// a file they cannot read, leaving in the container what was decoded before the
// failure, and keep why in a user's words (GetFailureReason). Every offset,
// count and field of a file is checked against the image (64-bit
// arithmetic): nothing is read outside it. The writers answer the empty
// text on success, else the message, and write through a temporary file renamed
// over the target, so a failed write leaves no partial file.
class CTcaUDS {
public:
    // Format codes: integers 1 least significant byte first on the host (file: a known format
    // name), 3 undetermined; floats 1 IEEE, 2 SUN (big-endian IEEE), 3 VAX, 4 undetermined.
    static constexpr int kIntLsbFirst = 1;
    static constexpr int kIntUnknown = 3;
    static constexpr int kFloatIEEE = 1;
    static constexpr int kFloatSUN = 2;
    static constexpr int kFloatVAX = 3;
    static constexpr int kFloatUnknown = 4;

    CTcaUDS() { Init(true); }
    CTcaUDS(const std::string& path, bool forReading);
    CTcaUDS(CTcaData* data, const std::string& path, bool forReading);

    // Detects the host formats; for reading empties the file id and unit system, for writing sets
    // "TCAUDS2018", "MET" and the host's float format name.
    void Init(bool forReading);
    int DetectHostIntFormat();
    int DetectHostFloatFormat();
    std::string HostFloatFormatName();
    int FileIntFormatOfName();
    int FileFloatFormatOfName();
    std::string FileFloatFormatName();
    static void ConvertFloat(std::uint8_t bytes[4], int from, int to);
    static void ConvertInt(std::uint8_t bytes[4], int from, int to);
    static int FullYear(int year);
    static std::string LookUpUnit(const std::string& code, std::string& unitName);

    // The image and the position of the codecs.
    void SetImage(std::vector<std::uint8_t> image);
    void AllocateImage(std::int64_t length);
    const std::vector<std::uint8_t>& GetImage() const { return m_image; }
    void FreeImage();
    std::int64_t GetPosition() const { return m_position; }
    void SetPosition(std::int64_t position) { m_position = position; }

    // Field codecs at Position, which they advance; the Put forms take the position and answer the
    // new one. Throw CTcaFieldError for a field outside the image.
    std::int64_t WriteText(const std::string& text, int width);
    std::int64_t WriteInt(int value);
    std::int64_t WriteFloat(double value);
    std::int64_t PutText(const std::string& text, int width, std::int64_t position);
    std::int64_t PutInt(int value, std::int64_t position);
    std::int64_t PutFloat(double value, std::int64_t position);
    std::string ReadText(std::int64_t& position, int width) const;
    void ReadTextInto(std::string& text, std::int64_t& position, int width) const;
    int ReadIntAt(std::int64_t& position) const;
    void ReadInt(int& value, std::int64_t& position) const { value = ReadIntAt(position); }
    // A stored NaN reads as 0.0 with the error "Not a number".
    double ReadFloatAt(std::int64_t& position);
    void ReadFloat(double& value, std::int64_t& position) { value = ReadFloatAt(position); }

    // Error reports go to the attached list; none attached drops them. An
    // exception report is a failure of the read: its reason is kept.
    void SetErrorList(std::vector<std::string>* errors) { m_errors = errors; }
    void AddError(const std::string& location, const std::string& message);
    void AddException(const std::string& location, const std::exception& e);
    // Why the last read failed, as a user who knows nothing of the reader is
    // told: no place in the reader or the file, the file not named (its caller
    // names it as it shows it), such as "The file of 0 bytes is too short for
    // the data it names."; empty after a read that did not fail.
    const std::string& GetFailureReason() const { return m_failureReason; }
    // The values of the last read that were no numbers and read as 0.
    int GetNotANumberCount() const { return m_notANumbers; }

    // Reading. ReadTcaUdsFile reads the samples of the channels the container holds from a
    // multi-channel file, matched by curve number; ReadTcaUdsTestFile reads a whole test into the
    // cleared container; ReadOneUDS adds a single-channel file's channel and the records not yet held
    // (a vehicle of a new VEHNO; amber and rollover records while the container holds none of their kind).
    bool ReadTcaUdsFile(const std::string& path, CTcaData& data, std::vector<std::string>& errors);
    // The same of the file already opened for reading (platform::CDriveMap::Open), its path named in the errors.
    bool ReadTcaUdsFile(platform::SOpenedPath file, CTcaData& data, std::vector<std::string>& errors);
    bool ReadTcaUdsTestFile(const std::string& path, CTcaData& data, std::vector<std::string>& errors);
    bool ReadOneUDS(CTcaData& data, const std::string& path, std::vector<std::string>& errors);
    // ReadOneUDS for each path, in sorted order; answers the number of paths.
    int ReadOneUDSFiles(CTcaData& data, std::vector<std::string>& paths, std::vector<std::string>& errors);
    // The decoders of an image already held (SetImage), reporting to the attached list.
    bool ReadTcaUdsCurvesFromBuffer(CTcaData& data);
    bool ReadTcaUdsTestFromBuffer(CTcaData& data);
    bool ReadOneUDSFromBuffer(CTcaData& data);
    // Reads a curve tag at Position and answers the index of its channel, -1 for none (or a
    // channel without data), kCurveAboveChannels for a curve number above the channel count.
    static constexpr int kCurveAboveChannels = -2;
    int FindCurveChannel(const std::vector<CTcaInstInfo>& channels);
    // The channel of curve number n in a list taken to be in curve order: index n - 1 first, then
    // walking toward n.
    static int FindCurveChannelIndex(const std::vector<CTcaInstInfo>& channels, int n);

    // Single-channel blocks at Position (fixed widths), and a channel's curve block.
    void WriteTestBlock(const CTcaTestInfo& test);
    void WriteVehicleBlock(const CTcaVehInfo& vehicle);
    void WriteLowerBeamBlock(const CTcaLBeamInfo& beam);
    void WriteAmberBlock(const CTcaAmberInfo& amber);
    void WriteRolloverBlock(const CTcaRolloInfo& rollover);
    void WriteInstBlock(const CTcaInstInfo& inst);
    bool WriteCurveBlock(const CTcaInstInfo& inst);

    // The whole test as one multi-channel file ("TCAUDS2018v2"). Refused with a message, writing
    // nothing, for a container without a test record or a channel whose samples the layout cannot hold.
    // A file that cannot be written is "Couldn't open tca-uds output file" (for a single-channel file
    // "Couldn't open output file") and, after a line feed, the file and why ("Cannot write "<path>":
    // No such file or directory").
    std::string WriteTcaUDSFile(CTcaData& data, const std::string& path);
    // The same file built as the image in memory (GetImage); the empty text, or the refusal.
    std::string EncodeTcaUDSFile(CTcaData& data);
    // Fills the offset table and the channel lists; answers the file length.
    int ComputeTcaUdsLayout(CTcaData& data, std::vector<int>& table);
    // Multi-channel records at Position, with their stored widths (ComputeBlockSize); the test one with its tag.
    void WriteVariableTest(const CTcaTestInfo& t);
    void WriteVariableVehicle(const CTcaVehInfo& v);
    void WriteVariableLowerBeam(const CTcaLBeamInfo& b);
    void WriteVariableAmber(const CTcaAmberInfo& a);
    void WriteVariableRollover(const CTcaRolloInfo& r);
    void WriteVariableInst(const CTcaInstInfo& c);

    // One single-channel file per channel, named by its SIGNALNAME, into the folder; and one channel's file.
    // New files take the 10-byte file id, as ReadOneUDS reads them; a channel whose samples are not
    // NFP to NLP is refused with a message and nothing is written.
    void WriteChannelFiles(const CTcaData& data, const std::string& folder);
    std::string WriteChannelFile(const CTcaData& data, int index, const std::string& path);
    int ComputeChannelFileLayout(const CTcaData& data, std::vector<int>& table, int index) const;

    // The width-list encoding of the single-channel blocks: a tag, the widths of the list, then the
    // fields with the variable texts at the widths set for them. Nothing assembles these into a file.
    void WriteWidthList(const std::vector<int>& widths);
    static int SumWidthList(const std::vector<int>& widths);
    int FillTestWidthList(const CTcaTestInfo& t);
    int FillVehicleWidthList(const CTcaData& data, int index);
    int FillLowerBeamWidthList(const CTcaLBeamInfo& b);
    int FillAmberWidthList(const CTcaData& data);
    int FillRolloverWidthList(const CTcaData& data, int index);
    int FillInstWidthList(const CTcaData& data, int index);
    void WriteWidthListTest(const CTcaTestInfo& t);
    void WriteWidthListVehicle(const CTcaVehInfo& v);
    void WriteWidthListLowerBeam(const CTcaLBeamInfo& b);
    void WriteWidthListAmber(const CTcaAmberInfo& a);
    void WriteWidthListRollover(const CTcaRolloInfo& r);
    void WriteWidthListInst(const CTcaInstInfo& c);
    const std::vector<int>& GetTestWidths() const { return m_testWidths; }
    const std::vector<int>& GetInstWidths() const { return m_instWidths; }

    // Single-channel files with the 10-byte file id, as ReadOneUDS reads them.
    int ComputeFixedChannelFileLayout(const CTcaData& data, std::vector<int>& table, int index) const;
    std::string WriteFixedChannelFile(const CTcaData& data, int index, const std::string& path);
    void WriteFixedChannelFiles(const CTcaData& data, const std::string& folder);
    static int ComputeFixedTestFileLayout(const CTcaData& data, std::vector<int>& table);
    static int FindVehicleIndex(int vehno, const CTcaData& data);
    // The vehicle a channel's single-channel file carries: the only one, or the first of the channel's VEHNO.
    static const CTcaVehInfo* ChannelVehicle(const CTcaData& data, int index);

    int GetFileIntFormat() const { return m_fileIntFormat; }
    int GetFileFloatFormat() const { return m_fileFloatFormat; }
    int GetHostIntFormat() const { return m_hostIntFormat; }
    int GetHostFloatFormat() const { return m_hostFloatFormat; }
    const std::string& GetFileId() const { return m_fileId; }
    const std::string& GetFormatName() const { return m_formatName; }
    void SetFormatName(const std::string& name) { m_formatName = name; }
    const std::string& GetUnitSystem() const { return m_unitSystem; }
    const std::vector<int>& GetOffsetTable() const { return m_offsets; }
    const std::vector<int>& GetRecordOffsets() const { return m_recordOffsets; }
    const std::vector<int>& GetCurveOffsets() const { return m_curveOffsets; }
    const std::vector<int>& GetSampleCounts() const { return m_sampleCounts; }
    CTcaBlockSizes& GetBlockSizes() { return m_blockSizes; }

    // The largest file the readers take: offsets and counts in the file are 32-bit ints, so a larger
    // file cannot be a TCA UDS file; it is refused before it is read.
    static constexpr std::uint64_t kMaxFileBytes = INT32_MAX;

    static constexpr int kTestSkipSize = 278;
    static constexpr int kVehicleSkipSize = 161;

private:
    static constexpr const char* kNegativeWidthReason = "A text of the file has a negative width.";
    // The error reported and the first failure's reason kept (the message itself where none is given).
    void Refuse(const std::string& location, const std::string& message, const std::string& reason = {});
    // A read begins: no failure and no value that is no number yet.
    void BeginRead();
    // A value read that is no number: reported and counted; the caller reads it as 0.
    void NotANumber();
    bool LoadImage(const std::string& path, const char* openLocation);
    bool LoadImage(platform::SOpenedPath file, const char* openLocation);
    template <class Open>
    bool LoadImageOf(Open open, const std::string& path, const char* openLocation);
    // Ready to read the channels' samples of a multi-channel file into the container.
    void PrepareCurveRead(CTcaData& data, std::vector<std::string>& errors, const std::string& path);
    bool ReadHeader(CTcaData& data, const char* id, int idWidth, const char* location);
    bool CheckEnd(const char* location);
    void CheckSpace(std::int64_t position, std::int64_t bytes) const;
    // what: the kind as the message names it ("Channel"), things: as the reason does ("channels").
    void CheckCount(long long count, long long bytesEach, const char* what, const char* things) const;
    int CheckedWidth(int width) const;
    bool ReadChannelCurve(std::vector<CTcaInstInfo>& channels, int count);
    void AppendSamples(CTcaInstInfo& inst, int count);
    // Multi-channel records.
    bool ReadVariableTest(CTcaData& data);
    void ReadVariableVehicle(CTcaVehInfo& v);
    void ReadVariableLowerBeam(CTcaLBeamInfo& b);
    void ReadVariableAmber(CTcaAmberInfo& a);
    void ReadVariableRollover(CTcaRolloInfo& r);
    void ReadVariableInst(CTcaInstInfo& c);
    // Single-channel blocks.
    bool IsTagAt(const char* tag);
    bool ReadTest(CTcaData& data);
    void ReadVehicle(CTcaData& data);
    void ReadLowerBeam(CTcaData& data);
    void ReadAmber(CTcaData& data);
    void ReadRollover(CTcaData& data);
    void ReadInst(CTcaInstInfo& inst);
    bool ReadCurve(CTcaInstInfo& inst, long long count);
    // Writers.
    std::string CheckChannelForWriting(const CTcaInstInfo& inst) const;
    std::string CommitImage(const std::string& path, const char* openMessage);

    int m_fileIntFormat{kIntUnknown};
    int m_fileFloatFormat{kFloatUnknown};
    int m_hostIntFormat{kIntUnknown};
    int m_hostFloatFormat{kFloatUnknown};
    CTcaData* m_data{nullptr};
    std::string m_filePath;
    std::string m_fileId;
    std::string m_formatName;
    std::string m_unitSystem;
    std::vector<std::uint8_t> m_image;
    CTcaBlockSizes m_blockSizes;
    std::int64_t m_position{0};
    std::vector<int> m_offsets;
    std::vector<int> m_recordOffsets, m_curveOffsets, m_sampleCounts;
    std::vector<std::string>* m_errors{nullptr};
    std::string m_failureReason;
    int m_notANumbers{0};

    // Width lists of the width-list blocks.
    std::vector<int> m_testWidths, m_vehicleWidths, m_lowerBeamWidths, m_amberWidths, m_rolloverWidths,
        m_instWidths;
};

} // namespace yq
