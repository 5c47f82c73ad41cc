// Curve evaluation, projection and length tests of the NURBS library under
// the names the geometry routines use.
#ifndef GR_NURBS_ANALYSIS_SERVICES_H
#define GR_NURBS_ANALYSIS_SERVICES_H

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/nwIsShortCurve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

// The point and up to two derivatives (nDeriv 0 to 2; derivative outputs
// optional) after the curve's polynomial cache is prepared; a failed
// preparation is forgotten (the error stack emptied). The evaluation's code.
inline int gr_gtptvc(const double adTol[3], int nDeriv, double t, NW_CURVE* pzCurve, double adPoint[3],
                     double* adFirst, double* adSecond)
{
    if (adTol == nullptr || pzCurve == nullptr || adPoint == nullptr)
        return 1;
    if (ac_PrepareNbcPolynomial(pzCurve) != 0)
        erClear();
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double aP[3] = {0, 0, 0}, aD1[3] = {0, 0, 0}, aD2[3] = {0, 0, 0};
    if (const int iRc = nwCvDiff(&zTol, nDeriv, t, pzCurve, aP, aD1, aD2))
        return iRc;
    for (int i = 0; i < 3; ++i) {
        adPoint[i] = aP[i];
        if (nDeriv >= 1 && adFirst != nullptr)
            adFirst[i] = aD1[i];
        if (nDeriv >= 2 && adSecond != nullptr)
            adSecond[i] = aD2[i];
    }
    return 0;
}

// Surface point (request 0) or point and both first derivatives (request 3;
// the derivative outputs may be null otherwise). The evaluation's code.
inline int gr_sfvect(int iRequest, double u, double v, const NF_SURFACE* pzSurface, double adPoint[3], double* adSu,
                     double* adSv)
{
    if (pzSurface == nullptr || adPoint == nullptr)
        return 1;
    double aSu[3], aSv[3];
    const int iFlag = iRequest == 3 ? 3 : 0;
    if (const int iRc = nfSfVect(pzSurface, u, v, iFlag, adPoint, aSu, aSv))
        return iRc;
    for (int i = 0; i < 3 && iFlag == 3; ++i) {
        if (adSu != nullptr)
            adSu[i] = aSu[i];
        if (adSv != nullptr)
            adSv[i] = aSv[i];
    }
    return 0;
}

// Nearest point over the whole curve, and from a start parameter; the
// thread's tolerances are restored afterwards. 0 or a failure code.
inline int gr_cvprp0(const double adTol[3], double dFitTol, NW_CURVE* pzCurve, const double adPoint[3], double* pdT,
                     double adFoot[3], double* pdDist)
{
    return gn_cvprp0(adTol, dFitTol, pzCurve, adPoint, pdT, adFoot, pdDist);
}
inline int gr_cvprp1(const double adTol[3], double dFitTol, NW_CURVE* pzCurve, const double adPoint[3], double dT0,
                     double* pdT, double adFoot[3], double* pdDist)
{
    return gn_cvprp1(adTol, dFitTol, pzCurve, adPoint, dT0, pdT, adFoot, pdDist);
}

// Whether the curve (iWhole 1) or [t0, t1] is shorter than dLimit.
inline int gr_IsShortCurve(const double adTol[3], double dLimit, const NW_CURVE* pzCurve, int iWhole, double t0,
                           double t1, int* piShort, double* pdLength)
{
    if (adTol == nullptr)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwIsShortCurve2(&zTol, dLimit, pzCurve, iWhole, t0, t1, 1, piShort, pdLength, nullptr);
}

#endif
