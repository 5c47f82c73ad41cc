// Chamfer faces: whether a face is a ruled bevel strip between two faces of
// the same convexity, narrow and meeting each at an angle within limits;
// an accepted face gets the chamfer-face attribute (type 509).
//
// Chamfer parameters, passed down unchanged: adWidthLimit (largest width of
// a convex and of a concave chamfer; negative disables that convexity),
// adAngleLimit (smallest and largest angle in degrees between the chamfer
// and each side face, each tested only when positive), adLengthLimit
// (smallest and largest leg length, each tested only when positive). The
// passed-through integer is carried for the callers. Direction choice: -1
// both parameter directions, 0 or 1 one.
//
// Side lists are flat arrays of 2 x count uv curves (first, last of each
// part), allocated with ax_calloc for the caller; end edges may be null.
#ifndef SP_CHECK_CHAMFER_FACE_H
#define SP_CHECK_CHAMFER_FACE_H

#include "hdr/ax_ElementRecord.h"

// *piResult 1 when the face is a chamfer face (newly recognised or already
// carrying the attribute), else 0. With dAngleSetting strictly between 0
// and 180 a chamfer whose two largest side angles add up to more than 180
// minus the setting is rejected; -1 disables the test (the overload).
// 0; 1 tolerances; 2 chamfer-face attribute; 3 loops; 4 chamfer-corner
// attribute; 5 invalid mark; 11 trimmed surface; 12 its geometry; 21
// condition; 31 attribute creation; 99 an exception.
int sp_CheckChamferFace(AX_ELEMENT* pzFace, int iPass, const double adWidthLimit[2], const double adAngleLimit[2],
                        const double adLengthLimit[2], int iDirChoice, double dAngleSetting, int* piResult);
int sp_CheckChamferFace(AX_ELEMENT* pzFace, int iPass, const double adWidthLimit[2], const double adAngleLimit[2],
                        const double adLengthLimit[2], int iDirChoice, int* piResult);

// Both directions (as the choice allows); of two that qualify the one with
// the smaller largest width, direction 1 on a tie. *pbFlag is only
// cleared. Outputs are cleared first and stay so when nothing is found.
// 0; 21 direction 0, 22 direction 1 failed; 99 an exception.
int sp_CheckChamferFaceCondition2(const double adTol[3], int iPass, int iConvexMode, const double adWidthLimit[2],
                                  const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                  int iDirChoice, int* piDir, int* pbFlag, double adWidth[2], double adAngle[4],
                                  double adLength[4], int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2,
                                  AX_ELEMENT*** papzSide2, AX_ELEMENT* apzEndEdge[2], int* piConvexity,
                                  int* pbFound);
// One direction (0 or 1: the rulings run in u, or in v). 0; 1 "invalid
// input"; 11 tolerance or trimmed surface; 12 geometry; 21 straight-ruling
// test; 31 samples; 41 width; 44 neighbours; 99 an exception.
int sp_CheckChamferFaceCondition(const double adTol[3], int iPass, int iConvexMode, const double adWidthLimit[2],
                                 const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                 int iDir, int* pbFlag, double adWidth[2], double adAngle[4], double adLength[4],
                                 int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2, AX_ELEMENT*** papzSide2,
                                 AX_ELEMENT* apzEndEdge[2], int* piConvexity, int* pbFound);
// The sides, convexity, angles and leg lengths from the samples across the
// rulings: per sample its value, the pair of uv curves where its iso curve
// leaves the loop (null when it does not cross) and the two end points
// (6 doubles). 0; 1 null found pointer; 2 "invalid input"; 11 side flags;
// 12 degenerate test; 21 sides; 31 edge; 32 uv curves of the edge; 33
// convexity; 40 tol0; 41 sample judgement; 51 end edges; 99 an exception.
int sp_CheckNeighborOfChamferFace(const double adTol[3], int iPass, int iConvexMode, const double adWidthLimit[2],
                                  const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                  int iDir, int nSample, const double* adSample, AX_ELEMENT* const* apzSampleUvc,
                                  const double* adSamplePoint, double adWidth[2], double adAngle[4],
                                  double adLength[4], int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2,
                                  AX_ELEMENT*** papzSide2, AX_ELEMENT* apzEndEdge[2], int* piConvexity,
                                  int* pbFound);

#endif
