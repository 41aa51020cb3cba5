// CQelImageList: for now only the owned handle; loading arrives with the toolbar images.
#include "framework/image_list.h"

CQelImageList::~CQelImageList() {
    if (handle_)
        ImageList_Destroy(handle_);
}
