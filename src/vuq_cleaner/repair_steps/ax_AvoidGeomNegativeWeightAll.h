// Geometry with zero or negative weights replaced: edge curves are
// approximated, bad 2D and UV-3D curves of UV curves removed for later
// recalculation, and face surfaces trimmed, approximated or recalculated,
// with a status line for every edge and face treated.
#ifndef AX_AVOID_GEOM_NEGATIVE_WEIGHT_ALL_H
#define AX_AVOID_GEOM_NEGATIVE_WEIGHT_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// *pbBad 1 when some control point's weight is below dLimit (the first
// found ends the search). 0; 1 null output ("NULL pointer"); 2 sizes; 3 a
// weight.
int st_HasCurveWeightBelow(double dLimit, const NW_CURVE* pzCurve, int* pbBad);
int st_HasSurfaceWeightBelow(double dLimit, const NF_SURFACE* pzSurface, int* pbBad);

// The avoidance test, w < tol2. Curves: 0; 1 null output; 2, 3 as above.
// Faces: 0; 1 null output; 2 the face's geometry; 3, 4 sizes and weights.
int st_CheckCurveNegativeWeight(const double adTol[3], const NW_CURVE* pzCurve, int* pbBad);
int st_CheckSurfaceNegativeWeight(const double adTol[3], AX_ELEMENT* pzFace, int* pbBad);

// Every loaded body of the current model. 0 or the walk's code.
int ax_AvoidGeomNegativeWeightAll();
// The edges, then the faces of the body. 0; 1 the edge walk; 2 the face
// walk; 3 null body; 99 exception.
int ax_AvoidGeomNegativeWeightInBody(AX_ELEMENT* pzBody);
// The edge's curve, then its UV curves. 0; -100 forbid-change; 1, 2 the
// two parts.
int st_AvoidCurveNegativeWeight(AX_ELEMENT* pzEdge);
// A bad edge curve is approximated and its status line shown. 0; 1
// tolerances; 2 geometry; 3 test; 11 to 13 reading again and the id.
int st_AvoidEdgeNegativeWeight(AX_ELEMENT* pzEdge);
// Bad 2D and UV-3D curves of the UV curve removed. 0; 1 UV geometry; 2
// tolerances; 11, 12 the 2D curve; 21, 22 the UV-3D curve.
int st_AvoidUvcNegativeWeight(AX_ELEMENT* pzUvc);
// Trimming, approximation (option 1), recalculation, approximation
// (option 0), stopping at the first that leaves the surface good. 0 also
// when none helped (NG line); -100 forbid-change; the site codes.
int st_AvoidSurfaceNegativeWeight(AX_ELEMENT* pzFace);
// The face's status line. 0; 11, 12 the ids.
int st_ReportStatus(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bSuccess, const char* acMethod);

// The healing step: runs while AVOID_GEOM_NEGATIVE_WEIGHT is non-zero.
int Exec_AvoidGeomNegativeWeightAll(const HealStepTarget& zTarget);

#endif
