// One crash-avoidance test in memory: its TCADB records, its channels with their samples, and the working state of its file operations.
#pragma once

#include "yq/tca/TcaRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class CDriveMap;
}

namespace yq {

// A null test or lower-beam record means the test has none. Index lists hold
// positions in the instrumentation list and are valid until that list changes.
// The container is never copied.
class CTcaData {
public:
    // The largest pipe file read: one test's records, a line each of at most 1,023 characters; with
    // the 999 channels that three-digit curve numbers allow, about a megabyte at the most.
    static constexpr std::uint64_t kMaxPipeFileBytes = std::uint64_t{16} << 20;

    CTcaData() = default;
    CTcaData(const CTcaData&) = delete;
    CTcaData& operator=(const CTcaData&) = delete;

    // Empties the records, the channels and the combination lists, and sets the test number to 0;
    // the UDS file name, messages, pipe lines, TTC series and channel index lists stay.
    void Clear();

    // The full path of the test's TCA UDS 2018 file in the folder: the first name of the folder
    // listing that starts with 't', has 24 characters, extension "uds" in any case, and the test
    // number in its characters 2 to 6. Empty when there is none. A folder on a drive is listed
    // through the drive map (tca::ListFilesWithExtension); the file is then opened through it too.
    static std::string FindTcaUdsFile(const std::string& folder, int testNumber);
    static std::string FindTcaUdsFile(const std::string& folder, int testNumber, const platform::CDriveMap& drives);

    // Forms the test's multi-channel file name (t00123FCW20150AB0C4D.uds) and stores it; the test
    // and vehicle records are not changed. Without a test record the code part is "___".
    const std::string& BuildUdsFileName();
    // BuildSignalName with the container's test number for every channel, or for the one at the index.
    void BuildSignalNames();
    std::string SignalNameOf(int index);

    // Three inner lists for each combination list; empties them all.
    void ResizeCombinationLists();
    void ClearCombinationLists();

    // The position of the channel of the curve number: the record at n - 1 first, then the list
    // upward or downward from there, as the list is mostly in curve order; -1 when none has it.
    int FindCurveIndex(int curveNumber) const;

    // The TCA pipe text file. LoadPipeFile reads the records of the file and the samples of the
    // curve text files beside it; problems go to the message list. WritePipeFile writes the records
    // (no curve files) through a temporary file, appending ".ev5" to the caller's path when its
    // extension is not "ev5"; a container without a test record is refused. A pipe file larger than
    // kMaxPipeFileBytes, or a curve text file larger than CTcaInstInfo::kMaxSampleTextBytes, is
    // refused before it is read: "File <path> is too large"; one that cannot be read is "File <path>
    // cannot open: " and why ("No such file or directory").
    bool LoadPipeFile(const std::string& path);
    bool ReadPipeFile(const std::string& path);
    bool ParsePipeSections();
    bool ParseTestSection();
    bool ParseVehicleSection();
    bool ParseLowerBeamSection();
    bool ParseAmberSection();
    bool ParseRolloverSection();
    bool ParseInstrumentationSection();
    void PipeError(const std::string& section, int line, int pipesFound, int pipesRequired);
    bool ReadCurveFiles(const std::string& pipePath);
    bool ReadCurveTextFile(const std::string& path, std::vector<double>& samples);
    int CurveIndexOfExtension(const std::string& extension) const;
    bool WritePipeFile(std::string& path);
    std::string FormatTestSection() const;
    std::string FormatVehicleSection() const;
    std::string FormatLowerBeamSection() const;
    std::string FormatAmberSection() const;
    std::string FormatRolloverSection() const;
    std::string FormatInstrumentationSection() const;
    const std::vector<std::string>& GetLines() const { return m_lines; }
    const std::vector<int>& GetSectionStarts() const { return m_sectionStarts; }

    // Time-to-collision series from the range, speed and acceleration channels.
    void BuildTtcCombinations();
    void ClassifyTtcChannels();
    bool ConvertAccelerationList(const std::vector<int>& positions);
    bool ConvertGsToMs2(int position);
    void BuildPairCombinations();
    void BuildFiveChannelCombinations();
    void BuildThreeChannelCombinations();
    // The series of one combination of 2, 3 or 5 positions; empty for any other count or a position
    // that names no channel.
    const std::vector<double>& ComputeTtc(const std::vector<int>& combination);
    const std::vector<double>& GetTtcSeries() const { return m_ttcSeries; }
    const std::vector<int>& GetHdwIndexes() const { return m_hdw; }
    const std::vector<int>& GetSvsIndexes() const { return m_svs; }
    const std::vector<int>& GetPvsIndexes() const { return m_pvs; }
    const std::vector<int>& GetSvaIndexes() const { return m_sva; }
    const std::vector<int>& GetPvaIndexes() const { return m_pva; }

    CTcaTestInfo* GetTestInfo() { return m_testInfo.get(); }
    const CTcaTestInfo* GetTestInfo() const { return m_testInfo.get(); }
    // The test record, made with its defaults when there is none.
    CTcaTestInfo& EnsureTestInfo();
    void SetTestInfo(std::unique_ptr<CTcaTestInfo> info) { m_testInfo = std::move(info); }
    CTcaLBeamInfo* GetLowerBeam() { return m_lowerBeam.get(); }
    const CTcaLBeamInfo* GetLowerBeam() const { return m_lowerBeam.get(); }
    CTcaLBeamInfo& EnsureLowerBeam();
    void SetLowerBeam(std::unique_ptr<CTcaLBeamInfo> info) { m_lowerBeam = std::move(info); }

    std::vector<CTcaVehInfo>& GetVehicles() { return m_vehicles; }
    const std::vector<CTcaVehInfo>& GetVehicles() const { return m_vehicles; }
    std::vector<CTcaTextInfo>& GetTexts() { return m_texts; }
    std::vector<CTcaAmberInfo>& GetAmbers() { return m_ambers; }
    const std::vector<CTcaAmberInfo>& GetAmbers() const { return m_ambers; }
    std::vector<CTcaRolloInfo>& GetRollovers() { return m_rollovers; }
    const std::vector<CTcaRolloInfo>& GetRollovers() const { return m_rollovers; }
    std::vector<CTcaInstInfo>& GetInsts() { return m_insts; }
    const std::vector<CTcaInstInfo>& GetInsts() const { return m_insts; }

    using IndexLists = std::vector<std::vector<int>>;
    IndexLists& GetPairCombinations() { return m_pairCombinations; }
    IndexLists& GetFiveChannelCombinations() { return m_fiveChannelCombinations; }
    IndexLists& GetThreeChannelCombinations() { return m_threeChannelCombinations; }

    int GetTestNumber() const { return m_testNumber; }
    void SetTestNumber(int testNumber) { m_testNumber = testNumber; }
    const std::string& GetUdsFileName() const { return m_udsFileName; }
    std::vector<std::string>& GetMessages() { return m_messages; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

private:
    // The record lines of a multi-line section, from its start up to the first line holding "-----".
    std::vector<std::size_t> SectionLines(int section, const char* name);

    std::unique_ptr<CTcaTestInfo> m_testInfo;
    std::vector<CTcaVehInfo> m_vehicles;
    std::unique_ptr<CTcaLBeamInfo> m_lowerBeam;
    std::vector<CTcaTextInfo> m_texts;
    std::vector<CTcaAmberInfo> m_ambers;
    std::vector<CTcaRolloInfo> m_rollovers;
    std::vector<CTcaInstInfo> m_insts;
    IndexLists m_pairCombinations;
    IndexLists m_fiveChannelCombinations;
    IndexLists m_threeChannelCombinations;
    int m_testNumber{0};
    std::string m_udsFileName;
    std::vector<std::string> m_messages;

    // Working state of the pipe text file and the time-to-collision series.
    std::vector<std::string> m_lines;
    std::vector<int> m_sectionStarts;
    std::vector<double> m_ttcSeries;
    std::vector<int> m_hdw, m_svs, m_pvs, m_sva, m_pva;
};

} // namespace yq
