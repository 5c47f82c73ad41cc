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
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ModifyTrimmingInfo.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const int ST_RC_EXCEPTION = 99;
const int ST_DIVISION_LEVEL = 3;
const int ST_MAX_SEAM_ROUNDS = 20;
// Connection modes of two try positions: a straight projected line; none
// (the connecting edge given is kept).
const int ST_CONNECT_PLAIN = 3;
const int ST_CONNECT_KEEP_EDGE = -1;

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

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Where the outer surface meets the seam between the two faces of the try
// position, accepted when it lies on one of the position's intersection
// curves (the second then takes the first's place).
int st_CalculateOneIntersectionPoint(const double adTol[3], double dTol0, NF_SURFACE* pzOuter, AX_INT_TRY_POS* pzItem,
                                     bool* pbFound)
{
    static const char* const acName = "st_CalculateOneIntersectionPoint";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        *pbFound = false;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (ax_Get2FacesFromKeyUvc(pzItem->pzKeyUvc, apzFace) != 0)
            AX_RAISE("ax_Get2FacesFromKeyUvc");
        if (apzFace[0] == apzFace[1] || apzFace[0] == nullptr || apzFace[1] == nullptr)
            return 0;
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k)
            if (ax_GetFaceSurfGeometryPtr(apzFace[k], &apzSurface[k]) != 0 || apzSurface[k] == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adPoint[3] = {0.0, 0.0, 0.0};
        if (pzItem->pzStartVertex == nullptr || ax_GetVertexGeometry(pzItem->pzStartVertex, adPoint) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double adA[3] = {adPoint[0], adPoint[1], adPoint[2]};
        for (int iRound = 0; iRound < ST_MAX_SEAM_ROUNDS; ++iRound) {
            double adNextA[3], adB[3], adUv[4];
            if (ax_CalculateReferenceParamForSSI(adTol, adA, pzOuter, apzSurface[0], adNextA, adUv) != 0) {
                ax_Warn(acName, 0, "ax_CalculateReferenceParamForSSI");
                return 0;
            }
            const bool bStill = iRound >= 2 && st_Distance(adNextA, adA) < adTol[2];
            std::copy(adNextA, adNextA + 3, adA);
            std::copy(adNextA, adNextA + 3, adPoint);
            if (bStill)
                break;
            if (ax_CalculateReferenceParamForSSI(adTol, adA, pzOuter, apzSurface[1], adB, adUv) != 0) {
                ax_Warn(acName, 0, "ax_CalculateReferenceParamForSSI");
                return 0;
            }
            std::copy(adB, adB + 3, adPoint);
            if (st_Distance(adB, adA) < adTol[2])
                break;
            std::copy(adB, adB + 3, adA);
        }
        double dParam = 0.0, dDist = 0.0;
        bool bAccepted = false;
        if (pzItem->pzIntCurve != nullptr) {
            if (ax_cvprp0(adTol, adTol[2], pzItem->pzIntCurve, adPoint, &dParam, nullptr, &dDist) != 0)
                ax_Warn(acName, 0, "ax_cvprp0");
            else
                bAccepted = dDist < dTol0;
        }
        if (!bAccepted && pzItem->pzBackCurve != nullptr) {
            if (ax_cvprp0(adTol, adTol[2], pzItem->pzBackCurve, adPoint, &dParam, nullptr, &dDist) != 0) {
                ax_Warn(acName, 0, "ax_cvprp0");
            } else if (dDist < dTol0) {
                if (pzItem->pzIntCurve != nullptr)
                    nwFreNbs(&pzItem->pzIntCurve);
                pzItem->pzIntCurve = pzItem->pzBackCurve;
                pzItem->pzBackCurve = nullptr;
                bAccepted = true;
            }
        }
        if (!bAccepted)
            return 0;
        *pbFound = true;
        pzItem->fStartKnown = 1;
        pzItem->dStartParam = dParam;
        pzItem->dStartGap = 0.0;
        pzItem->fEndKnown = pzItem->fStartKnown;
        pzItem->dEndParam = pzItem->dStartParam;
        pzItem->dEndGap = pzItem->dStartGap;
        pzItem->iEndRank = pzItem->iStartRank;
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzItem->pzIntCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        pzItem->dParamLimit = t1;
        return 0;
    });
}

// The new edge on the face beside the loop between two try positions:
// along the outer surface's intersection with that face's surface where it
// can be traced, else the plain connection of the two positions. -1 no
// partner; -2 a traced connection shorter than the fitting tolerance.
int st_ConnectTrimmingVertices2(const double adTol[3], double dTol0, NF_SURFACE* pzOuter, AX_INT_TRY_POS* pzT,
                                AX_INT_TRY_POS* pzNext, AX_TRIMMING_INFO* pzInfo)
{
    static const char* const acName = "st_ConnectTrimmingVertices2";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_ELEMENT* pzV = nullptr;
        if (pzT->pzEdge == nullptr || ax_GetEdgeEndVertex(pzT->pzEdge, &pzV) != 0 || pzV == nullptr)
            AX_RAISE("ax_GetEdgeEndVertex");
        double adP[3] = {0.0, 0.0, 0.0};
        if (ax_GetVertexGeometry(pzV, adP) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double adTangent[3] = {0.0, 0.0, 0.0};
        if (ax_GetUvcInfoInLoop2(pzT->pzKeyUvc, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adTangent,
                                 nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop2");
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzT->pzKeyUvc, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        if (pzPartner == nullptr || pzPartner == pzT->pzKeyUvc)
            return -1;
        NF_SURFACE* pzSide = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzPartner, &pzSide) != 0 || pzSide == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adUv[4] = {0.0, 0.0, 0.0, 0.0};
        int iStatus = 0;
        if (nfSfPrp0(pzOuter, adP, nullptr, &adUv[0], &adUv[1], nullptr, &iStatus) > 0 ||
            nfSfPrp0(pzSide, adP, nullptr, &adUv[2], &adUv[3], nullptr, &iStatus) > 0)
            AX_RAISE("nfSfPrp0");
        SSIData zTrace = {nullptr, 0, nullptr, 0};
        struct TraceGuard {
            SSIData* p;
            ~TraceGuard() { int_SsiFreeSSIData(p); }
        } zFree{&zTrace};
        const int iTrace = int_SsiCrvOneDir(adTol, dTol0, pzOuter, pzSide, adP, adUv, adTangent, dTol0, &zTrace);
        if (iTrace != 0 || zTrace.pzSsiCurve == nullptr) {
            erClear();
            if (ax_ConnectTrimmingVertices2(adTol, dTol0, pzT, pzNext, ST_CONNECT_PLAIN, pzInfo, nullptr) != 0)
                AX_RAISE("ax_ConnectTrimmingVertices2");
            return 0;
        }
        AX_ELEMENT* pzVNext = nullptr;
        if (pzNext->pzEdge == nullptr || ax_GetEdgeEndVertex(pzNext->pzEdge, &pzVNext) != 0 || pzVNext == nullptr)
            AX_RAISE("ax_GetEdgeEndVertex");
        double adQ[3] = {0.0, 0.0, 0.0};
        if (ax_GetVertexGeometry(pzVNext, adQ) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double t = 0.0, t0 = 0.0, t1 = 0.0, dLength = 0.0;
        if (ax_cvprp0(adTol, adTol[2], zTrace.pzSsiCurve, adQ, &t, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
        if (gm_GetCurveParamRange(zTrace.pzSsiCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        if (ax_CalculatePartCurveLengthByPassPoints(adTol, zTrace.pzSsiCurve, t0, t, &dLength) != 0)
            AX_RAISE("ax_CalculatePartCurveLengthByPassPoints");
        if (dLength < adTol[2])
            return -2;
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        na::CurveHolder zPiece;
        if (nwTrmNbs(&zTol, t0, t, zTrace.pzSsiCurve, zPiece.Out()) != 0 || zPiece.Get() == nullptr)
            AX_RAISE("nwTrmNbs");
        AX_ELEMENT* pzPartnerEdge = nullptr;
        AX_ELEMENT* pzPartnerCurve = nullptr;
        if (ax_GetUvcEdge(pzPartner, &pzPartnerEdge) != 0 || pzPartnerEdge == nullptr ||
            ax_GetEdgeCurve(pzPartnerEdge, &pzPartnerCurve) != 0 || pzPartnerCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        AX_ELEMENT* pzCurve = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyCurveSkeleton(pzPartnerCurve, 0, zPiece.Get(), &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_CopyCurveSkeleton");
        if (ax_CopyEdgeSkeleton(pzPartnerEdge, pzCurve, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_CopyEdgeSkeleton");
        if (ax_AttachVertexToEdge(pzEdge, pzV, pzVNext) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        pzInfo->pzConnectEdge = pzEdge;
        if (ax_ConnectTrimmingVertices2(adTol, dTol0, pzT, pzNext, ST_CONNECT_KEEP_EDGE, pzInfo, nullptr) != 0)
            AX_RAISE("ax_ConnectTrimmingVertices2");
        return 0;
    });
}

int st_CleanEdgesInInnerLoop(const double adTol[3], AX_ELEMENT* pzLoop)
{
    static const char* const acName = "st_CleanEdgesInInnerLoop";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetLoopAllEdge(pzLoop, &nEdge, zEdge.Out()) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        for (int i = 0; i < nEdge; ++i)
            if (const int iRc = hl_RepairOneEdge(adTol, zEdge[static_cast<size_t>(i)]))
                ax_Warn(acName, iRc, "hl_RepairOneEdge");
        return 0;
    });
}

// An inner loop over several faces, trimmed one new edge per face where
// the outer surface meets their seams.
int st_TrimInnerLoopByOuterFace(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT*, int nItem,
                                AX_INT_TRY_POS* pzItem, int* pbFilled)
{
    static const char* const acName = "st_TrimInnerLoopByOuterFace";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        *pbFilled = 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        NF_SURFACE* pzOuter = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        for (int i = 0; i < nItem; ++i) {
            bool bFound = false;
            if (st_CalculateOneIntersectionPoint(adTol, dTol0, pzOuter, &pzItem[i], &bFound) != 0) {
                ax_Warn(acName, 0, "st_CalculateOneIntersectionPoint");
                return 0;
            }
            if (!bFound)
                return 0;
        }
        for (int i = 0; i < nItem; ++i) {
            if (ax_CreateEdge4IntersectionCurve(adTol, dTol0, 0, &pzItem[i], 0) != 0) {
                ax_Warn(acName, 0, "ax_CreateEdge4IntersectionCurve");
                return 0;
            }
        }
        // One record per pair of consecutive positions, their chains freed
        // on every way out.
        std::vector<AX_TRIMMING_INFO> vInfo(static_cast<size_t>(nItem));
        for (AX_TRIMMING_INFO& z : vInfo)
            z = AX_TRIMMING_INFO{};
        struct InfoGuard {
            std::vector<AX_TRIMMING_INFO>* p;
            ~InfoGuard() { ax_ReleaseTrimmingInfo(static_cast<int>(p->size()), p->data()); }
        } zRelease{&vInfo};
        for (int k = 0; k < nItem; ++k) {
            const int iRc = st_ConnectTrimmingVertices2(adTol, dTol0, pzOuter, &pzItem[k],
                                                        &pzItem[k + 1 == nItem ? 0 : k + 1],
                                                        &vInfo[static_cast<size_t>(k)]);
            if (iRc < 0) {
                ax_Warn(acName, iRc, "st_ConnectTrimmingVertices2");
                return iRc;
            }
            if (iRc > 0)
                AX_RAISE("st_ConnectTrimmingVertices2");
        }
        std::vector<AX_ELEMENT*> vEdge;
        for (const AX_TRIMMING_INFO& z : vInfo)
            if (z.pzConnectEdge != nullptr)
                vEdge.push_back(z.pzConnectEdge);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzNewLoop = nullptr;
        int bOpen = 1;
        if (vEdge.empty())
            return 0;
        if (ax_CreateTemporaryLoop2(static_cast<int>(vEdge.size()), vEdge.data(), pzTSur, &pzNewLoop, &bOpen) != 0 ||
            pzNewLoop == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop2");
        if (bOpen != 0) {
            if (ax_dellop(0, pzNewLoop) != 0)
                AX_RAISE("ax_dellop");
            return 0;
        }
        if (ax_PushBack(pzNewLoop, pzFace, AX_LIST_FACE_LOOP) != 0) {
            if (ax_dellop(0, pzNewLoop) != 0)
                erClear();
            AX_RAISE("ax_PushBack");
        }
        for (AX_TRIMMING_INFO& z : vInfo)
            if (ax_ModifyTrimmingInfo(&z, AX_MODIFY_TRIM_LOOP) != 0)
                AX_RAISE("ax_ModifyTrimmingInfo");
        if (st_CleanEdgesInInnerLoop(adTol, pzNewLoop) != 0)
            AX_RAISE("st_CleanEdgesInInnerLoop");
        *pbFilled = 1;
        return 0;
    });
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
