// Crash-avoidance records: one plain value class per row of the TCADB tables TEST, VEH, LBEAM, AMBER, ROLLOVER and INST.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace yq {

// Members carry the TCADB column codes. The widths and BlockSize belong to the
// last ComputeBlockSize, which measures the texts and gives the record's bytes
// in the multi-channel TCA UDS file; every writer calls it before using them.

class CTcaTestInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaTestInfo(); }
    int ComputeBlockSize();
    // The name of a test type code by its first character ("Amber Test", ...); empty when unknown.
    static std::string TestTypeName(const std::string& code);

    std::string VERNO{"T5"};
    std::string TITLE, TSTOBJ, TSTDAT, TSTPRF, CONNO, TSTREF;
    std::string TSTTYP{"NCA"};
    std::string TSTCFN, RDSURF, RDCON;
    double TEMP{-200.0};
    int TOTCRV{0};
    std::string TSTCOM;
    std::string TSTPRFD, TSTTYPD, TSTCFND, RDCOND, RDSURFD;
    // VERNO to RDCON, then TSTCOM, TSTPRFD, TSTTYPD, TSTCFND, RDCOND, RDSURFD.
    std::array<int, 17> Widths{};
    int BlockSize{0};
};

class CTcaVehInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaVehInfo(); }
    int ComputeBlockSize();

    int VEHNO{0};
    std::string VEHTYP, MAKE, MODEL, BODY;
    int YEAR{0};
    std::string VEHAUX; // carried by the pipe text file and the TCA UDS file; no TCADB column fills it
    std::string VIN;
    double ENGINE{0.0};
    std::string TRANSM, ABS, ADAP_CRUS_CNTL, BRK, TRIM;
    double CURBWT{0.0};
    double VEHTWT{0.0};
    std::string TSIZE, VEHCOM;
    int VEHWID{0};
    std::string MAKED, MODELD, BODYD, VEHTYPD, TRANSMD;
    // VEHTYP, MAKE, MODEL, BODY, VEHAUX, VIN, TRANSM, ABS, ADAP_CRUS_CNTL, BRK, TRIM, TSIZE, VEHCOM,
    // MAKED, MODELD, BODYD, VEHTYPD, TRANSMD.
    std::array<int, 18> Widths{};
    int BlockSize{0};
};

class CTcaLBeamInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaLBeamInfo(); }
    int ComputeBlockSize();

    int VEHNO{0};
    double AMTEMP{0.0};
    int WSPD{0};
    std::string DETC;
    int IDIGM{0};
    int GLARE{0};
    std::string LBEAM_COM;
    std::vector<std::string> LOC = std::vector<std::string>(16); // LOC1 to LOC16
    std::vector<int> ILLUM = std::vector<int>(16); // ILLUM1 to ILLUM16, ILLUMi belongs to LOCi
    std::string DETCD;
    std::array<int, 2> Widths{};    // DETC, LBEAM_COM
    std::vector<int> LOCWidths;
    int DETCDWidth{0};
    int BlockSize{0};
};

class CTcaAmberInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaAmberInfo(); }
    int ComputeBlockSize();

    int VEHNO{0};
    int ILLU{0};
    double AMTEMP{0.0};
    int HUM{0};
    std::vector<int> ANG = std::vector<int>(4); // ANG1 to ANG4; ANGi, Xi and Yi belong together
    std::vector<std::string> X = std::vector<std::string>(4); // X1 to X4
    std::vector<std::string> Y = std::vector<std::string>(4); // Y1 to Y4
    std::string AMBCOM;
    bool RSIG{false};
    std::vector<int> XWidths, YWidths;
    int AMBCOMWidth{0};
    int BlockSize{0};
};

class CTcaRolloInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaRolloInfo(); }
    int ComputeBlockSize();

    int RNO{0};
    int ATRACK{0}, FTRK{0}, RTRK{0}, WHBS{0}, LWH{0}, RWH{0}, WGT{0}, ANG{0}, MTN{0}, HCG{0}, RHGH{0};
    bool TIP{false};
    std::string RLLCOM;
    int RLLCOMWidth{0};
    int BlockSize{0};
};

class CTcaInstInfo {
public:
    // Every member starts at its default; SetDefaults gives them back.
    void SetDefaults() { *this = CTcaInstInfo(); }
    int ComputeBlockSize();

    // Sets the extremes of Samples (the first of equal extremes wins) and
    // answers true; a channel without samples has no extremes: false, and
    // HasExtremes false with the four values 0.
    bool ComputeMinMax();
    // The times of the samples in seconds, from NFP and DELT (microseconds); answers the last time.
    double BuildTimeAxis(std::vector<double>& axis) const;
    // NLP = NFP + sample count - 1 when they disagree.
    void FitLastPoint();
    // The largest curve text file read: one sample a line of at most 31 characters. A channel of
    // a crash-avoidance test (100 Hz over seconds or minutes) is well under a megabyte of such
    // text; 256 MiB still holds eight million samples at the longest lines.
    static constexpr std::uint64_t kMaxSampleTextBytes = std::uint64_t{256} << 20;
    // Samples become the numbers of the lines of a text file; false, samples unchanged, when it
    // cannot be read or is larger than kMaxSampleTextBytes (refused before it is read).
    bool ReadSampleTextFile(const std::string& path);
    // The channel's signal (single-channel file) name, stored in SIGNALNAME. The name is
    // built from copies of the codes: the record's SUBTYP, DEPVAR, CHANTYP and YUNITS stay as they are.
    std::string BuildSignalName(int testNumber);
    // The long name of CHANTYP; empty when unknown.
    std::string ChannelTypeName() const;

    int VEHNO{0};
    int CURNO{0};
    std::string SUBTYP;
    int TRINUM{0};
    std::string DEPVAR, INSMAN;
    int INIVEL{0};
    std::string CATDISBL, CATRD;
    std::string INSAUX1; // pipe-file-only text
    std::string ALERTLCT;
    std::string INSAUX2; // pipe-file-only text
    int DELT{0};         // sampling interval in microseconds
    std::string XUNITS{"SEC"};
    std::string YUNITS;
    std::string INSAUX3; // pipe-file-only text
    int DCFREQ{0};
    std::string INSAUX4; // pipe-file-only text
    int NFP{0};
    int NLP{0};
    std::string DASTAT;  // "NO" marks a channel without data
    std::string INSAUX5; // pipe-file-only text
    std::string CHANTYP, CALDAT, INSCOM, DHLAMP, DUBEAM;
    std::string CATDISBLD, CATRDD;
    std::string SUBTYPD, DEPVARD, CHANTYPD, DASTATD, XUNITSD, YUNITSD;
    std::string SIGNALNAME;
    std::vector<double> Samples; // point NFP first
    double MinIndex{0.0}, MinValue{0.0}, MaxIndex{0.0}, MaxValue{0.0};
    bool HasExtremes{false};
    // SUBTYP, DEPVAR, INSMAN, CATDISBL, CATRD, ALERTLCT, XUNITS, YUNITS, DASTAT, CHANTYP, CALDAT, INSCOM,
    // DHLAMP, DUBEAM, CATDISBLD, CATRDD, SUBTYPD, DEPVARD, CHANTYPD, DASTATD, XUNITSD, YUNITSD.
    std::array<int, 22> Widths{};
    int BlockSize{0};
};

// A record of 23 plain texts; the container keeps a list of them that nothing fills.
class CTcaTextInfo {
public:
    void SetDefaults() { *this = CTcaTextInfo(); }

    std::vector<std::string> Texts = std::vector<std::string>(23);
};

} // namespace yq
