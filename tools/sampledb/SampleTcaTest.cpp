// The crash-avoidance sample test: a plausible approach, its TCA UDS 2018 file and its TCADB rows.
#include "tools/sampledb/SampleTcaTest.h"

#include "tools/sampledb/TestDatabaseWriter.h"

#include "platform/base/FileIO.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "yq/model/Column.h"
#include "yq/tca/TcaData.h"
#include "yq/tca/TcaUDS.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace yq::tools {

namespace fs = std::filesystem;
using platform::db::CConnection;

namespace {

// Computes one plausible crash-avoidance run and carries it to two places, a channel file in the
// archive and rows in TCADB. FillTcaSampleTest has to run first, because WriteTcaSampleTest and
// StoreTcaTest take everything from the CTcaData it fills. The samples themselves do not reach the
// database, whose rows only describe the channels. Channel supplies what the four channels have in
// common, while Date and WriteRow turn the record fields into table values.
CTcaInstInfo Channel(int vehicle, int curve, const std::string& subtype, const std::string& subtypeText,
                     const std::string& type, const std::string& typeText, const std::string& units,
                     const std::string& unitsText)
{
    CTcaInstInfo c;
    c.VEHNO = vehicle;
    c.CURNO = curve;
    c.SUBTYP = subtype;
    c.SUBTYPD = subtypeText;
    c.CHANTYP = type;
    c.CHANTYPD = typeText;
    c.DEPVAR = "PRI";
    c.DEPVARD = "Primary";
    c.YUNITS = units;
    c.YUNITSD = unitsText;
    c.XUNITS = "SEC";
    c.XUNITSD = "SECONDS";
    // The interval counts microseconds: 10000 of them make the 0.01 s step by which
    // FillTcaSampleTest computes the samples.
    c.DELT = 10000; // 100 Hz
    // Points are counted from 0; FillTcaSampleTest sets the matching NLP once it knows how many
    // there are.
    c.NFP = 0;
    c.DCFREQ = 100;
    c.DASTAT = "AM";
    c.DASTATD = "As measured";
    c.CALDAT = "3/2/2022";
    c.INSMAN = "OXTS";
    return c;
}

// The dates of the records are texts "M/D/YYYY"; the tables hold dates.
ColumnValue Date(const std::string& text)
{
    std::tm t{};
    int month = 0, day = 0, year = 0;
    // A text without three numbers, an empty one included, becomes an empty text value, which
    // CTableWriter binds as NULL.
    if (std::sscanf(text.c_str(), "%d/%d/%d", &month, &day, &year) != 3)
        return std::string();
    // std::tm counts years from 1900 and months from 0, so "5/17/2022" becomes year 122, month 4,
    // day 17.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

// One row: the values by column name into the table's column order, NULL for the rest.
void WriteRow(CConnection& connection, const std::string& table, const std::map<std::string, ColumnValue>& values)
{
    CTableWriter writer(connection, "TCADB", table);
    std::vector<ColumnValue> row;
    std::size_t used = 0;
    // Walking the table's columns rather than the map gives the order in which the writer binds
    // the values.
    for (const platform::db::CColumnDef& column : writer.GetTable().columns) {
        const auto found = values.find(column.name);
        if (found != values.end())
            ++used;
        row.push_back(found != values.end() ? found->second : ColumnValue(std::string()));
    }
    // The map's keys are unique, so a lower count means that some key names no column. Such a row
    // is refused before it is executed, where its value would otherwise be lost unnoticed.
    if (used != values.size())
        throw std::invalid_argument("TCADB." + table + " lacks a column of the row");
    writer.WriteValues(row);
}

} // namespace

void FillTcaSampleTest(CTcaData& data)
{
    // Emptied first, so that nothing a caller left in data mixes with the sample test.
    data.Clear();
    data.SetTestNumber(kTcaSampleTestNumber);
    CTcaTestInfo& test = data.EnsureTestInfo();
    test.TITLE = "FORWARD COLLISION WARNING, STOPPED TARGET, 72 KM/H";
    test.TSTOBJ = "Warning before a stopped target";
    test.TSTDAT = "5/17/2022";
    test.TSTPRF = "ZRV";
    test.TSTPRFD = "ZORVA";
    test.TSTTYP = "FCW";
    test.TSTTYPD = "Forward Collision Warning";
    test.TSTCFN = "FCW";
    test.TSTCFND = "Stopped target";
    test.RDSURF = "DRY";
    test.RDSURFD = "Dry asphalt";
    test.RDCON = "STR";
    test.RDCOND = "Straight";
    test.TEMP = 21.5;
    // Has to agree with the number of channels added at the end of this function.
    test.TOTCRV = 4;
    test.CONNO = "DTNH22-21-C-00042";

    CTcaVehInfo subject;
    subject.VEHNO = 1;
    subject.YEAR = 2022;
    subject.MAKE = "ALD";
    subject.MAKED = "ALDERA";
    subject.MODEL = "SER";
    subject.MODELD = "SERENO";
    subject.VEHTYP = "SV";
    subject.VEHTYPD = "Subject vehicle";
    subject.BODY = "4S";
    subject.BODYD = "Four-door sedan";
    subject.VIN = "1ZRVA22S0NA012345";
    subject.CURBWT = 1485.0;
    // The target starts as a copy and keeps whatever is not set again below: the body style and
    // the curb weight of 1485.
    CTcaVehInfo target = subject;
    target.VEHNO = 2;
    target.YEAR = 2019;
    target.MAKE = "KOV";
    target.MAKED = "KOVANT";
    target.MODEL = "TRM";
    target.MODELD = "TRAMA";
    target.VEHTYP = "PV";
    target.VEHTYPD = "Principal other vehicle";
    target.VIN = "3KVT19T0KB054321";
    data.GetVehicles() = {subject, target};

    // 5 s at 100 Hz: 20 m/s until 1 s, then 6 m/s^2 of braking to a stop 6.7 m short of the target.
    const int points = 500;
    CTcaInstInfo range = Channel(1, 1, "SV", "Subject vehicle", "RNG", "Range", "MET", "METERS");
    CTcaInstInfo speed = Channel(1, 2, "SV", "Subject vehicle", "SPD", "Speed", "MPS", "METERS/SECOND");
    CTcaInstInfo acceleration = Channel(1, 3, "SV", "Subject vehicle", "ACC", "Acceleration", "G", "G'S");
    CTcaInstInfo targetSpeed = Channel(2, 4, "", "", "SPD", "Speed", "MPS", "METERS/SECOND");
    double distance = 60.0;
    double v = 20.0;
    for (int i = 0; i < points; ++i) {
        const double t = i * 0.01;
        // No braking in the first second or once the vehicle stands. In between, -6 m/s^2 is
        // recorded as -6 / 9.81, about -0.61 g, and takes 20 / 6 = 3.33 s to bring the speed to
        // zero.
        const double a = t < 1.0 || v <= 0.0 ? 0.0 : -6.0;
        // The samples are taken before the step below, so sample i holds the state at time t and
        // the first ones are exactly 60 m and 20 m/s.
        range.Samples.push_back(distance);
        speed.Samples.push_back(v);
        // A little sensor noise on the accelerometer, the same on every run.
        acceleration.Samples.push_back(a / 9.81 + 0.004 * ((i * 37 % 11) - 5) / 5.0);
        targetSpeed.Samples.push_back(0.0);
        // Each braking step takes off 0.06 m/s, and the last one would pass zero: 0.02 - 0.06 =
        // -0.04. Without the limit the speed would stay negative, as braking ends there, and the
        // range would grow again.
        v = std::max(0.0, v + a * 0.01);
        distance -= v * 0.01;
    }
    // The pointers let NLP be set on the channels themselves before they are copied into data; 500
    // points counted from 0 end at 499. The order of the list keeps the curve numbers 1 to 4
    // ascending.
    for (CTcaInstInfo* c : {&range, &speed, &acceleration, &targetSpeed}) {
        c->NLP = points - 1;
        data.GetInsts().push_back(*c);
    }
    // Runs when all channels are in data; StoreTcaTest later writes the SIGNALNAME of each one.
    data.BuildSignalNames();
}

fs::path WriteTcaSampleTest(const fs::path& root, CTcaData& data)
{
    // The folders are the test number in five digits, 01234, below its hundred, 01200. They are
    // fixed for this one test and do not follow the number in data.
    const fs::path folder = root / "uds" / "tcadb" / "t00000" / "t01200" / "t01234";
    fs::create_directories(folder);
    // Needs the uds folder, which exists only after the directories above were created.
    platform::WriteFileAtomic(root / "uds" / "IamZORVAyqDriverIdentifier", "");
    const fs::path file = folder / data.BuildUdsFileName();
    // The writer reports a failure as a text and success as an empty one; the text is turned into
    // an exception so that callers cannot overlook it.
    const std::string refused = CTcaUDS().WriteTcaUDSFile(data, file.string());
    if (!refused.empty())
        throw std::runtime_error("The crash-avoidance sample test was not written: " + refused);
    return file;
}

void StoreTcaTest(CConnection& connection, const CTcaData& data, const std::string& status)
{
    const int number = data.GetTestNumber();
    // For a holding test the rows go to H_TEST, H_VEH and H_INST, while TRACK has the same name
    // for every status. There is no fallback: if a twin is not defined, CTableWriter throws.
    const std::string prefix = status == "HOLDING" ? "H_" : "";
    try {
        {
            // The inner block ends this statement before the next ones are made on the same
            // connection.
            platform::db::CStatement track(connection,
                                           "INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (:TSTNO<int>, :STATUS<char[11]>)");
            track.Bind(number).Bind(status);
            track.Execute();
        }
        // Without test information only this row is left out; vehicles and channels are still
        // written.
        if (const CTcaTestInfo* t = data.GetTestInfo())
            WriteRow(connection, prefix + "TEST",
                     {{"TSTNO", number}, {"VERNO", t->VERNO}, {"TITLE", t->TITLE}, {"TSTOBJ", t->TSTOBJ},
                      {"TSTDAT", Date(t->TSTDAT)}, {"TSTPRF", t->TSTPRF}, {"CONNO", t->CONNO}, {"TSTREF", t->TSTREF},
                      {"TSTTYP", t->TSTTYP}, {"TSTCFN", t->TSTCFN}, {"RDSURF", t->RDSURF}, {"RDCON", t->RDCON},
                      {"TEMP", t->TEMP}, {"TOTCRV", t->TOTCRV}, {"TSTCOM", t->TSTCOM}, {"TSTPRFD", t->TSTPRFD},
                      {"TSTTYPD", t->TSTTYPD}, {"TSTCFND", t->TSTCFND}, {"RDSURFD", t->RDSURFD}, {"RDCOND", t->RDCOND}});
        for (const CTcaVehInfo& v : data.GetVehicles())
            WriteRow(connection, prefix + "VEH",
                     {{"TSTNO", number}, {"VEHNO", v.VEHNO}, {"VEHTYP", v.VEHTYP}, {"MAKE", v.MAKE}, {"MODEL", v.MODEL},
                      {"BODY", v.BODY}, {"YEAR", v.YEAR}, {"VIN", v.VIN}, {"ENGINE", v.ENGINE}, {"TRANSM", v.TRANSM},
                      {"VEHTWT", v.VEHTWT}, {"CURBWT", v.CURBWT}, {"VEHWID", v.VEHWID}, {"TRIM", v.TRIM}, {"ABS", v.ABS},
                      {"ADAP_CRUS_CNTL", v.ADAP_CRUS_CNTL}, {"TSIZE", v.TSIZE}, {"BRK", v.BRK}, {"VEHCOM", v.VEHCOM},
                      {"VEHTYPD", v.VEHTYPD}, {"MAKED", v.MAKED}, {"MODELD", v.MODELD}, {"BODYD", v.BODYD},
                      {"TRANSMD", v.TRANSMD}});
        for (const CTcaInstInfo& c : data.GetInsts())
            WriteRow(connection, prefix + "INST",
                     {{"TSTNO", number}, {"VEHNO", c.VEHNO}, {"CURNO", c.CURNO}, {"SUBTYP", c.SUBTYP},
                      {"TRINUM", c.TRINUM}, {"CHANTYP", c.CHANTYP}, {"DEPVAR", c.DEPVAR}, {"INSMAN", c.INSMAN},
                      {"INIVEL", c.INIVEL}, {"CATDISBL", c.CATDISBL}, {"CATDISBLD", c.CATDISBLD}, {"CATRD", c.CATRD},
                      {"CATRDD", c.CATRDD}, {"DHLAMP", c.DHLAMP}, {"DUBEAM", c.DUBEAM}, {"ALERTLCT", c.ALERTLCT},
                      {"XUNITS", c.XUNITS}, {"YUNITS", c.YUNITS}, {"DCFREQ", c.DCFREQ}, {"CALDAT", Date(c.CALDAT)},
                      {"NFP", c.NFP}, {"NLP", c.NLP}, {"DELT", c.DELT}, {"DASTAT", c.DASTAT}, {"INSCOM", c.INSCOM},
                      {"SIGNALNAME", c.SIGNALNAME}, {"SUBTYPD", c.SUBTYPD}, {"CHANTYPD", c.CHANTYPD},
                      {"DEPVARD", c.DEPVARD}, {"DASTATD", c.DASTATD}, {"XUNITSD", c.XUNITSD}, {"YUNITSD", c.YUNITSD}});
        connection.Commit();
    } catch (...) {
        // One commit covers TRACK and all records, so a failure at any row, a column name refused
        // by WriteRow included, removes the whole test again.
        connection.Rollback();
        throw;
    }
}

} // namespace yq::tools
