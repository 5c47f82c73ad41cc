#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"

#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <vector>

int int_SurfSurfIntersect2(const double adTol[3], double dTol, double /*dAngle*/, NF_SURFACE* pzSurf1,
                           NF_SURFACE* pzSurf2, int /*bUseStartPnt*/, int /*iPlaneTrimMode*/,
                           const double* /*adStartPnt*/, const double* /*adStartUv*/, NW_CURVE*** papzCurve,
                           int* pnCurve)
{
    static const char* const acName = "int_SurfSurfIntersect2";
    if (papzCurve != nullptr)
        *papzCurve = nullptr;
    if (pnCurve != nullptr)
        *pnCurve = 0;
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr)
        return ax_Fail(acName, 11, "Illegal input");
    std::vector<NW_CURVE*> v;
    auto freeAll = [&] {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    };
    int iRc = 0;
    const int iGuard = KXU_GUARD_RC(acName, 99, [&] {
        iRc = int_SsiAnalyticCurves(adTol, dTol, pzSurf1, pzSurf2, nullptr, &v);
        return 0;
    });
    if (iGuard != 0) {
        freeAll();
        return 99;
    }
    if (iRc != 0) {
        freeAll();
        return AX_NOT_AVAILABLE(acName);
    }
    NW_CURVE** ap = nullptr;
    if (!v.empty() && papzCurve != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr) {
            freeAll();
            return ax_Fail(acName, 99, "ax_calloc");
        }
        ap = static_cast<NW_CURVE**>(pv);
        std::copy(v.begin(), v.end(), ap);
        *papzCurve = ap;
    }
    if (pnCurve != nullptr)
        *pnCurve = static_cast<int>(v.size());
    if (ap == nullptr)
        freeAll();
    return 0;
}
