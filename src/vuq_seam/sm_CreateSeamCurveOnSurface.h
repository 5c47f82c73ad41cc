// The whole seam lines of a face's surface: the iso-curves at the start
// parameter of each closed direction.
#ifndef SM_CREATE_SEAM_CURVE_ON_SURFACE_H
#define SM_CREATE_SEAM_CURVE_ON_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// iDir 0 only the u seam, 1 only the v seam, else both (u first); a
// direction is made only when the face's closed flag is 1 or 2.
// *pppzCurve (free with ac_FreeNbcArray2) and *ppiDir (ax_free) hold *pn
// entries; null for none. 0; 100 a null argument; 110 closed flags; 120,
// 130 allocation; 210, 310 start parameter; 220, 320 curve.
int sm_CreateSeamCurveOnSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pn, NW_CURVE*** pppzCurve,
                                int** ppiDir);

// Whether a closed flag of a face asks for a seam.
inline bool sm_IsClosedFlag(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

#endif
