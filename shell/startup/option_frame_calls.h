// Hands the option dialogs the frame's procedures they call (options/frame_calls.h).
#pragma once

void InstallOptionFrameCalls();
