// Where an iso-parameter curve of a face's surface meets the boundary of the
// face: one intersect info per meeting, classified by the side of the
// boundary on which the curve runs before and after it.
#ifndef SM_INTERSECT_CURVE_CURVE_ON_FACE_H
#define SM_INTERSECT_CURVE_CURVE_ON_FACE_H

#include "vuq_seam/sm_IntersectInfo.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// iMode 1: pole flags still unknown are computed. iDir 0: pzIso is u =
// dValue, 1: v = dValue. *ppzList (free with sm_FreeIntersectInfoList): the
// meetings with all loop edges in parameter order. 0; 100 a null argument;
// 110 list; 120 loops; 130 uv-curves; 140 edge; 150 direction flag; 160 edge
// curve; 165 on-curve test; 170 end meetings; 175 intersection; 180 adding.
int sm_IntersectCurveCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, double dValue,
                                 const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST** ppzList);

// A copy of the curve with extra knots so that no knot span turns by more
// than 30 degrees (spans shorter than 1.0 in chord length are left); null
// when nothing was inserted. 0; 11 knots; 21, 22 points; 41 copy; 51 knot
// insertion.
int st_InsKnot(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzRefined);

#endif
