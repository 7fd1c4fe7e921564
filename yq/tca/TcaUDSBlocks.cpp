// Single-channel TCA UDS blocks of fixed widths, the curve block, and single-channel files with the 10-byte file id.
#include "yq/tca/TcaUDS.h"

#include "platform/base/FileIO.h"
#include "yq/tca/TcaText.h"

#include <climits>

namespace yq {

namespace {

// Fixed-width blocks store a bool as one letter, and ReadAmber and ReadRollover compare it with
// "Y". The multi-channel readers test for "T" instead.
std::string Flag(bool value)
{
    return value ? "Y" : "N";
}

// A list shorter than the number of entries in its block yields a blank text here, or 0 in the int
// overload, so the block keeps its width.
std::string EntryOf(const std::vector<std::string>& list, std::size_t i)
{
    return i < list.size() ? list[i] : std::string();
}

int EntryOf(const std::vector<int>& list, std::size_t i)
{
    return i < list.size() ? list[i] : 0;
}

} // namespace

// Nothing separates the fields, so ReadTest depends on exactly this order and these widths. With
// its tag the block takes 288 bytes, the distance between table[1] and table[2] in the file
// layout. A changed width must change there and in the reader too.
void CTcaUDS::WriteTestBlock(const CTcaTestInfo& t)
{
    m_position = PutText("#TESTINFO ", 10, m_position);
    WriteText(t.VERNO, 2);
    WriteText(t.TITLE, 70);
    WriteText(t.TSTOBJ, 70);
    WriteText(t.TSTDAT, 10);
    WriteText(t.TSTPRF, 3);
    WriteText(t.CONNO, 17);
    WriteText(t.TSTREF, 16);
    WriteText(t.TSTTYP, 3);
    WriteText(t.TSTCFN, 3);
    WriteText(t.RDSURF, 3);
    WriteText(t.RDCON, 3);
    WriteFloat(t.TEMP);
    WriteInt(t.TOTCRV);
    WriteText(t.TSTCOM, 70);
}

// Takes 175 bytes with the tag. VEHWID stands before VEHCOM here, the reverse of the multi-channel
// record.
void CTcaUDS::WriteVehicleBlock(const CTcaVehInfo& v)
{
    m_position = PutText("#VEHINFO  ", 10, m_position);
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
    WriteText(v.TRIM, 20);
    WriteFloat(v.CURBWT);
    WriteFloat(v.VEHTWT);
    WriteText(v.TSIZE, 16);
    WriteInt(v.VEHWID);
    WriteText(v.VEHCOM, 70);
}

void CTcaUDS::WriteLowerBeamBlock(const CTcaLBeamInfo& b)
{
    m_position = PutText("#LBEAMINFO", 10, m_position);
    WriteInt(b.VEHNO);
    WriteFloat(b.AMTEMP);
    WriteInt(b.WSPD);
    WriteText(b.DETC, 4);
    WriteInt(b.IDIGM);
    WriteInt(b.GLARE);
    // Sixteen pairs are written whatever the list lengths: 34 bytes before them, 16 * 6 = 96 here
    // and 300 of text give the 430 bytes of the layout.
    for (std::size_t i = 0; i < 16; ++i) {
        WriteText(EntryOf(b.LOC, i), 2);
        WriteInt(EntryOf(b.ILLUM, i));
    }
    WriteText(b.LBEAM_COM, 300);
}

void CTcaUDS::WriteAmberBlock(const CTcaAmberInfo& a)
{
    m_position = PutText("#AMBERINFO", 10, m_position);
    WriteInt(a.VEHNO);
    WriteInt(a.ILLU);
    WriteFloat(a.AMTEMP);
    WriteInt(a.HUM);
    WriteText(Flag(a.RSIG), 1);
    // Four groups of 4 + 30 + 30 bytes follow the first 27 bytes; with the 128 of AMBCOM that
    // makes 411.
    for (std::size_t i = 0; i < 4; ++i) {
        WriteInt(EntryOf(a.ANG, i));
        WriteText(EntryOf(a.X, i), 30);
        WriteText(EntryOf(a.Y, i), 30);
    }
    WriteText(a.AMBCOM, 128);
}

void CTcaUDS::WriteRolloverBlock(const CTcaRolloInfo& r)
{
    m_position = PutText("#ROLLOINFO", 10, m_position);
    // The list order is the file order, with WHBS before LWH. Twelve 4-byte numbers, the tag, the
    // flag and the text make 187 bytes.
    for (int v : {r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.WHBS, r.LWH, r.RWH, r.WGT, r.ANG, r.MTN, r.HCG, r.RHGH})
        WriteInt(v);
    WriteText(Flag(r.TIP), 1);
    WriteText(r.RLLCOM, 128);
}

// Takes 800 bytes with the tag. SIGNALNAME is not part of the block; it serves only as the file
// name in WriteFixedChannelFiles. NFP and NLP must be right, because ReadOneUDSFromBuffer derives
// the number of samples from them.
void CTcaUDS::WriteInstBlock(const CTcaInstInfo& c)
{
    m_position = PutText("#INSTINFO ", 10, m_position);
    WriteInt(c.VEHNO);
    WriteInt(c.CURNO);
    WriteText(c.SUBTYP, 2);
    WriteInt(c.TRINUM);
    WriteText(c.DEPVAR, 2);
    WriteText(c.INSMAN, 70);
    WriteInt(c.INIVEL);
    WriteText(c.CATDISBL, 1);
    WriteText(c.CATDISBLD, 70);
    WriteText(c.CATRD, 4);
    WriteText(c.CATRDD, 70);
    WriteText(c.ALERTLCT, 16);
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
    WriteText(c.INSCOM, 500);
}

bool CTcaUDS::WriteCurveBlock(const CTcaInstInfo& c)
{
    WriteText("#CURVE " + tca::ThreeDigitText(c.CURNO), 10);
    // One check covers the whole run of samples, at 4 bytes each, before the first is written.
    CheckSpace(m_position, 4LL * static_cast<long long>(c.Samples.size()));
    for (double s : c.Samples)
        WriteFloat(s);
    return true;
}

// Fills the nine offsets and returns the file size, or 0 for a bad index or a size beyond int.
// table[0] is where the table itself starts, table[1] the test block, table[8] the "#END". With no
// optional blocks and 3 samples: 57 + 288 = 345, 345 + 800 = 1145, 1145 + 10 + 12 = 1167, and 1171
// bytes in all.
int CTcaUDS::ComputeFixedChannelFileLayout(const CTcaData& data, std::vector<int>& table, int index) const
{
    const auto& insts = data.GetInsts();
    if (index < 0 || index >= static_cast<int>(insts.size()))
        return 0;
    const CTcaInstInfo& c = insts[static_cast<std::size_t>(index)];
    table.assign(9, 0);
    table[0] = 21;
    table[1] = 57;
    table[2] = table[1] + 288;
    table[3] = table[2] + (ChannelVehicle(data, index) ? 175 : 0);
    table[4] = table[3] + (data.GetLowerBeam() ? 430 : 0);
    table[5] = table[4] + (data.GetAmbers().empty() ? 0 : 411);
    table[6] = table[5] + 187 * static_cast<int>(data.GetRollovers().size());
    table[7] = table[6] + 800;
    // Computed in long long because NLP - NFP + 1 can exceed int; the test below also rejects an
    // NLP so far under NFP that the end would fall before the curve block.
    const long long end = table[7] + 10 + 4 * (static_cast<long long>(c.NLP) - c.NFP + 1);
    if (end < table[7] || end + 4 > INT_MAX)
        return 0;
    table[8] = static_cast<int>(end);
    return table[8] + 4;
}

// The layout counts points from NFP to NLP while WriteCurveBlock writes Samples, so a difference
// would put "#END" away from its offset. NFP -100 and NLP 399 require 500 samples. An empty text
// means the channel can be written.
std::string CTcaUDS::CheckChannelForWriting(const CTcaInstInfo& c) const
{
    const long long points = static_cast<long long>(c.NLP) - c.NFP + 1;
    if (points != static_cast<long long>(c.Samples.size()))
        return "Channel " + std::to_string(c.CURNO) + " holds " + std::to_string(c.Samples.size()) +
               " samples, but NFP to NLP count " + std::to_string(points);
    return {};
}

// Returns an empty text on success. The image is released both after a write and after a file
// error.
std::string CTcaUDS::CommitImage(const std::string& path, const char* openMessage)
{
    try {
        platform::WriteFileAtomic(path, m_image.data(), m_image.size());
    } catch (const platform::CFileError& e) {
        // The writer's text names the file as it was given and the cause.
        FreeImage();
        return std::string(openMessage) + "\n" + e.what();
    }
    FreeImage();
    return {};
}

std::string CTcaUDS::WriteFixedChannelFile(const CTcaData& data, int index, const std::string& path)
{
    const auto& insts = data.GetInsts();
    if (index < 0 || index >= static_cast<int>(insts.size()))
        return "INST index out of range";
    if (!data.GetTestInfo())
        return "The test has no test record";
    const CTcaInstInfo& c = insts[static_cast<std::size_t>(index)];
    if (std::string refused = CheckChannelForWriting(c); !refused.empty())
        return refused;
    // The layout must come first: it gives the image size and fills m_offsets, which is written
    // right after the header. The blocks then follow in the order of the table.
    AllocateImage(ComputeFixedChannelFileLayout(data, m_offsets, index));
    WriteText(m_fileId, 10);
    WriteText(m_formatName, 4);
    WriteText(m_unitSystem, 3);
    WriteInt(data.GetTestNumber());
    for (int entry : m_offsets)
        WriteInt(entry);
    WriteTestBlock(*data.GetTestInfo());
    if (const CTcaVehInfo* v = ChannelVehicle(data, index))
        WriteVehicleBlock(*v);
    if (data.GetLowerBeam())
        WriteLowerBeamBlock(*data.GetLowerBeam());
    // The single-channel layout has room for one amber block, so only the first record goes out.
    if (!data.GetAmbers().empty())
        WriteAmberBlock(data.GetAmbers().front());
    for (const CTcaRolloInfo& r : data.GetRollovers())
        WriteRolloverBlock(r);
    WriteInstBlock(c);
    WriteCurveBlock(c);
    WriteText("#END", 4);
    return CommitImage(path, "Couldn't open output file");
}

void CTcaUDS::WriteFixedChannelFiles(const CTcaData& data, const std::string& folder)
{
    for (std::size_t i = 0; i < data.GetInsts().size(); ++i)
        WriteFixedChannelFile(data, static_cast<int>(i), tca::JoinPath(folder, data.GetInsts()[i].SIGNALNAME));
}

// Sizes a whole-test file, where the blocks repeat per record: two vehicles move table[2] from 320
// to 670. Here table[7] is the "#END" offset and table[8] stays 0. Returns 0 when the size exceeds
// int.
int CTcaUDS::ComputeFixedTestFileLayout(const CTcaData& data, std::vector<int>& table)
{
    table.assign(9, 0);
    table[0] = 32;
    table[1] = 320;
    table[2] = table[1] + 175 * static_cast<int>(data.GetVehicles().size());
    table[3] = table[2] + (data.GetLowerBeam() ? 430 : 0);
    table[4] = table[3] + 411 * static_cast<int>(data.GetAmbers().size());
    table[5] = table[4] + 187 * static_cast<int>(data.GetRollovers().size());
    table[6] = table[5] + 800 * static_cast<int>(data.GetInsts().size());
    long long end = table[6];
    for (const CTcaInstInfo& c : data.GetInsts())
        end += 10 + 4 * (static_cast<long long>(c.NLP) - c.NFP + 1);
    if (end + 4 > INT_MAX)
        return 0;
    table[7] = static_cast<int>(end);
    return table[7] + 4;
}

} // namespace yq
