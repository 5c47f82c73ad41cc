/*
 * Records crossings of two UV curves on one loop together with two 3D points that it works out
 * itself. The parameter pairs become texts first, then the points of the first pair, each
 * evaluated on a curve chosen by the curve kind. Only after the texts are ready is the record
 * created in the body, related to both UV curves and finished. Helpers throw on failure, and the
 * guard around the setter turns that into its return code.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_topology/face_shell_check/st_GetUv3d.h"

#include <climits>

namespace {

// The curve on which a crossing's point is taken: 1 the UV curve's UV-3D
// curve; 2 that curve when the geometry came from the UV curve ("$Geometry
// Origin" 1 or 2), else the edge's; any other kind the edge's curve. A UV
// curve without exact UV geometry gives no curve.
void st_GetUvcGeomDataPtr(int iCurveKind, AX_ELEMENT* pzUvc, NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    // Kind 1 is settled here without reading the origin; kind 2 may still switch to the UV-3D
    // curve below.
    bool bUv3d = iCurveKind == 1;
    if (iCurveKind == 2) {
        int bExist = 0;
        int iOrigin = -1;
        if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetUvcGeometryOrigin", __FILE__, __LINE__);
        // An origin counts only if it exists: a stored 1 or 2 selects the UV-3D curve, while a
        // stored 3 or no origin falls through to the edge's curve.
        bUv3d = bExist != 0 && (iOrigin == 1 || iOrigin == 2);
    }
    if (bUv3d) {
        if (st_GetUv3d(pzUvc, ppzCurve) != 0)
            throw KxuRuntimeErrorWithMsg("st_GetUv3d", __FILE__, __LINE__);
        // The edge is not looked up on this path, so a UV curve whose edge cannot be read still
        // works here.
        return;
    }
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcEdge", __FILE__, __LINE__);
    if (ax_GetEdgeGeometryPtr(pzEdge, ppzCurve) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
}

} // namespace

int ck_SetErrorLoopSelfIntersectWithUv3d(int iCurveKind, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, int n,
                                         const double* adPair, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D);
    const char* const acName = zRow.acSetter;
    // Exception style: every failure is logged under the setter and gives 99,
    // the writer's steps included (the row's codes are all 99).
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared before the checks, so a failed call leaves the caller with null and not with an
        // old pointer.
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        KXU_ASSERT(pzUvc0 != 0);
        KXU_ASSERT(pzUvc1 != 0);
        AX_ELEMENT* apzLoop[2] = {nullptr, nullptr};
        if (ax_GetUvcLoop(pzUvc0, &apzLoop[0]) != 0 || ax_GetUvcLoop(pzUvc1, &apzLoop[1]) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetUvcLoop", __FILE__, __LINE__);
        // Both curves must share one loop. The same UV curve given twice passes, which allows a
        // curve that crosses itself.
        KXU_ASSERT(apzLoop[0] == apzLoop[1]);
        if (n > 0) {
            KXU_ASSERT(adPair != 0);
            // Keeps n + 2 below from overflowing a signed int.
            KXU_ASSERT(n <= INT_MAX - 2);
        }
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzUvc0, &pzBody) != 0 || pzBody == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
        CkRecordWriter zWriter(acName);
        if (n > 0) {
            // One text per pair plus two for the points: n = 3 reserves 5, with the pairs in texts
            // 0 to 2 and the points in 3 and 4. Readers find n as the length less 2, so both
            // points must be written whenever there are pairs.
            if (const int iRc = zWriter.Reserve(n + 2, zRow.iArray))
                return iRc;
            // Pair i starts at adPair[2 * i]; the index is widened first so that doubling a large
            // i cannot overflow.
            for (int i = 0; i < n; ++i)
                if (const int iRc = zWriter.AddText(CK_TEXT_EE, adPair + 2 * static_cast<size_t>(i), zRow.iArray))
                    return iRc;
            // The first crossing's points, each on its own UV curve's curve.
            NW_CURVE* apzCurve[2] = {nullptr, nullptr};
            // The curve kind is the same for both, but under kind 2 the origin is read per UV
            // curve, so one may use its UV-3D curve and the other its edge's.
            st_GetUvcGeomDataPtr(iCurveKind, pzUvc0, &apzCurve[0]);
            st_GetUvcGeomDataPtr(iCurveKind, pzUvc1, &apzCurve[1]);
            double adTol[3] = {0, 0, 0};
            if (ax_GetTol(adTol) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
            for (int k = 0; k < 2; ++k) {
                double adPoint[3] = {0, 0, 0};
                // adPair[0] is the parameter on the first curve and adPair[1] the one on the
                // second; later pairs get no point.
                if (ax_gtptvc(adTol, 0, adPair[k], apzCurve[k], adPoint, nullptr, nullptr) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
                if (const int iRc = zWriter.AddText(CK_TEXT_EEE, adPoint, zRow.iArray))
                    return iRc;
            }
        }
        // With n of 0 or less the record is created without texts and still relates both curves.
        if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iRc;
        // The getter takes the first and the last related element as the two curves, so this order
        // must stay.
        if (const int iRc = zWriter.Attach(pzUvc0, zRow.aGroup[0].iAttach))
            return iRc;
        if (const int iRc = zWriter.Attach(pzUvc1, zRow.aGroup[1].iAttach))
            return iRc;
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}
