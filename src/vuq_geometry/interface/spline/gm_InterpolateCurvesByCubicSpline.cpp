/*
 * Builds a surface through a row of section curves. The sections are copied and brought to one
 * order and one knot vector, then a cubic is fitted through the i-th control points of all copies,
 * for each i. The control points of these cubics form the surface's net, with the sections along
 * the first direction and the cubics along the second. The adjustment must come first, because
 * control points are matched by index alone.
 */
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <vector>

namespace {

// Copies of the sections raised to the highest order among them and given
// one knot vector, in the caller's slots.
int st_AdjustBspline(int n, NW_CURVE* const* apzSection, NW_CURVE** apzSlot)
{
    static const char* const acName = "st_AdjustBspline";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int p = 0;
    // The highest order has to be known before the first copy is raised, so the sections are
    // scanned once beforehand. A null section is also caught here, before anything is copied.
    for (int j = 0; j < n; ++j) {
        int k = 0;
        if (apzSection[j] == nullptr || ac_GetNbcOrder(apzSection[j], &k) != 0)
            return ax_Fail(acName, 11, "ac_GetNbcOrder");
        p = std::max(p, k);
    }
    // With n = 0 the scan above does nothing, and the call ends here with an error.
    if (n < 1 || p < 1)
        return ax_Fail(acName, 12, "Internal error");
    for (int j = 0; j < n; ++j) {
        // Copies already made stay in the slots when a later step fails, and the caller releases
        // them.
        if (nwCpyNbs(apzSection[j], &apzSlot[j]) != 0 || apzSlot[j] == nullptr)
            return ax_Fail(acName, 13, "nwCpyNbs");
        // Only copies below the common order are raised: with orders 3 and 4, the first goes to 4
        // and the second stays.
        if (apzSlot[j]->mord < p && nwDupNbs(&zTol, p, &apzSlot[j]) != 0)
            return ax_Fail(acName, 14, "nwDupNbs");
    }
    // Comes after the raise, since curves of different order cannot share one knot vector.
    if (gm_MakeCurvesSameKnot(n, apzSlot) != 0)
        return ax_Fail(acName, 21, "gm_MakeCurvesSameKnot");
    return 0;
}

// Column i: the cubic through control point i of every copy.
int st_InterpolateCntrls(int n, NW_CURVE* const* apzCopy, const double* adParam, int i, NW_CURVE** ppzColumn)
{
    static const char* const acName = "st_InterpolateCntrls";
    std::vector<double> vd;
    try {
        // Four values per section, so the weight is interpolated along with the coordinates. A
        // failed allocation becomes a return code here and does not leave as an exception.
        vd.assign(static_cast<size_t>(4 * n), 0.0);
    } catch (...) {
        return ax_Fail(acName, 11, "no memory");
    }
    for (int j = 0; j < n; ++j)
        if (apzCopy[j] == nullptr || nwGetXYZW(apzCopy[j], i, &vd[static_cast<size_t>(4 * j)]) != 0)
            return ax_Fail(acName, 12, "nwGetXYZW");
    if (gm_InterpolatePointByCubicSpline(n, vd.data(), adParam, ppzColumn) != 0 || *ppzColumn == nullptr)
        return ax_Fail(acName, 13, "gm_InterpolatePointByCubicSpline");
    return 0;
}

// The net: column i gives the control points (i, j) for all j; the second
// direction runs fastest.
int st_SetInterpolatedSurface(const NW_CURVE* pzCopy, const std::vector<NW_CURVE*>& vpzColumn,
                              NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_SetInterpolatedSurface";
    // Order, point count and knots of the second direction are taken from column 0 alone. All
    // columns are fitted with the same n and the same parameters, and the net relies on them
    // agreeing.
    int nu = 0, ku = 0, nv = 0, kv = 0;
    if (ac_GetNbcNumCpt(pzCopy, &nu) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcNumCpt");
    if (ac_GetNbcOrder(pzCopy, &ku) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcOrder");
    if (ac_GetNbcNumCpt(vpzColumn[0], &nv) != 0)
        return ax_Fail(acName, 13, "ac_GetNbcNumCpt");
    if (ac_GetNbcOrder(vpzColumn[0], &kv) != 0)
        return ax_Fail(acName, 14, "ac_GetNbcOrder");
    std::vector<double> vdKu, vdKv, vdNet;
    try {
        // A knot vector holds as many values as there are control points plus the order.
        vdKu.assign(static_cast<size_t>(nu + ku), 0.0);
        vdKv.assign(static_cast<size_t>(nv + kv), 0.0);
        vdNet.assign(static_cast<size_t>(4 * nu * nv), 0.0);
    } catch (...) {
        return ax_Fail(acName, 21, "no memory");
    }
    if (nwGetDbl(pzCopy, nullptr, vdKu.data()) != 0)
        return ax_Fail(acName, 31, "nwGetDbl");
    if (nwGetDbl(vpzColumn[0], nullptr, vdKv.data()) != 0)
        return ax_Fail(acName, 32, "nwGetDbl");
    // Point (i, j) starts at 4 * (i * nv + j). With nv = 5, point (2, 3) is number 13 and starts
    // at 52.
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            if (nwGetXYZW(vpzColumn[static_cast<size_t>(i)], j, &vdNet[static_cast<size_t>(4 * (i * nv + j))]) != 0)
                return ax_Fail(acName, 33, "nwGetXYZW");
    // Built in a local pointer, so the caller's pointer stays null when construction fails.
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(ku, kv, nu, nv, vdNet.data(), vdKu.data(), vdKv.data(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 41, "nfStNURB");
    *ppzSurface = pzNew;
    return 0;
}

} // namespace

// For curves that already share order and knots. Only the first curve's control point count is
// read, so the others must have the same number. The curves remain the caller's.
int gm_InterpolateAdjustedCurves(int n, NW_CURVE* const* apzCopy, const double* adParam, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "gm_InterpolateAdjustedCurves";
    if (apzCopy == nullptr || adParam == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    int m = 0;
    if (n < 1 || apzCopy[0] == nullptr || ac_GetNbcNumCpt(apzCopy[0], &m) != 0 || m < 1)
        return ax_Fail(acName, 11, "ac_GetNbcNumCpt");
    std::vector<NW_CURVE*> vpzColumn;
    try {
        vpzColumn.assign(static_cast<size_t>(m), nullptr);
    } catch (...) {
        return ax_Fail(acName, 12, "no memory");
    }
    // Errors are kept in iRc and do not return at once, so the columns made so far reach the
    // release loop below. Columns never built are still null and are skipped there.
    int iRc = 0;
    for (int i = 0; i < m && iRc == 0; ++i)
        if (st_InterpolateCntrls(n, apzCopy, adParam, i, &vpzColumn[static_cast<size_t>(i)]) != 0)
            iRc = ax_Fail(acName, 21, "st_InterpolateCntrls");
    if (iRc == 0 && st_SetInterpolatedSurface(apzCopy[0], vpzColumn, ppzSurface) != 0)
        iRc = ax_Fail(acName, 22, "st_SetInterpolatedSurface");
    for (NW_CURVE*& pz : vpzColumn)
        if (pz != nullptr)
            nwFreNbs(&pz);
    return iRc;
}

int gm_InterpolateCurvesByCubicSpline(int n, NW_CURVE* const* apzSection, const double* adParam,
                                      NF_SURFACE** ppzSurface)
{
    static const char* const acName = "gm_InterpolateCurvesByCubicSpline";
    if (ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    // A null list matters only when there are sections to read. An n of 0 or less goes on to the
    // check in st_AdjustBspline.
    if (apzSection == nullptr && n > 0)
        return ax_Fail(acName, 1, "NULL pointer");
    // The slots start out null, which lets the release loop tell a copy that was made from one
    // that was not.
    NW_CURVE** apzSlot = nullptr;
    if (n > 0 && (ax_calloc(static_cast<size_t>(n), sizeof(NW_CURVE*), reinterpret_cast<void**>(&apzSlot)) != 0 ||
                  apzSlot == nullptr))
        return ax_Fail(acName, 11, "ax_calloc");
    int iRc = 0;
    // The surface step runs only on a fully adjusted set. Either failure falls through to the
    // cleanup.
    if (st_AdjustBspline(n, apzSection, apzSlot) != 0)
        iRc = ax_Fail(acName, 12, "st_AdjustBspline");
    else if (gm_InterpolateAdjustedCurves(n, apzSlot, adParam, ppzSurface) != 0)
        iRc = ax_Fail(acName, 13, "gm_InterpolateAdjustedCurves");
    // Runs after success as well: the copies are working data, and the caller's own sections are
    // not released here.
    for (int j = 0; j < n; ++j)
        if (apzSlot[j] != nullptr)
            nwFreNbs(&apzSlot[j]);
    ax_free(reinterpret_cast<void**>(&apzSlot));
    return iRc;
}
