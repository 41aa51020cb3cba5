// The common-control wrappers in one include: toolbar, status bar, tabs, combo and list boxes,
// edit controls.
#pragma once

#include "framework/combo_list_wrappers.h"
#include "framework/statusbar_wrappers.h"
#include "framework/tab_wrappers.h"
#include "framework/toolbar_wrappers.h"
