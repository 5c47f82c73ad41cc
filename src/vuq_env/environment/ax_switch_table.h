// The fixed table of the kernel's 324 numbered switches.
#ifndef AX_SWITCH_TABLE_H
#define AX_SWITCH_TABLE_H

#include <cstdint>

// Switches are numbered 0 to AX_NUM_SWITCH - 1.
constexpr int AX_NUM_SWITCH = 324;

struct KacSwitchTableEntry {
    // Also the name of the environment variable that overrides the switch;
    // empty for the ten numbers that carry no meaning.
    const char* acName;
    // The value the common base of the defaults gives the switch.
    uint8_t uBaseDefault;
    // Left as it was by the defaults (the output and healing-mode switches).
    bool bKept;
};

// The row of a switch; null for a number outside 0 to AX_NUM_SWITCH - 1.
const KacSwitchTableEntry* st_GetSwitchTableEntry(int iSwitch);

#endif
