// Writing TCA UDS 2018 files: the whole test as one multi-channel file, single-channel files, and the width-list blocks.
#include "yq/tca/TcaUDS.h"

#include "yq/tca/TcaText.h"

namespace yq {

namespace {

// The length in bytes, cast to int because the width lists hold and write their entries as ints.
int Width(const std::string& text)
{
    return static_cast<int>(text.size());
}

// Reads a list that may be shorter than its fixed number of slots: a missing entry counts as 0, so
// Setting({5, 7}, 2) gives 0 and nothing past the end is touched. The writers use it for widths
// and for plain values such as ILLUM and ANG.
int Setting(const std::vector<int>& settings, std::size_t i)
{
    return i < settings.size() ? settings[i] : 0;
}

} // namespace

// ---- multi-channel layout ----

int CTcaUDS::ComputeTcaUdsLayout(CTcaData& data, std::vector<int>& table)
{
    // The block sizes come from the records' own measure, which the record writers follow.
    CTcaData& d = data;
    // Nine entries are written to the file, but only 0 to 7 are given positions below; entry 8
    // stays 0.
    table.assign(9, 0);
    // The table starts behind the fixed head that EncodeTcaUDSFile writes first: 12 + 4 + 3
    // characters and the 4-byte test number make 23.
    table[0] = 23;
    // The table's nine 4-byte entries end at 23 + 36 = 59, where the test block begins.
    table[1] = 59;
    // 69 is 59 plus the 10-character tag of the test block. The test record is used unchecked, so
    // the caller has to rule out a null one. The sum is kept in 64 bits so that a large test can
    // be noticed before its positions wrap.
    long long p = 69 + d.GetTestInfo()->ComputeBlockSize();
    // Entries 2 to 6 each point at a 4-byte count or flag, which is in the file even when its
    // block is empty. With a test record of 100 bytes and no other records, they are 169, 173,
    // 177, 181 and 185.
    table[2] = static_cast<int>(p);
    p += 4;
    if (!d.GetVehicles().empty()) {
        // The 10 bytes are the block's tag, which is written once before all its records and left
        // out with them. The condition here has to match the one in EncodeTcaUDSFile, or each
        // later position is wrong.
        p += 10;
        for (CTcaVehInfo& v : d.GetVehicles())
            p += v.ComputeBlockSize();
    }
    table[3] = static_cast<int>(p);
    p += 4;
    if (d.GetLowerBeam())
        p += 10 + d.GetLowerBeam()->ComputeBlockSize();
    table[4] = static_cast<int>(p);
    p += 4;
    if (!d.GetAmbers().empty()) {
        p += 10;
        for (CTcaAmberInfo& a : d.GetAmbers())
            p += a.ComputeBlockSize();
    }
    table[5] = static_cast<int>(p);
    p += 4;
    if (!d.GetRollovers().empty()) {
        p += 10;
        for (CTcaRolloInfo& r : d.GetRollovers())
            p += r.ComputeBlockSize();
    }
    table[6] = static_cast<int>(p);
    p += 4;
    const std::size_t channels = d.GetInsts().size();
    // The three lists are members because EncodeTcaUDSFile later writes them out as the channel
    // directory. Assigning them afresh removes the values of a test encoded before.
    m_recordOffsets.assign(channels, 0);
    m_curveOffsets.assign(channels, 0);
    m_sampleCounts.assign(channels, 0);
    if (channels > 0) {
        // The directory comes before the first record: its tag and three 4-byte ints per channel.
        // If the channel count ends at 189, a single channel's record starts at 189 + 10 + 12 =
        // 211.
        p += 10 + 12 * static_cast<long long>(channels);
        for (std::size_t k = 0; k < channels; ++k) {
            CTcaInstInfo& c = d.GetInsts()[k];
            m_recordOffsets[k] = static_cast<int>(p);
            p += c.ComputeBlockSize();
            // Each curve directly follows its own record. A record of 200 bytes at 211 puts its
            // curve at 411, and 500 samples take 10 + 4 * 500 bytes, so the next record would
            // start at 2421.
            m_curveOffsets[k] = static_cast<int>(p);
            m_sampleCounts[k] = static_cast<int>(c.Samples.size());
            p += 10 + 4 * static_cast<long long>(c.Samples.size());
            // Positions are stored as 32-bit ints, so a test that grows past that range is given
            // up here. The 0 returned can't be mistaken for a real length, and the lists filled so
            // far are not to be used.
            if (p > INT32_MAX)
                return 0;
        }
    }
    // Repeats the range check with the 4 bytes of the end mark included, and covers a test without
    // channels, which skips the loop.
    if (p + 4 > INT32_MAX)
        return 0;
    // The end mark's own position; adding its 4 characters gives the length of the whole image.
    table[7] = static_cast<int>(p);
    return table[7] + 4;
}

// Builds the whole image in memory before the path is used, so a test that is refused never
// reaches CommitImage. Both steps report through the returned text, where an empty one means
// success.
std::string CTcaUDS::WriteTcaUDSFile(CTcaData& data, const std::string& path)
{
    if (std::string refused = EncodeTcaUDSFile(data); !refused.empty())
        return refused;
    return CommitImage(path, "Couldn't open tca-uds output file");
}

// Writes strictly front to back, in the order ComputeTcaUdsLayout measured. A field added to a
// writer must also be added to that measure, because the positions in the table and the directory
// are computed beforehand and not corrected afterwards. Returns an empty text, or the reason why
// the test was refused.
std::string CTcaUDS::EncodeTcaUDSFile(CTcaData& data)
{
    Init(false);
    // Must come before the layout, which uses the test record without a check.
    if (!data.GetTestInfo())
        return "The test has no test record";
    // Fills the position table and the per-channel lists, so it has to run before the head and the
    // directory are written. The length also sizes the image.
    const int length = ComputeTcaUdsLayout(data, m_offsets);
    if (length == 0)
        return "The test's channels do not fit one file";
    AllocateImage(length);
    m_fileId += "v2";
    WriteText(m_fileId, 12);
    WriteText(m_formatName, 4);
    WriteText(m_unitSystem, 3);
    WriteInt(data.GetTestNumber());
    for (int entry : m_offsets)
        WriteInt(entry);
    // The test block has no count in front of it, since a test without this record was refused
    // above.
    WriteVariableTest(*data.GetTestInfo());
    // Written even when it is 0, because table entry 2 points at it; the tag and the records
    // follow only if there are any. The amber, rollover and channel blocks keep the same rule.
    WriteInt(static_cast<int>(data.GetVehicles().size()));
    if (!data.GetVehicles().empty()) {
        WriteText("#VEHINFO  ", 10);
        for (const CTcaVehInfo& v : data.GetVehicles())
            WriteVariableVehicle(v);
    }
    // There is at most one lower beam record, so a flag of 1 or 0 takes the place of a count.
    WriteInt(data.GetLowerBeam() ? 1 : 0);
    if (data.GetLowerBeam()) {
        WriteText("#LBEAMINFO", 10);
        WriteVariableLowerBeam(*data.GetLowerBeam());
    }
    WriteInt(static_cast<int>(data.GetAmbers().size()));
    if (!data.GetAmbers().empty()) {
        WriteText("#AMBERINFO", 10);
        for (const CTcaAmberInfo& a : data.GetAmbers())
            WriteVariableAmber(a);
    }
    WriteInt(static_cast<int>(data.GetRollovers().size()));
    if (!data.GetRollovers().empty()) {
        WriteText("#ROLLOINFO", 10);
        for (const CTcaRolloInfo& r : data.GetRollovers())
            WriteVariableRollover(r);
    }
    const auto& insts = data.GetInsts();
    WriteInt(static_cast<int>(insts.size()));
    if (!insts.empty()) {
        WriteText("#INSTINFO ", 10);
        // The directory covers all channels before the first record, so a channel can be reached
        // without going through the ones ahead of it.
        for (std::size_t k = 0; k < insts.size(); ++k) {
            WriteInt(m_recordOffsets[k]);
            WriteInt(m_curveOffsets[k]);
            WriteInt(m_sampleCounts[k]);
        }
        // Record and curve alternate per channel, as the layout assumed: record 0, curve 0, record
        // 1, curve 1. Writing all records first would make the directory's positions wrong.
        for (const CTcaInstInfo& c : insts) {
            WriteVariableInst(c);
            WriteCurveBlock(c);
        }
    }
    WriteText("#END", 4);
    return {};
}

// The widths go out first, because the texts behind them have no other marker of where one ends
// and the next begins. The numbers between the texts have a fixed size and no entry in the list.
void CTcaUDS::WriteVariableTest(const CTcaTestInfo& t)
{
    WriteText("#TESTINFO ", 10);
    for (int w : t.Widths)
        WriteInt(w);
    const auto& w = t.Widths;
    // Runs on through both loops: the first eleven texts use widths 0 to 10 and the last six use
    // 11 to 16, so TSTCOM has width 11. Widths must hold at least 17 entries.
    std::size_t k = 0;
    // The list's order is both the order in the file and the order of the widths, so a text moved
    // here needs its width moved too. Pointers spare copying the strings.
    for (const std::string* text : {&t.VERNO, &t.TITLE, &t.TSTOBJ, &t.TSTDAT, &t.TSTPRF, &t.CONNO, &t.TSTREF,
                                    &t.TSTTYP, &t.TSTCFN, &t.RDSURF, &t.RDCON})
        WriteText(*text, w[k++]);
    WriteFloat(t.TEMP);
    WriteInt(t.TOTCRV);
    for (const std::string* text : {&t.TSTCOM, &t.TSTPRFD, &t.TSTTYPD, &t.TSTCFND, &t.RDCOND, &t.RDSURFD})
        WriteText(*text, w[k++]);
}

// Only texts use up a width, numbers are passed over: VEHCOM takes w[12], the int VEHWID takes
// none, and MAKED goes on with w[13]. The list needs 18 entries.
void CTcaUDS::WriteVariableVehicle(const CTcaVehInfo& v)
{
    for (int w : v.Widths)
        WriteInt(w);
    const auto& w = v.Widths;
    WriteInt(v.VEHNO);
    WriteText(v.VEHTYP, w[0]);
    WriteText(v.MAKE, w[1]);
    WriteText(v.MODEL, w[2]);
    WriteText(v.BODY, w[3]);
    WriteInt(v.YEAR);
    WriteText(v.VEHAUX, w[4]);
    WriteText(v.VIN, w[5]);
    WriteFloat(v.ENGINE);
    WriteText(v.TRANSM, w[6]);
    WriteText(v.ABS, w[7]);
    WriteText(v.ADAP_CRUS_CNTL, w[8]);
    WriteText(v.BRK, w[9]);
    WriteText(v.TRIM, w[10]);
    WriteFloat(v.CURBWT);
    WriteFloat(v.VEHTWT);
    WriteText(v.TSIZE, w[11]);
    WriteText(v.VEHCOM, w[12]);
    WriteInt(v.VEHWID);
    WriteText(v.MAKED, w[13]);
    WriteText(v.MODELD, w[14]);
    WriteText(v.BODYD, w[15]);
    WriteText(v.VEHTYPD, w[16]);
    WriteText(v.TRANSMD, w[17]);
}

// Writes 19 widths first: DETC, LBEAM_COM, the 16 locations and DETCD, which is also the order of
// their texts behind them.
void CTcaUDS::WriteVariableLowerBeam(const CTcaLBeamInfo& b)
{
    WriteInt(b.Widths[0]);
    WriteInt(b.Widths[1]);
    for (std::size_t i = 0; i < 16; ++i)
        WriteInt(Setting(b.LOCWidths, i));
    WriteInt(b.DETCDWidth);
    WriteInt(b.VEHNO);
    WriteFloat(b.AMTEMP);
    WriteInt(b.WSPD);
    WriteText(b.DETC, b.Widths[0]);
    WriteInt(b.IDIGM);
    WriteInt(b.GLARE);
    WriteText(b.LBEAM_COM, b.Widths[1]);
    // All 16 slots are written whatever the lists hold. With three entries in each list, slots 3
    // to 15 become a text of width 0 and the value 0, so a slot's int is there even when its text
    // is empty.
    for (std::size_t i = 0; i < 16; ++i) {
        WriteText(i < b.LOC.size() ? b.LOC[i] : std::string(), Setting(b.LOCWidths, i));
        WriteInt(Setting(b.ILLUM, i));
    }
    WriteText(b.DETCD, b.DETCDWidth);
}

void CTcaUDS::WriteVariableAmber(const CTcaAmberInfo& a)
{
    // The X and Y widths alternate, as their texts do further down, and the comment's width closes
    // the list: nine ints in all.
    for (std::size_t i = 0; i < 4; ++i) {
        WriteInt(Setting(a.XWidths, i));
        WriteInt(Setting(a.YWidths, i));
    }
    WriteInt(a.AMBCOMWidth);
    WriteInt(a.VEHNO);
    WriteInt(a.ILLU);
    WriteFloat(a.AMTEMP);
    WriteInt(a.HUM);
    // This layout stores the flag as T or F, while WriteWidthListAmber stores Y or N.
    WriteText(a.RSIG ? "T" : "F", 1);
    for (std::size_t i = 0; i < 4; ++i) {
        WriteInt(Setting(a.ANG, i));
        WriteText(i < a.X.size() ? a.X[i] : std::string(), Setting(a.XWidths, i));
        WriteText(i < a.Y.size() ? a.Y[i] : std::string(), Setting(a.YWidths, i));
    }
    WriteText(a.AMBCOM, a.AMBCOMWidth);
}

void CTcaUDS::WriteVariableRollover(const CTcaRolloInfo& r)
{
    WriteInt(r.RLLCOMWidth);
    for (int v : {r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.LWH, r.WHBS, r.RWH, r.WGT, r.ANG, r.MTN, r.HCG, r.RHGH})
        WriteInt(v);
    WriteText(r.TIP ? "T" : "F", 1);
    WriteText(r.RLLCOM, r.RLLCOMWidth);
}

// The signal name has a fixed 20 characters and stands before the width list, so it has no entry
// there.
void CTcaUDS::WriteVariableInst(const CTcaInstInfo& c)
{
    WriteText(c.SIGNALNAME, 20);
    for (int w : c.Widths)
        WriteInt(w);
    const auto& w = c.Widths;
    WriteInt(c.VEHNO);
    WriteInt(c.CURNO);
    WriteText(c.SUBTYP, w[0]);
    WriteInt(c.TRINUM);
    WriteText(c.DEPVAR, w[1]);
    WriteText(c.INSMAN, w[2]);
    WriteInt(c.INIVEL);
    WriteText(c.CATDISBL, w[3]);
    WriteText(c.CATRD, w[4]);
    WriteText(c.ALERTLCT, w[5]);
    WriteInt(c.DELT);
    WriteText(c.XUNITS, w[6]);
    WriteText(c.YUNITS, w[7]);
    WriteInt(c.DCFREQ);
    WriteInt(c.NFP);
    WriteInt(c.NLP);
    // Widths 0 to 7 were used by the texts above. The fourteen texts left take 8 to 21, from
    // DASTAT to YUNITSD.
    std::size_t k = 8;
    for (const std::string* text : {&c.DASTAT, &c.CHANTYP, &c.CALDAT, &c.INSCOM, &c.DHLAMP, &c.DUBEAM,
                                    &c.CATDISBLD, &c.CATRDD, &c.SUBTYPD, &c.DEPVARD, &c.CHANTYPD, &c.DASTATD,
                                    &c.XUNITSD, &c.YUNITSD})
        WriteText(*text, w[k++]);
}

// ---- single-channel layout ----

void CTcaUDS::WriteChannelFiles(const CTcaData& data, const std::string& folder)
{
    WriteFixedChannelFiles(data, folder);
}

std::string CTcaUDS::WriteChannelFile(const CTcaData& data, int index, const std::string& path)
{
    return WriteFixedChannelFile(data, index, path);
}

int CTcaUDS::ComputeChannelFileLayout(const CTcaData& data, std::vector<int>& table, int index) const
{
    return ComputeFixedChannelFileLayout(data, table, index);
}

// ---- width-list blocks ----

void CTcaUDS::WriteWidthList(const std::vector<int>& widths)
{
    for (int w : widths)
        WriteInt(w);
}

int CTcaUDS::SumWidthList(const std::vector<int>& widths)
{
    int sum = 0;
    for (int w : widths)
        sum += w;
    return sum;
}

// Measures the texts of variable length and returns their total. The same widths are kept in two
// orders: m_testWidths as written to the file, TestSettings as looked up by WriteWidthListTest.
// TSTPRFD, for example, is entry 5 of the first and entry 3 of the second, so a change must be
// made to both.
int CTcaUDS::FillTestWidthList(const CTcaTestInfo& t)
{
    m_testWidths = {Width(t.TITLE),   Width(t.TSTOBJ),  Width(t.TSTCOM),  Width(t.CONNO),   Width(t.TSTREF),
                    Width(t.TSTPRFD), Width(t.TSTTYPD), Width(t.TSTCFND), Width(t.RDSURFD), Width(t.RDCOND)};
    m_blockSizes.TestSettings = {Width(t.TITLE),  Width(t.TSTOBJ),  Width(t.TSTCOM),  Width(t.TSTPRFD),
                                 Width(t.CONNO),  Width(t.TSTREF),  Width(t.TSTTYPD), Width(t.TSTCFND),
                                 Width(t.RDSURFD), Width(t.RDCOND)};
    return SumWidthList(m_testWidths);
}

int CTcaUDS::FillVehicleWidthList(const CTcaData& data, int index)
{
    // Emptied first, so an index outside the list gives no widths and a sum of 0 instead of those
    // of the vehicle measured before.
    m_vehicleWidths.clear();
    if (index >= 0 && index < static_cast<int>(data.GetVehicles().size())) {
        const CTcaVehInfo& v = data.GetVehicles()[static_cast<std::size_t>(index)];
        m_vehicleWidths = {Width(v.VEHCOM),  Width(v.MAKED),   Width(v.MODELD), Width(v.BODYD),
                           Width(v.VEHTYPD), Width(v.TRANSMD), Width(v.TRIM),   Width(v.TSIZE)};
    }
    return SumWidthList(m_vehicleWidths);
}

int CTcaUDS::FillLowerBeamWidthList(const CTcaLBeamInfo& b)
{
    m_lowerBeamWidths = {20, 128, 12, Width(b.DETC)};
    // Always adds 16 entries, with 0 for a missing location, so that LBEAM_COM and DETCD stay at
    // entries 20 and 21.
    for (std::size_t i = 0; i < 16; ++i)
        m_lowerBeamWidths.push_back(i < b.LOC.size() ? Width(b.LOC[i]) : 0);
    m_lowerBeamWidths.push_back(Width(b.LBEAM_COM));
    m_lowerBeamWidths.push_back(Width(b.DETCD));
    return SumWidthList(m_lowerBeamWidths);
}

int CTcaUDS::FillAmberWidthList(const CTcaData& data)
{
    m_amberWidths.clear();
    if (!data.GetAmbers().empty()) {
        // Only the first amber record is measured, however many the test has; without one the list
        // stays empty and the sum is 0.
        const CTcaAmberInfo& a = data.GetAmbers().front();
        m_amberWidths.push_back(32);
        // X and Y alternate from entry 1 on: X[0] is entry 1, Y[0] is entry 2 and Y[3] is entry 8.
        for (std::size_t i = 0; i < 4; ++i) {
            m_amberWidths.push_back(i < a.X.size() ? Width(a.X[i]) : 0);
            m_amberWidths.push_back(i < a.Y.size() ? Width(a.Y[i]) : 0);
        }
        m_amberWidths.push_back(4);
        m_amberWidths.push_back(Width(a.AMBCOM));
    }
    return SumWidthList(m_amberWidths);
}

int CTcaUDS::FillRolloverWidthList(const CTcaData& data, int index)
{
    m_rolloverWidths.clear();
    if (index >= 0 && index < static_cast<int>(data.GetRollovers().size()))
        m_rolloverWidths = {49, 4, Width(data.GetRollovers()[static_cast<std::size_t>(index)].RLLCOM)};
    return SumWidthList(m_rolloverWidths);
}

int CTcaUDS::FillInstWidthList(const CTcaData& data, int index)
{
    m_instWidths.clear();
    if (index >= 0 && index < static_cast<int>(data.GetInsts().size())) {
        const CTcaInstInfo& c = data.GetInsts()[static_cast<std::size_t>(index)];
        m_instWidths = {Width(c.CATDISBLD), Width(c.CATRDD),  Width(c.ALERTLCT), Width(c.INSMAN),
                        Width(c.INSCOM),    Width(c.SUBTYPD), Width(c.DEPVARD),  Width(c.CHANTYPD),
                        Width(c.DASTATD),   Width(c.XUNITSD), Width(c.YUNITSD)};
        // The settings are the same list in the same order, so WriteWidthListInst can use this
        // list's positions directly: INSMAN is 3, DASTATD is 8.
        m_blockSizes.ChannelSettings = m_instWidths;
    }
    return SumWidthList(m_instWidths);
}

// Needs FillTestWidthList to have run for the same record, since both the list written and the
// settings come from it. Codes such as VERNO and TSTTYP have fixed widths and no entry in the
// list.
void CTcaUDS::WriteWidthListTest(const CTcaTestInfo& t)
{
    // Settings: TITLE, TSTOBJ, TSTCOM, TSTPRFD, CONNO, TSTREF, TSTTYPD, TSTCFND, RDSURFD, RDCOND.
    const auto& s = m_blockSizes.TestSettings;
    WriteText("#TESTINFO ", 10);
    WriteWidthList(m_testWidths);
    WriteText(t.VERNO, 2);
    WriteText(t.TITLE, Setting(s, 0));
    WriteText(t.TSTOBJ, Setting(s, 1));
    WriteText(t.TSTDAT, 10);
    WriteText(t.TSTPRF, 3);
    WriteText(t.CONNO, Setting(s, 4));
    WriteText(t.TSTREF, Setting(s, 5));
    WriteText(t.TSTTYP, 3);
    WriteText(t.TSTCFN, 3);
    WriteText(t.RDSURF, 3);
    WriteText(t.RDCON, 3);
    WriteFloat(t.TEMP);
    WriteInt(t.TOTCRV);
    WriteText(t.TSTCOM, Setting(s, 2));
    WriteText(t.TSTPRFD, Setting(s, 3));
    WriteText(t.TSTTYPD, Setting(s, 6));
    WriteText(t.TSTCFND, Setting(s, 7));
    WriteText(t.RDSURFD, Setting(s, 8));
    WriteText(t.RDCOND, Setting(s, 9));
}

// The width list and the settings are two separate members: the first is written as it is, the
// second decides how wide each text becomes. They have to agree for the block to be readable.
void CTcaUDS::WriteWidthListVehicle(const CTcaVehInfo& v)
{
    // Settings in the order of the vehicle's width list: VEHCOM, MAKED, MODELD, BODYD, VEHTYPD, TRANSMD, TRIM, TSIZE.
    const auto& s = m_blockSizes.VehicleSettings;
    WriteText("#VEHINFO  ", 10);
    WriteWidthList(m_vehicleWidths);
    WriteInt(v.VEHNO);
    WriteText(v.VEHTYP, 3);
    WriteText(v.MAKE, 3);
    WriteText(v.MODEL, 2);
    WriteText(v.BODY, 2);
    WriteInt(v.YEAR);
    WriteText(v.VEHAUX, 9);
    WriteText(v.VIN, 11);
    WriteFloat(v.ENGINE);
    WriteText(v.TRANSM, 2);
    WriteText(v.ABS, 1);
    WriteText(v.ADAP_CRUS_CNTL, 1);
    WriteText(v.BRK, 1);
    WriteText(v.TRIM, Setting(s, 6));
    WriteFloat(v.CURBWT);
    WriteFloat(v.VEHTWT);
    WriteText(v.TSIZE, Setting(s, 7));
    WriteInt(v.VEHWID);
    WriteText(v.VEHCOM, Setting(s, 0));
    WriteText(v.VEHTYPD, Setting(s, 4));
    WriteText(v.MAKED, Setting(s, 1));
    WriteText(v.MODELD, Setting(s, 2));
    WriteText(v.BODYD, Setting(s, 3));
    WriteText(v.TRANSMD, Setting(s, 5));
}

void CTcaUDS::WriteWidthListLowerBeam(const CTcaLBeamInfo& b)
{
    WriteText("#LBEAMINFO", 10);
    WriteWidthList(m_lowerBeamWidths);
    WriteInt(b.VEHNO);
    WriteFloat(b.AMTEMP);
    WriteInt(b.WSPD);
    WriteText(b.DETC, 4);
    WriteInt(b.IDIGM);
    WriteInt(b.GLARE);
    // Sixteen slots again, with texts and values missing from the lists written as width 0 and
    // value 0.
    for (std::size_t i = 0; i < 16; ++i) {
        WriteText(i < b.LOC.size() ? b.LOC[i] : std::string(), Setting(m_blockSizes.LocSettings, i));
        WriteInt(Setting(b.ILLUM, i));
    }
    WriteText(b.LBEAM_COM, Setting(m_blockSizes.LowerBeamSettings, 0));
    WriteText(b.DETCD, Setting(m_blockSizes.LowerBeamSettings, 1));
}

void CTcaUDS::WriteWidthListAmber(const CTcaAmberInfo& a)
{
    WriteText("#AMBERINFO", 10);
    WriteWidthList(m_amberWidths);
    WriteInt(a.VEHNO);
    WriteInt(a.ILLU);
    WriteFloat(a.AMTEMP);
    WriteInt(a.HUM);
    WriteText(a.RSIG ? "Y" : "N", 1);
    for (std::size_t i = 0; i < 4; ++i) {
        WriteInt(Setting(a.ANG, i));
        WriteText(i < a.X.size() ? a.X[i] : std::string(), Setting(m_blockSizes.XSettings, i));
        WriteText(i < a.Y.size() ? a.Y[i] : std::string(), Setting(m_blockSizes.YSettings, i));
    }
    WriteText(a.AMBCOM, m_blockSizes.AmbcomSetting);
}

void CTcaUDS::WriteWidthListRollover(const CTcaRolloInfo& r)
{
    WriteText("#ROLLOINFO", 10);
    WriteWidthList(m_rolloverWidths);
    for (int v : {r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.WHBS, r.LWH, r.RWH, r.WGT, r.ANG, r.MTN, r.HCG, r.RHGH})
        WriteInt(v);
    WriteText(r.TIP ? "Y" : "N", 1);
    WriteText(r.RLLCOM, m_blockSizes.RllcomSetting);
}

// The settings are numbered by the width list, not by the order of writing: DASTATD is written
// last but has setting 8, after XUNITSD with 9 and YUNITSD with 10.
void CTcaUDS::WriteWidthListInst(const CTcaInstInfo& c)
{
    // Settings in the order of the channel's width list: CATDISBLD, CATRDD, ALERTLCT, INSMAN, INSCOM,
    // SUBTYPD, DEPVARD, CHANTYPD, DASTATD, XUNITSD, YUNITSD.
    const auto& s = m_blockSizes.ChannelSettings;
    WriteText("#INSTINFO ", 10);
    WriteWidthList(m_instWidths);
    WriteInt(c.VEHNO);
    WriteInt(c.CURNO);
    WriteText(c.SUBTYP, 2);
    WriteInt(c.TRINUM);
    WriteText(c.DEPVAR, 2);
    WriteText(c.INSMAN, Setting(s, 3));
    WriteInt(c.INIVEL);
    WriteText(c.CATDISBL, 1);
    WriteText(c.CATDISBLD, Setting(s, 0));
    WriteText(c.CATRD, 4);
    WriteText(c.CATRDD, Setting(s, 1));
    WriteText(c.ALERTLCT, Setting(s, 2));
    WriteInt(c.DELT);
    WriteText(c.CHANTYP, 3);
    WriteText(c.XUNITS, 3);
    WriteText(c.YUNITS, 3);
    WriteInt(c.DCFREQ);
    WriteInt(c.NFP);
    WriteInt(c.NLP);
    WriteText(c.DASTAT, 2);
    WriteText(c.CALDAT, 10);
    WriteText(c.DHLAMP, 1);
    WriteText(c.DUBEAM, 1);
    WriteText(c.INSCOM, Setting(s, 4));
    WriteText(c.SUBTYPD, Setting(s, 5));
    WriteText(c.DEPVARD, Setting(s, 6));
    WriteText(c.CHANTYPD, Setting(s, 7));
    WriteText(c.XUNITSD, Setting(s, 9));
    WriteText(c.YUNITSD, Setting(s, 10));
    WriteText(c.DASTATD, Setting(s, 8));
}

} // namespace yq
