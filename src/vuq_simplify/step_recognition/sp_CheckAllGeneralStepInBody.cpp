/*
 * Runs the general-step check as a chain of stages that hand their results on through attributes
 * on the body, not through arguments. The driver builds the S-brep unless it is given target
 * SFaces, searches for opposite STEdge pairs and U-shaped walls, then expands, merges and filters
 * the steps found. sp_CheckAllGeneralStepInBody starts it for a whole body.
 * sp_PresumeFacesToBeGeneralStep calls it repeatedly with a growing height limit, on SFaces of an
 * S-brep it builds once beforehand. The order of the stages matters, since each one works on the
 * attributes the earlier ones left.
 */
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"

#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/st_CheckGeneralStepWithUShapeWallAllInBody.h"
#include "vuq_simplify/step_recognition/st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"
#include "vuq_simplify/step_recognition/st_CreateStepAttributeSimple.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_simplify/step_recognition/st_MergeSimpleStepAttributes.h"
#include "vuq_simplify/step_recognition/st_MergeStepsWithSameHeightSharingSameSide.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Bits of the mask from sp_GetStepCheckMask, free to be combined: 7 runs both searches, 2 only the
// U-shape one. The expanding, merging and filtering stages run whatever the mask is.
enum : int {
    SP_GENERAL_STEP_CHECK_OPPOSITE = 1,
    SP_GENERAL_STEP_CHECK_USHAPE_CONVEX = 2,
    SP_GENERAL_STEP_CHECK_USHAPE_CONCAVE = 4,
};
// Passed to st_ExpandSideFacesAllInBody one at a time, in two separate passes with merges in
// between.
enum : int { SP_EXPAND_WITH_FILLETS = 1, SP_EXPAND_WITH_FRINGES = 2 };

// Doubling the height limit more often than this cannot help: the limit
// has long passed any box of finite faces.
const int MAX_HEIGHT_DOUBLINGS = 64;

// Copies the list into a vector, and the holder frees the array on return or raise. A null array
// gives an empty vector whatever n says.
std::vector<AX_ELEMENT*> st_AttrsOfType(AX_ELEMENT* pzBody, int iType)
{
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_GetAllAttributeTypeOwner(pzBody, iType, &n, &z.p) != 0)
        AX_RAISE("ax_GetAllAttributeTypeOwner");
    return std::vector<AX_ELEMENT*>(z.p, z.p + (z.p != nullptr ? n : 0));
}

// The convexo-concave STEdge pairs are working data of one check: those it
// made go when it ends, whichever way it ends.
class st_ConvexoConcavePairCleaner {
public:
    // Notes the ids of the pairs already on the body, so that the destructor can tell them from
    // those made later. If this listing raises, the destructor does not run, but no search has
    // started by then either.
    explicit st_ConvexoConcavePairCleaner(AX_ELEMENT* pzBody) : m_pzBody(pzBody)
    {
        for (AX_ELEMENT* pz : st_AttrsOfType(pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR))
            m_viBefore.insert(KelCompareIdElementPtr::IdOf(pz));
    }
    ~st_ConvexoConcavePairCleaner()
    {
        // Failures are only logged in here: an exception leaving a destructor while another one
        // unwinds the stack would end the program.
        static const char* const acName = "sp_CheckAllGeneralStepInBodyWithTargetSFace2";
        int n = 0;
        StAxArrayHolder<AX_ELEMENT*> z;
        if (ax_GetAllAttributeTypeOwner(m_pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR, &n, &z.p) != 0) {
            ax_Warn(acName, 99, "ax_GetAllAttributeTypeOwner");
            return;
        }
        for (int i = 0; i < n && z.p != nullptr; ++i) {
            AX_ELEMENT* pzAttr = z.p[i];
            int32_t iId = -1;
            // A pair whose id cannot be read is kept, because it cannot be told from one that was
            // there before the check.
            if (ax_getidx(pzAttr, &iId) != 0 || m_viBefore.count(iId) != 0)
                continue;
            if (ax_delatr(&pzAttr) != 0)
                ax_Warn(acName, 99, "ax_delatr");
        }
    }
    st_ConvexoConcavePairCleaner(const st_ConvexoConcavePairCleaner&) = delete;
    st_ConvexoConcavePairCleaner& operator=(const st_ConvexoConcavePairCleaner&) = delete;

private:
    AX_ELEMENT* m_pzBody;
    std::set<int32_t> m_viBefore; // ids: a handle may outlive its attribute
};

// Records a failed stage under the driver's name and returns, so the check goes on. The text reads
// like "st_MergeStepsSharingBothSide (99)".
void st_LogStage(const char* acStage, int iRc)
{
    const std::string strText = std::string(acStage) + " (" + std::to_string(iRc) + ")";
    ax_Warn("sp_CheckAllGeneralStepInBodyWithTargetSFace2", iRc, strText.c_str());
}

// The box of the group's boundary edges, or of the body when the group has
// no boundary (a closed shell); its diagonal.
double st_GroupDiagonal(AX_ELEMENT* pzBody, const double adTol[3], std::vector<AX_ELEMENT*>& vpzFace)
{
    int nEdge = 0;
    StAxArrayHolder<AX_ELEMENT*> zEdge;
    if (ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &zEdge.p) != 0)
        AX_RAISE("ax_GetBoundaryEdgesOfConnectedFaces");
    const double dInf = std::numeric_limits<double>::infinity();
    // The box starts inverted, so the first curve's box replaces both ends whatever its
    // coordinates are.
    double adMin[3] = {dInf, dInf, dInf}, adMax[3] = {-dInf, -dInf, -dInf};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int i = 0; i < nEdge && zEdge.p != nullptr; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adLo[3], adHi[3];
        if (nwBoxNbs2(&zTol, pzCurve, 3, adLo, adHi) != 0)
            AX_RAISE("nwBoxNbs2");
        for (int k = 0; k < 3; ++k) {
            // Both ends of the curve's box enter the minimum and the maximum, so the result does
            // not depend on which of adLo and adHi is the larger.
            adMin[k] = std::fmin(adMin[k], std::fmin(adLo[k], adHi[k]));
            adMax[k] = std::fmax(adMax[k], std::fmax(adLo[k], adHi[k]));
        }
    }
    // Without an edge the box would still be inverted and its diagonal infinite, and the caller's
    // height limit would then be bounded by the count of doublings alone.
    if (nEdge < 1) {
        double aadBox[2][3];
        if (ax_GetBodyMinMaxBox(reinterpret_cast<_AX_BODY*>(pzBody), aadBox) != 0)
            AX_RAISE("ax_GetBodyMinMaxBox");
        for (int k = 0; k < 3; ++k) {
            adMin[k] = aadBox[0][k];
            adMax[k] = aadBox[1][k];
        }
    }
    // A box of 3 by 2 by 1 gives sqrt(9 + 4 + 1), about 3.74.
    double dSq = 0.0;
    for (int k = 0; k < 3; ++k)
        dSq += (adMin[k] - adMax[k]) * (adMin[k] - adMax[k]);
    return std::sqrt(dSq);
}

} // namespace

int sp_CheckAllGeneralStepInBodyWithTargetSFace2(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                 int bExtraMerge, int iSearchOption, int nTargetSFace,
                                                 AX_ELEMENT* const* apzTargetSFace, bool bRebuild)
{
    static const char* const acName = "sp_CheckAllGeneralStepInBodyWithTargetSFace2";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        AX_CHECK(nTargetSFace < 1 || apzTargetSFace != nullptr);
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzBody, &bNonTarget, nullptr) != 0)
            AX_RAISE("sp_IsNonTargetElement");
        // Decided before the S-brep is touched, so a marked body keeps the one it has.
        if (bNonTarget != 0)
            return 0;
        // The targets are SFaces of the present S-brep: a rebuild would
        // leave them pointing at deleted elements.
        if (nTargetSFace >= 1 && bRebuild)
            AX_RAISE("target SFaces cannot be kept through a rebuild of the S-brep");
        // The number of targets alone decides this: with none the S-brep is built anew even when
        // bRebuild is false, as it is for sp_CheckAllGeneralStepInBody.
        if (nTargetSFace < 1 &&
            ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, sp_GetSbrepFilletRadius(), 20.0, 1, 1) != 0)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        // Has to stand before the first search: pairs made after this point are deleted on a
        // normal return and on a raise from any later stage.
        const st_ConvexoConcavePairCleaner zCleaner(pzBody);
        const int iMode = sp_GetStepCheckMask();
        if ((iMode & SP_GENERAL_STEP_CHECK_OPPOSITE) != 0) {
            // A failure of this search or of the step creation after it ends the check with 99.
            // The stages further down only log theirs, and the next stage works with the
            // attributes that are there.
            if (st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody(pzBody, dHeightLimit, dAngleTol, iSearchOption,
                                                                     nTargetSFace, apzTargetSFace) != 0)
                AX_RAISE("st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody");
            if (st_CreateStepAttributeSimple(pzBody) != 0)
                AX_RAISE("st_CreateStepAttributeSimple");
            if (const int iRc = st_MergeSimpleStepAttributes(pzBody))
                st_LogStage("st_MergeSimpleStepAttributes", iRc);
            if (bExtraMerge != 0)
                if (const int iRc = st_MergeConsequtiveStepAttributes(pzBody))
                    st_LogStage("st_MergeConsequtiveStepAttributes", iRc);
        }
        // Either bit starts the same search, which receives neither the mask nor the target
        // SFaces, so it is asked about the whole body even when targets were given.
        if ((iMode & (SP_GENERAL_STEP_CHECK_USHAPE_CONVEX | SP_GENERAL_STEP_CHECK_USHAPE_CONCAVE)) != 0)
            if (const int iRc = st_CheckGeneralStepWithUShapeWallAllInBody(pzBody, dHeightLimit, dAngleTol))
                st_LogStage("st_CheckGeneralStepWithUShapeWall", iRc);
        // The fringe pass comes before the merge of steps sharing both sides, the fillet pass
        // after the merges, so the merges see sides that this check has not yet expanded over
        // fillets.
        if (const int iRc = st_ExpandSideFacesAllInBody(pzBody, SP_EXPAND_WITH_FRINGES))
            st_LogStage("st_ExpandSideFacesAllInBody", iRc);
        if (const int iRc = st_MergeStepsSharingBothSide(pzBody))
            st_LogStage("st_MergeStepsSharingBothSide", iRc);
        if (bExtraMerge != 0)
            if (const int iRc = st_MergeStepsWithSameHeightSharingSameSide(pzBody))
                st_LogStage("st_MergeStepsWithSameHeightSharingSameSide", iRc);
        if (const int iRc = st_ExpandSideFacesAllInBody(pzBody, SP_EXPAND_WITH_FILLETS))
            st_LogStage("st_ExpandSideFacesAllInBody", iRc);
        // Comes last so that it judges the wall lists as merging and expanding left them.
        if (const int iRc = st_RemoveSpecifiedGeneralStepAttrInBody(pzBody))
            st_LogStage("st_RemoveSpecifiedGeneralStepAttrInBody", iRc);
        return 0;
    });
}

// With fewer than one target this still makes a new S-brep, which invalidates SFace handles the
// caller may hold.
int sp_CheckAllGeneralStepInBodyWithTargetSFace(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                int bExtraMerge, int nTargetSFace, AX_ELEMENT* const* apzTargetSFace)
{
    return sp_CheckAllGeneralStepInBodyWithTargetSFace2(pzBody, dHeightLimit, dAngleTol, bExtraMerge, 1,
                                                        nTargetSFace, apzTargetSFace, false);
}

int sp_CheckAllGeneralStepInBody(AX_ELEMENT* pzBody, double dHeightLimit)
{
    return KXU_GUARD_RC("sp_CheckAllGeneralStepInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        if (ax_GetDebugLevel() > 0) {
            int32_t iId = 0;
            if (ax_getidx(pzBody, &iId) != 0)
                AX_RAISE("ax_getidx");
            char acBodyName[81] = {0};
            // The name only serves the message, so a failure to read it leaves empty brackets. A
            // body without a readable id fails the call instead.
            if (ax_GetBodyName(reinterpret_cast<_AX_BODY*>(pzBody), acBodyName) != 0)
                acBodyName[0] = '\0';
            char acMessage[160];
            std::snprintf(acMessage, sizeof(acMessage), "  Checking general step in Body [%ld] (%s)",
                          static_cast<long>(iId), acBodyName);
            ax_ReportStatus(acMessage);
        }
        // Any non-zero result of the driver is returned as 99. No target is passed, which makes
        // the driver build the S-brep and look at the whole body.
        return sp_CheckAllGeneralStepInBodyWithTargetSFace(pzBody, dHeightLimit, -1.0, 1, 0, nullptr) == 0 ? 0 : 99;
    });
}

int sp_PresumeFacesToBeGeneralStep(AX_ELEMENT* pzBody, double dFilletCheck0, double dFilletCheck1,
                                   double dInitHeight, int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("sp_PresumeFacesToBeGeneralStep", 99, [&] {
        // Zero would stay zero under doubling and a negative limit would only fall. Written as a
        // negated comparison, the test also turns away NaN. It comes before the pointer check, so
        // a null body with no faces returns 0.
        if (!(dInitHeight > 0.0) || nFace <= 0)
            return 0;
        AX_CHECK(pzBody && apzFace);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Built once for all groups and rounds: the SFaces looked up below point into this S-brep,
        // and the calls that take them as targets do not rebuild it.
        if (ax_CreateShellSbrepStructureInBody2(pzBody, dFilletCheck0, sp_GetSbrepFilletRadius(), dFilletCheck1, 1,
                                                1) != 0)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        std::vector<AX_ELEMENT*> vpzInput(apzFace, apzFace + nFace);
        int nGroup = 0;
        StAxArrayHolder<int> zSize;
        AX_ELEMENT*** appzGroup = nullptr;
        if (ax_ClassifyFacesIntoConnectedFaces(nFace, vpzInput.data(), &nGroup, &zSize.p, &appzGroup) != 0)
            AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
        std::vector<std::vector<AX_ELEMENT*>> vvpzGroup;
        {
            // The outer array and each group's array are freed separately. The group arrays are
            // all in holders before the copying starts, because emplace_back may throw.
            const StAxArrayHolder<AX_ELEMENT**> zGroups(appzGroup);
            std::vector<StAxArrayHolder<AX_ELEMENT*>> vzGroup(appzGroup != nullptr ? nGroup : 0);
            for (size_t g = 0; g < vzGroup.size(); ++g)
                vzGroup[g].p = appzGroup[g];
            for (size_t g = 0; g < vzGroup.size(); ++g)
                if (vzGroup[g].p != nullptr && zSize.p != nullptr)
                    vvpzGroup.emplace_back(vzGroup[g].p, vzGroup[g].p + zSize.p[g]);
        }
        for (std::vector<AX_ELEMENT*>& vpzGroup : vvpzGroup) {
            std::vector<AX_ELEMENT*> vpzSFace;
            st_ElementIdSet zSeenSFace;
            for (AX_ELEMENT* pzFace : vpzGroup) {
                AX_ELEMENT* pzSFace = nullptr;
                // Only a positive code is a failure. A face for which no SFace comes back is left
                // out of the targets, yet it still has to become a wall for its group to count as
                // covered.
                if (ax_GetFaceSFace(pzFace, &pzSFace) > 0)
                    AX_RAISE("ax_GetFaceSFace");
                // Faces can share an SFace, so only the first sight of each one adds a target.
                if (pzSFace != nullptr && zSeenSFace.insert(pzSFace).second)
                    vpzSFace.push_back(pzSFace);
            }
            // Must not reach the check: zero targets means the whole body there, and the rebuild
            // would delete the SFaces that the remaining groups look up.
            if (vpzSFace.empty())
                continue;
            const st_ElementIdSet zGroupFace(vpzGroup.begin(), vpzGroup.end());
            const double dDiagonal = st_GroupDiagonal(pzBody, adTol, vpzGroup);
            double dHeight = dInitHeight;
            // With a diagonal of 3 and a start of 0.5 the limits tried are 0.5, 1, 2 and 4, since
            // 8 is no longer below 6. A start at or above twice the diagonal runs no check at all.
            // The round count allows one check at the start value and one after each of 64
            // doublings.
            for (int iRound = 0; iRound <= MAX_HEIGHT_DOUBLINGS && dHeight < 2.0 * dDiagonal; ++iRound) {
                if (sp_CheckAllGeneralStepInBodyWithTargetSFace(pzBody, dHeight, -1.0, 1,
                                                                static_cast<int>(vpzSFace.size()),
                                                                vpzSFace.data()) != 0)
                    AX_RAISE("sp_CheckAllGeneralStepInBodyWithTargetSFace");
                int nStep = 0;
                StAxArrayHolder<AX_ELEMENT*> zStep;
                if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
                    AX_RAISE("sp_GetAllGeneralStepAttrInBody");
                // Walls are collected from every general step on the body, whichever round or
                // group it came from.
                st_ElementIdSet zWall;
                for (int i = 0; i < nStep && zStep.p != nullptr; ++i) {
                    int nWall = 0;
                    StAxArrayHolder<AX_ELEMENT*> zWalls;
                    if (sp_GetInfoGeneralStepAttr(zStep.p[i], &nWall, &zWalls.p, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr) != 0)
                        AX_RAISE("sp_GetInfoGeneralStepAttr");
                    zWall.insert(zWalls.p, zWalls.p + (zWalls.p != nullptr ? nWall : 0));
                }
                bool bCovered = true;
                for (AX_ELEMENT* pzFace : zGroupFace)
                    bCovered = bCovered && zWall.count(pzFace) != 0;
                if (bCovered)
                    break;
                // A group still uncovered when the limit runs out is no failure: the function goes
                // on to the next group and returns 0, so 0 does not promise that each face became
                // a wall.
                dHeight *= 2.0;
            }
        }
        return 0;
    });
}

int st_RemoveSpecifiedGeneralStepAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveSpecifiedGeneralStepAttrInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        StAxArrayHolder<AX_ELEMENT*> zStep;
        if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
            AX_RAISE("sp_GetAllGeneralStepAttrInBody");
        // The steps are listed before any is deleted, so the loop runs over its own array. A
        // failed deletion ends it with 99, and the steps deleted before stay deleted.
        for (int i = 0; i < nStep && zStep.p != nullptr; ++i) {
            AX_ELEMENT* pzStep = zStep.p[i];
            if (st_IsStepWithNonTargetElement(pzStep) && ax_delatr(&pzStep) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}

// The guarded part gives 0 for a step to drop, 1 for one to keep and 99 on failure, and only 0
// becomes true, so a step that cannot be read is kept.
bool st_IsStepWithNonTargetElement(AX_ELEMENT* pzStep)
{
    const int iRc = KXU_GUARD_RC("st_IsStepWithNonTargetElement", 99, [&] {
        int nWall = 0;
        StAxArrayHolder<AX_ELEMENT*> zWall;
        if (sp_GetInfoGeneralStepAttr(pzStep, &nWall, &zWall.p, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) != 0)
            AX_RAISE("sp_GetInfoGeneralStepAttr");
        bool bTarget = false;
        // A strong mark decides at once, a weak one only fails to count as a target. Marks of
        // target and strong give 0, weak and target give 1, weak and weak give 0. A step without
        // walls has no target either and gives 0.
        for (int i = 0; i < nWall && zWall.p != nullptr; ++i) {
            int bNonTarget = 0, bStrong = 0;
            if (sp_IsNonTargetElement(zWall.p[i], &bNonTarget, &bStrong) != 0)
                AX_RAISE("sp_IsNonTargetElement");
            if (bNonTarget == 0)
                bTarget = true;
            else if (bStrong != 0)
                return 0;
        }
        return bTarget ? 1 : 0;
    });
    return iRc == 0;
}
