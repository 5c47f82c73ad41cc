/*
 * Removes the general steps of one body in rounds, until no changed face calls for another check
 * or the round limit is reached. Each round groups the walls of the current steps, lets
 * st_RemoveGeneralStepInOneWorkBodyOnce choose and remove faces, and turns the changed faces into
 * target SFaces for a new step check. Faces pass between the stages as ids, since breaking and
 * removing can invalidate pointers, while temporary element groups follow walls and split edges
 * through the edits. The largest face id read just before the removals separates old faces from
 * new ones.
 */
#include "vuq_simplify/step_removal/st_RemoveAllGeneralStepInOneWorkBody.h"

#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"
#include "vuq_simplify/step_removal/st_BreakClosedFacesAroundFacesGroup.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"
#include "vuq_simplify/step_removal/st_SortGeneralStepByOrderOfEase.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

using steprm::Data;
using steprm::Faces;

namespace {

// Bounds the rounds in case removals keep producing new targets. Reaching the bound is not an
// error: the call then ends like a finished one.
constexpr int kMaxRound = 100;

// Temporary element groups of a round or a call, deleted on every way out.
class TempGroups {
public:
    TempGroups() = default;
    // Not copyable, because the destructor deletes the groups and a copy would delete them a
    // second time.
    TempGroups(const TempGroups&) = delete;
    TempGroups& operator=(const TempGroups&) = delete;
    ~TempGroups() { Clear(); }
    AX_ELEMENT* Add(Faces v)
    {
        AX_ELEMENT* pzGroup = nullptr;
        if (ax_CreateTempElementGroup(static_cast<int>(v.size()), Data(v), &pzGroup) != 0 || pzGroup == nullptr)
            AX_RAISE("ax_CreateTempElementGroup");
        // Recorded at once, so that the group is deleted even if a later step of the round raises.
        m_vGroup.push_back(pzGroup);
        return pzGroup;
    }
    void Clear()
    {
        // A group that cannot be deleted only causes a warning, since this also runs from the
        // destructor during a raise.
        for (AX_ELEMENT*& pzGroup : m_vGroup)
            if (pzGroup != nullptr && ax_delatr(&pzGroup) != 0)
                ax_Warn("st_RemoveAllGeneralStepInOneWorkBody", 31, "ax_delatr");
        m_vGroup.clear();
    }
    Faces& Get() { return m_vGroup; }

private:
    Faces m_vGroup;
};

// Adapts the shell check to the visitor signature of ax_DoForAll and passes its return code on.
int SFaceConsistencyVisitor(AX_ELEMENT* pzShell)
{
    return ax_CheckTFaceSenseInShell2(pzShell, 0, 0);
}

// True when the sets have at least one id in common; an empty set shares nothing.
bool SharesId(const std::set<int32_t>& a, const std::set<int32_t>& b)
{
    for (int32_t i : a)
        if (b.count(i) != 0)
            return true;
    return false;
}

// Turns face pointers into ids that can be looked up again after the body has been edited.
// Duplicates collapse.
std::set<int32_t> IdsOf(const Faces& v)
{
    std::set<int32_t> set;
    for (AX_ELEMENT* p : v)
        set.insert(steprm::IdOf(p));
    return set;
}

// std::includes needs sorted ranges, which std::set provides. An empty inner set counts as
// included.
bool IncludesAll(const std::set<int32_t>& setOuter, const std::set<int32_t>& setInner)
{
    return std::includes(setOuter.begin(), setOuter.end(), setInner.begin(), setInner.end());
}

} // namespace

// Runs the loop classification on every face of the body for its effect on the model, hence the
// null outputs. A face that fails is warned about and does not stop the others.
int st_AttachLoopTypeAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_AttachLoopTypeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            AX_RAISE("pzBody");
        const Faces vFace = st_Collect("ax_GetAllFaceInBody", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
        });
        for (AX_ELEMENT* pzFace : vFace)
            if (ax_ClassifyLoopsInFace(pzFace, nullptr, nullptr, nullptr, nullptr) != 0)
                ax_Warn(acName, 11, "ax_ClassifyLoopsInFace");
        return 0;
    });
}

// Compares the direction at the start of the curve with those at a quarter, half, three quarters
// and the end of the parameter range; a negative dot product means a turn of more than 90 degrees.
// A circular arc of 120 degrees is found only at its end, since the samples before it turn by 30,
// 60 and 90 degrees. Failures raise, so callers need a guard around it.
bool st_IsUShapeEdge(const double adTole[3], AX_ELEMENT* pzEdge)
{
    if (adTole == nullptr)
        AX_RAISE("adTole != 0");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    const double m = 0.5 * (t0 + t1);
    double adPoint[3], adD0[3];
    if (ax_gtptvc(adTole, 1, t0, pzCurve, adPoint, adD0, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    for (double t : {0.5 * (t0 + m), m, 0.5 * (m + t1), t1}) {
        double adD[3];
        if (ax_gtptvc(adTole, 1, t, pzCurve, adPoint, adD, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        if (adD0[0] * adD[0] + adD0[1] * adD[1] + adD0[2] * adD[2] < 0.0)
            return true;
    }
    return false;
}

// Looks only at faces that carry an attribute of the given step type. The set keeps an edge once
// even when it is reached through two faces, so the caller does not split it twice.
int st_CollectUShapeCurveInInnerLoopRelated2StepAllInBody(_AX_BODY* pzBody, int eStepType, st_ElementIdSet* psetEdge)
{
    static const char* const acName = "st_CollectUShapeCurveInInnerLoopRelated2StepAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (eStepType == 0)
            AX_RAISE("eStepType");
        if (psetEdge == nullptr)
            AX_RAISE("psetEdge");
        // Emptied before the search, so that no edge from an earlier call stays in the result.
        psetEdge->clear();
        const Faces vFace = st_Collect("ax_GetAllFaceInBody", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
        });
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        for (AX_ELEMENT* pzFace : vFace) {
            const Faces vAttr = st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetElmRelatedAttribute(pzFace, eStepType, pn, papz);
            });
            if (vAttr.empty())
                continue;
            const Faces vLoop = st_Collect(
                "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
            // Starts at 1 because loop 0 is taken as the outer boundary; a face with a single loop
            // contributes nothing.
            for (size_t i = 1; i < vLoop.size(); ++i)
                for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInLoop", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetLoopAllEdge(vLoop[i], pn, papz);
                     }))
                    if (st_IsUShapeEdge(adTol, pzEdge))
                        psetEdge->insert(pzEdge);
        }
        return 0;
    });
}

// Splits the edge at the middle of its parameter range, so a half circle becomes two quarter arcs
// that st_IsUShapeEdge no longer reports. A failed split is only warned about and the edge stays
// as it was.
int st_BreakUShapeCurve(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_BreakUShapeCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        if (ax_Break1EdgeTo2(pzEdge, 0.5 * (t0 + t1), nullptr, nullptr) != 0)
            ax_Warn(acName, 11, "ax_Break1EdgeTo2");
        return 0;
    });
}

// Orders the edges into one open chain and returns the vertices between consecutive edges.
// Branched, disconnected or closed input raises, because such edges have no single run of inner
// vertices.
int st_GetInternalVerticesFromEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnVertex, AX_ELEMENT*** papzVertex)
{
    static const char* const acName = "st_GetInternalVerticesFromEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<vuq::KtpEdgeSequence> vSeq;
        if (ax_CreateEdgeSequenceFromEdges(Faces(apzEdge, apzEdge + std::max(nEdge, 0)), true, &vSeq) != 0)
            AX_RAISE("ax_CreateEdgeSequenceFromEdges");
        // The outputs are not written here, so the caller has to preset them.
        if (vSeq.empty())
            return 0;
        if (vSeq.size() > 1)
            AX_RAISE("disconnected/branch edges!");
        if (vSeq[0].IsClosed())
            AX_RAISE("closed edge group!");
        vSeq[0].GetInternalVertices(pnVertex, papzVertex);
        return 0;
    });
}

// Undoes the splitting of U-shaped edges: each group holds the pieces of one former edge, which
// are joined again at their inner vertices. A group that cannot be ordered into a chain is skipped
// with a warning.
int st_ConnectEdgeGroup(int nGroup, AX_ELEMENT* const* apzGroup)
{
    static const char* const acName = "st_ConnectEdgeGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Read once before any joining, so every group is handled against the same largest edge id
        // from before the first join.
        int iMaxEdgeId = 0;
        if (ax_mxegid2(&iMaxEdgeId) != 0)
            AX_RAISE("ax_mxegid2");
        int iCusp = 0;
        ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, &iCusp);
        for (int g = 0; g < nGroup; ++g) {
            Faces vEdge = st_Collect("ax_GetAttrAllElements", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetAttrAllElements(apzGroup[g], pn, papz);
            });
            // A group starts with one edge, so one that still has no more than that holds nothing
            // to join.
            if (vEdge.size() <= 1)
                continue;
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            if (st_GetInternalVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), &nVertex, &apzVertex) !=
                0) {
                ax_Warn(acName, 11, "st_GetInternalVerticesFromEdges");
                continue;
            }
            const Faces vVertex = st_Take(nVertex, apzVertex);
            // An open chain of n edges has n - 1 inner vertices: two halves meet at exactly one.
            if (vEdge.size() != vVertex.size() + 1)
                AX_RAISE("nEdge == nVertex + 1");
            for (AX_ELEMENT* pzVertex : vVertex) {
                int bConnected = 0;
                if (ax_Connect2Curves(pzVertex, -1.0, 1, 0, 1, 1, 0, 0, 0, iCusp == 0 ? 1 : 0, 1, &bConnected,
                                      nullptr) != 0)
                    ax_Warn(acName, 12, "ax_Connect2Curves");
            }
            // The group is read again because the joins have changed its edges; the list from
            // before may hold edges that no longer exist.
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetAttrAllElements", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetAttrAllElements(apzGroup[g], pn, papz);
                 }))
                if (ax_ApproximateConnectedEdge(pzEdge, iMaxEdgeId) != 0)
                    ax_Warn(acName, 13, "ax_ApproximateConnectedEdge");
        }
        return 0;
    });
}

// Attaches the walls of a step that cannot be removed alone to the removal of a neighbour. This
// happens only if another step contains both sides of the failed one, each on the same side
// number, and a record already removes one of these sides while keeping the other. With sides {10}
// and {11}, wall {12} and a record that removes {10, 20} opposite {11}, the removed set becomes
// {10, 12, 20}. Without a match nothing changes and the result is still 0.
int st_AppendFailedGeneralStep2RemovalInfo(AX_ELEMENT* pzStep, ST_GENERAL_STEP_REMOVAL_RECORDS* pvRecord)
{
    static const char* const acName = "st_AppendFailedGeneralStep2RemovalInfo";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const steprm::GeneralStep zFailed = steprm::ReadGeneralStep(pzStep);
        const st_ElementIdSet aset[2] = {st_ElementIdSet(zFailed.vSide[0].begin(), zFailed.vSide[0].end()),
                                         st_ElementIdSet(zFailed.vSide[1].begin(), zFailed.vSide[1].end())};
        bool bFound = false;
        // Any step that contains both sides must also be related to the faces of side 0, so
        // searching from these faces is enough.
        for (AX_ELEMENT* pzSide : aset[0]) {
            Faces vRelated;
            try {
                vRelated = steprm::RelatedGeneralSteps(pzSide);
            } catch (...) {
                // A face whose steps cannot be read is passed over, and the search goes on from
                // the next one.
                ax_Warn(acName, 11, "sp_GetRelatedGeneralStepAttr");
                continue;
            }
            // A single related step can only be the failed one itself.
            if (vRelated.size() <= 1)
                continue;
            for (AX_ELEMENT* pzOther : vRelated) {
                if (pzOther == pzStep)
                    continue;
                const steprm::GeneralStep zOther = steprm::ReadGeneralStep(pzOther);
                bool bHolds = true;
                for (int i = 0; i < 2 && bHolds; ++i)
                    for (AX_ELEMENT* p : aset[i])
                        bHolds = bHolds && steprm::Contains(zOther.vSide[i], p);
                if (bHolds) {
                    bFound = true;
                    break;
                }
            }
            if (bFound)
                break;
        }
        if (!bFound)
            return 0;
        const std::set<int32_t> asetId[2] = {IdsOf(zFailed.vSide[0]), IdsOf(zFailed.vSide[1])};
        const std::set<int32_t> setWall = IdsOf(zFailed.vWall);
        // Either side may be the one being removed, so both assignments are tried. Only the first
        // matching record receives the walls.
        for (ST_GENERAL_STEP_REMOVAL_RECORD& zRecord : *pvRecord)
            for (int i = 0; i < 2; ++i)
                if (IncludesAll(zRecord.setRemoveFaceId, asetId[i]) &&
                    IncludesAll(zRecord.setOtherSideFaceId, asetId[1 - i])) {
                    zRecord.setRemoveFaceId.insert(setWall.begin(), setWall.end());
                    return 0;
                }
        return 0;
    });
}

// Performs one round in a fixed order. Closed and U-shaped edges are split first, then each step
// is asked for its faces, and the answers are kept as id records. Next come the wall-only faces,
// the breaking of closed and revolved faces around the records and the rejoining of the split
// edges. Only then is the largest face id read and the removal started under a callback that
// collects modified faces. Changing this order would make the records or the id limit describe a
// different body.
int st_RemoveGeneralStepInOneWorkBodyOnce(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt,
                                          int32_t* piMaxFaceIdBeforeRemoval, std::set<int32_t>* psetFaceIdForRecheck)
{
    static const char* const acName = "st_RemoveGeneralStepInOneWorkBodyOnce";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piMaxFaceIdBeforeRemoval == nullptr)
            AX_RAISE("piMaxFaceIdBeforeRemoval");
        if (psetFaceIdForRecheck == nullptr)
            AX_RAISE("psetFaceIdForRecheck");
        if (pzOpt == nullptr)
            AX_RAISE("pzOpt");
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        if (st_BreakClosedEdgesRelated2StepAllInBody(pzBody, ST_STEP_TYPE_GENERAL_STEP) != 0)
            ax_Warn(acName, 11, "st_BreakClosedEdgesRelated2StepAllInBody");
        // Lives until the end of the function, because the groups made here are needed again when
        // the edges are rejoined.
        TempGroups zUShape;
        {
            st_ElementIdSet setUShape;
            if (st_CollectUShapeCurveInInnerLoopRelated2StepAllInBody(pzBody, ST_STEP_TYPE_GENERAL_STEP, &setUShape) !=
                0) {
                ax_Warn(acName, 12, "st_CollectUShapeCurveInInnerLoopRelated2StepAllInBody");
                setUShape.clear();
            }
            for (AX_ELEMENT* pzEdge : setUShape) {
                // The group has to exist before the split, so that it can follow the edge into its
                // halves; st_ConnectEdgeGroup later reads them from it.
                zUShape.Add(Faces{pzEdge});
                if (st_BreakUShapeCurve(pzEdge) != 0)
                    ax_Warn(acName, 13, "st_BreakUShapeCurve");
            }
        }
        Faces vStep = steprm::AttributesOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP);
        int nStep = static_cast<int>(vStep.size());
        if (st_SortGeneralStepByOrderOfEase(&nStep, Data(vStep)) != 0)
            AX_RAISE("st_SortGeneralStepByOrderOfEase");
        // The sort may lower the count, so the list is cut to the entries it kept.
        vStep.resize(static_cast<size_t>(nStep));

        // Decisions are only collected in this loop, and the body is edited afterwards, so that
        // every step is judged on the same geometry.
        ST_GENERAL_STEP_REMOVAL_RECORDS vRecord;
        Faces vFailed;
        std::vector<int32_t> viWallsOnly;
        for (AX_ELEMENT* pzStep : vStep) {
            int nRemove = 0, nOther = 0;
            AX_ELEMENT** apzRemove = nullptr;
            AX_ELEMENT** apzOther = nullptr;
            char bWallsOnly = 0;
            double dRatio = 0.0;
            const int iRc = st_DetermineFaces2RemoveFromGeneralStepAttr(pzStep, nullptr, pzOpt->iTargetSide,
                                                                        pzOpt->dHeightLimit, &nRemove, &apzRemove,
                                                                        &nOther, &apzOther, &bWallsOnly, &dRatio);
            // Both arrays are taken over before the return code is looked at, so they are released
            // on failure as well.
            const Faces vRemove = st_Take(nRemove, apzRemove);
            const Faces vOther = st_Take(nOther, apzOther);
            if (iRc != 0)
                ax_Warn(acName, 14, "st_DetermineFaces2RemoveFromGeneralStepAttr");
            // Nothing to remove: the step is kept aside only when it is marked as unable to be
            // removed, for a possible match with a record later.
            if (vRemove.empty()) {
                int bUnable = 0;
                if (sp_IsGeneralStepUnable2Remove(pzStep, &bUnable) == 0 && bUnable != 0)
                    vFailed.push_back(pzStep);
                continue;
            }
            // Faces of a walls-only step bypass the records and are removed one by one as
            // degenerated faces below.
            if (bWallsOnly != 0) {
                for (AX_ELEMENT* p : vRemove)
                    viWallsOnly.push_back(steprm::IdOf(p));
                continue;
            }
            ST_GENERAL_STEP_REMOVAL_RECORD zNew;
            zNew.setRemoveFaceId = IdsOf(vRemove);
            zNew.setOtherSideFaceId = IdsOf(vOther);
            zNew.dRatioOfIntersectionExistence = dRatio;
            // The new record goes before the first one that it conflicts with and whose ratio is
            // lower, otherwise to the end. With existing ratios 0.5 (unrelated) and 0.3
            // (conflicting), a new 0.8 lands between them. The order matters because an earlier
            // removal can take faces that a later record needs.
            auto it = vRecord.begin();
            for (; it != vRecord.end(); ++it) {
                // Two records conflict when a face that one removes is removed or kept by the
                // other. Sharing only kept faces is no conflict.
                const bool bShares = SharesId(zNew.setRemoveFaceId, it->setRemoveFaceId) ||
                                     SharesId(zNew.setOtherSideFaceId, it->setRemoveFaceId) ||
                                     SharesId(zNew.setRemoveFaceId, it->setOtherSideFaceId);
                if (bShares && zNew.dRatioOfIntersectionExistence > it->dRatioOfIntersectionExistence)
                    break;
            }
            vRecord.insert(it, zNew);
        }
        // Done after all steps have been judged, since the matching record may come from a step
        // later in the list.
        for (AX_ELEMENT* pzStep : vFailed)
            if (st_AppendFailedGeneralStep2RemovalInfo(pzStep, &vRecord) != 0)
                ax_Warn(acName, 15, "st_AppendFailedGeneralStep2RemovalInfo");
        for (int32_t iId : viWallsOnly) {
            // A face that is already gone is skipped, whereas a failed removal of an existing one
            // ends the round.
            AX_ELEMENT* pzFace = steprm::FindById(pzBody, AX_TYPE_FACE, iId);
            int bRemoved = 0;
            if (pzFace != nullptr && ax_RemoveDegeneratedFace(pzFace, &bRemoved) != 0)
                AX_RAISE("ax_RemoveDegeneratedFace");
        }
        if (ax_SetBndFlagInBody(pzBodyElm) != 0)
            ax_Warn(acName, 16, "ax_SetBndFlagInBody");
        // Both calls receive the finished records, so they must follow the matching of the failed
        // steps, which can add wall faces.
        if (st_BreakClosedFacesAroundFaces2BeRemovedAllInBody(pzBody, vRecord) != 0)
            ax_Warn(acName, 17, "st_BreakClosedFacesAroundFaces2BeRemovedAllInBody");
        if (st_BreakRevSurfAroundFaces2BeRemovedAllInBody(pzBody, vRecord) != 0)
            ax_Warn(acName, 18, "st_BreakRevSurfAroundFaces2BeRemovedAllInBody");
        // The halves served the decisions above; they are joined again before any face is removed.
        if (st_ConnectEdgeGroup(static_cast<int>(zUShape.Get().size()), Data(zUShape.Get())) != 0)
            ax_Warn(acName, 19, "st_ConnectEdgeGroup");
        // Read after all preparatory breaking, so that a higher id can only belong to a face made
        // by the removals below.
        if (ax_GetMaxElementIndexOwner(pzBodyElm, AX_TYPE_FACE, piMaxFaceIdBeforeRemoval) != 0)
            AX_RAISE("ax_GetMaxElementIndexOwner");

        // Declared before the callback that holds its address, so that it is destroyed after it.
        SpModifiedFaceSet setModified;
        vuq::KacElementModifyCallBack zCallback;
        zCallback.Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &setModified);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Every record is tried; a failed one fails the round, so that a
        // trial never keeps a half-done removal as a done one.
        bool bFailed = false;
        for (const ST_GENERAL_STEP_REMOVAL_RECORD& zRecord : vRecord) {
            Faces vFace;
            // The ids are resolved anew for each record, because the removals before it may have
            // deleted faces.
            for (int32_t iId : zRecord.setRemoveFaceId) {
                AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId);
                if (p == nullptr)
                    break;
                vFace.push_back(p);
            }
            // A face an earlier record removed: the record is passed over.
            if (vFace.size() != zRecord.setRemoveFaceId.size())
                continue;
            st_ElementIdSet setOther;
            bool bAllOther = true;
            // One missing face on the other side does not stop the removal; it only means that the
            // chooser for prior faces is not installed.
            for (int32_t iId : zRecord.setOtherSideFaceId) {
                AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId);
                if (p == nullptr) {
                    bAllOther = false;
                    break;
                }
                setOther.insert(p);
            }
            int iRc = 0;
            {
                // Emptied after the removal: no later removal reads these
                // faces, which may belong to a trial body that is gone.
                KspAutoOtherSideFaceSet zOther(setOther);
                if (bAllOther) {
                    // Installed for this single removal, so that the choice of a prior face is
                    // made among the other side's faces set just above.
                    KspAutoRestorePriorFaceFunction zChooser(st_ChoosePriorFaceFromAnotherSideFaces);
                    iRc = st_RemoveFacesWithFix(pzBody, adTol, static_cast<int>(vFace.size()), Data(vFace),
                                                st_GetRemovalFillMode(ST_STEP_TYPE_GENERAL_STEP), 0, 0, 2, 1,
                                                nullptr, nullptr);
                } else {
                    iRc = st_RemoveFacesWithFix(pzBody, adTol, static_cast<int>(vFace.size()), Data(vFace),
                                                st_GetRemovalFillMode(ST_STEP_TYPE_GENERAL_STEP), 0, 0, 2, 1,
                                                nullptr, nullptr);
                }
            }
            if (iRc != 0) {
                ax_Warn(acName, 20, "st_RemoveFacesWithFix");
                bFailed = true;
            }
        }
        int32_t iBodyId = steprm::IdOf(pzBodyElm);
        // The callback stores pairs of body id and face id; entries of other bodies are left out.
        for (const auto& zPair : setModified)
            if (zPair.first == iBodyId)
                psetFaceIdForRecheck->insert(zPair.second);
        zCallback.Clear();
        // The failure is reported only now, after every record had its turn and the callback has
        // been cleared.
        if (bFailed)
            return ax_Fail(acName, 99, "st_RemoveFacesWithFix");
        return 0;
    });
}

// Turns the modified faces into the SFaces that the next check looks at. A face newer than the
// limit stands for itself, and an older one for the walls of the steps it belonged to. With limit
// 50 and ids 7, 30 and 52, where only 7 belonged to a step, the result comes from the walls around
// 7 and from face 52.
int st_UpdateTargetSFaceWallOfGeneralStepCheck(_AX_BODY* pzBody, int32_t iMaxFaceIdBefore,
                                               const ST_WALL_GROUP_MAP& mWallGroup,
                                               const std::set<int32_t>& setFaceIdForRecheck,
                                               AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_UpdateTargetSFaceWallOfGeneralStepCheck";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        pzOpt->setTargetSFace.clear();
        st_ElementIdSet setFace;
        for (int32_t iId : setFaceIdForRecheck) {
            if (iId > iMaxFaceIdBefore) {
                if (AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                    setFace.insert(p);
                continue;
            }
            // An older face that belonged to no step before the removal is ignored, although it
            // was modified.
            const auto it = mWallGroup.find(iId);
            if (it == mWallGroup.end())
                continue;
            for (AX_ELEMENT* pzGroup : it->second)
                for (AX_ELEMENT* p : st_Collect("ax_GetAttrAllElements", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetAttrAllElements(pzGroup, pn, papz);
                     }))
                    setFace.insert(p);
        }
        // The target set stays empty, which ends the rounds in the caller, and the S-brep does not
        // have to be rebuilt.
        if (setFace.empty())
            return 0;
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The old S-brep describes the body before the removal. It is cleared, the shells are
        // checked and the structure is built anew; only then can the faces be asked for their
        // SFaces.
        if (ax_ClearSbrepStructureInBody(pzBodyElm, 1) != 0)
            AX_RAISE("ax_ClearSbrepStructureInBody");
        if (ax_DoForAll(pzBodyElm, AX_LIST_BODY_SHELL, SFaceConsistencyVisitor, 0) != 0)
            AX_RAISE("ax_CheckTFaceSenseInShell2");
        if (ax_CreateShellSbrepStructureInBody2(pzBodyElm, 0.2, sp_GetSbrepFilletRadius(), 20.0, 1, 1) != 0)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        for (AX_ELEMENT* pzFace : setFace) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(pzFace, &pzSFace) != 0) {
                ax_Warn(acName, 11, "ax_GetFaceSFace");
                continue;
            }
            // Faces without an SFace are left out, and faces that share one add it only once.
            if (pzSFace != nullptr)
                pzOpt->setTargetSFace.insert(pzSFace);
        }
        return 0;
    });
}

// Repeats the step check for the target SFaces alone, with the same height limit as the removal.
// The next round reads the step attributes of the body again and so works on what this check
// leaves there.
int st_CheckGeneralStep4AllTargetSFace(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_CheckGeneralStep4AllTargetSFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const Faces vSFace(pzOpt->setTargetSFace.begin(), pzOpt->setTargetSFace.end());
        if (sp_CheckAllGeneralStepInBodyWithTargetSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), pzOpt->dHeightLimit,
                                                        -1.0, 1, static_cast<int>(vSFace.size()),
                                                        vSFace.empty() ? nullptr : vSFace.data()) != 0)
            AX_RAISE("sp_CheckAllGeneralStepInBodyWithTargetSFace");
        return 0;
    });
}

// Repeats removal, target update and check until a round yields no target SFace. A failed round
// raises at once, and no further round is tried on the partly changed body.
int st_RemoveAllGeneralStepInOneWorkBody(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_RemoveAllGeneralStepInOneWorkBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzOpt == nullptr)
            AX_RAISE("pzOpt");
        // Held for the whole call, since the steps below work on the body made current here.
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            AX_RAISE("ax_SetCurrentBody");
        if (st_AttachLoopTypeAllInBody(pzBody) != 0)
            AX_RAISE("st_AttachLoopTypeAllInBody");
        pzOpt->setTargetSFace.clear();
        for (int iRound = 1; iRound <= kMaxRound; ++iRound) {
            // Created inside the loop, so the groups of one round are deleted before the next one
            // reads the steps again.
            TempGroups zWallGroups;
            ST_WALL_GROUP_MAP mWallGroup;
            for (AX_ELEMENT* pzStep : steprm::AttributesOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP)) {
                const steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzStep);
                if (zStep.vWall.empty())
                    continue;
                AX_ELEMENT* const pzGroup = zWallGroups.Add(zStep.vWall);
                // Walls and both sides all lead to the wall group, so a change to any of them
                // brings the walls back for checking. A face that belongs to several steps
                // collects one group for each.
                for (const Faces* pv : {&zStep.vWall, &zStep.vSide[0], &zStep.vSide[1]})
                    for (AX_ELEMENT* p : *pv)
                        mWallGroup[steprm::IdOf(p)].push_back(pzGroup);
            }
            int32_t iMaxFaceId = 0;
            std::set<int32_t> setRecheck;
            if (st_RemoveGeneralStepInOneWorkBodyOnce(pzBody, pzOpt, &iMaxFaceId, &setRecheck) != 0)
                AX_RAISE("st_RemoveGeneralStepInOneWorkBodyOnce");
            if (st_UpdateTargetSFaceWallOfGeneralStepCheck(pzBody, iMaxFaceId, mWallGroup, setRecheck, pzOpt) != 0)
                AX_RAISE("st_UpdateTargetSFaceWallOfGeneralStepCheck");
            // Tested before the check, because a check without targets would have nothing to look
            // at.
            if (pzOpt->setTargetSFace.empty())
                break;
            if (st_CheckGeneralStep4AllTargetSFace(pzBody, pzOpt) != 0)
                AX_RAISE("st_CheckGeneralStep4AllTargetSFace");
        }
        // The SFaces belong to the S-brep of this body: none outlives the call.
        pzOpt->setTargetSFace.clear();
        return 0;
    });
}
