#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Inserts into *ppzTarget every knot of pzSource that the target holds
// fewer times. A target that gains knots is replaced; the old record is
// freed only when bOwned (it is a work record of this file), so the
// caller's records survive until the group is committed.
int st_AssignSameKnot(const NW_CURVE* pzSource, NW_CURVE** ppzTarget, bool bOwned)
{
    static const char* const acName = "st_AssignSameKnot";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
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
    });
}

// Work pointers start as the caller's records; a slot that differs from its
// input holds a work record of ours, freed unless the group is committed.
struct WorkGroup {
    NW_CURVE** apzIn = nullptr;
    std::vector<NW_CURVE*> vpz;
    WorkGroup(int n, NW_CURVE** apz) : apzIn(apz), vpz(apz, apz + n) {}
    WorkGroup(const WorkGroup&) = delete;
    WorkGroup& operator=(const WorkGroup&) = delete;
    ~WorkGroup()
    {
        for (size_t i = 0; i < vpz.size(); ++i)
            if (vpz[i] != apzIn[i])
                nwFreNbs(&vpz[i]);
    }
    bool Owned(size_t i) const { return vpz[i] != apzIn[i]; }
    // Every replaced input goes and its work record takes the slot.
    void Commit()
    {
        for (size_t i = 0; i < vpz.size(); ++i)
            if (vpz[i] != apzIn[i]) {
                nwFreNbs(&apzIn[i]);
                apzIn[i] = vpz[i];
            }
    }
};

} // namespace

int gm_MakeCurvesSameKnot(int n, NW_CURVE** apzCurve)
{
    static const char* const acName = "gm_MakeCurvesSameKnot";
    if (apzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (n < 2)
        return 0;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        WorkGroup z(n, apzCurve);
        // The first curve gathers every knot of the group, then hands them on.
        for (int i = 1; i < n; ++i)
            if (st_AssignSameKnot(apzCurve[i], &z.vpz[0], z.Owned(0)) != 0)
                return ax_Fail(acName, 11, "st_AssignSameKnot");
        for (size_t j = 1; j < z.vpz.size(); ++j)
            if (st_AssignSameKnot(z.vpz[0], &z.vpz[j], false) != 0)
                return ax_Fail(acName, 12, "st_AssignSameKnot");
        z.Commit();
        return 0;
    });
}
