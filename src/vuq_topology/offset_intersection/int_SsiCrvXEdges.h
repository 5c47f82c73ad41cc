// Cutting intersection curves by the edges of a face: the pieces inside the
// face (or on its boundary) are kept and, on request, the face's edges are
// broken at the crossings and the pieces become edges of the body. Before a
// curve is cut, face edges that already lie along it are recognised, so
// that their ends become break points of the curve and their UV curves are
// left out of the crossing search.
#ifndef INT_SSI_CRV_X_EDGES_H
#define INT_SSI_CRV_X_EDGES_H

#include "nurbs/vm/vm_obb.h"
#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Whether the edge (3D curve pzEdgeCurve, 2D curve pzEdgeUvCurve on pzSurf)
// lies along the curve pzCurve within 2 dTol at its inner samples and
// within dTol as a whole (its 3D image on the surface tested). The curve's
// 3D box adCurveBox (minimum corner, then maximum corner) and oriented box
// may be null; pzUvCurve is the curve's 2D curve on the surface. When the
// edge lies along it: *pbIsOnCurve 1, adEdgeParam the edge curve's range,
// adCurveParam the curve's parameters at the edge's start and end and
// adCurveParamUv those on pzUvCurve (adUvTol: the model's UV tolerances 0
// and 1, the first raised to the NURBS library's least point tolerance). Otherwise *pbIsOnCurve 0 and the arrays untouched. 0; 99 for a
// missing argument, an edge curve of a range below adTole[1] ("illegal
// parameters") or a failed evaluation, logged under the function's name.
int ax_CheckUvcOnCurve(const double adTole[3], double dTol, const double adUvTol[2], NW_CURVE* pzCurve,
                       const double* adCurveBox, const VM_OBB* pzCurveObb, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurf,
                       NW_CURVE* pzEdgeCurve, NW_CURVE* pzEdgeUvCurve, int* pbIsOnCurve, double adCurveParam[2],
                       double adCurveParamUv[2], double adEdgeParam[2]);

// iMode of the cuts.
enum : int {
    INT_SSI_CUT_ONLY = 0,
    INT_SSI_CUT_BREAK_MAKE = 1,
    INT_SSI_CUT_MAKE = 2,
    INT_SSI_CUT_BREAK = 3,
};

// *piXNum curves *papzXCurve (in/out): on entry the curves to cut, taken
// over (freed with their array); on exit the pieces inside pzFace (nwFreNbs
// each, the array with ax_free; null when none). Modes 1 and 3 break the
// face's edges at the curves' terminals and crossings, 1 and 2 make one new
// edge per piece; *papzXEdge (may be null; ax_calloc) then gets the edge of
// each piece in piece order. bPrecise decides inside and outside by the
// precise test. Crossings within 20 dTol of an edge or curve end are moved
// onto it where the projection lies within dTol. pzSurf is not read (the
// face's own surface is). 0; 99 on failure, logged under
// "st_SsiCrvXEdges" (edges made by the failing call are deleted again).
int int_SsiCrvXEdges(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                     int bPrecise, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge);
// The same without moving crossings onto terminals.
int int_SsiCrvXEdgesWithoutTerminalFit(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace,
                                       NF_SURFACE* pzSurf, int bPrecise, int* piXNum, NW_CURVE*** papzXCurve,
                                       AX_ELEMENT*** papzXEdge);
// The parts of the curves outside the face instead (a curve wholly outside
// is kept whole).
int int_SsiCrvXEdgesOutsideFace(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace,
                                NF_SURFACE* pzSurf, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge);
// The nCurve curves not shorter than dMinLength (the caller's curves are
// not changed) are cut with dMinLength as distance tolerance; *piXNum gets
// the number of pieces, *papzXEdge (may be null) the edges (an existing
// face edge a piece runs along is reused unless bAlwaysNewEdge). 0; 1
// allocation; 2 copy or length; 3 the cut.
int int_SsiCrvXEdges2(const double adTole[3], double dMinLength, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                      int bAlwaysNewEdge, int nCurve, NW_CURVE* const* apzCurve, int* piXNum,
                      AX_ELEMENT*** papzXEdge);

#endif
