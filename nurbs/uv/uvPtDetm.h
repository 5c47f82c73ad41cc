// Pole and seam determination of the passing points of one round: which
// points lie on a pole or on the seam of the surface, on which side, and how
// their (u, v) move so that consecutive points stay on one sheet; then the
// table of parts with its pole entries and part kinds.
#ifndef UV_PT_DETM_H
#define UV_PT_DETM_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"

extern "C" {

// Classifies the table in place and hands out the parts table (*ppzParts
// null on entry; a new block) with the summary codes of the pole and seam
// sides met (*piPole, *piSeam: 0, 11 .. 13, 21 .. 23; the seam code may also
// be 14 or 24 when the seam points decided both ways). 0; a negative value,
// nothing pushed, when the samples near a pole at the curve's ends are too
// sparse; else a code.
int uvPtDetm(UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzParts, int32_t* piPole, int32_t* piSeam);

// Pole side of every point and the pole summary of the table.
int ap_SetPoleFlags(UV_PASS_TABLE* pzTable, int32_t* piPole);

// Seam side of every point, seam points moved next to their neighbours, the
// seam adjustment of the whole table; the pole sides again when a move may
// have changed them.
int ap_SetAndAdjustSeamFlags(UV_PASS_TABLE* pzTable, int32_t* piPole, int32_t* piSeam);

} // extern "C"

#endif
