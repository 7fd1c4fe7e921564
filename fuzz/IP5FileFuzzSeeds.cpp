// Writes the seed corpus of IP5FileFuzz: intrusion files written by the IP5 writer, the long form and damaged texts.
#include "fuzz/FuzzSeeds.h"
#include "platform/base/FileIO.h"
#include "yq/ev5/IP5File.h"
#include "yq/model/tests/ListLine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using yq::fuzz::kLongLine;
using yq::test::Repeated;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    yq::CIP5File file;
    // Odd points get vehicle 2 and LTOE, even ones vehicle 1 and RTOE. The coordinates mix signs,
    // whole numbers and fractions such as 1/3 that no decimal text holds exactly, so the writer
    // has to round them.
    for (int n = 1; n <= 7; ++n) {
        auto point = std::make_shared<yq::veh::CIntrusion>();
        point->SetVEHNO(1 + n % 2);
        point->SetIPNO(n);
        point->SetIPLOC(n % 2 ? "LTOE" : "RTOE");
        point->SetBIX(-120.5 + n);
        point->SetBIY(300.25 * n);
        point->SetBIZ(1.0 / n);
        point->SetAIX(-100 - n);
        point->SetAIY(301);
        point->SetAIZ(n / 3.0);
        point->SetTSTREF("4711-" + std::to_string(n));
        file.GetIntrusions().push_back(point);
    }
    std::string text;
    file.Write(text);
    std::string crlf;
    // Each LF becomes CR LF; both branches build a std::string so that the conditional has one
    // type.
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The cuts at half the text's size ignore line ends, so they can fall inside a record. The
    // complete hand-written points have ten fields, as many as the loop above sets; others have
    // too few or too many, or hold numbers in unusual forms such as 1e5, nan, .5 and 5. to try the
    // number reading.
    const std::vector<std::string> seeds = {
        text,
        crlf,
        text.substr(0, text.size() / 2),
        "x|4711-L|2|4|RTOE| 1|2.|3|4|5|6\n\n1|3|LTOE|1|2|3|4|5|6|R\n----- END -----\n1|2\n",
        "# Source: Intrusion Data\n----- INTRUSION -----\n||||||||||\n-1|+2|a b|1e5|-0|nan|inf|.5|5.|\n",
        // Long lines: of "|", without "|", many short ones, and a point with a long location.
        "----- INTRUSION -----\n" + std::string(kLongLine, '|') + "\n",
        text.substr(0, text.size() / 2) + std::string(kLongLine, 'x') + "\n" + text.substr(text.size() / 2),
        "----- INTRUSION -----\n" + Repeated("#\n\n", 2000) + "1|2|LTOE|1|2|3|4|5|6|R\n",
        "1|2|" + std::string(kLongLine, 'L') + "|1|2|3|4|5|6|R\n----- END -----\n",
    };
    // The nine texts become seed0 to seed8 by their order in the list.
    int n = 0;
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
    return 0;
}
