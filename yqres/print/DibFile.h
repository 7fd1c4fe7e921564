// Pictures from .bmp files stretched into a rectangle of a page.
#pragma once

#include "yqres/print/PageState.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// One picture, loaded, drawn and freed by one Print; each call has its own, so
// pages on several threads may draw pictures at once.
class CDibFile {
public:
    // Draws the .bmp file named by the state's text over the state's rectangle
    // (the picture fills it; its aspect is not kept) and leaves the width and
    // height in the state's right and bottom. False, drawing nothing, when the
    // file cannot be read or is not a picture the reader accepts.
    bool Print(CPageState& state);

    // Reads and checks the file; any picture loaded before is freed first.
    bool Load(const std::filesystem::path& file);
    // Stretches the loaded picture over (x, y, width, height) in page units; false with none loaded.
    bool Draw(CPageState& state, int x, int y, int width, int height);
    void Free() { m_packed.clear(); }
    bool IsLoaded() const { return !m_packed.empty(); }
    // The loaded picture as a packed picture: header, colour table, rows.
    const std::vector<std::uint8_t>& GetPacked() const { return m_packed; }

private:
    std::vector<std::uint8_t> m_packed;
};
