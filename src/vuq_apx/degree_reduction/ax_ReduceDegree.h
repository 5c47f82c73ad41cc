// Lowering the order of a curve or surface element's geometry to a highest
// order, in Bezier form when asked. Least form: geometry already within the
// order is brought into Bezier form when asked; geometry above it, which
// needs an approximation, is refused.
#ifndef AX_REDUCE_DEGREE_H
#define AX_REDUCE_DEGREE_H

#include "hdr/ax_ElementRecord.h"

// adTol: calculation tolerances; pReserved: null. 0; 1 null arguments; 2
// the geometry; 3 the Bezier form; 4 the replacement; 90 (logged, nothing
// changed) when the order must come down.
int ax_ReduceCurveDegree(const double adTol[3], int iMaxOrder, int bBezier, AX_ELEMENT* pzCurve, void* pReserved);
int ax_ReduceSurfaceDegree(const double adTol[3], int iMaxOrder, int bBezier, AX_ELEMENT* pzSurface,
                           void* pReserved);

#endif
