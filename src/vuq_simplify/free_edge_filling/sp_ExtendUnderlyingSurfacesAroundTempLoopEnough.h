// Before the faces around a free-edge loop are intersected to close it,
// their surfaces are extended across the gap, far enough to meet.
#ifndef SP_EXTEND_UNDERLYING_SURFACES_AROUND_TEMP_LOOP_ENOUGH_H
#define SP_EXTEND_UNDERLYING_SURFACES_AROUND_TEMP_LOOP_ENOUGH_H

#include "hdr/ax_ElementRecord.h"

// Result codes, by the failing step.
enum : int {
    SP_EXT_RC_TOL = 1,
    SP_EXT_RC_LENGTH = 11,
    SP_EXT_RC_LOOP_UVC = 12,
    SP_EXT_RC_RELATED_FACE = 13,
    SP_EXT_RC_SURFACE = 15,
    SP_EXT_RC_CONTINUITY = 16,
    SP_EXT_RC_PREV_UVC = 21,
    SP_EXT_RC_NEXT_UVC = 22,
    SP_EXT_RC_SEAM = 24,
    SP_EXT_RC_TYPE = 25,
    SP_EXT_RC_EXT_CONTINUITY = 31,
    SP_EXT_RC_FACE_TSUR = 32,
    SP_EXT_RC_TSUR_SURFACE = 33,
    SP_EXT_RC_REPLACE = 34,
    SP_EXT_RC_CLOSEDNESS = 46,
    SP_EXT_RC_SECOND_EXTENSION = 47,
    SP_EXT_RC_SECOND_SEAM = 54,
    SP_EXT_RC_SECOND_SURFACE = 61,
    SP_EXT_RC_SECOND_CLOSEDNESS = 62,
    SP_EXT_RC_EXCEPTION = 99,
};

// For every uv-curve of the temporary loop (made of uv-curves on the nEdge
// edges), the surface of the face it leans on is extended beyond that
// face's boundary next to the loop. The length: 1.5 times the diagonal of
// the edges' control-point box, or, with bWidth outside healing, the
// loop's width where it has one. A failure ends the walk (faces before it
// stay extended). 0 or the code of the failing step.
int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                                     AX_ELEMENT* pzLoop, int bWidth);
// With bWidth 1.
int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                                    AX_ELEMENT* pzLoop);

#endif
