// Tests of a face's seam line for configurations in which splitting the face
// along it would make bad topology; a positive answer asks the rotation
// loop to move the seam. Each returns 0 or a failure code; the answer flag
// is cleared first and valid only with 0.
#ifndef SM_CHECK_SEAM_ROTATE_NECCESITY_H
#define SM_CHECK_SEAM_ROTATE_NECCESITY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// A vertex met twice along the face's loops, or closer than d to another,
// lies closer than d to a seam curve. 110 vertices, 120, 130 vertex points,
// 210 seam curves, 220 vertex point, 230 projection.
int sp_CheckSelfIntLoopAtVertex(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// The vertex of a one-edge loop lies closer than d to a seam curve. 110
// edges, 160, 170 edge vertices, 210 seam curves, 230 projection.
int sp_CheckCloseCurveInLoop(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// With exactly one seam curve: a straight edge of the face lies on the
// infinite line through its ends (within adTol[2]). 110 seam curves, 120,
// 130 parameters, 140, 150 points, 210 loops, 220 uv-curves, 230 edge, 240
// edge curve, 250 curve form, 260 line test.
int sp_CheckDuplicateSeamCylinder(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// *pbDuplicate 1 when both end points of the straight edge curve lie
// within adTol[2] of the infinite line through adA and adB. 110, 120
// parameters; 130, 140 points; 210, 220 distance.
int sp_CheckDuplicateLine(const double adTol[3], const NW_CURVE* pzLine, const double adA[3], const double adB[3],
                          int* pbDuplicate);
// One-edge loops, then (more than one loop) the straight-edge test. 110,
// 115 loop count, 210.
int sp_CheckCylinder(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// The crossing point of the two seam lines lies within adTol[2] of an edge
// of the face. 110 trimmed surface, 120 surface, 130 range, 140 point, 210
// point-on-loop.
int sp_CheckSeamCrossingPoint(const double adTol[3], AX_ELEMENT* pzFace, int* pbNeed);
// A boundary curve meets the seam curve at a small angle, or the seam runs
// far between two meetings with a boundary of the surface. 100 null flag,
// 210 loops, 220 uv-curves, 230 edge, 240 edge curve, 260 bad curve, 310
// surface.
int sp_CheckBadCurveForFace(const double adTol[3], AX_ELEMENT* pzFace, int iDir, const NW_CURVE* pzSeam,
                            int* pbNeed);
// The curves meet at less than 5 degrees (10 when they lie on each other)
// away from their ends, or at their ends nearly tangent. 110 intersection,
// 210, 220 tangents, 230, 240 zero tangent, 310 terminal flags.
int sp_CheckBadCurve(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbBad);
// Between neighbouring meetings pzC1 runs longer than 10 adTol[2] and 4 times
// the chord. 110 intersection.
int sp_CheckBadIntersection(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbBad);

// The dispatcher by the surface form (cylinder, cone, torus, others), then
// the test for all closed surfaces. 110 face type, 120 cone, 130 torus, 140
// self-touching vertex (cylinder), 145 cylinder, 150 self-touching vertex
// (other), 160 all-closed-surface test.
int sp_CheckSeamRotateNeccesity(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                int* pbNeed);
// 110, 210 loops, 310 pair, 410 seam curves, 420 vertex point, 430
// projection, 510 vertex edges, 520 edge curve, 530 duplicate test, 440
// bad-curve test.
int sp_CheckCone(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// Only for the rotation direction: seam crossing on a surface closed both
// ways, else one-edge loops. 110 surface, 120 rotation parameter, 130
// closed flags, 210 seam crossing, 310 one-edge loops.
int sp_CheckTorus(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed);
// 110 closed flags, 210 crossing, 310 pair, 410 seam curves, 420, 430 vertex
// distance, 510 neighbour seam (for 0 < dTol < dTol2), 610 bad curve.
int sp_CheckDuplicateSeamSphere(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                int* pbNeed);
// A vertex where more than two uv-curves of the face meet or whose edge ends
// stray from it (both entries that vertex); else the first two different
// vertices closer than adTol[2]; null entries when none. 100 vertices, 110
// vertex-edge uses, 115 count, 116 gap, 120, 130 vertex points, 140
// "Invalid same vertecies !".
int sp_CheckCoincidentVertex(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* apzPair[2]);

// *piFlag 1 at the start, 2 at the end of the curve, else 0.
int sp_GetTerminalFlag(const double adTol[3], const NW_CURVE* pzCurve, double t, int* piFlag);
// Distance of adPoint from the line through adA and adB; 1 when they
// coincide.
int sp_PointLineDist(const double adPoint[3], const double adA[3], const double adB[3], double* pdDist);

// The rotation loop of one direction: when the seam needs to move (or
// QRV_SEAM_ROTATION_ANGLE_FORCE is set), the base surface is turned step by
// step until it need not; after nine steps the surface is put back and the
// counter set to 10. *piCounter: -1 not started, 0..9 steps made, 10 done.
// dTol2 <= 0 means adTol[2]. 0; 105 "we will not try rotation any more."
// (counter above 9); 110, 220 necessity check; 120 trimmed surface; 130
// copy; 200 angle table; 210 turn; 300 putting the copy back.
int sm_CheckSeamRotateNeccesity2(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                 int* pbRotated, int* piCounter);
int sm_CheckSeamRotateNeccesity(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pbRotated);

// Degrees added at step n (0 to 9) of the loop; steps are cumulative.
// QRV_SEAM_ROTATION_ANGLE_FORCE (> 0) replaces step 1, QRV_SEAM_ROTATION_ANGLE
// (> 0) the base e + 14 of steps 8 and 9. 0; 100 another n (*pdAngle 0).
int sp_GetRotationDegree(int n, double* pdAngle);

// QRV_SEAM_ROTATION_ANGLE_FORCE when set and > 0, else 0.
double sp_GetForcedRotationAngle();

#endif
