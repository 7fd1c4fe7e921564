// Removing what a run made when it fails: a snapshot of the path taken before, compared after.
#include "platform/base/MadeFiles.h"

#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A link counts as existing, dangling or not: it is never taken for something made.
bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Every entry below the folder; links to folders are not followed.
template <class Visit>
void Walk(const fs::path& folder, Visit visit)
{
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!visit(it->path()))
            it.disable_recursion_pending();
}

} // namespace

CMadeFiles::CMadeFiles(const fs::path& path) : m_path(path)
{
    if (path.empty())
        return;
    for (fs::path p = path; !Exists(p);) {
        m_missing = p;
        const fs::path parent = p.parent_path();
        if (parent.empty() || parent == p)
            break;
        p = parent;
    }
    if (m_missing.empty())
        Walk(m_path, [this](const fs::path& entry) {
            m_before.insert(entry);
            return true;
        });
}

CMadeFiles::~CMadeFiles()
{
    if (m_keep || m_path.empty())
        return;
    std::error_code ec;
    if (!m_missing.empty()) {
        fs::remove_all(m_missing, ec);
        return;
    }
    // Collected first: a folder is not changed while it is walked.
    std::vector<fs::path> made;
    Walk(m_path, [&](const fs::path& entry) {
        if (m_before.contains(entry))
            return true;
        made.push_back(entry);
        return false;
    });
    for (const fs::path& entry : made)
        fs::remove_all(entry, ec);
}

} // namespace platform
