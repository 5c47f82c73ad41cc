// Too-small rational weights: a NURBS record whose smallest weight is not
// above the zero tolerance (model tolerance 1) has all its homogeneous
// coordinates multiplied by one power of ten, which keeps the shape and
// lifts the smallest weight to about 1e-10. UV curves with such weights in
// their 2D or UV-3D curve lose their UV geometry instead (it is computed
// again when the UV curves are made).
#ifndef AX_AVOID_GEOM_TOO_SMALL_WEIGHT_ALL_H
#define AX_AVOID_GEOM_TOO_SMALL_WEIGHT_ALL_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// A smallest weight below this (zero included) cannot be lifted: the record
// is left alone and the repair reports -1.
#define AX_HOPELESS_WEIGHT 1e-30

// The smallest absolute weight of all control points, starting from 1 (so
// never above 1); a non-finite weight counts as 0. 0, or 99 (pushed) when a
// control point cannot be read.
int st_GetSmallestAbsWeightInCurve(const NW_CURVE* pzCurve, double* pdSmallest);
int st_GetSmallestAbsWeightInSurface(const NF_SURFACE* pzSurface, double* pdSmallest);

// Every control point's four homogeneous coordinates times dFactor.
int st_MagnifyCtrlPntCodInCurve(NW_CURVE* pzCurve, double dFactor);
int st_MagnifyCtrlPntCodInSurface(NF_SURFACE* pzSurface, double dFactor);

// The repair of one record: *piChanged 1 when scaled, *pdSmallest the
// smallest weight before (1 for a record that is not rational). 0; -1 for a
// smallest weight below AX_HOPELESS_WEIGHT (nothing changed, no logarithm
// taken); 99 when a called routine failed (pushed).
int st_AvoidTooSmallWeightInCurve(NW_CURVE* pzCurve, int* piChanged, double* pdSmallest);
int st_AvoidTooSmallWeightInSurface(NF_SURFACE* pzSurface, int* piChanged, double* pdSmallest);

// The repair of an edge's curve or a trimmed surface's surface, through a
// copy that replaces the geometry when it was scaled. 0 (also for a
// hopeless weight, which is logged); 99 on failure.
int st_AvoidTooSmallWeightInEdge(AX_ELEMENT* pzEdge);
int st_AvoidTooSmallWeightInTSur(AX_ELEMENT* pzTSur);

// Removes the UV geometry of a UV curve whose 2D curve, or else whose UV-3D
// curve, has a weight strictly below the zero tolerance. 0; 99 on failure.
int st_RemoveUvAndUv3DWithTooSmallWeightInUvc(AX_ELEMENT* pzUvc);

// Body forms (error mode 0) and the forms over every loaded body of the
// current model; each returns its walk's result.
int ax_AvoidEdgeTooSmallWeightInBody(AX_ELEMENT* pzBody);
int ax_AvoidSurfaceTooSmallWeightInBody(AX_ELEMENT* pzBody);
int ax_AvoidUvcTooSmallWeightInBody(AX_ELEMENT* pzBody);
int ax_AvoidEdgeTooSmallWeightAll();
int ax_AvoidSurfaceTooSmallWeightAll();
int ax_AvoidUvcTooSmallWeightAll();

#endif
