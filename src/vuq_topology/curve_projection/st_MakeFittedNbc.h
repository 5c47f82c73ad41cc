// The pieces a curve projection hands on: a stretch of the curve cut out,
// laid onto a face's surface, recognised as an analytic shape where it is
// one and moved onto given end points. Curves run over [0, 1]; every curve
// made here is a new record of the caller's (nwFreNbs).
#ifndef ST_MAKE_FITTED_NBC_H
#define ST_MAKE_FITTED_NBC_H

#include "nurbs/zb/zb_types.h"

// adTol: [0] the length below which a stretch is a straight line, [1] the
// parameter tolerance, [2] the distance tolerance. The pins (may be null)
// are the points the piece must start and end at; with bProject the piece
// is laid onto the surface, and stays as cut when that fails. t0 must lie
// more than adTol[1] below 1. 0, or 99 after an error record.
int st_MakeFittedNbc(const double adTol[3], NW_CURVE* pzNbc, double dNbcStartParam, double dNbcEndParam,
                     const double* adStartPin, const double* adEndPin, int bProject, NF_SURFACE* pzSurface,
                     NW_CURVE** ppzFitted);

// The curve laid onto the surface by the geometry layer's projection, or
// else through its projected points. 0; 10 the points could not be
// projected; 20 no curve through them; 99.
int st_ProjectCrvOntoSrf(const double adTol[3], NW_CURVE* pzNbc, NF_SURFACE* pzSurface, NW_CURVE** ppzProjected);

// Whether the curve between the two parameters (either order) is shorter
// than dTol; throws naming gm_IsShortCurve when that fails.
bool st_IsShortCurve(const double adTol[3], double dTol, NW_CURVE* pzNbc, double t0, double t1);

#endif
