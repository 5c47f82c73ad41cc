/*
 * Works on one body in two phases that share a set of face ids. In the first, the risk marks are
 * turned into a list of faces and each is cleaned under tolerances of its own, while a callback
 * notes the faces next to every curve that changes; faces that appear during this phase are added
 * afterwards by comparing ids. In the second, three tidying passes run over the collected set.
 * Faces are kept as ids and looked up again before use, because a step may delete or replace a
 * face that a later one would reach. Trouble with a single face is logged and cleared, while
 * failing to read the marks, tolerance 0 or the ids ends the run.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceForMarkedFaceAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/healing_driver/short_edges/st_DeleteShortCrvInFaceBySwitch.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

const char* const s_acName = "ax_DivideSelfIntFaceForMarkedFaceInBody";
const char* const s_acCleanName = "st_DivideSelfIntFaceForMarkedFaceInBody";

enum : int {
    ST_RC_INTERNAL = 99,
    ST_RISK_MARK = vuq::KelSelfIntLoopAroundVertexRiskMarker::RISK_ATTRIBUTE_TYPE,
    // Debug levels above which the marked faces are listed.
    ST_DEBUG_COUNT = 1,
    // Compared with a strict greater-than: the line about a cleaned face needs debug level 6 or
    // more, the count of marked faces only 2.
    ST_DEBUG_CLEANED = 5,
    ST_MESSAGE_COUNT_LEVEL = 2,
    ST_MESSAGE_FACE_LEVEL = 6,
};
// A face's gap becomes its tolerance only below this many tolerance 0.
constexpr double ST_GAP_RATIO = 3.0;

using StIdSet = std::set<int32_t>;

// A failed lookup counts as a face that no longer exists, so the error stack is cleared and null
// returned. Callers use this as their test for whether a face survived an earlier step.
AX_ELEMENT* st_FaceInBody(AX_ELEMENT* pzBody, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(st_AxBody(pzBody), AX_TYPE_FACE, iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

void st_Show(int iLevel, const char* acText)
{
    ax_ShowMessageString(AX_MESSAGE_INFO, iLevel, acText);
}

// The faces of the UV curves of a modified curve's edge; degenerate edges
// add nothing.
int st_CurveModifyCB(AX_ELEMENT* pzCurve, void* pSet)
{
    // Only a null set is reported as an error. A lookup that fails inside is logged and answered
    // with 0, so the curve change that triggered the callback is not reported as failed because of
    // this bookkeeping.
    static const char* const acName = "st_CurveModifyCB";
    if (pSet == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0) {
        ax_ErrorClear(acName, 10, "ax_GetCurveEdge", __FILE__, __LINE__);
        return 0;
    }
    // A curve that belongs to no edge has no neighbouring faces to note.
    if (pzEdge == nullptr)
        return 0;
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0) {
        ax_ErrorClear(acName, 11, "ax_GetCurveDegenFlag", __FILE__, __LINE__);
        return 0;
    }
    if (iDegen != 0)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0) {
        ax_ErrorClear(acName, 12, "ax_GetEdgeAllUvc", __FILE__, __LINE__);
        return 0;
    }
    // An edge shared by two faces has a UV curve in each, so both ids are noted. A UV curve whose
    // face cannot be read is skipped and the others still count.
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        int32_t iId = 0;
        if (ax_GetUvcFace(zUvc[static_cast<size_t>(i)], &pzFace) != 0 || pzFace == nullptr ||
            ax_getidx(pzFace, &iId) != 0) {
            ax_ErrorClear(acName, 21, "ax_GetUvcFace", __FILE__, __LINE__);
            continue;
        }
        static_cast<StIdSet*>(pSet)->insert(iId);
    }
    return 0;
}

// The ids of the faces the risk marks relate to, ascending and once each;
// every mark read is deleted. 0 or 99.
int st_CollectMarkedFaceForCheckingSelfInt(AX_ELEMENT* pzBody, std::vector<int32_t>* pviId)
{
    static const char* const acName = "st_CollectMarkedFaceForCheckingSelfInt";
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, ST_RISK_MARK, &nAttr, zAttr.Out()))
        return st_StepFail(acName, ST_RC_INTERNAL, iRc, "ax_GetAllAttributeTypeOwner");
    // Several marks may name the same face; the set keeps one id for it, so the face is cleaned
    // once, and it gives the ascending order.
    StIdSet zIds;
    for (int i = 0; i < nAttr; ++i) {
        AX_ELEMENT* pzAttr = zAttr[static_cast<size_t>(i)];
        if (pzAttr == nullptr)
            continue;
        int nElement = 0;
        KutAxBlock<AX_ELEMENT*> zElement;
        if (const int iRc = ax_GetAttrAllElements(pzAttr, &nElement, zElement.Out())) {
            ax_ErrorClear(acName, iRc, "ax_GetAttrAllElements", __FILE__, __LINE__);
            continue;
        }
        for (int k = 0; k < nElement; ++k) {
            AX_ELEMENT* pz = zElement[static_cast<size_t>(k)];
            char cType = 0;
            int32_t iId = 0;
            // A mark may relate to elements other than faces; these are passed over, since the ids
            // are later looked up as face ids.
            if (pz != nullptr && ax_GetElementType(pz, &cType) == 0 && cType == AX_TYPE_FACE &&
                ax_getidx(pz, &iId) == 0)
                zIds.insert(iId);
        }
        erClear();
        // The mark goes only after its face ids are stored, and it goes even if it named no face.
        // A mark whose elements could not be read was skipped above and stays.
        if (const int iRc = ax_delatr(&pzAttr))
            ax_ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
    }
    pviId->assign(zIds.begin(), zIds.end());
    return 0;
}

// Cleans one marked face with its own tolerance; failures are logged.
void st_CleanMarkedFace(AX_ELEMENT* pzBody, int32_t iId, double dTol0)
{
    // Puts the model tolerances back when this face is finished, on the early return too, so a
    // value raised for one face does not carry over to the next.
    vuq::KevAutoRestoreTolerance zTolerances(true);
    AX_ELEMENT* pzFace = st_FaceInBody(pzBody, iId);
    if (pzFace == nullptr)
        return;
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol = dTol0;
    int iHealEdge = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHealEdge);
    if (iHealEdge != 0) {
        double dGap = dTol0;
        if (const int iRc = ax_CheckMaxGapBetweenFaceAndEdge(pzFace, 0, &dGap)) {
            ax_ErrorClear(s_acCleanName, iRc, "ax_CheckMaxGapBetweenFaceAndEdge", __FILE__, __LINE__);
            // A gap of 0 fails the test below, so a failed measurement leaves the face at
            // tolerance 0.
            dGap = 0.0;
        }
        // With tolerance 0 at 0.01, a gap of 0.02 becomes the face's tolerance. A gap of 0.005 is
        // already covered and one of 0.05 is beyond three times the tolerance, so both leave it at
        // 0.01.
        if (dGap > dTol0 && dGap < ST_GAP_RATIO * dTol0) {
            dTol = dGap;
            if (const int iRc = ax_SetModelTolerance(pzModel, 0, dTol))
                ax_ErrorClear(s_acCleanName, iRc, "ax_SetModelTolerance", __FILE__, __LINE__);
        }
    }
    // Set for every face, even when the gap was not measured or not used, so that tolerance 6
    // agrees with the value passed to the intersection cleaning below.
    if (const int iRc = ax_SetModelTolerance(pzModel, 6, dTol))
        ax_ErrorClear(s_acCleanName, iRc, "ax_SetModelTolerance", __FILE__, __LINE__);
    if (const int iRc = ax_RemoveSpikeUvcFromFace(&pzFace))
        ax_ErrorClear(s_acCleanName, iRc, "ax_RemoveSpikeUvcFromFace", __FILE__, __LINE__);
    // The spike removal receives the address of the pointer and may change the face or delete it.
    // Cleaning goes on only if the id still leads to the same element; comparing pointers avoids
    // reading through one that may be stale.
    if (pzFace != nullptr && st_FaceInBody(pzBody, iId) == pzFace) {
        if (const int iRc = ax_CleanIllegalFaceAtIntersection3(&pzFace, dTol, dTol, 0, 1, nullptr, nullptr))
            ax_ErrorClear(s_acCleanName, iRc, "ax_CleanIllegalFaceAtIntersection3", __FILE__, __LINE__);
    } else {
        pzFace = nullptr;
    }
    // The message is meant for a face that is gone after the steps above; a face that survives
    // under its id is not listed.
    if ((pzFace == nullptr || st_FaceInBody(pzBody, iId) == nullptr) && ax_GetDebugLevel() > ST_DEBUG_CLEANED) {
        char acText[256] = {0};
        std::snprintf(acText, sizeof acText, "    Face(id=%" PRId32 ") was cleaned @ %s", iId, s_acCleanName);
        st_Show(ST_MESSAGE_FACE_LEVEL, acText);
    }
}

int st_DivideSelfIntFaceForMarkedFaceInBody(AX_ELEMENT* pzBody)
{
    std::vector<int32_t> viId;
    if (const int iRc = st_CollectMarkedFaceForCheckingSelfInt(pzBody, &viId))
        return st_StepFail(s_acCleanName, ST_RC_INTERNAL, iRc, "st_CollectMarkedFaceForCheckingSelfInt");
    if (ax_GetDebugLevel() > ST_DEBUG_COUNT) {
        char acText[256] = {0};
        std::snprintf(acText, sizeof acText, "%" PRId32 " faces have been marked.", static_cast<int32_t>(viId.size()));
        st_Show(ST_MESSAGE_COUNT_LEVEL, acText);
        for (int32_t iId : viId) {
            std::snprintf(acText, sizeof acText, "    Face(idx=%" PRId32 ") @ %s", iId, s_acCleanName);
            st_Show(ST_MESSAGE_FACE_LEVEL, acText);
        }
    }
    // Read once before the loop, so every face starts from the same base value whatever was set
    // for the one before it.
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(s_acCleanName, ST_RC_INTERNAL, iRc, "ax_GetTolByIndex");
    for (int32_t iId : viId)
        st_CleanMarkedFace(pzBody, iId, dTol0);
    return 0;
}

// Carries two values through the walk's single integer argument.
struct StCreatedFaces {
    int32_t iLargest;
    StIdSet* pzSet;
};

int st_CheckCreatedFace(AX_ELEMENT* pzFace, int64_t lData)
{
    const StCreatedFaces* pz = reinterpret_cast<const StCreatedFaces*>(lData);
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzFace, &iId))
        return st_StepFail("st_CheckCreatedFace", 11, iRc, "ax_getidx");
    // Relies on new faces getting ids above those in use: if the largest was 40 before the
    // cleaning, faces 41 and 43 are taken and face 40 is not.
    if (iId > pz->iLargest)
        pz->pzSet->insert(iId);
    return 0;
}

int st_CollectCreatedFaceInBody(AX_ELEMENT* pzBody, int32_t iLargest, StIdSet* pzSet)
{
    // The walk receives only the address of this local, which stays valid because the walk ends
    // before the function returns.
    StCreatedFaces z{iLargest, pzSet};
    return ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_CheckCreatedFace, AX_WALK_GO_ON,
                               reinterpret_cast<int64_t>(&z));
}

// The visitor on every face of the set that still exists; its results are
// not used.
template <class F>
void st_DoForAllModifyFaceInBody(AX_ELEMENT* pzBody, const StIdSet& zSet, F fVisit)
{
    // A visit may delete its own face or another one in the set, so each id is looked up just
    // before its visit.
    for (int32_t iId : zSet) {
        AX_ELEMENT* pzFace = st_FaceInBody(pzBody, iId);
        if (pzFace == nullptr)
            continue;
        fVisit(pzFace);
        // Since the visitor's result is dropped, errors it left on the stack are cleared before
        // the next face.
        erClear();
    }
}

} // namespace

int ax_DivideSelfIntFaceForMarkedFaceInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    return KXU_GUARD_RC(s_acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        // Declared outside the inner block because the callback holds its address and the tidying
        // passes read it after the callback is gone.
        StIdSet zTidy;
        {
            // Held while the marked faces are cleaned: removed on every way out.
            vuq::KacElementModifyCallBack zWatch;
            zWatch.Set(AX_MODIFY_KIND_CURVE, st_CurveModifyCB, &zTidy);
            // Must be taken before the cleaning; afterwards, new faces could not be told from old
            // ones.
            int32_t iLargest = 0;
            if (const int iRc = ax_GetBodyMaxElementIndex(st_AxBody(pzBody), AX_TYPE_FACE, &iLargest))
                return st_StepFail(s_acName, ST_RC_INTERNAL, iRc, "ax_GetBodyMaxElementIndex");
            if (const int iRc = st_DivideSelfIntFaceForMarkedFaceInBody(pzBody))
                return st_StepFail(s_acName, ST_RC_INTERNAL, iRc, "st_DivideSelfIntFaceForMarkedFaceInBody");
            if (const int iRc = st_CollectCreatedFaceInBody(pzBody, iLargest, &zTidy))
                return st_StepFail(s_acName, ST_RC_INTERNAL, iRc, "st_CollectCreatedFaceInBody");
            // Released before the tidying, so curves changed by the passes below do not add faces
            // to the set while it is being walked.
            zWatch.Clear();
        }
        // Each pass covers the whole set before the next begins, and a face removed by one pass is
        // skipped by those after it. The lambda works on its own copy of the pointer, so a change
        // to it does not reach the walk.
        st_DoForAllModifyFaceInBody(pzBody, zTidy, [](AX_ELEMENT* pzFace) {
            int bRemoved = 0;
            return ax_RemoveBridgeInFace(&pzFace, 0, &bRemoved, nullptr, nullptr);
        });
        st_DoForAllModifyFaceInBody(pzBody, zTidy, st_DeleteShortCrvInFaceBySwitch);
        st_DoForAllModifyFaceInBody(pzBody, zTidy, st_RemoveOneSliverFaceOfFace);
        return 0;
    });
}

// Each body gets its own largest face id and its own set, so ids from different bodies are not
// mixed.
int ax_DivideSelfIntFaceForMarkedFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideSelfIntFaceForMarkedFaceInBody, AX_WALK_GO_ON);
}
