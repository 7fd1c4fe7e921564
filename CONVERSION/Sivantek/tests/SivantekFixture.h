// The code database the Sivantek tests list: code tables with the edge cases, written by the project's tool.
#pragma once

#include "tools/codedb/CodeDatabaseWriter.h"

#include <string>
#include <vector>

namespace sivantek::test {

// Builds the tables in memory only. Each row gives its values by position, so their order must
// match the table's columns; std::nullopt is a null and "" an empty text.
inline std::vector<yq::tools::SCodeTable> EdgeCaseTables()
{
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
    // The long text ends in "!" after 400 letters, so a cut at 400 shows. "VE'DB 100%" holds a
    // quote and a percent sign, both special in SQL text.
    make.rows = {
        Row{"ab1", "Alpha", "VEHDB", "first"},
        Row{"AB2", "  Beta\t", "VEHDB", std::nullopt},
        Row{"B1", "Bee", "VEHDB COMDB", ""},
        Row{" a0 ", "   ", "VEHDB", ""},
        Row{"N1", std::nullopt, "VEHDB", "no description"},
        Row{std::nullopt, "no code", "VEHDB", ""},
        Row{"L1", std::string(400, 'L') + "!", "VEHDB", ""},
        Row{"C1", "Component only", "COMDB", ""},
        Row{"Q1", "Quoted", "VE'DB 100%", ""},
        Row{"X1", "No reference", std::nullopt, ""},
    };
    yq::tools::SCodeTable model{"MODEL", yq::tools::CodeTableColumns("MODEL"), {}};
    // 0502 stands before 0501, so the rows are not in code order; "055" begins with "05", which
    // tells a prefix match from an equal one.
    model.rows = {
        Row{"05", "0502", "CAVALIER", "VEHDB", std::nullopt},
        Row{"05", "0501", "CAMARO", "VEHDB", std::nullopt},
        Row{"07", "0701", "ESCORT", "VEHDB", std::nullopt},
        Row{"055", "5501", "OTHER MAKE", "COMDB", std::nullopt},
    };
    yq::tools::SCodeTable units{"UNITS", yq::tools::CodeTableColumns("UNITS"), {}};
    // The escape \x92 ends at the "s" because that is no hex digit; a letter from a to f there
    // would be read into it.
    units.rows = {
        Row{"PG", "Pelvic G\x92s", "BIODB", "", "AC", std::nullopt}, // Windows-1252: a right single quote
    };
    yq::tools::SCodeTable empty{"BODY", yq::tools::CodeTableColumns("BODY"), {}};
    return {make, model, units, empty};
}

} // namespace sivantek::test
