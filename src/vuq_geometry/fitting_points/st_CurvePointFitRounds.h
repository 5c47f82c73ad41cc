// The fitting of a surface to curves and points under given limits; the
// interface function runs it with 10 seconds and 200 rounds.
#ifndef ST_CURVE_POINT_FIT_ROUNDS_H
#define ST_CURVE_POINT_FIT_ROUNDS_H

#include "nurbs/zb/zb_types.h"

namespace KgmCurvePointFit {

struct st_FitLimits {
    double dTimeLimit = 10.0;  // wall-clock seconds; 0 or below: none
    int nRoundLimit = 200;
};

int st_FitSurfaceToCurvesAndPoints(const st_FitLimits& zLimits, const double* pdTol, double dCurveTol,
                                   double dAcceptTol, double dPointTol, const NF_SURFACE* pzNbfInit, int nCurve,
                                   NW_CURVE* const* ppzCurveOnSrf, NW_CURVE* const* ppzCurve, int nPoint,
                                   const double* pPointOnSrf, const double* pPoint, const double* pPointUv,
                                   double dFlexibility, int bKeepCurveState, int bCheckShape, int bRaiseOrder,
                                   int iConstraintType, NF_SURFACE** ppzNbfOut, NF_SURFACE** ppzNbfAccept,
                                   double* pdFirstGap, double* pdGap, double* pdAcceptGap, int iMode,
                                   int nCurvePoint, const double* pCurvePointOnSrf, const double* pCurvePoint,
                                   const double* pCurvePointUv);

} // namespace KgmCurvePointFit

#endif
