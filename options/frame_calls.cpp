// The frame's procedures as the option dialogs reach them.
#include "options/frame_calls.h"

namespace {
OptionFrameCalls installed;
}

void SetOptionFrameCalls(const OptionFrameCalls& calls) { installed = calls; }

const OptionFrameCalls& FrameCalls() { return installed; }
