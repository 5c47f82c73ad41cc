// Seam alignment of the parameter curves of a chain on a closed surface.
// Each piece carries a seam summary code (0, 11, 12, 13, 21, 22, 23 of the
// passing-point table): 13 and 23 mark pieces along the seam whose side is
// not decided.
#ifndef UV_UV_ALIN_H
#define UV_UV_ALIN_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Gives every 13 (23) piece the side of the piece before it and moves all
// its control points onto that end of the surface's u (v) range. The flags
// are read only. 0; 1 .. 4 a missing input, 5 both 13 and 23 pieces, 6 out
// of memory, 7 .. 20 "strange connection ?"; logged under "uvUVAlin".
int uvUVAlin(int32_t nCurve, NW_CURVE** apzUv, const int32_t* aiSeam, const NF_SURFACE* pzSurface);

// Within each run of seam pieces between pieces off the seam, marks as
// undecided (13, 23) the minority side and one piece of each pair that
// jumps across the seam, so that uvUVAlin can move them. The curves are
// read only. 0; 10 count not positive, 20 null flags, 30 a run failed,
// 40 null curves; logged under "uvUVAlignPartTouch".
int uvUVAlignPartTouch(int32_t nCurve, NW_CURVE* const* apzUv, int32_t* aiSeam);

// *piJump 1 when the end of a curve and the start of the next differ by
// more than 0.99 in u or in v (a jump across a normalised seam); returns
// the difference computed last (in v).
double st_IsJumpAcrossSeam(const NW_CURVE* pzUv, const NW_CURVE* pzNext, int32_t* piJump);

} // extern "C"

#endif
