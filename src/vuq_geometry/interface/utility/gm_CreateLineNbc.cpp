/*
 * Builds degree-1 NURBS curves through given points. The two-point case goes straight to the nurbs
 * library, while the polyline case puts together weighted control points and a clamped knot vector
 * itself and passes a curve out only once construction has succeeded.
 */
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nw_line_step.h"
#include "nurbs/zb/zb_construct.h"

#include <vector>

int gm_CreateLineNbc(const double adStart[3], const double adEnd[3], NW_CURVE** ppzCurve)
{
    return nwCreateLinearNbc(adStart, adEnd, ppzCurve);
}

int gm_CreatePolylineFromPnts(int n, const double* adPoints, NW_CURVE** ppzCurve)
{
    const char* const acName = "gm_CreatePolylineFromPnts";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzCurve == nullptr)
            throw KxuRuntimeErrorWithMsg("ppzNbc", __FILE__, __LINE__);
        *ppzCurve = nullptr;
        if (n <= 1 || adPoints == nullptr)
            throw KxuRuntimeErrorWithMsg("nPnt > 1", __FILE__, __LINE__);
        std::vector<double> vCpnt, vKnot;
        for (int i = 0; i < n; ++i)
            vCpnt.insert(vCpnt.end(), {adPoints[3 * i], adPoints[3 * i + 1], adPoints[3 * i + 2], 1.0});
        // Order 2 needs n + 2 knots, so one extra 0 here and one extra 1 after the loop double the
        // ends. For n = 3 the vector is 0, 0, 0.5, 1, 1.
        vKnot.push_back(0.0);
        for (int i = 0; i < n; ++i)
            vKnot.push_back(i + 1 == n ? 1.0 : static_cast<double>(i) / (n - 1));
        vKnot.push_back(1.0);
        NW_CURVE* pz = nullptr;
        if (nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 3, 0, &pz) != 0)
            throw KxuRuntimeErrorWithMsg("nwStNURB2", __FILE__, __LINE__);
        *ppzCurve = pz;
        return 0;
    });
}
