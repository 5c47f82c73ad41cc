/*
 * Recomputes the position of a vertex and moves it there unless a test objects. Vertices on a pole
 * are dealt with first, if the switch is on, and forbid-change vertices are left alone. A model
 * flag then picks one of two ways: pt_RecalcVertexCod2 does the whole job, or pt_RecalcVertexCod3
 * proposes a position that the sliver face test and the face gap test may still turn down. Only
 * the second way records the outcome here as vertex status, 1 for kept and 2 for moved.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod3.h"

#include "vuq_heal/primitives/vertex_terminal/ax_IsSelectKeepVertexRelatedToSliverFace.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_vertex/pt_RecalcVertexCod.h"

#include "nurbs/zb/zb_record.h"

namespace {

const char* const NAME = "hl_RefineVertexCod3";

// -1 when the two faces of the use's edge have drifted apart there and
// their intersection cannot be found again near the edge curve.
int st_CheckExistGap2Faces(AX_ELEMENT* pzVxe)
{
    // Runs as a callback that receives nothing but the vertex-edge use, so it fetches the model
    // tolerances itself.
    static const char* const acName = "st_CheckExistGap2Faces";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetVxeEdge");
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, &apzUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    // Only an edge with exactly two UV curves has a pair of surfaces to compare; with any other
    // number apz stays null and the edge raises no objection. The two pointers are copied out
    // because the array is freed before they are used.
    if (nUvc == 2 && apzUvc != nullptr) {
        apz[0] = apzUvc[0];
        apz[1] = apzUvc[1];
    }
    void* pv = apzUvc;
    ax_free(&pv);
    if (apz[0] == nullptr)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
        if (ax_GetUvcSurfaceGeometryPtr(apz[i], &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
            return ax_Fail(acName, 22 + i, "ax_GetUvcSurfaceGeometryPtr");
    int bOnBoth = 0;
    if (gm_CheckCurveOn2Surf(adTol, pzCurve, apzSurface[0], apzSurface[1], nullptr, nullptr, &bOnBoth) != 0)
        return ax_Fail(acName, 24, "gm_CheckCurveOn2Surf");
    // The curve still lies on both surfaces, so there is no gap and no need to try the
    // intersection.
    if (bOnBoth)
        return 0;
    // Only a probe: whatever comes back is freed.
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* pzNew1 = nullptr;
    NF_SURFACE* pzNew2 = nullptr;
    const int iRc = int_ReCalcInt2Srf2(adTol, -1.0, pzCurve, apzSurface[0], apzSurface[1], nullptr, nullptr, 0,
                                       &pzNew, &pzNew1, &pzNew2);
    // The results are released before the code is examined, so none of the returns below can leak
    // them.
    if (pzNew != nullptr)
        nwFreNbs(&pzNew);
    if (pzNew1 != nullptr)
        nfFreNbf(&pzNew1);
    if (pzNew2 != nullptr)
        nfFreNbf(&pzNew2);
    if (iRc > 0)
        return ax_Fail(acName, 31, "int_ReCalcInt2Srf2");
    // A negative code means that no new intersection was obtained, which is an answer and not a
    // failure. The -1 goes back through the walk and makes the caller keep the vertex.
    if (iRc < 0) {
        ax_Warn(acName, -1, "keep original vertex position because gap between 2 faces is not healed");
        return -1;
    }
    return 0;
}

// *pbKeep 1 when a large move that helps the surfaces but harms the edges
// would leave an edge whose faces cannot be joined again.
int st_CheckExistGapBetween2FacesAroundVertex(AX_ELEMENT* pzVertex, int iWGood, int iSGood, double dMaxMove,
                                              const double* adNew, int* pbKeep)
{
    static const char* const acName = "st_CheckExistGapBetween2FacesAroundVertex";
    *pbKeep = 0;
    // The test applies only to the one pair of ratings iWGood = -1 and iSGood = 1; any other pair
    // lets the move go ahead.
    if (ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(ax_GetModel()) == 0 || iWGood != -1 || iSGood != 1)
        return 0;
    // The same convention as for the recalculation: a limit of 0 or less means the model's
    // maximum, so both judge the move by the same value.
    if (dMaxMove <= 0.0)
        dMaxMove = ax_GetMaxVertexMovement(ax_GetModel());
    double d = 0.0;
    if (adNew != nullptr) {
        double adOld[3];
        if (ax_GetVertexGeometry(pzVertex, adOld) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexGeometry");
        d = gm_CalcPointDistance(adOld, adNew);
    }
    // Moves shorter than the limit are accepted unseen; one equal to it is examined. With limit
    // 0.01 a move of 0.008 returns here and one of 0.02 goes on. Without a new position d stays 0,
    // so a positive limit returns too.
    if (dMaxMove > d)
        return 0;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetVertexAllFace(pzVertex, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexAllFace");
    int iRc = 0;
    bool bPlane = false;
    // One face of type 1 is enough to drop the objection, so the loop stops at the first. It also
    // stops on an error, and the array is freed after it in both cases.
    for (int i = 0; i < nFace && apzFace != nullptr && iRc == 0 && !bPlane; ++i) {
        int iType = 0;
        if (ax_GetFaceType(apzFace[i], &iType) != 0)
            iRc = ax_Fail(acName, 13, "ax_GetFaceType");
        bPlane = iType == 1;
    }
    void* pv = apzFace;
    ax_free(&pv);
    if (iRc != 0 || bPlane)
        return iRc;
    const int iWalk = ax_DoForAll(pzVertex, AX_LIST_VERTEX_VXE, st_CheckExistGap2Faces, 2);
    // A negative result comes from an edge whose faces could not be joined, and a positive one is
    // a failure. If no edge objects, *pbKeep stays 0.
    if (iWalk < 0)
        *pbKeep = 1;
    else if (iWalk > 0)
        return ax_Fail(acName, 14, "ax_DoForAll");
    return 0;
}

} // namespace

int hl_RefineVertexCod3(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, AX_ELEMENT* pzSliverFace,
                        int* pbMoved)
{
    if (pzVertex == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (pbMoved != nullptr)
        *pbMoved = 0;
    int iDgn = 0;
    ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, &iDgn);
    // This comes before the forbid-change test, so a vertex found on a pole is finished here
    // without that test being reached. A vertex that is not on one goes on as usual.
    if (iDgn != 0) {
        int bOnPole = 0;
        if (hl_RefineVertexCodOnDgn(adTol, pzVertex, &bOnPole) != 0)
            return ax_Fail(NAME, 11, "hl_RefineVertexCodOnDgn");
        if (bOnPole) {
            if (pbMoved != nullptr)
                *pbMoved = bOnPole;
            return 0;
        }
    }
    int bForbid = 0;
    if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
        return ax_Fail(NAME, 12, "ax_VertexIsForbidChange");
    // Leaving such a vertex alone is a success: the result is 0, *pbMoved stays 0 and the vertex
    // status is not touched.
    if (bForbid)
        return 0;
    // On this way the sliver face is not consulted and no vertex status is set here; *pbMoved
    // repeats what the recalculation reports.
    if (ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(ax_GetModel()) == 0) {
        int bChanged = 0;
        if (pt_RecalcVertexCod2(adTol, dMaxMove, pzVertex, &bChanged) != 0)
            return ax_Fail(NAME, 21, "pt_RecalcVertexCod2");
        if (pbMoved != nullptr)
            *pbMoved = bChanged;
        return 0;
    }

    int iWGood = 0, iSGood = 0, bMust = 0;
    double adNew[3] = {0.0, 0.0, 0.0};
    if (pt_RecalcVertexCod3(adTol, dMaxMove, pzVertex, 0, nullptr, &iWGood, &iSGood, &bMust, adNew) != 0)
        return ax_Fail(NAME, 31, "pt_RecalcVertexCod3");
    // The reasons to keep the old position are tried in turn, and the first that holds skips the
    // rest: no move required, a position bad for the sliver face, faces that would stay apart.
    // adNew is used only while a move is still wanted.
    bool bKeep = !bMust;
    if (!bKeep && pzSliverFace != nullptr) {
        int bBad = 0;
        if (st_IsBadCodForVtxRelatedToSliverFace(pzVertex, pzSliverFace, adNew, &bBad) != 0)
            return ax_Fail(NAME, 32, "st_IsBadCodForVtxRelatedToSliverFace");
        bKeep = bBad != 0;
    }
    if (!bKeep) {
        int bGapKeep = 0;
        if (st_CheckExistGapBetween2FacesAroundVertex(pzVertex, iWGood, iSGood, dMaxMove, adNew, &bGapKeep) != 0)
            return ax_Fail(NAME, 33, "st_CheckExistGapBetween2FacesAroundVertex");
        bKeep = bGapKeep != 0;
    }
    // Keeping the position is a normal result, not an error. Status 1 tells it apart from a move,
    // and *pbMoved is still 0.
    if (bKeep) {
        if (ax_SetVertexStatus(pzVertex, 1) != 0)
            return ax_Fail(NAME, 37, "ax_SetVertexStatus");
        return 0;
    }
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(NAME, 34, "ax_GetVertexPoint");
    // The coordinates belong to the vertex's point element, so that is what gets replaced; the
    // vertex itself only receives the new status.
    if (ax_ReplacePointGeometry(pzPoint, adNew) != 0)
        return ax_Fail(NAME, 35, "ax_ReplacePointGeometry");
    if (ax_SetVertexStatus(pzVertex, 2) != 0)
        return ax_Fail(NAME, 36, "ax_SetVertexStatus");
    // Set last, so that 1 means both the new coordinates and the status have been stored.
    if (pbMoved != nullptr)
        *pbMoved = 1;
    return 0;
}
