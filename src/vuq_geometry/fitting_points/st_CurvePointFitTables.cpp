/*
 * Measures how far the current surface is from its targets and gathers the result in one gap table
 * of targets, foot points, parameters and gaps. st_PrepareAllGapTable builds a separate table per
 * curve with st_PrepareOneGapTable and one for each point set with st_PreparePointGapTable, drops
 * curve ends that were already measured, and joins the rest with st_CollectGapWithoutCheck. The
 * initial surface supplies parameters, the current one the foot points, so both must share one
 * parametrization. The group counts and flags returned beside the table follow its slot order.
 */
#include "vuq_geometry/fitting_points/st_CurvePointFitTables.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace KgmCurvePointFit {

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Drops entry k of a table's targets, foot points, parameters and gaps.
void st_DropEntry(GR_GAP_TABLE* pz, int32_t k)
{
    // Later entries move down by one: with four entries and k = 1, entries 2 and 3 become 1 and 2.
    // k must be a valid index, and largestGap is left alone, so the caller has to recompute it.
    const int32_t n = pz->count;
    double* t = gm_GapCurvePoints(pz);
    double* f = gm_GapSurfacePoints(pz);
    double* g = gm_GapValues(pz);
    for (int32_t i = k; i + 1 < n; ++i) {
        std::copy(t + 3 * (i + 1), t + 3 * (i + 2), t + 3 * i);
        std::copy(f + 3 * (i + 1), f + 3 * (i + 2), f + 3 * i);
        pz->uvs[2 * i] = pz->uvs[2 * i + 2];
        pz->uvs[2 * i + 1] = pz->uvs[2 * i + 3];
        g[i] = g[i + 1];
    }
    pz->count = n - 1;
}

} // namespace

// The projection chooses the curve parameters and gives first foot points; targets and gaps are
// then computed here from those parameters. Mode 1 replaces the foot points by ones found through
// the initial surface and shifts the targets to match.
int st_PrepareOneGapTable(const double adTol[3], NW_CURVE* pzCurveOnSrf, NW_CURVE* pzCurve,
                          const NF_SURFACE* pzNbfInit, NF_SURFACE* pzCurrent, const double* adStartUv,
                          double dGapLevel, GR_GAP_TABLE* pzOut,
                          int iMode)
{
    static const char* const acName = "st_PrepareOneGapTable";
    if (pzOut == nullptr || adTol == nullptr || pzCurve == nullptr || pzCurrent == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    gm_DiscardGapTable(pzOut);
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t* piTag = nullptr;
        double* pdParam = nullptr;
        double* pdFoot = nullptr;
        double* pdUv = nullptr;
        double dLargest = 0.0;
        const int iRc = gm_PrepareProjectedPoints3(adTol, pzCurve, pzCurrent, adStartUv, dGapLevel, 1, nullptr,
                                                   pzOut, &piTag, &pdParam, &pdFoot, &pdUv, &dLargest);
        st_Free(&piTag);
        // The arrays are attached to the table before the return code is looked at, so that Fail
        // can release them by discarding the table. pdParam never becomes part of the table and is
        // therefore freed separately.
        pzOut->uvs = pdUv;
        pzOut->slot5 = pdFoot;
        const auto Fail = [&](int iCode, int iCallee, const char* acCallee) {
            st_Free(&pdParam);
            gm_DiscardGapTable(pzOut);
            ax_ErrorPush(acName, iCallee, acCallee, __FILE__, __LINE__);
            return iCode;
        };
        if (iRc != 0)
            return Fail(2, iRc, "gm_PrepareProjectedPoints3");
        const size_t n = static_cast<size_t>(std::max<int32_t>(pzOut->count, 0));
        // A positive count without its arrays is treated as a failed projection, since the loops
        // below index all three.
        if (n > 0 && (pdParam == nullptr || pdFoot == nullptr || pdUv == nullptr))
            return Fail(2, 0, "gm_PrepareProjectedPoints3");
        double* pdTarget = nullptr;
        if (!st_Alloc(3 * n, &pdTarget))
            return Fail(3, 0, "ax_calloc");
        pzOut->slot3 = pdTarget;
        std::vector<double> vOffset(3 * n, 0.0);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // Mode 1 keeps the distance the curve had from the initial surface out of the gap. If the
        // point of pzCurveOnSrf is (0, 0, 1) and its foot on the initial surface (0, 0, 0), the
        // offset is (0, 0, -1); a curve point (0, 0, 1.5) then gets the target (0, 0, 0.5).
        if (iMode == 1 && pzCurveOnSrf != nullptr && pzNbfInit != nullptr) {
            for (size_t k = 0; k < n; ++k) {
                double adA[3], adFoot[3], u = 0.0, v = 0.0, d = 0.0;
                int iBnd = 0;
                // pdParam comes from pzCurve but is evaluated on pzCurveOnSrf, so the two curves
                // must correspond parameter by parameter. When a step of this loop fails, the
                // entry keeps its projected foot and a zero offset.
                if (nwGtPtVc(&zTol, 0, pdParam[k], pzCurveOnSrf, adA, nullptr, nullptr) != 0)
                    continue;
                if (nfcSfPrp1(pzNbfInit, adA, pdUv[2 * k], pdUv[2 * k + 1], adFoot, &u, &v, &d, &iBnd) > 0)
                    continue;
                double adS[3];
                if (nfGtPtVc(&zTol, 0, u, v, pzCurrent, adS, nullptr, nullptr) != 0)
                    continue;
                // Parameters, foot and offset are written only once every evaluation has
                // succeeded, so an entry is never a mix of the two methods.
                pdUv[2 * k] = u;
                pdUv[2 * k + 1] = v;
                std::copy(adS, adS + 3, pdFoot + 3 * k);
                for (int c = 0; c < 3; ++c)
                    vOffset[3 * k + c] = adFoot[c] - adA[c];
            }
        }
        for (size_t k = 0; k < n; ++k) {
            // Unlike a failure in the mode 1 loop, one here ends the whole table, because without
            // a target the entry has no gap.
            if (const int iEv = ax_gtptvc(adTol, 0, pdParam[k], pzCurve, pdTarget + 3 * k, nullptr, nullptr))
                return Fail(4, iEv, "ax_gtptvc");
            for (int c = 0; c < 3; ++c)
                pdTarget[3 * k + c] += vOffset[3 * k + c];
        }
        st_Free(&pdParam);
        double* pdGap = nullptr;
        if (!st_Alloc(n, &pdGap))
            return Fail(5, 0, "ax_calloc");
        pzOut->slot6 = pdGap;
        double dMax = 0.0;
        for (size_t k = 0; k < n; ++k) {
            // Measured after mode 1 may have moved both foot and target, so gaps and maximum
            // belong to the final pairs.
            pdGap[k] = st_Dist(pdTarget + 3 * k, pdFoot + 3 * k);
            dMax = std::max(dMax, pdGap[k]);
        }
        pzOut->largestGap = dMax;
        return 0;
    });
}

// Each point on the initial surface is projected back onto it, starting from its given u and v,
// and the parameters found are evaluated on the current surface. The foot therefore stays at the
// same parameters while the current surface changes shape; it is not the nearest point to the
// target.
int st_PreparePointGapTable(const double adTol[3], int32_t nPoint, const double* pdPointOnSrf,
                            const double* pdPoint, const std::vector<double>& vUv, const NF_SURFACE* pzNbfInit,
                            NF_SURFACE* pzCurrent, GR_GAP_TABLE* pzOut)
{
    static const char* const acName = "st_PreparePointGapTable";
    if (pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    gm_DiscardGapTable(pzOut);
    // vUv must hold exactly one u, v pair per point, as the loop reads 2k and 2k + 1 for every k.
    if (nPoint < 0 || vUv.size() != 2 * static_cast<size_t>(nPoint) || pdPointOnSrf == nullptr ||
        pdPoint == nullptr || pzNbfInit == nullptr || pzCurrent == nullptr)
        return ax_Fail(acName, 1, "Illegal point count");
    return KXU_GUARD_RC(acName, 99, [&] {
        const size_t n = static_cast<size_t>(nPoint);
        if (!gm_AllocGapTableArrays(n, pzOut)) {
            gm_DiscardGapTable(pzOut);
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        }
        pzOut->count = nPoint;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double* t = gm_GapCurvePoints(pzOut);
        double* f = gm_GapSurfacePoints(pzOut);
        double* g = gm_GapValues(pzOut);
        double dMax = 0.0;
        for (size_t k = 0; k < n; ++k) {
            double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
            int iBnd = 0;
            // A point that can't be projected or evaluated is passed over but keeps its place, so
            // entry k still belongs to point k. It adds nothing to largestGap.
            if (nfcSfPrp1(pzNbfInit, pdPointOnSrf + 3 * k, vUv[2 * k], vUv[2 * k + 1], adFoot, &u, &v, &d, &iBnd) >
                0)
                continue;
            double adS[3];
            if (nfGtPtVc(&zTol, 0, u, v, pzCurrent, adS, nullptr, nullptr) != 0)
                continue;
            std::copy(pdPoint + 3 * k, pdPoint + 3 * k + 3, t + 3 * k);
            std::copy(adS, adS + 3, f + 3 * k);
            pzOut->uvs[2 * k] = u;
            pzOut->uvs[2 * k + 1] = v;
            g[k] = st_Dist(t + 3 * k, adS);
            dMax = std::max(dMax, g[k]);
        }
        pzOut->largestGap = dMax;
        return 0;
    });
}

// Appends behind the entries already in pzJoined, whose arrays must have room for all of them
// since no size is tested. Tables of 3 and 2 entries joined into an empty one put entry 1 of the
// second at index 4. largestGap only grows from the value it had.
int st_CollectGapWithoutCheck(int nTable, const GR_GAP_TABLE* azTable, GR_GAP_TABLE* pzJoined)
{
    double* t = gm_GapCurvePoints(pzJoined);
    double* f = gm_GapSurfacePoints(pzJoined);
    double* g = gm_GapValues(pzJoined);
    int32_t n = std::max<int32_t>(pzJoined->count, 0);
    for (int i = 0; i < nTable; ++i) {
        const GR_GAP_TABLE& z = azTable[i];
        for (int32_t k = 0; k < z.count; ++k, ++n) {
            std::copy(gm_GapCurvePoints(&z) + 3 * k, gm_GapCurvePoints(&z) + 3 * k + 3, t + 3 * n);
            std::copy(gm_GapSurfacePoints(&z) + 3 * k, gm_GapSurfacePoints(&z) + 3 * k + 3, f + 3 * n);
            pzJoined->uvs[2 * n] = z.uvs[2 * k];
            pzJoined->uvs[2 * n + 1] = z.uvs[2 * k + 1];
            g[n] = gm_GapValues(&z)[k];
            pzJoined->largestGap = std::max(pzJoined->largestGap, g[n]);
        }
    }
    pzJoined->count = n;
    return 0;
}

// A failing curve ends the call with an error, while a failing point set is only cleared from the
// error state and the rest goes on. pzGroups is filled along the way, and its counts are final
// only after the shared curve ends have been dropped.
int st_PrepareAllGapTable(const double adTol[3], double dCurveTol, int nCurve, NW_CURVE* const* apzCurveOnSrf,
                          NW_CURVE* const* apzCurve, int32_t nPoint, int iSortByU, const double* pdPointOnSrf,
                          const double* pdPoint, const std::vector<double>& vPointUv, int32_t nCurvePoint,
                          const double* pdCurvePointOnSrf, const double* pdCurvePoint,
                          const std::vector<double>& vCurvePointUv, const NF_SURFACE* pzNbfInit, NF_SURFACE* pzCurrent,
                          GR_GAP_TABLE* pzOut, GroupState* pzGroups, int iMode)
{
    static const char* const acName = "st_PrepareAllGapTable";
    if (adTol == nullptr || pzCurrent == nullptr || pzNbfInit == nullptr || pzOut == nullptr || pzGroups == nullptr ||
        nCurve < 0 || (nCurve > 0 && (apzCurve == nullptr || apzCurveOnSrf == nullptr)) ||
        (nCurve == 0 && nPoint <= 0 && nCurvePoint <= 0))
        return ax_Fail(acName, 1, "NULL pointer");
    gm_DiscardGapTable(pzOut);
    return KXU_GUARD_RC(acName, 99, [&] {
        int iRatU = 0, iRatV = 0;
        if (gm_CheckNbfRational(adTol, pzCurrent, &iRatU, &iRatV) != 0)
            ax_ErrorClear(acName, 0, "gm_CheckNbfRational", __FILE__, __LINE__);
        // Curves come first, then the curve points if there are any, then the points. The last
        // slot exists even without points and stays empty: two curves with curve points and no
        // points give four slots, the curve points in slot 2. Without curve points, the points
        // take slot 2.
        const int nSlot = nCurve + (nCurvePoint > 0 ? 1 : 0) + 1;
        std::vector<GR_GAP_TABLE> vGroup(static_cast<size_t>(nSlot));
        for (GR_GAP_TABLE& z : vGroup)
            gm_InitializeGapTable(&z);
        struct Release {
            std::vector<GR_GAP_TABLE>& v;
            // Runs on every way out, including a throw, so the group tables need no cleanup at the
            // individual returns.
            ~Release()
            {
                for (GR_GAP_TABLE& z : v)
                    gm_DiscardGapTable(&z);
            }
        } zRelease{vGroup};
        pzGroups->vCount.assign(static_cast<size_t>(nCurve) + 2, 0);
        pzGroups->vFlag.assign(static_cast<size_t>(nCurve) + 2, 0);
        // Holds the largest gap of the curves done so far and is passed to the next projection.
        // Gaps are distances, so -1 lies below any of them until the first curve is measured.
        double dLevel = -1.0;
        for (int i = 0; i < nCurve; ++i) {
            const GR_GAP_TABLE& zPrev = vGroup[static_cast<size_t>(std::max(i - 1, 0))];
            // The last u, v pair of the previous curve serves as the start for projecting the next
            // one, which suits curves that join end to end. The first curve, or one after an empty
            // table, has no start.
            const double* pdStart = (i > 0 && zPrev.count > 0) ? zPrev.uvs + 2 * (zPrev.count - 1) : nullptr;
            double adStart[2] = {0.0, 0.0};
            if (pdStart != nullptr) {
                adStart[0] = pdStart[0];
                adStart[1] = pdStart[1];
            }
            if (const int iRc = st_PrepareOneGapTable(adTol, apzCurveOnSrf[i], apzCurve[i], pzNbfInit, pzCurrent,
                                                      pdStart ? adStart : nullptr, dLevel, &vGroup[i], iMode)) {
                ax_ErrorPush(acName, iRc, "st_PrepareOneGapTable", __FILE__, __LINE__);
                return 3;
            }
            dLevel = std::max(dLevel, vGroup[i].largestGap);
            // The flag reflects the full table of the curve. Dropping shared ends further down
            // changes counts and largest gaps but not this flag.
            pzGroups->vFlag[i] = vGroup[i].largestGap > dCurveTol ? 1 : 0;
        }
        int iSlot = nCurve;
        // Fills the next free slot and moves iSlot on even after a failure, so the order of the
        // two calls below decides which slot each point set gets.
        const auto Points = [&](int32_t n, const double* pdOn, const double* pdTarget, const std::vector<double>& vUv) {
            GR_GAP_TABLE& z = vGroup[static_cast<size_t>(iSlot)];
            if (const int iRc = st_PreparePointGapTable(adTol, n, pdOn, pdTarget, vUv, pzNbfInit, pzCurrent, &z))
                ax_ErrorClear(acName, iRc, "st_PreparePointGapTable", __FILE__, __LINE__);
            pzGroups->vFlag[static_cast<size_t>(iSlot)] = z.largestGap > dCurveTol ? 1 : 0;
            if (const int iRc = gm_SortGapTableContent(&z, iSortByU))
                ax_ErrorClear(acName, iRc, "gm_SortGapTableContent", __FILE__, __LINE__);
            ++iSlot;
        };
        if (nCurvePoint > 0)
            Points(nCurvePoint, pdCurvePointOnSrf, pdCurvePoint, vCurvePointUv);
        if (nPoint > 0)
            Points(nPoint, pdPointOnSrf, pdPoint, vPointUv);
        // Counted in 64 bits so that the sum can't overflow before it is compared with the limit.
        // Ends are dropped only later, so the total is an upper bound and the joined arrays are
        // large enough.
        int64_t nTotal = 0;
        for (const GR_GAP_TABLE& z : vGroup)
            nTotal += std::max<int32_t>(z.count, 0);
        // Entries are addressed three doubles at a time in int arithmetic
        // downstream.
        if (nTotal > INT32_MAX / 3)
            return ax_Fail(acName, 4, "too many entries");
        // The joined table gets arrays of its own because the group tables are released on return.
        // The final assignment to *pzOut hands those arrays over, so zAll must not be discarded
        // after it.
        GR_GAP_TABLE zAll;
        gm_InitializeGapTable(&zAll);
        if (!gm_AllocGapTableArrays(static_cast<size_t>(nTotal), &zAll)) {
            gm_DiscardGapTable(&zAll);
            return ax_Fail(acName, 4, "ax_calloc");
        }
        // A curve end met by an earlier end (or the closing end of a closed
        // curve) is measured once.
        std::vector<const double*> vEnd;
        // Compares target points, not parameters, so ends match whichever way the curves run. If
        // curve 0 ends at (1, 0, 0) and curve 1 starts there, the first entry of curve 1 is
        // dropped.
        const auto Known = [&](const double* p) {
            for (const double* q : vEnd)
                if (st_Dist(p, q) < adTol[0])
                    return true;
            return false;
        };
        for (int i = 0; i < nCurve; ++i) {
            GR_GAP_TABLE& z = vGroup[static_cast<size_t>(i)];
            bool bDropped = false;
            if (z.count > 0) {
                if (Known(gm_GapCurvePoints(&z))) {
                    // The shift happens before any pointer into this table is stored in vEnd.
                    // Doing it afterwards would make a stored pointer refer to a different entry.
                    st_DropEntry(&z, 0);
                    bDropped = true;
                } else {
                    vEnd.push_back(gm_GapCurvePoints(&z));
                }
            }
            // Tested again because dropping the first entry may have emptied the table.
            if (z.count > 0) {
                const double* pLast = gm_GapCurvePoints(&z) + 3 * (z.count - 1);
                if (Known(pLast)) {
                    // Lowering the count is enough for the last entry and moves nothing, so the
                    // pointers in vEnd stay valid.
                    --z.count;
                    bDropped = true;
                } else {
                    vEnd.push_back(pLast);
                }
            }
            if (bDropped) {
                // The dropped entry may have held the largest gap, and the joined table takes its
                // maximum from the entries that remain.
                z.largestGap = 0.0;
                for (int32_t k = 0; k < z.count; ++k)
                    z.largestGap = std::max(z.largestGap, gm_GapValues(&z)[k]);
            }
        }
        // The list points into the group tables: copy out the counts before
        // anything else moves them.
        for (int i = 0; i < nSlot; ++i)
            pzGroups->vCount[static_cast<size_t>(i)] = std::max<int32_t>(vGroup[static_cast<size_t>(i)].count, 0);
        // Joining in slot order makes the entries of a slot start at the sum of the counts before
        // it, which is how st_CreateInsertParam finds the range of a group.
        st_CollectGapWithoutCheck(nSlot, vGroup.data(), &zAll);
        *pzOut = zAll;
        return 0;
    });
}

} // namespace KgmCurvePointFit
