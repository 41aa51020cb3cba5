// VIRN: construction and release of the shared objects, and the active editor lookup.
#include "app/virn.h"

#include "app/paths.h"
#include "app/program_folder.h"
#include "framework/control_wrappers.h"
#include "framework/win32_helpers.h"
#include "app/toolbar_images.h"

#include <oaidl.h>

// Builds the objects VIRN owns, gives them up in a set order and finds the editor of the active
// document. The constructor fixes the settings path and creates the image lists, so their getters
// work from then on. Window handles arrive later through setters, and the functions here do
// nothing or return null until then.
VIRN* Application = nullptr;

namespace {
constexpr size_t kSettingsPathLimit = 259;
constexpr int kTabIconResource = 102;
}

VIRN::VIRN() {
    // Cut to at most 259 characters.
    settingsFilePath_ = JoinPath(ProgramFolder(), L"VIRN_FB.ini").substr(0, kSettingsPathLimit);
    findReplace_ = std::make_unique<CFindReplace>();
    images16_ = CreateToolbarImages16();
    imagesDisabled16_ = CreateToolbarImagesDisabled16();
    images24_ = CreateToolbarImages24();
    imagesDisabled24_ = CreateToolbarImagesDisabled24();
    tabImages_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kTabIconResource));
    if (tabImages_ && icon)
        ImageListAddIcon(tabImages_, icon);
    if (icon)
        DestroyIcon(icon);
}

VIRN::~VIRN() {
    // The documents go first, while the other shared objects still exist.
    openDocuments_.Clear();
    findReplace_.reset();
    // Setting null releases the reference still held.
    SetDocumentExplorer(nullptr);
    images16_.reset();
    imagesDisabled16_.reset();
    images24_.reset();
    imagesDisabled24_.reset();
    if (tabImages_)
        ImageList_Destroy(tabImages_);
}

HWND VIRN::GetActiveEditor() const {
    if (!mdiClient_)
        return nullptr;
    HWND active = MdiGetActive(mdiClient_);
    return active ? GetDlgItem(active, IDC_EDITOR) : nullptr;
}

void VIRN::SetDocumentExplorer(IDispatch* explorer) {
    // Setting the same pointer again must not release the reference in use.
    if (documentExplorer_ == explorer)
        return;
    if (documentExplorer_)
        documentExplorer_->Release();
    documentExplorer_ = explorer;
}

void VIRN::ShowStatusText(int field, const std::wstring& text) const {
    if (statusBar_)
        StatusSetText(statusBar_, field, text, 0);
}
