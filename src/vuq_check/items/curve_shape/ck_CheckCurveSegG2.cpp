/*
 * Records the joints of an edge curve whose curvature measure lies strictly between a lower and an
 * upper bound. The body entry point joins three caller thresholds with the fixed upper bound into
 * one array, whose address goes through the edge walk to the callback. The range check then
 * computes a measure per joint, rejects the curve early from its extremes, and filters the joints
 * one by one.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_geometry/check/curve/gm_CheckCurveG2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// Above it a joint is a straight side against a curved one (measure 3).
constexpr double ST_UPPER_BOUND = 2.1;

// adRange: fitting distance, angle in degrees, lower and upper bound.
int st_CheckCurveSegG2Range(AX_ELEMENT* pzEdge, const double adRange[4], int* pbFound)
{
    static const char* const acName = "st_CheckCurveSegG2Range";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    // The caller's fitting distance replaces the third model tolerance in this local copy, so it
    // has to follow ax_GetTol, which would overwrite it.
    adTol[2] = adRange[0];
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_SEG_G2, 0, &bMust) != 0)
        return ax_Fail(acName, 13, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    int n = 0, iMin = 0, iMax = 0;
    KutAxBlock<double> zKnot, zValue;
    // The threshold is given in degrees and the call takes radians: 180 becomes pi.
    if (gm_CheckCurveG2(adTol, adRange[1] * M_PI / 180.0, pzCurve, &n, zKnot.Out(), zValue.Out(), &iMin, &iMax) != 0)
        return ax_Fail(acName, 21, "gm_CheckCurveG2");
    // iMin and iMax index the value array below, so both must lie inside it before they are used.
    if (n <= 0 || zKnot.Get() == nullptr || zValue.Get() == nullptr || iMin < 0 || iMin >= n || iMax < 0 ||
        iMax >= n)
        return 0;
    // If even the largest value is under the lower bound, or the smallest is over the upper one,
    // no joint can lie between them.
    if (zValue[static_cast<size_t>(iMax)] < adRange[2] || zValue[static_cast<size_t>(iMin)] > adRange[3])
        return 0;
    std::vector<double> vdParam, vdValue;
    try {
        vdParam.reserve(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 31, "no memory");
    }
    try {
        vdValue.reserve(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 32, "no memory");
    }
    for (int i = 0; i < n; ++i) {
        const double g = zValue[static_cast<size_t>(i)];
        // Both bounds are excluded. With a lower bound of 0.5, the values 0.2, 0.8 and 3.0 leave
        // just 0.8.
        if (adRange[2] < g && g < adRange[3]) {
            vdParam.push_back(zKnot[static_cast<size_t>(i)]);
            vdValue.push_back(g);
        }
    }
    // The early test can pass with nothing in range: 0.2 and 3.0 straddle the bounds 0.5 and 2.1,
    // yet neither is kept.
    if (vdParam.empty())
        return 0;
    if (ck_SetErrorCurveSegG2(pzEdge, static_cast<int>(vdParam.size()), vdParam.data(), vdValue.data(), nullptr) != 0)
        return ax_Fail(acName, 41, "ck_SetErrorCurveSegG2");
    *pbFound = 1;
    return 0;
}

int st_CheckCurveSegG2(AX_ELEMENT* pzEdge, int64_t lData)
{
    const double* adRange = reinterpret_cast<const double*>(lData);
    if (adRange == nullptr)
        return ax_Fail("st_CheckCurveSegG2", 1, "NULL pointer");
    int bFound = 0;
    return st_CheckCurveSegG2Range(pzEdge, adRange, &bFound);
}

} // namespace

int ck_CheckCurveSegG2InBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    if (adThreshold == nullptr)
        return ax_Fail("ck_CheckCurveSegG2InBody", 1, "NULL pointer");
    // The order must match the indices used by the range check. adThreshold needs at least three
    // readable entries, and the array lives only until this function returns.
    const double adRange[4] = {adThreshold[0], adThreshold[1], adThreshold[2], ST_UPPER_BOUND};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveSegG2, 0, reinterpret_cast<int64_t>(adRange),
                                 0, 100);
}
