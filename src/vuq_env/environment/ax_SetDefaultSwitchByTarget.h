// The rules of the target system, step 7 of the default switches: which
// healing and approximation steps suit the receiving system, often with
// exceptions by source system.
#ifndef AX_SET_DEFAULT_SWITCH_BY_TARGET_H
#define AX_SET_DEFAULT_SWITCH_BY_TARGET_H

#include <cstdint>

struct AX_DEFAULT_SWITCH_OPTION;

// 0 after applying the rules of target iTarget for source iSource; 5 (and
// nothing changed) for a target without rules.
int st_SetDefaultSwitchByTarget(int32_t iSource, int32_t iTarget, const AX_DEFAULT_SWITCH_OPTION& zOption);

#endif
