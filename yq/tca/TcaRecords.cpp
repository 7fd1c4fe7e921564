// Crash-avoidance records: defaults, block sizes, extremes, time axis and sample text files.
#include "yq/tca/TcaRecords.h"

#include "platform/base/InputFile.h"
#include "yq/tca/TcaText.h"

#include <initializer_list>

namespace yq {

namespace {

// Stores the width of each text and answers their sum.
template <std::size_t N>
int MeasureTexts(std::array<int, N>& widths, std::initializer_list<const std::string*> texts)
{
    // Nothing here checks the list against N, so it may name at most N texts. Its order decides
    // which entry of widths belongs to which text and has to match the order noted at the Widths
    // member.
    int total = 0;
    std::size_t k = 0;
    for (const std::string* t : texts)
        widths[k++] = tca::AddTextLength(*t, total);
    return total;
}

// Gives exactly count widths whatever the size of texts: an entry past the end counts as an empty
// text of width 0.
int MeasureList(std::vector<int>& widths, const std::vector<std::string>& texts, std::size_t count)
{
    int total = 0;
    widths.clear();
    for (std::size_t i = 0; i < count; ++i)
        widths.push_back(i < texts.size() ? tca::AddTextLength(texts[i], total) : 0);
    return total;
}

} // namespace

int CTcaTestInfo::ComputeBlockSize()
{
    const int texts = MeasureTexts(Widths, {&VERNO, &TITLE, &TSTOBJ, &TSTDAT, &TSTPRF, &CONNO, &TSTREF, &TSTTYP,
                                            &TSTCFN, &RDSURF, &RDCON, &TSTCOM, &TSTPRFD, &TSTTYPD, &TSTCFND,
                                            &RDCOND, &RDSURFD});
    // The 17 * 4 allows four bytes for each entry of Widths, so a new text needs both factors
    // changed. A default record has only "T5" and "NCA" as text: 68 + 8 + 5 = 81.
    BlockSize = 17 * 4 + 4 + 4 + texts;
    return BlockSize;
}

int CTcaVehInfo::ComputeBlockSize()
{
    const int texts = MeasureTexts(Widths, {&VEHTYP, &MAKE, &MODEL, &BODY, &VEHAUX, &VIN, &TRANSM, &ABS,
                                            &ADAP_CRUS_CNTL, &BRK, &TRIM, &TSIZE, &VEHCOM, &MAKED, &MODELD,
                                            &BODYD, &VEHTYPD, &TRANSMD});
    BlockSize = 18 * 4 + 6 * 4 + texts;
    return BlockSize;
}

int CTcaLBeamInfo::ComputeBlockSize()
{
    int texts = MeasureTexts(Widths, {&DETC, &LBEAM_COM});
    texts += MeasureList(LOCWidths, LOC, 16);
    // AddTextLength also raises texts, so this has to run before the sum below reads it.
    DETCDWidth = tca::AddTextLength(DETCD, texts);
    // The 19 widths are DETC, LBEAM_COM, sixteen LOC and DETCD. ILLUM counts with its actual size,
    // while LOC is measured as sixteen. A default record gives 76 + 20 + 64 = 160.
    BlockSize = 19 * 4 + 5 * 4 + 4 * static_cast<int>(ILLUM.size()) + texts;
    return BlockSize;
}

int CTcaAmberInfo::ComputeBlockSize()
{
    int texts = MeasureList(XWidths, X, X.size());
    texts += MeasureList(YWidths, Y, Y.size());
    AMBCOMWidth = tca::AddTextLength(AMBCOM, texts);
    // The 9 widths are four X, four Y and AMBCOM, which fits lists of the default size four.
    BlockSize = 9 * 4 + 4 * 4 + 4 * 4 + 1 + texts;
    return BlockSize;
}

int CTcaRolloInfo::ComputeBlockSize()
{
    int texts = 0;
    RLLCOMWidth = tca::AddTextLength(RLLCOM, texts);
    BlockSize = 4 + 12 * 4 + 1 + texts;
    return BlockSize;
}

int CTcaInstInfo::ComputeBlockSize()
{
    const int texts = MeasureTexts(Widths, {&SUBTYP, &DEPVAR, &INSMAN, &CATDISBL, &CATRD, &ALERTLCT, &XUNITS,
                                            &YUNITS, &DASTAT, &CHANTYP, &CALDAT, &INSCOM, &DHLAMP, &DUBEAM,
                                            &CATDISBLD, &CATRDD, &SUBTYPD, &DEPVARD, &CHANTYPD, &DASTATD,
                                            &XUNITSD, &YUNITSD});
    BlockSize = 22 * 4 + 20 + 8 * 4 + texts;
    return BlockSize;
}

bool CTcaInstInfo::ComputeMinMax()
{
    // Cleared first, so a channel whose samples are gone keeps no old extremes. The indices count
    // from 0 in Samples and are not shifted by NFP.
    MinIndex = MinValue = MaxIndex = MaxValue = 0.0;
    HasExtremes = !Samples.empty();
    if (!HasExtremes)
        return false;
    MinValue = MaxValue = Samples[0];
    for (std::size_t i = 1; i < Samples.size(); ++i) {
        // Strict comparisons keep the first of equal values: 3, 1, 5, 1 gives minimum 1 at index 1
        // and maximum 5 at index 2.
        if (Samples[i] < MinValue) {
            MinValue = Samples[i];
            MinIndex = static_cast<double>(i);
        }
        if (Samples[i] > MaxValue) {
            MaxValue = Samples[i];
            MaxIndex = static_cast<double>(i);
        }
    }
    return true;
}

double CTcaInstInfo::BuildTimeAxis(std::vector<double>& axis) const
{
    axis.assign(Samples.size(), 0.0);
    const double step = DELT / 1000000.0;
    double last = 0.0;
    if (!axis.empty()) {
        // With NFP -2 and DELT 10000 the step is 0.01 and the axis starts -0.02, -0.01, 0.
        axis[0] = NFP * step;
        // A running sum, as the time axis always was.
        for (std::size_t i = 1; i < axis.size(); ++i)
            axis[i] = axis[i - 1] + step;
        last = axis.back();
    }
    return last;
}

void CTcaInstInfo::FitLastPoint()
{
    const long long count = static_cast<long long>(Samples.size());
    // Worked out in long long so that neither the difference nor the sum overflows int. NFP -10
    // with 100 samples gives NLP 89; no samples give NFP - 1.
    if (count != static_cast<long long>(NLP) - NFP + 1) {
        const long long nlp = static_cast<long long>(NFP) + count - 1;
        NLP = nlp > INT32_MAX ? INT32_MAX : static_cast<int>(nlp);
    }
}

bool CTcaInstInfo::ReadSampleTextFile(const std::string& path)
{
    try {
        // The assignment comes last, after reading and parsing, so an exception from either leaves
        // Samples as they were. NLP and the extremes are not updated here; FitLastPoint and
        // ComputeMinMax do that.
        Samples = tca::SamplesOfLines(platform::ReadTextFile(path, kMaxSampleTextBytes));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace yq
