// All seam curves of a face: the pieces of the seam lines of its closed
// directions that lie inside it, or whole seam lines for a face that wraps
// round its surface without being cut by them.
#ifndef SM_CREATE_SEAM_CURVE_ON_FACE_H
#define SM_CREATE_SEAM_CURVE_ON_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

enum {
    SM_NO_SEAM_NOW = -1,        // no seam in the present position: rotate
    SM_NO_SEAM_REVERSED = -88,  // the same, and the face runs the other way
};

// iDirState: 0 only u, 1 only v, else both (-1: also when both directions
// are plainly closed). Pieces of direction 0 first; *pppzCurve (free with
// ac_FreeNbcArray2) and *ppiDir (ax_free) hold *pn entries, null for none.
// 0 (also with no pieces); SM_NO_SEAM_NOW, SM_NO_SEAM_REVERSED (nothing
// pushed, nothing handed out); 100 a null argument; 110 closed flags; 210,
// 310 start parameter; 220, 320 iso-curve; 350 surface; 351 poles; 400
// full-seam question; 410, 420 allocation or full seam.
int sm_CreateSeamCurveOnFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iMode, int iDirState,
                             int* pn, NW_CURVE*** pppzCurve, int** ppiDir);

// *pbFull 1 when the face has no loops or none of them is outer in UV
// space (the uv-curves computed first, with dTol as coincidence tolerance
// when dTol > 0 and adTol[2] > 0.5 dTol). 0; 100 null; 105, 210 loops; 110
// uv-curves; 220 loop test; 99 an exception.
int sp_CheckToCreateFullSeam(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int* pbFull);

// *piOuter: -1 a loop without uv-curve; 1 outer (signed UV area positive,
// or below 1e-5 in size for a loop of type 0), else 0. 0; 10 first
// uv-curve; 110 orientation check.
int sp_CheckLoopIsOuter(AX_ELEMENT* pzLoop, int* piOuter);

#endif
