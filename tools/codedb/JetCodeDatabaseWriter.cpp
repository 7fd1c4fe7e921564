// The code database as a small Jet 4 file.
#include "tools/codedb/CodeDatabaseWriter.h"

#include <stdexcept>

namespace yq::tools {

void WriteJetCodeDatabase(const std::filesystem::path&, const std::vector<SCodeTable>&)
{
    throw std::runtime_error("Jet files are not written yet.");
}

} // namespace yq::tools
