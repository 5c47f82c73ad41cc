// Giving an edge's curve element new NURBS geometry: the one road by which
// repairs, stitching and approximation move edges. The full replacement
// keeps what the new record does not contradict (the old analytic form when
// the new geometry still follows it, flags the new record leaves
// undetermined) and drops what it makes stale: the uv geometry of the
// edge's uv-curves, their gap marks, boundary flags, heal status and
// fail-to-recalculate marks, the edge's uv-to-3D gap and edge-surface gap
// records (type 1000004), and the self-intersection marks of the faces and
// loops around the edge. With the model's moved-curve log on, the move is
// logged per face of the edge ("LogForBDF,CurveMove,...").
//
// The caller keeps the record it passes; every function works on a copy.
#ifndef AX_REPLACE_CURVE_GEOMETRY_H
#define AX_REPLACE_CURVE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Full replacement. 0; -1 the continuity check (bCheckContinuity 1)
// refuses the new geometry; 1 null arguments, no present record ("NULL
// pointer for original NURBS data") or a curve that is no live curve of an
// edge; the moved-curve log's codes (2 "invalid tolerance" for a negative
// log tolerance, 3 to 9); the clean-up's codes (11 gap search, 12 boundary
// search, 21 tolerances, 22 edge geometry, 23 same-spline test, 24
// duplicate test, 31 gap removal, 32 boundary clearing, 33 uv-to-3D gap, 34
// fail-to-recalculate marks, else the related-attribute removal's);
// otherwise the failing callee's code. Nothing is changed when the
// replacement fails, except marks cleared before a failure of the clean-up.
int ax_ReplaceCurveGeometry2(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew, int bCheckContinuity);
// ax_ReplaceCurveGeometry2 without the continuity check.
int ax_ReplaceCurveGeometry(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew);
// The same, keeping the uv geometry of the edge's uv-curves (their caller
// turns it itself, as when an edge is reversed).
int ax_ReplaceCurveGeometryKeepUv(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew);
// ax_ReplaceCurveGeometry on the edge's curve: 1 no curve; 2 the
// replacement failed.
int ax_ReplaceEdgeGeometry(AX_ELEMENT* pzEdge, const NW_CURVE* pzNew);

// Only stores the geometry: the curve's length is reset, flags the copy
// leaves at -1 are taken from the present record (the rational flag
// decided from the weights), a copy of order 2 and 2 control points is a
// line, and the uv geometry of the edge's uv-curves is removed unless
// bKeepUv. The modification counter rises when there was a present record.
// 0; 1 null curve, 2 null record (both "NULL pointer"); 3 the copy; 4, 5
// the inherited dimension or rational form; the uv removal's code; 99
// exception.
int ax_UpdateCurveGeometry2(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew, int bKeepUv);
int ax_UpdateCurveGeometry(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew);

#endif
