// The TCA pipe text file: one crash-avoidance test as '|'-separated record lines in marked sections, with curve text files beside it.
#include "yq/tca/TcaData.h"

#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "yq/tca/TcaText.h"

#include <ctime>

namespace yq {

namespace {

// The values index kMarkers, kNames and m_sectionStarts alike, so a new section needs its entry at
// the same position in both tables and goes before kSectionCount, which counts them.
enum ESection { kTest, kVehicle, kLowerBeam, kAmber, kRollover, kInstrumentation, kSectionCount };

// Reader and writer share these texts: a trimmed line must equal one of them exactly to open a
// section, so changing one makes files written earlier lose that section on reading.
constexpr const char* kMarkers[kSectionCount] = {
    "----- TEST -----",    "----- VEHICLE -----",  "----- LOWER BEAM -----",
    "----- AMBER -----",   "----- ROLLOVER -----", "----- INSTRUMENTATION -----"};

// The section names of the messages, as the system has always written them.
constexpr const char* kNames[kSectionCount] = {"TEST", "VEHICLE", "LBEAM", "AMBER", "ROLLOVER", "TNSTRUMENTATION"};

// The whole text file into text, or false with the import's message on the list.
bool ReadWholeText(const std::string& path, std::uint64_t maxBytes, std::string& text,
                   std::vector<std::string>& messages)
{
    try {
        text = platform::ReadTextFile(path, maxBytes);
        return true;
    } catch (const platform::CFileError& e) {
        // The size limit gets a message of its own; other failures carry the cause from the
        // exception. In both cases text stays as it was, because the assignment did not happen.
        const bool tooLarge = e.GetStep() == platform::CFileError::EStep::Size;
        messages.push_back("File " + path + (tooLarge ? " is too large" : " cannot open: " + e.GetCause()));
        return false;
    }
}

// Fields of one record line, read in order.
class CFields {
public:
    // A line of n fields holds n - 1 pipes, which is why the parsers below compare against one
    // less than the number of fields they read.
    explicit CFields(const std::string& line) : m_fields(tca::SplitText(line, '|', false)) {}
    int Pipes() const { return static_cast<int>(m_fields.size()) - 1; }
    // Moves on by one field per call with no bounds check. Callers compare Pipes() with the full
    // field count first, and their reads must then follow the column order of the file.
    const std::string& Text() { return m_fields[m_next++]; }
    std::string Text(const char* fallback)
    {
        // The fallback replaces an empty field only; a field with any text is kept as it stands,
        // known code or not.
        const std::string& t = Text();
        return t.empty() ? fallback : t;
    }
    int Int() { return tca::TextToInt(Text()); }
    double Double() { return tca::TextToDouble(Text()); }
    // Exact comparison: whatever differs from the given text, an empty field included, reads as
    // false.
    bool Flag(const char* yes) { return Text() == yes; }

private:
    std::vector<std::string> m_fields;
    std::size_t m_next{0};
};

// A record line written field by field with '|' between any two.
class CLine {
public:
    CLine& operator<<(const std::string& text)
    {
        // Asks m_any and not whether m_text is empty, since the first field may be empty itself:
        // "" followed by "A" must give "|A". Otherwise a pipe would be lost and the reader would
        // refuse the line for its count.
        if (m_any)
            m_text += '|';
        m_text += text;
        m_any = true;
        return *this;
    }
    CLine& operator<<(const char* text) { return *this << std::string(text); }
    CLine& operator<<(int value) { return *this << tca::IntToText(value); }
    CLine& operator<<(double value) { return *this << tca::DoubleToText(value); }
    std::string Done() const { return m_text + "\n"; }

private:
    std::string m_text;
    bool m_any{false};
};

template <typename T>
const T& At(const std::vector<T>& list, std::size_t i)
{
    // Stands in for entries past the end of a short list, so a record with 3 of 16 places filled
    // still gets its full number of fields. It is static because the function returns a reference.
    static const T none{};
    return i < list.size() ? list[i] : none;
}

} // namespace

bool CTcaData::LoadPipeFile(const std::string& path)
{
    // Messages are emptied here and then gathered through all steps of one load, so they must be
    // read before the next load starts.
    m_messages.clear();
    m_lines.clear();
    if (!ReadPipeFile(path) || !ParsePipeSections())
        return false;
    // Comes after parsing because the samples go into the curves of m_insts. The result is not
    // passed on: a curve file that cannot be read leaves its message, yet the load still succeeds.
    ReadCurveFiles(path);
    return true;
}

bool CTcaData::ReadPipeFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeText(path, kMaxPipeFileBytes, text, m_messages))
        return false;
    // -1 marks a section the file does not have; the parsers test for it before they use the value
    // as an index.
    m_sectionStarts.assign(kSectionCount, -1);
    m_lines.clear();
    // Lines of any length are read whole.
    for (std::string line : tca::SplitText(text, '\n', true)) {
        // Trimming comes before the tests, so indented comments and markers are recognised and
        // lines of blanks are dropped. Dropped lines get no index in m_lines.
        tca::TrimText(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Stored before the marker test, so that size() is then the index of the line after the
        // marker. If TEST is the second line kept, it sits at index 1 and its section starts at 2.
        // A marker that occurs twice leaves the later start.
        m_lines.push_back(line);
        if (line[0] == '-')
            for (int s = 0; s < kSectionCount; ++s)
                if (line == kMarkers[s])
                    m_sectionStarts[static_cast<std::size_t>(s)] = static_cast<int>(m_lines.size());
    }
    return true;
}

bool CTcaData::ParsePipeSections()
{
    // The first section that fails stops the rest, and records parsed before it stay in the
    // object. TEST goes first because the instrumentation step writes its curve count into the
    // test record.
    if (!ParseTestSection() || !ParseVehicleSection() || !ParseLowerBeamSection() || !ParseAmberSection() ||
        !ParseRolloverSection() || !ParseInstrumentationSection())
        return false;
    BuildUdsFileName();
    return true;
}

void CTcaData::PipeError(const std::string& section, int line, int pipesFound, int pipesRequired)
{
    m_messages.push_back("Pipe error in line " + std::to_string(line) + " of " + section + ": its No. of pipes is " +
                         std::to_string(pipesFound) + "; required " + std::to_string(pipesRequired));
}

// Indices of the record lines from the section's start up to the next line that contains "-----"
// anywhere, be it a marker or the END line. An absent section gives an empty list.
std::vector<std::size_t> CTcaData::SectionLines(int section, const char* name)
{
    std::vector<std::size_t> lines;
    // The size differs from kSectionCount as long as no file was read; the section then counts as
    // absent.
    const int start = m_sectionStarts.size() == kSectionCount ? m_sectionStarts[static_cast<std::size_t>(section)] : -1;
    if (start < 0)
        return lines;
    std::size_t i = static_cast<std::size_t>(start);
    for (; i < m_lines.size() && m_lines[i].find("-----") == std::string::npos; ++i)
        lines.push_back(i);
    // Only a message: the lines found up to the end of the file are still returned and parsed.
    if (i == m_lines.size())
        m_messages.push_back(std::string("Section ") + name + " is not closed before the end of the file");
    return lines;
}

bool CTcaData::ParseTestSection()
{
    // Exactly one record is expected, so the line after the marker is taken directly and later
    // lines of the section are ignored. If another marker follows at once, it is taken as the
    // record and refused for having 0 pipes.
    const int start = m_sectionStarts.size() == kSectionCount ? m_sectionStarts[kTest] : -1;
    if (start < 0)
        return false;
    if (static_cast<std::size_t>(start) >= m_lines.size()) {
        m_messages.push_back("Section TEST has no record line");
        return false;
    }
    CFields f(m_lines[static_cast<std::size_t>(start)]);
    // 14 fields, thus 13 pipes. The check comes before EnsureTestInfo, so a refused line does not
    // touch the test record.
    if (f.Pipes() != 13) {
        PipeError(kNames[kTest], start, f.Pipes(), 13);
        return false;
    }
    CTcaTestInfo& t = EnsureTestInfo();
    t.VERNO = f.Text();
    t.TITLE = f.Text();
    t.TSTOBJ = f.Text();
    t.TSTDAT = f.Text();
    t.TSTPRF = f.Text("OTH");
    t.CONNO = f.Text();
    t.TSTREF = f.Text();
    t.TSTTYP = f.Text();
    t.TSTCFN = f.Text();
    t.RDSURF = f.Text("UNK");
    t.RDCON = f.Text("UNK");
    t.TEMP = f.Int(); // whole part only, as the file has always been read
    // Provisional: when the file has an INSTRUMENTATION section, the number of curves read there
    // replaces this value.
    t.TOTCRV = f.Int();
    t.TSTCOM = f.Text();
    return true;
}

bool CTcaData::ParseVehicleSection()
{
    // Emptied first, so a file without this section ends with no vehicles and still loads. After a
    // bad line the vehicles before it remain in the list.
    m_vehicles.clear();
    for (std::size_t i : SectionLines(kVehicle, kNames[kVehicle])) {
        CFields f(m_lines[i]);
        if (f.Pipes() != 18) {
            PipeError(kNames[kVehicle], static_cast<int>(i), f.Pipes(), 18);
            return false;
        }
        CTcaVehInfo v;
        v.VEHNO = f.Int();
        v.VEHTYP = f.Text("UNK");
        v.MAKE = f.Text("99");
        v.MODEL = f.Text("99");
        v.BODY = f.Text("UN");
        v.YEAR = f.Int();
        v.VEHAUX = f.Text();
        v.VIN = f.Text();
        v.ENGINE = f.Double();
        v.TRANSM = f.Text("UN");
        v.ABS = f.Text();
        v.ADAP_CRUS_CNTL = f.Text();
        v.BRK = f.Text();
        v.TRIM = f.Text();
        v.CURBWT = f.Double();
        v.VEHTWT = f.Int();
        v.TSIZE = f.Text();
        v.VEHWID = f.Int();
        v.VEHCOM = f.Text();
        m_vehicles.push_back(std::move(v));
    }
    return true;
}

bool CTcaData::ParseLowerBeamSection()
{
    // An optional section with one record line. A missing marker or a marker at the end of the
    // file does not fail the load; a wrong number of pipes does.
    const int start = m_sectionStarts.size() == kSectionCount ? m_sectionStarts[kLowerBeam] : -1;
    if (start < 0)
        return true;
    if (static_cast<std::size_t>(start) >= m_lines.size()) {
        m_messages.push_back("Section LBEAM has no record line");
        return true;
    }
    CFields f(m_lines[static_cast<std::size_t>(start)]);
    // 6 leading fields, 16 pairs of LOC and ILLUM and one comment make 39 fields, thus 38 pipes.
    if (f.Pipes() != 38) {
        PipeError(kNames[kLowerBeam], start, f.Pipes(), 38);
        return false;
    }
    CTcaLBeamInfo& b = EnsureLowerBeam();
    // Both lists get their 16 places before the loop below assigns by index.
    b.LOC.resize(16);
    b.ILLUM.resize(16);
    b.VEHNO = f.Int();
    if (b.VEHNO == 0) {
        // Vehicle 0 means no lower-beam record. The reset destroys the object b refers to, so
        // nothing may use b after it.
        m_lowerBeam.reset();
        return true;
    }
    b.AMTEMP = f.Int();
    b.WSPD = f.Int();
    b.DETC = f.Text();
    b.IDIGM = f.Int();
    b.GLARE = f.Int();
    for (std::size_t k = 0; k < 16; ++k) {
        b.LOC[k] = f.Text();
        b.ILLUM[k] = f.Int();
    }
    b.LBEAM_COM = f.Text();
    return true;
}

bool CTcaData::ParseAmberSection()
{
    m_ambers.clear();
    for (std::size_t i : SectionLines(kAmber, kNames[kAmber])) {
        // Tested before the pipes are counted, so such a line is passed over whatever its number
        // of fields. Stored lines are never empty, which makes [0] valid.
        if (m_lines[i][0] == '|')
            continue; // no vehicle number: the line is skipped
        CFields f(m_lines[i]);
        // 5 leading fields, 4 groups of ANG, X and Y and one comment make 18 fields, thus 17
        // pipes.
        if (f.Pipes() != 17) {
            PipeError(kNames[kAmber], static_cast<int>(i), f.Pipes(), 17);
            return false;
        }
        CTcaAmberInfo a;
        a.VEHNO = f.Int();
        // Lines after this one are neither read nor checked for their pipes.
        if (a.VEHNO == 0)
            break; // vehicle 0 ends the section
        a.ILLU = f.Int();
        a.AMTEMP = f.Int();
        a.HUM = f.Int();
        a.RSIG = f.Flag("1");
        for (std::size_t k = 0; k < 4; ++k) {
            a.ANG[k] = f.Int();
            a.X[k] = f.Text();
            a.Y[k] = f.Text();
        }
        a.AMBCOM = f.Text();
        m_ambers.push_back(std::move(a));
    }
    return true;
}

bool CTcaData::ParseRolloverSection()
{
    m_rollovers.clear();
    for (std::size_t i : SectionLines(kRollover, kNames[kRollover])) {
        CFields f(m_lines[i]);
        if (f.Pipes() != 13) {
            PipeError(kNames[kRollover], static_cast<int>(i), f.Pipes(), 13);
            return false;
        }
        CTcaRolloInfo r;
        // The order of the pointers is the order of the columns in the file, and
        // FormatRolloverSection lists the same members in the same order. Swapping two here would
        // exchange their values without an error.
        for (int* v : {&r.RNO, &r.ATRACK, &r.FTRK, &r.RTRK, &r.WHBS, &r.LWH, &r.RWH, &r.WGT, &r.ANG, &r.MTN, &r.HCG,
                       &r.RHGH})
            *v = f.Int();
        r.TIP = f.Flag("T");
        r.RLLCOM = f.Text();
        m_rollovers.push_back(std::move(r));
    }
    return true;
}

bool CTcaData::ParseInstrumentationSection()
{
    m_insts.clear();
    const std::vector<std::size_t> lines = SectionLines(kInstrumentation, kNames[kInstrumentation]);
    // Without the section the function leaves here, so TOTCRV keeps the number from the TEST line.
    // A section that is present but empty goes on and sets it to 0.
    if (m_sectionStarts.size() != kSectionCount || m_sectionStarts[kInstrumentation] < 0)
        return true;
    for (std::size_t i : lines) {
        CFields f(m_lines[i]);
        if (f.Pipes() != 28) {
            PipeError(kNames[kInstrumentation], static_cast<int>(i), f.Pipes(), 28);
            return false;
        }
        CTcaInstInfo c;
        c.VEHNO = f.Int();
        c.CURNO = f.Int();
        c.SUBTYP = f.Text();
        c.TRINUM = f.Int();
        c.DEPVAR = f.Text("UN");
        c.INSMAN = f.Text();
        c.INIVEL = f.Int();
        c.CATDISBL = f.Text();
        c.CATDISBLD = f.Text();
        c.CATRD = f.Text();
        c.CATRDD = f.Text();
        c.INSAUX1 = f.Text();
        c.ALERTLCT = f.Text();
        c.INSAUX2 = f.Text();
        c.DELT = f.Int();
        c.CHANTYP = f.Text("OTH");
        c.XUNITS = f.Text();
        c.YUNITS = f.Text("UNK");
        c.INSAUX3 = f.Text();
        c.DCFREQ = f.Int();
        c.INSAUX4 = f.Text();
        c.NFP = f.Int();
        c.NLP = f.Int();
        c.DASTAT = f.Text("UN");
        c.INSAUX5 = f.Text();
        c.CALDAT = f.Text();
        c.DHLAMP = f.Text();
        c.DUBEAM = f.Text();
        c.INSCOM = f.Text();
        // Called once the fields are filled, with the test number of this object and not one from
        // the file.
        c.BuildSignalName(m_testNumber);
        m_insts.push_back(std::move(c));
    }
    if (m_testInfo)
        m_testInfo->TOTCRV = static_cast<int>(m_insts.size());
    return true;
}

bool CTcaData::ReadCurveFiles(const std::string& pipePath)
{
    // Used as a prefix for the names below, while the listing needs "." when the path has no
    // folder part. Keeping the two apart lets a bare file name work from the current folder.
    std::string folder = tca::FolderOfPath(pipePath);
    const std::string listed = folder.empty() ? "." : folder;
    bool all = true;
    for (const std::string& name : tca::ListFolderFiles(listed, true)) {
        // A file belongs to a curve by its extension alone: one that reads as 3 is looked up as
        // curve 3. The rest of the name is not compared with the pipe file's, and files without a
        // matching curve are passed over.
        const int index = CurveIndexOfExtension(tca::ExtensionOfPath(name));
        if (index < 0)
            continue;
        CTcaInstInfo& c = m_insts[static_cast<std::size_t>(index)];
        // One failed file does not stop the others. Its curve keeps the samples it had, and
        // FitLastPoint runs for it as well.
        if (!ReadCurveTextFile(folder + name, c.Samples))
            all = false;
        c.FitLastPoint();
    }
    return all;
}

bool CTcaData::ReadCurveTextFile(const std::string& path, std::vector<double>& samples)
{
    std::string text;
    if (!ReadWholeText(path, CTcaInstInfo::kMaxSampleTextBytes, text, m_messages))
        return false;
    samples = tca::SamplesOfLines(text);
    return true;
}

int CTcaData::CurveIndexOfExtension(const std::string& extension) const
{
    // 0 stands for an extension that names no curve, so it never reaches the search.
    const int n = tca::TextToInt(extension);
    return n == 0 ? -1 : FindCurveIndex(n);
}

bool CTcaData::WritePipeFile(std::string& path)
{
    // The caller's path is changed in place, so it names the file really written: "a.txt" becomes
    // "a.txt.ev5". This happens even when the call then fails for lack of a test record.
    if (tca::ExtensionOfPath(path) != "ev5")
        path += ".ev5";
    if (!m_testInfo) {
        m_messages.push_back("The test has no test record");
        return false;
    }
    const std::time_t now = std::time(nullptr);
    // Starts empty, so the date line is still well formed if the local time cannot be had.
    char date[64] = "";
    std::tm local{};
    if (::localtime_r(&now, &local))
        std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", &local);
    // The '#' lines are skipped on reading. The EV5 line is kept but matches no entry of kMarkers,
    // so it opens no section.
    std::string text = "# Source: Vendrel for windows v5\n# Date:   " + std::string(date) + "\n\n----- EV5 -----\n";
    // Sections without records add nothing, not even a marker. The END line closes the last one;
    // without it SectionLines would report that section as not closed.
    text += FormatTestSection() + FormatVehicleSection() + FormatLowerBeamSection() + FormatAmberSection() +
            FormatRolloverSection() + FormatInstrumentationSection() + "----- END -----";
    try {
        platform::WriteTextFileAtomic(path, text);
    } catch (const platform::CFileError&) {
        return false;
    }
    return true;
}

std::string CTcaData::FormatTestSection() const
{
    if (!m_testInfo)
        return {};
    const CTcaTestInfo& t = *m_testInfo;
    CLine line;
    // The columns must stay in the order ParseTestSection reads them, as values carry no names in
    // the file. The same holds for the other sections and their parsers.
    line << t.VERNO << t.TITLE << t.TSTOBJ << t.TSTDAT << t.TSTPRF << t.CONNO << t.TSTREF << t.TSTTYP << t.TSTCFN
         << t.RDSURF << t.RDCON << t.TEMP << t.TOTCRV << t.TSTCOM;
    return std::string(kMarkers[kTest]) + "\n" + line.Done();
}

std::string CTcaData::FormatVehicleSection() const
{
    if (m_vehicles.empty())
        return {};
    std::string text = std::string(kMarkers[kVehicle]) + "\n";
    for (const CTcaVehInfo& v : m_vehicles) {
        CLine line;
        line << v.VEHNO << v.VEHTYP << v.MAKE << v.MODEL << v.BODY << v.YEAR << v.VEHAUX << v.VIN << v.ENGINE
             << v.TRANSM << v.ABS << v.ADAP_CRUS_CNTL << v.BRK << v.TRIM << v.CURBWT << v.VEHTWT << v.TSIZE
             << v.VEHWID << v.VEHCOM;
        text += line.Done();
    }
    return text;
}

std::string CTcaData::FormatLowerBeamSection() const
{
    // A record with neither vehicle number nor DETC text counts as unfilled and is left out with
    // its marker.
    if (!m_lowerBeam || (m_lowerBeam->VEHNO == 0 && m_lowerBeam->DETC.empty()))
        return {};
    const CTcaLBeamInfo& b = *m_lowerBeam;
    CLine line;
    line << b.VEHNO << b.AMTEMP << b.WSPD << b.DETC << b.IDIGM << b.GLARE;
    // At fills up lists shorter than 16 with empty texts and zeros, so the line keeps the 38 pipes
    // the reader demands.
    for (std::size_t k = 0; k < 16; ++k)
        line << At(b.LOC, k) << At(b.ILLUM, k);
    line << b.LBEAM_COM;
    return std::string(kMarkers[kLowerBeam]) + "\n" + line.Done();
}

std::string CTcaData::FormatAmberSection() const
{
    if (m_ambers.empty())
        return {};
    std::string text = std::string(kMarkers[kAmber]) + "\n";
    for (const CTcaAmberInfo& a : m_ambers) {
        CLine line;
        // The same "1" that ParseAmberSection tests for; "0" reads back as false like any other
        // text.
        line << a.VEHNO << a.ILLU << a.AMTEMP << a.HUM << (a.RSIG ? "1" : "0");
        for (std::size_t k = 0; k < 4; ++k)
            line << At(a.ANG, k) << At(a.X, k) << At(a.Y, k);
        line << a.AMBCOM;
        text += line.Done();
    }
    return text;
}

std::string CTcaData::FormatRolloverSection() const
{
    if (m_rollovers.empty())
        return {};
    std::string text = std::string(kMarkers[kRollover]) + "\n";
    for (const CTcaRolloInfo& r : m_rollovers) {
        CLine line;
        for (int v : {r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.WHBS, r.LWH, r.RWH, r.WGT, r.ANG, r.MTN, r.HCG, r.RHGH})
            line << v;
        line << (r.TIP ? "T" : "F") << r.RLLCOM;
        text += line.Done();
    }
    return text;
}

std::string CTcaData::FormatInstrumentationSection() const
{
    if (m_insts.empty())
        return {};
    std::string text = std::string(kMarkers[kInstrumentation]) + "\n";
    for (std::size_t i = 0; i < m_insts.size(); ++i) {
        const CTcaInstInfo& c = m_insts[i];
        CLine line;
        // Curves are numbered by their place in the list, from 1, and CURNO is not used: after
        // curve 2 of 3 is removed, the file holds 1 and 2. Curve files beside it are matched by
        // number, so they must follow this numbering.
        line << c.VEHNO << static_cast<int>(i + 1) << c.SUBTYP << c.TRINUM << c.DEPVAR << c.INSMAN << c.INIVEL
             << c.CATDISBL << c.CATDISBLD << c.CATRD << c.CATRDD << c.INSAUX1 << c.ALERTLCT << c.INSAUX2 << c.DELT
             << c.CHANTYP << c.XUNITS << c.YUNITS << c.INSAUX3 << c.DCFREQ << c.INSAUX4 << c.NFP << c.NLP
             << c.DASTAT << c.INSAUX5 << c.CALDAT << c.DHLAMP << c.DUBEAM << c.INSCOM;
        text += line.Done();
    }
    return text;
}

} // namespace yq
