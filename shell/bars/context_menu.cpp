// Builds the editor's context menu and leaves out what cannot be done at the moment; unlike the
// main menu, which grays such commands.
#include "shell/bars/context_menu.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/component_text.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "app/command_ids.h"
#include "shell/bars/context_menu_rules.h"

#include <windows.h>

// Appends every row first and then removes by command id what the active editor cannot do now, so
// earlier removals do not shift later ones. Equal selection start and end mean that nothing is
// selected: the rows needing a selection go, and a word that names an openable file adds an Open
// item after a separator. Undo, redo and paste are checked in either case. The menu returned is
// attached to no window, so the caller has to destroy it.
HMENU BuildEditorContextMenu(const std::string& word) {
    HMENU menu = CreatePopupMenu();
    for (const MenuRow& row : ContextMenuRows()) {
        if (row.flags & kMenuSeparator)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(row.id),
                        AnsiToWide(ComposeMenuCaption(UiTextOf(row.text), row.label)).c_str());
    }
    HWND editor = Application ? Application->GetActiveEditor() : nullptr;
    if (SciGetSelectionStart(editor) == SciGetSelectionEnd(editor)) {
        if (NamesOpenableFile(word)) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, IDM_CONTEXT_OPEN_FILE_AT_CARET, (L"Open " + ComponentTextToWide(editor, word)).c_str());
        }
        for (const MenuRow& row : ContextMenuRows())
            if (ContextItemNeedsSelection(row.id))
                RemoveMenu(menu, static_cast<UINT>(row.id), MF_BYCOMMAND);
    }
    if (!SciCanUndo(editor))
        RemoveMenu(menu, IDM_EDIT_UNDO, MF_BYCOMMAND);
    if (!SciCanRedo(editor))
        RemoveMenu(menu, IDM_EDIT_REDO, MF_BYCOMMAND);
    if (!SciCanPaste(editor))
        RemoveMenu(menu, IDM_EDIT_PASTE, MF_BYCOMMAND);
    return menu;
}
