// Toolbar image lists: empty until the toolbar bitmaps are loaded.
#include "shell/toolbar_images.h"

std::unique_ptr<CQelImageList> CreateToolbarImages16() { return std::make_unique<CQelImageList>(); }
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled16() { return std::make_unique<CQelImageList>(); }
std::unique_ptr<CQelImageList> CreateToolbarImages24() { return std::make_unique<CQelImageList>(); }
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled24() { return std::make_unique<CQelImageList>(); }
