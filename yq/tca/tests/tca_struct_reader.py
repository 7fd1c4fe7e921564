"""Reads a TCA UDS 2018 file with struct alone (big-endian ints, little-endian float32) and prints its fields, one per line."""
import struct
import sys


def read(path):
    data = open(path, "rb").read()
    pos = 0
    out = []

    def text(n):
        nonlocal pos
        value = data[pos:pos + n].split(b"\0")[0].decode("latin-1")
        pos += n
        return value

    def i32():
        nonlocal pos
        value = struct.unpack(">i", data[pos:pos + 4])[0]
        pos += 4
        return value

    def f32():
        nonlocal pos
        value = struct.unpack("<f", data[pos:pos + 4])[0]
        pos += 4
        return value

    def put(name, value):
        if isinstance(value, float):
            value = repr(value)
        out.append("%s=%s" % (name, value))

    multi = data[:12] == b"TCAUDS2018v2"
    put("id", text(12 if multi or data[10:12] == b"  " else 10).rstrip())
    put("format", text(4))
    put("units", text(3))
    put("TSTNO", i32())
    put("offsets", ",".join(str(i32()) for _ in range(9)))
    if multi:
        read_multi(text, i32, f32, put)
    else:
        read_single(text, i32, f32, put)
    return out


def read_single(text, i32, f32, put):
    points = {"NFP": 0, "NLP": -1}
    while True:
        tag = text(10)
        if tag.startswith("#END"):
            put("end", "#END")
            return
        if tag == "#TESTINFO ":
            for name, width in (("VERNO", 2), ("TITLE", 70), ("TSTOBJ", 70), ("TSTDAT", 10), ("TSTPRF", 3),
                                ("CONNO", 17), ("TSTREF", 16), ("TSTTYP", 3), ("TSTCFN", 3), ("RDSURF", 3),
                                ("RDCON", 3)):
                put(name, text(width).rstrip())
            put("TEMP", f32())
            put("TOTCRV", i32())
            put("TSTCOM", text(70).rstrip())
        elif tag == "#VEHINFO  ":
            put("VEHNO", i32())
            put("VEHTYP", text(3).rstrip())
            put("MAKE", text(3).rstrip())
            put("MODEL", text(2).rstrip())
            put("BODY", text(2).rstrip())
            put("YEAR", i32())
            put("VEHAUX", text(9).rstrip())
            put("VIN", text(11).rstrip())
            put("ENGINE", f32())
            for name, width in (("TRANSM", 2), ("ABS", 1), ("ADAP_CRUS_CNTL", 1), ("BRK", 1), ("TRIM", 20)):
                put(name, text(width).rstrip())
            put("CURBWT", f32())
            put("VEHTWT", f32())
            put("TSIZE", text(16).rstrip())
            put("VEHWID", i32())
            put("VEHCOM", text(70).rstrip())
        elif tag == "#INSTINFO ":
            put("INST.VEHNO", i32())
            put("CURNO", i32())
            put("SUBTYP", text(2).rstrip())
            put("TRINUM", i32())
            put("DEPVAR", text(2).rstrip())
            put("INSMAN", text(70).rstrip())
            put("INIVEL", i32())
            for name, width in (("CATDISBL", 1), ("CATDISBLD", 70), ("CATRD", 4), ("CATRDD", 70), ("ALERTLCT", 16)):
                put(name, text(width).rstrip())
            put("DELT", i32())
            for name in ("CHANTYP", "XUNITS", "YUNITS"):
                put(name, text(3).rstrip())
            put("DCFREQ", i32())
            points["NFP"] = i32()
            points["NLP"] = i32()
            put("NFP", points["NFP"])
            put("NLP", points["NLP"])
            for name, width in (("DASTAT", 2), ("CALDAT", 10), ("DHLAMP", 1), ("DUBEAM", 1), ("INSCOM", 500)):
                put(name, text(width).rstrip())
        elif tag in ("#LBEAMINFO", "#AMBERINFO", "#ROLLOINFO"):
            put("block", tag)
            text({"#LBEAMINFO": 420, "#AMBERINFO": 401, "#ROLLOINFO": 177}[tag])
        elif tag.startswith("#CURVE "):
            put("curve", tag)
            put("samples", ",".join(repr(f32()) for _ in range(points["NLP"] - points["NFP"] + 1)))
        else:
            raise SystemExit("unexpected block " + repr(tag))


def read_multi(text, i32, f32, put):
    if text(10) != "#TESTINFO ":
        raise SystemExit("no test block")
    widths = [i32() for _ in range(17)]
    names = ["VERNO", "TITLE", "TSTOBJ", "TSTDAT", "TSTPRF", "CONNO", "TSTREF", "TSTTYP", "TSTCFN", "RDSURF", "RDCON"]
    for name, width in zip(names, widths):
        put(name, text(width))
    put("TEMP", f32())
    put("TOTCRV", i32())
    for name, width in zip(["TSTCOM", "TSTPRFD", "TSTTYPD", "TSTCFND", "RDCOND", "RDSURFD"], widths[11:]):
        put(name, text(width))
    vehicles = i32()
    put("vehicles", vehicles)
    if vehicles > 0:
        text(10)
        for k in range(vehicles):
            w = [i32() for _ in range(18)]
            put("VEHNO", i32())
            for name, width in zip(["VEHTYP", "MAKE", "MODEL", "BODY"], w[0:4]):
                put(name, text(width))
            put("YEAR", i32())
            put("VEHAUX", text(w[4]))
            put("VIN", text(w[5]))
            put("ENGINE", f32())
            for name, width in zip(["TRANSM", "ABS", "ADAP_CRUS_CNTL", "BRK", "TRIM"], w[6:11]):
                put(name, text(width))
            put("CURBWT", f32())
            put("VEHTWT", f32())
            put("TSIZE", text(w[11]))
            put("VEHCOM", text(w[12]))
            put("VEHWID", i32())
            for name, width in zip(["MAKED", "MODELD", "BODYD", "VEHTYPD", "TRANSMD"], w[13:]):
                put(name, text(width))
    for kind in ("lower beam", "amber", "rollover"):
        if i32() != 0:
            raise SystemExit("this reader expects no " + kind + " records")
    channels = i32()
    put("channels", channels)
    if channels > 0:
        text(10)
        table = [(i32(), i32(), i32()) for _ in range(channels)]
        put("table", ";".join("%d,%d,%d" % entry for entry in table))
        for k in range(channels):
            put("SIGNALNAME", text(20))
            w = [i32() for _ in range(22)]
            put("INST.VEHNO", i32())
            put("CURNO", i32())
            put("SUBTYP", text(w[0]))
            put("TRINUM", i32())
            put("DEPVAR", text(w[1]))
            put("INSMAN", text(w[2]))
            put("INIVEL", i32())
            for name, width in zip(["CATDISBL", "CATRD", "ALERTLCT"], w[3:6]):
                put(name, text(width))
            put("DELT", i32())
            put("XUNITS", text(w[6]))
            put("YUNITS", text(w[7]))
            put("DCFREQ", i32())
            put("NFP", i32())
            put("NLP", i32())
            for name, width in zip(["DASTAT", "CHANTYP", "CALDAT", "INSCOM", "DHLAMP", "DUBEAM", "CATDISBLD", "CATRDD",
                                    "SUBTYPD", "DEPVARD", "CHANTYPD", "DASTATD", "XUNITSD", "YUNITSD"], w[8:]):
                put(name, text(width))
            put("curve", text(10))
            put("samples", ",".join(repr(f32()) for _ in range(table[k][2])))
    put("end", text(4))


if __name__ == "__main__":
    print("\n".join(read(sys.argv[1])))
