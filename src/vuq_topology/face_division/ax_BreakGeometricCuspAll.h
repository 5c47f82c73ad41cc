// Breaking edges at geometric cusps: inner knots of an edge's curve where
// the curve is continuous but its first derivative vanishes, so that it may
// turn sharply inside one edge. Each edge is broken at all its cusps at
// once; edges broken before a failure stay broken.
#ifndef AX_BREAK_GEOMETRIC_CUSP_ALL_H
#define AX_BREAK_GEOMETRIC_CUSP_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every loaded body of the current model. 0, or the walk's code.
int ax_BreakGeometricCuspAll();
// Every edge of the body (a table walk, progress 0 to 100, failures
// reported and the walk goes on). 0, or the walk's code.
int ax_BreakGeometricCuspInBody(AX_ELEMENT* pzBody);

// The steps, open to the tests.
// Breaks *ppzEdge at the cusps that dDerivTol finds (the knots read under
// model tolerance 1, the breaks made with it). *ppzEdge is cleared when the
// edge was broken. 0 (also without cusps); 1 "NULL input"; 11 model
// tolerance 1; 12 the edge's curve; 13 the cusp test; 14 the breaking.
int st_BreakGeometricCusp(double dDerivTol, AX_ELEMENT** ppzEdge);
// The inner distinct knots (those closer than dKnotTol merged; the first
// and the last are never cusps) where the first derivative is shorter than
// dDerivTol, ascending; the array from ax_calloc (freed by the caller with
// ax_free), handed out only when there is one. 0; 1 null argument; 11
// "gm_GetNbcKnots2"; 12 allocation; 13 "nwCvVect".
int st_CheckNbcGeometricCusp(double dDerivTol, double dKnotTol, NW_CURVE* pzCurve, int* pnCusp, double** ppdCusp);

#endif
