#include "vuq_simplify/hole_recognition/st_NonHoleAreas.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_IsSurroundedByWall.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

std::vector<AX_ELEMENT*> st_BodyFaces(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz);
    std::vector<AX_ELEMENT*> v = sphole::Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetAllElement");
    return v;
}

// False when the mark cannot be read (logged).
bool st_ReadType(const char* acName, AX_ELEMENT* pzFace, int* piType)
{
    const int iRc = st_GetHoleSearchType(pzFace, piType);
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "st_GetHoleSearchType", __FILE__, __LINE__);
        return false;
    }
    return true;
}

std::vector<AX_ELEMENT*> st_LoopEdges(std::vector<AX_ELEMENT*> vpzFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nLoop,
                                                       &anSize, &aapz);
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < nLoop && aapz != nullptr; ++i) {
        const std::vector<AX_ELEMENT*> vLoop = sphole::Take(anSize != nullptr ? anSize[i] : 0, aapz[i]);
        v.insert(v.end(), vLoop.begin(), vLoop.end());
    }
    void* pv = anSize;
    ax_free(&pv);
    pv = aapz;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    return v;
}

} // namespace

int st_RemoveWallPropertyOfNoReferenceFace(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate)
{
    static const char* const acName = "st_RemoveWallPropertyOfNoReferenceFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr || pvCandidate == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        st_ElementIdSet setUsed;
        for (const ST_HOLE_CANDIDATE& z : *pvCandidate)
            setUsed.insert(z.m_zFaceSet.begin(), z.m_zFaceSet.end());
        for (AX_ELEMENT* pzFace : st_BodyFaces(pzBody)) {
            int iType = ST_SEARCH_NONE;
            if (!st_ReadType(acName, pzFace, &iType) || iType != ST_SEARCH_WALL || setUsed.count(pzFace) != 0)
                continue;
            const int iRc = st_EraseWallRelatedMarkFromFace(pzFace);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_EraseWallRelatedMarkFromFace", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_SetNonHoleProperty4NonChildParent(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_SetNonHoleProperty4NonChildParent";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetBodyAllSFace(pzBody, &n, &apz);
        const std::vector<AX_ELEMENT*> vpzSFace = sphole::Take(n, apz);
        if (iRc != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        for (AX_ELEMENT* pzSFace : vpzSFace) {
            int nParent = 0, nChild = 0;
            if (st_GetSFaceGeneralHoleParent(pzSFace, &nParent, nullptr) != 0)
                AX_RAISE("st_GetSFaceGeneralHoleParent");
            if (st_GetSFaceGeneralHoleChild(pzSFace, &nChild, nullptr) != 0)
                AX_RAISE("st_GetSFaceGeneralHoleChild");
            if (nParent != 0 || nChild == 0)
                continue;
            for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzSFace))
                if (st_SetNonHoleProperty(pzFace) != 0)
                    AX_RAISE("st_SetNonHoleProperty");
        }
        return 0;
    });
}

int st_PropagateNonHoleAreaFromOneConnectedFaces(AX_ELEMENT* pzBody, int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "st_PropagateNonHoleAreaFromOneConnectedFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr || nFace < 0 || (nFace > 0 && apzFace == nullptr))
            return ax_Fail(acName, 99, "bad input");
        int nBodyFace = 0;
        if (ax_GetBodyFaceNum(static_cast<_AX_BODY*>(pzBody), &nBodyFace) != 0)
            AX_RAISE("ax_GetBodyFaceNum");
        st_ElementIdSet setArea(apzFace, apzFace + nFace);
        for (int iRound = 1; !setArea.empty(); ++iRound) {
            bool bAdded = false;
            const std::vector<AX_ELEMENT*> vpzEdge =
                st_LoopEdges(std::vector<AX_ELEMENT*>(setArea.begin(), setArea.end()));
            for (AX_ELEMENT* pzEdge : vpzEdge) {
                int n = 0;
                AX_ELEMENT** apz = nullptr;
                const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &apz);
                const std::vector<AX_ELEMENT*> vpzOn = sphole::Take(n, apz);
                if (iRc != 0)
                    AX_RAISE("ax_GetEdgeAllFace");
                for (AX_ELEMENT* pzOn : vpzOn) {
                    int iType = ST_SEARCH_NONE;
                    if (setArea.count(pzOn) != 0 || st_GetHoleSearchType(pzOn, &iType) != 0 ||
                        iType != ST_SEARCH_NONE)
                        continue;
                    setArea.insert(pzOn);
                    bAdded = true;
                    // A face that cannot take the mark still bounds the area.
                    st_SetNonHoleProperty(pzOn);
                }
            }
            if (!bAdded || iRound > nBodyFace)
                break;
        }
        return 0;
    });
}

int st_SetNoHoleAttribute4ShellWithoutHole(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_SetNoHoleAttribute4ShellWithoutHole";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzShell == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetShellAllFace(pzShell, &n, &apz);
        const std::vector<AX_ELEMENT*> vpzFace = sphole::Take(n, apz);
        if (iRc != 0)
            AX_RAISE("ax_GetShellAllFace");
        for (AX_ELEMENT* pzFace : vpzFace) {
            int iType = ST_SEARCH_NONE;
            if (st_GetHoleSearchType(pzFace, &iType) != 0)
                AX_RAISE("st_GetHoleSearchType");
            if (iType != ST_SEARCH_NONE)
                return 0;
        }
        for (AX_ELEMENT* pzFace : vpzFace) {
            const int iSet = st_SetNonHoleProperty(pzFace);
            if (iSet != 0)
                ax_ErrorClear(acName, iSet, "st_SetNonHoleProperty", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_PropagateNonHoleArea(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_PropagateNonHoleArea";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        std::vector<AX_ELEMENT*> vpzNonHole;
        for (AX_ELEMENT* pzFace : st_BodyFaces(pzBody)) {
            int iType = ST_SEARCH_NONE;
            if (st_ReadType(acName, pzFace, &iType) && iType == ST_SEARCH_NON_HOLE)
                vpzNonHole.push_back(pzFace);
        }
        if (!vpzNonHole.empty())
            for (const std::vector<AX_ELEMENT*>& vGroup : sphole::ConnectedGroups(vpzNonHole))
                if (st_PropagateNonHoleAreaFromOneConnectedFaces(pzBody, static_cast<int>(vGroup.size()),
                                                                  vGroup.data()) != 0)
                    AX_RAISE("st_PropagateNonHoleAreaFromOneConnectedFaces");
        if (ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, st_SetNoHoleAttribute4ShellWithoutHole, 0) != 0)
            AX_RAISE("ax_DoForAll");
        return 0;
    });
}

int st_SetRemainingAreaAsHole(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_SetRemainingAreaAsHole";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        const std::vector<AX_ELEMENT*> vpzFace = st_BodyFaces(pzBody);
        auto mark = [&](AX_ELEMENT* pzFace) {
            const int iSet = st_SetGeneralHoleWallByRemainingFaceProperty(pzFace);
            if (iSet != 0)
                ax_ErrorClear(acName, iSet, "st_SetGeneralHoleWallByRemainingFaceProperty", __FILE__, __LINE__);
        };
        for (AX_ELEMENT* pzFace : vpzFace) {
            int iType = ST_SEARCH_NONE;
            if (st_ReadType(acName, pzFace, &iType) && iType == ST_SEARCH_NONE)
                mark(pzFace);
        }
        for (AX_ELEMENT* pzFace : vpzFace) {
            int iType = ST_SEARCH_NONE;
            if (!st_ReadType(acName, pzFace, &iType) || iType != ST_SEARCH_CAP)
                continue;
            bool bSurrounded = false;
            KXU_GUARD_CLEAR(acName, "st_IsSurroundedByWall", [&] { bSurrounded = st_IsSurroundedByWall(pzFace); });
            if (bSurrounded)
                mark(pzFace);
        }
        return 0;
    });
}

int st_GetNonWallSFacesInShell(AX_ELEMENT* pzShell, st_ElementIdSet* psetSFace)
{
    static const char* const acName = "st_GetNonWallSFacesInShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzShell == nullptr || psetSFace == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, &apz);
        const std::vector<AX_ELEMENT*> vpzUse = sphole::Take(n, apz);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        st_ElementIdSet setFound;
        for (AX_ELEMENT* pzUse : vpzUse) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(pzUse, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetTFaceFace");
            int iType = ST_SEARCH_NONE;
            if (!st_ReadType(acName, pzFace, &iType) || iType == ST_SEARCH_WALL || iType == ST_SEARCH_CAP)
                continue;
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(pzFace, &pzSFace) == 0 && pzSFace != nullptr)
                setFound.insert(pzSFace);
        }
        st_ElementIdSet setDegen;
        if (sp_GetFringeFacesBetweenSFaces(setFound, nullptr, &setDegen) != 0)
            AX_RAISE("sp_GetFringeFacesBetweenSFaces");
        psetSFace->insert(setFound.begin(), setFound.end());
        psetSFace->insert(setDegen.begin(), setDegen.end());
        return 0;
    });
}

int st_RemoveNonHolePropertyFromFaces(int nSFace, AX_ELEMENT* const* apzSFace)
{
    static const char* const acName = "st_RemoveNonHolePropertyFromFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (nSFace < 0 || (nSFace > 0 && apzSFace == nullptr))
            return ax_Fail(acName, 99, "bad input");
        for (int i = 0; i < nSFace; ++i)
            for (AX_ELEMENT* pzFace : sphole::SFaceFaces(apzSFace[i]))
                if (st_RemoveNonHoleProperty(pzFace) != 0)
                    AX_RAISE("st_RemoveNonHoleProperty");
        const st_ElementIdSet setSFace(apzSFace, apzSFace + nSFace);
        st_ElementIdSet setFringe;
        if (sp_GetFringeFacesBetweenSFaces(setSFace, &setFringe, nullptr) != 0)
            AX_RAISE("sp_GetFringeFacesBetweenSFaces");
        for (AX_ELEMENT* pzFace : setFringe) {
            const int iRc = st_RemoveNonHoleProperty(pzFace);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_RemoveNonHoleProperty", __FILE__, __LINE__);
        }
        return 0;
    });
}
