/*
 * Records edges whose curve has gaps between its segments wider than a given distance. The search
 * returns a count and an integer array, and both go unchanged into the error record. The body
 * entry point passes the address of the distance through the edge walk to a callback, which runs
 * the single-edge check.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_geometry/check/surface_patch/gm_IsCurveWithGap.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckCurveSegG0(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveSegG0";
    const double* pdDistance = reinterpret_cast<const double*>(lData);
    if (pdDistance == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveSegG0(pzEdge, *pdDistance, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckCurveSegG0", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveSegG0(AX_ELEMENT* pzEdge, double dDistance, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSegG0";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_SEG_G0, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    // An edge that is not to be checked returns success before its geometry is touched.
    if (bMust == 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int n = 0;
    KutAxBlock<int> zPairs;
    if (gm_IsCurveWithGap(pzCurve, dDistance, &n, zPairs.Out()) != 0)
        return ax_Fail(acName, 12, "gm_IsCurveWithGap");
    *pbFound = 0;
    // An empty result is the normal outcome for a curve without gaps, so it returns success and
    // sets no record.
    if (n <= 0 || zPairs.Get() == nullptr)
        return 0;
    // n is the count from the search and must stay paired with this array. The array belongs to
    // the local zPairs, so the pointer must not be used after this function returns.
    if (ck_SetErrorCurveSegG0(pzEdge, n, zPairs.Get(), nullptr) != 0)
        return ax_Fail(acName, 21, "ck_SetErrorCurveSegG0");
    *pbFound = 1;
    return 0;
}

int ck_CheckCurveSegG0InBody(AX_ELEMENT* pzBody, double dDistance)
{
    // The distance is a local copy whose address travels as an integer; the callback must read it
    // as a double while this call is still running.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveSegG0, 0,
                                 reinterpret_cast<int64_t>(&dDistance), 0, 100);
}
