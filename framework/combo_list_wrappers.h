// Combo-box, list-box and edit-control messages as plain functions; indexes are the control's
// own, from 0, and the control's answer (CB_ERR, LB_ERR ...) is returned as it comes.
#pragma once

#include <windows.h>

#include <string>

// Combo box; a negative index means the selected item.
int ComboAddStringAnsi(HWND combo, const std::string& text);
int ComboAddString(HWND combo, const std::wstring& text);
int ComboGetCurSel(HWND combo);
LRESULT ComboGetItemData(HWND combo, int index);
std::wstring ComboGetItemText(HWND combo, int index);
int ComboGetLbTextLen(HWND combo, int index);
LRESULT ComboResetContent(HWND combo);
int ComboSetCurSel(HWND combo, int index);
int ComboSetDroppedWidth(HWND combo, int width);
int ComboSetItemData(HWND combo, int index, LPARAM data);

// List box; ListGetItemText takes a negative index as the selected item.
int ListAddString(HWND list, const std::wstring& text);
int ListDeleteString(HWND list, int index);
int ListGetCurSel(HWND list);
LRESULT ListGetItemData(HWND list, int index);
std::wstring ListGetItemText(HWND list, int index);
int ListGetTextLen(HWND list, int index);
int ListInsertString(HWND list, int index, const std::wstring& text);
LRESULT ListResetContent(HWND list);
int ListSetCurSel(HWND list, int index);
LRESULT ListSetHorizontalExtent(HWND list, int width);
int ListSetItemData(HWND list, int index, LPARAM data);
int ListFindStringExact(HWND list, int start, const std::wstring& text);

// Edit control
LRESULT EditLimitText(HWND edit, int maximum);
