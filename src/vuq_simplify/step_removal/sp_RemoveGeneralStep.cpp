/*
 * Removes one step from a body: it settles which side has to go, removes the walls together with
 * the faces of that side, and lets the face removal close the opening. The public entry wraps
 * st_RemoveGeneralStepRun in ksp_RunOrTakeBack; the run asks for the faces, keeps their ids while
 * closed faces nearby are divided, finds them again and hands them to st_RemoveFacesWithFix. The
 * prior-face chooser gets its candidates through a shared other-side set, filled only while the
 * removal runs. Closed faces must be recorded before the first division and are reclosed last,
 * after temporary curves are cleaned and split edges joined.
 */
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"

#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"

#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"
#include "vuq_simplify/step_removal/st_BreakClosedFacesAroundFacesGroup.h"
#include "vuq_simplify/step_removal/st_DecideTargetSideOfGeneralStep.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <vector>

using steprm::Data;
using steprm::Faces;
using steprm::NewArray;

namespace {

constexpr double kWidthSearchAngle = 1.0471975511965976; // pi / 3

// The opposite uv-curve pairs a search handed out, deleted on every way
// out: they are work attributes of this measure only.
class PairHolder {
public:
    PairHolder() = default;
    // A copy would hold the same attributes, and the second destructor would delete them again.
    PairHolder(const PairHolder&) = delete;
    PairHolder& operator=(const PairHolder&) = delete;
    ~PairHolder()
    {
        // The loop variable is a reference, so ax_delatr works on the stored pointer itself. A
        // deletion that fails is logged and the next pair is still tried.
        for (AX_ELEMENT*& pzPair : m_vPair)
            if (pzPair != nullptr && ax_delatr(&pzPair) != 0)
                ax_Warn("st_CalcFaceWidthFromEdge", 21, "ax_delatr");
    }
    // Appends to what is already held, so one holder can own the pairs of several searches.
    void Take(int n, AX_ELEMENT** apz)
    {
        const Faces v = st_Take(n, apz);
        m_vPair.insert(m_vPair.end(), v.begin(), v.end());
    }
    const Faces& Get() const { return m_vPair; }

private:
    Faces m_vPair;
};

} // namespace

// A single connected group goes straight to ax_RemoveFacesWithFix3; several groups take one call
// each, with the new faces of the calls gathered in one set. For example, faces 1 and 2 joined by
// an edge and face 7 standing apart give two calls, and a failure in one of them does not keep the
// other from being tried.
int st_RemoveFacesWithFix(_AX_BODY* pzBody, const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iFillMode,
                          int iOptionA, int iOptionB, int iBoundaryLoopKind, int iOptionC, int* pnNewFace,
                          AX_ELEMENT*** papzNewFace)
{
    static const char* const acName = "st_RemoveFacesWithFix";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnNewFace != nullptr)
            *pnNewFace = 0;
        // A null array or a count of zero or less gives an empty list, which ends below as success
        // with zero new faces.
        const Faces vFace(apzFace, apzFace + (apzFace != nullptr && nFace > 0 ? nFace : 0));
        const std::vector<Faces> vGroup = steprm::ConnectedGroups(vFace);
        if (vGroup.empty())
            return 0;
        // No other removal comes before a single group, so the caller's pointers are still good
        // and need no lookup by id. The callee fills the caller's outputs directly here.
        if (vGroup.size() == 1)
            return ax_RemoveFacesWithFix3(adTol, nFace, apzFace, iFillMode, iOptionA, iOptionB, iBoundaryLoopKind,
                                          iOptionC, pnNewFace, papzNewFace);
        // The ids of all groups are read before the first removal, because removing one group can
        // delete or replace faces of a later one, and a stale pointer could not even be asked for
        // its id.
        std::vector<std::vector<int32_t>> vviId;
        for (const Faces& v : vGroup) {
            std::vector<int32_t> viId;
            for (AX_ELEMENT* pzFace : v)
                viId.push_back(steprm::IdOf(pzFace));
            vviId.push_back(viId);
        }
        // Every group is tried; the first failure is the answer, so that a
        // caller never takes a partial removal for a whole one.
        int iResult = 0;
        st_ElementIdSet setNew;
        for (const std::vector<int32_t>& viId : vviId) {
            // A face that an earlier group consumed is left out, and the call is made with the
            // faces of this group that remain.
            Faces vFound;
            for (int32_t iId : viId)
                if (AX_ELEMENT* pzFace = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                    vFound.push_back(pzFace);
            int nNew = 0;
            AX_ELEMENT** apzNew = nullptr;
            const int iRc = ax_RemoveFacesWithFix3(adTol, static_cast<int>(vFound.size()), Data(vFound), iFillMode,
                                                   iOptionA, iOptionB, iBoundaryLoopKind, iOptionC, &nNew, &apzNew);
            // A failed call adds no new faces, whatever it wrote to its outputs.
            const Faces vNew = st_Take(iRc == 0 ? nNew : 0, apzNew);
            if (iRc != 0) {
                ax_Warn(acName, 31, "ax_RemoveFacesWithFix3");
                if (iResult == 0)
                    iResult = iRc;
                continue;
            }
            setNew.insert(vNew.begin(), vNew.end());
        }
        // The outputs are filled even when a group failed, so a caller can get a non-zero result
        // together with an array that it has to free. The array is given out only with its count,
        // since its length would be unknown otherwise.
        if (pnNewFace != nullptr) {
            *pnNewFace = static_cast<int>(setNew.size());
            if (papzNewFace != nullptr)
                *papzNewFace = NewArray(Faces(setNew.begin(), setNew.end()));
        }
        return iResult;
    });
}

// Adds up, for each candidate face across the loop, the lengths of the edges it shares with the
// loop. Two edges of 3 and 4 against one face and a single edge of 6 against another give 7 to 6,
// so the first face wins although the longest single edge is not its own.
int st_ChoosePriorFaceFromAnotherSideFaces(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPriorFace)
{
    static const char* const acName = "st_ChoosePriorFaceFromAnotherSideFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzPriorFace == nullptr)
            AX_RAISE("ppzPriorFace");
        *ppzPriorFace = nullptr;
        // The callback receives only the loop, so the candidates come from the shared set that
        // KspAutoOtherSideFaceSet holds during a removal. With an empty set every uv-curve is
        // passed over and the answer is null with result 0.
        const st_ElementIdSet& setOther = sp_OtherSideFaceSet();
        const Faces vUvc = st_Collect("ax_GetAllNonDegenUvcInLoop", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllNonDegenUvcInLoop(pzLoop, pn, papz);
        });
        std::map<AX_ELEMENT*, double, KelCompareIdElementPtr> mdTotal;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzFace = nullptr;
            // A uv-curve whose neighbour cannot be found is merely left out of the sums, while a
            // failure to read an edge, its curve or its length ends the function, because a sum
            // with a piece missing could pick the wrong face.
            if (ax_GetRelatedFaceFromWorkUvc(pzUvc, &pzFace, nullptr) != 0) {
                ax_Warn(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
                continue;
            }
            if (pzFace == nullptr || setOther.count(pzFace) == 0)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzCurve = nullptr;
            double dLength = 0.0;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                AX_RAISE("ax_GetUvcEdge");
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
                AX_RAISE("ax_GetEdgeCurve");
            if (ax_clcvln(pzCurve, &dLength) != 0)
                AX_RAISE("ax_clcvln");
            mdTotal[pzFace] += dLength;
        }
        double dBest = 0.0;
        // The map is ordered by element id and a later face must be strictly longer to win, so
        // ties do not depend on memory addresses. The null test admits the first face even when
        // its total is 0.
        for (const auto& zEntry : mdTotal) {
            if (*ppzPriorFace == nullptr || zEntry.second > dBest) {
                *ppzPriorFace = zEntry.first;
                dBest = zEntry.second;
            }
        }
        return 0;
    });
}

// Searches the loops of the whole face for opposite pairs, then keeps those with the given edge on
// one side. Pairs of widths 2.0 and 3.5 along the edge give 3.5. A result of -1.0 comes with
// return value 0, so callers must look at the width as well as the return value.
int st_CalcFaceWidthFromEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double* pdWidth)
{
    static const char* const acName = "st_CalcFaceWidthFromEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdWidth == nullptr)
            AX_RAISE("pdWidth");
        *pdWidth = -1.0;
        Faces vLoop = st_Collect("ax_GetFaceAllLoop",
                                 [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        PairHolder zPairs;
        {
            // The wider angle holds for this search alone; the block ends it before the pairs are
            // measured, and also when the search raises.
            KspAutoRestoreOppositeEdgeAngleTol zAngle(kWidthSearchAngle);
            int nPair = 0;
            AX_ELEMENT** apzPair = nullptr;
            const int iRc = sp_SearchOppositeSideEdgesInLoops(adTol, static_cast<int>(vLoop.size()), Data(vLoop), 1, 1,
                                                              &nPair, &apzPair);
            // Taken over before the result is checked, so that pairs made by a search that then
            // failed are deleted as well.
            zPairs.Take(nPair, apzPair);
            if (iRc != 0)
                AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
        }
        for (AX_ELEMENT* pzPair : zPairs.Get()) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            // The edge may be on either curve of a pair, so both are compared. Pairs without it
            // measure the face in another direction: on a long rectangle seen from a long edge,
            // the pair of the short edges would give the length instead of the width.
            bool bAlong = false;
            for (AX_ELEMENT* pzUvc : apzUvc) {
                AX_ELEMENT* pzUvcEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzUvcEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                bAlong = bAlong || pzUvcEdge == pzEdge;
            }
            if (!bAlong)
                continue;
            double dWidth = 0.0;
            if (sp_CalcOppositeUvcPairMaxWidth(pzPair, -1.0, &dWidth, nullptr, nullptr) != 0)
                AX_RAISE("sp_CalcOppositeUvcPairMaxWidth");
            *pdWidth = std::max(*pdWidth, dWidth);
        }
        return 0;
    });
}

// This is more than a query: it may divide side faces, change their base surfaces and mark the
// step unable to remove. It settles the target side, divides that side near the walls if needed,
// reads the attribute again and only then lists the faces. On the early returns the other-side
// outputs and the ratio are not written, so callers must set them beforehand, as
// st_RemoveGeneralStepRun does with zeros.
int st_DetermineFaces2RemoveFromGeneralStepAttr(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iTargetSide,
                                                double dWidthThreshold, int* piNumFace2Remove,
                                                AX_ELEMENT*** papzFace2Remove, int* piNumOtherSideFace,
                                                AX_ELEMENT*** papzOtherSideFace, char* pbWallsOnly,
                                                double* pdRatioOfIntersectionExistence)
{
    static const char* const acName = "st_DetermineFaces2RemoveFromGeneralStepAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piNumFace2Remove == nullptr || papzFace2Remove == nullptr)
            AX_RAISE("piNumFace2Remove");
        *piNumFace2Remove = 0;
        if (pbWallsOnly != nullptr)
            *pbWallsOnly = 0;
        int bUnable = 0;
        // The mark may come from an earlier call that found no usable side; it saves repeating the
        // decision and the division.
        if (sp_IsGeneralStepUnable2Remove(pzAttr, &bUnable) != 0)
            AX_RAISE("sp_IsGeneralStepUnable2Remove");
        if (bUnable != 0)
            return 0;
        steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzAttr);
        double dTol6 = 0.0, dTol0 = 0.0;
        if (ax_GetTolByIndex(6, &dTol6) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The comparison is strict, so a step exactly as high as the tolerance takes the full
        // path. With a tolerance of 0.01, a height of 0.004 lists the walls only.
        if (dTol6 > zStep.dHeight) {
            // Too low to matter: only the walls go.
            *piNumFace2Remove = static_cast<int>(zStep.vWall.size());
            *papzFace2Remove = NewArray(zStep.vWall);
            if (pbWallsOnly != nullptr)
                *pbWallsOnly = 1;
            return 0;
        }
        int iTarget = -1;
        double adRatio[2] = {0.0, 0.0};
        // The given face is on the side to keep, so the target is the other one: a face in side 0
        // gives target 1. A face listed in both sides counts as side 0, because the loop stops at
        // the first hit. Nothing is decided on this path, so both ratios stay 0.0.
        if (pzFace != nullptr) {
            for (int i = 0; i < 2 && iTarget < 0; ++i)
                if (steprm::Contains(zStep.vSide[i], pzFace))
                    iTarget = 1 - i;
            // Returned rather than raised, so that a caller can tell a foreign face from a
            // failure; st_RemoveGeneralStepRun turns both into 99.
            if (iTarget < 0)
                return -1;
        } else if (st_DecideTargetSideOfGeneralStep(
                       static_cast<int>(zStep.vWall.size()), Data(zStep.vWall),
                       static_cast<int>(zStep.vSide[0].size()), Data(zStep.vSide[0]),
                       static_cast<int>(zStep.vSide[1].size()), Data(zStep.vSide[1]), iTargetSide, dWidthThreshold,
                       &iTarget, adRatio) != 0) {
            AX_RAISE("st_DecideTargetSideOfGeneralStep");
        }
        // The mark is stored on the attribute, so the next call stops at the first check.
        if (iTarget < 0) {
            if (sp_MarkGeneralStepUnable2Remove(pzAttr) != 0)
                AX_RAISE("sp_MarkGeneralStepUnable2Remove");
            return 0;
        }
        // A ratio of 0.97 leaves the side whole and 0.8 divides it; with a given face the ratio is
        // 0.0, so the division is always tried. The distance is a quarter of the step height but
        // at least tolerance 0: with a tolerance of 0.01, a height of 2 gives 0.5 and a height of
        // 0.02 gives 0.01 instead of 0.005.
        if (adRatio[iTarget] < 0.95) {
            // The target side is divided along the walls, so that only the
            // part next to the step goes.
            const double d = std::max(0.25 * zStep.dHeight, dTol0);
            st_ElementIdSet setEdge;
            if (st_ExtractBoundaryLoopBetweenFaceGroups(static_cast<int>(zStep.vSide[iTarget].size()),
                                                        Data(zStep.vSide[iTarget]),
                                                        static_cast<int>(zStep.vWall.size()), Data(zStep.vWall),
                                                        &setEdge) != 0)
                AX_RAISE("st_ExtractBoundaryLoopBetweenFaceGroups");
            // Without an edge between the target side and the walls there is nothing to divide
            // along, and the side stays whole.
            if (!setEdge.empty()) {
                st_ElementIdSet setWall(zStep.vWall.begin(), zStep.vWall.end());
                const std::vector<AX_ELEMENT*> vAttr{pzAttr};
                for (AX_ELEMENT* pzSide : zStep.vSide[iTarget])
                    if (sp_BreakOneFaceByRegionRelated2Attribute(d, vAttr, pzSide, setWall, nullptr, nullptr,
                                                                  &setEdge) > 0)
                        ax_Warn(acName, 21, "sp_BreakOneFaceByRegionRelated2Attribute");
            }
        }
        // The division may have replaced side faces, so the lists read earlier can no longer be
        // relied on.
        zStep = steprm::ReadGeneralStep(pzAttr);
        // The division can raise a low ratio, so the step gets a second chance: a first ratio of
        // 0.5 that becomes 0.9 goes on, one that becomes 0.6 marks the step. The target stays the
        // side chosen first; only its new ratio counts. With a given face the ratio was never
        // computed and its 0.0 would always fall in here, hence the test for null.
        if (pzFace == nullptr && adRatio[iTarget] < 0.7) {
            int iAgain = -1;
            double adAgain[2] = {0.0, 0.0};
            if (st_DecideTargetSideOfGeneralStep(
                    static_cast<int>(zStep.vWall.size()), Data(zStep.vWall),
                    static_cast<int>(zStep.vSide[0].size()), Data(zStep.vSide[0]),
                    static_cast<int>(zStep.vSide[1].size()), Data(zStep.vSide[1]), iTargetSide, dWidthThreshold,
                    &iAgain, adAgain) != 0)
                AX_RAISE("st_DecideTargetSideOfGeneralStep");
            if (adAgain[iTarget] < 0.7) {
                if (sp_MarkGeneralStepUnable2Remove(pzAttr) != 0)
                    AX_RAISE("sp_MarkGeneralStepUnable2Remove");
                return 0;
            }
        }
        // Placed after the last point at which the step can be refused, so a refused step keeps
        // its base surfaces. A failure on one face is logged and the others are still handled.
        for (int i = 0; i < 2; ++i)
            for (AX_ELEMENT* pzSide : zStep.vSide[i])
                if (st_ModifyBaseSurface4Extension(pzSide) != 0)
                    ax_Warn(acName, 22, "st_ModifyBaseSurface4Extension");
        Faces vRemove = zStep.vWall;
        vRemove.insert(vRemove.end(), zStep.vSide[iTarget].begin(), zStep.vSide[iTarget].end());
        const Faces& vOther = zStep.vSide[1 - iTarget];
        AX_ELEMENT** apzRemove = NewArray(vRemove);
        if (piNumOtherSideFace != nullptr) {
            *piNumOtherSideFace = static_cast<int>(vOther.size());
            if (papzOtherSideFace != nullptr) {
                // If this allocation throws, the caller has not yet been given the first array and
                // nobody else would free it.
                try {
                    *papzOtherSideFace = NewArray(vOther);
                } catch (...) {
                    ax_free(reinterpret_cast<void**>(&apzRemove));
                    throw;
                }
            }
        }
        *piNumFace2Remove = static_cast<int>(vRemove.size());
        *papzFace2Remove = apzRemove;
        // This is the ratio of the first decision, before any division; it is 0.0 when a face was
        // given.
        if (pdRatioOfIntersectionExistence != nullptr)
            *pdRatioOfIntersectionExistence = adRatio[iTarget];
        return 0;
    });
}

// The removal without any undo: a failure part of the way leaves the body as it then is. Call it
// through sp_RemoveGeneralStep, which takes the changes back.
static int st_RemoveGeneralStepRun(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iTargetSide)
{
    static const char* const acName = "sp_RemoveGeneralStep";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        _AX_BODY* const pzBody = steprm::BodyOf(pzAttr);
        // The face removal works on the current body.
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 99, "ax_SetCurrentBody");
        // Without the edge index the clean-up could not tell old curves from
        // new ones, so it is skipped rather than run on a guess.
        int32_t iMaxEdgeId = 0;
        const bool bEdgeIndexKnown = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdgeId) == 0;
        // Edges that were isolated before the removal are handed to the clean-up later, together
        // with the highest edge id of this moment, so both must be read before anything new is
        // made.
        Faces vIsolated = st_Collect("ax_CollectIsolateEdgeInBody", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectIsolateEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
        });
        // Before anything divides the closed faces around the feature.
        KspClosedFacesToReclose zClosedFaces;
        const Faces vAround = steprm::FeatureFacesAndNeighbours(Faces{pzAttr}, ST_STEP_TYPE_GENERAL_STEP);
        if (zClosedFaces.Record(pzBody, steprm::ReachInBody(pzBody), &vAround) != 0)
            ax_Warn(acName, 14, "KspClosedFacesToReclose::Record");

        int nRemove = 0, nOther = 0;
        AX_ELEMENT** apzRemove = nullptr;
        AX_ELEMENT** apzOther = nullptr;
        double dRatio = 0.0;
        const int iRc = st_DetermineFaces2RemoveFromGeneralStepAttr(pzAttr, pzFace, iTargetSide, -1.0, &nRemove,
                                                                    &apzRemove, &nOther, &apzOther, nullptr, &dRatio);
        // Both arrays are taken over before the result is checked, so that a failure does not
        // leave them without an owner.
        Faces vRemove = st_Take(nRemove, apzRemove);
        const Faces vOther = st_Take(nOther, apzOther);
        if (iRc != 0)
            return ax_Fail(acName, 99, "st_DetermineFaces2RemoveFromGeneralStepAttr");

        // The record holds ids because the division that follows may replace faces; both lists are
        // looked up from it afterwards.
        ST_GENERAL_STEP_REMOVAL_RECORDS vRecord(1);
        for (AX_ELEMENT* p : vRemove)
            vRecord[0].setRemoveFaceId.insert(steprm::IdOf(p));
        for (AX_ELEMENT* p : vOther)
            vRecord[0].setOtherSideFaceId.insert(steprm::IdOf(p));
        vRecord[0].dRatioOfIntersectionExistence = dRatio;

        if (st_BreakClosedFacesAroundFaces2BeRemovedAllInBody(pzBody, vRecord) != 0)
            ax_Warn(acName, 11, "st_BreakClosedFacesAroundFaces2BeRemovedAllInBody");

        // The faces to remove may have been replaced by the division.
        Faces vFace;
        for (int32_t iId : vRecord[0].setRemoveFaceId)
            if (AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                vFace.push_back(p);
        // The new lookup counts only when it is complete: with four ids and three faces found, the
        // list from before the division is used, so that the step is not removed in part.
        if (vFace.size() != vRecord[0].setRemoveFaceId.size())
            vFace = vRemove;
        st_ElementIdSet setOther;
        // An other-side face that is not found is simply left out, since these faces are
        // candidates for closing the opening and not faces that must go.
        for (int32_t iId : vRecord[0].setOtherSideFaceId)
            if (AX_ELEMENT* p = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                setOther.insert(p);

        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 99, "ax_GetTol");
        StSplitEdgeJoiner zJoiner(pzBody);
        int iRemoved = 0;
        {
            // Both come back on every way out: no later removal reads faces
            // of this body through them.
            KspAutoOtherSideFaceSet zOther(setOther);
            KspAutoRestorePriorFaceFunction zChooser(st_ChoosePriorFaceFromAnotherSideFaces);
            // A step with nothing to remove arrives here with an empty list and passes as success,
            // so the tidying below still runs and the result is 0.
            iRemoved = st_RemoveFacesWithFix(pzBody, adTol, static_cast<int>(vFace.size()), Data(vFace),
                                             st_GetRemovalFillMode(ST_STEP_TYPE_GENERAL_STEP), 0, 0, 2, 1, nullptr,
                                             nullptr);
        }
        if (iRemoved != 0)
            return ax_Fail(acName, 99, "st_RemoveFacesWithFix");
        // From here on the removal itself has succeeded, so a tidying step that fails is logged
        // and does not undo it.
        if (bEdgeIndexKnown &&
            ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(pzBody), static_cast<int>(vIsolated.size()),
                                    Data(vIsolated), iMaxEdgeId) != 0)
            ax_Warn(acName, 12, "ax_CleanTemporaryCurves");
        if (zJoiner.Join() != 0)
            ax_Warn(acName, 13, "StSplitEdgeJoiner::Join");
        if (zClosedFaces.Reclose(pzBody) != 0)
            ax_Warn(acName, 15, "KspClosedFacesToReclose::Reclose");
        return 0;
    });
}

// The result of the lambda decides what happens to the body: 0 keeps the changes and a failure has
// them taken back.
int sp_RemoveGeneralStep(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iTargetSide)
{
    return ksp_RunOrTakeBack("sp_RemoveGeneralStep", ksp_BodyOfElement(pzAttr), SP_REMOVE_GENERAL_STEP_RC_NON_FINITE,
                             [&] { return st_RemoveGeneralStepRun(pzAttr, pzFace, iTargetSide); });
}
