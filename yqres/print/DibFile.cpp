// Pictures from .bmp files stretched into a rectangle of a page.
#include "yqres/print/DibFile.h"

#include "platform/base/BmpFile.h"
#include "platform/base/FileIO.h"

using namespace platform::print;

// Loads the .bmp file named by a page state, stretches it over the state's rectangle and frees it
// again, all within Print. Load turns the reader's exceptions into false, and Draw refuses to work
// without a loaded picture or a device context. Print passes both failures on as its own result.
bool CDibFile::Print(CPageState& state)
{
    if (state.dc == nullptr || !Load(state.text))
        return false;
    const int x = state.left, y = state.top;
    const int width = state.right - state.left, height = state.bottom - state.top;
    // From here right and bottom hold sizes, not edges: left 100 and right 400 leave 300. This
    // stays so even if the drawing then fails, while a failed load leaves the rectangle as it was.
    state.right = width;
    state.bottom = height;
    const int bounds[4] = {x, y, width, height};
    state.dc->Escape(SET_BOUNDS, sizeof bounds, bounds, nullptr);
    const bool drawn = Draw(state, x, y, width, height);
    Free();
    return drawn;
}

bool CDibFile::Load(const std::filesystem::path& file)
{
    // Freed before the read, so a failed load leaves no picture, not the earlier one.
    Free();
    try {
        m_packed = platform::ReadBmpFile(file);
    } catch (const platform::CFileError&) {
        return false;
    } catch (const platform::CDibError&) {
        return false;
    }
    return true;
}

bool CDibFile::Draw(CPageState& state, int x, int y, int width, int height)
{
    if (!IsLoaded() || state.dc == nullptr)
        return false;
    return state.dc->StretchPackedDib(platform::CRect(x, y, x + width, y + height), m_packed) > 0;
}
