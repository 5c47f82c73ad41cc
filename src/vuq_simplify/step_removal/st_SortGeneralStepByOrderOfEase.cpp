/*
 * Decides in which order the steps of a body are taken and drops those that are not to be tried.
 * The main sort reads a step as walls and two sides, puts it into one of four classes, orders each
 * class by the boundary length of the walls, and then moves a step that sits inside another ahead
 * of the outer one. The queries on a single step feed that sort and keep no state between calls;
 * those returning a bool or a length catch failures themselves and answer with a fallback value. A
 * second, simpler sort only brings steps lying in an inner loop to the front.
 */
#include "vuq_simplify/step_removal/st_SortGeneralStepByOrderOfEase.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <list>
#include <utility>

using steprm::Faces;

namespace {

Faces StepFaces(AX_ELEMENT* pzStep)
{
    return st_Collect("sp_GetInfoStepAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetInfoStepAttr(pzStep, pn, papz); });
}

st_ElementIdSet SetOf(const Faces& v)
{
    return st_ElementIdSet(v.begin(), v.end());
}

} // namespace

// True when the step's faces have exactly one boundary loop and all its edges lie in one loop,
// other than the first, of a face outside the step. With four boundary edges, all four must be in
// that loop; three are not enough. The loop itself may have further edges. The result is set to
// false before the queries start, so the early returns need not write it.
int st_IsStepAtInnerLoop(AX_ELEMENT* pzStep, bool* pbIsStepAtInnerLoop)
{
    static const char* const acName = "st_IsStepAtInnerLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsStepAtInnerLoop == nullptr)
            AX_RAISE("pbIsStepAtInnerLoop");
        *pbIsStepAtInnerLoop = false;
        const Faces vFace = StepFaces(pzStep);
        // The list type is used for edges and uvcs as well as faces: here each entry is a loop of
        // boundary edges.
        const std::vector<Faces> vLoop = steprm::BoundaryLoops(vFace);
        if (vLoop.size() != 1 || vLoop[0].empty())
            return 0;
        const Faces vUvc = st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetEdgeAllUvc(vLoop[0][0], pn, papz);
        });
        AX_ELEMENT* pzNeighborLoop = nullptr;
        AX_ELEMENT* pzNeighbor = nullptr;
        // One boundary edge is enough to find the candidate: the use of it that belongs to a face
        // outside the step names both the neighbour and the loop to test. If the edge has no such
        // use, the answer stays false.
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
                AX_RAISE("ax_GetUvcLoop");
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
                AX_RAISE("ax_GetLoopFace");
            if (!steprm::Contains(vFace, pzFace)) {
                pzNeighborLoop = pzLoop;
                pzNeighbor = pzFace;
                break;
            }
        }
        if (pzNeighbor == nullptr)
            return 0;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzNeighbor, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        // The first loop of a face is taken as its outer one, so a step bordering on it is not in
        // a hole.
        if (pzFirst == pzNeighborLoop)
            return 0;
        const st_ElementIdSet setEdge = SetOf(st_Collect(
            "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzNeighborLoop, pn, papz); }));
        *pbIsStepAtInnerLoop =
            std::all_of(vLoop[0].begin(), vLoop[0].end(), [&](AX_ELEMENT* p) { return setEdge.count(p) != 0; });
        return 0;
    });
}

// Reorders the array in place, inner-loop steps first, and keeps the incoming order within both
// groups: A, B, C, D with B and D at inner loops becomes B, D, A, C. A step whose query fails is
// kept and counted as not inner, so the number of entries does not change.
int st_SortAttributeByOrderOfEase(int nAttr, AX_ELEMENT** apzAttr)
{
    static const char* const acName = "st_SortAttributeByOrderOfEase";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        Faces vFirst, vRest;
        for (int i = 0; i < nAttr; ++i) {
            bool bInner = false;
            if (st_IsStepAtInnerLoop(apzAttr[i], &bInner) != 0) {
                ax_Warn(acName, 11, "st_IsStepAtInnerLoop");
                bInner = false;
            }
            (bInner ? vFirst : vRest).push_back(apzAttr[i]);
        }
        vFirst.insert(vFirst.end(), vRest.begin(), vRest.end());
        std::copy(vFirst.begin(), vFirst.end(), apzAttr);
        return 0;
    });
}

// Sums the edges around the outside of the walls; edges between two walls of the step do not
// count. No walls gives 0, which is a valid length, while -1 means failure and makes the main sort
// drop the step.
double st_CalcBoundaryEdgeLengthOfWall(AX_ELEMENT* pzStep)
{
    try {
        const steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzStep);
        if (zStep.vWall.empty())
            return 0.0;
        Faces vWall = zStep.vWall;
        return steprm::EdgeLength(st_Collect("ax_GetBoundaryEdgesOfConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vWall.size()), vWall.data(), pn, papz);
        }));
    } catch (...) {
        ax_Warn("st_CalcBoundaryEdgeLengthOfWall", 99, "exception");
        return -1.0;
    }
}

// True when at least one of the two sides has no faces. A failure gives false, so the main sort
// goes on to its next class test instead of losing the step.
bool st_IsStepWithOneConvexity(AX_ELEMENT* pzStep)
{
    try {
        const steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzStep);
        return zStep.vSide[0].empty() || zStep.vSide[1].empty();
    } catch (...) {
        ax_Warn("st_IsStepWithOneConvexity", 99, "exception");
        return false;
    }
}

// True when the walls fall into two or more groups not connected to each other; no walls, one
// group or a failure gives false.
bool st_IsStepWithMultipleWallFaceGroup(AX_ELEMENT* pzStep)
{
    try {
        return steprm::ConnectedGroups(steprm::ReadGeneralStep(pzStep).vWall).size() >= 2;
    } catch (...) {
        ax_Warn("st_IsStepWithMultipleWallFaceGroup", 99, "exception");
        return false;
    }
}

// Looks for a face outside the step that touches the walls and both sides alike and is itself a
// wall of a general step. That step must be a different one, because the step's own walls are kept
// out of the neighbour sets.
bool st_IsStepChildOfAnotherStep(AX_ELEMENT* pzStep)
{
    try {
        const steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzStep);
        st_ElementIdSet setAll = SetOf(zStep.vWall);
        setAll.insert(zStep.vSide[0].begin(), zStep.vSide[0].end());
        setAll.insert(zStep.vSide[1].begin(), zStep.vSide[1].end());
        const Faces* apvList[3] = {&zStep.vWall, &zStep.vSide[0], &zStep.vSide[1]};
        st_ElementIdSet N[3];
        for (int i = 0; i < 3; ++i)
            for (AX_ELEMENT* p : steprm::ConnectedFaces(*apvList[i]))
                if (setAll.count(p) == 0)
                    N[i].insert(p);
        // T starts with the outside neighbours of the walls and is narrowed by those of each side.
        // A side without outside neighbours sets no limit: with walls touching {a, b}, side 0
        // touching {b, c} and side 1 touching nothing, T ends as {b}.
        st_ElementIdSet T = N[0];
        const auto Intersect = [&](const st_ElementIdSet& setOther) {
            st_ElementIdSet setKept;
            for (AX_ELEMENT* p : T)
                if (setOther.count(p) != 0)
                    setKept.insert(p);
            T.swap(setKept);
        };
        if (!N[1].empty())
            Intersect(N[1]);
        if (!T.empty() && !N[2].empty())
            Intersect(N[2]);
        for (AX_ELEMENT* pzFace : T)
            for (AX_ELEMENT* pzOther : steprm::RelatedGeneralSteps(pzFace))
                if (steprm::Contains(steprm::ReadGeneralStep(pzOther).vWall, pzFace))
                    return true;
        return false;
    } catch (...) {
        ax_Warn("st_IsStepChildOfAnotherStep", 99, "exception");
        return false;
    }
}

// Collects the general steps whose walls surround a side face in which this step fills a hole. The
// list is cleared first and may name the same step more than once, when several holes or faces
// lead to it; the main sort only searches it, so repeats do no harm there.
int st_GetOuterStep(AX_ELEMENT* pzStep, std::vector<AX_ELEMENT*>* pvOuter)
{
    static const char* const acName = "st_GetOuterStep";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pvOuter == nullptr)
            AX_RAISE("pvOuter");
        pvOuter->clear();
        const steprm::GeneralStep zStep = steprm::ReadGeneralStep(pzStep);
        for (int i = 0; i < 2; ++i) {
            // The edges where the walls meet this side. A hole belongs to the step only if all its
            // non-degenerate edges are in this set.
            const st_ElementIdSet setE = SetOf(steprm::CommonEdges(zStep.vWall, zStep.vSide[i]));
            if (setE.empty())
                continue;
            for (AX_ELEMENT* pzFace : zStep.vSide[i]) {
                const Faces vLoop = st_Collect(
                    "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
                // A candidate face needs a loop besides the outer one and must take part in a
                // second general step, or there is no outer step to find.
                if (vLoop.size() <= 1 || steprm::RelatedGeneralSteps(pzFace).size() <= 1)
                    continue;
                for (size_t k = 1; k < vLoop.size(); ++k) {
                    const Faces vUvc = st_Collect("ax_GetAllNonDegenUvcInLoop", [&](int* pn, AX_ELEMENT*** papz) {
                        return ax_GetAllNonDegenUvcInLoop(vLoop[k], pn, papz);
                    });
                    bool bInHole = true;
                    for (AX_ELEMENT* pzUvc : vUvc) {
                        AX_ELEMENT* pzEdge = nullptr;
                        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                            AX_RAISE("ax_GetUvcEdge");
                        bInHole = bInHole && setE.count(pzEdge) != 0;
                    }
                    if (!bInHole)
                        continue;
                    const Faces vOuterUvc = st_Collect("ax_GetAllNonDegenUvcInLoop", [&](int* pn, AX_ELEMENT*** papz) {
                        return ax_GetAllNonDegenUvcInLoop(vLoop[0], pn, papz);
                    });
                    st_ElementIdSet setQ;
                    Faces vFirstSteps;
                    bool bFirst = true;
                    for (AX_ELEMENT* pzUvc : vOuterUvc) {
                        AX_ELEMENT *pzEdge = nullptr, *pzNeighbor = nullptr;
                        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                            AX_RAISE("ax_GetUvcEdge");
                        if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                            AX_RAISE("sp_GetFaceNeighborAboutEdge");
                        setQ.insert(pzNeighbor);
                        // An outer step must own all the neighbours across the outer loop as
                        // walls, so it must also be related to the first one. That neighbour's
                        // steps are therefore the only candidates, and if it has none the walk can
                        // stop.
                        if (bFirst) {
                            bFirst = false;
                            vFirstSteps = steprm::RelatedGeneralSteps(pzNeighbor);
                            if (vFirstSteps.empty())
                                break;
                        }
                    }
                    for (AX_ELEMENT* pzOuter : vFirstSteps) {
                        const st_ElementIdSet setWall = SetOf(steprm::ReadGeneralStep(pzOuter).vWall);
                        if (std::all_of(setQ.begin(), setQ.end(), [&](AX_ELEMENT* p) { return setWall.count(p) != 0; }))
                            pvOuter->push_back(pzOuter);
                    }
                }
            }
        }
        return 0;
    });
}

// Sorts the array in place and lowers *piNumStep to the number of steps kept. Steps marked as
// unable to be removed, and those whose mark or wall length cannot be read, are left out; entries
// past the new count keep their old contents and must not be used.
int st_SortGeneralStepByOrderOfEase(int* piNumStep, AX_ELEMENT** apzStep)
{
    static const char* const acName = "st_SortGeneralStepByOrderOfEase";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piNumStep == nullptr)
            AX_RAISE("piNumStep");
        using Entry = std::pair<AX_ELEMENT*, double>;
        std::vector<Entry> avClass[4];
        for (int i = 0; i < *piNumStep; ++i) {
            AX_ELEMENT* const pzStep = apzStep[i];
            int bUnable = 0;
            if (sp_IsGeneralStepUnable2Remove(pzStep, &bUnable) != 0) {
                ax_Warn(acName, 11, "sp_IsGeneralStepUnable2Remove");
                continue;
            }
            if (bUnable != 0)
                continue;
            const double dLength = st_CalcBoundaryEdgeLengthOfWall(pzStep);
            if (dLength < 0.0)
                continue;
            // The first test that holds decides, so a child step with several wall groups is in
            // class 0, not 3. Class counts before length: a class 1 step of length 50 comes ahead
            // of a class 2 step of length 3.
            int iClass = 2;
            if (st_IsStepChildOfAnotherStep(pzStep))
                iClass = 0;
            else if (st_IsStepWithOneConvexity(pzStep))
                iClass = 1;
            else if (st_IsStepWithMultipleWallFaceGroup(pzStep))
                iClass = 3;
            avClass[iClass].emplace_back(pzStep, dLength);
        }
        std::list<Entry> lEntry;
        for (auto& vClass : avClass) {
            // Equal lengths keep the order they came in.
            std::stable_sort(vClass.begin(), vClass.end(),
                             [](const Entry& a, const Entry& b) { return a.second < b.second; });
            lEntry.insert(lEntry.end(), vClass.begin(), vClass.end());
        }
        // Only entries ahead of the current one are searched, since an outer step further back
        // already follows its inner step. The step goes directly before the first outer step
        // found: O, X, S with O outside S becomes S, O, X.
        for (auto it = lEntry.begin(); it != lEntry.end();) {
            // Taken before the move, because afterwards the entry has a new successor and the walk
            // would go over steps again. Splicing a list leaves its iterators valid, which this
            // loop relies on.
            const auto itNext = std::next(it);
            std::vector<AX_ELEMENT*> vOuter;
            if (st_GetOuterStep(it->first, &vOuter) != 0) {
                ax_Warn(acName, 12, "st_GetOuterStep");
                vOuter.clear();
            }
            if (!vOuter.empty()) {
                for (auto itSearch = lEntry.begin(); itSearch != it; ++itSearch) {
                    if (std::find(vOuter.begin(), vOuter.end(), itSearch->first) != vOuter.end()) {
                        lEntry.splice(itSearch, lEntry, it);
                        break;
                    }
                }
            }
            it = itNext;
        }
        // No more entries are written than were read, so the result fits into the caller's array.
        int n = 0;
        for (const Entry& z : lEntry)
            apzStep[n++] = z.first;
        *piNumStep = n;
        return 0;
    });
}
