// The two states of a face that the modification log compares before and
// after healing: narrow strips on its surface (degenerate) and too many
// points for the target (heavy).
#ifndef ST_MODIFICATION_LOG_FACE_STATE_H
#define ST_MODIFICATION_LOG_FACE_STATE_H

#include "hdr/ax_ElementRecord.h"

// *pbDegen 1 when the face's surface has a narrow strip in u or v, found by
// the smallest distance under the calculation tolerances with the fitting
// tolerance 0.01. The check framework's narrow-patch flag is 1 for the call
// and put back on every way out. 0; 1 null argument; 5 ax_GetTol; 11
// ax_GetFaceTSur; 21 ax_GetTSurGeometryPtr; 22 mkCheckNarrowPatch3.
int st_CheckFaceIsDegen(AX_ELEMENT* pzFace, int* pbDegen);

// *pbHeavy 1 when the face's loops, or else its trimmed surface, are to be
// divided for their number of points. 0; 1 null argument; 11 the loop
// check; 12 ax_GetFaceTSur; 13 the trimmed-surface check.
int st_CheckFaceIsHeavy(AX_ELEMENT* pzFace, int* pbHeavy);

#endif
