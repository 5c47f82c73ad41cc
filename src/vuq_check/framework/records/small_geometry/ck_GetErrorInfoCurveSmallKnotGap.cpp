/*
 * Reads a record of small knot gaps of a curve back from its attribute, in two forms. The short
 * form takes the edge, the number of gaps and the knot indices through st_GetErrorRecord. The long
 * form calls the short one first, then reads the knots of the edge's curve and works out the size
 * of each gap, which the record does not hold. The lists stay with a StFree until every step has
 * succeeded, so a failure on the way frees them.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"

#include <new>
#include <vector>

namespace {

// Owns one pointer until its scope ends; setting pv to null hands the memory on.
struct StFree {
    void* pv = nullptr;
    ~StFree() { ax_free(&pv); }
};

} // namespace

int ck_GetErrorInfoCurveSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiIndex)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVE_SMALL_KNOT_GAP);
    if (pn == nullptr)
        return ax_Fail(zRow.acGetter, 1, "NULL pointer");
    *pn = 0;
    // Decoding into a local count keeps the caller's *pn at 0 when the read fails.
    int32_t n = 0;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = &n;
    zOut.apvList[0] = ppiIndex;
    const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, &zOut);
    if (iRc == 0)
        *pn = n;
    return iRc;
}

// The gaps come from the curve as it stands when the record is read.
int ck_GetErrorInfoCurveSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiIndex,
                                     double** ppdGap)
{
    const char* const acName = st_ErrorRecordLayout(AX_CHECK_CURVE_SMALL_KNOT_GAP).acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppdGap == nullptr)
            return ck_GetErrorInfoCurveSmallKnotGap(pzAttr, ppzEdge, pn, ppiIndex);
        *ppdGap = nullptr;
        StFree zIndex;
        int32_t* aiIndex = nullptr;
        if (const int iRc = ck_GetErrorInfoCurveSmallKnotGap(pzAttr, ppzEdge, pn, &aiIndex))
            return iRc;
        // From here on each early return frees the index list.
        zIndex.pv = aiIndex;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 41, "ax_GetEdgeGeometryPtr");
        int32_t nKnot = 0;
        if (nwGetInt(pzCurve, nullptr, nullptr, &nKnot) != 0 || nKnot < 0)
            return ax_Fail(acName, 42, "nwGetInt");
        std::vector<double> vdKnot;
        try {
            vdKnot.resize(static_cast<size_t>(nKnot));
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 43, "ax_calloc");
        }
        if (nwGetDbl(pzCurve, nullptr, vdKnot.data()) != 0)
            return ax_Fail(acName, 44, "nwGetDbl");
        StFree zGap;
        // Without gaps nothing is allocated and *ppdGap stays null.
        if (*pn > 0) {
            if (ax_calloc(static_cast<size_t>(*pn), sizeof(double), &zGap.pv) != 0 || zGap.pv == nullptr)
                return ax_Fail(acName, 45, "ax_calloc");
            double* adGap = static_cast<double*>(zGap.pv);
            for (int i = 0; i < *pn; ++i) {
                const int32_t k = aiIndex[i];
                // A record older than the curve may name knots it no longer has.
                if (k < 1 || k >= nKnot)
                    return ax_Fail(acName, 46, "Illegal knot index");
                // k names the upper knot of the gap, so k = 0 would have no partner: with knots 0,
                // 0.5, 0.5001 and k = 2 the gap is 0.0001.
                adGap[i] = vdKnot[static_cast<size_t>(k)] - vdKnot[static_cast<size_t>(k) - 1];
            }
        }
        *ppdGap = static_cast<double*>(zGap.pv);
        zGap.pv = nullptr;
        if (ppiIndex != nullptr) {
            *ppiIndex = aiIndex;
            // The caller owns the list now; when ppiIndex is null it is freed on return instead.
            zIndex.pv = nullptr;
        }
        return 0;
    });
}
