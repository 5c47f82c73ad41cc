// Source systems whose loops are written in a direction that can be trusted
// (outer loops with the face on their left).
#ifndef AX_IS_BELIEVE_LOOP_DIR_SYSTEM_H
#define AX_IS_BELIEVE_LOOP_DIR_SYSTEM_H

#include <cstdint>

// 1 for the CAD ids 105, 108, 109, 114 to 116, 135, 138, 149, 160, 164 and
// 184; else 0.
int ax_IsBelieveLoopDirSystem(int32_t iCadId);

#endif
