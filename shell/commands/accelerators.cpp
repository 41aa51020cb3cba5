// Hands every accelerator row to the frame object, which builds and owns the table.
#include "shell/commands/accelerators.h"

#include "framework/narvo.h"
#include "shell/commands/accelerators_table.h"

static_assert(kAccelVirtKey == FVIRTKEY && kAccelShift == FSHIFT && kAccelControl == FCONTROL &&
              kAccelAlt == FALT, "accelerator flags are the ACCEL values");

HACCEL BuildAccelerators(CNarvo& frame) {
    for (const AccelRow& row : AcceleratorRows())
        frame.AddAccelEntry(row.flags, row.key, static_cast<WORD>(row.command));
    return frame.BuildAccelTable();
}
