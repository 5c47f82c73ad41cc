#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <exception>
#include <vector>

namespace {

// Inserts into *ppzTarget every knot of pzSource that the target holds
// fewer times. A target that gains knots is replaced; the old record is
// freed only when bOwned (it is a work record of this file), so the
// caller's records survive until the group is committed.
int st_AssignSameKnot(const NW_CURVE* pzSource, NW_CURVE** ppzTarget, bool bOwned)
{
    static const char* const acName = "st_AssignSameKnot";
    try {
        if (pzSource == nullptr || ppzTarget == nullptr || *ppzTarget == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int iOrdS = 0, iOrdT = 0, n = 0;
        if (ac_GetNbcOrder(pzSource, &iOrdS) != 0)
            return ax_Fail(acName, 11, "ac_GetNbcOrder");
        if (ac_GetNbcOrder(*ppzTarget, &iOrdT) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcOrder");
        if (iOrdS != iOrdT)
            return ax_Fail(acName, 13, "curves of different order");
        if (ac_GetNbcNumCpt(pzSource, &n) != 0 || n < iOrdS || pzSource->knot == nullptr)
            return ax_Fail(acName, 13, "ac_GetNbcNumCpt");
        const double* adKnot = pzSource->knot;
        const int k = iOrdS;
        std::vector<double> vdValue;
        std::vector<int32_t> vnCount;
        double dPrev = adKnot[k];
        int nMult = 1;
        // Every distinct value from the first after the start run up to the
        // end knot, which is not itself recorded.
        for (int idx = k + 1; idx <= n; ++idx) {
            const double t = adKnot[idx];
            if (std::fabs(t - dPrev) < adTol[1]) {
                ++nMult;
                continue;
            }
            int32_t nInTarget = 0;
            if (nwSchMnt(&zTol, dPrev, *ppzTarget, &nInTarget) != 0)
                return ax_Fail(acName, 22, "nwSchMnt");
            if (nMult > nInTarget) {
                vdValue.push_back(dPrev);
                vnCount.push_back(nMult - nInTarget);
            }
            dPrev = t;
            nMult = 1;
        }
        if (vdValue.empty())
            return 0;
        NW_CURVE* pzNew = nullptr;
        if (nwInsNts3(&zTol, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), *ppzTarget,
                      &pzNew) != 0 ||
            pzNew == nullptr) {
            if (pzNew != nullptr)
                nwFreNbs(&pzNew);
            return ax_Fail(acName, 31, "nwInsNts3");
        }
        if (bOwned)
            nwFreNbs(ppzTarget);
        *ppzTarget = pzNew;
        return 0;
    } catch (const std::exception& e) {
        return ax_Fail(acName, 99, e.what());
    } catch (...) {
        return ax_Fail(acName, 99, "unknown exception");
    }
}

} // namespace

int gm_MakeCurvesSameKnot(int n, NW_CURVE** apzCurve)
{
    static const char* const acName = "gm_MakeCurvesSameKnot";
    if (apzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (n < 2)
        return 0;
    // Work pointers start as the caller's records; a slot that differs from
    // its input holds a work record of ours.
    std::vector<NW_CURVE*> vpzWork(apzCurve, apzCurve + n);
    auto st_Discard = [&]() {
        for (int i = 0; i < n; ++i)
            if (vpzWork[static_cast<size_t>(i)] != apzCurve[i])
                nwFreNbs(&vpzWork[static_cast<size_t>(i)]);
    };
    try {
        for (int i = 1; i < n; ++i)
            if (st_AssignSameKnot(apzCurve[i], &vpzWork[0], vpzWork[0] != apzCurve[0]) != 0) {
                st_Discard();
                return ax_Fail(acName, 11, "st_AssignSameKnot");
            }
        for (int j = 1; j < n; ++j)
            if (st_AssignSameKnot(vpzWork[0], &vpzWork[static_cast<size_t>(j)], false) != 0) {
                st_Discard();
                return ax_Fail(acName, 12, "st_AssignSameKnot");
            }
    } catch (const std::exception& e) {
        st_Discard();
        return ax_Fail(acName, 99, e.what());
    } catch (...) {
        st_Discard();
        return ax_Fail(acName, 99, "unknown exception");
    }
    for (int i = 0; i < n; ++i)
        if (vpzWork[static_cast<size_t>(i)] != apzCurve[i]) {
            nwFreNbs(&apzCurve[i]);
            apzCurve[i] = vpzWork[static_cast<size_t>(i)];
        }
    return 0;
}
