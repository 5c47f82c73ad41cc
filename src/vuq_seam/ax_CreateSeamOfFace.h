// Seam creation of one face: a face on a closed surface gets seam edges
// where it wraps round, possibly divided into new faces.
//
// This form does the part that needs no seam: a face whose surface is open
// in u and in v has nothing to do (0, no new faces). A face on a closed
// surface is refused with AX_RC_NOT_AVAILABLE (logged), the face unchanged.
#ifndef AX_CREATE_SEAM_OF_FACE_H
#define AX_CREATE_SEAM_OF_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pnNewFace 0 and *ppNewFace null first; *pStatus 0. 1 null face or
// outputs ("NULL pointer"); 2 the face's surface cannot be read.
int ax_CreateSeamOfFace(AX_ELEMENT* pzFace, int nTol, const double* adTol, double dTol, int iRetry, int* pnNewFace,
                        AX_ELEMENT*** ppNewFace, int* pStatus);

// One pass of the seam rotation state machine (counters: -1 not started,
// 0..9 steps made, 10 finished; direction state for surfaces closed both
// ways: -1 first phase in u, 0 second phase in v, 1 both used; try count of
// whole-surface turns 0..3; *ppzSaved the surface before the first turn,
// owned by the caller). iMethodForBothClosed 0, 1 (start in the second
// phase) or 2 (give up after the first). 0; 1 "NULL pointer"; 2 "invalid
// input (iMethodForBothClosed)"; 10 model tolerance; 20 surface; 30 closed
// flags; 35 saving the surface; 37, 43 turning in u, v; 38, 39, 45, 49
// putting the saved surface back; 40, 50 gave up; 60 "(*pfFlagRotatedU) >
// iNumTrySeam"; 70 "(*pfFlagRotatedV) > iNumTrySeam"; 80, 90 the necessity
// loop for v, u.
int sp_IncrementRotation(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace,
                         int iMethodForBothClosed, int* pfFlagRotatedV, int* pfFlagRotatedU, int* piDirState,
                         int* piTryCount, NF_SURFACE** ppzSaved, int* pbBothClosed);

#endif
