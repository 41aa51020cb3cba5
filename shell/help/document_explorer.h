// Document Explorer (Help 2) through its automation object "DExplore.AppObj", called by name.
// There is none under Wine: tests install their own acquirer and a fake object.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

// Attaches to a running Document Explorer or starts one; null when there is none. The caller
// owns the reference.
using ExplorerAcquirer = IDispatch* (*)();
IDispatch* AcquireDocumentExplorer();
ExplorerAcquirer SetExplorerAcquirer(ExplorerAcquirer acquirer);  // null: the real one

// The method named, with text arguments in order; the call's HRESULT.
HRESULT CallExplorer(IDispatch* explorer, const wchar_t* method, const std::vector<std::wstring>& args);
// Document Explorer's window, when there is one, restored and brought to the front.
void RaiseDocumentExplorerWindow();
