#include "gr_geometry/routines/evaluation/gr_mcRmvSeg.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/nw/nw_eval.h"

#include <cmath>

int gr_mcRmvSeg(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    static const char* const acName = "gr_mcRmvSeg";
    if (ppzResult == nullptr || adTol == nullptr || pzCurve == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *ppzResult = nullptr;
    const ZB_TOL z = {adTol[0], adTol[1], adTol[2]};
    const int iFirst = pzCurve->mord - 1, iLast = pzCurve->ncpnt;
    for (int i = iFirst; i < iLast; ++i) {
        const double t0 = pzCurve->knot[i], t1 = pzCurve->knot[i + 1];
        if (t1 - t0 <= adTol[1])
            continue;
        double a[3], b[3];
        if (nwGtPtVc(&z, 0, t0, pzCurve, a, nullptr, nullptr) != 0 ||
            nwGtPtVc(&z, 0, t1, pzCurve, b, nullptr, nullptr) != 0) {
            gr_ErrorPush(acName, 2, "nwGtPtVc", __FILE__, __LINE__);
            return 2;
        }
        const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                   (a[2] - b[2]) * (a[2] - b[2]));
        if (d < adTol[0]) {
            gr_ErrorPush(acName, 90, "not available yet", __FILE__, __LINE__);
            return 90;
        }
    }
    return 0;
}
