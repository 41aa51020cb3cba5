// The frame's accelerator table, built in code from the accelerator rows.
#pragma once

#include <windows.h>

class CNarvo;

HACCEL BuildAccelerators(CNarvo& frame);
