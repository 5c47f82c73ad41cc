/*
 * Records planar edge curves that have too many inflection points within a single knot span. The
 * single-edge check drops curves that are not planar, searches the spans one by one and keeps
 * those above the limit, then packs them into two flat arrays for the error record. One array
 * holds a span index and a count per flagged span, the other holds fixed-width rows of parameters.
 * The body entry point reaches this check through a callback that receives the address of the
 * limit.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_geometry/check/inflection/gm_GetNbcInflectionPoints.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

int st_CheckCurveInflection(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveInflection";
    const int32_t* pi = reinterpret_cast<const int32_t*>(lData);
    if (pi == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (ck_CheckCurveInflection(pzEdge, *pi, &bFound) != 0) {
        ax_ErrorPush(acName, 11, "ck_CheckCurveInflection", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// A flagged span: its index and every inflection parameter in it.
struct FlaggedSpan {
    int32_t iSpan;
    std::vector<double> vdParam;
};

} // namespace

int ck_CheckCurveInflection(AX_ELEMENT* pzEdge, int iMaxCount, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveInflection";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_INFLECTION, 0, &iMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int iPlanar = 0;
    if (st_nwPlnChk(adTol, pzCurve, &iPlanar, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "st_nwPlnChk");
    // Only code 1 goes on. Both 0 and the -1 that st_nwPlnChk gives for two or fewer control
    // points end the test without a record.
    if (iPlanar != 1)
        return 0;
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 13, "ac_GetNbcOrder");
    // A limit above the order ends the test before any span is searched: with order 4, a limit of
    // 5 stops here while a limit of 4 goes on.
    if (iMaxCount > iOrder)
        return 0;
    int nKnot = 0;
    {
        // Only the knot count is needed, so the array is confined to this block.
        KutAxBlock<double> zKnot;
        if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, zKnot.Out()) != 0)
            return ax_Fail(acName, 14, "gm_GetNbcKnots");
    }
    // Spans lie between neighbouring knots: 5 knots give 4 spans, and a single knot gives none.
    const int nSpan = nKnot - 1;
    if (nSpan <= 0) {
        *pbFound = 0;
        return 0;
    }
    std::vector<FlaggedSpan> vFlagged;
    for (int i = 0; i < nSpan; ++i) {
        int k = 0;
        KutAxBlock<double> zParam;
        if (gm_GetNbcInflectionPointsInSeg(pzCurve, i, &k, zParam.Out()) != 0)
            return ax_Fail(acName, 17, "gm_GetNbcInflectionPoints");
        // The limit itself is allowed: with a limit of 1, a span with one point passes and a span
        // with two is kept. The parameters are copied because zParam ends with this pass of the
        // loop.
        if (k > iMaxCount && zParam.Get() != nullptr)
            vFlagged.push_back({i, std::vector<double>(zParam.Get(), zParam.Get() + k)});
    }
    if (vFlagged.empty()) {
        *pbFound = 0;
        return 0;
    }
    // Rows as wide as the order, wider when a span holds more points, so
    // that the record keeps every parameter.
    int nStride = iOrder;
    // With order 4 and flagged spans of 2 and 6 points, the stride becomes 6.
    for (const FlaggedSpan& z : vFlagged)
        nStride = std::max(nStride, static_cast<int>(z.vdParam.size()));
    std::vector<int32_t> viHead;
    std::vector<double> vdRow;
    try {
        viHead.reserve(2 * vFlagged.size());
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 15, "no memory");
    }
    try {
        // Zero fill pads the short rows, so a reader must take the number of real parameters from
        // viHead and not from the row.
        vdRow.assign(vFlagged.size() * static_cast<size_t>(nStride), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 16, "no memory");
    }
    for (size_t r = 0; r < vFlagged.size(); ++r) {
        viHead.push_back(vFlagged[r].iSpan);
        viHead.push_back(static_cast<int32_t>(vFlagged[r].vdParam.size()));
        // Row r starts at r * nStride, so with a stride of 6 the second row starts at entry 6. The
        // log writer relies on the same layout and on the index and count pairs in viHead.
        std::copy(vFlagged[r].vdParam.begin(), vFlagged[r].vdParam.end(), vdRow.begin() + r * nStride);
    }
    if (ck_SetErrorCurveInflection(pzEdge, static_cast<int>(vFlagged.size()), nStride, viHead.data(), vdRow.data(),
                                   nullptr) != 0)
        return ax_Fail(acName, 21, "ck_SetErrorCurveInflection");
    *pbFound = 1;
    return 0;
}

int ck_CheckCurveInflectionInBody(AX_ELEMENT* pzBody, int32_t iMaxCount)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveInflection, 0,
                                 reinterpret_cast<int64_t>(&iMaxCount), 0, 100);
}
