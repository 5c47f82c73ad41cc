/*
 * Finds knot spans of edge curves that are shorter than a given length and records their indices
 * and lengths on the edge. The body walk passes the address of the length to a local step, which
 * calls the public check. The check leaves out edges not selected for checking and degenerate
 * curves before it runs the geometric test, whose result arrays are owned by a small local holder.
 */
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "ts_utility/ts_runtime.h"

namespace {

// The arrays of the segment test come from ts_calloc.
template <class T>
struct TsArray {
    // Handed by address to the segment test, which stores its array here. Null until then, so an
    // early return has a defined value to release.
    T* p = nullptr;
    TsArray() = default;
    // Copying is barred because two holders of one array would both free it.
    TsArray(const TsArray&) = delete;
    TsArray& operator=(const TsArray&) = delete;
    ~TsArray()
    {
        // ts_free takes the address of a void pointer, so the typed pointer is first copied into
        // one.
        void* pv = p;
        ts_free(&pv);
    }
};

// Turns the walk's integer back into the length and runs the check. The found flag is not passed
// on, as the record holds the result; an inner failure is pushed on the error stack and returned
// as 11.
int st_CheckCurveShortSeg(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const NAME = "st_CheckCurveShortSeg";
    const double* pdLength = reinterpret_cast<const double*>(lData);
    if (pdLength == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveShortSeg(pzEdge, *pdLength, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckCurveShortSeg", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveShortSeg(AX_ELEMENT* pzEdge, double dLength, int* pbFound)
{
    static const char* const NAME = "ck_CheckCurveShortSeg";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pbFound == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_SHORT_SEG, 0, &iMust) != 0)
            return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 12, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        NW_CURVE* pzGeometry = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(NAME, 13, "ax_GetCurveGeometryPtr");
        // The test takes the length limit in the third tolerance slot. Only the local array is
        // overwritten, so the model's tolerances stay as they are.
        adTol[2] = dLength;
        int n = 0;
        TsArray<int> zIndex;
        TsArray<double> zLength;
        if (mcCheckShortSegment2(adTol, pzGeometry, &n, &zIndex.p, &zLength.p) != 0)
            return ax_Fail(NAME, 14, "mcCheckShortSegment2");
        // The setter reads n entries from both arrays, so a count without either array is treated
        // as nothing found.
        if (n <= 0 || zIndex.p == nullptr || zLength.p == nullptr)
            return 0;
        if (ck_SetErrorCurveShortSeg(pzEdge, n, zIndex.p, zLength.p, nullptr) != 0)
            return ax_Fail(NAME, 21, "ck_SetErrorCurveShortSeg");
        *pbFound = 1;
        return 0;
    });
}

// The length is passed by address, since the walk carries only an integer; the address is valid
// for the duration of this call.
int ck_CheckCurveShortSegInBody(AX_ELEMENT* pzBody, double dLength)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveShortSeg, 0,
                                 reinterpret_cast<int64_t>(&dLength), 0, 100);
}
