/*
 * Removes grooves, singly or all in one body, by taking out their walls and bottoms while the top
 * faces serve as candidates for closing the opening. First the attribute is adjusted: walls that
 * are too large are dropped from it and the bottoms are divided near the walls. The single removal
 * then acts on the faces directly and can be taken back as a whole; the whole-body removal groups
 * grooves with connected walls, stores face ids and removes group by group. The detection and the
 * removal pass data to callbacks through shared state that is set only for a scope.
 */
#include "vuq_simplify/step_removal/sp_RemoveGroove.h"

#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"

#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"
#include "vuq_simplify/step_removal/st_BreakClosedFacesAroundFacesGroup.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using steprm::Data;
using steprm::Faces;
using steprm::NewArray;

namespace {

// The common-edge set that the edge filter of the detection reads.
st_ElementIdSet& CommonEdgeSet()
{
    // The filter callback receives only an edge, so the set has to live outside the detection.
    // There is one set for the whole process: two detections must not overlap, because the end of
    // one empties the set for the other.
    static st_ElementIdSet s_set;
    return s_set;
}

int IsCommonEdge(AX_ELEMENT* pzEdge)
{
    return CommonEdgeSet().count(pzEdge) != 0 ? 1 : 0;
}

// The bridge-face connection switch set for the scope.
class BridgeSwitchScope {
public:
    // The old value is read before the body sets the new one, so nested scopes unwind correctly: a
    // switch at 0, set to 1 here, is 0 again afterwards.
    explicit BridgeSwitchScope(int iValue) : m_iSaved(sp_GetParallelBridgeSwitch())
    {
        sp_SetParallelBridgeSwitch(iValue);
    }
    ~BridgeSwitchScope() { sp_SetParallelBridgeSwitch(m_iSaved); }
    BridgeSwitchScope(const BridgeSwitchScope&) = delete;
    BridgeSwitchScope& operator=(const BridgeSwitchScope&) = delete;

private:
    int m_iSaved;
};

// Temporary loops and pair attributes of the detection, deleted on every
// way out.
struct DetectionWork {
    Faces vLoop;
    Faces vPair;
    DetectionWork() = default;
    // A copy would delete the same loops and pairs a second time.
    DetectionWork(const DetectionWork&) = delete;
    DetectionWork& operator=(const DetectionWork&) = delete;
    ~DetectionWork()
    {
        // The pairs were collected from the temporary loops, so they are deleted first, while
        // those loops still exist.
        for (AX_ELEMENT*& pzPair : vPair)
            if (pzPair != nullptr && ax_delatr(&pzPair) != 0)
                ax_Warn("st_DetectTooLargeWall2BeExcludedFromRemoval", 31, "ax_delatr");
        for (AX_ELEMENT* pzLoop : vLoop)
            if (pzLoop != nullptr && ax_dellop(0, pzLoop) != 0)
                ax_Warn("KtpAutoTempLoopArray::Free", 11, "ax_dellop");
        // Keeps edge pointers from staying in the static set after the detection, when the edges
        // may be gone.
        CommonEdgeSet().clear();
    }
};

// Takes edges and adds their lengths in space; an empty list gives 0.0. A negative value means
// that no length could be computed, and it raises, because adding it would silently shorten the
// sum.
double Uvc3DLength(const Faces& vEdge)
{
    double dSum = 0.0;
    for (AX_ELEMENT* pzEdge : vEdge) {
        const double dLength = sp_CalcUvc3DCurveLength(pzEdge);
        if (dLength < 0.0)
            AX_RAISE("sp_CalcUvc3DCurveLength");
        dSum += dLength;
    }
    return dSum;
}

// Removes the faces with the top faces as the other side; the chooser and
// the set come back whatever the removal did.
int RemoveWithTops(Faces& vFace, const st_ElementIdSet& setTop)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    // The set is filled before the chooser that reads it is installed, and on the way out the
    // chooser goes first, so it is never active without its set.
    KspAutoOtherSideFaceSet zOther(setTop);
    KspAutoRestorePriorFaceFunction zChooser(st_ChoosePriorFaceFromAnotherSideFaces);
    // All faces go in one call, without the split into connected groups that st_RemoveFacesWithFix
    // makes.
    return ax_RemoveFacesWithFix3(adTol, static_cast<int>(vFace.size()), Data(vFace),
                                  st_GetRemovalFillMode(ST_STEP_TYPE_GROOVE), 0, 0, 1, 0, nullptr, nullptr);
}

} // namespace

// Looks for walls that are out of proportion to the groove. Walls facing each other across the
// bottom are compared in width and in length along the bottom; then each measured wall that is
// left is compared with its own perimeter. It returns 0 with an empty set when there is no bottom,
// and -1 when walls and bottoms share no edge.
int st_DetectTooLargeWall2BeExcludedFromRemoval(AX_ELEMENT* pzAttr, int nWall, AX_ELEMENT** apzWall, int nBottom,
                                                AX_ELEMENT** apzBottom, int, AX_ELEMENT**,
                                                st_ElementIdSet* psetExclude)
{
    static const char* const acName = "st_DetectTooLargeWall2BeExcludedFromRemoval";
    (void)pzAttr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (psetExclude == nullptr)
            AX_RAISE("psetExclude");
        psetExclude->clear();
        if (nBottom <= 0)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const Faces vWall(apzWall, apzWall + std::max(nWall, 0));
        const Faces vBottom(apzBottom, apzBottom + nBottom);
        const st_ElementIdSet setBottom(vBottom.begin(), vBottom.end());
        // Declared before the first loop is made, so that a raise anywhere below still deletes the
        // loops and pairs made so far.
        DetectionWork zWork;
        // The bottoms are treated as one region, so the loops run around all of them together and
        // not around each bottom face.
        for (Faces vEdge : steprm::BoundaryLoops(vBottom)) {
            AX_ELEMENT* pzLoop = nullptr;
            int bOpen = 0;
            if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), Data(vEdge), &pzLoop, &bOpen) != 0 ||
                pzLoop == nullptr)
                AX_RAISE("ax_CreateTemporaryLoop");
            zWork.vLoop.push_back(pzLoop);
        }
        const Faces vCommon = steprm::CommonEdges(vWall, vBottom);
        // Without a shared edge no wall can be measured from the bottom. The caller treats this
        // like a failed detection and keeps all walls.
        if (vCommon.empty())
            return -1;
        // Must be filled before the search, which reads it through IsCommonEdge to limit itself to
        // edges where a wall meets a bottom.
        CommonEdgeSet() = st_ElementIdSet(vCommon.begin(), vCommon.end());
        int iRc = 0;
        {
            // The filter ends with this block. st_CalcFaceWidthFromEdge runs a pair search of its
            // own further down, on wall edges that mostly lie away from the bottom, and must not
            // find this filter still in force.
            KspAutoRestoreOppositeEdgeFilter zFilter(IsCommonEdge);
            iRc = sp_CollectOppositeSideUvcFromBoundary(static_cast<int>(zWork.vLoop.size()), Data(zWork.vLoop),
                                                        setBottom, -1.0, &zWork.vPair);
        }
        if (iRc != 0)
            AX_RAISE("sp_CollectOppositeSideUvcFromBoundary");
        // Holds the largest width seen for each wall, since a wall can occur in several pairs.
        std::map<AX_ELEMENT*, double, KelCompareIdElementPtr> mdWidth;
        for (AX_ELEMENT* pzPair : zWork.vPair) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            AX_ELEMENT* apzW[2] = {nullptr, nullptr};
            double adW[2] = {0, 0}, adC[2] = {0, 0};
            bool bOnWalls = true;
            // Goes from each curve of the pair to its edge and across it to the face outside the
            // bottoms, which should be a wall.
            for (int k = 0; k < 2 && bOnWalls; ++k) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(apzUvc[k], &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                AX_ELEMENT* pzOut = nullptr;
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setBottom, 2, &pzOut) > 0)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                // A side without an outer face, or with one that is not a listed wall, makes the
                // pair useless for a comparison, which needs a wall on both sides. This is not an
                // error, and the next pair is tried.
                if (pzOut == nullptr || ax_GetUvcFace(pzOut, &apzW[k]) != 0 || !steprm::Contains(vWall, apzW[k])) {
                    bOnWalls = false;
                    break;
                }
                if (st_CalcFaceWidthFromEdge(apzW[k], pzEdge, &adW[k]) != 0)
                    AX_RAISE("st_CalcFaceWidthFromEdge");
                // emplace leaves an existing entry alone and returns it, so the larger width is
                // kept. The first wall of a pair is entered even when the second side turns out
                // not to be a wall; it then misses the comparison but still gets the perimeter
                // test below.
                double& dKept = mdWidth.emplace(apzW[k], adW[k]).first->second;
                dKept = std::max(dKept, adW[k]);
                // The length covers every edge this wall shares with any of the bottoms, not only
                // the edge of the present pair.
                adC[k] = Uvc3DLength(steprm::CommonEdges(Faces{apzW[k]}, vBottom));
            }
            if (!bOnWalls)
                continue;
            // Both an absolute and a relative gap are needed. Widths 5 and 2 exclude the first
            // wall, since they differ by 3 and 5 is more than 4; widths 3 and 2 exclude none, as 3
            // is not more than 4; widths 0.25 and 0.1 exclude none, as they differ by only 0.15.
            if (std::fabs(adW[0] - adW[1]) > 0.2) {
                if (adW[0] > 2 * adW[1])
                    psetExclude->insert(apzW[0]);
                else if (adW[1] > 2 * adW[0])
                    psetExclude->insert(apzW[1]);
            }
            // The same test on the length along the bottom, made whatever the width test found.
            // One pair can therefore lose both walls: widths 5 and 2 exclude the first, lengths 1
            // and 4 the second.
            if (std::fabs(adC[0] - adC[1]) > 0.2) {
                if (adC[0] > 2 * adC[1])
                    psetExclude->insert(apzW[0]);
                else if (adC[1] > 2 * adC[0])
                    psetExclude->insert(apzW[1]);
            }
        }
        // Walls that no pair reached have no width and are kept without this test.
        for (AX_ELEMENT* pzWall : vWall) {
            const auto it = mdWidth.find(pzWall);
            if (it == mdWidth.end() || psetExclude->count(pzWall) != 0)
                continue;
            const Faces vShared = steprm::CommonEdges(Faces{pzWall}, vBottom);
            if (vShared.empty()) {
                psetExclude->insert(pzWall);
                continue;
            }
            const Faces vAll = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectAllEdgeInFace(pzWall, pn, papz);
            });
            const double dT = Uvc3DLength(vAll);
            // A perimeter this short would make the quotient below meaningless, so the wall is
            // kept.
            if (dT < adTol[1])
                continue;
            // For a rectangular wall standing on the bottom, the shared length plus the width is
            // half the perimeter and the quotient is 1: length 10 and width 2 with perimeter 24
            // give 24 / 24. If the wall runs on beyond the groove and its perimeter is 40, the
            // quotient is 24 / 40 = 0.6 and the wall is excluded.
            if ((Uvc3DLength(vShared) + it->second) * 2.0 / dT < 0.75)
                psetExclude->insert(pzWall);
        }
        return 0;
    });
}

// Changes the attribute first and the body second: excluded walls leave the attribute, then the
// bottoms are divided so that only the part near the walls belongs to the groove. It must run
// before the faces to remove are listed, and the whole-body removal runs it for all grooves before
// it groups them.
int st_ModifyGrooveAttr4Removal(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ModifyGrooveAttr4Removal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        steprm::Groove zGroove = steprm::ReadGroove(pzAttr);
        st_ElementIdSet setWall(zGroove.vWall.begin(), zGroove.vWall.end());
        st_ElementIdSet setExclude;
        if (st_DetectTooLargeWall2BeExcludedFromRemoval(
                pzAttr, static_cast<int>(zGroove.vWall.size()), Data(zGroove.vWall),
                static_cast<int>(zGroove.vBottom.size()), Data(zGroove.vBottom), static_cast<int>(zGroove.vTop.size()),
                Data(zGroove.vTop), &setExclude) != 0) {
            ax_Warn(acName, 11, "st_DetectTooLargeWall2BeExcludedFromRemoval");
            // A failed detection costs only the exclusion: the set may be partly filled, so it is
            // emptied and every wall stays in the groove.
            setExclude.clear();
        }
        Faces vExclude(setExclude.begin(), setExclude.end());
        // Zero new faces are given as the replacement, so the excluded walls are just taken out of
        // the attribute.
        if (!vExclude.empty() &&
            sp_ReplaceWallFaceOfGrooveAttr(pzAttr, static_cast<int>(vExclude.size()), Data(vExclude), 0, nullptr) != 0)
            AX_RAISE("sp_ReplaceWallFaceOfGrooveAttr");
        // With every wall excluded there is nothing left to divide the bottoms along. The test is
        // also true for a groove that had no walls, because all_of holds for an empty range.
        if (std::all_of(setWall.begin(), setWall.end(), [&](AX_ELEMENT* p) { return setExclude.count(p) != 0; }))
            return 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // A quarter of the groove height, but at least tolerance 0: with a tolerance of 0.01, a
        // height of 2 gives 0.5, while a height of 0.02 gives 0.01 instead of 0.005.
        const double d = std::max(dTol0, 0.25 * zGroove.dHeight);
        const std::vector<AX_ELEMENT*> vAttr{pzAttr};
        for (AX_ELEMENT* pzBottom : zGroove.vBottom)
            if (sp_BreakOneFaceByRegionRelated2Attribute(d, vAttr, pzBottom, setWall, nullptr, nullptr, nullptr) > 0)
                ax_Warn(acName, 12, "sp_BreakOneFaceByRegionRelated2Attribute");
        return 0;
    });
}

// Lists the walls first and the bottoms after them; the top faces are handed over separately and
// are not removed. With bModify 0 it only reads the attribute, otherwise it first changes both the
// attribute and the body.
int st_DetermineFaces2RemoveFromGrooveAttr(AX_ELEMENT* pzAttr, int* piNumFace2Remove, AX_ELEMENT*** papzFace2Remove,
                                           int* piNumTopFace, AX_ELEMENT*** papzTopFace, int bModify)
{
    static const char* const acName = "st_DetermineFaces2RemoveFromGrooveAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piNumFace2Remove == nullptr || papzFace2Remove == nullptr)
            AX_RAISE("piNumFace2Remove");
        *piNumFace2Remove = 0;
        // Comes before the attribute is read, because it can change the wall and bottom lists.
        if (bModify != 0 && st_ModifyGrooveAttr4Removal(pzAttr) != 0)
            AX_RAISE("st_ModifyGrooveAttr4Removal");
        const steprm::Groove zGroove = steprm::ReadGroove(pzAttr);
        Faces vRemove = zGroove.vWall;
        // A groove left without walls is no longer removed at all, so its bottoms are not listed
        // either.
        if (!zGroove.vWall.empty())
            vRemove.insert(vRemove.end(), zGroove.vBottom.begin(), zGroove.vBottom.end());
        AX_ELEMENT** apzRemove = NewArray(vRemove);
        if (piNumTopFace != nullptr && papzTopFace != nullptr) {
            // The caller does not have the first array yet, so it must be freed here if the second
            // allocation throws.
            try {
                *papzTopFace = NewArray(zGroove.vTop);
            } catch (...) {
                ax_free(reinterpret_cast<void**>(&apzRemove));
                throw;
            }
            *piNumTopFace = static_cast<int>(zGroove.vTop.size());
        }
        *piNumFace2Remove = static_cast<int>(vRemove.size());
        *papzFace2Remove = apzRemove;
        return 0;
    });
}

// The removal of one groove without any undo; sp_RemoveGroove adds that. The face pointers go
// straight from the listing to the removal without a lookup by id, because nothing divides or
// removes faces in between. A step added there would need ids.
static int st_RemoveGrooveRun(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "sp_RemoveGroove";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        _AX_BODY* const pzBody = steprm::BodyOf(pzAttr);
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 99, "ax_SetCurrentBody");
        // Before anything divides the closed faces around the feature.
        KspClosedFacesToReclose zClosedFaces;
        const Faces vAround = steprm::FeatureFacesAndNeighbours(Faces{pzAttr}, ST_STEP_TYPE_GROOVE);
        if (zClosedFaces.Record(pzBody, steprm::ReachInBody(pzBody), &vAround) != 0)
            ax_Warn(acName, 12, "KspClosedFacesToReclose::Record");
        int nRemove = 0, nTop = 0;
        AX_ELEMENT** apzRemove = nullptr;
        AX_ELEMENT** apzTop = nullptr;
        // The last argument lets the attribute be adjusted here. That divides bottoms, which is
        // why the closed faces are recorded before this call.
        const int iRc = st_DetermineFaces2RemoveFromGrooveAttr(pzAttr, &nRemove, &apzRemove, &nTop, &apzTop, 1);
        Faces vRemove = st_Take(nRemove, apzRemove);
        const Faces vTop = st_Take(nTop, apzTop);
        if (iRc != 0)
            return ax_Fail(acName, 99, "st_DetermineFaces2RemoveFromGrooveAttr");
        StSplitEdgeJoiner zJoiner(pzBody);
        if (RemoveWithTops(vRemove, st_ElementIdSet(vTop.begin(), vTop.end())) != 0)
            return ax_Fail(acName, 99, "ax_RemoveFacesWithFix3");
        // The groove is already gone at this point, so a failure to join or to reclose is logged
        // and the removal stands.
        if (zJoiner.Join() != 0)
            ax_Warn(acName, 11, "StSplitEdgeJoiner::Join");
        if (zClosedFaces.Reclose(pzBody) != 0)
            ax_Warn(acName, 13, "KspClosedFacesToReclose::Reclose");
        return 0;
    });
}

int sp_RemoveGroove(AX_ELEMENT* pzAttr)
{
    return ksp_RunOrTakeBack("sp_RemoveGroove", ksp_BodyOfElement(pzAttr), SP_REMOVE_GROOVE_RC_NON_FINITE,
                             [&] { return st_RemoveGrooveRun(pzAttr); });
}

// Spreads out from each groove not yet visited, from walls to connected walls. If A touches B and
// B touches C, all three form one group although A and C do not touch. A groove reached this way
// joins the group even when it is not in apzAttr.
int st_GroupGrooveByConnectionOfWall(int nAttr, AX_ELEMENT** apzAttr, std::vector<st_ElementIdSet>* pvGroup)
{
    static const char* const acName = "st_GroupGrooveByConnectionOfWall";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pvGroup == nullptr)
            AX_RAISE("pvGroup");
        pvGroup->clear();
        st_ElementIdSet setVisited;
        for (int i = 0; i < nAttr; ++i) {
            AX_ELEMENT* const pzSeed = apzAttr[i];
            // Null entries are allowed: the whole-body removal sets an attribute to null when its
            // adjustment failed.
            if (pzSeed == nullptr || setVisited.count(pzSeed) != 0)
                continue;
            st_ElementIdSet setGroup{pzSeed};
            setVisited.insert(pzSeed);
            st_ElementIdSet setFront;
            for (AX_ELEMENT* pzWall : steprm::ReadGroove(pzSeed).vWall)
                setFront.insert(pzWall);
            while (!setFront.empty()) {
                st_ElementIdSet setNext;
                for (AX_ELEMENT* pzFace : steprm::ConnectedFaces(Faces(setFront.begin(), setFront.end()))) {
                    for (AX_ELEMENT* pzOther : steprm::RelatedGrooves(pzFace)) {
                        // A groove enters the group once, and only a new one adds walls to the
                        // next front, so the front runs empty and the loop ends even when the
                        // walls form a ring.
                        if (setGroup.count(pzOther) != 0)
                            continue;
                        const Faces vWall = steprm::ReadGroove(pzOther).vWall;
                        // The face can belong to the other groove as a bottom or a top; only a
                        // shared role as wall links the two.
                        if (!steprm::Contains(vWall, pzFace))
                            continue;
                        setNext.insert(vWall.begin(), vWall.end());
                        setGroup.insert(pzOther);
                        setVisited.insert(pzOther);
                    }
                }
                setFront.swap(setNext);
            }
            pvGroup->push_back(setGroup);
        }
        return 0;
    });
}

// Works in phases over the whole body: adjust all grooves, group them, note the faces by id,
// divide the closed faces around them, and only then remove. Each removal can make pointers to
// other faces stale, so nothing but ids crosses from one phase to the next. There is no take-back
// here; after a failure, groups removed earlier stay removed.
int st_RemoveAllGrooveInOneWorkBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_RemoveAllGrooveInOneWorkBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 99, "ax_SetCurrentBody");
        if (st_BreakClosedEdgesRelated2StepAllInBody(pzBody, ST_STEP_TYPE_GROOVE) != 0)
            ax_Warn(acName, 11, "st_BreakClosedEdgesRelated2StepAllInBody");
        Faces vAttr = steprm::AttributesOfType(pzBody, ST_STEP_TYPE_GROOVE);
        for (AX_ELEMENT*& pzAttr : vAttr)
            if (st_ModifyGrooveAttr4Removal(pzAttr) != 0) {
                ax_Warn(acName, 12, "st_ModifyGrooveAttr4Removal");
                // The entry is kept as null instead of being erased, and the grouping skips it as
                // a starting point.
                pzAttr = nullptr;
            }
        std::vector<st_ElementIdSet> vGroup;
        if (st_GroupGrooveByConnectionOfWall(static_cast<int>(vAttr.size()), Data(vAttr), &vGroup) != 0)
            return ax_Fail(acName, 99, "st_GroupGrooveByConnectionOfWall");
        struct Record {
            std::vector<int32_t> viRemove, viTop;
        };
        std::vector<Record> vRecord;
        for (const st_ElementIdSet& setGroup : vGroup) {
            Record zRecord;
            for (AX_ELEMENT* pzAttr : setGroup) {
                int nRemove = 0, nTop = 0;
                AX_ELEMENT** apzRemove = nullptr;
                AX_ELEMENT** apzTop = nullptr;
                // The last argument is 0 because the adjustment was already made above; another
                // one would divide the bottoms again.
                const int iRc = st_DetermineFaces2RemoveFromGrooveAttr(pzAttr, &nRemove, &apzRemove, &nTop, &apzTop, 0);
                const Faces vRemove = st_Take(nRemove, apzRemove);
                const Faces vTop = st_Take(nTop, apzTop);
                if (iRc != 0) {
                    ax_Warn(acName, 13, "st_DetermineFaces2RemoveFromGrooveAttr");
                    continue;
                }
                if (vRemove.empty())
                    continue;
                // Two grooves of a group can share a face, so an id may be listed twice; the sets
                // built from these lists later keep it once.
                for (AX_ELEMENT* p : vRemove)
                    zRecord.viRemove.push_back(steprm::IdOf(p));
                for (AX_ELEMENT* p : vTop)
                    zRecord.viTop.push_back(steprm::IdOf(p));
            }
            // A group in which nothing was found to remove still gets a record, and its empty face
            // set is passed over below.
            vRecord.push_back(zRecord);
        }
        // The division is given the faces of all groups at once, before the first removal, so that
        // no group is removed while closed faces around another are still to be divided.
        st_ElementIdSet setAll;
        for (const Record& z : vRecord)
            for (int32_t iId : z.viRemove)
                if (AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                    setAll.insert(p);
        if (st_BreakClosedFacesAroundFacesGroup(pzBody, setAll) != 0)
            ax_Warn(acName, 14, "st_BreakClosedFacesAroundFacesGroup");

        BridgeSwitchScope zBridge(1);
        // Every group is tried; a failed one fails the body, so that a trial
        // never keeps a half-done removal as a done one.
        int iResult = 0;
        for (const Record& z : vRecord) {
            st_ElementIdSet setFace;
            bool bAll = true;
            // Looked up afresh for each group, because the groups before it have changed the body.
            // One missing id is enough to stop: with five of six faces found, none of them is
            // removed.
            for (int32_t iId : z.viRemove) {
                AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId);
                if (p == nullptr) {
                    bAll = false;
                    break;
                }
                setFace.insert(p);
            }
            // A face consumed by an earlier removal: the group is passed over.
            if (setFace.empty() || !bAll)
                continue;
            // Missing top faces do not stop the group; they only leave fewer candidates for
            // closing the opening.
            st_ElementIdSet setTop;
            for (int32_t iId : z.viTop)
                if (AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                    setTop.insert(p);
            Faces vFace(setFace.begin(), setFace.end());
            // A failure is remembered while the remaining groups are still tried, so several
            // failures give one result of 99 and a warning for each.
            if (RemoveWithTops(vFace, setTop) != 0) {
                ax_Warn(acName, 15, "ax_RemoveFacesWithFix3");
                iResult = 99;
            }
        }
        if (iResult != 0)
            return ax_Fail(acName, iResult, "ax_RemoveFacesWithFix3");
        return 0;
    });
}
