// The resource table of the program, with the framework's standard strings.
#include "platform/ui/Resources.h"

#include "platform/ui/FrameworkIds.h"

#include <QIcon>
#include <QImage>
#include <QString>

namespace platform::ui {

// Keeps the program's resources in one map per kind, keyed by id, inside the single object that
// Get makes on its first call. The Add methods fill the maps and a later entry for an id replaces
// the earlier one, which is how a program's strings win over the standard ones set by the
// constructor. Menus, toolbars, accelerators and dialogs are handed out as pointers into the maps,
// strings and pictures by value. The free functions at the end cut single fields out of strings at
// their newlines.
CResources& CResources::Get()
{
    static CResources* resources = new CResources; // lives as long as the program's windows
    return *resources;
}

CResources::CResources() : m_bitmaps(new std::map<int, QImage>)
{
    // Entries without a newline, such as the idle message and the key indicators, are all prompt:
    // CommandTooltip gives an empty string for them.
    m_strings = {
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
    };
}

void CResources::AddMenu(int id, std::vector<MenuItem> items)
{
    // Replacing a menu keeps a pointer from an earlier FindMenu valid, since the map entry stays,
    // but pointers to its old items dangle.
    m_menus[id] = std::move(items);
}

void CResources::AddToolbar(int id, ToolbarResource toolbar)
{
    m_toolbars[id] = std::move(toolbar);
}

void CResources::AddAccelerators(int id, std::vector<Accelerator> keys)
{
    m_accelerators[id] = std::move(keys);
}

void CResources::AddString(int id, std::string text)
{
    m_strings[id] = std::move(text);
}

void CResources::AddStrings(const std::vector<std::pair<int, std::string>>& strings)
{
    for (const auto& [id, text] : strings)
        m_strings[id] = text;
}

void CResources::AddDialog(DialogTemplate dialogTemplate)
{
    const int id = dialogTemplate.id;
    m_dialogs[id] = std::move(dialogTemplate);
}

void CResources::AddBitmap(int id, const std::string& path)
{
    // LoadBitmap looks in memory first, so an older image left here would hide the new file.
    m_bitmaps->erase(id);
    m_bitmapFiles[id] = path;
}

void CResources::AddBitmap(int id, const QImage& image)
{
    // Drops the path so that an id is in one of the two bitmap maps at a time and the last
    // AddBitmap counts.
    m_bitmapFiles.erase(id);
    (*m_bitmaps)[id] = image;
}

void CResources::AddIcon(int id, const std::string& path)
{
    m_iconFiles[id] = path;
}

// Gives a pointer into the map, or null for an unknown id. A std::map does not move its entries,
// so the pointer outlives later additions of other ids.
template <class Map>
static const typename Map::mapped_type* Find(const Map& map, int id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

const std::vector<MenuItem>* CResources::FindMenu(int id) const
{
    return Find(m_menus, id);
}

const ToolbarResource* CResources::FindToolbar(int id) const
{
    return Find(m_toolbars, id);
}

const std::vector<Accelerator>* CResources::FindAccelerators(int id) const
{
    return Find(m_accelerators, id);
}

const DialogTemplate* CResources::FindDialog(int id) const
{
    return Find(m_dialogs, id);
}

std::string CResources::LoadString(int id) const
{
    const std::string* text = Find(m_strings, id);
    // A missing string and an empty one look the same here; HasString tells them apart.
    return text != nullptr ? *text : std::string();
}

bool CResources::HasString(int id) const
{
    return m_strings.count(id) != 0;
}

QImage CResources::LoadBitmap(int id) const
{
    if (const QImage* image = Find(*m_bitmaps, id))
        return *image;
    const std::string* path = Find(m_bitmapFiles, id);
    // The file is read and decoded again on each call, as only pictures made in memory are kept.
    return path != nullptr ? QImage(QString::fromStdString(*path)) : QImage();
}

QIcon CResources::LoadIcon(int id) const
{
    const std::string* path = Find(m_iconFiles, id);
    return path != nullptr ? QIcon(QString::fromStdString(*path)) : QIcon();
}

std::string CommandPrompt(int id)
{
    const std::string text = CResources::Get().LoadString(id);
    // Without a newline find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}

std::string CommandTooltip(int id)
{
    const std::string text = CResources::Get().LoadString(id);
    const std::size_t newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

std::string DocStringField(const std::string& docString, int index)
{
    // Field 1 of "title\nDoc\nNew": the loop moves start from 0 to 6, the next newline is at 9,
    // and substr(6, 3) gives "Doc".
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = docString.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    // For the last field find gives npos; npos - start is still past the end, so substr stops at
    // the end of the text.
    return docString.substr(start, docString.find('\n', start) - start);
}

} // namespace platform::ui
