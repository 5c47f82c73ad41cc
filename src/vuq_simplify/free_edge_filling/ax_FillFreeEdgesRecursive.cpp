#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesRecursive.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgeInMultiFaces.h"
#include "vuq_simplify/free_edge_filling/sp_ExtendUnderlyingSurfacesAroundTempLoopEnough.h"
#include "vuq_simplify/free_edge_filling/st_Handle1LoopCaseNoWFCase.h"
#include "vuq_topology/edge_sequence/ax_CleanRelatedFaces.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaces.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckAllEdgesOnRelatedFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ListAccess.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const char* const NAME = "ax_FillFreeEdgesRecursive";
const int ST_TOL_BASE = 0;
const double ST_ON_SURFACE_TOL = 0.1;  // a free edge this near its face keeps its curve
const double ST_WRAP_RATIO = 0.75;
const int ST_INTERRUPT_ASKED = 1;
const int ST_INTERRUPT_STOPPED = 2;

// Hands a copy of the edges to the optional outputs.
int st_HandOut(const std::vector<AX_ELEMENT*>& vEdge, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    if (pnRemain != nullptr)
        *pnRemain = 0;
    if (ppzRemain != nullptr)
        *ppzRemain = nullptr;
    if (vEdge.empty())
        return 0;
    if (ppzRemain != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return 1;
        std::memcpy(pv, vEdge.data(), vEdge.size() * sizeof(AX_ELEMENT*));
        *ppzRemain = static_cast<AX_ELEMENT**>(pv);
    }
    if (pnRemain != nullptr)
        *pnRemain = static_cast<int>(vEdge.size());
    return 0;
}

// The edges of the ids that still name an edge of the body.
std::vector<AX_ELEMENT*> st_Surviving(_AX_BODY* pzBody, const std::vector<int32_t>& vId)
{
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : vId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) == 0 && pzEdge != nullptr)
            v.push_back(pzEdge);
        else
            erClear();
    }
    return v;
}

// Two edges of one face with coinciding curves become one; else the edges
// that lie on the related face settle the loop, else a new face.
int st_Handle1FaceCase(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace,
                       int nTryPos, AX_INT_TRY_POS* azTryPos, int iMode)
{
    const char* const acName = "st_Handle1FaceCase";
    double dTol = 0.0;
    if (nEdge == 2) {
        if (ax_GetTolByIndex(ST_TOL_BASE, &dTol) != 0)
            return ax_Fail(acName, 20, "ax_GetTolByIndex");
        NW_CURVE* pzCurve1 = nullptr;
        NW_CURVE* pzCurve2 = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[0], &pzCurve1) != 0 || ax_GetEdgeGeometryPtr(apzEdge[1], &pzCurve2) != 0 ||
            pzCurve1 == nullptr || pzCurve2 == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
        int bDuplicate = 0;
        if (gm_CheckDuplicateNbs(adTol, dTol, pzCurve1, pzCurve2, &bDuplicate) != 0) {
            ax_Warn(acName, 0, "gm_CheckDuplicateNbs");
            bDuplicate = 0;
        }
        if (bDuplicate != 0) {
            AX_ELEMENT* pzRemoved = apzEdge[1];
            if (ax_mrgedg(apzEdge[0], &pzRemoved) != 0)
                return ax_Fail(acName, 22, "ax_mrgedg");
            return 0;
        }
    }
    if (ax_GetTolByIndex(ST_TOL_BASE, &dTol) != 0)
        return ax_Fail(acName, 32, "ax_GetTolByIndex");
    int bDone = 0;
    if (ax_CheckAllEdgesOnRelatedFace(adTol, dTol, pzLoop, nTryPos, azTryPos, iMode, &bDone) != 0) {
        ax_Warn(acName, 0, "ax_CheckAllEdgesOnRelatedFace");
        bDone = 0;
    }
    if (bDone != 0)
        return 0;
    if (ax_CreateNewFaceToFillLoop(adTol, nEdge, apzEdge, pzFace, nullptr) != 0)
        return ax_Fail(acName, 33, "ax_CreateNewFaceToFillLoop");
    return 0;
}

// Recomputes the uv-curves of P's face unless P or Q is degenerate.
int st_ConfirmUvGeometry(AX_ELEMENT* pzP, AX_ELEMENT* pzQ)
{
    const char* const acName = "st_ConfirmUvGeometry";
    int bDegenP = 0, bDegenQ = 0;
    if (ax_CheckUvcDegen(pzP, &bDegenP) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    if (ax_CheckUvcDegen(pzQ, &bDegenQ) != 0)
        return ax_Fail(acName, 12, "ax_CheckUvcDegen");
    if (bDegenP != 0 || bDegenQ != 0)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzP, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcFace");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 14, "ax_stfcpu");
    return 0;
}

int st_RemoveOneUvcFromFace(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzOther = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0 || pzOther == nullptr)
        return ax_Fail("st_RemoveOneUvcFromFace", 11, "ax_GetUvcNextInEdge");
    if (ax_deluvc(1, pzOther) != 0)
        return ax_Fail("st_RemoveOneUvcFromFace", 12, "ax_deluvc");
    return 0;
}

// The face's own uv-curves along the loop go; -1 when what is left of its
// loop would not be a valid loop.
int st_RemoveUvcFromFace(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc)
{
    const char* const acName = "st_RemoveUvcFromFace";
    AX_ELEMENT* pzP = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzP) != 0 || pzP == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    int iDirU = 0, iDirP = 0;
    if (ax_getdir(pzUvc, &iDirU) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    if (ax_getdir(pzP, &iDirP) != 0)
        return ax_Fail(acName, 13, "ax_getdir");
    AX_ELEMENT* pzQ = nullptr;
    AX_ELEMENT* pzQOther = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzQ) != 0 || pzQ == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInEdge(pzQ, &pzQOther) != 0 || pzQOther == nullptr)
        return ax_Fail(acName, 15, "ax_GetUvcNextInEdge");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzP, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 16, "ax_GetUvcSurfaceGeometryPtr");
    if (st_ConfirmUvGeometry(pzP, pzQOther) != 0)
        return ax_Fail(acName, 17, "st_ConfirmUvGeometry");
    AX_ELEMENT* pzFirst = iDirU == iDirP ? pzP : pzQOther;
    AX_ELEMENT* pzSecond = iDirU == iDirP ? pzQOther : pzP;
    int bWraps = 0;
    if (ax_ValidateUvc4CreatingNewLoop2(ST_WRAP_RATIO, pzSurface, pzFirst, pzSecond, 0, &bWraps, nullptr, nullptr) != 0)
        return ax_Fail(acName, 17, "ax_ValidateUvc4CreatingNewLoop2");
    if (bWraps != 0)
        return -1;
    const int iRc = ax_DoForAllByTable(pzLoop, AX_LIST_LOOP_UVC, st_RemoveOneUvcFromFace, 0);
    if (iRc > 0)
        return ax_Fail(acName, 21, "ax_DoForAllByTable");
    return 0;
}

// A free edge farther than 0.1 from its one face's surface takes the
// projection of its curve onto that surface, unless that is short.
void st_ProjectLargeGapFreeEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    if (nFace != 1)
        return;
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
        AX_RAISE("ax_GetEdgeStartVertex");
    double dGap = 0.0;
    double adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzStart, zFace[0], &dGap, adUv) != 0)
        AX_RAISE("ax_GetVertexSurfGap2");
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (ax_GetFaceSurfGeometryPtr(zFace[0], &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int bOn = 0;
    if (gm_CheckCurveOnSurf3(adTol, ST_ON_SURFACE_TOL, pzCurve, pzSurface, nullptr, adUv, &bOn, nullptr) != 0)
        AX_RAISE("gm_CheckCurveOnSurf3");
    if (bOn != 0)
        return;
    na::CurveHolder zProjected;
    if (gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, adUv, zProjected.Out()) != 0 || zProjected.Get() == nullptr)
        AX_RAISE("gm_ProjectCrvOntoSrf");
    int bShort = 0;
    if (gm_IsShortCurve(adTol, ST_ON_SURFACE_TOL, zProjected.Get(), 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
        AX_RAISE("gm_IsShortCurve");
    if (bShort == 0 && ax_ReplaceEdgeGeometry(pzEdge, zProjected.Get()) != 0)
        AX_RAISE("ax_ReplaceEdgeGeometry");
}

void st_ProjectLargeGapFreeEdgeInLoop(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge)
{
    for (int i = 0; i < nEdge; ++i)
        KXU_GUARD_CLEAR("st_ProjectLargeGapFreeEdge", "st_ProjectLargeGapFreeEdge",
                        [&] { st_ProjectLargeGapFreeEdge(adTol, apzEdge[i]); });
}

// What one call holds until it ends: freed and removed on every way out.
struct StFillScratch {
    _AX_BODY* pzBody = nullptr;
    int32_t iLoopId = 0;
    bool bLoopKnown = false;
    KutAxBlock<AX_ELEMENT*> zFace;
    KutAxBlock<int> zFaceId;
    KutAxBlock<double> zSample;
    KutAxBlock<AX_INT_TRY_POS> zTryPos;
    int nTryPos = 0;
    int iResult = 0;
    ~StFillScratch()
    {
        for (int i = 0; i < nTryPos && zTryPos.Get() != nullptr; ++i) {
            nwFreNbs(&zTryPos[static_cast<size_t>(i)].pzIntCurve);
            nwFreNbs(&zTryPos[static_cast<size_t>(i)].pzBackCurve);
        }
        if (bLoopKnown)
            RemoveLoop(iResult == 0 ? 1 : 0);
    }
    void RemoveLoop(int bOrphans)
    {
        bLoopKnown = false;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_LOOP, iLoopId, &pzLoop) != 0 || pzLoop == nullptr) {
            erClear();
            return;
        }
        if (ax_RemoveTemporaryLoopWithoutSurface(pzLoop, bOrphans) != 0)
            ax_Warn(NAME, 0, "ax_RemoveTemporaryLoopWithoutSurface");
    }
};

int st_FillLoop(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iDepth, int iDepthLimit, int nSample,
                double* adSample, int bLast, int bClean, int iMode, int iFallback, AX_ELEMENT* pzPriorFace,
                int bExtension, const FillTimeLimit* pzTimeLimit, int* pnRemain, AX_ELEMENT*** ppzRemain);

// The faces made by the fill take the sense of their uses in the shell from
// their neighbours again, now that the temporary loop is gone: while it
// stood, its uv-curves were third uses of the loop's edges and left the
// sense to chance.
void st_SettleNewFaceSenses(_AX_BODY* pzBody, int32_t iMaxFace)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetAllFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nFace, zFace.Out()) != 0) {
        ax_Warn(NAME, 0, "ax_GetAllFaceInBody");
        return;
    }
    for (int i = 0; i < nFace; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zFace[static_cast<size_t>(i)], &iId) != 0 || iId <= iMaxFace)
            continue;
        int nUse = 0;
        KutAxBlock<AX_ELEMENT*> zUse;
        if (ax_GetFaceAllTFace(zFace[static_cast<size_t>(i)], &nUse, zUse.Out()) != 0)
            continue;
        for (int k = 0; k < nUse; ++k)
            if (ax_CheckTFaceSenseFlag(zUse[static_cast<size_t>(k)]) > 0)
                ax_Warn(NAME, 0, "ax_CheckTFaceSenseFlag");
    }
}

}  // namespace

int ax_FillFreeEdgesRecursive(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iDepth, int iDepthLimit,
                              int nSample, double* adSample, int bLast, int bClean, int iMode, int iFallback,
                              AX_ELEMENT* pzPriorFace, int bExtension, const FillTimeLimit* pzTimeLimit,
                              int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_FILL_RC_INTERRUPT), [&]() -> int {
        if (pnRemain != nullptr)
            *pnRemain = 0;
        if (ppzRemain != nullptr)
            *ppzRemain = nullptr;
        if (nEdge < 1 || apzEdge == nullptr || adTol == nullptr)
            return ax_Fail(NAME, AX_FILL_RC_INPUT, "Illegal input");
        if (ax_CheckInterrupt() == ST_INTERRUPT_ASKED) {
            ax_SetInterruptStatus(ST_INTERRUPT_STOPPED);
            return static_cast<int>(AX_FILL_RC_INTERRUPT);
        }
        if (pzTimeLimit != nullptr && pzTimeLimit->IsExpired())
            return ax_Fail(NAME, AX_FILL_RC_TIME_OUT, "TimeOut");
        _AX_BODY* pzBody = nullptr;
        int32_t iMaxFace = 0;
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr ||
            ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace) != 0)
            return ax_Fail(NAME, AX_FILL_RC_LOOP_ID, "ax_GetElementBody");
        const int iResult = st_FillLoop(adTol, nEdge, apzEdge, iDepth, iDepthLimit, nSample, adSample, bLast, bClean,
                                        iMode, iFallback, pzPriorFace, bExtension, pzTimeLimit, pnRemain, ppzRemain);
        if (iResult == 0)
            st_SettleNewFaceSenses(pzBody, iMaxFace);
        return iResult;
    });
}

namespace {

int st_FillLoop(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iDepth, int iDepthLimit, int nSample,
                double* adSample, int bLast, int bClean, int iMode, int iFallback, AX_ELEMENT* pzPriorFace,
                int bExtension, const FillTimeLimit* pzTimeLimit, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    {
        StFillScratch z;
        std::vector<int32_t> vId;
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzEdge[i], &iId) != 0)
                return ax_Fail(NAME, AX_FILL_RC_EDGE_ID, "ax_getidx");
            vId.push_back(iId);
        }
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, apzEdge, &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
            return ax_Fail(NAME, AX_FILL_RC_TEMP_LOOP, "ax_CreateTemporaryLoop");
        int iMaxLoopId = 0;
        if (ax_mxlpid2(&iMaxLoopId) != 0) {
            ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0);
            return ax_Fail(NAME, AX_FILL_RC_INPUT, "ax_mxlpid2");
        }
        if (ax_setidx(pzLoop, iMaxLoopId + 1) != 0) {
            ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0);
            return ax_Fail(NAME, AX_FILL_RC_LOOP_ID, "ax_setidx");
        }
        if (ax_GetElementBody(pzLoop, &z.pzBody) != 0 || z.pzBody == nullptr)
            if (ax_GetElementBody(apzEdge[0], &z.pzBody) != 0 || z.pzBody == nullptr) {
                ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0);
                return ax_Fail(NAME, AX_FILL_RC_LOOP_ID, "ax_GetElementBody");
            }
        z.iLoopId = iMaxLoopId + 1;
        z.bLoopKnown = true;
        z.iResult = AX_FILL_NOT_FILLED;

        // The remaining path: the input edges that still exist.
        auto Remaining = [&](int iResult) -> int {
            if (st_HandOut(st_Surviving(z.pzBody, vId), pnRemain, ppzRemain) != 0)
                return ax_Fail(NAME, AX_FILL_RC_COPY, "ax_calloc");
            return iResult;
        };
        // Edges that do not close up are not filled, and say so.
        if (bOpen != 0)
            return Remaining(AX_FILL_NOT_FILLED);

        if (adSample == nullptr) {
            if (ax_CollectSamplePointsOnLoop(pzLoop, &nSample, z.zSample.Out()) != 0)
                return ax_Fail(NAME, AX_FILL_RC_SAMPLES, "ax_CollectSamplePointsOnLoop");
            adSample = z.zSample.Get();
        }
        int nFace = 0;
        if (ax_GetRelatedFaces(pzLoop, &nFace, z.zFace.Out(), z.zFaceId.Out()) != 0)
            return ax_Fail(NAME, AX_FILL_RC_SAMPLES, "ax_GetRelatedFaces");
        for (int i = 0; i < nFace; ++i)
            if (ax_RemoveTemporaryDegenerateEdgeFromFace(z.zFace[static_cast<size_t>(i)]) != 0)
                ax_Warn(NAME, 0, "ax_RemoveTemporaryDegenerateEdgeFromFace");
        if (ax_GetAllIntTryPosFromTempLoop2(pzLoop, &z.nTryPos, z.zTryPos.Out()) != 0)
            return ax_Fail(NAME, AX_FILL_RC_TRY_POS, "ax_GetAllIntTryPosFromTempLoop2");
        const int nTry = z.nTryPos;
        AX_INT_TRY_POS* const azTry = z.zTryPos.Get();

        auto SuccessTail = [&]() -> int {
            z.RemoveLoop(1);
            if (bClean != 0 && iDepth == 0 && ax_CleanRelatedFaces(nFace, z.zFaceId.Get()) != 0)
                return ax_Fail(NAME, AX_FILL_RC_CLEAN, "ax_CleanRelatedFaces");
            z.iResult = 0;
            return 0;
        };
        auto NewFace = [&](int n, AX_ELEMENT* const* apz) -> bool {
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateNewFaceToFillLoop(adTol, n, apz, nullptr, &pzNew) == 0 && pzNew != nullptr)
                return true;
            return false;
        };

        if (nTry == 1 && nFace != 1) {
            ax_ErrorPushHere(NAME, -1, "This kind of topology is not considered");
            return Remaining(AX_FILL_NOT_FILLED);
        }
        if (nTry == 1) {
            const int iRc = st_RemoveUvcFromFace(pzLoop, azTry[0].pzKeyUvc);
            if (iRc == 0)
                return SuccessTail();
            if (iRc > 0)
                return ax_Fail(NAME, AX_FILL_RC_REMOVE_UVC, "st_RemoveUvcFromFace");
            if (bLast != 0) {
                if (NewFace(nEdge, apzEdge)) {
                    z.iResult = 0;
                    return 0;
                }
                ax_Warn(NAME, 0, "ax_CreateNewFaceToFillLoop");
            }
            return Remaining(AX_FILL_NOT_FILLED);
        }
        if (nTry == 0 && nFace == 0) {
            if (NewFace(nEdge, apzEdge))
                return SuccessTail();
            ax_ErrorPushHere(NAME, -1, "ax_CreateNewFaceToFillLoop");
            return Remaining(AX_FILL_NOT_FILLED);
        }
        if (nTry == 0) {
            if (st_Handle1LoopCaseNoWFCase(adTol, nEdge, apzEdge, z.zFace[0], iMode) == 0)
                return SuccessTail();
            ax_ErrorPushHere(NAME, AX_FILL_SINGLE_LOOP_FAILED, "st_Handle1LoopCaseNoWFCase");
            return Remaining(AX_FILL_SINGLE_LOOP_FAILED);
        }
        if (nFace == 1) {
            if (st_Handle1FaceCase(adTol, nEdge, apzEdge, pzLoop, z.zFace[0], nTry, azTry, iMode) == 0)
                return SuccessTail();
            ax_ErrorPushHere(NAME, AX_FILL_SINGLE_FACE_FAILED, "st_Handle1FaceCase");
            return Remaining(AX_FILL_SINGLE_FACE_FAILED);
        }
        if (iDepth == 0) {
            if (sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2(adTol, nEdge, apzEdge, pzLoop, bExtension) != 0)
                return ax_Fail(NAME, AX_FILL_RC_EXTENSION, "sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2");
            st_ProjectLargeGapFreeEdgeInLoop(adTol, nEdge, apzEdge);
        }
        int nLeft = 0;
        KutAxBlock<AX_ELEMENT*> zLeft;
        AX_ELEMENT* pzMultiLoop = pzLoop;
        const int iRc = ax_FillFreeEdgeInMultiFaces(adTol, &pzMultiLoop, nTry, azTry, iDepth, iDepthLimit, nSample,
                                                    adSample, bLast, iMode, iFallback, pzPriorFace, pzTimeLimit,
                                                    &nLeft, zLeft.Out());
        if (iRc == 0)
            return SuccessTail();
        if ((iFallback == 0 || iRc == AX_FILL_TOO_DEEP) && bLast != 0 && iDepth == 0 && nLeft > 0 &&
            NewFace(nLeft, zLeft.Get())) {
            z.iResult = 0;
            return 0;
        }
        const int iResult = iRc == AX_FILL_TOO_DEEP ? AX_FILL_TOO_DEEP : AX_FILL_MULTI_FACE_FAILED;
        ax_ErrorPushHere(NAME, iRc, "ax_FillFreeEdgeInMultiFaces");
        // A failure that names no edge leaves the loop's own edges open.
        if (nLeft <= 0)
            return Remaining(iResult);
        if (pnRemain != nullptr)
            *pnRemain = nLeft;
        if (ppzRemain != nullptr)
            *ppzRemain = zLeft.Detach();
        return iResult;
    }
}

}  // namespace
