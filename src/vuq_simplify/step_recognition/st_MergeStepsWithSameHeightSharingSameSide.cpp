/*
 * Merges general steps of nearly one height that stand next to each other on a common convex or
 * concave side. The main routine grows groups from step and side pairs with
 * st_CollectSurroundingSteps until nothing new turns up, settles which group may use a step that
 * several contain, and then replaces each merge set by one step. All merge sets are fixed before
 * the first replacement, because a replacement deletes steps whose handles the groups still hold.
 * Helpers that raise run inside a KXU_GUARD_RC block, which turns the raise into the result 99.
 */
#include "vuq_simplify/step_recognition/st_MergeStepsWithSameHeightSharingSameSide.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_simplify/step_recognition/st_MergeSimpleStepAttributes.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Heights of one level differ by less than this (model units).
const double SAME_HEIGHT_TOL = 0.2;
// The opposite-edge search angle across a side (10 degrees).
const double SURROUNDING_SEARCH_ANGLE = 0.17453292519943295;

// Copies the handles out of a C array, so the result does not depend on the holder that owns the
// array. A null array or a count of 0 or less gives an empty vector.
std::vector<AX_ELEMENT*> st_Vec(int n, AX_ELEMENT** apz)
{
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr && n > 0 ? n : 0));
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

bool st_Share(const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b)
{
    return std::any_of(a.begin(), a.end(), [&](AX_ELEMENT* p) { return st_Contains(b, p); });
}

// The groups come by value because the kernel call takes writable arrays. An empty group is
// answered without that call; a failed call raises, so callers need a guard around it.
std::vector<AX_ELEMENT*> st_CommonEdges(std::vector<AX_ELEMENT*> a, std::vector<AX_ELEMENT*> b)
{
    if (a.empty() || b.empty())
        return {};
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_Get2FaceGroupsCommonEdges(static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data(), &n,
                                     &z.p) != 0)
        AX_RAISE("ax_Get2FaceGroupsCommonEdges");
    return st_Vec(n, z.p);
}

// Like st_CommonEdges, a failure logged and taken as no common edge.
bool st_HaveCommonEdge(const char* acName, const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b,
                       bool* pbFailed)
{
    *pbFailed = false;
    // The result carries three answers: 0 for a common edge, 1 for none, 99 for a raise. The last
    // is reported through *pbFailed and answered false, so a caller that ignores the flag treats
    // the groups as not touching.
    const int iRc = KXU_GUARD_RC(acName, 99, [&] { return st_CommonEdges(a, b).empty() ? 1 : 0; });
    if (iRc == 99) {
        *pbFailed = true;
        ax_ErrorClear(acName, 99, "ax_Get2FaceGroupsCommonEdges", __FILE__, __LINE__);
        return false;
    }
    return iRc == 0;
}

std::vector<AX_ELEMENT*> st_Connected(std::vector<AX_ELEMENT*> v)
{
    if (v.empty())
        return {};
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_GetFacesAllConnectedFaces(static_cast<int>(v.size()), v.data(), 0, &n, &z.p) != 0)
        AX_RAISE("ax_GetFacesAllConnectedFaces");
    return st_Vec(n, z.p);
}

// Returns a reference into z, so z must outlive it.
const std::vector<AX_ELEMENT*>& st_Side(const st_GeneralStepFaces& z, int iSide)
{
    return iSide == 0 ? z.vpzConvex : z.vpzConcave;
}

// Temporary loops and the pairs found on them, deleted on every way out.
struct st_SearchWork {
    // Pairs are deleted before loops, since they were found on the uv curves of those loops. A
    // failed deletion is just a warning, so the remaining elements are still deleted. Copying is
    // disabled because two copies would delete the same elements twice.
    std::vector<AX_ELEMENT*> vpzLoop, vpzPair;
    st_SearchWork() = default;
    st_SearchWork(const st_SearchWork&) = delete;
    st_SearchWork& operator=(const st_SearchWork&) = delete;
    ~st_SearchWork()
    {
        for (AX_ELEMENT* pz : vpzPair)
            if (ax_delatr(&pz) != 0)
                ax_Warn("st_CollectSurroundingSteps", 99, "ax_delatr");
        for (AX_ELEMENT* pz : vpzLoop)
            if (ax_dellop(1, pz) != 0)
                ax_Warn("st_CollectSurroundingSteps", 99, "ax_dellop");
    }
};

} // namespace

// The side decides when neither id is smaller. Thus (A, 0) and (A, 1) are two entries of a set,
// while the same step and side goes in once.
bool st_CompareSideTaggedStep::operator()(const st_SideTaggedStep& a, const st_SideTaggedStep& b) const
{
    const KelCompareIdElementPtr less;
    if (less(a.pzStep, b.pzStep))
        return true;
    if (less(b.pzStep, a.pzStep))
        return false;
    return a.iSide < b.iSide;
}

int st_MergeStepsWithSameHeightSharingSameSide(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_MergeStepsWithSameHeightSharingSameSide";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        StAxArrayHolder<AX_ELEMENT*> zStep;
        if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
            AX_RAISE("sp_GetAllGeneralStepAttrInBody");
        const std::vector<AX_ELEMENT*> vpzStep = st_Vec(nStep, zStep.p);
        st_SideTaggedStepSet zProcessed;
        std::vector<st_SideTaggedStepSet> vzGroup;
        for (AX_ELEMENT* pzA : vpzStep)
            for (int j = 0; j < 2; ++j) {
                // The mark stops a new start, not membership: a later group can still hold the
                // same entry, which is why overlaps are settled below. A step that stayed alone on
                // this side is not marked.
                if (zProcessed.count({pzA, j}) != 0)
                    continue;
                st_SideTaggedStepSet zGroup{{pzA, j}};
                std::vector<st_SideTaggedStep> vzFrontier{{pzA, j}};
                while (!vzFrontier.empty()) {
                    // Growth goes in rounds: the snapshot shows what this round added, and those
                    // entries form the next frontier. A group never loses an entry, so the loop
                    // ends once a round adds nothing.
                    const st_SideTaggedStepSet zBefore = zGroup;
                    for (const st_SideTaggedStep& zF : vzFrontier) {
                        st_GeneralStepFaces z = st_ReadGeneralStepFaces(zF.pzStep);
                        // Collected steps have both sides, so this concerns a seed; its group
                        // stays at one entry and is dropped.
                        if (z.vpzConvex.empty() || z.vpzConcave.empty())
                            continue;
                        std::vector<AX_ELEMENT*> vS = st_Side(z, j), vO = st_Side(z, 1 - j);
                        if (st_CollectSurroundingSteps(zF.pzStep, static_cast<int>(vS.size()), vS.data(), j,
                                                       static_cast<int>(z.vpzWall.size()), z.vpzWall.data(),
                                                       static_cast<int>(vO.size()), vO.data(), z.dHeight,
                                                       &zGroup) != 0)
                            AX_RAISE("st_CollectSurroundingSteps");
                    }
                    vzFrontier.clear();
                    for (const st_SideTaggedStep& zM : zGroup)
                        if (zBefore.count(zM) == 0)
                            vzFrontier.push_back(zM);
                }
                if (zGroup.size() > 1) {
                    zProcessed.insert(zGroup.begin(), zGroup.end());
                    vzGroup.push_back(zGroup);
                }
            }
        // Neighbours: groups that share a side-tagged step held by exactly
        // these two.
        std::map<st_SideTaggedStep, std::vector<size_t>, st_CompareSideTaggedStep> mHolders;
        // The side is part of the key, so a convex and a concave group do not become neighbours
        // here even with a step in common; zTaken settles that case. An entry held by three or
        // more groups makes no link by itself.
        for (size_t g = 0; g < vzGroup.size(); ++g)
            for (const st_SideTaggedStep& zM : vzGroup[g])
                mHolders[zM].push_back(g);
        std::vector<std::set<size_t>> vzNeighbour(vzGroup.size());
        for (const auto& zEntry : mHolders)
            if (zEntry.second.size() == 2) {
                vzNeighbour[zEntry.second[0]].insert(zEntry.second[1]);
                vzNeighbour[zEntry.second[1]].insert(zEntry.second[0]);
            }
        st_ElementIdSet zTaken;
        std::vector<bool> vbConsumed(vzGroup.size(), false);
        std::vector<std::vector<AX_ELEMENT*>> vvpzMerge;
        // Takes the group's steps that no earlier merge set holds. Merging deletes its members, so
        // a step may belong to one set at most, and the order of the calls decides which. A rest
        // of one step is not merged and stays free for later groups.
        const auto fnTake = [&](size_t g) {
            std::vector<AX_ELEMENT*> v;
            for (const st_SideTaggedStep& zM : vzGroup[g])
                if (zTaken.count(zM.pzStep) == 0 && !st_Contains(v, zM.pzStep))
                    v.push_back(zM.pzStep);
            if (v.size() > 1) {
                zTaken.insert(v.begin(), v.end());
                vvpzMerge.push_back(v);
            }
        };
        // Groups with one neighbour go first, then those with more; vzGroup.size() stands for no
        // pick. Take groups {A,B}, {B,C}, {C,D} in that order: the first is picked and takes A and
        // B. The second now has one neighbour, is picked, finds C alone and takes nothing. The
        // third has no neighbour left and takes C and D in the loop after this one.
        for (;;) {
            size_t iPick = vzGroup.size();
            for (size_t g = 0; g < vzGroup.size() && iPick == vzGroup.size(); ++g)
                if (!vbConsumed[g] && vzNeighbour[g].size() == 1)
                    iPick = g;
            for (size_t g = 0; g < vzGroup.size() && iPick == vzGroup.size(); ++g)
                if (!vbConsumed[g] && !vzNeighbour[g].empty())
                    iPick = g;
            if (iPick == vzGroup.size())
                break;
            for (size_t n : vzNeighbour[iPick])
                vzNeighbour[n].erase(iPick);
            vzNeighbour[iPick].clear();
            vbConsumed[iPick] = true;
            fnTake(iPick);
        }
        for (size_t g = 0; g < vzGroup.size(); ++g)
            if (!vbConsumed[g])
                fnTake(g);
        // The sets are replaced one by one. A raise ends the loop with result 99, and sets
        // replaced before it stay merged.
        for (const std::vector<AX_ELEMENT*>& vpzMember : vvpzMerge) {
            const st_ElementIdSet zSet(vpzMember.begin(), vpzMember.end());
            int anFace[3] = {0, 0, 0};
            StAxArrayHolder<AX_ELEMENT*> azFace[3];
            double dHeight = -1.0;
            double aadLoc[2][3];
            if (st_GetFacesInGeneralStepSet(zSet, &anFace[0], &azFace[0].p, &anFace[1], &azFace[1].p, &anFace[2],
                                            &azFace[2].p, &dHeight, aadLoc) != 0)
                AX_RAISE("st_GetFacesInGeneralStepSet");
            const st_ElementIdSet zWall(azFace[0].p, azFace[0].p + anFace[0]);
            const st_ElementIdSet zConvex(azFace[1].p, azFace[1].p + anFace[1]);
            const st_ElementIdSet zConcave(azFace[2].p, azFace[2].p + anFace[2]);
            if (st_ReplaceGeneralSteps(vpzMember, zWall, zConvex, zConcave, dHeight, aadLoc, nullptr) != 0)
                AX_RAISE("st_ReplaceGeneralSteps");
        }
        return 0;
    });
}

// Works in two stages: face and height tests choose candidates, then an opposite-edge search on
// the side's boundary drops those whose wall faces pzStep's wall across that side. The group
// should already contain (pzStep, iSide), since that entry keeps pzStep from becoming its own
// candidate.
int st_CollectSurroundingSteps(AX_ELEMENT* pzStep, int nSide, AX_ELEMENT** apzSide, int iSide, int nWall,
                               AX_ELEMENT** apzWall, int nOther, AX_ELEMENT** apzOther, double dHeight,
                               st_SideTaggedStepSet* pzGroup)
{
    static const char* const acName = "st_CollectSurroundingSteps";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzStep && pzGroup && (iSide == 0 || iSide == 1));
        const std::vector<AX_ELEMENT*> vS = st_Vec(nSide, apzSide), vW = st_Vec(nWall, apzWall),
                                       vO = st_Vec(nOther, apzOther);
        std::vector<st_SideTaggedStep> vzCandidate;
        st_ElementIdSet zSeen;
        for (AX_ELEMENT* pzG : st_Connected(vS)) {
            if (st_Contains(vS, pzG))
                continue;
            int nRel = 0;
            StAxArrayHolder<AX_ELEMENT*> zRel;
            if (sp_GetRelatedGeneralStepAttr(pzG, &nRel, &zRel.p) != 0)
                AX_RAISE("sp_GetRelatedGeneralStepAttr");
            for (AX_ELEMENT* pzR : st_Vec(nRel, zRel.p)) {
                if (pzGroup->count({pzR, iSide}) != 0 || zSeen.count(pzR) != 0)
                    continue;
                const st_GeneralStepFaces zR = st_ReadGeneralStepFaces(pzR);
                if (zR.vpzConvex.empty() || zR.vpzConcave.empty())
                    continue;
                const std::vector<AX_ELEMENT*>& vRS = st_Side(zR, iSide);
                bool bFailed = false;
                if (!st_Share(vRS, vS) && !(st_HaveCommonEdge(acName, vRS, vS, &bFailed) && !bFailed))
                    continue;
                // One of three signs is enough: the connecting face is a wall of the other step
                // and both share a side face, the walls have a common edge, or the opposite sides
                // share a face. A failed edge query counts as no common edge.
                const bool bNext = (st_Contains(zR.vpzWall, pzG) && st_Share(vRS, vS)) ||
                                   st_HaveCommonEdge(acName, zR.vpzWall, vW, &bFailed) ||
                                   st_Share(st_Side(zR, 1 - iSide), vO);
                if (!bNext)
                    continue;
                // The height is compared with pzStep's, not with that of the step the group began
                // from, so 1.0, 1.15 and 1.3 can join in a row over two gaps of 0.15. The negated
                // test also refuses a height that is not a number.
                if (!(std::fabs(zR.dHeight - dHeight) < SAME_HEIGHT_TOL) || st_IsChildOfAnotherStep(pzStep, pzR) ||
                    st_IsChildOfAnotherStep(pzR, pzStep))
                    continue;
                zSeen.insert(pzR);
                vzCandidate.push_back({pzR, iSide});
            }
        }
        if (vzCandidate.empty())
            return 0;
        st_SearchWork zWork;
        int nLoop = 0;
        StAxArrayHolder<AX_ELEMENT*> zLoop;
        const int iLoops =
            st_CreateBoundaryTemporaryLoopFromFaces(static_cast<int>(vS.size()), const_cast<AX_ELEMENT**>(vS.data()),
                                                    &nLoop, &zLoop.p);
        // The loops pass to zWork before the result is checked, so loops made before a failure are
        // deleted too. The pairs below are handled the same way.
        zWork.vpzLoop = st_Vec(nLoop, zLoop.p);
        if (iLoops != 0)
            AX_RAISE("st_CreateBoundaryTemporaryLoopFromFaces");
        for (AX_ELEMENT* pzLoop : zWork.vpzLoop)
            if (sp_IsInnerLoopOfSingleFace(pzLoop, static_cast<int>(vS.size()), vS.data()) &&
                sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(pzLoop) != 0)
                AX_RAISE("sp_MarkEdgeLoopNot2DetectOppositeEdgeInside");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        {
            const KspAutoRestoreOppositeEdgeAngleTol zAngle(SURROUNDING_SEARCH_ANGLE);
            int nPair = 0;
            StAxArrayHolder<AX_ELEMENT*> zPair;
            const int iSearch = sp_SearchOppositeSideEdgesInLoops(adTol, nLoop, zLoop.p, SP_OPPOSITE_SEARCH_PAIR, 1,
                                                                  &nPair, &zPair.p);
            zWork.vpzPair = st_Vec(nPair, zPair.p);
            if (iSearch != 0)
                AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
        }
        // Without an edge between pzStep's own wall and side there is nothing to measure opposite
        // edges from, and no candidate is added.
        const std::vector<AX_ELEMENT*> vWS = st_CommonEdges(vW, vS);
        if (vWS.empty())
            return 0;
        st_ElementIdSet zExcluded;
        for (AX_ELEMENT* pzPair : zWork.vpzPair) {
            if (!st_IsParallelOppositeUvc(pzPair))
                continue;
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
                if (ax_GetUvcEdge(apzUvc[k], &apzEdge[k]) != 0)
                    AX_RAISE("ax_GetUvcEdge");
            // In a slot with a shared floor, a pair across the floor joins the foot edges of the
            // two walls. With the left one on pzStep's wall, the right one is excluded, so the
            // facing walls do not join through the floor.
            if (st_Contains(vWS, apzEdge[0]))
                zExcluded.insert(apzEdge[1]);
            else if (st_Contains(vWS, apzEdge[1]))
                zExcluded.insert(apzEdge[0]);
        }
        for (const st_SideTaggedStep& zC : vzCandidate) {
            const st_GeneralStepFaces zR = st_ReadGeneralStepFaces(zC.pzStep);
            bool bFailed = false;
            // A common wall edge settles the matter before the excluded edges are consulted; a
            // failed query goes on to the test below.
            if (st_HaveCommonEdge(acName, zR.vpzWall, vW, &bFailed)) {
                pzGroup->insert(zC);
                continue;
            }
            // Answers 1 when an edge between the candidate's wall and pzStep's side is excluded. A
            // wall without an edge on that side answers 0, and the candidate is added. A raise
            // leaves out this candidate while the others go on.
            const int iRc = KXU_GUARD_RC(acName, 99, [&] {
                for (AX_ELEMENT* pzEdge : st_CommonEdges(zR.vpzWall, vS))
                    if (zExcluded.count(pzEdge) != 0)
                        return 1;
                return 0;
            });
            if (iRc == 99) {
                ax_ErrorClear(acName, 99, "ax_Get2FaceGroupsCommonEdges", __FILE__, __LINE__);
                continue;
            }
            if (iRc == 0)
                pzGroup->insert(zC);
        }
        return 0;
    });
}

// The child's walls must share a face with the faces connected to the parent's walls, to its
// convex faces and to its concave faces; an empty group makes no demand. The relation is not
// symmetric, so st_CollectSurroundingSteps asks in both directions.
bool st_IsChildOfAnotherStep(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild)
{
    const int iRc = KXU_GUARD_RC("st_IsChildOfAnotherStep", 99, [&] {
        const st_GeneralStepFaces zChild = st_ReadGeneralStepFaces(pzChild);
        const st_GeneralStepFaces zParent = st_ReadGeneralStepFaces(pzParent);
        for (const std::vector<AX_ELEMENT*>* pv : {&zParent.vpzWall, &zParent.vpzConvex, &zParent.vpzConcave}) {
            const std::vector<AX_ELEMENT*> vConnected = st_Connected(*pv);
            if (vConnected.empty())
                continue;
            if (!st_Share(zChild.vpzWall, vConnected))
                return 1;
        }
        return 0;
    });
    return iRc == 0;
}
