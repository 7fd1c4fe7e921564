// Writes the seed corpus of TcaPipeFileFuzz: the sample crash-avoidance test as the module's writer writes its pipe
// text file, with its channels' curve text files, and damaged forms of it.
#include "tools/sampledb/SampleTcaTest.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/tca/TcaData.h"
#include "yq/tca/TcaText.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A curve text file: one sample a line.
std::string CurveText(const std::vector<double>& samples, std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < samples.size() && k < count; ++k)
        text += yq::tca::DoubleToText(samples[k]) + "\n";
    return text;
}

// The input form: the curve files' count, their name bytes and lengths, their texts, then the pipe text.
std::string Seed(const std::vector<std::pair<std::uint8_t, std::string>>& curves, const std::string& pipe)
{
    std::string seed(1, static_cast<char>(curves.size()));
    for (const auto& [code, text] : curves) {
        seed += static_cast<char>(code);
        seed += static_cast<char>(text.size() & 0xFF);
        seed += static_cast<char>((text.size() >> 8) & 0xFF);
    }
    for (const auto& [code, text] : curves)
        seed += text;
    return seed + pipe;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: TcaPipeFileFuzzSeeds <folder>\n";
        return 2;
    }
    const fs::path folder(argv[1]);
    fs::create_directories(folder);
    try {
        yq::CTcaData test;
        yq::tools::FillTcaSampleTest(test);
        const platform::test::STempDir temporary("pipe-seeds");
        std::string path = (temporary.path / "sample.ev5").string();
        if (!test.WritePipeFile(path))
            throw std::runtime_error("The sample test was not written");
        const std::string pipe = platform::ReadFileText(path);

        // Four channels' first 200 samples (the files stay below 64 KiB), the fourth in three digits.
        std::vector<std::pair<std::uint8_t, std::string>> curves;
        for (const yq::CTcaInstInfo& c : test.GetInsts())
            if (curves.size() < 4)
                curves.emplace_back(static_cast<std::uint8_t>(c.CURNO | (curves.size() == 3 ? 0x80 : 0)),
                                    CurveText(c.Samples, 200));
        platform::WriteFileAtomic(folder / "sample", Seed(curves, pipe));
        platform::WriteFileAtomic(folder / "records", Seed({}, pipe));
        // A vehicle line one field short, and a file without its closing lines.
        std::string shortLine = pipe;
        if (const std::size_t pipeSign = shortLine.find('|', shortLine.find("----- VEHICLE -----"));
            pipeSign != std::string::npos)
            shortLine.erase(pipeSign, 1);
        platform::WriteFileAtomic(folder / "short", Seed({}, shortLine));
        platform::WriteFileAtomic(folder / "open", Seed({{1, "1\n\n2.5e3\n-x\n"}}, pipe.substr(0, pipe.size() / 2)));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
