/*
 * Projects a point onto a curve, either over the whole curve or from a start parameter. ax_cvprp0
 * and ax_cvprp1 share st_Project, which sets the tolerances, runs the matching library projection
 * and copies out the results the caller asked for. ax_cvprp1_2 goes to gn_cvprp1_2 instead, which
 * takes the tolerances as arguments.
 */
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

// Both entries run the library's projection under the given tolerances,
// the search tolerance never finer than the point tolerance.
int st_Project(const char* acName, const double adTol[3], double dTol, const NW_CURVE* pzCurve,
               const double adPoint[3], const double* pdStart, double* pdParam, double adFoot[3], double* pdDist)
{
    if (adTol == nullptr || pzCurve == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The projections below take no tolerance arguments, so the tolerances must be set before they
    // run.
    gmThreadTolerances zSaved;
    // The search tolerance replaces adTol[2], which is not read here. With a point tolerance of
    // 1e-4, a dTol of 1e-6 is raised to 1e-4, while 1e-3 is kept.
    const double adSet[3] = {adTol[0], adTol[1], std::max(dTol, adTol[0])};
    if (!zSaved.Set(adSet))
        return ax_Fail(acName, 2, "nfSetTol");
    double adF[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    // A null pdStart selects the search over the whole curve; a pointer lets any start value be
    // passed, 0 included.
    const int iRc = pdStart != nullptr ? nwCvPrp1(pzCurve, adPoint, *pdStart, adF, &t, &d, &iEnd)
                                       : nwCvPrp0(pzCurve, adPoint, adF, &t, &d, &iEnd);
    // A return of -1 is accepted like 0, and its results are handed out below.
    if (iRc != 0 && iRc != -1)
        return ax_Fail(acName, 3, pdStart != nullptr ? "nwCvPrp1" : "nwCvPrp0");
    // Outputs are written only from here on, so a failure above leaves the caller's values alone.
    if (pdParam != nullptr)
        *pdParam = t;
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    if (pdDist != nullptr)
        *pdDist = d;
    return 0;
}

} // namespace

int ax_cvprp0(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const double adPoint[3], double* pdParam,
              double adFoot[3], double* pdDist)
{
    return st_Project("ax_cvprp0", adTol, dTol, pzCurve, adPoint, nullptr, pdParam, adFoot, pdDist);
}

int ax_cvprp1(const double adTol[3], double dFitTol, const NW_CURVE* pzCurve, const double adPoint[3], double dStart,
              double* pdParam, double adFoot[3], double* pdDist)
{
    return st_Project("ax_cvprp1", adTol, dFitTol, pzCurve, adPoint, &dStart, pdParam, adFoot, pdDist);
}

int ax_cvprp1_2(const double adTol[3], double dFitTol, double dNear, NW_CURVE* pzCurve, const double adPoint[3],
                double dStart, double* pdParam, double adFoot[3], double* pdDist)
{
    if (adTol == nullptr || pzCurve == nullptr || adPoint == nullptr)
        return ax_Fail("ax_cvprp1_2", 1, "NULL pointer");
    // The library writes every output; the caller's are optional.
    double t = dStart, d = 0.0, adF[3] = {0.0, 0.0, 0.0};
    // Unlike the null check above, a failing code from the library is returned as it is, without a
    // log entry.
    const int iRc = gn_cvprp1_2(adTol, dFitTol, dNear, pzCurve, adPoint, dStart, &t, adF, &d);
    if (iRc != 0)
        return iRc;
    if (pdParam != nullptr)
        *pdParam = t;
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    if (pdDist != nullptr)
        *pdDist = d;
    return 0;
}
