// VIRN: the editor's application object, the hub of shared state. One instance, `Application`,
// lives from just after the language texts are loaded until after the message loop ends.
#pragma once

#include "app/settings_table.h"
#include "editing/find_replace.h"
#include "framework/image_list.h"
#include "framework/item_list.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

// Keeps the state that the parts of the editor share: window and menu handles, text lists, toolbar
// pictures, open documents and the settings. Handles are stored by plain setters and stay null
// until set, while the image lists, the find and replace object and the explorer reference belong
// to VIRN and end with it. Settings take another path: their accessors are generated from one list
// and go to the settings file through private helpers that take a SettingId. The forward
// declaration spares users of the header the COM headers.
struct IDispatch;

class VIRN {
public:
    VIRN();
    ~VIRN();
    // Not copyable, because a copy would destroy the tab image list and release the explorer a
    // second time.
    VIRN(const VIRN&) = delete;
    VIRN& operator=(const VIRN&) = delete;

    HWND GetActiveEditor() const;
    // Counts up before returning, so the first number is 1 and closing a document does not give
    // its number back.
    int NextUntitledNumber() noexcept { return ++untitledCounter_; }
    ItemList& GetOpenDocumentsList() noexcept { return openDocuments_; }
    // Dereferences without a check, which holds because the constructor creates the object and
    // only the destructor drops it.
    CFindReplace& GetFindReplace() noexcept { return *findReplace_; }
    // Hands out the pointer without AddRef; it stays valid only until the next SetDocumentExplorer
    // or the end of VIRN.
    IDispatch* GetDocumentExplorer() const noexcept { return documentExplorer_; }
    // Takes over the caller's reference without AddRef and releases the one held before. Null just
    // releases.
    void SetDocumentExplorer(IDispatch* explorer);

    const std::string& GetKeywordList() const noexcept { return keywordList_; }
    void SetKeywordList(std::string list) { keywordList_ = std::move(list); }
    const std::string& GetCompilerLog() const noexcept { return compilerLog_; }
    void SetCompilerLog(std::string log) { compilerLog_ = std::move(log); }
    // Template k (from 1) is entry k - 1 of both lists.
    const std::vector<std::string>& GetTemplateFiles() const noexcept { return templateFiles_; }
    // Set together with the descriptions, in the same order, since entries are matched by position
    // alone.
    void SetTemplateFiles(std::vector<std::string> files) { templateFiles_ = std::move(files); }
    const std::vector<std::string>& GetTemplateDescriptions() const noexcept { return templateDescriptions_; }
    void SetTemplateDescriptions(std::vector<std::string> d) { templateDescriptions_ = std::move(d); }

// Makes a getter and setter that copy a handle or counter. Nothing is checked or destroyed, so
// replacing a handle leaves the old one to whoever created it.
#define VIRN_PROPERTY(Type, Name, field) \
    Type Get##Name() const noexcept { return field; } \
    void Set##Name(Type value) noexcept { field = value; }
    VIRN_PROPERTY(HWND, MainWindow, mainWindow_)
    VIRN_PROPERTY(HWND, MdiClientWindow, mdiClient_)
    VIRN_PROPERTY(HWND, MainToolbar, mainToolbar_)
    VIRN_PROPERTY(HWND, SecondToolbar, secondToolbar_)
    VIRN_PROPERTY(HWND, ProcedureCombo, procedureCombo_)
    VIRN_PROPERTY(HWND, StatusBar, statusBar_)
    VIRN_PROPERTY(HWND, DocumentTabs, documentTabs_)
    VIRN_PROPERTY(HMENU, MainMenu, mainMenu_)
    VIRN_PROPERTY(HMENU, FileMenu, fileMenu_)
    VIRN_PROPERTY(HMENU, EditMenu, editMenu_)
    VIRN_PROPERTY(HMENU, SearchMenu, searchMenu_)
    VIRN_PROPERTY(HMENU, RunMenu, runMenu_)
    VIRN_PROPERTY(HMENU, ViewMenu, viewMenu_)
    VIRN_PROPERTY(HMENU, WindowMenu, windowMenu_)
    VIRN_PROPERTY(HMENU, OptionsMenu, optionsMenu_)
    VIRN_PROPERTY(HMENU, HelpMenu, helpMenu_)
    VIRN_PROPERTY(HMENU, DocumentationMenu, documentationMenu_)
    VIRN_PROPERTY(int, DocumentationItemCounter, documentationItemCounter_)
    VIRN_PROPERTY(HMENU, ToolsMenu, toolsMenu_)
    VIRN_PROPERTY(int, ToolItemCounter, toolItemCounter_)
    VIRN_PROPERTY(HMENU, RecentFilesMenu, recentFilesMenu_)
    VIRN_PROPERTY(HMENU, EditBlockMenu, editBlockMenu_)
    VIRN_PROPERTY(HMENU, EditCaseMenu, editCaseMenu_)
    VIRN_PROPERTY(HMENU, EditLineEndsMenu, editLineEndsMenu_)
#undef VIRN_PROPERTY

    HIMAGELIST GetToolbarImages16() const noexcept { return images16_->GetImageListHandle(); }
    // The image list still belongs to VIRN, so a toolbar using it must not destroy it.
    HIMAGELIST GetToolbarImagesDisabled16() const noexcept { return imagesDisabled16_->GetImageListHandle(); }
    HIMAGELIST GetToolbarImages24() const noexcept { return images24_->GetImageListHandle(); }
    HIMAGELIST GetToolbarImagesDisabled24() const noexcept { return imagesDisabled24_->GetImageListHandle(); }
    // Null when the list could not be created; the destructor allows for that.
    HIMAGELIST GetTabImages() const noexcept { return tabImages_; }
    // Writes one field of the status bar, when there is one.
    void ShowStatusText(int field, const std::wstring& text) const;

    // Settings: one getter and setter per row of app/settings_list.h, in table order (e.g.
    // `int GetUseTabs(); void SetUseTabs(int);`, `std::string GetQorWINPath();
    // void SetQorWINPath(const std::string&);`). Each reads or writes the settings file at once;
    // nothing is cached.
    const std::wstring& GetSettingsFilePath() const noexcept { return settingsFilePath_; }
// The row's Kind picks both the stored type and the argument type. The getters are not const,
// because reading a missing key can write its default and run the setter with its menu and editor
// changes.
#define VIRN_DECLARE_SETTING(Name, Key, Section, Kind, ...) \
    VIRN_SETTING_TYPE_##Kind Get##Name();                   \
    void Set##Name(VIRN_SETTING_ARG_##Kind value);
    VIRN_SETTINGS(VIRN_DECLARE_SETTING)
#undef VIRN_DECLARE_SETTING

    // Saved state: window placement and per-document bookmark files
    void RestoreWindowPlacement(HWND frame);
    void SaveWindowPlacement(HWND frame);
    void LoadBookmarks(const std::string& path);
    void SaveBookmarks(HWND editor, const std::string& path);

    // Recent files ("Recent files" of the settings file, oldest first, at most 99)
    int GetRecentFilesCount();
    void SetRecentFilesCount(int count);
    std::string GetRecentFile(int n);
    void CompactRecentFiles();
    void PurgeRecentFiles();
    void AddRecentFile(const std::string& path);
    BOOL RemoveRecentFile(int n);
    BOOL ClearRecentFiles();

private:
    // The generated accessors differ only in the id they stand for, so the shared rules for
    // numbers and texts are applied per table row.
    int GetNumberSetting(SettingId id);
    void SetNumberSetting(SettingId id, int value);
    std::string GetTextSetting(SettingId id);
    void SetTextSetting(SettingId id, const std::string& value);
    void ApplySettingEffects(const SettingDefinition& row, int value);

    HWND mainWindow_ = nullptr;
    // GetActiveEditor starts here, so it finds no editor while this is null.
    HWND mdiClient_ = nullptr;
    HWND mainToolbar_ = nullptr;
    HWND secondToolbar_ = nullptr;
    // While null, ShowStatusText drops its text silently.
    HWND statusBar_ = nullptr;
    HWND procedureCombo_ = nullptr;
    HWND documentTabs_ = nullptr;
    // Created in the constructor and kept until the destructor; the toolbar getters dereference
    // these four without a check.
    std::unique_ptr<CQelImageList> images16_;
    std::unique_ptr<CQelImageList> imagesDisabled16_;
    std::unique_ptr<CQelImageList> images24_;
    std::unique_ptr<CQelImageList> imagesDisabled24_;
    // A raw handle, unlike the four above, so the destructor has to destroy it itself.
    HIMAGELIST tabImages_ = nullptr;
    // The menu handles are borrowed; the destructor leaves them alone.
    HMENU mainMenu_ = nullptr;
    HMENU fileMenu_ = nullptr;
    HMENU editMenu_ = nullptr;
    HMENU searchMenu_ = nullptr;
    HMENU runMenu_ = nullptr;
    HMENU viewMenu_ = nullptr;
    HMENU windowMenu_ = nullptr;
    HMENU optionsMenu_ = nullptr;
    HMENU toolsMenu_ = nullptr;
    HMENU helpMenu_ = nullptr;
    HMENU documentationMenu_ = nullptr;
    HMENU recentFilesMenu_ = nullptr;
    HMENU editBlockMenu_ = nullptr;
    HMENU editCaseMenu_ = nullptr;
    HMENU editLineEndsMenu_ = nullptr;
    // Holds the last number handed out, 0 before the first untitled document.
    int untitledCounter_ = 0;
    std::string keywordList_;
    std::string compilerLog_;
    std::vector<std::string> templateFiles_;
    std::vector<std::string> templateDescriptions_;
    // Emptied first in the destructor, ahead of the objects declared after it.
    ItemList openDocuments_;
    std::unique_ptr<CFindReplace> findReplace_;
    // Counts as one owned COM reference; change it only through SetDocumentExplorer, or that
    // reference is lost.
    IDispatch* documentExplorer_ = nullptr;
    int documentationItemCounter_ = 0;
    int toolItemCounter_ = 0;
    // Set once in the constructor from the program's folder; there is no setter.
    std::wstring settingsFilePath_;
};

// The one application object of the run (null before start-up creates it and after release).
extern VIRN* Application;

// The child window id of the editor control in a document window. GetActiveEditor looks it up by
// this id, so whatever creates the control must use it too.
constexpr int IDC_EDITOR = 101;
