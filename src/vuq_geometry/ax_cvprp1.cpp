/*
 * Projects a point onto a curve from a start parameter under the given tolerances and hands back
 * the parameter, foot point and distance that the caller asked for.
 */
#include "vuq_geometry/ax_cvprp1.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "vuq_geometry/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int ax_cvprp1(const double adTol[3], double dFitTol, const NW_CURVE* pzCurve, const double adPoint[3], double dStart,
              double* pdParam, double adFoot[3], double* pdDist)
{
    const char* const acName = "ax_cvprp1";
    if (adTol == nullptr || pzCurve == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    gmThreadTolerances zSaved;
    // The fitting tolerance is raised to the coincidence tolerance if smaller: 0.001 with adTol[0]
    // = 0.01 becomes 0.01.
    const double adSet[3] = {adTol[0], adTol[1], std::max(dFitTol, adTol[0])};
    if (!zSaved.Set(adSet))
        return ax_Fail(acName, 2, "nfSetTol");
    double adF[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    const int iRc = nwCvPrp1(pzCurve, adPoint, dStart, adF, &t, &d, &iEnd);
    // A status of -1 also counts as a result, and the outputs are filled.
    if (iRc != 0 && iRc != -1)
        return ax_Fail(acName, 3, "nwCvPrp1");
    if (pdParam != nullptr)
        *pdParam = t;
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    if (pdDist != nullptr)
        *pdDist = d;
    return 0;
}
