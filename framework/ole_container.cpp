// Control hosting is not available yet: no container class, and no control ever takes a key.
#include "framework/ole_container.h"

ATOM RegisterContainerClass() { return 0; }

int ForwardControlAccelerator(HWND, const MSG*) { return 0; }
