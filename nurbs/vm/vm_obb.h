// Oriented bounding boxes of point sets, curves and surfaces, and quick
// overlap tests against boxes, points, planes and segments. Functions return
// 0 or a code after one error-stack entry; test results come through *piRes
// (1 the objects meet within the tolerance, 0 apart).
#ifndef VM_OBB_H
#define VM_OBB_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The box {center + sum t_k axis_k : |t_k| <= half_k}.
typedef struct VM_OBB {
    double axis[3][3];  // unit vectors
    double center[3];
    double half[3];
} VM_OBB;

// Each half extent is widened by the margin. pnttol decides coincidence,
// undflw vector lengths.
int vmOBBPnt(const ZB_TOL* pzTol, double dMargin, int n, const double (*aadPts)[3], VM_OBB* pzObb);
int vmOBBNbc(const ZB_TOL* pzTol, double dMargin, const NW_CURVE* pzCurve, VM_OBB* pzObb);
int vmOBBNbf(const ZB_TOL* pzTol, double dMargin, const NF_SURFACE* pzSurface, VM_OBB* pzObb);
int vmMakeOBBFromPrnVecAndPnt(double dMargin, int n, const double (*aadPts)[3], const double aadAxes[3][3],
                              VM_OBB* pzObb);

int vmOBBsInt(double dTol, const VM_OBB* pzA, const VM_OBB* pzB, int* piRes);
int vmOBBAABBInt(double dTol, const VM_OBB* pzObb, const double adAabb[6], int* piRes);
int vmOBBPntInt(double dTol, const VM_OBB* pzObb, const double adP[3], int* piRes);
int vmOBBPlaneInt(double dTol, const VM_OBB* pzObb, const double adQ[3], const double adNrm[3], int* piRes);
int vmCheckIntOBBAndLine(double dTol, const VM_OBB* pzObb, const double aadSeg[2][3], int* piRes);
// Corner c has +half_k along axis k where bit k of c is set.
int vmOBBCorners(const VM_OBB* pzObb, double aadCorners[8][3]);

// Kind 2 one point (seg = the axis box of the points), 1 collinear (seg =
// the extreme segment, start then end), 0 general.
int st_ArePntsOn1PntOrLine(const ZB_TOL* pzTol, int n, const double (*aadPts)[3], int* piKind, double adSeg[6]);

} // extern "C"

#endif
