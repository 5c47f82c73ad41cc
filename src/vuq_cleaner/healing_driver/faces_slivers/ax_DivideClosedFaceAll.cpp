/*
 * Divides the closed faces of a body in repeated rounds, then optionally repairs the edges the
 * division touched. Each round walks the body's faces with st_CheckOneFace, which shares a record
 * with the body function: mode and destination CAD id go in, counts come out. While the rounds
 * run, a modify callback collects edge ids in a set. After the callback is unregistered, that set
 * drives two passes, first recomputing vertices and then fitting curve ends to them.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_DivideClosedFaceAll.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortEdgeAfterFittingEdgeToVtx.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_mdedvx.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <cstdio>
#include <set>

namespace {

// MAX_ROUND bounds the work on a body even if the last round still made new faces.
enum : int { MAX_ROUND = 6, CAD_ID_106 = 106, CREATE_STATUS_KEEP = 3 };

// Every edge of a modified face goes into the id set.
int st_FaceModifyCB(AX_ELEMENT* pzFace, void* pUserData)
{
    static const char* const acName = "st_FaceModifyCB";
    // Runs as a callback inside the division, so an exception is turned into code 99 here instead
    // of passing through the calling code.
    return KXU_GUARD_RC(acName, 99, [&] {
        auto* pSet = static_cast<std::set<int32_t>*>(pUserData);
        if (pzFace == nullptr || pSet == nullptr)
            return 0;
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            return ax_Fail(acName, 99, "ax_GetFaceAllLoop");
        for (int i = 0; i < nLoop; ++i) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(zLoop[static_cast<size_t>(i)], &nUvc, zUvc.Out()) != 0)
                return ax_Fail(acName, 99, "ax_GetLoopAllUVc");
            for (int j = 0; j < nUvc; ++j) {
                AX_ELEMENT* pzEdge = nullptr;
                int32_t iId = -1;
                if (ax_GetUvcEdge(zUvc[static_cast<size_t>(j)], &pzEdge) != 0)
                    return ax_Fail(acName, 99, "ax_GetUvcEdge");
                // An edge without an id is passed over without an error. The set keeps an edge
                // shared by two modified faces only once, so each later pass handles it once.
                if (pzEdge != nullptr && ax_getidx(pzEdge, &iId) == 0)
                    pSet->insert(iId);
            }
        }
        return 0;
    });
}

int st_CheckOneFaceVisitor(AX_ELEMENT* pzFace, int64_t lRecord)
{
    return st_CheckOneFace(pzFace, reinterpret_cast<AX_DIVIDE_CLOSED_FACE_RECORD*>(lRecord));
}

int st_DivideClosedFaceOfBody(AX_ELEMENT* pzBody, int64_t lArgs)
{
    // The order must match the array built in ax_DivideClosedFaceAll: flag first, mode second.
    const int* aiArg = reinterpret_cast<const int*>(lArgs);
    return ax_DivideClosedFaceInBody(pzBody, aiArg[0], aiArg[1]);
}

// The edges of the set in ascending id order, each found again by id in
// the body (which need not be current); an edge that is gone is skipped.
template <typename F>
void st_ForEachEdge(AX_ELEMENT* pzBody, const std::set<int32_t>& setId, const char* acName, const char* acCallee,
                    F fnStep)
{
    // Ids are kept instead of pointers because an edge can disappear between being collected and
    // being visited, for instance when the fitting pass removes short edges. A failing step is
    // only a warning, and the remaining edges are still handled.
    for (int32_t iId : setId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        if (const int iRc = fnStep(pzEdge))
            ax_Warn(acName, iRc, acCallee);
    }
}

}  // namespace

int st_CheckOneFace(AX_ELEMENT* pzFace, AX_DIVIDE_CLOSED_FACE_RECORD* pzRecord)
{
    static const char* const acName = "st_CheckOneFace";
    if (pzFace == nullptr || pzRecord == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iCreate = 0;
    if (const int iRc = ax_GetFaceCreateStatus(pzFace, &iCreate))
        return ax_Fail(acName, iRc, "ax_GetFaceCreateStatus");
    // Tested before the closed check, so such a face is neither examined nor counted.
    if (iCreate == CREATE_STATUS_KEEP)
        return 0;
    int iClosedU = 0, iClosedV = 0;
    if (const int iRc = ax_ckfccl3(pzFace, pzRecord->iMode, &iClosedU, &iClosedV))
        return ax_Fail(acName, iRc, "ax_ckfccl3");
    // The face itself is open in both directions. Only destination 106 goes on, and the cheap trim
    // test comes before the surface is fetched.
    if (iClosedU == 0 && iClosedV == 0) {
        if (pzRecord->iDstCadId != CAD_ID_106)
            return 0;
        int iTrim = 0;
        if (const int iRc = ax_GetFaceTrimStatus(pzFace, &iTrim))
            return ax_Fail(acName, iRc, "ax_GetFaceTrimStatus");
        if (iTrim == 0)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        int iU = 0, iV = 0;
        if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_GetFaceSurfGeometryPtr");
        // Direction 0 is u and 1 is v; v is asked only if u succeeded, so the first failing code
        // is the one reported.
        int iRcCls = ac_GetNbfOpnCls(pzSurface, 0, &iU);
        if (iRcCls == 0)
            iRcCls = ac_GetNbfOpnCls(pzSurface, 1, &iV);
        if (iRcCls != 0)
            return ax_Fail(acName, iRcCls, "ac_GetNbfOpnCls");
        // The division needs a direction: those in which the surface closes.
        iClosedU = iU == 1 || iU == 2 ? 1 : 0;
        iClosedV = iV == 1 || iV == 2 ? 1 : 0;
        if (iClosedU == 0 && iClosedV == 0)
            return 0;
    }
    // Counted before the division is tried, so a face whose division fails is included. The round
    // loop does not depend on this number, only the debug message does.
    ++pzRecord->nDivided;
    int nNew = 0;
    // The switch works in the negative: a value of 0 asks for the margin, other values turn it
    // off.
    const int iMargin = ax_GetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, nullptr) == 0 ? 1 : 0;
    const int iRc =
        ax_DivideFaceAsClosedSurface(pzFace, iMargin, pzRecord->iMode, iClosedU, iClosedV, &nNew, nullptr);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_DivideFaceAsClosedSurface");
    pzRecord->nNewFace += nNew;
    return 0;
}

int st_RecalcVertexCod4Edge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_RecalcVertexCod4Edge";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    // An edge with a degenerate curve returns 0 with its vertices left as they are.
    if (iDegen == 0 && ax_mdedvx(pzEdge) != 0)
        return ax_Fail(acName, 11, "ax_mdedvx");
    return 0;
}

int st_FitEdgeTerminalToVertex(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FitEdgeTerminalToVertex";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // The fit has to come first, since moving the curve ends can change the edge's length and the
    // removal judges the result. If the fit fails, the removal is not tried.
    if (st_FitEdgeTerminalToVtx(pzEdge) != 0)
        return ax_Fail(acName, 11, "ax_AdjustCurveTerminalToVertex");
    if (ax_RemoveShortEdgeAfterFittingEdgeToVtx(pzEdge) != 0)
        return ax_Fail(acName, 12, "ax_RemoveShortEdgeAfterFittingEdgeToVtx");
    return 0;
}

int ax_DivideClosedFaceInBody(AX_ELEMENT* pzBody, int iFlag, int iMode)
{
    static const char* const acName = "ax_DivideClosedFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        std::set<int32_t> setEdgeId;
        AX_DIVIDE_CLOSED_FACE_RECORD zRecord = {iMode, 0, 0, 0};
        // Read once for the body, before the rounds, because st_CheckOneFace takes the id from the
        // record for each face.
        if (const int iRc = ax_GetModelDstCadId(ax_GetModel(), &zRecord.iDstCadId))
            return ax_Fail(acName, iRc, "ax_GetModelDstCadId");
        {
            // The holder unregisters on every way out of this block.
            vuq::KacElementModifyCallBack zCallBack;
            // With a zero flag nothing is registered and the set stays empty, which is why the
            // function can return right after the rounds.
            if (iFlag != 0)
                zCallBack.Set(AX_MODIFY_KIND_FACE, st_FaceModifyCB, &setEdgeId);
            for (int iRound = 0; iRound < MAX_ROUND; ++iRound) {
                // Both counts belong to one round. If round 1 makes two faces and round 2 none,
                // the loop ends after round 2; without the reset the old 2 would keep it going to
                // the limit.
                zRecord.nNewFace = 0;
                zRecord.nDivided = 0;
                // A failing walk leaves the function at once, so the edges collected so far are
                // not fitted.
                if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE,
                                                                      st_CheckOneFaceVisitor, 0,
                                                                      reinterpret_cast<int64_t>(&zRecord), 0, 100))
                    return ax_Fail(acName, iRc, "st_CheckOneFace");
                if (ax_GetDebugLevel() > 2) {
                    char acText[64];
                    std::snprintf(acText, sizeof acText, "(ax_dvclfc) Divided Face = (%ld)",
                                  static_cast<long>(zRecord.nDivided));
                    ax_ShowMessageString(AX_MESSAGE_INFO, 3, acText);
                }
                if (zRecord.nNewFace == 0)
                    break;
            }
        }
        if (iFlag == 0)
            return 0;
        // This pass must finish over the whole set before the next starts: neighbouring edges
        // share vertices, and the curve ends should be fitted to vertices that have already been
        // recomputed.
        st_ForEachEdge(pzBody, setEdgeId, acName, "st_RecalcVertexCod4Edge", st_RecalcVertexCod4Edge);
        st_ForEachEdge(pzBody, setEdgeId, acName, "st_FitEdgeTerminalToVertex", st_FitEdgeTerminalToVertex);
        return 0;
    });
}

int ax_DivideClosedFaceAll(int iFlag, int iMode)
{
    // The walk carries one integer of data, so the array's address is passed; it stays valid
    // because the walk ends before this function returns.
    const int aiArg[2] = {iFlag, iMode};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_DivideClosedFaceOfBody, 0,
                                                reinterpret_cast<int64_t>(aiArg));
}
