/*
 * Takes a body whose hole walls are already marked and turns each connected group of wall faces
 * into general hole attributes. Two passes first build candidates and temporary marks, and the
 * shells are refined. The faces that still count as walls are then grouped, and each group goes to
 * a final decision and, if that settles nothing, to a recovery attempt. The steps communicate
 * through marks on the body, so their order matters. AX_RAISE abandons the run, while
 * ax_ErrorClear lets it continue with the next step. A second entry point deletes general hole
 * attributes according to the non-target state of their faces.
 */
#include "vuq_simplify/hole_recognition/st_ClassifyDetectedHoleType.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_BuildTemporaryHoleAttributes.h"
#include "vuq_simplify/hole_recognition/st_FinalHoleDecision.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"
#include "vuq_simplify/hole_recognition/st_NonHoleAreas.h"
#include "vuq_simplify/hole_recognition/st_RefineComplexHoleInShell.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// One candidate pass; a failure of the candidates or the temporary marks
// ends the run.
void st_RunPass(AX_ELEMENT* pzBody, double dValue, int iPass)
{
    // The name of the public driver, so that an error cleared in this helper is logged under the
    // function the caller knows.
    static const char* const acName = "st_ClassifyDetectedHoleType";
    // Built anew in each pass; apart from what the calls store on the body, nothing is carried
    // from pass 0 to pass 1.
    std::vector<ST_HOLE_CANDIDATE> vCandidate;
    if (st_BuildHoleCandidateRelation(pzBody, &vCandidate) != 0)
        AX_RAISE("st_BuildHoleCandidateRelation");
    if (st_BuildTemporaryHoleAttributes(pzBody, &vCandidate, dValue, iPass) != 0)
        AX_RAISE("st_BuildTemporaryHoleAttributes");
    const int iRc = st_RemoveWallPropertyOfNoReferenceFace(pzBody, &vCandidate);
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, "st_RemoveWallPropertyOfNoReferenceFace", __FILE__, __LINE__);
}

// The array goes to sphole::Take before the return code is looked at, so the raise cannot skip
// that step.
std::vector<AX_ELEMENT*> st_AllAttr(AX_ELEMENT* pzBody, bool bThrough)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = bThrough ? sp_GetAllGeneralThroughHoleAttrInBody(pzBody, &n, &apz)
                             : sp_GetAllGeneralPocketHoleAttrInBody(pzBody, &n, &apz);
    std::vector<AX_ELEMENT*> v = sphole::Take(n, apz);
    if (iRc != 0)
        AX_RAISE(bThrough ? "sp_GetAllGeneralThroughHoleAttrInBody" : "sp_GetAllGeneralPocketHoleAttrInBody");
    return v;
}

} // namespace

int st_RefineComplexHole(AX_ELEMENT* pzBody, double dDiameter)
{
    static const char* const acName = "st_RefineComplexHole";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        // The walk carries its user data as an integer, so the address of this local copy is
        // passed. It is valid only until the walk returns, and the callback must not keep it.
        double dValue = dDiameter;
        return ax_DoForAllWithData(pzBody, AX_LIST_BODY_SHELL, st_RefineComplexHoleInShell, 0,
                                   reinterpret_cast<int64_t>(&dValue));
    });
}

int st_ClassifyDetectedHoleType(AX_ELEMENT* pzBody, double dDiameter, bool bCircularHoleFlag)
{
    static const char* const acName = "st_ClassifyDetectedHoleType";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        double dTol = 0.0;
        if (ax_GetTolByIndex(0, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // All later size checks get this widened limit, st_RefineComplexHole included, which adds
        // no tolerance of its own. With a diameter of 8 and a tolerance of 0.01, an opening of
        // 8.005 is still within the limit.
        const double dValue = dDiameter + dTol;

        for (int iPass = 0; iPass < 2; ++iPass)
            st_RunPass(pzBody, dValue, iPass);

        int iRc = st_SetNonHoleProperty4NonChildParent(pzBody);
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "st_SetNonHoleProperty4NonChildParent", __FILE__, __LINE__);
        iRc = st_RefineComplexHole(pzBody, dValue);
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "st_RefineComplexHole", __FILE__, __LINE__);

        // The faces are listed once here, but their marks are read only after the next two steps
        // have run.
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace);
        const std::vector<AX_ELEMENT*> vpzFace = sphole::Take(nFace, apzFace);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");

        if (st_PropagateNonHoleArea(pzBody) != 0)
            AX_RAISE("st_PropagateNonHoleArea");
        if (st_SetRemainingAreaAsHole(pzBody) != 0)
            AX_RAISE("st_SetRemainingAreaAsHole");

        // Search type 1 is the wall mark. A face whose type cannot be read is left out instead of
        // ending the run.
        st_ElementIdSet setWall;
        for (AX_ELEMENT* pzFace : vpzFace) {
            int iType = 0;
            if (st_GetHoleSearchType(pzFace, &iType) != 0)
                continue;
            if (iType == 1)
                setWall.insert(pzFace);
        }
        if (!setWall.empty()) {
            // The set is extended in place, so added faces take part in the grouping below. After
            // a failure the grouping uses the set as the call left it.
            iRc = st_AddFringeFaces4FinalAttributeCreation(&setWall);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_AddFringeFaces4FinalAttributeCreation", __FILE__, __LINE__);
        }

        // Shared by all groups and handed to both calls below, so a later group is processed with
        // the list left by the earlier ones.
        std::vector<AX_ELEMENT*> vpzCreated;
        for (const std::vector<AX_ELEMENT*>& vpzGroup :
             sphole::ConnectedGroups(std::vector<AX_ELEMENT*>(setWall.begin(), setWall.end()))) {
            const int nGroup = static_cast<int>(vpzGroup.size());
            bool bDecided = false, bCircular = false;
            iRc = st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(nGroup, vpzGroup.data(), dValue,
                                                                     bCircularHoleFlag, &bDecided, &bCircular,
                                                                     &vpzCreated);
            if (iRc != 0) {
                ax_ErrorClear(acName, iRc, "st_DetectHoleTypeOfOneConnectedFaces4FinalDecision", __FILE__,
                              __LINE__);
                // A failed decision counts as none, whatever the call had already stored, so the
                // group can still reach the recovery.
                bDecided = false;
            }
            // A circular group that was not decided is left alone only when bCircularHoleFlag is
            // set; with the flag clear it goes on to the recovery.
            if (bDecided || (bCircularHoleFlag && bCircular))
                continue;
            iRc = st_RecoverHoleByMinimalRegion(nGroup, vpzGroup.data(), dValue, bCircularHoleFlag, &vpzCreated);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_RecoverHoleByMinimalRegion", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Deletes the attribute if one face is a strong non-target, or if no face is a target. Weak,
// target, weak, weak keeps it; four weak faces, or three targets and a strong one, lose it. An
// attribute without faces goes too, because bKeep stays false.
int st_RemoveSpecifiedGeneralHoleAttr(AX_ELEMENT** ppzHole)
{
    static const char* const acName = "st_RemoveSpecifiedGeneralHoleAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzHole && *ppzHole);
        int iType = 0;
        if (ax_GetAttrType(*ppzHole, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRc = sp_GetInforGeneralHoleAttr(*ppzHole, iType, &nFace, &apzFace, nullptr, nullptr, nullptr);
        const std::vector<AX_ELEMENT*> vpzFace = sphole::Take(nFace, apzFace);
        if (iRc != 0)
            AX_RAISE("sp_GetInforGeneralHoleAttr");
        bool bKeep = false;
        bool bStrong = false;
        for (AX_ELEMENT* pzFace : vpzFace) {
            int bNonTarget = 0, bIsStrong = 0;
            if (sp_IsNonTargetElement(pzFace, &bNonTarget, &bIsStrong) != 0)
                AX_RAISE("sp_IsNonTargetElement");
            if (!bNonTarget) {
                bKeep = true;
            } else if (bIsStrong) {
                bStrong = true;
                // One strong non-target settles the matter, so the remaining faces need not be
                // asked.
                break;
            }
        }
        if ((bStrong || !bKeep) && ax_delatr(ppzHole) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}

int st_RemoveSpecifiedGeneralHoleAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveSpecifiedGeneralHoleAttrInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        for (const bool bThrough : {true, false}) {
            // The list is complete before the first deletion, so deleting does not disturb the
            // walk. Through slots are not listed and stay. An attribute that fails is logged and
            // the others are still handled.
            for (AX_ELEMENT* pzHole : st_AllAttr(pzBody, bThrough)) {
                const int iRc = st_RemoveSpecifiedGeneralHoleAttr(&pzHole);
                if (iRc != 0)
                    ax_ErrorClear(acName, iRc, "st_RemoveSpecifiedGeneralHoleAttr", __FILE__, __LINE__);
            }
        }
        return 0;
    });
}
