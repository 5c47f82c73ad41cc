// Curve approximation of an edge: the edge's curve gets the record-level
// approximation's new geometry, stored through the editing services.
#ifndef AX_APPROXIMATE_CURVE_H
#define AX_APPROXIMATE_CURVE_H

#include "hdr/ax_ElementRecord.h"

// adTol: fine, parameter, distance tolerance. iMode 0 general, 1 Bezier
// form (the stored curve is plain: type and rational flag 0). iLimitOrder
// and iApxSwitch as ax_ApproximateNurbsCurve2 takes them. bKeepUv 0 removes
// the UV geometry of the edge's UV curves so that it is recomputed. Curves
// with an analytic form and degenerate curves are left alone. With switch
// 318 set, a replaced curve gets the colour number of the environment
// variable JQ_CHANGE_COL_OF_APX_EDGE (when above 0) as display attribute 5.
// 0 done or nothing to do; a positive code on failure (the edge keeps its
// geometry).
int ax_ApproximateCurve(const double adTol[3], int iMode, int iLimitOrder, int iApxSwitch, AX_ELEMENT* pzEdge,
                        int bKeepUv);
// Limit order from switch 27 APX_LMT_CRV_ORD, approximation switch from
// switch 7 APPROXIMATE_CRV.
int ax_ApproximateCurve(const double adTol[3], int iMode, AX_ELEMENT* pzEdge, int bKeepUv);
// The UV geometry of the edge is removed.
int ax_ApproximateCurve(const double adTol[3], int iMode, AX_ELEMENT* pzEdge);

#endif
