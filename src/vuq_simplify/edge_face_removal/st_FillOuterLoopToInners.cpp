#include "vuq_simplify/edge_face_removal/st_FillOuterLoopToInners.h"

#include "vuq_simplify/edge_face_removal/st_TrimClosedFaceByIntersectionWithOuterFace.h"
#include "vuq_simplify/free_edge_filling/sp_ExtendUnderlyingSurfacesAroundTempLoopEnough.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveEdge4IntersectionCurve.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve2.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"

#include <cstdint>
#include <vector>

namespace {

const int ST_RC_EXCEPTION = 99;
const int ST_DIVISION_LEVEL = 3;

// The try positions of one loop with their curves, freed with the record.
struct StLoopTryPos {
    AX_INT_TRY_POS* pzItem = nullptr;
    int nItem = 0;
    bool bValid = false;
    StLoopTryPos() = default;
    StLoopTryPos(const StLoopTryPos&) = delete;
    StLoopTryPos& operator=(const StLoopTryPos&) = delete;
    ~StLoopTryPos() { Free(); }
    void Free()
    {
        for (int i = 0; pzItem != nullptr && i < nItem; ++i) {
            if (pzItem[i].pzIntCurve != nullptr)
                nwFreNbs(&pzItem[i].pzIntCurve);
            if (pzItem[i].pzBackCurve != nullptr)
                nwFreNbs(&pzItem[i].pzBackCurve);
        }
        void* pv = pzItem;
        ax_free(&pv);
        pzItem = nullptr;
        nItem = 0;
    }
};

// The face and face loop on the other side of the loop's first UV curve;
// both null unless that loop is not the face's first one.
int st_GetFaceRelated2FirstUvc(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzFaceLoop)
{
    return KXU_GUARD_RC("st_GetFaceRelated2FirstUvc", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ppzFace != nullptr && ppzFaceLoop != nullptr);
        *ppzFace = nullptr;
        *ppzFaceLoop = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            AX_RAISE("ax_GetLoopFirstUvc");
        if (pzFirst == nullptr)
            return 0;
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzFirst, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        if (pzPartner == nullptr || pzPartner == pzFirst)
            return 0;
        AX_ELEMENT* pzPartnerLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcLoop(pzPartner, &pzPartnerLoop) != 0 || pzPartnerLoop == nullptr)
            AX_RAISE("ax_GetUvcLoop");
        if (ax_GetLoopFace(pzPartnerLoop, &pzFace) != 0)
            AX_RAISE("ax_GetLoopFace");
        if (pzFace == nullptr)
            return 0;
        AX_ELEMENT* pzFaceFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFaceFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        if (pzFaceFirst == pzPartnerLoop)
            return 0;
        *ppzFace = pzFace;
        *ppzFaceLoop = pzPartnerLoop;
        return 0;
    });
}

int st_GetRelatedFaceId(AX_ELEMENT* pzLoop, std::vector<int32_t>* pviFace)
{
    return KXU_GUARD_RC("st_GetRelatedFaceId", ST_RC_EXCEPTION, [&] {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            const int iRc = ax_GetRelatedFaceFromWorkUvc(zUvc[static_cast<size_t>(i)], &pzFace, nullptr);
            if (iRc > 0)
                AX_RAISE("ax_GetRelatedFaceFromWorkUvc");
            int32_t iId = 0;
            if (iRc < 0 || pzFace == nullptr || ax_getidx(pzFace, &iId) != 0) {
                erClear();
                continue;
            }
            pviFace->push_back(iId);
        }
        return 0;
    });
}

int st_CleanRelatedFaces(AX_ELEMENT* pzBody, const std::vector<int32_t>& viFace)
{
    return KXU_GUARD_RC("st_CleanRelatedFaces", ST_RC_EXCEPTION, [&] {
        if (ax_DivideSelfIntFaceInBodyWithFilter(pzBody, ST_DIVISION_LEVEL, static_cast<int>(viFace.size()),
                                                 viFace.data()) != 0)
            AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
        return 0;
    });
}

// The loop goes (a face left without loops with it), then the edges it
// leaves without any UV curve.
int st_DeleteLoopAndUnusedEdge(AX_ELEMENT** ppzLoop)
{
    return KXU_GUARD_RC("st_DeleteLoopAndUnusedEdge", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ppzLoop != nullptr && *ppzLoop != nullptr);
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetLoopAllEdge(*ppzLoop, &nEdge, zEdge.Out()) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        _AX_BODY* pzBody = nullptr;
        std::vector<int32_t> viEdge;
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                AX_RAISE("ax_getidx");
            if (pzBody == nullptr && ax_GetElementBody(zEdge[static_cast<size_t>(i)], &pzBody) != 0)
                AX_RAISE("ax_GetElementBody");
            viEdge.push_back(iId);
        }
        if (ax_dellop(0, *ppzLoop) != 0)
            AX_RAISE("ax_dellop");
        *ppzLoop = nullptr;
        for (const int32_t iId : viEdge) {
            AX_ELEMENT* const pzEdge = pzBody != nullptr ? st_FindInBody(pzBody, AX_TYPE_EDGE, iId) : nullptr;
            int nUvc = 0;
            if (pzEdge == nullptr)
                continue;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                AX_RAISE("ax_GetEdgeNumUvc");
            if (nUvc == 0 && ax_dlegal(pzEdge) != 0)
                AX_RAISE("ax_dlegal");
        }
        return 0;
    });
}

// An inner loop over several faces, trimmed one new edge per face where
// the outer surface meets their seams. Not built yet: it refuses, and the
// caller gives the loop up.
int st_TrimInnerLoopByOuterFace(const double*, AX_ELEMENT*, AX_ELEMENT*, int, AX_INT_TRY_POS*, int* pbFilled)
{
    *pbFilled = 0;
    return AX_NOT_AVAILABLE("st_TrimInnerLoopByOuterFace");
}

// A settled loop is the caller's no more: it goes here, with the edges it
// leaves unused.
void st_Settle(const char* acName, AX_ELEMENT** ppzLoop)
{
    if (*ppzLoop != nullptr && st_DeleteLoopAndUnusedEdge(ppzLoop) != 0)
        ax_Warn(acName, 0, "st_DeleteLoopAndUnusedEdge");
    *ppzLoop = nullptr;
}

int st_FillOuterLoop(AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop)
{
    static const char* const acName = "st_FillOuterLoopToInners";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");

    for (int k = 0; k < nLoop; ++k) {
        if (apzLoop[k] == nullptr)
            continue;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInLoop(apzLoop[k], &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
        if (sp_ExtendUnderlyingSurfacesAroundTempLoopEnough(adTol, nEdge, zEdge.Get(), apzLoop[k]) != 0)
            ax_Warn(acName, 0, "sp_ExtendUnderlyingSurfacesAroundTempLoopEnough");
    }

    std::vector<StLoopTryPos> vTry(static_cast<size_t>(nLoop));
    for (int k = 0; k < nLoop; ++k) {
        StLoopTryPos& z = vTry[static_cast<size_t>(k)];
        if (apzLoop[k] == nullptr)
            continue;
        if (ax_GetAllIntTryPosFromTempLoop2(apzLoop[k], &z.nItem, &z.pzItem) != 0)
            return ax_Fail(acName, 21, "ax_GetAllIntTryPosFromTempLoop2");
        if (z.nItem == 1) {
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            if (ax_Get2FacesFromKeyUvc(z.pzItem[0].pzKeyUvc, apzFace) != 0)
                return ax_Fail(acName, 22, "ax_Get2FacesFromKeyUvc");
            if (apzFace[0] == apzFace[1])
                z.Free();  // a loop along one face and itself
        }
        int i = 0;
        for (; i < z.nItem; ++i) {
            if (ax_CalculateIntersectionCurve(adTol, z.pzItem, i == 0 ? z.nItem - 1 : i - 1, i,
                                              i == z.nItem - 1 ? 0 : i + 1) != 0) {
                ax_Warn(acName, 0, "ax_CalculateIntersectionCurve");
                break;
            }
        }
        z.bValid = i == z.nItem;
    }

    for (int l = 0; l < nLoop; ++l) {
        StLoopTryPos& zOuter = vTry[static_cast<size_t>(l)];
        if (apzLoop[l] == nullptr || zOuter.nItem != 0 || !zOuter.bValid)
            continue;
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzHole = nullptr;
        if (st_GetFaceRelated2FirstUvc(apzLoop[l], &pzFace, &pzHole) != 0)
            return ax_Fail(acName, 31, "st_GetFaceRelated2FirstUvc");
        if (pzFace == nullptr)
            continue;
        int nFilled = 0;
        for (int m = 0; m < nLoop; ++m) {
            StLoopTryPos& zInner = vTry[static_cast<size_t>(m)];
            if (m == l || apzLoop[m] == nullptr || !zInner.bValid)
                continue;
            std::vector<int32_t> viFace;
            if (st_GetRelatedFaceId(apzLoop[m], &viFace) != 0)
                return ax_Fail(acName, 32, "st_GetRelatedFaceId");
            int bFilled = 0;
            if (zInner.nItem == 0) {
                if (st_TrimClosedFaceByIntersectionWithOuterFace(adTol, pzFace, apzLoop[m], &bFilled) != 0)
                    return ax_Fail(acName, 33, "st_TrimClosedFaceByIntersectionWithOuterFace");
            } else if (st_TrimInnerLoopByOuterFace(adTol, pzFace, apzLoop[m], zInner.nItem, zInner.pzItem,
                                                   &bFilled) != 0) {
                ax_Warn(acName, 0, "st_TrimInnerLoopByOuterFace");
                zInner.bValid = false;
                for (int i = 0; i < zInner.nItem; ++i)
                    if (ax_RemoveEdge4IntersectionCurve(&zInner.pzItem[i]) != 0)
                        ax_Warn(acName, 0, "ax_RemoveEdge4IntersectionCurve");
                continue;
            }
            if (bFilled == 0)
                continue;
            if (st_CleanRelatedFaces(pzBody, viFace) != 0)
                ax_Warn(acName, 0, "st_CleanRelatedFaces");
            if (ax_stfcpu(pzFace) != 0)
                ax_Warn(acName, 0, "ax_stfcpu");
            else if (ax_AdjustLoopDirection(pzFace, AX_LOOPDIR_FLIP_TFACE, nullptr) != 0)
                ax_Warn(acName, 0, "ax_AdjustLoopDirection");
            zInner.bValid = false;
            ++nFilled;
            st_Settle(acName, &apzLoop[m]);
        }
        if (nFilled > 0) {
            if (st_DeleteLoopAndUnusedEdge(&pzHole) != 0) {
                ax_Warn(acName, 0, "st_DeleteLoopAndUnusedEdge");
            } else {
                zOuter.bValid = false;
                st_Settle(acName, &apzLoop[l]);
            }
        }
    }
    return 0;
}

}  // namespace

int st_FillOuterLoopToInners(AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop)
{
    static const char* const acName = "st_FillOuterLoopToInners";
    if (nLoop < 1)
        return 0;
    if (pzBody == nullptr || apzLoop == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] { return st_FillOuterLoop(pzBody, nLoop, apzLoop); });
}
