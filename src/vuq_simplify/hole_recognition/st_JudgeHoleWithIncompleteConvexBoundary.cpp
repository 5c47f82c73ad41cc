#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"

#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"
#include "vuq_simplify/hole_recognition/st_CapFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_IncompleteConvexBoundary.h"
#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"
#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>
#include <vector>

namespace {

// The face across the edge from the reduced group and its SFace; false
// when there is none.
bool st_CapAcross(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzCap,
                  AX_ELEMENT** ppzCapSFace)
{
    AX_ELEMENT* pzSFace = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    const int iRc = st_GetSFaceAtAnotherSide(pzEdge, nFace, apzFace, nullptr, &pzSFace, &pzFace, nullptr);
    if (iRc > 0)
        AX_RAISE("st_GetSFaceAtAnotherSide");
    if (iRc < 0 || pzFace == nullptr)
        return false;
    *ppzCap = pzFace;
    *ppzCapSFace = pzSFace;
    return true;
}

struct ST_CAP {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzSFace = nullptr;
};

} // namespace

int st_JudgeHoleWithIncompleteConvexBoundary(int nFaceAll, AX_ELEMENT* const* apzFaceAll, int nFace,
                                             AX_ELEMENT* const* apzFace, double dValue, int nEdge,
                                             AX_ELEMENT** apzEdge, bool bCreateAttr,
                                             bool* pbIsHoleWithIncompleteConvexBoundary, AX_ELEMENT** ppzAttr,
                                             st_ElementIdSet* psetFace)
{
    const char* const acName = "st_JudgeHoleWithIncompleteConvexBoundary";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsHoleWithIncompleteConvexBoundary);
        *pbIsHoleWithIncompleteConvexBoundary = false;
        KXU_CHECK(nFaceAll >= 0 && nFace >= 0 && nEdge >= 0);
        KXU_CHECK((nFaceAll == 0 || apzFaceAll) && (nFace == 0 || apzFace) && (nEdge == 0 || apzEdge));

        // 1. The runs of the loop against the reduced group.
        std::vector<AX_ELEMENT*> vReduced(apzFace, apzFace + nFace);
        bool bTarget = false;
        int nConvex = 0, nConcave = 0;
        std::vector<AX_ELEMENT*> avConvex[2], avConcave[2];
        const int iSplit = st_GetConvexEdgeArrays(nEdge, apzEdge, nFace, vReduced.data(), &bTarget, &nConvex,
                                                  avConvex, &nConcave, avConcave);
        if (iSplit > 0)
            AX_RAISE("st_GetConvexEdgeArrays");
        if (iSplit < 0)
            return iSplit;
        if (!bTarget || nConvex < 1 || nConcave < 1)
            return 0;

        // 2. The caps at both ends of every concave run.
        ST_CAP azCapFirst[2], azCapLast[2];
        for (int k = 0; k < nConcave; ++k) {
            if (avConcave[k].empty())
                return 0;
            if (!st_CapAcross(avConcave[k].front(), nFace, apzFace, &azCapFirst[k].pzFace, &azCapFirst[k].pzSFace) ||
                !st_CapAcross(avConcave[k].back(), nFace, apzFace, &azCapLast[k].pzFace, &azCapLast[k].pzSFace))
                return 0;
        }

        // 3. Every convex run, closed by the cap before and the cap after it.
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        st_FacePointCache mapPoint;
        std::vector<AX_ELEMENT*> avPath[2];
        std::vector<ST_LOCAL_AXIS> vAxis;
        bool bAnyMarked = false;
        for (int k = 0; k < nConvex; ++k) {
            const ST_CAP& zStart = azCapLast[(k + nConcave - 1) % nConcave];
            const ST_CAP& zEnd = azCapFirst[k % nConcave];
            const std::vector<AX_ELEMENT*>& vRun = avConvex[k];
            if (vRun.empty())
                return 0;

            ST_ROUND_SHAPE_CHECK zData;
            bool bInvalid = false;
            if (st_GetNormalVectorAlongEdgeArray(adTol, static_cast<int>(vRun.size()), vRun.data(), nFace, apzFace,
                                                 false, false, &zData, &bInvalid) != 0)
                AX_RAISE("st_GetNormalVectorAlongEdgeArray");
            if (bInvalid)
                return 0;

            double adTrmCod[6] = {0, 0, 0, 0, 0, 0};
            AX_ELEMENT* apzTrmVtx[2] = {nullptr, nullptr};
            const int iCap =
                st_AddNormalVectorsOnCapFacesAtTerminal(adTol, vRun, zStart.pzFace, zEnd.pzFace, &zData, adTrmCod,
                                                        apzTrmVtx);
            if (iCap > 0)
                AX_RAISE("st_AddNormalVectorsOnCapFacesAtTerminal");
            if (iCap < 0)
                return 0;

            if (const int iRc = st_IsCapFaceConnected2Parent(zStart.pzFace, zEnd.pzFace, &zData))
                ax_ErrorClear(acName, iRc, "st_IsCapFaceConnected2Parent", __FILE__, __LINE__);

            int fRounding = 0;
            if (st_EvaluateNormalVectors2JudgeRoundingShape(adTol, &zData, true, &fRounding, nullptr) != 0)
                AX_RAISE("st_EvaluateNormalVectors2JudgeRoundingShape");
            const bool bSameSFace = zStart.pzSFace == zEnd.pzSFace;
            if (fRounding == -1 || fRounding == -3)
                return 0;
            if (fRounding == -2) {
                if (!bSameSFace)
                    return 0;
                fRounding = 1;
            } else if (fRounding == 0 && nConvex > 1) {
                bool bSurrounded = false;
                if (st_IsSurroundedByParentSFace(nFace, apzFace, static_cast<int>(vRun.size()), vRun.data(),
                                                 &bSurrounded) != 0)
                    AX_RAISE("st_IsSurroundedByParentSFace");
                if (bSurrounded)
                    fRounding = 1;
            }

            double adCapNormal[6] = {0, 0, 0, 0, 0, 0};
            if (st_GetNormalOfCapFace(zData, adCapNormal) != 0)
                AX_RAISE("st_GetNormalOfCapFace");

            if (fRounding == 1) {
                bool bMarked = bSameSFace;
                if (!bMarked) {
                    if (const int iRc = st_IsSimilarLocationOfCapFaceTouch(adTol, adTrmCod, adCapNormal, &bMarked)) {
                        ax_ErrorClear(acName, iRc, "st_IsSimilarLocationOfCapFaceTouch", __FILE__, __LINE__);
                        bMarked = false;
                    }
                }
                bAnyMarked = bAnyMarked || bMarked;
            }

            if (st_GetShortestPathBetweenFaces(zStart.pzFace, zEnd.pzFace, nFaceAll, apzFaceAll, &mapPoint,
                                               &avPath[k]) != 0)
                AX_RAISE("st_GetShortestPathBetweenFaces");

            bool bNear = false;
            double dMaxDist = 0;
            if (st_IsFacePathNotFarAwayFromTouchingPoints(adTol, adTrmCod, adCapNormal, avPath[k], mapPoint, zData,
                                                          &bNear, &dMaxDist) != 0)
                AX_RAISE("st_IsFacePathNotFarAwayFromTouchingPoints");
            if (!bNear)
                return 0;

            ST_LOCAL_AXIS zAxis;
            std::memcpy(zAxis.m_adOrigin, zData.m_adCenter, sizeof zAxis.m_adOrigin);
            std::memcpy(zAxis.m_adAxisX, zData.m_adAxisX, sizeof zAxis.m_adAxisX);
            std::memcpy(zAxis.m_adAxisY, zData.m_adAxisY, sizeof zAxis.m_adAxisY);
            std::memcpy(zAxis.m_adAxisZ, zData.m_adAxisZ, sizeof zAxis.m_adAxisZ);
            vAxis.push_back(zAxis);
        }

        // 4.-5. Judged when a run is closed by its caps.
        if (!bAnyMarked)
            return 0;
        st_ElementIdSet setPath;
        for (const std::vector<AX_ELEMENT*>& v : avPath)
            setPath.insert(v.begin(), v.end());

        if (bCreateAttr) {
            // 6. The attribute is made last, so a failure before leaves none.
            AX_ELEMENT* pzAttr = nullptr;
            if (st_CreateHoleAttr4IncompleteConvexEdge(nFaceAll, apzFaceAll, nConvex, setPath, dValue, &pzAttr) != 0)
                AX_RAISE("st_CreateHoleAttr4IncompleteConvexEdge");
            for (const ST_LOCAL_AXIS& z : vAxis)
                if (const int iRc =
                        sp_SetHoleLocalAxisProperty(pzAttr, z.m_adOrigin, z.m_adAxisX, z.m_adAxisY, z.m_adAxisZ))
                    ax_ErrorClear(acName, iRc, "sp_SetHoleLocalAxisProperty", __FILE__, __LINE__);
            if (ppzAttr != nullptr)
                *ppzAttr = pzAttr;
        } else {
            // 7. The path faces that are no walls become caps.
            for (AX_ELEMENT* pzFace : setPath) {
                int iType = 0;
                if (st_GetHoleSearchType(pzFace, &iType) == 0 && iType == ST_SEARCH_WALL)
                    continue;
                if (const int iRc = st_SetGeneralHoleCapFaceProperty(pzFace))
                    ax_ErrorClear(acName, iRc, "st_SetGeneralHoleCapFaceProperty", __FILE__, __LINE__);
            }
            if (const int iRc = st_SetFringeProperty2FacesAmongWallAndCap(nFaceAll, apzFaceAll, nConvex, avPath))
                ax_ErrorClear(acName, iRc, "st_SetFringeProperty2FacesAmongWallAndCap", __FILE__, __LINE__);
        }
        if (psetFace != nullptr)
            psetFace->insert(setPath.begin(), setPath.end());
        *pbIsHoleWithIncompleteConvexBoundary = true;
        return 0;
    });
}
