// Sweep direction of a NURBS surface carrying the tabulated-cylinder form.
#ifndef GM_CHECK_SWEEP_DIR_H
#define GM_CHECK_SWEEP_DIR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piDir 0 when the straight sweep runs in u, 1 in v, -1 not decided
// (also on failure). Iso curves sweep alike when their chords lie within
// dAngleDeg degrees. 0; 1 "NULL pointer"; 2 type unreadable; 3 "Input
// surface is not tabcyl"; 10 counts; 11, 12 the straight iso-line tests;
// 21, 22 the chord test of u, v.
int32_t gm_CheckSweepDir(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int32_t* piDir);

#endif
