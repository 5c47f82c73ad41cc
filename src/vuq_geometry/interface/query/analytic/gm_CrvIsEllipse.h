// Whether a NURBS curve is an ellipse (or a circle), with its centre, unit
// axes, radii and angle range.
#ifndef GM_CRV_IS_ELLIPSE_H
#define GM_CRV_IS_ELLIPSE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *pbEllipse 1 when the conic
// classification finds an elliptic kind whose radii both reach model
// tolerance 0; the other outputs are written then (the centre as soon as the
// kind is elliptic). 0; 1 "Input curve is NULL" (also a missing output);
// else the code of ax_GetModelTolerance, ax_cvnbco or nwCvElag.
int gm_CrvIsEllipse(const double adTol[3], NW_CURVE* pzCurve, int* pbEllipse, double adCentre[3], double adAxis1[3],
                    double adAxis2[3], double* pdRadius1, double* pdRadius2, double* pdStart, double* pdEnd);

#endif
