// Component and biomechanics detail records of the signal buffer model: one table row each, every field cleared and copied.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"

namespace quorlex {

// Describes eight kinds of table row as field lists, from which macros build one record class
// each. QX_DETAIL_RECORD expands a list into public members and one setter per field, and
// QX_RECORD_OPERATIONS expands the same list into the table that Clear and Copy walk. A field
// added to a list with kBoth is therefore declared, settable, cleared and copied without further
// edits. Its type must be one of the four that the table's variant holds. Constructors run Clear
// or Copy, so the table is built on first use and then shared by all records of that class.
#define QX_COMP_FIELDS(F)                                                                                            \
    F(VEHNO, CWInt, kBoth) F(CMPNO, CWInt, kBoth) F(CMPNT, CWString, kBoth) F(CMPNTD, CWString, kBoth)               \
    F(CMPTYP, CWString, kBoth) F(CMPTYPD, CWString, kBoth) F(CMPWGT, CWDouble, kBoth) F(MODIND, CWString, kBoth)     \
    F(MODINDD, CWString, kBoth) F(MODDSC, CWString, kBoth) F(OCCTYP, CWString, kBoth) F(OCCTYPD, CWString, kBoth)    \
    F(DUMSIZ, CWString, kBoth) F(DUMSIZD, CWString, kBoth) F(DUMMAN, CWString, kBoth) F(CMPCOM, CWString, kBoth)

// SetInt1 writes CNFNO here, while the same call on CCompInfo writes CMPNO. After
// SetLeadingIntField(2) and SetInt1(5), VEHNO is 2, CNFNO is 5 and CMPNO is unchanged; it has to
// be set through SetCMPNO or the member itself.
#define QX_CONF_FIELDS(F)                                                                                            \
    F(VEHNO, CWInt, kBoth) F(CMPNO, CWInt, kBoth) F(CNFNO, CWInt, kBoth) F(TSTDEV, CWString, kBoth)                  \
    F(TSTDEVD, CWString, kBoth) F(DEVSPD, CWDouble, kBoth) F(DEVCOM, CWString, kBoth) F(CONFIG, CWString, kBoth)     \
    F(CONFIGD, CWString, kBoth) F(CMPSPD, CWDouble, kBoth) F(CNTANG, CWInt, kBoth) F(CNTLOC1, CWInt, kBoth)          \
    F(CNTLOC2, CWInt, kBoth) F(CNTCOM, CWString, kBoth) F(CNFCOM, CWString, kBoth)

// The record built from this list gets no extra setters, so RIBNO is reached through SetRIBNO or
// directly, and generic code that calls SetLeadingIntField will not compile for it. RIBLOC and
// RIBLOCD are separate texts: setting one leaves the other as it was.
#define QX_RIB_FIELDS(F)                                                                                             \
    F(RIBNO, CWInt, kBoth) F(RIBLOC, CWString, kBoth) F(RIBLOCD, CWString, kBoth) F(RIBIN, CWInt, kBoth)             \
    F(NADIS, CWInt, kBoth) F(SPLEN, CWInt, kBoth) F(DEFL, CWInt, kBoth) F(LOAD, CWInt, kBoth) F(BRKLD, CWInt, kBoth) \
    F(ARMAR, CWInt, kBoth) F(RAREA, CWInt, kBoth)

// SetText1 writes AIS, which is text, whereas AIS90 is a CWDouble with a setter of its own.
// Setting AIS by either route updates neither AISD nor AIS90, so a caller that changes one has to
// change the others to keep the row consistent.
#define QX_OCCI_FIELDS(F)                                                                                            \
    F(INJNO, CWInt, kBoth) F(BODYRG, CWString, kBoth) F(BODYRGD, CWString, kBoth) F(ASPECT, CWString, kBoth)         \
    F(ASPECTD, CWString, kBoth) F(LESION, CWString, kBoth) F(LESIOND, CWString, kBoth) F(SYSORG, CWString, kBoth)    \
    F(SYSORGD, CWString, kBoth) F(AIS, CWString, kBoth) F(AISD, CWString, kBoth) F(AIS90, CWDouble, kBoth)           \
    F(INJCOM, CWString, kBoth)

// The two general setters reach BANDNO and CURNO, the first and fourth entries. SetInt1(7) makes
// CURNO 7 and leaves GAGENO alone, so GAGENO needs SetGAGENO.
#define QX_GAUGE_FIELDS(F)                                                                                           \
    F(BANDNO, CWInt, kBoth) F(GAGENO, CWInt, kBoth) F(GAGDIS, CWInt, kBoth) F(CURNO, CWInt, kBoth)                   \
    F(GAGCOM, CWString, kBoth)

// SetLeadingIntField writes BANDNO, as it does for CGaugeInfo, but there is no SetInt1 in this
// record. BANDNO is held separately in both records and nothing here compares the two. TOTGAG is a
// stored number like the rest: changing another field does not recompute it.
#define QX_CHBD_FIELDS(F)                                                                                            \
    F(BANDNO, CWInt, kBoth) F(CHSDPT, CWInt, kBoth) F(CHSBRD, CWInt, kBoth) F(BANLEN, CWInt, kBoth)                  \
    F(ANTLOC, CWDouble, kBoth) F(POSLOC, CWDouble, kBoth) F(GAGSTR, CWInt, kBoth) F(DISSTR, CWInt, kBoth)            \
    F(GAGSPN, CWInt, kBoth) F(DISSPN, CWInt, kBoth) F(TOTGAG, CWInt, kBoth) F(CHBCOM, CWString, kBoth)

// DTEDTH is the one CWDate in these lists, so Clear takes the Reset branch of EmptyField for it,
// while the other fields are assigned a value built from the empty text. BMC and BMCUNITS are
// independent: a new unit text does not convert the number.
#define QX_BOCC_FIELDS(F)                                                                                            \
    F(BOCCLOC, CWString, kBoth) F(BOCCLOCD, CWString, kBoth) F(BOCCSEX, CWString, kBoth)                             \
    F(BOCCSEXD, CWString, kBoth) F(BSEPOSN, CWString, kBoth) F(BSEPOSND, CWString, kBoth) F(OCCAGE, CWInt, kBoth)    \
    F(OCCWT, CWInt, kBoth) F(BCOMPWT, CWInt, kBoth) F(FRCTRB, CWInt, kBoth) F(RBFRCT, CWInt, kBoth)                  \
    F(OCCREF, CWString, kBoth) F(NOTEST, CWInt, kBoth) F(DTEDTH, CWDate, kBoth) F(CSEDTH, CWString, kBoth)           \
    F(CADAPP, CWString, kBoth) F(BEDCON, CWInt, kBoth) F(CADAN, CWString, kBoth) F(AORPRE, CWString, kBoth)          \
    F(CERPRE, CWString, kBoth) F(PULPRE, CWString, kBoth) F(BMC, CWDouble, kBoth) F(BMCLOC, CWString, kBoth)         \
    F(BMCUNITS, CWString, kBoth) F(BMCMETHOD, CWString, kBoth) F(BMCCOM, CWString, kBoth) F(BOCCOM, CWString, kBoth)

// All 38 fields are CWInt, so a mix-up between similar names such as CHSTBD, CHSTCR and CHSTDP
// still compiles. Keep the backslash at the end of each line but the last, and put no line comment
// inside the list: the backslash would carry the comment on into the next fields.
#define QX_ANTH_FIELDS(F)                                                                                            \
    F(STATUR, CWInt, kBoth) F(SHLDHT, CWInt, kBoth) F(VRTSYM, CWInt, kBoth) F(WASTHT, CWInt, kBoth)                  \
    F(SHLDBD, CWInt, kBoth) F(CHSTBD, CWInt, kBoth) F(WASTBD, CWInt, kBoth) F(HIPBD, CWInt, kBoth)                   \
    F(SHLDEL, CWInt, kBoth) F(FARMHD, CWInt, kBoth) F(TIBLHT, CWInt, kBoth) F(ANKLHT, CWInt, kBoth)                  \
    F(FOOTBD, CWInt, kBoth) F(FOOTLN, CWInt, kBoth) F(HDTROC, CWInt, kBoth) F(SEATHT, CWInt, kBoth)                  \
    F(KNEEHT, CWInt, kBoth) F(HEADLN, CWInt, kBoth) F(HEADBD, CWInt, kBoth) F(HEADCH, CWInt, kBoth)                  \
    F(BICPCR, CWInt, kBoth) F(ELBWCR, CWInt, kBoth) F(FARMCR, CWInt, kBoth) F(WRSTCR, CWInt, kBoth)                  \
    F(THGHCR, CWInt, kBoth) F(LTGHCR, CWInt, kBoth) F(KNEECR, CWInt, kBoth) F(CALFCR, CWInt, kBoth)                  \
    F(ANKLCR, CWInt, kBoth) F(NECKCR, CWInt, kBoth) F(SCYECR, CWInt, kBoth) F(CHSTCR, CWInt, kBoth)                  \
    F(WASTCR, CWInt, kBoth) F(BUTTCR, CWInt, kBoth) F(CHSTDP, CWInt, kBoth) F(WASTDP, CWInt, kBoth)                  \
    F(BUTTDP, CWInt, kBoth) F(INSCYE, CWInt, kBoth)

// The shape of every detail record: a new record is empty; a copy carries every field.
#define QX_DETAIL_RECORD(Record, FIELDS, EXTRA)                                                                      \
    class Record {                                                                                                   \
    public:                                                                                                          \
        Record() { Record::Clear(); }                                                                                \
        Record(const Record& other) { Record::Copy(other); }                                                         \
        virtual ~Record() = default;                                                                                 \
        virtual Record& operator=(const Record& other);                                                              \
        virtual void Clear();                                                                                        \
        virtual void Copy(const Record& other);                                                                      \
        static const FieldTable<Record>& Fields();                                                                   \
        FIELDS(QX_FIELD_MEMBER)                                                                                      \
        FIELDS(QX_FIELD_SETTER)                                                                                      \
        EXTRA                                                                                                        \
    };

// Kind 9, a row of COMDB.COMP.
QX_DETAIL_RECORD(CCompInfo, QX_COMP_FIELDS,
                 void SetLeadingIntField(CWInt value) { VEHNO = value; } void SetInt1(CWInt value) { CMPNO = value; })
// Kind 10, a row of COMDB.CONF.
QX_DETAIL_RECORD(CConfInfo, QX_CONF_FIELDS,
                 void SetLeadingIntField(CWInt value) { VEHNO = value; } void SetInt1(CWInt value) { CNFNO = value; })
// Kind 8, a row of BIODB.RIB.
QX_DETAIL_RECORD(CRibInfo, QX_RIB_FIELDS, )
// Kind 3, a row of BIODB.OCCI (occupant injury).
QX_DETAIL_RECORD(COcciInfo, QX_OCCI_FIELDS, void SetText1(CWString value) { AIS = value; })
// Kind 6, a row of BIODB.GAGE (chest band gauge).
QX_DETAIL_RECORD(CGaugeInfo, QX_GAUGE_FIELDS,
                 void SetLeadingIntField(CWInt value) { BANDNO = value; } void SetInt1(CWInt value) { CURNO = value; })
// Kind 7, a row of BIODB.CHBD (chest band).
QX_DETAIL_RECORD(CChbdInfo, QX_CHBD_FIELDS, void SetLeadingIntField(CWInt value) { BANDNO = value; })
// Kind 12, a row of BIODB.BOCC (biological occupant).
QX_DETAIL_RECORD(CBoccInfo, QX_BOCC_FIELDS, )
// Kind 11, a row of BIODB.ANTH (anthropometry).
QX_DETAIL_RECORD(CAnthInfo, QX_ANTH_FIELDS, )

} // namespace quorlex
