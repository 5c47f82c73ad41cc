// Intersection curves cut by the edges of a face. Edges of a face that
// already lie along an intersection curve must be recognised before the
// curve is cut, so that their ends become break points of the curve and
// their UV curves are left out of the crossing search; and where the face
// is divided by a curve, its edges are broken where the curve ends.
#ifndef INT_SSI_CRV_X_EDGES_H
#define INT_SSI_CRV_X_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/vm/vm_obb.h"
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

// The edges of the faces broken at the terminals of the curves: a vertex is
// made at each terminal (one for a curve closed within dTol), the edges
// broken at the vertices lying on them, and the vertices left unused
// deleted again. 0 (also for no curve); 99 a failure, logged.
int ax_BreakEdgeAtCurveTerminals(const double adTole[3], double dTol, int nFace, AX_ELEMENT* const* apzFace,
                                 int nCurve, NW_CURVE* const* apzCurve);

// The curves *papzXCurve (*piXNum of them) cut to the pieces that lie in
// the face or on its boundary: the entry curves and their array are freed
// and replaced by the pieces (each curve's pieces in curve order,
// normalised; ax_free for the array, nwFreNbs for each piece). iMode 0 only
// cuts; 3 also breaks the face's edges at the entry curves' terminals and
// at the pieces' ends. The pieces are found by classifying points of the
// curve against the face, the changes between inside and outside refined
// to dTol along the curve; the crossing search over the face's edges, which
// also finds the edges a curve runs along, and modes 1 and 2, which make
// edges of the pieces, are not built yet (90, "not available yet"); so a
// run inside the face that is narrower than the sampling may be missed.
// pzSurf is not read (the face's surface is); bPrecise is not used.
// papzXEdge must be null. 0; 1 a null count or array; 99 a failure, logged
// (the entry curves then stay the caller's).
int int_SsiCrvXEdges(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                     int bPrecise, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge);

#endif
