// Every operation works on ToolsDatabaseHandle; the list box shows one item per record, by the
// record's trimmed name.
#include "toolsmgr/tools_database.h"

#include "framework/control_wrappers.h"
#include "framework/dialog_responders.h"
#include "framework/text_convert.h"
#include "framework/tool_record.h"
#include "framework/win32_helpers.h"
#include "toolsmgr/tools_ids.h"
#include "toolsmgr/tools_texts.h"
#include "toolsmgr/tools_window.h"

int ToolsDatabaseHandle = 0;

namespace {

ToolStore store;

constexpr int kCapacity = static_cast<int>(kToolRecordSize);

// The record text a read returned: empty when there is none.
std::string RecordText(int length, const char* buffer) {
    return length <= 0 ? std::string() : std::string(buffer, static_cast<size_t>(length < kCapacity ? length : kCapacity));
}

std::string ControlText(HWND window, int id) {
    return WideToAnsi(GetWindowTextString(ToolControl(window, id)));
}

void RefuseField(HWND window, int id, const std::wstring& text) {
    ShowToolError(window, text);
    SetFocus(ToolControl(window, id));
}

std::wstring FailureText(int result, int text) {
    return ToolTextWide(2) + L" " + std::to_wstring(result) + ToolTextWide(text);
}

// A folder, or a name with wildcards that the file search would match to another file, is no tool.
bool IsToolFile(const std::string& path) {
    return path.find_first_of("*?") == std::string::npos && RegularFileExists(AnsiToWide(path));
}

// One list item per name: an item that differs from the name only in letter case is renamed.
void SelectSavedItem(HWND list, const std::wstring& name) {
    int index = ListFindStringExact(list, 0, name);
    if (index >= 0 && ListGetItemText(list, index) != name) {
        ListDeleteString(list, index);
        index = LB_ERR;
    }
    if (index < 0)
        index = ListAddString(list, name);
    ListSetCurSel(list, index);
}

ToolFields FieldsOf(HWND window) {
    ToolFields tool;
    tool.name = ControlText(window, IDC_TOOL_NAME);
    tool.path = ControlText(window, IDC_TOOL_PATH);
    tool.arguments = ControlText(window, IDC_TOOL_ARGUMENTS);
    tool.showInMenu = SendMessageW(ToolControl(window, IDC_TOOL_SHOW_IN_MENU), BM_GETCHECK, 0, 0) == BST_CHECKED;
    return tool;
}

}  // namespace

ToolStore SetToolStore(const ToolStore& replacement) {
    ToolStore previous = store;
    store = replacement;
    return previous;
}

HWND ToolControl(HWND window, int id) { return GetDlgItem(window, id); }

void ShowToolError(HWND window, const std::wstring& text) {
    AskMessageBox(window, text, MB_ICONERROR, ToolTextWide(500));
}

void SetToolStatus(HWND window, const std::wstring& text) {
    StatusSetText(ToolControl(window, IDC_TOOLS_STATUS), 0, text);
}

int CreateToolsDatabase(const std::wstring& path) {
    std::string keySpec = DatabaseKeySpec(kToolKeyName, kToolKeyLength);
    return trm_Create(path.c_str(), reinterpret_cast<const unsigned char*>(keySpec.data()), 0);
}

// Records come in key order; the list sorts its items itself.
int FillToolList(HWND window) {
    HWND list = ToolControl(window, IDC_TOOLS_LIST);
    char buffer[kCapacity];
    std::string record = RecordText(trm_GetFirst(ToolsDatabaseHandle, 1, buffer, kCapacity), buffer);
    int count = 0;
    while (!record.empty()) {
        PumpDialogMessages(window);
        ListAddString(list, AnsiToWide(ReadToolRecord(record).name));
        ++count;
        record = RecordText(trm_GetNext(ToolsDatabaseHandle, buffer, kCapacity), buffer);
    }
    return count;
}

// The record is read by its list item's text, cut to the key's width; only a record whose
// name is that text (any case) belongs to the item.
std::optional<std::string> FindSelectedToolRecord(HWND window) {
    if (ToolsDatabaseHandle == 0)
        return std::nullopt;
    HWND list = ToolControl(window, IDC_TOOLS_LIST);
    int index = ListGetCurSel(list);
    if (index < 0)
        return std::nullopt;
    std::string key = WideToAnsi(ListGetItemText(list, index)).substr(0, kToolNameWidth);
    char buffer[kCapacity];
    std::string record = RecordText(trm_GetEqualOrGreater(ToolsDatabaseHandle, 1, key.data(),
                                                          static_cast<int>(key.size()), buffer, kCapacity),
                                    buffer);
    if (!ToolRecordHasKey(record, key))
        return std::nullopt;
    return record;
}

// A name that exists keeps its record until the new one replaces it: the record that Insert
// made current is updated in place, and success is shown only when that worked. -1: refused.
int SaveTool(HWND window) {
    ToolFields tool = FieldsOf(window);
    if (tool.name.empty()) {
        RefuseField(window, IDC_TOOL_NAME, ToolTextWide(467));
        return -1;
    }
    if (tool.path.empty()) {
        RefuseField(window, IDC_TOOL_PATH, ToolTextWide(174));
        return -1;
    }
    if (!IsToolFile(tool.path)) {
        RefuseField(window, IDC_TOOL_PATH, ToolTextWide(174) + L" : " + AnsiToWide(tool.path));
        return -1;
    }
    std::string record = BuildToolRecord(tool);
    int length = static_cast<int>(record.size());
    int result = store.insert(ToolsDatabaseHandle, record.data(), length);
    if (result == TRM_KEY_PRESENT)
        result = store.update(ToolsDatabaseHandle, record.data(), length);
    if (result != TRM_OK) {
        ShowToolError(window, FailureText(result, 501));
        return result;
    }
    SelectSavedItem(ToolControl(window, IDC_TOOLS_LIST), AnsiToWide(ReadToolRecord(record).name));
    ShowSelectedTool(window);
    SetToolStatus(window, ToolTextWide(491));  // after the fields, whose showing writes the path there
    return result;
}

void DeleteSelectedTool(HWND window) {
    if (!FindSelectedToolRecord(window))
        return;
    int result = store.remove(ToolsDatabaseHandle);
    if (result != TRM_OK) {
        ShowToolError(window, FailureText(result, 502));
        return;
    }
    SetToolStatus(window, ToolTextWide(492));
    HWND list = ToolControl(window, IDC_TOOLS_LIST);
    ListDeleteString(list, ListGetCurSel(list));
    ListSetCurSel(list, 0);
    ShowSelectedTool(window);
}
