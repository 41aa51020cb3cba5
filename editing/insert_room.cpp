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
#include <optional>
#include <string_view>
#include <vector>

namespace {

// A document editor, asked through its direct function: the questions come with every change.
struct Component {
    HWND window = nullptr;
    intptr_t direct = 0;

    static Component Of(HWND editor) {
        return {editor, static_cast<intptr_t>(SendMessageW(editor, SCI_GETDIRECTPOINTER, 0, 0))};
    }
    LRESULT Call(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) const {
        return static_cast<LRESULT>(SciCallDirect(direct, message, wParam, lParam));
    }
};

struct View {
    LRESULT anchor = 0;
    LRESULT caret = 0;
    LRESULT firstLine = 0;
    LRESULT xOffset = 0;
};

// What one command did to one editor, from its first change on.
struct EditorCommand {
    Component editor;
    View view;
    CommandChanges changes;
    bool refused = false;
};

std::vector<EditorCommand> commands;
bool settling = false;
unsigned refusedCount = 0;

View ViewOf(const Component& editor) {
    return {editor.Call(SCI_GETANCHOR), editor.Call(SCI_GETCURRENTPOS), editor.Call(SCI_GETFIRSTVISIBLELINE),
            editor.Call(SCI_GETXOFFSET)};
}

void Show(const Component& editor, const View& view) {
    editor.Call(SCI_SETSEL, static_cast<uintptr_t>(view.anchor), view.caret);
    editor.Call(SCI_SETFIRSTVISIBLELINE, static_cast<uintptr_t>(view.firstLine));
    editor.Call(SCI_SETXOFFSET, static_cast<uintptr_t>(view.xOffset));
}

EditorCommand* Find(HWND editor) {
    auto at = std::find_if(commands.begin(), commands.end(),
                           [editor](const EditorCommand& c) { return c.editor.window == editor; });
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
    const Component component = Component::Of(editor);
    commands.push_back({component, ViewOf(component), {}, false});
    return &commands.back();
}

// The room left in the text's buffer, from two pointers into it that move nothing: the text
// before the gap starts at the buffer, the text after it at the gap's end (Scintilla 5.3.3,
// SplitVector::RangePointer). Not known while the gap is at the start.
std::optional<size_t> TextGap(const Component& editor) {
    const LRESULT gapAt = editor.Call(SCI_GETGAPPOSITION);
    if (gapAt <= 0)
        return std::nullopt;
    const auto* buffer = reinterpret_cast<const char*>(editor.Call(SCI_GETRANGEPOINTER, 0, 0));
    const auto* afterGap = reinterpret_cast<const char*>(editor.Call(SCI_GETRANGEPOINTER, static_cast<uintptr_t>(gapAt), 0));
    if (!buffer || afterGap < buffer + gapAt)
        return std::nullopt;
    return static_cast<size_t>(afterGap - buffer - gapAt);
}

bool HasRoomFor(const Component& editor, const SCNotification& notice) {
    if (InsertionRoomRefused())
        return false;
    const auto length = static_cast<size_t>(std::max<LRESULT>(editor.Call(SCI_GETLENGTH), 0));
    if (length < kRoomCheckedFrom)
        return true;
    const auto inserted = static_cast<size_t>(std::max<Sci_Position>(notice.length, 0));
    const size_t lineEnds = notice.text ? LineEndsIn(std::string_view(notice.text, inserted)) : inserted;
    const auto lines = static_cast<size_t>(std::max<LRESULT>(editor.Call(SCI_GETLINECOUNT), 0));
    const GrowthBlocks blocks = BlocksForInsertion(length, lines, inserted, lineEnds, TextGap(editor));
    return HeapHasRoomFor(blocks.data(), blocks.size());
}

void Refuse(const Component& editor, EditorCommand* command) {
    editor.Call(SCI_CHANGEINSERTION, 0, reinterpret_cast<intptr_t>(""));
    editor.Call(SCI_SETREADONLY, 1);
    ++refusedCount;
    if (command)
        command->refused = true;
    else
        commands.push_back({editor, ViewOf(editor), {}, true});
}

// A refused command's editor writable again, with what it changed taken back where one undo
// does exactly that; otherwise its earlier changes stay, and so does the view they left.
void Settle(const EditorCommand& command) {
    const Component& editor = command.editor;
    if (!command.refused || !IsWindow(editor.window))
        return;
    editor.Call(SCI_SETREADONLY, 0);
    const bool takenBack = OneUndoTakesBack(command.changes);
    if (takenBack)
        editor.Call(SCI_UNDO);
    if (takenBack || command.changes.count == 0)
        Show(editor, command.view);
}

}  // namespace

bool OnDocumentChange(HWND editor, const SCNotification& notice) {
    if (settling)
        return false;
    const int type = notice.modificationType;
    if (type & SC_MOD_INSERTCHECK) {
        EditorCommand* command = Begin(editor);
        const Component component = command ? command->editor : Component::Of(editor);
        if (HasRoomFor(component, notice))
            return false;
        Refuse(component, command);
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
