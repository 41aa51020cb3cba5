// A refused insertion is emptied (SCI_CHANGEINSERTION) and the document made read-only while the
// component finishes it: an empty insertion still records an undo action and leaves the save
// point, a read-only buffer records nothing. Every later change of the same command is refused
// by the read-only state, so the command cannot go on with half its text. When its calls have
// returned, what it had changed before is taken back by one undo where that step is exactly its
// own, and the selection and scroll position are put back.
#include "editing/insert_room.h"

#include "editing/insert_room_rules.h"
#include "framework/heap_room.h"
#include "framework/room_seam.h"
#include "framework/sci_library.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

struct View {
    LRESULT anchor = 0;
    LRESULT caret = 0;
    LRESULT firstLine = 0;
    LRESULT xOffset = 0;
};

// What one command did to one editor, from its first change on.
struct EditorCommand {
    HWND editor = nullptr;
    View view;
    CommandChanges changes;
    bool refused = false;
};

std::vector<EditorCommand> commands;
bool settling = false;
unsigned refusedCount = 0;

LRESULT Send(HWND editor, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(editor, message, wParam, lParam);
}

View ViewOf(HWND editor) {
    return {Send(editor, SCI_GETANCHOR), Send(editor, SCI_GETCURRENTPOS), Send(editor, SCI_GETFIRSTVISIBLELINE),
            Send(editor, SCI_GETXOFFSET)};
}

void Show(HWND editor, const View& view) {
    Send(editor, SCI_SETSEL, static_cast<WPARAM>(view.anchor), view.caret);
    Send(editor, SCI_SETFIRSTVISIBLELINE, static_cast<WPARAM>(view.firstLine));
    Send(editor, SCI_SETXOFFSET, static_cast<WPARAM>(view.xOffset));
}

EditorCommand* Find(HWND editor) {
    auto at = std::find_if(commands.begin(), commands.end(), [editor](const EditorCommand& c) { return c.editor == editor; });
    return at == commands.end() ? nullptr : &*at;
}

// Before a command's first change of an editor. A change from outside every call (a drop from
// another program) has no command to follow: it is not recorded.
EditorCommand* Begin(HWND editor) {
    if (!InSciCall())
        return Find(editor);
    RunWhenSciCallsReturn(SettleRefusedInsertions);
    if (EditorCommand* known = Find(editor))
        return known;
    commands.push_back({editor, ViewOf(editor), {}, false});
    return &commands.back();
}

bool HasRoomFor(HWND editor, const SCNotification& notice) {
    if (InsertionRoomRefused())
        return false;
    const auto length = static_cast<size_t>(std::max<LRESULT>(Send(editor, SCI_GETLENGTH), 0));
    if (length < kRoomCheckedFrom)
        return true;
    const auto inserted = static_cast<size_t>(std::max<Sci_Position>(notice.length, 0));
    const size_t lineEnds = notice.text ? LineEndsIn(std::string_view(notice.text, inserted)) : inserted;
    const auto lines = static_cast<size_t>(std::max<LRESULT>(Send(editor, SCI_GETLINECOUNT), 0));
    const GrowthBlocks blocks = BlocksForInsertion(length, lines, inserted, lineEnds);
    return HeapHasRoomFor(blocks.data(), blocks.size());
}

void Refuse(HWND editor, EditorCommand* command) {
    Send(editor, SCI_CHANGEINSERTION, 0, reinterpret_cast<LPARAM>(""));
    Send(editor, SCI_SETREADONLY, 1);
    ++refusedCount;
    if (command) {
        command->refused = true;
    } else {
        commands.push_back({editor, ViewOf(editor), {}, true});
    }
}

// A refused command's editor writable again, with what it changed taken back where one undo
// does exactly that; otherwise its earlier changes stay, and so does the view they left.
void Settle(const EditorCommand& command) {
    if (!command.refused || !IsWindow(command.editor))
        return;
    Send(command.editor, SCI_SETREADONLY, 0);
    const bool takenBack = OneUndoTakesBack(command.changes);
    if (takenBack)
        Send(command.editor, SCI_UNDO);
    if (takenBack || command.changes.count == 0)
        Show(command.editor, command.view);
}

}  // namespace

bool OnDocumentChange(HWND editor, const SCNotification& notice) {
    if (settling)
        return false;
    const int type = notice.modificationType;
    if (type & SC_MOD_INSERTCHECK) {
        EditorCommand* command = Begin(editor);
        if (HasRoomFor(editor, notice))
            return false;
        Refuse(editor, command);
        return true;
    }
    if (type & SC_MOD_BEFOREDELETE) {
        Begin(editor);
    } else if ((type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) && notice.length > 0) {
        if (EditorCommand* command = Find(editor))
            AddChange(command->changes, (type & SC_STARTACTION) != 0,
                      (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0);
    }
    return false;
}

void SettleRefusedInsertions() {
    if (settling)
        return;
    settling = true;
    const std::vector<EditorCommand> done = std::move(commands);
    commands.clear();
    for (const EditorCommand& command : done)
        Settle(command);
    settling = false;
}

unsigned RefusedInsertionCount() { return refusedCount; }

EditorCommandCall::EditorCommandCall(HWND editor) {
    if (editor && !settling)
        Begin(editor);
}
