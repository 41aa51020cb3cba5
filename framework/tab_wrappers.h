// Tab-control messages as plain functions; indexes are the control's own, from 0.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

int TabAppendItem(HWND tabs, int image, const std::wstring& text);
LRESULT TabDeleteAllItems(HWND tabs);
LRESULT TabDeleteItem(HWND tabs, int index);
int TabGetCurSel(HWND tabs);
int TabGetItemCount(HWND tabs);
HWND TabGetTooltips(HWND tabs);
int TabHitTest(HWND tabs, TCHITTESTINFO* info);
int TabSetCurSel(HWND tabs, int index);
HIMAGELIST TabSetImageList(HWND tabs, HIMAGELIST list);
LRESULT TabSetItemText(HWND tabs, int index, const std::wstring& text);
