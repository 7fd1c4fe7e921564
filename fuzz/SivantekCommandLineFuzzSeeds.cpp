// Seeds of Sivantek's command line: a parameter per reference word of each sample code table, the model listing
// per make code, and the parameter forms of the command line's rules (the arguments of a seed between zero bytes).
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/FileIO.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int n = 0;
    const auto write = [&](const std::string& arguments) {
        platform::WriteFileAtomic(folder / ("arguments-" + std::to_string(n++)), arguments);
    };
    for (const yq::tools::SCodeTable& table : yq::tools::SampleCodeTables()) {
        std::set<std::string> words;
        for (const auto& row : table.rows) {
            std::istringstream reference(row.size() > 2 && row[2] ? *row[2] : "");
            for (std::string word; reference >> word;)
                words.insert(word);
        }
        for (const std::string& word : words)
            write(word + "|" + table.name);
        if (table.name == "MODEL")
            for (const auto& row : table.rows)
                write("VEHDB|MODEL|MAKE|" + row[0].value_or(""));
    }
    for (const char* arguments : {"VEHDB|MAKE|X", "|MAKE", "VEHDB", "-x|MAKE", "A|B|C|D|E", "VEHDB|MAKE;DROP",
                                  "' OR '1'='1|MAKE", "%|MODEL|MODEL|0_", "VEHDB|MODEL||05"})
        write(arguments);
    write(std::string("VEHDB|MODEL|MAKE|05\0COMDB|BODY", 31));
    return 0;
}
