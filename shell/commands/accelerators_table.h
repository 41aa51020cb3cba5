// The editor's keyboard shortcuts as data: every entry of the accelerator table, in the order in
// which it is built.
#pragma once

#include <vector>

// ACCEL flag bits and the virtual-key codes the table uses (the Windows values).
constexpr unsigned char kAccelVirtKey = 0x01;
constexpr unsigned char kAccelShift = 0x04;
constexpr unsigned char kAccelControl = 0x08;
constexpr unsigned char kAccelAlt = 0x10;

struct AccelRow {
    unsigned char flags;  // always kAccelVirtKey plus the modifiers
    int key;              // virtual-key code; a letter's code is its upper-case character
    int command;
};

const std::vector<AccelRow>& AcceleratorRows();
