/*
 * Removes the recognised fillets of a body, holding some back for a second round. The public
 * entries end in one run, which strips the attributes of pending mid fillets, makes a removal
 * pass, recognises the held-back faces again and makes a second pass if there were any. A pass
 * works on the whole body at once, or, with checks switched on, group by group: connected fillets
 * are copied into a trial body, removed there, compared with the state before, and copied back
 * when accepted. Groups that touch are joined along the way. Scope objects put back the current
 * body, modes, limits and marks.
 */
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "mox_model/object/KxmAttribute.h"

#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/KspAutoRestoreRecheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/KspTuneUnhealedBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFilletInBody2.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"
#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"
#include "vuq_simplify/fillet_removal/st_CollectConnectedFilletAndFilletCorner.h"
#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"
#include "vuq_simplify/fillet_removal/st_IsMidFillet4Pending.h"
#include "vuq_simplify/fillet_removal/st_RemoveFilletFaceInOneWorkBody.h"
#include "vuq_simplify/fillet_removal/st_RemoveFilletFaceSteps.h"
#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"
#include "vuq_simplify/framework/KspAutoAssignNewFaceColorInBody.h"
#include "vuq_simplify/framework/sp_FailedElement.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/heal_helper/ax_HandleFilletInfo.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The feature kind handed to sp_LogFailedFeatureRemoval when a group is given up.
constexpr int kFilletFeature = 501;

// A key that acts when set to a number other than 0.
bool IsKeyNonZero(const char* acKey)
{
    // An unset variable and a text that converts to 0 both leave the key off, so a key can be
    // switched off by value as well as by removing it.
    const char* const acValue = std::getenv(acKey);
    return acValue != nullptr && mog_atoi(acValue) != 0;
}

// A body pointer is viewed as an element pointer without conversion of the record;
// st_RemoveFilletFaceInBody3Run makes the same cast the other way round.
AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The fillet neighbour check mode for a scope; the old value comes back on
// every way out.
class st_NeighborCheckModeScope {
public:
    // The old mode is read in the initialiser, before the body overwrites it. Scopes may nest, as
    // each puts back what it found: the run sets mode 1, and the scope inside
    // st_ReCheckPendedFillet saves that 1 and returns to it.
    explicit st_NeighborCheckModeScope(int iMode) : m_iSaved(sp_GetFilletNeighborCheckMode())
    {
        sp_SetFilletNeighborCheckMode(iMode);
    }
    ~st_NeighborCheckModeScope() { sp_SetFilletNeighborCheckMode(m_iSaved); }
    // A copy would restore the old mode a second time, perhaps over a setting made in between; the
    // other scope classes forbid copying for the same reason.
    st_NeighborCheckModeScope(const st_NeighborCheckModeScope&) = delete;
    st_NeighborCheckModeScope& operator=(const st_NeighborCheckModeScope&) = delete;

private:
    int m_iSaved;
};

// The model execution count raised to 1 while intersection curves are
// made for a body that was never healed, and put back on every way out.
class st_ExecutionCountScope {
public:
    // The count is touched only when it was 0, which is why the destructor can write a plain 0
    // instead of a saved value. A body with a count of 3, for example, passes through this scope
    // unchanged.
    explicit st_ExecutionCountScope(int32_t nExecution) : m_bRaised(nExecution == 0)
    {
        if (m_bRaised && ax_SetModelNumExecution(ax_GetModel(), 1) != 0)
            ax_Warn("st_RemoveFilletFaceOnce", 31, "ax_SetModelNumExecution");
    }
    ~st_ExecutionCountScope()
    {
        if (m_bRaised && ax_SetModelNumExecution(ax_GetModel(), 0) != 0)
            ax_Warn("st_RemoveFilletFaceOnce", 32, "ax_SetModelNumExecution");
    }
    st_ExecutionCountScope(const st_ExecutionCountScope&) = delete;
    st_ExecutionCountScope& operator=(const st_ExecutionCountScope&) = delete;

private:
    bool m_bRaised;
};

// The current body for a scope, put back on every way out.
class st_CurrentBodyScope {
public:
    st_CurrentBodyScope() { ax_GetCurrentBody(&m_pzSaved); }
    ~st_CurrentBodyScope()
    {
        // Null means that no body was current when the scope opened, so there is nothing to put
        // back.
        if (m_pzSaved != nullptr)
            ax_SetCurrentBody(m_pzSaved);
    }
    st_CurrentBodyScope(const st_CurrentBodyScope&) = delete;
    st_CurrentBodyScope& operator=(const st_CurrentBodyScope&) = delete;

private:
    _AX_BODY* m_pzSaved = nullptr;
};

// Marks that the pass's tuning, fills, merges and healing leave on the
// body they work on, in either way: loop groups, and the vertex-surface gaps
// and no-self-intersection levels they cache. Those made during the pass,
// with an id above the largest before it, go when it ends; the caller's
// stay. Deleting one may take another with it, so they go by id.
class st_PassCacheMarkCleaner {
public:
    explicit st_PassCacheMarkCleaner(_AX_BODY* pzBody) : m_pzBody(pzBody)
    {
        // The largest attribute id is the line between the caller's marks and those of the pass,
        // so this object has to exist before the first step that can make a mark. If the id can't
        // be read, clearing the body pointer turns the cleaning off, since the two kinds could not
        // be told apart.
        if (ax_MaxAttrIdBody(AsElement(pzBody), &m_iMaxIdBefore) != 0) {
            ax_Warn(kName, 1, "ax_MaxAttrIdBody");
            m_pzBody = nullptr;
        }
    }
    ~st_PassCacheMarkCleaner() { Clean(); }
    st_PassCacheMarkCleaner(const st_PassCacheMarkCleaner&) = delete;
    st_PassCacheMarkCleaner& operator=(const st_PassCacheMarkCleaner&) = delete;

private:
    static constexpr const char* kName = "st_PassCacheMarkCleaner";
    void Clean()
    {
        if (m_pzBody == nullptr)
            return;
        // This runs from the destructor, possibly while another exception is on its way; one that
        // left it would end the program, so it is caught and logged here.
        try {
            sp_DeleteMarksMadeAfter(m_pzBody, m_iMaxIdBefore, {kLoopGroup, kVertexSurfaceGap, kNoSelfIntLevel}, kName);
        } catch (...) {
            ax_Warn(kName, 99, "exception");
        }
    }
    static constexpr int kLoopGroup = 3;
    static constexpr int kVertexSurfaceGap = 1000003;
    static constexpr int kNoSelfIntLevel = 1000045;
    _AX_BODY* m_pzBody;
    int m_iMaxIdBefore = 0;
};

// The whole-body way works on the body itself, so what its pass makes for
// its own use has to go when the pass ends, as a trial's work body takes
// it along: the intersection curves with their relations, connectors and
// adjacent surfaces (they name faces and uv curves the removal replaced),
// and the work-edge and intruded-face marks made during the pass. Marks
// the caller made before stay. Failures are logged; they lose no geometry.
class st_PassWorkAttrCleaner {
public:
    explicit st_PassWorkAttrCleaner(_AX_BODY* pzBody) : m_pzBody(pzBody)
    {
        // Without this id just the work-edge and intruded-face marks are left alone. Curves,
        // connectors and adjacent surfaces are removed whatever their age, so they need no
        // comparison.
        if (ax_MaxAttrIdBody(AsElement(pzBody), &m_iMaxIdBefore) != 0) {
            ax_Warn(kName, 1, "ax_MaxAttrIdBody");
            m_bMarksKnown = false;
        }
    }
    ~st_PassWorkAttrCleaner() { Clean(); }
    st_PassWorkAttrCleaner(const st_PassWorkAttrCleaner&) = delete;
    st_PassWorkAttrCleaner& operator=(const st_PassWorkAttrCleaner&) = delete;

private:
    static constexpr const char* kName = "st_PassWorkAttrCleaner";
    void Clean()
    {
        try {
            AX_ELEMENT* const pzBody = AsElement(m_pzBody);
            {
                st_OwnedAxArray<mox::KxmAttribute*> zCurve;
                int nCurve = 0;
                if (sp_GetAllFilletIntCrvInBody(pzBody, &nCurve, zCurve.Out()) != 0)
                    ax_Warn(kName, 11, "sp_GetAllFilletIntCrvInBody");
                for (int i = 0; i < nCurve; ++i) {
                    // The delete call takes the address of the pointer, so it is given a local
                    // copy and the array entry keeps its value.
                    mox::KxmAttribute* pzDelete = zCurve[i];
                    if (sp_DeleteFilletIntCrv(&pzDelete) != 0)
                        ax_Warn(kName, 12, "sp_DeleteFilletIntCrv");
                }
            }
            // Relations left without a curve, then connectors, then the
            // adjacent surfaces.
            for (const int iType : {static_cast<int>(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL),
                                    static_cast<int>(SP_ATTR_FILLET_INT_CRV_CONNECTOR),
                                    static_cast<int>(SP_ATTR_FILLET_ADJACENT_SURFACE)}) {
                // A type that can't be listed is logged and passed over, so the remaining types
                // are still dealt with.
                st_OwnedAxArray<AX_ELEMENT*> zAttr;
                int nAttr = 0;
                if (ax_GetAllAttributeTypeOwner(pzBody, iType, &nAttr, zAttr.Out()) != 0) {
                    ax_Warn(kName, 13, "ax_GetAllAttributeTypeOwner");
                    continue;
                }
                for (int i = 0; i < nAttr; ++i) {
                    mox::KxmAttribute* pzAttr = nullptr;
                    // The list holds element records, while q3_DeleteAttribute wants the attribute
                    // object behind one. A record without such an object is reported like a failed
                    // delete.
                    if (q3_GetAttributeQox3Attribute(zAttr[i], &pzAttr) != 0 || pzAttr == nullptr ||
                        q3_DeleteAttribute(&pzAttr) != 0)
                        ax_Warn(kName, 14, "q3_DeleteAttribute");
                }
            }
            // With the earlier largest id unknown, a mark of the caller would look the same as one
            // of the pass, so both kinds stay.
            if (!m_bMarksKnown)
                return;
            for (const int iType : {kWorkEdgeMark, kIntrudedFaceMark}) {
                st_OwnedAxArray<AX_ELEMENT*> zAttr;
                int nAttr = 0;
                if (ax_GetAllAttributeTypeOwner(pzBody, iType, &nAttr, zAttr.Out()) != 0) {
                    ax_Warn(kName, 21, "ax_GetAllAttributeTypeOwner");
                    continue;
                }
                for (int i = 0; i < nAttr; ++i) {
                    int32_t iId = 0;
                    if (ax_getidx(zAttr[i], &iId) != 0) {
                        ax_Warn(kName, 22, "ax_getidx");
                        continue;
                    }
                    // Ids grow as attributes are made. If the largest was 120 before the pass,
                    // mark 120 belongs to the caller and stays, while mark 121 was made during the
                    // pass and goes.
                    if (iId <= m_iMaxIdBefore)
                        continue;
                    AX_ELEMENT* pzDelete = zAttr[i];
                    if (ax_delatr(&pzDelete) != 0)
                        ax_Warn(kName, 23, "ax_delatr");
                }
            }
        } catch (...) {
            ax_Warn(kName, 99, "exception");
        }
    }
    static constexpr int kWorkEdgeMark = 1000073;
    static constexpr int kIntrudedFaceMark = 1000074;
    _AX_BODY* m_pzBody;
    int m_iMaxIdBefore = 0;
    bool m_bMarksKnown = true;
};

// Counts fillet attributes, not faces: a fillet that runs over three faces counts once. The result
// is written on success alone, and a negative count is treated as a failure.
int CountFillets(_AX_BODY* pzBody, int* pnFillet)
{
    st_OwnedAxArray<AX_ELEMENT*> zAttr;
    int nAttr = 0;
    if (sp_GetAllFilletAttrInBody(AsElement(pzBody), &nAttr, zAttr.Out()) != 0 || nAttr < 0)
        return 1;
    *pnFillet = nAttr;
    return 0;
}

void ShowText(int iKind, int iLevel, const std::string& strText)
{
    ax_ShowMessageString(iKind, iLevel, strText.c_str());
}

// A body whose name can't be read and one whose name is empty both appear as "(no name)", so the
// message line stays readable.
std::string BodyName(_AX_BODY* pzBody)
{
    char acName[80] = {};
    if (ax_GetBodyName(pzBody, acName) != 0 || acName[0] == '\0')
        return "(no name)";
    return acName;
}

// Goes through the faces of the body to reach the edges, and serves the debug messages before and
// after the pass. A failure there merely drops the message.
int CountFreeEdges(_AX_BODY* pzBody, int* pnFree)
{
    st_OwnedAxArray<AX_ELEMENT*> zFace;
    int nFace = 0;
    if (ax_GetAllElement(AsElement(pzBody), AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
        return 1;
    st_OwnedAxArray<AX_ELEMENT*> zEdge;
    int nEdge = 0;
    if (ax_CollectAllFreeEdgeInFaces(nFace, zFace.Get(), &nEdge, zEdge.Out()) != 0)
        return 2;
    *pnFree = nEdge;
    return 0;
}

// The original-body edge whose copy in the work body is one of the edges
// of the pair; null when none.
int st_SearchIntersectedMarginalEdge(KspBody4TryingFilletRemoval* pzTrial, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2,
                                     AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_SearchIntersectedMarginalEdge";
    *ppzEdge = nullptr;
    AX_ELEMENT* apzUvc[2] = {pzUvc1, pzUvc2};
    for (AX_ELEMENT* pzUvc : apzUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 21, "ax_getidx");
        // The map leads from an edge of the original body to the id of its copy, so finding the
        // original from the copy means a search by value. With an entry E -> 17, a uv curve lying
        // on work edge 17 gives E. The first uv curve that matches decides; the second is looked
        // at only when the first has no match.
        for (const auto& zEntry : pzTrial->GetMarginalEdges()) {
            if (zEntry.second == iId) {
                *ppzEdge = zEntry.first;
                return 0;
            }
        }
    }
    return 0;
}

// The face of the original body beyond a marginal edge: of the edge's two
// faces the one that is no target face while the other is.
int st_GetNeighborFaceOfWorkBody(KspBody4TryingFilletRemoval* pzTrial, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_GetNeighborFaceOfWorkBody";
    if (ppzFace == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    *ppzFace = nullptr;
    // The edge belongs to the original body, so that body has to be current while its faces are
    // fetched. This is restored by hand below, because the restore has its own error code.
    _AX_BODY* pzSaved = nullptr;
    ax_GetCurrentBody(&pzSaved);
    int iRc = 0;
    if (ax_SetCurrentBody(pzTrial->GetOriginalBody()) != 0) {
        iRc = ax_Fail(acName, 11, "ax_SetCurrentBody");
    } else {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_gtfceg(pzEdge, &nFace, &apzFace) != 0) {
            iRc = ax_Fail(acName, 12, "ax_gtfceg");
        } else {
            // Just an edge between exactly two faces has one side beyond it. With one face, or
            // three, the result stays null and the return code 0, which the caller takes as
            // nothing to join.
            if (nFace == 2) {
                const auto& setTarget = pzTrial->GetTargetFaces();
                const bool b0 = setTarget.count(apzFace[0]) != 0;
                const bool b1 = setTarget.count(apzFace[1]) != 0;
                // If both faces are targets the edge lies inside the trial, and if neither is, it
                // does not border it; in both cases there is no single face to name.
                if (b0 != b1)
                    *ppzFace = b0 ? apzFace[1] : apzFace[0];
            }
            ax_free(reinterpret_cast<void**>(&apzFace));
        }
    }
    // If no body was current before, the work body takes that place. A failed restore adds 100 to
    // what happened earlier: 12 from the face lookup becomes 112, and a restore that fails alone
    // gives 100, so both causes can be read from the code.
    if (ax_SetCurrentBody(pzSaved != nullptr ? pzSaved : pzTrial->GetWorkBody()) != 0)
        iRc += 100;
    return iRc;
}

// After a rejection for self-intersecting loops: the later groups that own
// the fillet face beyond a self-intersecting marginal edge join the current
// group (and are emptied); *pbRetry tells whether any did.
int st_PrepareBodyForRetry(KspBody4TryingFilletRemoval* pzTrial, size_t iGroup, std::vector<st_FilletGroup>* pvGroup,
                           st_FilletGroup* psetCurrent, bool* pbRetry)
{
    static const char* const acName = "st_PrepareBodyForRetry";
    *pbRetry = false;
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vzPair;
    {
        int nPair = 0;
        AX_ELEMENT** apzPair = nullptr;
        const int iRc = st_GetIntersectUvcPairInBody(reinterpret_cast<AX_ELEMENT*>(pzTrial->GetWorkBody()), &nPair,
                                                     &apzPair);
        // The pairs come as one flat list: nPair 3 means six pointers, read as (0,1), (2,3) and
        // (4,5). On failure the length is given as 0, so nPair is not relied on. A pair with a
        // null half is dropped below.
        const std::vector<AX_ELEMENT*> vpzPair = st_Take(iRc == 0 ? 2 * nPair : 0, apzPair);
        if (iRc != 0)
            return ax_Fail(acName, 11, "st_GetIntersectUvcPairInBody");
        for (size_t i = 0; i + 1 < vpzPair.size(); i += 2)
            if (vpzPair[i] != nullptr && vpzPair[i + 1] != nullptr)
                vzPair.emplace_back(vpzPair[i], vpzPair[i + 1]);
    }
    st_FilletGroup setCollected;
    for (const auto& zPair : vzPair) {
        AX_ELEMENT* pzFace1 = nullptr;
        AX_ELEMENT* pzFace2 = nullptr;
        // A loop that crosses itself has both uv curves on one face. A pair on two faces, or one
        // whose face can't be found, says nothing about this kind of rejection and is passed over.
        if (ax_GetUvcFace(zPair.first, &pzFace1) != 0 || ax_GetUvcFace(zPair.second, &pzFace2) != 0 ||
            pzFace1 == nullptr || pzFace1 != pzFace2)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        if (st_SearchIntersectedMarginalEdge(pzTrial, zPair.first, zPair.second, &pzEdge) != 0) {
            ax_Warn(acName, 12, "st_SearchIntersectedMarginalEdge");
            continue;
        }
        // Neither edge borders the original body here, so no neighbouring fillet lies behind the
        // crossing and joining another group would not help this pair.
        if (pzEdge == nullptr)
            continue;
        AX_ELEMENT* pzFace = nullptr;
        if (st_GetNeighborFaceOfWorkBody(pzTrial, pzEdge, &pzFace) != 0) {
            ax_Warn(acName, 13, "st_GetNeighborFaceOfWorkBody");
            continue;
        }
        if (pzFace == nullptr)
            continue;
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0) {
            ax_Warn(acName, 14, "sp_GetRelatedFilletFaceAttr");
            continue;
        }
        // The face beyond carries no fillet-face attribute, so no later group can be named as the
        // one to join.
        if (pzAttr == nullptr)
            continue;
        // Groups before iGroup have had their turn, so just the later ones can still join. A
        // joined group is emptied, not erased, which keeps the indices of the outer loop valid. If
        // group 1 takes in group 4, entry 4 stays as an empty set, and the pass leaves it at once
        // when it gets there.
        for (size_t i = iGroup + 1; i < pvGroup->size(); ++i) {
            st_FilletGroup& setLater = (*pvGroup)[i];
            if (setLater.count(pzFace) == 0)
                continue;
            setCollected.insert(setLater.begin(), setLater.end());
            setLater.clear();
        }
    }
    // A retry is asked for only if faces were added. Each retry has therefore emptied at least one
    // later group, so the number of retries for a group can't exceed the number of groups behind
    // it.
    if (!setCollected.empty()) {
        psetCurrent->insert(setCollected.begin(), setCollected.end());
        *pbRetry = true;
    }
    return 0;
}

// One removal pass over the body.
int st_RemoveFilletFaceInBody3(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                               int bCreateIntCrvFirst, int bRecalcCornerFirst)
{
    static const char* const acName = "st_RemoveFilletFaceInBody3";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzBodyElm = AsElement(pzBody);
        vuq::KspAutoRestoreRecheckFilletCorner zRecheck(pzBodyElm, dTol, dMaxRadius, dAngleTol);

        // Has to be made before the two setters below, so that the limits it brings back are those
        // from before the pass. An environment variable that is set takes precedence over the
        // simplify setting.
        KgmAutoRestoreFittingLimits zFitting;
        const char* const acFitMax = std::getenv("QRV_FIT_SURF_MAX");
        const char* const acFitTime = std::getenv("QRV_FIT_SURF_TIME");
        gm_SetMaxIteration4FittingSurface(acFitMax != nullptr ? mog_atoi(acFitMax)
                                                              : sp_GetFilletFitSurfaceMaxIteration());
        gm_SetLimitTime4FittingSurface(acFitTime != nullptr ? mog_atoi(acFitTime) : sp_GetFilletFitSurfaceMaxTime());
        // Made ahead of the tuning, so that marks left by the tuning already count as marks of
        // this pass.
        st_PassCacheMarkCleaner zCacheMarks(pzBody);

        int32_t nExecution = 0;
        // Read once, before the steps that change the body. Each group trial gets this value and
        // raises the model's count while it makes curves if the value is 0.
        if (ax_GetModelNumExecution(ax_GetModel(), &nExecution) != 0)
            return ax_Fail(acName, 3, "ax_GetModelNumExecution");

        // A body without fillets or fillet corners has nothing to remove:
        // it is left as it was, untuned and not worked on.
        bool bHasFeature = true;
        {
            int nFillet = 0, nCorner = 0;
            // The corners are only counted, so no array is asked for. If one of the two counts
            // fails, bHasFeature stays true and the pass goes on: a body is skipped just when both
            // counts are known to be 0.
            if (CountFillets(pzBody, &nFillet) == 0 &&
                sp_GetAllFilletCornerAttrInBody(pzBodyElm, &nCorner, nullptr) == 0)
                bHasFeature = nFillet > 0 || nCorner > 0;
        }

        // Before the tuning, which may already open closed faces.
        KspClosedFacesToReclose zClosedFaces;
        // The length handed over is twice the largest radius plus the tolerance: with radius 5 and
        // tolerance 0.01 it is 10.01. Reclose near the end of the pass uses what is recorded here.
        if (bHasFeature && zClosedFaces.Record(pzBody, 2.0 * dMaxRadius + dTol) != 0)
            ax_Warn(acName, 19, "KspClosedFacesToReclose::Record");

        if (bHasFeature && sp_GetFilletIntCrvMethodSwitch() == 0) {
            // The tuner lives for this block alone, so it is gone again before corners are
            // recomputed and fillets are counted.
            vuq::KspTuneUnhealedBody4Fillet zTune(pzBodyElm, dTol, dMaxRadius, dAngleTol, false);
            zTune.Execute();
        }

        const bool bDebug = ax_GetDebugLevel() > 3;
        if (bDebug) {
            int nFree = 0;
            if (CountFreeEdges(pzBody, &nFree) == 0)
                ShowText(1, 4, "Num free edge before fillet removal : " + std::to_string(nFree));
        }
        ShowText(0, 0, ">> processing fillet removal in body [" + BodyName(pzBody) + "]");

        // Comes before the fillets are counted and grouped, so that the groups are built from the
        // recomputed corners.
        if (bRecalcCornerFirst != 0)
            zRecheck.RecalcCorner();

        // The count before any removal. The log entry uses it, and in the whole-body way the
        // number of removed fillets is worked out from it.
        int nDetected = 0;
        if (CountFillets(pzBody, &nDetected) != 0)
            return ax_Fail(acName, 10, "sp_GetAllFilletAttrInBody");
        ax_LogEntityNumber(pzBodyElm, 3, "DetectedFillet", 255, nDetected);

        // This mask decides the way of working: above 0 the fillets go group by group with checks
        // on each result. The group way is also taken with a mask of 0 or less if the group-info
        // variable is set; the results are then accepted unchecked.
        const int iCheckMask = sp_GetFilletRemovalCheckMask();
        int nRemovedTotal = 0;
        KspRestorationCounts mzRestoration;

        // The zero is logged under the same condition that would have chosen the group way, so in
        // that way the group count is in the log whether or not the body had fillets.
        if (!bHasFeature) {
            // The logs of a pass that found nothing.
            if (iCheckMask > 0 || std::getenv("QRV_SIMP_FEATURE_GROUP_INFO_DIR") != nullptr)
                ax_LogEntityNumber(pzBodyElm, 3, "FilletGroup4Removal", 255, 0);
        } else if (iCheckMask <= 0 && std::getenv("QRV_SIMP_FEATURE_GROUP_INFO_DIR") == nullptr) {
            // Lives to the end of this branch, so the pass's own curves and marks also go when the
            // removal below fails and returns early.
            st_PassWorkAttrCleaner zWorkAttr(pzBody);
            // Without a fillet there is no curve to make, and the tuning
            // that precedes the curves would divide the body's closed faces.
            if (nDetected > 0 && bCreateIntCrvFirst != 0 && sp_GetFilletIntCrvCreationSwitch() != 0 &&
                sp_CreateIntCrv4FilletAllInBody(pzBody, dTol, dMaxRadius, dAngleTol) != 0)
                ax_Warn(acName, 5, "sp_CreateIntCrv4FilletAllInBody");
            // The last two arguments are the share of the progress range this call covers. Here it
            // is the whole of it, 0 to 100; st_RemoveFilletFaceOnce gives a slice for its group
            // instead.
            if (st_RemoveFilletFaceInOneWorkBody(pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode, 0, 100) != 0)
                return ax_Fail(acName, 31, "st_RemoveFilletFaceInOneWorkBody");
            // The pipeline reports no number of its own, so the fillets are counted again: 12
            // before and 3 after gives 9 removed.
            int nAfter = 0;
            if (CountFillets(pzBody, &nAfter) != 0)
                return ax_Fail(acName, 10, "sp_GetAllFilletAttrInBody");
            nRemovedTotal = nDetected - nAfter;
        } else {
            std::vector<st_FilletGroup> vGroup;
            {
                st_OwnedAxArray<AX_ELEMENT*> zFillet;
                int nFillet = 0;
                if (sp_GetAllFilletAttrInBody(pzBodyElm, &nFillet, zFillet.Out()) != 0 || nFillet < 0 ||
                    (nFillet > 0 && zFillet.Get() == nullptr))
                    return ax_Fail(acName, 11, "sp_GetAllFilletAttrInBody");
                // Each fillet grows into the group of fillets and corners connected to it. Entries
                // that are null when the loop gets there start no group, so a fillet cleared from
                // the array while an earlier group was collected is not grouped a second time.
                for (int i = 0; i < nFillet; ++i) {
                    if (zFillet[i] == nullptr)
                        continue;
                    st_FilletGroup setGroup;
                    if (st_CollectConnectedFilletAndFilletCorner(zFillet[i], nFillet, zFillet.Get(), &setGroup) != 0)
                        return ax_Fail(acName, 13, "st_CollectConnectedFilletAndFilletCorner");
                    vGroup.push_back(std::move(setGroup));
                    zFillet[i] = nullptr;
                }
            }
            // Larger radii are tried first. A sort that fails returns before it has moved a group,
            // so the pass can go on with the groups in the order they were found.
            if (st_SortFilletGroupsInDescendingOrderOfMaxRadius(&vGroup) != 0)
                ax_Warn(acName, 6, "st_SortFilletGroupsInDescendingOrderOfMaxRadius");
            const int nGroup = static_cast<int>(vGroup.size());
            if (bDebug) {
                for (int i = 0; i < nGroup; ++i) {
                    double dRadius = 0.0;
                    st_GetMaximumFilletRadiusInFilletGroup(vGroup[i], &dRadius);
                    char acText[96];
                    std::snprintf(acText, sizeof acText, "Max radius of fillet group (%d/%d) : %f", i + 1, nGroup,
                                  dRadius);
                    ax_ShowMessageString(1, 4, acText);
                }
            }
            ax_LogEntityNumber(pzBodyElm, 3, "FilletGroup4Removal", 255, nGroup);
            // No group can come out of a body that has fillet corners but no fillets, as groups
            // start from fillets. Such a body is then left unchanged by this way.
            if (nGroup > 0) {
                const bool bInterference = (iCheckMask & SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS) != 0;
                KspSelfIntersectingFacePairs mzPairs;
                // Taken before the first trial changes the body, and shared by all trials: each
                // gets the same map through SetSelfIntersectingFacePairs.
                if (bInterference && sp_StoreOriginalFaceIdOfSelfIntersectingShell(pzBody, &mzPairs) != 0)
                    ax_Warn(acName, 7, "sp_StoreOriginalFaceIdOfSelfIntersectingShell");
                int iPassRc = 0;
                {
                    st_FailedFaceCollector zCollector(pzBody);
                    if (iCheckMask != 0) {
                        for (const st_FilletGroup& setGroup : vGroup) {
                            if (zCollector.MarkFeatureFaces(setGroup) != 0)
                                ax_Warn(acName, 8, "st_FailedFaceCollector::MarkFeatureFaces");
                        }
                    }
                    // Asked before the local manager exists. A manager that was already running
                    // belongs to an outer caller, so this pass neither starts nor ends one, and it
                    // leaves the final healing out as well.
                    const bool bManagerWasRunning = KelOriginalShapeManager::IsInitialized();
                    KelOriginalShapeManager zManager;
                    if (bInterference && !bManagerWasRunning && zManager.Initialize() != 0)
                        ax_Warn(acName, 9, "KelOriginalShapeManager::Initialize");

                    // Carries the settings into each group's trial and the results back. The
                    // counts of accepted and failed groups run on over the whole pass, while the
                    // fillet counts are set back for every group.
                    st_FilletGroupTrial zRun;
                    zRun.pzBody = pzBody;
                    zRun.dTol = dTol;
                    zRun.dMaxRadius = dMaxRadius;
                    zRun.dAngleTol = dAngleTol;
                    zRun.iPrepareMode = iPrepareMode;
                    zRun.bCreateIntCrvFirst = bCreateIntCrvFirst;
                    zRun.nExecution = nExecution;
                    zRun.iGroupCount = nGroup;
                    zRun.pmzRestoration = &mzRestoration;
                    for (size_t iGroup = 0; iGroup < vGroup.size() && iPassRc == 0; ++iGroup) {
                        // A new trial per group keeps the marginal edges and target faces of one
                        // group out of the next.
                        KspBody4TryingFilletRemoval zTrial;
                        zTrial.SetSelfIntersectingFacePairs(&mzPairs);
                        if (ax_GetDebugLevel() > 2) {
                            char acText[80];
                            std::snprintf(acText, sizeof acText, "Processing fillet group %d/%d",
                                          static_cast<int>(iGroup) + 1, nGroup);
                            ax_ShowMessageString(0, 3, acText);
                        }
                        // Only this group is lost: its fillets stay in the body and the loop moves
                        // on.
                        if (zTrial.Initialize() != 0) {
                            ax_Warn(acName, 12, "KspBody4TryingFilletRemoval::Initialize");
                            continue;
                        }
                        zTrial.SetClearance(dTol);
                        // A copy, because the set may grow by the faces of later groups while
                        // vGroup keeps its length and order.
                        st_FilletGroup setCurrent = vGroup[iGroup];
                        zRun.nFilletBefore = 0;
                        zRun.nFilletAfter = 0;
                        zRun.nRemoved = 0;
                        for (;;) {
                            bool bRetry = false;
                            // Cleared for every try. A pipeline that fails sets no status, so a
                            // self-intersection bit left from the try before would start another
                            // retry without cause.
                            zRun.iStatus = 0;
                            // The group was emptied when an earlier one took its faces over, so
                            // there is nothing left to remove here.
                            if (setCurrent.empty())
                                break;
                            if (st_RemoveFilletFaceOnce(&zRun, &setCurrent, &vGroup, &iGroup, &zTrial) != 0)
                                ax_Warn(acName, 14, "st_RemoveFilletFaceOnce");
                            // An interruption ends the whole pass, not just this group: the code
                            // set here also stops the outer loop. The trial is still terminated
                            // below.
                            if (zRun.bInterrupted) {
                                iPassRc = ax_Fail(acName, 99, "st_RemoveFilletFaceInOneWorkBody");
                                break;
                            }
                            // Self-intersecting loops are the one rejection worth a second try,
                            // because taking the neighbouring fillet along may resolve them. The
                            // environment key switches these retries off.
                            if ((zRun.iStatus & SP_FILLET_STATUS_SELF_INTERSECTING_LOOPS) == 0 ||
                                IsKeyNonZero("QRV_NO_TRY_RECURSIVE_REMOVE_FILLET_WITH_SELFINTERSECTED_LOOP"))
                                break;
                            if (st_PrepareBodyForRetry(&zTrial, iGroup, &vGroup, &setCurrent, &bRetry) != 0)
                                ax_Warn(acName, 15, "st_PrepareBodyForRetry");
                            // Without a new group in the set, the next try would repeat the
                            // rejected one with the same faces.
                            if (!bRetry)
                                break;
                            // The rejected work body has to go before the larger set is copied.
                            // After the new Initialize the clearance is set again, as for the
                            // first try.
                            zTrial.Terminate();
                            if (zTrial.Initialize() != 0) {
                                ax_Warn(acName, 16, "KspBody4TryingFilletRemoval::Initialize");
                                break;
                            }
                            zTrial.SetClearance(dTol);
                        }
                        // A rejected group adds 0, since st_RemoveFilletFaceOnce sets nRemoved
                        // back for it.
                        nRemovedTotal += zRun.nRemoved;
                        zTrial.Terminate();
                    }
                    if (bInterference && !bManagerWasRunning && zManager.Terminate() != 0)
                        ax_Warn(acName, 17, "KelOriginalShapeManager::Terminate");
                    // Only a copied-back result is healed: with every trial
                    // rejected the body must stay as it was, and the healing
                    // would take a narrow fillet that stayed for a sliver.
                    if (iPassRc == 0 && !bManagerWasRunning && zRun.nAcceptedGroup > 0 &&
                        sp_HealResultOfFillingFilletWorkEdge(pzBody, dTol) != 0)
                        iPassRc = ax_Fail(acName, 21, "sp_HealResultOfFillingFilletWorkEdge");
                }
                if (iPassRc != 0)
                    return iPassRc;
            }
        }

        // Follows the last removal and the healing, on the body itself; it works from what Record
        // kept before the tuning.
        if (bHasFeature && zClosedFaces.Reclose(pzBody) != 0)
            ax_Warn(acName, 20, "KspClosedFacesToReclose::Reclose");

        if (sp_WriteLogMessageAboutRestorations(mzRestoration) != 0)
            ax_Warn(acName, 18, "sp_WriteLogMessageAboutRestorations");
        ax_LogEntityNumber(pzBodyElm, 3, "RemovedFillet", 255, nRemovedTotal);
        if (bDebug) {
            int nFree = 0;
            if (CountFreeEdges(pzBody, &nFree) == 0)
                ShowText(1, 4, "Num free edge after fillet removal : " + std::to_string(nFree));
        }
        return 0;
    });
}

} // namespace

// ---------------------------------------------------------------------------
// The trial body.

KspBody4TryingFilletRemoval::KspBody4TryingFilletRemoval()
{
    // Extra length added to a fillet's reach in AddSurroundingNonFilletFaceInRisk when it decides
    // whether a side edge is short enough to matter.
    nearEdgeDistance = 0.2;
}

KspBody4TryingFilletRemoval::~KspBody4TryingFilletRemoval() = default;

// Lets the base class copy the faces, then carries over marks the later steps look for: invalid
// fillet faces with their end edges, original-feature marks, and an ignore mark on the copies of
// the marginal edges.
void KspBody4TryingFilletRemoval::CopyTargetFaces(const FaceSet& faces, bool withSurroundingFaces)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::CopyTargetFaces";
    KXU_GUARD(acName, [&] {
        AX_MAPPING_ARRAY* pzMapping = nullptr;
        const int iRc = KelBody4Trial::CopyTargetFaces(faces, withSurroundingFaces, &pzMapping);
        // Frees the mapping on every way out.
        struct MappingHolder {
            AX_MAPPING_ARRAY* p;
            ~MappingHolder() { ax_FreeMappingArray(&p); }
        } zHolder{pzMapping};
        if (iRc != 0)
            KxuThrowCallFailure(acName, iRc, "KelBody4Trial::CopyTargetFaces", __FILE__, __LINE__);
        // Without a mapping the copies can't be matched to their originals, so no mark is carried
        // over.
        if (pzMapping == nullptr)
            return;
        st_OwnedAxArray<int32_t> zId;
        st_OwnedAxArray<AX_ELEMENT*> zCopy;
        int nPair = 0;
        // Turns whatever the mapping throws into an error that names the call that failed.
        try {
            pzMapping->GetAllSotredFaceMaps(&nPair, zId.Out(), zCopy.Out());
        } catch (...) {
            AX_RAISE("GetAllSotredFaceMaps");
        }
        for (int i = 0; i < nPair; ++i) {
            AX_ELEMENT* pzOriginal = nullptr;
            // The mapping pairs the id of an original face with the pointer to its copy, so the
            // original has to be looked up in the original body. Pairs with a missing half are
            // left out.
            if (ax_SearchElementByIdInBody(originalBody, AX_TYPE_FACE, zId[i], &pzOriginal) != 0 ||
                pzOriginal == nullptr || zCopy[i] == nullptr)
                continue;
            AX_ELEMENT* pzInvalid = nullptr;
            if (sp_GerRelatedInvalidFilletFaceAttr(pzOriginal, &pzInvalid) == 0 && pzInvalid != nullptr) {
                AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
                // If the end edges can't be read the copy is still marked as invalid, with both
                // ends null. Losing the mark would matter more than losing its ends.
                if (sp_GetInfoInvalidFilletFace(pzInvalid, nullptr, apzEnd) != 0) {
                    ax_Warn(acName, 11, "sp_GetInfoInvalidFilletFace");
                    apzEnd[0] = apzEnd[1] = nullptr;
                }
                if (sp_MarkInvalidFilletFaceWithEndEdge(zCopy[i], apzEnd, nullptr) != 0)
                    ax_Warn(acName, 12, "sp_MarkInvalidFilletFaceWithEndEdge");
            }
            if (KelElementMarkerAttr::IsMarkedElement(pzOriginal, KEL_MARKER_ORIGINAL_FEATURE))
                KelElementMarkerAttr::MarkElement(zCopy[i], KEL_MARKER_ORIGINAL_FEATURE);
        }
        // The face on the far side of a marginal edge exists in the original body but not among
        // the targets. The copies of these edges are marked so that this border can be told from
        // edges the removal itself changes.
        for (const auto& zEntry : marginalEdges) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_SearchElementByIdInBody(workBody, AX_TYPE_EDGE, zEntry.second, &pzCopy) == 0 && pzCopy != nullptr)
                KelElementMarkerAttr::MarkElement(pzCopy, KEL_MARKER_IGNORE_EDGE);
        }
    });
}

// Widens what the base class finds by the faces beyond both ends of each fillet among the targets,
// for cases where removing the fillet may use up a short edge there.
int KspBody4TryingFilletRemoval::GetSurroundingFaces(FaceSet* out)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::GetSurroundingFaces";
    return KXU_GUARD(acName, [&]() -> int {
        const int iRc = KelBody4Trial::GetSurroundingFaces(out);
        if (iRc != 0)
            KxuThrowCallFailure(acName, iRc, "KelBody4Trial::GetSurroundingFaces", __FILE__, __LINE__);
        // Several target faces can belong to one fillet. The set keeps that fillet from being
        // looked at once per face.
        st_ElementIdSet setFillet;
        for (AX_ELEMENT* pzFace : targetFaces) {
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) == 0 && pzFillet != nullptr)
                setFillet.insert(pzFillet);
        }
        for (AX_ELEMENT* pzFillet : setFillet) {
            st_OwnedAxArray<AX_ELEMENT*> zFace;
            int nFace = 0;
            if (sp_GetInfoFilletAttr(pzFillet, &nFace, zFace.Out()) != 0 || nFace < 0 ||
                (nFace > 0 && zFace.Get() == nullptr))
                AX_RAISE("sp_GetInfoFilletAttr");
            if (nFace == 0)
                continue;
            // A fillet end that can't be examined costs a warning and nothing else; the faces
            // found so far remain in the result.
            const auto TryEnd = [&](AX_ELEMENT* pzEnd) {
                try {
                    AddSurroundingNonFilletFaceInRisk(pzEnd, out);
                } catch (...) {
                    ax_Warn(acName, 21, "AddSurroundingNonFilletFaceInRisk");
                }
            };
            // The faces of a fillet are listed along its run, so its ends are the first and the
            // last. Of three faces, 0 and 2 are tried; a fillet of one face is tried once.
            TryEnd(zFace[0]);
            if (nFace > 1)
                TryEnd(zFace[nFace - 1]);
        }
        return 0;
    });
}

// From an end edge of the fillet face it steps to the face N beyond, along N's side edge to its
// far vertex, then across to the faces G and H that meet there. G and H are added when the side
// edge is sharp against the end edge and shorter than the fillet's reach. Returns -1 for a face
// without a fillet-face attribute.
int KspBody4TryingFilletRemoval::AddSurroundingNonFilletFaceInRisk(AX_ELEMENT* pzFilletFace, FaceSet* psetFace)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::AddSurroundingNonFilletFaceInRisk";
    return KXU_GUARD(acName, [&]() -> int {
        double dTol3 = 0.0;
        if (ax_GetTolByIndex(3, &dTol3) != 0)
            AX_RAISE("ax_GetTolByIndex");
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFilletFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            return -1;
        double dRadius = 0.0, dTheta = 0.0;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dRadius, &dTheta, nullptr, nullptr, nullptr,
                                     nullptr, apzEnd) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // The radius times the tangent of half the angle is the distance from the line where the
        // arc begins to the sharp corner that replaces it; the angle is in radians. A radius of 2
        // over a quarter turn gives 2 * tan(45 degrees) = 2, plus 0.2 makes 2.2.
        const double dReach = dRadius * std::tan(dTheta / 2.0) + nearEdgeDistance;
        const st_ElementIdSet setF{pzFilletFace};
        for (AX_ELEMENT* pzEnd : apzEnd) {
            if (pzEnd == nullptr)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            // Side 2 is used here as the side away from the face group: the uv curve found lies on
            // the face beyond the end edge. Nothing found means a free end, which has no neighbour
            // at risk.
            if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEnd, setF, 2, &pzUvc) < 0 || pzUvc == nullptr)
                continue;
            AX_ELEMENT* pzN = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzN) != 0 || pzN == nullptr)
                AX_RAISE("ax_GetUvcFace");
            AX_ELEMENT* pzOther = nullptr;
            // A corner, or in the next test another fillet face, beyond the end is itself a fillet
            // feature. Just plain faces are of interest here, so such an end is passed over.
            if (sp_GetRelatedFilletCornerAttr(pzN, &pzOther) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            if (pzOther != nullptr)
                continue;
            if (sp_GetRelatedFilletFaceAttr(pzN, &pzOther) != 0)
                AX_RAISE("sp_GetRelatedFilletFaceAttr");
            if (pzOther != nullptr)
                continue;
            const st_ElementIdSet setN{pzN};
            // Looks at both ends of the end edge: 1 goes to the uv curve before it in the loop, 2
            // to the one after it. An end where the two edges do not meet at an acute angle is
            // left out.
            for (int iEnd = 1; iEnd <= 2; ++iEnd) {
                int bAcute = 0;
                if (ck_CheckEdgesAcuteConnection(pzUvc, iEnd, dTol3, &bAcute) != 0)
                    AX_RAISE("ck_CheckEdgesAcuteConnection");
                if (bAcute == 0)
                    continue;
                AX_ELEMENT* pzSide = nullptr;
                if ((iEnd == 1 ? ax_GetUvcPrevInLoop(pzUvc, &pzSide) : ax_GetUvcNextInLoop(pzUvc, &pzSide)) != 0 ||
                    pzSide == nullptr)
                    AX_RAISE(iEnd == 1 ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
                AX_ELEMENT* pzS = nullptr;
                AX_ELEMENT* pzFirst = nullptr;
                AX_ELEMENT* pzLast = nullptr;
                if (ax_GetUvcInfoInLoop(pzSide, nullptr, &pzS, &pzFirst, &pzLast, nullptr, nullptr) != 0)
                    AX_RAISE("ax_GetUvcInfoInLoop");
                // This is the vertex of the side edge away from the fillet. The previous uv curve
                // ends where pzUvc starts, so its far end is its first vertex; for the next uv
                // curve it is the last.
                AX_ELEMENT* const pzV = iEnd == 1 ? pzFirst : pzLast;
                const double dLength = sp_CalcUvc3DCurveLength(pzSide);
                // A negative length is the failure signal of the length function and must not be
                // taken for a very short edge in the next test.
                if (dLength < 0.0)
                    AX_RAISE("sp_CalcUvc3DCurveLength");
                // With a reach of 2.2 a side edge of length 3 outlasts the removal, and the faces
                // behind it are left out. One of length 1.5 may vanish, so they are taken in.
                if (dLength > dReach)
                    continue;
                // Crosses the side edge from N to the face on its other side, G, which would be
                // touched first if that edge shrank away.
                AX_ELEMENT* pzGUvc = nullptr;
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzS, setN, 2, &pzGUvc) < 0 || pzGUvc == nullptr)
                    continue;
                AX_ELEMENT* pzG = nullptr;
                if (ax_GetUvcFace(pzGUvc, &pzG) != 0 || pzG == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                psetFace->insert(pzG);
                AX_ELEMENT* pzGFirst = nullptr;
                AX_ELEMENT* pzGLast = nullptr;
                if (ax_GetUvcInfoInLoop(pzGUvc, nullptr, nullptr, &pzGFirst, &pzGLast, nullptr, nullptr) != 0)
                    AX_RAISE("ax_GetUvcInfoInLoop");
                // Finds the edge of G that leaves from the far vertex. G may run through the
                // shared edge in the other direction, so the vertex can be its first or its last
                // there; the one decides for the previous uv curve, the other for the next. If it
                // is neither, G alone is added.
                AX_ELEMENT* pzNextUvc = nullptr;
                if (pzV == pzGFirst) {
                    if (ax_GetUvcPrevInLoop(pzGUvc, &pzNextUvc) != 0)
                        AX_RAISE("ax_GetUvcPrevInLoop");
                } else if (pzV == pzGLast) {
                    if (ax_GetUvcNextInLoop(pzGUvc, &pzNextUvc) != 0)
                        AX_RAISE("ax_GetUvcNextInLoop");
                }
                if (pzNextUvc == nullptr)
                    continue;
                AX_ELEMENT* pzNextEdge = nullptr;
                if (ax_GetUvcEdge(pzNextUvc, &pzNextEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                // Crosses that edge in turn, away from G, to reach H, the last face touching the
                // far vertex on this path.
                const st_ElementIdSet setG{pzG};
                AX_ELEMENT* pzHUvc = nullptr;
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzNextEdge, setG, 2, &pzHUvc) < 0 || pzHUvc == nullptr)
                    continue;
                AX_ELEMENT* pzH = nullptr;
                if (ax_GetUvcFace(pzHUvc, &pzH) != 0 || pzH == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                psetFace->insert(pzH);
            }
        }
        return 0;
    });
}

// Records the state before the removal for the checks the mask switches on, so that
// IsAcceptableInternalShape can tell a new defect from one that was there already.
int KspBody4TryingFilletRemoval::StoreOptionalInfo(AX_MAPPING_ARRAY* mapping)
{
    const int iMask = sp_GetFilletRemovalCheckMask();
    if ((iMask & SP_FILLET_STATUS_FREE_EDGES) != 0 && StoreOriginalFreeEdges(mapping) != 0)
        return 10;
    if ((iMask & SP_FILLET_STATUS_ACUTE_EDGES) != 0 && StoreAcuteConEdges(mapping) != 0)
        return 11;
    if ((iMask & SP_FILLET_STATUS_INTERSECTING_LOOPS) != 0 && StoreLoopsIntersect() != 0)
        return 12;
    if ((iMask & SP_FILLET_STATUS_ACUTE_FACES) != 0 && StoreAcuteConFaces() != 0)
        return 14;
    // The loop check also runs when just the shell bit is set, so its starting state has to be
    // stored for either bit. The shells then add their own record; a failure of either gives 13.
    if ((iMask & (SP_FILLET_STATUS_SELF_INTERSECTING_LOOPS | SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS)) != 0 &&
        StoreSelfIntersectingLoop() != 0)
        return 13;
    if ((iMask & SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS) != 0 && StoreSelfIntersectingShells() != 0)
        return 13;
    return 0;
}

// Runs the checks chosen by the mask in the order of the table and stops at the first one that
// fails. The reason therefore holds the bit of a single check, not a collection of what is wrong.
bool KspBody4TryingFilletRemoval::IsAcceptableInternalShape(int* reason)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::IsAcceptableInternalShape";
    return KXU_GUARD(acName, [&]() -> bool {
        if (reason != nullptr)
            *reason = 0;
        const int iMask = sp_GetFilletRemovalCheckMask();
        // iBits are the mask bits that switch a check on, iStatus the bit it reports. They differ
        // for the loop check: a mask with just the shell bit also starts it, and a failure is then
        // reported as self-intersecting loops, which can lead to a retry.
        struct Check {
            int iBits;
            int iStatus;
            const char* acCallee;
            int (KspBody4TryingFilletRemoval::*pfCheck)(bool*);
        };
        // Chooses which of the two loop checks goes into the table: the extended one, unless the
        // key asks for the plain one.
        const bool bPlainLoops = IsKeyNonZero("QRV_NO_CHECK_EXTENDED_SELFINTERSECTION_OF_LOOP");
        const Check aCheck[] = {
            {SP_FILLET_STATUS_FREE_EDGES, SP_FILLET_STATUS_FREE_EDGES, "CheckNewCreationFreeEdge",
             &KspBody4TryingFilletRemoval::CheckNewCreationFreeEdge},
            {SP_FILLET_STATUS_ACUTE_EDGES, SP_FILLET_STATUS_ACUTE_EDGES, "CheckNewCreationAcutelyConnectedEdge",
             &KspBody4TryingFilletRemoval::CheckNewCreationAcutelyConnectedEdge},
            {SP_FILLET_STATUS_INTERSECTING_LOOPS, SP_FILLET_STATUS_INTERSECTING_LOOPS,
             "CheckNewCreationLoopsIntersect", &KspBody4TryingFilletRemoval::CheckNewCreationLoopsIntersect},
            {SP_FILLET_STATUS_ACUTE_FACES, SP_FILLET_STATUS_ACUTE_FACES, "CheckNewCreationAcutelyConnectedFaces",
             &KspBody4TryingFilletRemoval::CheckNewCreationAcutelyConnectedFaces},
            {SP_FILLET_STATUS_SELF_INTERSECTING_LOOPS | SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS,
             SP_FILLET_STATUS_SELF_INTERSECTING_LOOPS,
             bPlainLoops ? "CheckNewCreationSelfIntersectingLoops" : "CheckNewCreationSelfIntersectingLoopsEx",
             bPlainLoops ? &KspBody4TryingFilletRemoval::CheckNewCreationSelfIntersectingLoops
                         : &KspBody4TryingFilletRemoval::CheckNewCreationSelfIntersectingLoopsEx},
            {SP_FILLET_STATUS_SELF_INTERSECTING_FACES, SP_FILLET_STATUS_SELF_INTERSECTING_FACES,
             "CheckNewCreationSelfIntersectingFaces",
             &KspBody4TryingFilletRemoval::CheckNewCreationSelfIntersectingFaces},
            {SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS, SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS,
             "CheckNewCreationSelfIntersectingShells",
             &KspBody4TryingFilletRemoval::CheckNewCreationSelfIntersectingShells},
        };
        for (const Check& z : aCheck) {
            if ((iMask & z.iBits) == 0)
                continue;
            // The acute-face check needs the loops turned the right way.
            if (z.iStatus == SP_FILLET_STATUS_ACUTE_FACES &&
                ax_FixLoopDirectionInBody(AsElement(workBody), 1, 0) != 0) {
                ax_Warn(acName, 11, "ax_FixLoopDirectionInBody");
                return false;
            }
            // Starts as false, so a check that returns without giving a verdict counts as a
            // rejection.
            bool bOk = false;
            const int iRc = (this->*z.pfCheck)(&bOk);
            // A check that could not be carried out also rejects the result, but the reason stays
            // 0. That separates it from a defect that was found, and no retry follows.
            if (iRc != 0) {
                ax_Warn(acName, iRc, z.acCallee);
                return false;
            }
            if (!bOk) {
                if (reason != nullptr)
                    *reason = z.iStatus;
                return false;
            }
        }
        return true;
    });
}

// After the base class has copied the face back, the adjacent-surface links of the old faces are
// moved to it. Along each marginal edge the new face takes the place of a target face, whose uv
// curve still holds the link.
int KspBody4TryingFilletRemoval::CopyFaceInWorkBody2OriginalBody(AX_ELEMENT* workFace, AX_MAPPING_ARRAY* mapping,
                                                                 AX_ELEMENT** newFace)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::CopyFaceInWorkBody2OriginalBody";
    return KXU_GUARD(acName, [&]() -> int {
        const int iRc = KelBody4Trial::CopyFaceInWorkBody2OriginalBody(workFace, mapping, newFace);
        if (iRc != 0)
            KxuThrowCallFailure(acName, iRc, "KelBody4Trial::CopyFaceInWorkBody2OriginalBody", __FILE__, __LINE__);
        // No face was made, so there are no uv curves to take links over.
        if (newFace == nullptr || *newFace == nullptr)
            return 0;
        st_OwnedAxArray<AX_ELEMENT*> zLoop;
        int nLoop = 0;
        if (ax_GetAllElement(*newFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<AX_ELEMENT*> vpzMarginalUvc;
        for (int i = 0; i < nLoop; ++i) {
            st_OwnedAxArray<AX_ELEMENT*> zUvc;
            int nUvc = 0;
            if (ax_GetAllElement(zLoop[i], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
                AX_RAISE("ax_GetAllElement");
            for (int j = 0; j < nUvc; ++j) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvc[j], &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                // The new face lies in the original body and the map is keyed by edges of that
                // body, so comparing pointers is enough. The matching uv curves are gathered
                // first, and the links are changed after the loops have been read.
                if (marginalEdges.count(pzEdge) != 0)
                    vpzMarginalUvc.push_back(zUvc[j]);
            }
        }
        for (AX_ELEMENT* pzUvc : vpzMarginalUvc) {
            AX_ELEMENT* pzTargetUvc = nullptr;
            AX_ELEMENT* pzNext = pzUvc;
            // Walks round the uv curves that share the edge until one lies on a target face.
            // Coming back to the start, or reaching null, ends the walk without a match, and this
            // uv curve gets no link.
            for (;;) {
                if (ax_GetUvcNextInEdge(pzNext, &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzNext == nullptr || pzNext == pzUvc)
                    break;
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzNext, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                if (targetFaces.count(pzFace) != 0) {
                    pzTargetUvc = pzNext;
                    break;
                }
            }
            if (pzTargetUvc == nullptr)
                continue;
            mox::KxmAttribute* pzAdjSrf = nullptr;
            // Failures from here on cost a link, not the copied face, so they are logged and the
            // next uv curve is taken.
            if (sp_GetFilletAdjacentSurfaceFromUvc(pzTargetUvc, &pzAdjSrf) != 0) {
                ax_Warn(acName, 11, "sp_GetFilletAdjacentSurfaceFromUvc");
                continue;
            }
            if (pzAdjSrf != nullptr &&
                st_ReplaceAdjSrfLink2Uvc(mox::KxmSmartPtr<mox::KxmAttribute>(pzAdjSrf), pzTargetUvc, pzUvc) != 0)
                ax_Warn(acName, 12, "st_ReplaceAdjSrfLink2Uvc");
        }
        return 0;
    });
}

// Tidies the work body and then lets the base class bring the result back. Leftovers have to go
// first, while they still exist just in the work body.
int KspBody4TryingFilletRemoval::UpdateResult(int iRemovedCount)
{
    static const char* const acName = "KspBody4TryingFilletRemoval::UpdateResult";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The first marginal edge's copy id is passed as the reference for the cleanup. Without
        // marginal edges there is no such id, and the step is left out.
        if (!marginalEdges.empty() && st_CleanIsolatedFaceGroups(workBody, marginalEdges.begin()->second) != 0)
            return ax_Fail(acName, 11, "st_CleanIsolatedFaceGroups");
        st_OwnedAxArray<AX_ELEMENT*> zEdge;
        int nEdge = 0;
        if (ax_CollectIsolateEdgeInBody(AsElement(workBody), &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
        // An edge that can't be deleted is logged, and the update goes on with the others.
        for (int i = 0; i < nEdge; ++i) {
            if (ax_dlegal(zEdge[i]) != 0)
                ax_Warn(acName, 13, "ax_dlegal");
        }
        if (KelBody4Trial::UpdateResult(false, iRemovedCount) != 0)
            return ax_Fail(acName, 12, "KelBody4Trial::UpdateResult");
        return 0;
    });
}

// Collects the ids of plain faces next to fillets (503) or chamfers (509). Corners count as part
// of the feature: if fillet F lies between A and B and ends at corner C, which also touches D, the
// result is A, B and D. Ids are added to the set given; it is not emptied first.
int sp_CollectFacesSurroundingFilletOrChamfer(_AX_BODY* pzBody, int iAttrType, std::set<int32_t>* psetId)
{
    static const char* const acName = "sp_CollectFacesSurroundingFilletOrChamfer";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (iAttrType != 503 && iAttrType != 509)
            AX_RAISE("Not fillet face or chamfer face attr");
        if (psetId == nullptr)
            AX_RAISE("NULL pointer");
        AX_ELEMENT* const pzBodyElm = AsElement(pzBody);
        const bool bFillet = iAttrType == 503;
        // Holds the faces from both the face and the corner attributes. It must be complete before
        // the neighbours are sorted out, or a corner would pass for a plain neighbour of its
        // fillet.
        st_ElementIdSet setFeature;
        {
            st_OwnedAxArray<AX_ELEMENT*> zAttr;
            int nAttr = 0;
            if ((bFillet ? sp_GetAllFilletFaceAttrInBody(pzBodyElm, &nAttr, zAttr.Out())
                         : sp_GetAllChamferFaceAttrInBody(pzBodyElm, &nAttr, zAttr.Out())) != 0)
                AX_RAISE(bFillet ? "sp_GetAllFilletFaceAttrInBody" : "sp_GetAllChamferFaceAttrInBody");
            for (int i = 0; i < nAttr; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                const int iRc = bFillet ? sp_GetInfoFilletFaceAttr(zAttr[i], &pzFace, nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                   nullptr)
                                        : sp_GetInfoChamferFaceAttr(zAttr[i], &pzFace, nullptr, nullptr, nullptr,
                                                                    nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                    nullptr);
                if (iRc != 0)
                    AX_RAISE(bFillet ? "sp_GetInfoFilletFaceAttr" : "sp_GetInfoChamferFaceAttr");
                if (pzFace != nullptr)
                    setFeature.insert(pzFace);
            }
        }
        {
            st_OwnedAxArray<AX_ELEMENT*> zAttr;
            int nAttr = 0;
            if ((bFillet ? sp_GetAllFilletCornerAttrInBody(pzBodyElm, &nAttr, zAttr.Out())
                         : sp_GetAllChamferCornerAttrInBody(pzBodyElm, &nAttr, zAttr.Out())) != 0)
                AX_RAISE(bFillet ? "sp_GetAllFilletCornerAttrInBody" : "sp_GetAllChamferCornerAttrInBody");
            for (int i = 0; i < nAttr; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                if ((bFillet ? sp_GetInfoFilletCornerAttr(zAttr[i], &pzFace)
                             : sp_GetInfoChamferCornerAttr(zAttr[i], &pzFace)) != 0)
                    AX_RAISE(bFillet ? "sp_GetInfoFilletCornerAttr" : "sp_GetInfoChamferCornerAttr");
                if (pzFace != nullptr)
                    setFeature.insert(pzFace);
            }
        }
        // A set, because a plain face between two fillets is met once from each of them.
        st_ElementIdSet setNeighbor;
        for (AX_ELEMENT* pzFace : setFeature) {
            st_OwnedAxArray<AX_ELEMENT*> zFace;
            int nFace = 0;
            if (ax_GetFaceAllConnectedFaces2(pzFace, &nFace, zFace.Out()) != 0)
                AX_RAISE("ax_GetFaceAllConnectedFaces2");
            for (int i = 0; i < nFace; ++i)
                setNeighbor.insert(zFace[i]);
        }
        for (AX_ELEMENT* pzFace : setNeighbor) {
            // Two faces of one feature are neighbours of each other, so feature faces turn up here
            // and are left out of the result.
            if (setFeature.count(pzFace) != 0)
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            psetId->insert(iId);
        }
        return 0;
    });
}

// ---------------------------------------------------------------------------
// The steps.

int st_GetMaximumFilletRadiusInFilletGroup(const st_FilletGroup& setGroup, double* pdRadius)
{
    // Faces without a fillet-face attribute, such as corners, have no radius and are passed over.
    // The output is written only for a radius above 0, so a caller has to set it beforehand; the
    // callers here use 0.
    static const char* const acName = "st_GetMaximumFilletRadiusInFilletGroup";
    double dMax = 0.0;
    for (AX_ELEMENT* pzFace : setGroup) {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0) {
            ax_Warn(acName, 10, "sp_GetRelatedFilletFaceAttr");
            continue;
        }
        if (pzAttr == nullptr)
            continue;
        double dRadius = 0.0;
        // A failed lookup above costs one face, but an attribute whose radius can't be read fails
        // the whole group, as the maximum could then be too small.
        if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dRadius, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) != 0)
            return ax_Fail(acName, 20, "sp_GetInfoFilletFaceAttr");
        dMax = std::max(dMax, dRadius);
    }
    if (dMax > 0.0)
        *pdRadius = dMax;
    return 0;
}

int st_SortFilletGroupsInDescendingOrderOfMaxRadius(std::vector<st_FilletGroup>* pvGroup)
{
    static const char* const acName = "st_SortFilletGroupsInDescendingOrderOfMaxRadius";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<std::pair<double, size_t>> vzRadius;
        for (size_t i = 0; i < pvGroup->size(); ++i) {
            double dRadius = 0.0;
            if (st_GetMaximumFilletRadiusInFilletGroup((*pvGroup)[i], &dRadius) != 0)
                return ax_Fail(acName, 10, "st_GetMaximumFilletRadiusInFilletGroup");
            // Written as a negated comparison so that a NaN is refused along with 0 and negative
            // values. A 0 means that no face of the group had a usable radius.
            if (!(dRadius > 0.0))
                return ax_Fail(acName, 15, "Invalid radius");
            vzRadius.emplace_back(dRadius, i);
        }
        // Groups of equal radius keep the order in which they were found. Radii 2, 5, 5 come out
        // as groups 1, 2, 0.
        std::stable_sort(vzRadius.begin(), vzRadius.end(),
                         [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) {
                             return a.first > b.first;
                         });
        // The groups are moved only after all radii have been read, so the failures above leave
        // the caller's list whole.
        std::vector<st_FilletGroup> vSorted;
        vSorted.reserve(vzRadius.size());
        for (const auto& z : vzRadius)
            vSorted.push_back(std::move((*pvGroup)[z.second]));
        pvGroup->swap(vSorted);
        return 0;
    });
}

// Runs on the work body after the pipeline and before the checks, so that edges left without a
// face are not judged with the result. An edge that can't be deleted is logged and does not fail
// the step.
int st_RemoveIsolatedEdgeInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_RemoveIsolatedEdgeInBody";
    st_OwnedAxArray<AX_ELEMENT*> zEdge;
    int nEdge = 0;
    if (ax_CollectIsolateEdgeInBody(AsElement(pzBody), &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
    for (int i = 0; i < nEdge; ++i) {
        if (ax_dlegal(zEdge[i]) != 0)
            ax_Warn(acName, 12, "ax_dlegal");
    }
    return 0;
}

// One try for one group: copy, join touching groups, remove, check, and copy back or give up. A
// rejected group is not an error, so 0 comes back then too; the caller reads iStatus, nRemoved and
// bInterrupted from the trial record.
int st_RemoveFilletFaceOnce(st_FilletGroupTrial* pzRun, st_FilletGroup* psetCurrent,
                            std::vector<st_FilletGroup>* pvGroup, size_t* piGroup,
                            KspBody4TryingFilletRemoval* pzTrial)
{
    static const char* const acName = "st_RemoveFilletFaceOnce";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const int iGroup = static_cast<int>(*piGroup);
        const int nGroup = std::max(1, pzRun->iGroupCount);
        // The group's share of the progress range, in whole numbers: with three groups the slices
        // are 0 to 33, 33 to 66 and 66 to 100. The lower limit of 1 for nGroup keeps the division
        // defined.
        const int iStart = 100 * iGroup / nGroup;
        const int iEnd = 100 * (iGroup + 1) / nGroup;
        pzRun->bInterrupted = false;

        for (;;) {
            // The surroundings are copied along, so the targets can include fillet faces of later
            // groups. Removing half of such a group would go wrong at the cut, so the group joins
            // as a whole and the copy is made again. The loop ends when a copy brings in no
            // further group.
            const st_FilletGroup setCopy = *psetCurrent;
            pzTrial->CopyTargetFaces(setCopy, true);
            const st_FilletGroup setTarget(pzTrial->GetTargetFaces().begin(), pzTrial->GetTargetFaces().end());
            int bMerged = 0;
            if (st_MergeOtherFilletGroupsIfNeeded(setTarget, *piGroup, pvGroup, psetCurrent, &bMerged) != 0) {
                ax_Warn(acName, 11, "st_MergeOtherFilletGroupsIfNeeded");
                // If the join can't be decided, the copy just made is used as it is.
                bMerged = 0;
            }
            if (bMerged == 0)
                break;
            pzTrial->Terminate();
            if (pzTrial->Initialize() != 0)
                AX_RAISE("KspBody4TryingFilletRemoval::Initialize");
        }
        // Fetched after the loop, because a join terminates the trial and sets it up anew.
        _AX_BODY* const pzWork = pzTrial->GetWorkBody();

        bool bCounted = true;
        if (pzRun->nFilletBefore == 0 && CountFillets(pzWork, &pzRun->nFilletBefore) != 0) {
            ax_Warn(acName, 12, "sp_GetAllFilletAttrInBody");
            bCounted = false;
        }
        int iPipeline = 0;
        {
            // The curves and the pipeline find, make and number elements in
            // the current body: the work body is current while they run, or
            // an id lookup lands in the original body.
            st_CurrentBodyScope zCurrent;
            if (ax_SetCurrentBody(pzWork) != 0)
                AX_RAISE("ax_SetCurrentBody");
            if (pzRun->bCreateIntCrvFirst != 0 && sp_GetFilletIntCrvCreationSwitch() != 0) {
                // Covers just the making of the curves: the pipeline further down already sees the
                // model's own count again.
                st_ExecutionCountScope zExecution(pzRun->nExecution);
                if (sp_CreateIntCrv4FilletAllInBody(pzWork, pzRun->dTol, pzRun->dMaxRadius, pzRun->dAngleTol) != 0)
                    ax_Warn(acName, 13, "sp_CreateIntCrv4FilletAllInBody");
            }
            // Must come before the tolerance is changed, as it is what brings the old values back
            // at the end of this block.
            vuq::KevAutoRestoreTolerance zTolerance(true);
            double adTol[3] = {};
            _AX_MODEL* const pzModel = ax_GetModel();
            double dTol9 = 0.0;
            // Tolerance 9 may be raised here but not lowered. If adTol[2] is 0.05, a value of 0.01
            // becomes 0.05, while a value of 0.1 stays.
            if (ax_GetTol(adTol) == 0 && ax_GetModelTolerance(pzModel, 9, &dTol9) == 0 && adTol[2] > dTol9)
                ax_SetModelTolerance(pzModel, 9, adTol[2]);
            iPipeline = st_RemoveFilletFaceInOneWorkBody(pzWork, pzRun->dTol, pzRun->dMaxRadius, pzRun->dAngleTol,
                                                         pzRun->iPrepareMode, iStart, iEnd);
        }

        // The block above has ended, so the body that was current before the pipeline is current
        // again for the checks and the copying back.
        bool bAccepted = false;
        if (iPipeline != 0) {
            ax_Warn(acName, iPipeline, "st_RemoveFilletFaceInOneWorkBody");
            // The guards in this file return 99 for an exception as well, so the code alone does
            // not prove an interruption; the interrupt status has to confirm it.
            pzRun->bInterrupted = iPipeline == 99 && ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED;
        } else {
            if (bCounted && CountFillets(pzWork, &pzRun->nFilletAfter) != 0) {
                ax_Warn(acName, 14, "sp_GetAllFilletAttrInBody");
                bCounted = false;
            }
            // A count that could not be read removes nothing on paper.
            pzRun->nRemoved = bCounted ? pzRun->nFilletBefore - pzRun->nFilletAfter : 0;
            if (st_RemoveIsolatedEdgeInBody(pzWork) != 0)
                ax_Warn(acName, 15, "st_RemoveIsolatedEdgeInBody");
            // With no checks switched on there is nothing to judge, and whatever the pipeline
            // produced is taken.
            if (sp_GetFilletRemovalCheckMask() <= 0) {
                bAccepted = true;
            } else {
                bool bUpdate = false;
                int iStatus = 0;
                if (pzTrial->IsResult2BeUpdated(&bUpdate, &iStatus) != 0) {
                    ax_Warn(acName, 16, "KspBody4TryingFilletRemoval::IsResult2BeUpdated");
                    // A check that fails to run must not let the result through, whatever it wrote
                    // to the flag before.
                    bUpdate = false;
                }
                pzRun->iStatus = iStatus;
                bAccepted = bUpdate;
            }
            if (bAccepted) {
                if (pzTrial->UpdateResult(pzRun->nRemoved) != 0)
                    ax_Warn(acName, 17, "KspBody4TryingFilletRemoval::UpdateResult");
                // The pass heals the body afterwards only if this count is above 0.
                ++pzRun->nAcceptedGroup;
                return 0;
            }
        }

        // Reached both after a failed pipeline and after a rejected result. The original body has
        // not been given the result, so its fillets are still there.
        ++pzRun->nFailedGroup;
        if (sp_LogFailedFeatureRemoval(pzRun->pzBody, (*pvGroup)[*piGroup], kFilletFeature, pzRun->iStatus) != 0)
            ax_Warn(acName, 18, "sp_LogFailedFeatureRemoval");
        ax_ShowMessageString(1, 3, "Failed");
        // The count above was taken in the work body, which is now dropped; left standing, it
        // would be added to the total of removed fillets.
        pzRun->nRemoved = 0;
        // Restorations are counted for self-intersecting shells alone; the pass writes them to the
        // log at its end.
        if ((pzRun->iStatus & SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS) != 0 && pzRun->pmzRestoration != nullptr)
            ++(*pzRun->pmzRestoration)[pzRun->pzBody];
        return 0;
    });
}

// Takes a held-back fillet out of the first pass by deleting its attributes, so that neither the
// counting nor the grouping finds it. The face ids are collected for st_ReCheckPendedFillet, which
// brings the fillet back.
int st_RemovePendedFilletAttr(AX_ELEMENT* pzFillet, std::vector<int32_t>* pviPended)
{
    static const char* const acName = "st_RemovePendedFilletAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The faces have to be listed first, since the list comes from the fillet attribute that
        // is deleted at the end.
        st_OwnedAxArray<AX_ELEMENT*> zFace;
        int nFace = 0;
        if (sp_GetInfoFilletAttr(pzFillet, &nFace, zFace.Out()) != 0 || nFace < 0 ||
            (nFace > 0 && zFace.Get() == nullptr))
            AX_RAISE("sp_GetInfoFilletAttr");
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(zFace[i], &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletFaceAttr");
            if (pzAttr == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(zFace[i], &iId) != 0)
                AX_RAISE("ax_getidx");
            // Stores the face's own id on it. If the pass replaces the face, the recheck can still
            // find its successors through this stored id, so it has to be written before the
            // removal begins.
            if (ax_SetIndexAsIdentification(zFace[i]) != 0)
                AX_RAISE("ax_SetIndexAsIdentification");
            if (ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
            // Added after the attribute is gone, so the list names just faces that need to be
            // recognised again.
            pviPended->push_back(iId);
        }
        AX_ELEMENT* pzDelete = pzFillet;
        if (ax_delatr(&pzDelete) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}

// Finds the held-back faces after the first pass, marks them as selected and runs the recognition,
// so that the second pass sees them as fillets. A face may have survived under its id or have been
// replaced by new ones.
int st_ReCheckPendedFillet(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                           const std::vector<int32_t>& viPended, int32_t iMaxFaceIdBefore)
{
    static const char* const acName = "st_ReCheckPendedFillet";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int32_t iMaxNow = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxNow) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // A multimap, because one old face may have been divided into several, which then share a
        // stored id.
        std::multimap<int32_t, AX_ELEMENT*> mmzNewByStoredId;
        // Face ids above the earlier maximum belong to faces made during the pass. If it was 200
        // and is 230 now, 201 to 230 are tried; ids with no face behind them are passed over.
        for (int32_t iId = iMaxFaceIdBefore + 1; iId <= iMaxNow; ++iId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int32_t iStored = 0;
            if (ax_GetElementStoredId(pzFace, &iStored) == 0 && iStored > 0)
                mmzNewByStoredId.emplace(iStored, pzFace);
        }
        for (int32_t iPended : viPended) {
            // A surviving face is marked directly and its successors are not looked at. Otherwise
            // every new face that stores the id is marked: if 57 is gone and faces 203 and 204
            // both store 57, both are. With no successor there is nothing to mark.
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iPended, &pzFace) == 0 && pzFace != nullptr) {
                if (ax_MarkSelectedFilletFace(pzFace) != 0)
                    ax_Warn(acName, 11, "ax_MarkSelectedFilletFace");
                continue;
            }
            const auto zRange = mmzNewByStoredId.equal_range(iPended);
            for (auto it = zRange.first; it != zRange.second; ++it) {
                if (ax_MarkSelectedFilletFace(it->second) != 0)
                    ax_Warn(acName, 12, "ax_MarkSelectedFilletFace");
            }
        }
        // Set after the marking and just for the recognition; the mode that was there before
        // returns at the end of the function.
        st_NeighborCheckModeScope zMode(1);
        if (sp_CheckAllFilletInBody2(AsElement(pzBody), dTol, dMaxRadius, dAngleTol, 1) != 0)
            return ax_Fail(acName, 99, "sp_CheckAllFilletInBody2");
        return 0;
    });
}

// ---------------------------------------------------------------------------
// The entries.

static int st_RemoveFilletFaceInBody3Run(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                         int iPrepareMode, int bCreateIntCrvFirst, int bRecalcCornerFirst)
{
    // Errors appear under the name of the public entry, not under that of this helper.
    static const char* const acName = "sp_RemoveFilletFaceInBody3";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            AX_RAISE("NULL pointer");
        _AX_BODY* const pzB = reinterpret_cast<_AX_BODY*>(pzBody);
        // The steps work on the current body: the given one is made current
        // for the run, and the caller's comes back on every way out.
        st_CurrentBodyScope zCurrent;
        if (ax_SetCurrentBody(pzB) != 0)
            AX_RAISE("ax_SetCurrentBody");
        KspAutoAssignNewFaceColorInBody zColor(pzB);
        // Holds for both passes and for the search for pending fillets in between.
        st_NeighborCheckModeScope zMode(1);

        std::vector<int32_t> viPended;
        {
            st_OwnedAxArray<AX_ELEMENT*> zFillet;
            int nFillet = 0;
            if (sp_GetAllFilletAttrInBody(pzBody, &nFillet, zFillet.Out()) != 0 || nFillet < 0 ||
                (nFillet > 0 && zFillet.Get() == nullptr))
                AX_RAISE("sp_GetAllFilletAttrInBody");
            // The angle tolerance comes in degrees, and the pending test gets it in radians: 15
            // becomes about 0.2618. The passes and the recheck are given the original value.
            const double dAngleRad = dAngleTol * kPi / 180.0;
            for (int i = 0; i < nFillet; ++i) {
                int bPending = 0;
                // A fillet that can't be judged is treated as one not to hold back, so it takes
                // part in the first pass.
                if (st_IsMidFillet4Pending(zFillet[i], dAngleRad, &bPending) != 0 || bPending == 0)
                    continue;
                if (st_RemovePendedFilletAttr(zFillet[i], &viPended) != 0)
                    ax_Warn(acName, 11, "st_RemovePendedFilletAttr");
            }
        }
        // Has to be read before the first pass, because the recheck takes each face id above it
        // for a face made by that pass.
        int32_t iMaxFaceId = 0;
        if (ax_GetBodyMaxElementIndex(pzB, AX_TYPE_FACE, &iMaxFaceId) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");

        if (st_RemoveFilletFaceInBody3(pzB, dTol, dMaxRadius, dAngleTol, iPrepareMode, bCreateIntCrvFirst,
                                       bRecalcCornerFirst) != 0)
            AX_RAISE("st_RemoveFilletFaceInBody3");
        // Nothing was held back, so a second pass would have no further fillets to bring in.
        if (viPended.empty())
            return 0;
        // The held-back fillets are not given up silently: a failed
        // recognition fails the run.
        if (st_ReCheckPendedFillet(pzB, dTol, dMaxRadius, dAngleTol, viPended, iMaxFaceId) != 0)
            AX_RAISE("st_ReCheckPendedFillet");
        // The same removal once more, now with the held-back fillets recognised on the shape the
        // first pass left behind. It repeats the options of the first pass.
        if (st_RemoveFilletFaceInBody3(pzB, dTol, dMaxRadius, dAngleTol, iPrepareMode, bCreateIntCrvFirst,
                                       bRecalcCornerFirst) != 0)
            AX_RAISE("st_RemoveFilletFaceInBody3");
        return 0;
    });
}

// The other two entries lead here, so ksp_RunOrTakeBack is entered once per call. The two passes
// inside the run use the internal function and are not wrapped again.
int sp_RemoveFilletFaceInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                               int bCreateIntCrvFirst, int bRecalcCornerFirst)
{
    return ksp_RunOrTakeBack("sp_RemoveFilletFaceInBody3", pzBody, SP_FILLET_RC_NON_FINITE, [&] {
        return st_RemoveFilletFaceInBody3Run(pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode, bCreateIntCrvFirst,
                                             bRecalcCornerFirst);
    });
}

// The shorter form without recomputed corners: the last argument is 0, so the corner attributes
// are used as they are.
int sp_RemoveFilletFaceInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                               int bCreateIntCrvFirst)
{
    return sp_RemoveFilletFaceInBody3(pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode, bCreateIntCrvFirst, 0);
}

// Neither makes intersection curves ahead of the removal nor recomputes the corners.
int sp_RemoveFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode)
{
    return sp_RemoveFilletFaceInBody3(pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode, 0, 0);
}
