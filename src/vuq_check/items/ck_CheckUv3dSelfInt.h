// Self-intersection checks over lists of elements: check 203 (a UV curve's
// UV-3D curve crossing itself) and check 193 (the UV-3D curves of one loop
// crossing each other); check 132 on edges is in ck_CheckCurveSelfInt.h.
// Least forms: the searches of the geometry and topology layers with the
// check's distance, without the element selection of the check for 203,
// which comes with the full check.
#ifndef CK_CHECK_UV3D_SELF_INT_H
#define CK_CHECK_UV3D_SELF_INT_H

#include "hdr/ax_ElementRecord.h"

// Check 203 on one UV curve: its earlier 203 records are replaced by one
// new record when its UV-3D curve crosses itself within dTol (*pbFound 1,
// when given); a degenerate UV curve or one without 2D geometry is not
// checked. 0; 1 null UV curve; 11 the UV-3D curve; 12 the search; 99 the
// record.
int ck_CheckCurveSelfIntInEdges(AX_ELEMENT* pzUvc, double dTol, int* pbFound);

// Check 203 over the UV curves (check 132 over edges is
// ck_CheckCurvesSelfInt of ck_CheckCurveSelfInt.h): every element is
// checked, a failing one is logged and the next follows. 0; 1 null
// arguments; 11 when some element could not be checked.
int ck_CheckUv3dCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzUvc);

// Check 193 on one loop: one record (ck_SetErrorLoopSelfIntersectWithUv3d)
// per pair of its UV curves whose UV-3D curves cross or lie on each other,
// a curve crossing itself included; *pbFound 1 when one was. 0 checked (or
// not to be checked); negative: the loop test's value; 99 any failure.
int ck_CheckLoopSelfIntersectWithUv3d(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound);

#endif
