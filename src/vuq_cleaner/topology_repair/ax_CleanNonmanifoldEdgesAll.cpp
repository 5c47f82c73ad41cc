#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

static_assert(sizeof(ST_EDGE_ITEM) == 16, "edge items are 16 bytes");

int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanNonmanifoldEdgesInBody");
}

namespace {

// The item's edge while the body still has it under the item's id; the id
// is read on first use.
AX_ELEMENT* LiveEdgeOf(ST_EDGE_ITEM* pzItem)
{
    if (pzItem == nullptr || pzItem->pzEdge == nullptr)
        return nullptr;
    if (pzItem->iId == -1) {
        int32_t iId = -1;
        if (ax_getidx(pzItem->pzEdge, &iId) != 0)
            return nullptr;
        pzItem->iId = iId;
    }
    AX_ELEMENT* pzFound = nullptr;
    if (ax_ckegid(pzItem->iId, &pzFound) != 0 || pzFound != pzItem->pzEdge)
        return nullptr;
    return pzFound;
}

// Live edges of the group with exactly one UV curve, in item order; 0 or
// the code of ax_GetEdgeNumUvc.
int CollectFreeEdges(QVector* pzGroup, std::vector<AX_ELEMENT*>* pvFree)
{
    const int n = pzGroup != nullptr ? ax_QVectorGetSize(pzGroup) : 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzEdge = LiveEdgeOf(static_cast<ST_EDGE_ITEM*>(ax_QVectorAtNoCheck(pzGroup, i)));
        if (pzEdge == nullptr)
            continue;
        int nUvc = 0;
        const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc);
        if (iRc != 0)
            return iRc;
        if (nUvc == 1)
            pvFree->push_back(pzEdge);
    }
    return 0;
}

void Pair(int* aiMate, int i, int j, int* pnRemaining)
{
    aiMate[i] = j;
    aiMate[j] = i;
    *pnRemaining -= 2;
}

// Pairs the first two unpaired indices when exactly two are left.
void PairLastTwo(int n, int* aiMate, int* pnRemaining)
{
    if (*pnRemaining != 2)
        return;
    int aiLeft[2] = {-1, -1};
    int nLeft = 0;
    for (int i = 0; i < n && nLeft < 2; ++i)
        if (aiMate[i] == -1)
            aiLeft[nLeft++] = i;
    if (nLeft == 2)
        Pair(aiMate, aiLeft[0], aiLeft[1], pnRemaining);
}

struct SheetRecord {
    int iIndex;
    int iOrientation;
    double dAngle;
};

} // namespace

int st_GetRelatedShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzShell)
{
    const char* acName = "st_GetRelatedShell";
    if (ppzShell == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzShell = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeFirstUvc");
    if (pzUvc == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    int nTFace = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_GetAllElement");
    if (nTFace != 1)
        return 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceFirstTFace");
    if (pzTFace == nullptr)
        return 0;
    if (ax_GetTFaceShell(pzTFace, ppzShell) != 0) {
        *ppzShell = nullptr;
        return ax_Fail(acName, 22, "ax_GetTFaceShell");
    }
    return 0;
}

int st_FindMergingMate(int n, AX_ELEMENT* const* apzEdge, const int* aiMate, int iIndex, int iSide, int* piMate,
                       int* piSteps)
{
    const char* acName = "st_FindMergingMate";
    if (apzEdge == nullptr || aiMate == nullptr || piMate == nullptr || piSteps == nullptr || iIndex < 0 ||
        iIndex >= n || (iSide != 1 && iSide != 2))
        return ax_Fail(acName, 1, "Invalid input");
    *piMate = -1;
    *piSteps = -1;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(apzEdge[iIndex], &pzUvc) != 0 || pzUvc == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeFirstUvc");
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 12, "st_CheckUvcDegen");
    if (bDegen)
        return 0;
    AX_ELEMENT* pzVxe = nullptr;
    const int iRcVxe = iSide == 1 ? ax_GetEdgeStartVtxEdg(apzEdge[iIndex], &pzVxe)
                                  : ax_GetEdgeEndVtxEdg(apzEdge[iIndex], &pzVxe);
    if (iRcVxe != 0 || pzVxe == nullptr)
        return ax_Fail(acName, 13, iSide == 1 ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 14, "ax_GetVxeVertex");
    int nVxe = 0;
    if (ax_GetVertexAllVxe(pzVertex, &nVxe, nullptr) != 0)
        return ax_Fail(acName, 15, "ax_GetVertexAllVxe");
    // The vertex's use count bounds the walk, so a ring that never comes
    // back to a free edge ends.
    for (int i = 0; i < nVxe; ++i) {
        AX_ELEMENT* pzNextUvc = nullptr;
        AX_ELEMENT* pzNextVxe = nullptr;
        if (ax_GetNonDegenNextUvcInLoopSharingVertex(pzUvc, pzVxe, &pzNextUvc, &pzNextVxe, nullptr) != 0 ||
            pzNextUvc == nullptr)
            return ax_Fail(acName, 21, "ax_GetNonDegenNextUvcInLoopSharingVertex");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzNextUvc, &pzEdge) != 0)
            return ax_Fail(acName, 22, "ax_GetUvcEdge");
        for (int j = 0; j < n; ++j) {
            if (j != iIndex && aiMate[j] == -1 && apzEdge[j] == pzEdge) {
                *piMate = j;
                *piSteps = i;
                return 0;
            }
        }
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcNextInEdge(pzNextUvc, &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvcNextInEdge");
        if (pzOther == pzNextUvc)
            return 0;
        pzUvc = pzOther;
        pzVxe = pzNextVxe;
    }
    return 0;
}

int st_DetermineMergingPairByShell(int n, AX_ELEMENT* const* apzEdge, int bAllowSeparation, int* aiMate,
                                   int* pnRemaining, int* pbSeparated)
{
    const char* acName = "st_DetermineMergingPairByShell";
    if (pbSeparated != nullptr)
        *pbSeparated = 0;
    if (n < 0 || (n > 0 && (apzEdge == nullptr || aiMate == nullptr)) || pnRemaining == nullptr)
        return ax_Fail(acName, 1, "Invalid input");
    std::vector<AX_ELEMENT*> vShell(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i)
        if (st_GetRelatedShell(apzEdge[i], &vShell[static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 2, "st_GetRelatedShell");

    for (int j = 0; j < n; ++j) {
        if (aiMate[j] != -1 || vShell[static_cast<size_t>(j)] == nullptr)
            continue;
        int k = -1;
        int nSame = 0;
        for (int i = 0; i < n; ++i) {
            if (i != j && vShell[static_cast<size_t>(i)] == vShell[static_cast<size_t>(j)]) {
                ++nSame;
                k = i;
            }
        }
        if (nSame != 1 || aiMate[k] != -1)
            continue;
        Pair(aiMate, j, k, pnRemaining);
        if (*pnRemaining < 3) {
            PairLastTwo(n, aiMate, pnRemaining);
            break;
        }
    }

    if (bAllowSeparation && *pnRemaining > 3 && n > 0 && vShell[0] != nullptr &&
        std::all_of(vShell.begin(), vShell.end(), [&](AX_ELEMENT* p) { return p == vShell[0]; })) {
        int bSeparated = 0;
        if (ax_SeparateShellIslands(vShell[0], 0, &bSeparated) != 0)
            return ax_Fail(acName, 11, "ax_SeparateShellIslands");
        if (bSeparated) {
            if (pbSeparated != nullptr)
                *pbSeparated = 1;
            if (st_DetermineMergingPairByShell(n, apzEdge, 0, aiMate, pnRemaining, nullptr) != 0)
                return ax_Fail(acName, 12, "st_DetermineMergingPairByShell");
        }
    }
    return 0;
}

int st_GetNearestSurfUvForEdgePnt(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzUvc,
                                  NF_SURFACE* pzSurface, double adUv[2])
{
    const char* acName = "st_GetNearestSurfUvForEdgePnt";
    if (adTol == nullptr || adPoint == nullptr || pzSurface == nullptr || adUv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
    double dU0 = 0.0;
    double dV0 = 0.0;
    if (pz2D != nullptr) {
        double dT0 = 0.0;
        double dT1 = 0.0;
        if (ac_GetNbcStartParam(pz2D, &dT0) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pz2D, &dT1) != 0)
            return ax_Fail(acName, 13, "ac_GetNbcEndParam");
        double adStart[3] = {0.0, 0.0, 0.0};
        if (ax_gtptvc(adTol, 0, 0.5 * (dT0 + dT1), pz2D, adStart, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_gtptvc");
        dU0 = adStart[0];
        dV0 = adStart[1];
    } else {
        double adFoot[3];
        double dExtra = 0.0;
        if (ax_scstpt(adTol, adPoint, pzSurface, adFoot, &dU0, &dV0, &dExtra) != 0)
            return ax_Fail(acName, 15, "ax_scstpt");
    }
    // The local projection works on the surface normalised to [0, 1]; an
    // iteration that ran out still hands back its last candidate.
    st_uvr::UnitSurface zUnit;
    double adFoot[3];
    st_uvr::Uv zFoot{0.0, 0.0};
    if (!zUnit.Init(adTol, pzSurface) || !zUnit.Project(adPoint, {dU0, dV0}, adFoot, &zFoot))
        return ax_Fail(acName, 16, "nfSfPrp1");
    adUv[0] = zFoot[0];
    adUv[1] = zFoot[1];
    return 0;
}

int st_DetermineMergingPairByFaceOrientation(int n, AX_ELEMENT* const* apzEdge, int* aiMate, int* pnRemaining)
{
    const char* acName = "st_DetermineMergingPairByFaceOrientation";
    if (pnRemaining == nullptr || (n > 0 && (apzEdge == nullptr || aiMate == nullptr)))
        return ax_Fail(acName, 1, "Invalid input");
    if (*pnRemaining % 2 != 0 || *pnRemaining < 4 || n < 1)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(apzEdge[0], &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    double dT0 = 0.0;
    double dT1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &dT0) != 0)
        return ax_Fail(acName, 14, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzCurve, &dT1) != 0)
        return ax_Fail(acName, 15, "ac_GetNbcEndParam");
    double adP[3];
    double adT[3];
    if (ax_gtptvc(adTol, 1, 0.5 * (dT0 + dT1), pzCurve, adP, adT, nullptr) != 0)
        return ax_Fail(acName, 16, "ax_gtptvc");
    if (std::sqrt(adT[0] * adT[0] + adT[1] * adT[1] + adT[2] * adT[2]) < adTol[1])
        return 0;

    std::vector<SheetRecord> vRecord;
    double adB0[3] = {0.0, 0.0, 0.0};
    double adAxis[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        if (aiMate[i] != -1)
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeFirstUvc(apzEdge[i], &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 22, "ax_GetEdgeFirstUvc");
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 23, "st_CheckUvcDegen");
        if (bDegen)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 24, "ax_GetUvcFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 25, "ax_GetFaceSurfGeometryPtr");
        double adUv[2];
        if (st_GetNearestSurfUvForEdgePnt(adTol, adP, pzUvc, pzSurface, adUv) != 0)
            return ax_Fail(acName, 26, "st_GetNearestSurfUvForEdgePnt");
        double adN[3];
        const int iRcN = gm_GetVectorsOnSrf2(adTol, pzSurface, adUv, 0, nullptr, nullptr, nullptr, adN);
        if (iRcN < 0)
            return 0;
        if (iRcN != 0)
            return ax_Fail(acName, 27, "gm_GetVectorsOnSrf2");
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 28, "ax_GetUvcDirectionFlag");
        if (iDir == 0)
            return 0;
        const double s = iDir == -1 ? -1.0 : 1.0;
        const double adTd[3] = {s * adT[0], s * adT[1], s * adT[2]};
        const double adB[3] = {adN[1] * adTd[2] - adN[2] * adTd[1], adN[2] * adTd[0] - adN[0] * adTd[2],
                               adN[0] * adTd[1] - adN[1] * adTd[0]};
        SheetRecord zRecord{i, 0, 0.0};
        if (vRecord.empty()) {
            for (int c = 0; c < 3; ++c) {
                adB0[c] = adB[c];
                adAxis[c] = iDir == 1 ? adN[c] : -adN[c];
            }
        } else {
            double dAngle = 0.0;
            if (hxVecRad(adTol[0], adB, adB0, &dAngle) != 0)
                return ax_Fail(acName, 29, "hxVecRad");
            if (adB[0] * adAxis[0] + adB[1] * adAxis[1] + adB[2] * adAxis[2] < 0.0)
                dAngle = -dAngle;
            zRecord.dAngle = dAngle;
        }
        int nTFace = 0;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
            return ax_Fail(acName, 30, "ax_GetAllElement");
        if (nTFace != 1)
            return 0;
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            return ax_Fail(acName, 31, "ax_GetFaceFirstTFace");
        int iTDir = 0;
        if (ax_GetTFaceDirection(pzTFace, &iTDir) != 0)
            return ax_Fail(acName, 32, "ax_GetTFaceDirection");
        if (iTDir == 0)
            return 0;
        zRecord.iOrientation = iDir == iTDir ? 1 : -1;
        vRecord.push_back(zRecord);
    }

    // Equal angles keep index order, so the result does not depend on the sort.
    std::stable_sort(vRecord.begin(), vRecord.end(),
                     [](const SheetRecord& a, const SheetRecord& b) { return a.dAngle < b.dAngle; });
    const int nRecord = static_cast<int>(vRecord.size());
    for (int k = 1; k < nRecord; ++k) {
        const SheetRecord& a = vRecord[static_cast<size_t>(k - 1)];
        const SheetRecord& b = vRecord[static_cast<size_t>(k)];
        if (a.iOrientation == b.iOrientation || (b.dAngle - a.dAngle) * 57.29577951308232 < dAngleTol)
            return 0;
    }
    for (int s = vRecord.empty() || vRecord[0].iOrientation == 1 ? 1 : 0; s < nRecord; s += 2) {
        const int iA = vRecord[static_cast<size_t>(s)].iIndex;
        const int iB = vRecord[static_cast<size_t>(s + 1 < nRecord ? s + 1 : 0)].iIndex;
        AX_ELEMENT* pzShellA = nullptr;
        AX_ELEMENT* pzShellB = nullptr;
        if (st_GetRelatedShell(apzEdge[iA], &pzShellA) != 0)
            return ax_Fail(acName, 41, "st_GetRelatedShell");
        if (st_GetRelatedShell(apzEdge[iB], &pzShellB) != 0)
            return ax_Fail(acName, 42, "st_GetRelatedShell");
        if (pzShellA != nullptr && pzShellA == pzShellB && aiMate[iA] == -1 && aiMate[iB] == -1 && iA != iB)
            Pair(aiMate, iA, iB, pnRemaining);
    }
    return 0;
}

int st_MergeIdenticalEdgeGroups(QVector* pzGroup, int iMode, std::set<int32_t>* psVertexIds, int* pnFree,
                                int* pbSeparated)
{
    const char* acName = "st_MergeIdenticalEdgeGroups";
    if (pnFree != nullptr)
        *pnFree = 0;
    if (pbSeparated != nullptr)
        *pbSeparated = 0;
    if (pzGroup == nullptr || psVertexIds == nullptr || iMode < 0 || iMode > 2)
        return ax_Fail(acName, 3, "Invalid input");
    try {
        std::vector<AX_ELEMENT*> vFree;
        if (CollectFreeEdges(pzGroup, &vFree) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeNumUvc");
        const int n = static_cast<int>(vFree.size());
        if (n < 2)
            return 0;
        std::vector<int> vMate(static_cast<size_t>(n), -1);
        int* aiMate = vMate.data();
        int nRemaining = n;

        if (iMode == 1) {
            for (int l = 0; l < n; ++l) {
                if (aiMate[l] != -1)
                    continue;
                int iMate1 = -1;
                int nSteps1 = -1;
                int iMate2 = -1;
                int nSteps2 = -1;
                if (st_FindMergingMate(n, vFree.data(), aiMate, l, 1, &iMate1, &nSteps1) != 0)
                    return ax_Fail(acName, 12, "st_FindMergingMate");
                if (st_FindMergingMate(n, vFree.data(), aiMate, l, 2, &iMate2, &nSteps2) != 0)
                    return ax_Fail(acName, 13, "st_FindMergingMate");
                int iMate = -1;
                if (iMate1 != -1 && iMate2 != -1)
                    iMate = nSteps1 < nSteps2 ? iMate1 : iMate2;
                else
                    iMate = iMate1 != -1 ? iMate1 : iMate2;
                if (iMate != -1)
                    Pair(aiMate, l, iMate, &nRemaining);
                if (nRemaining >= 3)
                    continue;
                PairLastTwo(n, aiMate, &nRemaining);
                break;
            }
        }
        if (iMode != 2 && nRemaining > 2) {
            int bSeparated = 0;
            if (st_DetermineMergingPairByShell(n, vFree.data(), 1, aiMate, &nRemaining, &bSeparated) != 0)
                return ax_Fail(acName, 14, "st_DetermineMergingPairByShell");
            if (pbSeparated != nullptr)
                *pbSeparated = bSeparated;
        }
        if (iMode == 2 && st_DetermineMergingPairByFaceOrientation(n, vFree.data(), aiMate, &nRemaining) != 0)
            return ax_Fail(acName, 15, "st_DetermineMergingPairByFaceOrientation");

        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(vFree[0], &apzVertex[0], &apzVertex[1]) != 0)
            return ax_Fail(acName, 21, "ax_GetEdgeVertices");
        int32_t aiVertexId[2] = {-1, -1};
        for (int i = 0; i < 2; ++i)
            if (apzVertex[i] != nullptr && ax_getidx(apzVertex[i], &aiVertexId[i]) != 0)
                return ax_Fail(acName, 22, "ax_getidx");

        for (int m = 0; m < n; ++m) {
            const int k = aiMate[m];
            if (k == -1)
                continue;
            AX_ELEMENT* pzShellM = nullptr;
            AX_ELEMENT* pzShellK = nullptr;
            if (st_GetRelatedShell(vFree[static_cast<size_t>(m)], &pzShellM) != 0)
                return ax_Fail(acName, 23, "st_GetRelatedShell");
            if (st_GetRelatedShell(vFree[static_cast<size_t>(k)], &pzShellK) != 0)
                return ax_Fail(acName, 24, "st_GetRelatedShell");
            if (pzShellM != nullptr && pzShellK != nullptr && pzShellM != pzShellK &&
                ax_MergeShell(1, pzShellM, &pzShellK) != 0)
                return ax_Fail(acName, 25, "ax_MergeShell");
            AX_ELEMENT* pzRemoved = vFree[static_cast<size_t>(k)];
            const int iRcMerge = ax_mrgedg(vFree[static_cast<size_t>(m)], &pzRemoved);
            if (iRcMerge != 0)
                ax_Warn(acName, iRcMerge, "ax_mrgedg");
            aiMate[m] = -1;
            aiMate[k] = -1;
        }

        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzFound = nullptr;
            if (apzVertex[i] != nullptr && ax_ckvxid(aiVertexId[i], &pzFound) == 0 && pzFound != nullptr)
                psVertexIds->insert(aiVertexId[i]);
        }

        if (pnFree != nullptr) {
            std::vector<AX_ELEMENT*> vLeft;
            if (CollectFreeEdges(pzGroup, &vLeft) != 0)
                return ax_Fail(acName, 31, "ax_GetEdgeNumUvc");
            *pnFree = static_cast<int>(vLeft.size());
        }
        return 0;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, 99, e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 99, "Unknown exception", __FILE__, __LINE__);
    }
    return 99;
}

int st_MergeEdgesWithCommonVertices(QVector* pzGroup, int* pbMerged)
{
    const char* acName = "st_MergeEdgesWithCommonVertices";
    if (pbMerged == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMerged = 0;
    std::vector<AX_ELEMENT*> vFree;
    if (CollectFreeEdges(pzGroup, &vFree) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
    if (vFree.size() != 1)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(vFree[0], &pzStart, &pzEnd) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_GetVertexAllEdge(pzStart, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 22, "ax_GetVertexAllEdge");
    std::vector<AX_ELEMENT*> vAtStart(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    ax_free(reinterpret_cast<void**>(&apzEdge));

    AX_ELEMENT* pzPartner = nullptr;
    for (AX_ELEMENT* pzEdge : vAtStart) {
        // An edge that meets the vertex at both ends is listed twice.
        if (pzEdge == vFree[0] || pzEdge == pzPartner)
            continue;
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
            return ax_Fail(acName, 23, "ax_GetEdgeVertices");
        if (!((pzS == pzStart && pzE == pzEnd) || (pzS == pzEnd && pzE == pzStart)))
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 24, "ax_GetEdgeNumUvc");
        if (nUvc != 1)
            continue;
        if (pzPartner != nullptr)
            return 0;
        pzPartner = pzEdge;
    }
    if (pzPartner == nullptr)
        return 0;
    AX_ELEMENT* apzPair[2] = {vFree[0], pzPartner};
    if (ax_MergeIdenticalEdges(2, apzPair, 0, 0) != 0)
        return ax_Fail(acName, 25, "ax_MergeIdenticalEdges");
    if (apzPair[0] == nullptr && apzPair[1] == nullptr)
        *pbMerged = 1;
    return 0;
}

int ax_CleanNonmanifoldEdgesAll()
{
    return st_ForEachLoadedBody(ax_CleanNonmanifoldEdgesInBody);
}
