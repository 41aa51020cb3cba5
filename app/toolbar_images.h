// The four toolbar image lists, 16 and 24 pixels, normal and disabled.
#pragma once

#include "framework/image_list.h"

#include <memory>

std::unique_ptr<CQelImageList> CreateToolbarImages16();
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled16();
std::unique_ptr<CQelImageList> CreateToolbarImages24();
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled24();
