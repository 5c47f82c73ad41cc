#include "vuq_simplify/extension_bridge/st_FillBridgeDebugDumps.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

int32_t g_iGroup = 0;

enum : int {
    DISP_CURVE_LINE_TYPE = 3,
    DISP_CURVE_COLOUR = 5,
    DISP_POINT_DISPLAY = 1,
    DISP_POINT_SYMBOL = 3,
    DISP_POINT_COLOUR = 4,
    FIRST_STAGE = 1,
    LAST_STAGE = 5,
};

AX_ELEMENT* st_CurveOf(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        AX_RAISE("ax_GetEdgeCurve");
    return pzCurve;
}

void st_FileName(int32_t iGroup, int iStage, char acName[256])
{
    std::snprintf(acName, 256, "FillBridge_%" PRId32 "_%d.qox", iGroup, iStage);
}

} // namespace

int32_t st_NextFillBridgeGroup()
{
    g_iGroup = g_iGroup == std::numeric_limits<int32_t>::max() ? 1 : g_iGroup + 1;
    return g_iGroup;
}

int32_t st_FillBridgeGroup()
{
    return g_iGroup;
}

namespace {

// The curve of the edge or the point of the vertex; null when it has none.
AX_ELEMENT* st_Shown(AX_ELEMENT* pzOwner, bool bVertex)
{
    AX_ELEMENT* pz = nullptr;
    if (bVertex ? ax_GetVertexPoint(pzOwner, &pz) != 0 : ax_GetEdgeCurve(pzOwner, &pz) != 0)
        return nullptr;
    return pz;
}

} // namespace

void SpDisplayBackup::Set(AX_ELEMENT* pzOwner, bool bVertex, int iKind, int iValue)
{
    AX_ELEMENT* const pzShown = pzOwner != nullptr ? st_Shown(pzOwner, bVertex) : nullptr;
    if (pzShown == nullptr)
        return;
    _AX_BODY* pzBody = nullptr;
    int32_t iId = 0;
    if (ax_GetElementBody(pzOwner, &pzBody) != 0 || pzBody == nullptr || ax_getidx(pzOwner, &iId) != 0)
        return;  // what could not be found again is not changed
    bool bKnown = false;
    for (const Saved& z : m_vSaved)
        bKnown = bKnown || (z.pzBody == pzBody && z.iOwnerId == iId && z.bVertex == bVertex && z.iKind == iKind);
    const bool bColour = iKind == (bVertex ? DISP_POINT_COLOUR : DISP_CURVE_COLOUR);
    if (!bKnown) {
        Saved z{pzBody, iId, bVertex, iKind, 0, false, AX_MATERIAL_COLOR()};
        int bOk = 0;
        if (bColour) {
            const int iRc = bVertex ? ax_GetPointMaterialColor(pzShown, &z.zColour, &bOk)
                                    : ax_GetCurveMaterialColor(pzShown, &z.zColour, &bOk);
            z.bHasColour = iRc == 0 && bOk != 0;
        } else if ((bVertex ? ax_GetPointDispAttr(pzShown, iKind, &z.iValue)
                            : ax_GetCurveDispAttr(pzShown, iKind, &z.iValue)) != 0) {
            return;
        }
        m_vSaved.push_back(z);
    }
    if (bVertex)
        (void)ax_SetPointDispAttr(pzShown, iKind, iValue);
    else
        (void)ax_SetCurveDispAttr(pzShown, iKind, iValue);
}

void SpDisplayBackup::Restore()
{
    for (auto it = m_vSaved.rbegin(); it != m_vSaved.rend(); ++it) {
        const Saved& z = *it;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_SearchElementByIdInBody(z.pzBody, static_cast<char>(z.bVertex ? AX_TYPE_VERTEX : AX_TYPE_EDGE),
                                       z.iOwnerId, &pzOwner) != 0 ||
            pzOwner == nullptr)
            continue;
        AX_ELEMENT* const pzShown = st_Shown(pzOwner, z.bVertex);
        if (pzShown == nullptr)
            continue;
        const bool bColour = z.iKind == (z.bVertex ? DISP_POINT_COLOUR : DISP_CURVE_COLOUR);
        if (bColour && z.bHasColour)
            (void)(z.bVertex ? ax_SetPointMaterialColor(pzShown, &z.zColour)
                             : ax_SetCurveMaterialColor(pzShown, &z.zColour));
        else if (bColour)
            (void)(z.bVertex ? ax_RemovePointMaterialColor(pzShown) : ax_RemoveCurveMaterialColor(pzShown));
        else
            (void)(z.bVertex ? ax_SetPointDispAttr(pzShown, z.iKind, z.iValue)
                             : ax_SetCurveDispAttr(pzShown, z.iKind, z.iValue));
    }
    m_vSaved.clear();
}

int st_WriteQox(_AX_BODY* pzBody, const std::set<int32_t>& siFace, const char* acFile)
{
    return KXU_GUARD_RC("st_WriteQox", 99, [&] {
        std::vector<AX_ELEMENT*> vFace;
        for (int32_t iId : siFace) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) == 0 &&
                pzFace != nullptr)
                vFace.push_back(pzFace);
        }
        if (vFace.empty())
            AX_RAISE("No element");
        if (ax_WriteEntitiesToQOX(static_cast<int>(vFace.size()), vFace.data(), acFile) != 0)
            AX_RAISE("ax_WriteEntitiesToQOX");
        return 0;
    });
}

int st_ChangeBridgeDispAttr(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, int nConnector,
                            AX_ELEMENT* const* apzConnector, SpDisplayBackup* pzBackup)
{
    return KXU_GUARD_RC("st_ChangeBridgeDispAttr", 99, [&] {
        KXU_ASSERT(pzBackup != 0);
        int j = 0;
        for (int i = 0; i < nBridgeFace; ++i) {
            j = (j + 1) % 13;
            if (j == 0 || j == 1 || j == 3 || j == 9)
                ++j;
            AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
            if (sp_GetInfoBridgeFaceAttr(apzBridgeFace[i], &pzSide0, &pzSide1) != 0)
                AX_RAISE("sp_GetInfoBridgeFaceAttr");
            for (AX_ELEMENT* pzSide : {pzSide0, pzSide1}) {
                const std::vector<spbridge::SideEdge> v = spbridge::ReadSideEdges(pzSide);
                if (!v.empty()) {
                    AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
                    const spbridge::SideEdge& f = v.front();
                    const spbridge::SideEdge& l = v.back();
                    AX_ELEMENT *pzF0 = nullptr, *pzF1 = nullptr, *pzL0 = nullptr, *pzL1 = nullptr;
                    if (ax_GetEdgeVertices(f.pzEdge, &pzF0, &pzF1) != 0 || ax_GetEdgeVertices(l.pzEdge, &pzL0, &pzL1))
                        AX_RAISE("ax_GetEdgeVertices");
                    pzA = f.iDir == -1 ? pzF1 : pzF0;
                    pzB = l.iDir == -1 ? pzL0 : pzL1;
                    for (AX_ELEMENT* pzVertex : {pzA, pzB}) {
                        pzBackup->Set(pzVertex, true, DISP_POINT_COLOUR, 1);
                        pzBackup->Set(pzVertex, true, DISP_POINT_SYMBOL, 8);
                        pzBackup->Set(pzVertex, true, DISP_POINT_DISPLAY, 1);
                    }
                }
                for (const spbridge::SideEdge& z : v)
                    pzBackup->Set(z.pzEdge, false, DISP_CURVE_COLOUR, j);
            }
        }
        for (int i = 0; i < nConnector; ++i) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (sp_GetInfoBridgeConnectorAttr(apzConnector[i], &nEdge, &apzEdge) != 0)
                AX_RAISE("sp_GetInfoBridgeConnectorAttr");
            StAxArrayHolder<AX_ELEMENT*> zHold(apzEdge);
            for (int k = 0; k < nEdge; ++k)
                pzBackup->Set(apzEdge[k], false, DISP_CURVE_COLOUR, 1);
        }
        return 0;
    });
}

int st_ChangeWorkEdgeDispAttr(_AX_BODY* pzBody, SpDisplayBackup* pzBackup)
{
    return KXU_GUARD_RC("st_ChangeWorkEdgeDispAttr", 99, [&] {
        KXU_ASSERT(pzBackup != 0);
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        if (sp_GetAllWorkEdgeAttrInBody(pzBody, &nAttr, &apzAttr) != 0)
            AX_RAISE("sp_GetAllWorkEdgeAttrInBody");
        StAxArrayHolder<AX_ELEMENT*> zAttrs(apzAttr);
        for (int i = 0; i < nAttr; ++i) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            int32_t iId = 0;
            if (sp_GetInfoFilletWorkEdge(apzAttr[i], &nEdge, &apzEdge, &iId) != 0)
                AX_RAISE("sp_GetInfoFilletWorkEdge");
            StAxArrayHolder<AX_ELEMENT*> zEdges(apzEdge);
            for (int k = 0; k < nEdge; ++k)
                pzBackup->Set(apzEdge[k], false, DISP_CURVE_LINE_TYPE, 2);
        }
        return 0;
    });
}

int st_GetRelatedFace(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, std::set<int32_t>* psiFace)
{
    return KXU_GUARD_RC("st_GetRelatedFace", 99, [&] {
        KXU_ASSERT(psiFace != 0);
        for (int i = 0; i < nBridgeFace; ++i) {
            AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
            if (sp_GetInfoBridgeFaceAttr(apzBridgeFace[i], &pzSide0, &pzSide1) != 0)
                AX_RAISE("sp_GetInfoBridgeFaceAttr");
            for (AX_ELEMENT* pzSide : {pzSide0, pzSide1})
                for (const spbridge::SideEdge& z : spbridge::ReadSideEdges(pzSide)) {
                    int nFace = 0;
                    AX_ELEMENT** apzFace = nullptr;
                    if (ax_GetEdgeAllFace(z.pzEdge, &nFace, &apzFace) != 0)
                        AX_RAISE("ax_GetEdgeAllFace");
                    StAxArrayHolder<AX_ELEMENT*> zHold(apzFace);
                    for (int k = 0; k < nFace; ++k)
                        psiFace->insert(spbridge::IdOf(apzFace[k]));
                }
        }
        return 0;
    });
}

int st_MaxFaceIndex(_AX_BODY* pzBody, int32_t* piMax)
{
    return KXU_GUARD_RC("st_MaxFaceIndex", 99, [&] {
        KXU_ASSERT(piMax != 0);
        *piMax = 0;
        AX_INDEX_TABLE* pzTable = nullptr;
        if (ax_GetElementIndexTable(pzBody, AX_TYPE_FACE, &pzTable) != 0 || pzTable == nullptr)
            AX_RAISE("ax_GetElementIndexTable");
        if (ax_GetIndexMaxIndex(pzTable, piMax) != 0)
            AX_RAISE("ax_GetIndexMaxIndex");
        return 0;
    });
}

int st_AddRelatedFace(_AX_BODY* pzBody, int32_t iMaxFace, std::set<int32_t>* psiFace)
{
    return KXU_GUARD_RC("st_AddRelatedFace", 99, [&] {
        KXU_ASSERT(psiFace != 0);
        int32_t iMax = 0;
        if (st_MaxFaceIndex(pzBody, &iMax) != 0)
            AX_RAISE("st_MaxFaceIndex");
        for (int32_t i = iMaxFace; i < iMax; ++i)
            psiFace->insert(i + 1);
        return 0;
    });
}

int st_CheckFreeEdge(_AX_BODY* pzBody, const std::set<int32_t>& siFace, int* pbExistFreeEdge)
{
    return KXU_GUARD_RC("st_CheckFreeEdge", 99, [&] {
        KXU_ASSERT(pbExistFreeEdge);
        *pbExistFreeEdge = 0;
        for (int32_t iId : siFace) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
                pzFace == nullptr)
                continue;
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
                AX_RAISE("ax_CollectAllEdgeInFace");
            StAxArrayHolder<AX_ELEMENT*> zHold(apzEdge);
            for (int k = 0; k < nEdge; ++k) {
                int iDegen = 0;
                if (ax_GetCurveDegenFlag(st_CurveOf(apzEdge[k]), &iDegen) != 0)
                    AX_RAISE("ax_GetCurveDegenFlag");
                if (iDegen == 1)
                    continue;
                int nUvc = 0;
                if (ax_GetEdgeAllUvc(apzEdge[k], &nUvc, nullptr) != 0)
                    AX_RAISE("ax_GetEdgeAllUvc");
                if (nUvc != 2) {
                    *pbExistFreeEdge = 1;
                    return 0;
                }
            }
        }
        return 0;
    });
}

bool SpFillBridgeDumps::Active()
{
    return ax_GetDebugLevel() > 3;
}

void SpFillBridgeDumps::Stage(int iStage, const std::set<int32_t>& siFace)
{
    if (!Active())
        return;
    char acName[256];
    st_FileName(m_iGroup, iStage, acName);
    m_bWritten = true;
    (void)st_WriteQox(m_pzBody, siFace, acName);
}

void SpFillBridgeDumps::ColourBridges(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, int nConnector,
                                      AX_ELEMENT* const* apzConnector)
{
    if (Active())
        (void)st_ChangeBridgeDispAttr(nBridgeFace, apzBridgeFace, nConnector, apzConnector, &m_zBackup);
}

void SpFillBridgeDumps::ColourWorkEdges()
{
    if (Active())
        (void)st_ChangeWorkEdgeDispAttr(m_pzBody, &m_zBackup);
}

void SpFillBridgeDumps::Finish(const std::set<int32_t>& siFace)
{
    if (m_bWritten) {
        int bFree = 0;
        const int iRc = st_CheckFreeEdge(m_pzBody, siFace, &bFree);
        if (bFree != 0) {
            char acMessage[256];
            std::snprintf(acMessage, sizeof acMessage, "Free Edge remains!! g_iGroup[%" PRId32 "]", m_iGroup);
            ax_ErrorClear("sp_FillBridgeFaceInBody", iRc, acMessage, __FILE__, __LINE__);
        } else {
            for (int i = FIRST_STAGE; i <= LAST_STAGE; ++i) {
                char acName[256];
                st_FileName(m_iGroup, i, acName);
                (void)mog_remove(acName);
            }
        }
    }
    m_zBackup.Restore();
}
