// Hand-built TCA UDS 2018 multi-channel images for tests, laid out field by field from the file's layout tables.
#pragma once

#include "TcaBytes.h"
#include "yq/tca/TcaData.h"

namespace yq::test {

// Lays out the test record: 17 text lengths first, then the values. The order of `texts` drives
// both parts, so a reader can pair the nth length with the nth text. Moving an entry shifts the
// lengths and the texts together, but the split at 11 stays where it is.
inline Bytes TestRecord(const CTcaTestInfo& t)
{
    Bytes b;
    const std::string* texts[] = {&t.VERNO, &t.TITLE, &t.TSTOBJ, &t.TSTDAT, &t.TSTPRF, &t.CONNO,
                                  &t.TSTREF, &t.TSTTYP, &t.TSTCFN, &t.RDSURF, &t.RDCON, &t.TSTCOM,
                                  &t.TSTPRFD, &t.TSTTYPD, &t.TSTCFND, &t.RDCOND, &t.RDSURFD};
    // The texts carry no terminator, so their lengths must all stand ahead of them. An empty text
    // still takes a length of 0 here and then adds no bytes below.
    for (const std::string* s : texts)
        b.I32(static_cast<int>(s->size()));
    for (int i = 0; i < 11; ++i)
        b.Raw(*texts[i]);
    // The two numbers sit between RDCON, the 11th text, and TSTCOM, the 12th, which is why the
    // texts are written in two loops: indexes 0 to 10, then 11 to 16.
    b.F32(static_cast<float>(t.TEMP)).I32(t.TOTCRV);
    for (int i = 11; i < 17; ++i)
        b.Raw(*texts[i]);
    return b;
}

// Lays out one vehicle as 18 text lengths followed by the values. Numbers are mixed in among the
// texts, but the texts keep the order of their lengths; a change to one list needs the same change
// in the other.
inline Bytes VehicleRecord(const CTcaVehInfo& v)
{
    Bytes b;
    for (const std::string* s : {&v.VEHTYP, &v.MAKE, &v.MODEL, &v.BODY, &v.VEHAUX, &v.VIN, &v.TRANSM, &v.ABS,
                                 &v.ADAP_CRUS_CNTL, &v.BRK, &v.TRIM, &v.TSIZE, &v.VEHCOM, &v.MAKED, &v.MODELD,
                                 &v.BODYD, &v.VEHTYPD, &v.TRANSMD})
        b.I32(static_cast<int>(s->size()));
    b.I32(v.VEHNO).Raw(v.VEHTYP).Raw(v.MAKE).Raw(v.MODEL).Raw(v.BODY).I32(v.YEAR).Raw(v.VEHAUX).Raw(v.VIN);
    b.F32(static_cast<float>(v.ENGINE)).Raw(v.TRANSM).Raw(v.ABS).Raw(v.ADAP_CRUS_CNTL).Raw(v.BRK).Raw(v.TRIM);
    b.F32(static_cast<float>(v.CURBWT)).F32(static_cast<float>(v.VEHTWT)).Raw(v.TSIZE).Raw(v.VEHCOM).I32(v.VEHWID);
    b.Raw(v.MAKED).Raw(v.MODELD).Raw(v.BODYD).Raw(v.VEHTYPD).Raw(v.TRANSMD);
    return b;
}

// Lays out the lower beam as 19 lengths, for DETC, LBEAM_COM, the 16 LOC texts and DETCD, then the
// values in that text order. Each location is directly followed by its own ILLUM number.
inline Bytes LowerBeamRecord(const CTcaLBeamInfo& l)
{
    Bytes b;
    b.I32(static_cast<int>(l.DETC.size())).I32(static_cast<int>(l.LBEAM_COM.size()));
    for (const std::string& loc : l.LOC)
        b.I32(static_cast<int>(loc.size()));
    b.I32(static_cast<int>(l.DETCD.size()));
    b.I32(l.VEHNO).F32(static_cast<float>(l.AMTEMP)).I32(l.WSPD).Raw(l.DETC).I32(l.IDIGM).I32(l.GLARE);
    b.Raw(l.LBEAM_COM);
    for (std::size_t i = 0; i < 16; ++i)
        b.Raw(l.LOC[i]).I32(l.ILLUM[i]);
    b.Raw(l.DETCD);
    return b;
}

// Lays out one amber record. The lengths run X, Y for each of the four points and then AMBCOM,
// matching the value loop, where ANG comes ahead of each pair without a length of its own. RSIG is
// a single character, T or F, and has no length either.
inline Bytes AmberRecord(const CTcaAmberInfo& a)
{
    Bytes b;
    for (std::size_t i = 0; i < 4; ++i)
        b.I32(static_cast<int>(a.X[i].size())).I32(static_cast<int>(a.Y[i].size()));
    b.I32(static_cast<int>(a.AMBCOM.size()));
    b.I32(a.VEHNO).I32(a.ILLU).F32(static_cast<float>(a.AMTEMP)).I32(a.HUM).Raw(a.RSIG ? "T" : "F");
    for (std::size_t i = 0; i < 4; ++i)
        b.I32(a.ANG[i]).Raw(a.X[i]).Raw(a.Y[i]);
    b.Raw(a.AMBCOM);
    return b;
}

inline Bytes RolloverRecord(const CTcaRolloInfo& r)
{
    Bytes b;
    b.I32(static_cast<int>(r.RLLCOM.size()));
    // The braced list fixes the order of the 12 numbers in the record; RLLCOM is the one text
    // here, so one length in front is enough.
    for (int v : {r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.LWH, r.WHBS, r.RWH, r.WGT, r.ANG, r.MTN, r.HCG, r.RHGH})
        b.I32(v);
    b.Raw(r.TIP ? "T" : "F").Raw(r.RLLCOM);
    return b;
}

// Lays out one channel's record without its samples. SIGNALNAME has a fixed 20-byte field and so
// no length; the 22 lengths after it match the order of the texts below. The image builder also
// calls this just to measure the record, so its size must depend on nothing but `c`.
inline Bytes ChannelRecord(const CTcaInstInfo& c)
{
    Bytes b;
    b.Text(c.SIGNALNAME, 20);
    for (const std::string* s : {&c.SUBTYP, &c.DEPVAR, &c.INSMAN, &c.CATDISBL, &c.CATRD, &c.ALERTLCT, &c.XUNITS,
                                 &c.YUNITS, &c.DASTAT, &c.CHANTYP, &c.CALDAT, &c.INSCOM, &c.DHLAMP, &c.DUBEAM,
                                 &c.CATDISBLD, &c.CATRDD, &c.SUBTYPD, &c.DEPVARD, &c.CHANTYPD, &c.DASTATD,
                                 &c.XUNITSD, &c.YUNITSD})
        b.I32(static_cast<int>(s->size()));
    b.I32(c.VEHNO).I32(c.CURNO).Raw(c.SUBTYP).I32(c.TRINUM).Raw(c.DEPVAR).Raw(c.INSMAN).I32(c.INIVEL);
    b.Raw(c.CATDISBL).Raw(c.CATRD).Raw(c.ALERTLCT).I32(c.DELT).Raw(c.XUNITS).Raw(c.YUNITS);
    b.I32(c.DCFREQ).I32(c.NFP).I32(c.NLP);
    for (const std::string* s : {&c.DASTAT, &c.CHANTYP, &c.CALDAT, &c.INSCOM, &c.DHLAMP, &c.DUBEAM, &c.CATDISBLD,
                                 &c.CATRDD, &c.SUBTYPD, &c.DEPVARD, &c.CHANTYPD, &c.DASTATD, &c.XUNITSD, &c.YUNITSD})
        b.Raw(*s);
    return b;
}

// Pads the curve number to three digits: 7 gives "#CURVE 007", exactly the 10 bytes the image sets
// aside. From 1000 on the text is longer than that field.
inline std::string CurveTag(int curno)
{
    std::string n = std::to_string(curno);
    return "#CURVE " + (curno < 10 ? "00" + n : curno < 100 ? "0" + n : n);
}

// The multi-channel image of the container, from the layout: header, offset table, the blocks in order.
inline Bytes MultiChannelImage(const CTcaData& d)
{
    Bytes body;
    // The header is 12 + 4 + 3 + 4 = 23 bytes and the nine entries take 36, so the table starts at
    // 23 and the first block at 59. The others are filled in as the body grows; the last one stays
    // 0.
    std::int32_t entries[9] = {23, 59, 0, 0, 0, 0, 0, 0, 0};
    // Gives the file position of the next body byte. Each entry has to be taken before its block
    // is appended.
    const auto at = [&] { return static_cast<std::int32_t>(59 + body.Size()); };
    // The test record is dereferenced, so the container must have one.
    body.Text("#TESTINFO ", 10).Append(TestRecord(*d.GetTestInfo()));
    entries[2] = at();
    // The count is written even for an empty list, and the entry points at it; the tag and the
    // records follow only when there are some.
    body.I32(static_cast<int>(d.GetVehicles().size()));
    if (!d.GetVehicles().empty()) {
        body.Text("#VEHINFO  ", 10);
        for (const auto& v : d.GetVehicles())
            body.Append(VehicleRecord(v));
    }
    entries[3] = at();
    body.I32(d.GetLowerBeam() ? 1 : 0);
    if (d.GetLowerBeam())
        body.Text("#LBEAMINFO", 10).Append(LowerBeamRecord(*d.GetLowerBeam()));
    entries[4] = at();
    body.I32(static_cast<int>(d.GetAmbers().size()));
    if (!d.GetAmbers().empty()) {
        body.Text("#AMBERINFO", 10);
        for (const auto& a : d.GetAmbers())
            body.Append(AmberRecord(a));
    }
    entries[5] = at();
    body.I32(static_cast<int>(d.GetRollovers().size()));
    if (!d.GetRollovers().empty()) {
        body.Text("#ROLLOINFO", 10);
        for (const auto& r : d.GetRollovers())
            body.Append(RolloverRecord(r));
    }
    entries[6] = at();
    const auto& insts = d.GetInsts();
    body.I32(static_cast<int>(insts.size()));
    if (!insts.empty()) {
        body.Text("#INSTINFO ", 10);
        // Channel records begin after the directory, which holds three 4-byte numbers for each
        // channel. It is computed before any directory entry is appended, while `at()` still gives
        // the directory's start.
        std::int32_t p = at() + 12 * static_cast<std::int32_t>(insts.size());
        for (const auto& c : insts) {
            const std::int32_t record = p;
            p += static_cast<std::int32_t>(ChannelRecord(c).Size());
            body.I32(record).I32(p).I32(static_cast<int>(c.Samples.size()));
            // Steps over the 10-byte curve tag and 4 bytes a sample to the next record: 3 samples
            // take 10 + 12 = 22 bytes.
            p += 10 + 4 * static_cast<std::int32_t>(c.Samples.size());
        }
        // Must write in the order and sizes the directory loop counted, or the stored positions
        // point at the wrong bytes.
        for (const auto& c : insts) {
            body.Append(ChannelRecord(c)).Text(CurveTag(c.CURNO), 10);
            for (double s : c.Samples)
                body.F32(static_cast<float>(s));
        }
    }
    entries[7] = at();
    body.Text("#END", 4);
    // Header and table go in last because the entries are known only once the body is complete.
    Bytes image;
    image.Text("TCAUDS2018v2", 12).Text("IEEE", 4).Text("MET", 3).I32(d.GetTestNumber());
    for (std::int32_t e : entries)
        image.I32(e);
    return image.Append(body);
}

// The worked example of the layout: one vehicle, no lower beam, amber or rollover, one channel of 3 samples.
inline void FillWorkedExample(CTcaData& d)
{
    d.SetTestNumber(123);
    CTcaTestInfo& t = d.EnsureTestInfo();
    t.TITLE = "Forward collision";
    t.TSTCFN = "FCW";
    t.TSTDAT = "01/05/2017";
    t.TEMP = 21.5;
    t.TOTCRV = 1;
    t.RDSURFD = "Dry asphalt";
    CTcaVehInfo v;
    v.VEHNO = 1;
    v.MAKE = "AB";
    v.MODEL = "C";
    v.BODY = "4D";
    v.YEAR = 2015;
    v.VEHAUX = "aux";
    v.ENGINE = 2.5;
    v.VEHTWT = 1500.0;
    v.MAKED = "Make";
    d.GetVehicles().push_back(v);
    CTcaInstInfo c;
    c.VEHNO = 1;
    c.CURNO = 1;
    c.SUBTYP = "A";
    c.DEPVAR = "XY";
    c.CHANTYP = "HDW";
    c.YUNITS = "MET";
    c.DELT = 100;
    // Samples run from -1 to 1 inclusive, which matches the three values below.
    c.NFP = -1;
    c.NLP = 1;
    c.DASTAT = "AM";
    c.INSCOM = "Range";
    // Comes after the fields that go into the name: test number, SUBTYP, DEPVAR, CHANTYP, YUNITS
    // and CURNO.
    c.BuildSignalName(123);
    // These values are exact in a 32-bit float, so they can be compared for equality after the
    // image has narrowed them.
    c.Samples = {1.5, -2.25, 40.0};
    d.GetInsts().push_back(c);
}

} // namespace yq::test
