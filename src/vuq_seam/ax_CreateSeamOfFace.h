// Seam creation of one face: a face on a closed surface that runs across
// the surface's parameter seam is split along it. Seam edges are made on
// the pieces of the seam line inside the face, the face's edges are broken
// where the pieces end, the loops of the new faces are traced (each seam
// edge used once from each side), the untouched inner loops handed over and
// the old face deleted. A badly placed seam is first moved by turning the
// base surface.
//
// Status: 0 nothing was created; 2 new faces were made and the old face is
// gone. The array of new faces (ax_calloc) belongs to the caller (ax_free).
#ifndef AX_CREATE_SEAM_OF_FACE_H
#define AX_CREATE_SEAM_OF_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// st_CreateSeamOfFaceWithOpt(face, 1, nTol, adTol, dTol, -1.0, iRetry, ...).
// Every output may be null; given outputs are cleared first. 1 null face
// ("NULL pointer"); else the code of the last seam creation.
int ax_CreateSeamOfFace(AX_ELEMENT* pzFace, int nTol, const double* adTol, double dTol, int iRetry, int* pnNewFace,
                        AX_ELEMENT*** ppNewFace, int* pStatus);
int ax_CreateSeamOfFace4(AX_ELEMENT* pzFace, int iMode, int nTol, const double* adTol, double dTol, double dTol2,
                         int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus);
// With the tolerance 0.01; *pbCreated 1 when new faces were made. A failure
// is pushed as ("ax_CreateSeamOfFace2", code, "st_CreateSeamOfFace").
int ax_CreateSeamOfFace2(AX_ELEMENT* pzFace, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pbCreated);
int ax_CreateSeamOfFaceDefault(AX_ELEMENT* pzFace);

// The tolerance strategy: one tolerance adTol[0] (a torus touching its
// axis is seamed in one direction), several tried in turn, or none. The
// model tolerances are the same afterwards as before.
int st_CreateSeamOfFaceWithOpt(AX_ELEMENT* pzFace, int iMode, int nTol, const double* adTol, double dTol,
                               double dTol2, int iRetry, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus);

// The procedure for one face. dTol the working distance tolerance (<= 0
// none), dTol2 the rotation checks' tolerance, iMode non-zero computes
// missing pole flags, iMethodForBothClosed 0..2 the rotation plan for a
// surface closed both ways, iRetry one retry after reversing the face.
// 0; 1 null face; 5 ax_GetTol; 11, 30 the surface; 12, 40 its form; 45 the
// saved surface; 65 putting it back; 70 rotation; 90 "too many iteration";
// 210 end points; 220 seam infos; 310 seam vertices; 410 attaching them;
// 510 new faces. A failure before 510 takes the seam edges and vertices
// made out again (edges already broken stay broken).
int st_CreateSeamOfFace(double dTol, double dTol2, AX_ELEMENT* pzFace, int iMode, int iMethodForBothClosed,
                        int iRetry, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus, int* pbBothClosed);

// *pbOnly1Dir 1 for a torus face whose tube touches its axis (|R - r| <=
// dTol) with a vertex within dTol of the centre. 0; 1 "NULL pointer"; the
// failing step's code.
int st_SholdCallOnlySeamingAlong1Dir(double dTol, AX_ELEMENT* pzFace, int* pbOnly1Dir);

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
