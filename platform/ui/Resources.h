// The program's resources by their ids: menus, toolbars, accelerators, strings, dialog templates, icons and bitmaps.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Rect.h"

#include <map>
#include <string>
#include <vector>

class QIcon;
class QImage;

namespace platform::ui {

// Menu item states, or-ed together.
namespace menu {
inline constexpr unsigned Checked = 1u << 0;
inline constexpr unsigned Grayed = 1u << 1;
} // namespace menu

// A command, a separator (id 0, no text) or a popup (its items).
struct MenuItem {
    int id{0};
    std::string text{}; // Windows-1252; "&" marks the mnemonic, "\t" the key shown
    unsigned state{0};
    std::vector<MenuItem> popup{};
};
inline MenuItem MenuSeparator()
{
    return {};
}
inline MenuItem MenuPopup(std::string text, std::vector<MenuItem> items)
{
    return {0, std::move(text), 0, std::move(items)};
}

// Buttons in order, 0 for a separator. The button images are the bitmap of the
// same id: a strip of buttonSize pictures, one per button (separators have none).
struct ToolbarResource {
    CSize buttonSize{16, 15};
    std::vector<int> buttons{};
};

// A key in Qt's portable text ("Ctrl+O", "Shift+F1", "Alt+Backspace", "Esc") and its command.
struct Accelerator {
    std::string key;
    int command{0};
};

// One table of all resources of the running program and its libraries (their
// ids do not overlap, as in one module). Programs and libraries add theirs at
// start-up, before windows are made from them. The framework's standard
// strings (prompts of the standard commands, the idle message, the key
// indicators) are there from the start; a program's own string replaces one.
class CResources {
public:
    static CResources& Get();

    void AddMenu(int id, std::vector<MenuItem> items);
    void AddToolbar(int id, ToolbarResource toolbar);
    void AddAccelerators(int id, std::vector<Accelerator> keys);
    void AddString(int id, std::string text);
    void AddStrings(const std::vector<std::pair<int, std::string>>& strings);
    void AddDialog(DialogTemplate dialogTemplate);
    // A picture from a file or a Qt resource (":/Quorlex/Toolbar.png"), or one made in memory.
    void AddBitmap(int id, const std::string& path);
    void AddBitmap(int id, const QImage& image);
    void AddIcon(int id, const std::string& path);

    const std::vector<MenuItem>* FindMenu(int id) const;
    const ToolbarResource* FindToolbar(int id) const;
    const std::vector<Accelerator>* FindAccelerators(int id) const;
    const DialogTemplate* FindDialog(int id) const;
    // The string, or an empty one (Windows-1252).
    std::string LoadString(int id) const;
    bool HasString(int id) const;
    // A null image or icon when there is none (or its file cannot be read).
    QImage LoadBitmap(int id) const;
    QIcon LoadIcon(int id) const;

private:
    CResources();

    std::map<int, std::vector<MenuItem>> m_menus;
    std::map<int, ToolbarResource> m_toolbars;
    std::map<int, std::vector<Accelerator>> m_accelerators;
    std::map<int, std::string> m_strings;
    std::map<int, DialogTemplate> m_dialogs;
    std::map<int, std::string> m_bitmapFiles;
    std::map<int, std::string> m_iconFiles;
    std::map<int, QImage>* m_bitmaps; // made in memory; QImage stays out of this header
};

// The status prompt of a command: its string up to "\n"; the tooltip: after it.
std::string CommandPrompt(int id);
std::string CommandTooltip(int id);
// A field of a document template string ("title\ndocName\nnewName\n..."), empty when missing.
std::string DocStringField(const std::string& docString, int index);

} // namespace platform::ui
