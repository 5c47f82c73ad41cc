// Derivatives of the tessellator's curves and surfaces: curve derivatives
// with curvature and the Frenet frame, the derivative coefficients of the
// control points of a surface span, surface derivatives, frames and
// normals, and the closed test of a surface.
#ifndef EV_DERIVATIVES_H
#define EV_DERIVATIVES_H

#include "tessellator/evaluation/ev_records.h"

// Derivative orders up to this.
constexpr int kEvMaxDerivative = 5;
// Degrees up to this fit the derivative tables.
constexpr int kEvMaxDerivativeDegree = 28;

// True when the first control point carries a weight.
bool EvIsRationalCurve(const EvCurve* pzCurve);
// adDer[0..d]: the point and derivatives 1..d at u. Code 6 outside the
// knots, 20 for d > 5 or a degree beyond the tables.
EvStatus N_CURDER(const EvCurve* pzCurve, double u, int16_t iSide, int d, EvPoint3* adDer);
// Curvature, point and unit tangent; with iMode 1 also the centre of
// curvature and the binormal (code 11 on a straight piece).
EvStatus N_CURCRV(const EvCurve* pzCurve, double u, int16_t iSide, double* pdCurvature, EvPoint3* pzPoint,
                  EvPoint3* pzTangent, int16_t iMode, EvPoint3* pzCentre, EvPoint3* pzBinormal);
// Point, unit tangent, principal normal and binormal; code 3 below degree 2.
EvStatus N_CURFRE(const EvCurve* pzCurve, double u, int16_t iSide, EvPoint3* pzPoint, EvPoint3* pzTangent,
                  EvPoint3* pzNormal, EvPoint3* pzBinormal);

// True when net point [0][0] carries a weight.
bool EvIsRationalSurface(const EvSurface* pzSurface);
// B[k][l][i][j]: the coefficient of control point [su - pu + i][sv - pv + j]
// in the derivative of order k in u and l in v. iMode 1 with du == dv forms
// only k + l <= du.
EvStatus N_KNTABD(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, double**** B, int32_t* piSpanU, int32_t* piSpanV);
EvStatus N_KNTASD(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, double**** B, int32_t* piSpanU, int32_t* piSpanV);
// SKL[k][l] (du + 1 rows of dv + 1 points) the derivative of order k in u
// and l in v.
EvStatus N_SURDER(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, EvPoint3** SKL);
// Point and unit Su, Sv and normal; code 17 at a degenerate point.
EvStatus N_SURNOR(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint,
                  EvPoint3* pzSu, EvPoint3* pzSv, EvPoint3* pzNormal);
// As N_SURNOR, but a vanishing Su or Sv (a pole) comes back as the zero
// vector and the normal is built from the mixed derivative.
EvStatus N_SURNRP(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint,
                  EvPoint3* pzSu, EvPoint3* pzSv, EvPoint3* pzNormal);
// 1 when the first and last net rows (iDir 1) or columns (iDir 2) coincide.
int N_SURCLS(const EvSurface* pzSurface, int16_t iDir);

#endif
