// Self-intersection checks over lists of elements: check 203 (a UV curve's
// UV-3D curve crossing itself); check 193 (the UV-3D curves of one loop
// crossing each other) has its own header, included here for its callers;
// check 132 on edges is in ck_CheckCurveSelfInt.h.
// Least forms: the searches of the geometry and topology layers with the
// check's distance, without the element selection of the check for 203,
// which comes with the full check.
#ifndef CK_CHECK_UV3D_SELF_INT_H
#define CK_CHECK_UV3D_SELF_INT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectWithUv3d.h"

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


#endif
