/*
 * Projects a point onto an ellipse by building an ellipse record, turning it into a NURBS curve
 * and searching that curve. The angle is worked out from the foot itself, first as a polar angle
 * and then as the ellipse's own, so the curve parameter found by the search is not returned. Both
 * overloads run the same routine and differ only in whether a start parameter is tried first.
 */
#include "vuq_geometry/check/gm_PntProjEll.h"

#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// Owns the record and the curve made from it, so every early return releases whatever was built by
// then. Copying is deleted because two owners would free the same pointers twice.
struct EllipseParts {
    NW_ELLIPSE* pzForm = nullptr;
    NW_CURVE* pzCurve = nullptr;
    EllipseParts() = default;
    EllipseParts(const EllipseParts&) = delete;
    EllipseParts& operator=(const EllipseParts&) = delete;
    ~EllipseParts()
    {
        if (pzCurve != nullptr)
            nwFreNbs(&pzCurve);
        if (pzForm != nullptr) {
            // nwFreGeo works through the address of a void pointer, hence the local; pzForm keeps
            // its old value, which no longer matters in a destructor.
            void* p = pzForm;
            nwFreGeo(&p);
        }
    }
};

int st_Fail(int iCode, const char* acText)
{
    erPush("gm_PntProjEll", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// bUseStart: walk from dStart first, the global search only when that foot
// is not on the point.
int st_PntProjEll(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adUAxis[3],
                  const double adVAxis[3], double dURadius, double dVRadius, bool bUseStart, double dStart,
                  double adFoot[3], double* pdDist, double* pdAngle)
{
    if (adTol == nullptr || adPoint == nullptr || adCentre == nullptr || adUAxis == nullptr || adVAxis == nullptr ||
        adFoot == nullptr || pdDist == nullptr || pdAngle == nullptr)
        return st_Fail(1, "NULL Input");
    EllipseParts z;
    if (ac_CreateEllipse(adCentre, adUAxis, adVAxis, dURadius, dVRadius, 0.0, 2.0 * M_PI, &z.pzForm) != 0)
        return st_Fail(1, "ac_CreateEllipse");
    if (gm_nwCvAnalNb(adTol, z.pzForm, &z.pzCurve) != 0)
        return st_Fail(2, "gm_nwCvAnalNb");
    double adF[3] = {}, t = 0.0, d = 0.0;
    int iEnd = 0;
    bool bFound = false;
    // A local walk can stop at a foot that is not the nearest, so it counts only when it lies on
    // the point within adTol[2]. With 1e-4 there, a foot 0.5 away is dropped and the global search
    // refills the same variables. A failed walk is no error either.
    if (bUseStart && nwCvPrp1(z.pzCurve, adPoint, dStart, adF, &t, &d, &iEnd) == 0)
        bFound = d <= adTol[2];
    if (!bFound && nwCvPrp0(z.pzCurve, adPoint, adF, &t, &d, &iEnd) != 0)
        return st_Fail(3, "nwCvPrp0");
    const double adRel[3] = {adF[0] - adCentre[0], adF[1] - adCentre[1], adF[2] - adCentre[2]};
    double dPolar = 0.0;
    if (hxVecRad2(adTol[1], adRel, adUAxis, adVAxis, &dPolar) != 0)
        return st_Fail(4, "hxVecRad2");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dAngle = 0.0;
    // Polar and eccentric angle agree only on the axes or for equal radii. With radii 2 and 1, the
    // foot at 45 degrees is (1.414, 0.707), whose polar angle is about 26.6 degrees.
    if (nwCvElag(&zTol, 1, dURadius, dVRadius, dPolar, &dAngle) != 0)
        return st_Fail(5, "nwCvElag");
    for (int i = 0; i < 3; ++i)
        adFoot[i] = adF[i];
    *pdDist = d;
    *pdAngle = dAngle;
    return 0;
}

} // namespace

int gm_PntProjEll(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adUAxis[3],
                  const double adVAxis[3], double dURadius, double dVRadius, double adFoot[3], double* pdDist,
                  double* pdAngle)
{
    return st_PntProjEll(adTol, adPoint, adCentre, adUAxis, adVAxis, dURadius, dVRadius, false, 0.0, adFoot, pdDist,
                         pdAngle);
}

int gm_PntProjEll(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adUAxis[3],
                  const double adVAxis[3], double dURadius, double dVRadius, double dStart, double adFoot[3],
                  double* pdDist, double* pdAngle)
{
    return st_PntProjEll(adTol, adPoint, adCentre, adUAxis, adVAxis, dURadius, dVRadius, true, dStart, adFoot, pdDist,
                         pdAngle);
}
