/*
 * Measures how far C0 constraint curves lie from the surface being fitted. The curves are first
 * turned into a chain; then, for each trial surface, samples of each curve are projected and the
 * distances between curve points and feet become the gaps of a point table. A slot per curve
 * carries the samples from the first trial to the later ones. Projection works on a unit-range
 * form of the surface, and (u, v) is mapped back as the last step: the all-curves function
 * therefore calls the unit-range helper directly and maps the joined table once.
 */
#include "vuq_geometry/interface/fitting/st_CreateAllC0ConstraintPointTable.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_AlignCurves.h"
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_geometry/interface/fitting/st_UnitRangeSurface.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies raw bytes, so T must be a plain type. On success the caller owns the new array.
template <typename T>
bool st_Dup(const T* pSrc, size_t n, T** pp)
{
    if (!st_Alloc(n, pp))
        return false;
    std::memcpy(*pp, pSrc, n * sizeof(T));
    return true;
}

// Keeps the first trial's samples (tags, parameters, (u, v)) in the curve's
// slot so that later trials re-project the same parameters instead of
// sampling again.
bool st_FillSlot(GR_GAP_TABLE* pzSlot, int32_t n, const int32_t* piTag, const double* pdParam, const double* pdUv,
                 double dLargest)
{
    // The copies are collected in a local table, so running out of memory leaves the slot as it
    // was, with a count that still marks the first trial.
    GR_GAP_TABLE z;
    gm_InitializeGapTable(&z);
    if (!st_Dup(piTag, static_cast<size_t>(n), &z.tags) || !st_Dup(pdParam, static_cast<size_t>(n), &z.params) ||
        !st_Dup(pdUv, 2 * static_cast<size_t>(n), &z.uvs)) {
        st_Free(&z.tags);
        st_Free(&z.params);
        st_Free(&z.uvs);
        return false;
    }
    // A positive count is what later calls take as the sign that the slot holds samples.
    z.count = n;
    z.largestGap = dLargest;
    *pzSlot = z;
    return true;
}

// One curve's points on a surface the projection takes; the (u, v) stay on
// its range.
int st_OneCurveOnUnitRange(const double adTol[3], NF_SURFACE* pzSurface, const GM_CONSTRAINT_CURVE* pzCurve,
                           double dDistTol, GR_GAP_TABLE* pzSlot, GM_C0_CONSTRAINT_POINT_TABLE* pzOut)
{
    static const char* const acName = "st_CreateC0ConstraintPointTableForOneCurve";
    if (pzCurve->curve == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    GR_GAP_TABLE zCount;
    gm_InitializeGapTable(&zCount);
    int32_t* piTag = nullptr;
    double* pdParam = nullptr;
    double* pdFoot = nullptr;
    double* pdUv = nullptr;
    double dLargest = 0.0;
    // An empty slot means nothing has been sampled yet. The projection then gets a null table and
    // chooses its own samples; otherwise it gets the slot.
    const bool bFirstTrial = pzSlot->count <= 0;
    const int iSwitch = ax_GetSwitch(AX_SW_CHECK_POINT_IN_FITTING_SRF, nullptr);
    const int iRc = gm_PrepareProjectedPoints3(adTol, pzCurve->curve, pzSurface, nullptr, dDistTol, iSwitch,
                                               bFirstTrial ? nullptr : pzSlot, &zCount, &piTag, &pdParam, &pdFoot,
                                               &pdUv, &dLargest);
    GM_C0_CONSTRAINT_POINT* az = nullptr;
    // The common exit: it releases the four projection arrays and, while az is still owned here,
    // the unfinished points. A failure is recorded with the callee's code, while the caller gets
    // iCode.
    const auto Done = [&](int iCode, int iCallee, const char* acCallee) {
        st_Free(&piTag);
        st_Free(&pdParam);
        st_Free(&pdFoot);
        st_Free(&pdUv);
        st_Free(&az);
        if (iCode != 0)
            ax_ErrorPush(acName, iCallee, acCallee, __FILE__, __LINE__);
        return iCode;
    };
    // A negative count is treated as no samples.
    const int32_t n = std::max<int32_t>(zCount.count, 0);
    if (iRc != 0 || (n > 0 && (pdParam == nullptr || pdFoot == nullptr || pdUv == nullptr || piTag == nullptr)))
        return Done(10, iRc, "gm_PrepareProjectedPoints3");
    if (n > 0 && !st_Alloc(static_cast<size_t>(n), &az))
        return Done(21, 0, "ax_calloc");
    // Starting below zero lets a first point with gap 0 set the largest (u, v). Gaps of 0, 0.2 and
    // 0.2 leave the second point's (u, v), since a tie does not replace it.
    double dMax = -1.0, adMaxUv[2] = {0.0, 0.0};
    for (int32_t i = 0; i < n; ++i) {
        GM_C0_CONSTRAINT_POINT& z = az[i];
        z.flags = 0;
        z.uv[0] = pdUv[2 * i];
        z.uv[1] = pdUv[2 * i + 1];
        // The point is evaluated on the curve at the sample's parameter, so the gap runs from the
        // foot on the surface to the curve itself.
        if (const int iEv = ax_gtptvc(adTol, 0, pdParam[i], pzCurve->curve, z.point, nullptr, nullptr))
            return Done(22, iEv, "ax_gtptvc");
        z.gap = gm_CalcPointDistance(pdFoot + 3 * i, z.point);
        if (z.gap > dMax) {
            dMax = z.gap;
            adMaxUv[0] = z.uv[0];
            adMaxUv[1] = z.uv[1];
        }
    }
    if (n > 0) {
        // With a single sample both calls flag the same point.
        gm_SetConstraintFlag(&az[0].flags, GM_CPT_FLAG_CURVE_END, true);
        gm_SetConstraintFlag(&az[n - 1].flags, GM_CPT_FLAG_CURVE_END, true);
    }
    // Done after the points have been evaluated, so a curve that failed leaves its slot empty and
    // is sampled afresh next time. The (u, v) are stored before any mapping, in the range the next
    // projection expects.
    if (bFirstTrial && n > 0 && !st_FillSlot(pzSlot, n, piTag, pdParam, pdUv, dLargest))
        return Done(21, 0, "ax_calloc");
    // The output's former points are overwritten, not freed, so the caller must clear the table
    // between trials.
    pzOut->count = n;
    pzOut->points = az;
    pzOut->largestGap = dMax;
    pzOut->largestUv[0] = adMaxUv[0];
    pzOut->largestUv[1] = adMaxUv[1];
    // The points now belong to the output; without this reset Done would free them.
    az = nullptr;
    return Done(0, 0, nullptr);
}

// The (u, v) of a table measured on the normalised copy onto the surface's
// own range; an empty table's largest (u, v) means nothing and stays.
void st_TableToRange(const st_UnitRangeSurface& zUnit, GM_C0_CONSTRAINT_POINT_TABLE* pz)
{
    // Maps in place, so it may run only once on a table.
    for (int32_t i = 0; i < pz->count; ++i)
        zUnit.ToRange(pz->points[i].uv);
    if (pz->count > 0)
        zUnit.ToRange(pz->largestUv);
}

} // namespace

// The records' curve pointers are gathered into a plain array, aligned there and then stored back,
// because a reversal can replace a curve.
int st_AlignDirectionOfC0ConstraintCurves(const double adTol[3], int nCount, GM_CONSTRAINT_CURVE* azCurves)
{
    static const char* const acName = "st_AlignDirectionOfC0ConstraintCurves";
    if (nCount == 0)
        return 0;
    if (adTol == nullptr || nCount < 0 || azCurves == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    NW_CURVE** apz = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &apz))
        return ax_Fail(acName, 10, "ax_calloc");
    for (int i = 0; i < nCount; ++i)
        apz[i] = azCurves[i].curve;
    const int iRc = st_AlignCurves(adTol, nCount, apz);
    // Written back on failure too: a reversed curve replaced (and freed) the
    // record's old one.
    for (int i = 0; i < nCount; ++i)
        azCurves[i].curve = apz[i];
    st_Free(&apz);
    if (iRc != 0) {
        ax_ErrorPush(acName, 12, "st_AlignCurves", __FILE__, __LINE__);
        return 12;
    }
    return 0;
}

int st_CreateC0ConstraintPointTableForOneCurve(const double adTol[3], NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve, double dDistTol,
                                               GR_GAP_TABLE* pzSlot, GM_C0_CONSTRAINT_POINT_TABLE* pzOut)
{
    static const char* const acName = "st_CreateC0ConstraintPointTableForOneCurve";
    if (adTol == nullptr || pzSurface == nullptr || pzCurve == nullptr || pzCurve->curve == nullptr ||
        pzSlot == nullptr || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    st_UnitRangeSurface zUnit;
    int iCallee = 0;
    const char* acStep = nullptr;
    if (zUnit.Prepare(adTol, pzSurface, &iCallee, &acStep) != 0) {
        ax_ErrorPush(acName, iCallee, acStep, __FILE__, __LINE__);
        return 30;
    }
    // On a failure here the output has not been written yet, so there is nothing to map.
    if (const int iRc = st_OneCurveOnUnitRange(adTol, zUnit.Measured(), pzCurve, dDistTol, pzSlot, pzOut))
        return iRc;
    st_TableToRange(zUnit, pzOut);
    return 0;
}

int st_CreateAllC0ConstraintPointTable(const double adTol[3], double dC0Tol, NF_SURFACE* pzSurface, int nCount,
                                       const GM_CONSTRAINT_CURVE* azCurves, GR_GAP_TABLE* azSlots,
                                       GM_C0_CONSTRAINT_POINT_TABLE* pzOut)
{
    static const char* const acName = "st_CreateAllC0ConstraintPointTable";
    GM_C0_CONSTRAINT_POINT_TABLE zAll;
    if (st_InitializeC0ConstraintPointTable(&zAll) != 0)
        return ax_Fail(acName, 1, "st_InitializeC0ConstraintPointTable");
    // Tested before the null checks, so a caller without curves may pass null arrays and a null
    // surface.
    if (nCount == 0) {
        if (st_InitializeC0ConstraintPointTable(pzOut) != 0)
            return ax_Fail(acName, 10, "st_InitializeC0ConstraintPointTable");
        return 0;
    }
    if (adTol == nullptr || pzSurface == nullptr || nCount < 0 || azCurves == nullptr || azSlots == nullptr ||
        pzOut == nullptr)
        return ax_Fail(acName, 20, "NULL input");
    // Normalised once for all curves.
    st_UnitRangeSurface zUnit;
    int iCallee = 0;
    const char* acStep = nullptr;
    if (zUnit.Prepare(adTol, pzSurface, &iCallee, &acStep) != 0) {
        ax_ErrorPush(acName, iCallee, acStep, __FILE__, __LINE__);
        return 70;
    }
    GM_C0_CONSTRAINT_POINT_TABLE* az = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &az))
        return ax_Fail(acName, 30, "ax_calloc");
    // Done clears each of the nCount tables, including those no curve has reached yet, so they
    // must be valid before the first early exit.
    for (int i = 0; i < nCount; ++i)
        st_InitializeC0ConstraintPointTable(&az[i]);
    const auto Done = [&](int iCode, const char* acCallee) {
        for (int i = 0; i < nCount; ++i)
            st_ClearC0ConstraintPointTable(&az[i]);
        st_Free(&az);
        if (iCode != 0)
            return ax_Fail(acName, iCode, acCallee);
        return 0;
    };
    // The tolerance never shrinks from one curve to the next: a curve far
    // from the surface widens the search of the curves after it.
    double dTol = 2.0 * dC0Tol;
    for (int i = 0; i < nCount; ++i) {
        // Curves before a failing one have already filled their slots, and those samples stay for
        // the next call.
        if (st_OneCurveOnUnitRange(adTol, zUnit.Measured(), &azCurves[i], dTol, &azSlots[i], &az[i]))
            return Done(40, "st_CreateC0ConstraintPointTableForOneCurve");
        dTol = std::max(dTol, az[i].largestGap);
    }
    if (st_ConcatinateC0ConstraintPointTables(nCount, az, &zAll) != 0)
        return Done(50, "st_ConcatinateC0ConstraintPointTables");
    st_TableToRange(zUnit, &zAll);
    *pzOut = zAll;
    // The points belong to *pzOut from the assignment above, so the local table is reset without
    // freeing them.
    if (st_InitializeC0ConstraintPointTable(&zAll) != 0)
        return Done(60, "st_InitializeC0ConstraintPointTable");
    return Done(0, nullptr);
}
