// A face whose edges left its surface gets a new surface fitted through its
// edge curves, used only when it keeps the face's closed directions, does
// not cut itself and, as asked, keeps tangent continuity with the
// neighbours.
#ifndef HL_FIT_FACE_SURF_TO_EDGES3_H
#define HL_FIT_FACE_SURF_TO_EDGES3_H

#include "hdr/ax_ElementRecord.h"

// Keep-G1 modes.
enum : int {
    HL_FIT_G1_NONE = 0,        // no tangent continuity handling
    HL_FIT_G1_REQUIRED = 1,    // continuity must hold, else no replacement
    HL_FIT_G1_REPAIR = 2,      // repaired where possible; any other value too
    HL_FIT_G1_BY_REPLACE = 3,  // left to the surface replacement's own check
};

// pzProjectionUvc (may be null): its edge's curve is first replaced by its
// projection onto the surface of the edge's other uv-curve. *pbChanged 1
// when the surface was replaced; *pdGapBefore and *pdGapAfter the largest
// distances of the edge curves from the old and the new surface (-1 not
// known); all three may be null and are written on every exit. A refusal
// (the fit is not good enough, cuts itself, breaks continuity) returns 0
// with *pbChanged 0; the face has then been given its own trimmed surface.
// 0; -99 interrupted; 1 null face; 2 to 4 tolerances; 11 to 18 the curves,
// the surface and the projection; 21 to 24 the fit; 31 to 36 judging it;
// 41 to 45 replacing; 51 to 54 the gap marks; 99 an exception.
int hl_FitFaceSurfToEdges3(AX_ELEMENT* pzFace, AX_ELEMENT* pzProjectionUvc, int iKeepG1, int* pbChanged,
                           double* pdGapBefore, double* pdGapAfter);

#endif
