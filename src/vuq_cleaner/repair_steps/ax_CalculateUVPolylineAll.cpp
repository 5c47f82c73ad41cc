/*
 * Walks from the model through bodies, faces and loops to each uv-curve, and fills in 2D geometry
 * where a uv-curve has none that can stay. Points of the edge's 3D curve are projected on the
 * face's surface, their parameter pairs are joined by an order-2 curve, and that curve is attached
 * to the uv-curve with status 1. The loops of a face are directed last, because that step needs
 * the 2D curves just made. The loop-direction mode is the one setting that travels down the walk,
 * packed in lData.
 */
#include "vuq_cleaner/repair_steps/ax_CalculateUVPolylineAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nw_interp.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

namespace {

// Adapter between the face walk, which hands each face one integer of data, and the face step,
// which takes the mode as a plain int. Missing data is reported under the face step's name.
int st_CalculateUVPolylineOfFace(AX_ELEMENT* pzFace, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("ax_CalculateUVPolyline", 1, "NULL input");
    return ax_CalculateUVPolyline(pzFace, aiData[0]);
}

// The arrays of the projected points, freed on every way out.
struct StProjected {
    // Null from the start, so the destructor has defined pointers to work on even when the
    // projection fails early.
    double* pdParam = nullptr;
    double* pdPoint = nullptr;
    double* pdUv = nullptr;
    StProjected() = default;
    // A copy would hold the same three arrays and free them a second time.
    StProjected(const StProjected&) = delete;
    StProjected& operator=(const StProjected&) = delete;
    ~StProjected()
    {
        for (double** pp : {&pdParam, &pdPoint, &pdUv}) {
            void* pv = *pp;
            ts_free(&pv);
        }
    }
};

}  // namespace

int ax_CalculateUVPolylineAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CalculateUVPolylineInBody, AX_WALK_GO_ON);
}

int ax_CalculateUVPolylineInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CalculateUVPolylineInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // The faces read the mode out of this array while the walk runs, so it has to stay in
        // scope until the walk returns.
        const int32_t aiData[1] = {st_RepairSwitch(AX_SW_MAINTAIN_FACE_DIR)};
        return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CalculateUVPolylineOfFace, AX_WALK_GO_ON,
                                     st_PackStepData(aiData), 0, 100);
    });
}

int ax_CalculateUVPolyline(AX_ELEMENT* pzFace, int iMaintain)
{
    static const char* const acName = "ax_CalculateUVPolyline";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The loop direction would turn a marked face's loops.
        if (const int iRc = ax_StepFaceForbidden(acName, 3, pzFace))
            return iRc;
        // The uv-curves come before the direction: a loop with a uv-curve that still has no 2D
        // geometry makes ax_AdjustLoopDirection fail, and the face then ends with 2.
        if (const int iRc = ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_CheckUvcInLoop, AX_WALK_GO_ON))
            return st_StepFail(acName, 1, iRc, "ax_DoForAll");
        if (const int iRc = ax_AdjustLoopDirection(pzFace, iMaintain, nullptr))
            return st_StepFail(acName, 2, iRc, "ax_AdjustLoopDirection");
        return 0;
    });
}

int st_CheckUvcInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckOneUvc, AX_WALK_GO_ON);
}

int st_CheckOneUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_CheckOneUvc";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        int bDegen = 0;
        if (const int iRc = ax_CheckUvcDegen(pzUvc, &bDegen))
            return st_StepFail(acName, 2, iRc, "ax_CheckUvcDegen");
        // Left before its status or its mark is looked at, so a degenerate uv-curve returns 0 even
        // when it is marked forbid-change.
        if (bDegen == 1)
            return 0;
        int iStatus = 0;
        if (const int iRc = ax_GetUvcGeomStatus(pzUvc, &iStatus))
            return st_StepFail(acName, 3, iRc, "ax_GetUvcGeomStatus");
        // Status 1 alone is not enough to keep a uv-curve: if its geometry pointer is null, the
        // code goes on and makes a polyline.
        if (iStatus == 1) {
            AX_ELEMENT* pzGeom = nullptr;
            if (const int iRc = ax_GetUvcGeom(pzUvc, &pzGeom))
                return st_StepFail(acName, 4, iRc, "ax_GetUvcGeom");
            if (pzGeom != nullptr)
                return 0;
        }
        // Asked only once a change is due, so a marked uv-curve with good geometry returns 0 and
        // not the forbid-change code. It must stay ahead of the removal below, or a marked
        // uv-curve would lose its geometry.
        if (const int iRc = ax_StepUvcForbidden(acName, 6, pzUvc))
            return iRc;
        if (iStatus == 2)
            if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
                return st_StepFail(acName, 5, iRc, "ax_RemoveUvc2DGeometry");
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve))
            return st_StepFail(acName, 11, iRc, "ax_GetUvc3DCurveGeometryPtr");
        if (pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvc3DCurveGeometryPtr");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface))
            return st_StepFail(acName, 12, iRc, "ax_GetUvcSurfaceGeometryPtr");
        if (pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
        // The table's count tells how many points the projection produced; it is the only length
        // known for the arrays in zPoints.
        GR_GAP_TABLE zTable;
        gr_ClearGapTable(&zTable);
        StProjected zPoints;
        double dLargest = 0.0;
        if (const int iRc = gm_PrepareProjectedPoints(adTol, pzCurve, pzSurface, nullptr, &zTable, nullptr,
                                                      &zPoints.pdParam, &zPoints.pdPoint, &zPoints.pdUv, &dLargest))
            return st_StepFail(acName, 21, iRc, "gm_PrepareProjectedPoints");
        NW_CURVE* pzPolyline = nullptr;
        if (const int iRc = st_CreateUVCrvFromPnt(adTol, zTable.count, zPoints.pdUv, &pzPolyline))
            return st_StepFail(acName, 22, iRc, "st_CreateUVCrvFromPnt");
        // Status 1 is what the test further up accepts, so a second run leaves this polyline
        // alone. The curve is freed before the code is tested, which covers a failed attach too.
        const int iRc = ax_AttachUvcGeometry(pzUvc, pzPolyline, 1);
        nwFreNbs(&pzPolyline);
        if (iRc != 0)
            return st_StepFail(acName, 23, iRc, "ax_AttachUvcGeometry");
        return 0;
    });
}

int st_CreateUVCrvFromPnt(const double adTol[3], int32_t n, const double* adUv, NW_CURVE** ppzCurve)
{
    static const char* const acName = "st_CreateUVCrvFromPnt";
    // An order-2 curve needs at least two points, so a shorter list is refused before anything is
    // allocated.
    if (adTol == nullptr || adUv == nullptr || ppzCurve == nullptr || n < 2)
        return ax_Fail(acName, 1, "NULL input");
    void* pv = nullptr;
    // The interpolation takes points of three coordinates, and the loop writes only the first two,
    // so the third relies on the zeroed memory. The pairs (0, 0), (0.5, 0.25), (1, 1) become 0, 0,
    // 0, 0.5, 0.25, 0, 1, 1, 0.
    if (ax_calloc(static_cast<size_t>(n), 3 * sizeof(double), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 1, "ax_calloc");
    double* adPoint = static_cast<double*>(pv);
    for (int32_t i = 0; i < n; ++i) {
        adPoint[3 * i] = adUv[2 * i];
        adPoint[3 * i + 1] = adUv[2 * i + 1];
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Order 2 gives straight pieces between neighbouring points, so three points yield a curve
    // with three control points. The point array is freed before the code is tested, for success
    // and failure alike.
    const int iRc = nwCvInterp(&zTol, 2, n, adPoint, ppzCurve);
    ax_free(&pv);
    if (iRc != 0)
        return st_StepFail(acName, 1, iRc, "nwCvInterp");
    return 0;
}
