/*
 * Turns closed face chains of a body into steps, one chain attribute at a time. The faces of a
 * ring give two marginal edge loops, each loop leads to the one face next to it, and both of these
 * faces are searched for further rings that end on the surface of the opposite one. The side that
 * finds such rings, or the face with the smaller total edge length if both do, forms a step with
 * the ring. Failed calls raise and come out of the guarded functions as 99, while negative codes
 * mean that the shape does not fit.
 */
#include "vuq_simplify/step_recognition/st_SetStepAttribute4RelatedClosedFaceChainInBody.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepElementLists.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/free_edge_filling/ax_FillFreeEdgesByMovingFaces.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// The do-while wrapper makes the macro one statement, so it can stand unbraced under a for, as in
// the loop that sums the edge lengths of the two adjacent faces.
#define ST_RAISE_IF(cond, text)                                                                                        \
    do {                                                                                                               \
        if (cond)                                                                                                      \
            AX_RAISE(text);                                                                                            \
    } while (0)

StElementList st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

// The faces of the edges' faces that are not among the given faces.
st_ElementIdSet st_GetFaceAdjacentToMarginalEdge(const StElementList& vEdge, const StElementList& vGiven)
{
    // A set, because several edges usually lead to the same face: four arcs bordering one plane
    // yield one entry, which lets callers test for a single neighbour by size.
    st_ElementIdSet s;
    for (AX_ELEMENT* pzEdge : vEdge)
        for (AX_ELEMENT* pz : st_EdgeFaces(pzEdge))
            if (!st_Has(vGiven, pz))
                s.insert(pz);
    return s;
}

AX_ELEMENT* st_StepOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = nullptr;
    ST_RAISE_IF(sp_GetAttachedStepAttr(pzFace, &pz) != 0, "sp_GetAttachedStepAttr");
    return pz;
}

// The range of uv curves of a temporary loop over the edges lies on the
// surface.
bool st_CheckAllEdgesOnNbf(double dTol, const StElementList& vEdge, NF_SURFACE* pzSurface)
{
    // The call is given a private copy, so the caller's const list cannot be reordered through the
    // array.
    StElementList v = vEdge;
    AX_ELEMENT* pzLoop = nullptr;
    int bOpen = 0;
    ST_RAISE_IF(ax_CreateTemporaryLoop(static_cast<int>(v.size()), v.data(), &pzLoop, &bOpen) != 0 || pzLoop == nullptr,
                "ax_CreateTemporaryLoop");
    // Removes the temporary loop on each way out, including a raise from one of the checks below.
    // A failed deletion is only warned about, since raising from a destructor during another raise
    // would end the program.
    struct LoopDeleter {
        AX_ELEMENT* pz;
        ~LoopDeleter()
        {
            if (ax_dellop(1, pz) != 0)
                ax_Warn("st_CheckAllEdgesOnNbf", 99, "ax_dellop");
        }
    } zLoop{pzLoop};
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzPrev = nullptr;
    ST_RAISE_IF(ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr, "ax_GetLoopFirstUvc");
    // The predecessor of the first uv curve is the last one of the loop, so the range from pzFirst
    // to pzPrev covers the whole loop.
    ST_RAISE_IF(ax_GetUvcPrevInLoop(pzFirst, &pzPrev) != 0, "ax_GetUvcPrevInLoop");
    double adTol[3] = {0.0, 0.0, 0.0};
    ST_RAISE_IF(ax_GetTol(adTol) != 0, "ax_GetTol");
    int iResult = 0;
    ST_RAISE_IF(ax_CheckUvcRangeIsOnNbf(adTol, dTol, pzFirst, pzPrev, pzSurface, &iResult) != 0,
                "ax_CheckUvcRangeIsOnNbf");
    return iResult != 0;
}

// Rings on the same adjacent face, reached through its other loops, whose
// far boundary lies on the surface of the ring's other adjacent face.
int st_SearchRelatedFaceChain4StepAttr(const StElementList& vMarginal, AX_ELEMENT* pzA, AX_ELEMENT* pzO,
                                       st_ElementIdSet* psRelated)
{
    // Gives 0 when each loop of pzA was either skipped or accepted. One unfit loop rejects the
    // whole side: -2 no ring beyond it, -3 that ring has not two marginal loops, -5 no far side,
    // -6 the far side touches pzO itself, -11 the far side is off pzO's surface. Rings accepted
    // before such a return stay in psRelated, so the caller has to discard them.
    static const char* const acName = "st_SearchRelatedFaceChain4StepAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StElementList vLoop =
            st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzA, pn, papz); });
        for (AX_ELEMENT* pzLoop : vLoop) {
            const StElementList vLoopEdge = st_Collect(
                "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); });
            bool bCandidate = true;
            for (AX_ELEMENT* pzEdge : vLoopEdge) {
                AX_ELEMENT* pzCurve = nullptr;
                int iDegen = 0;
                ST_RAISE_IF(ax_GetEdgeCurve(pzEdge, &pzCurve) != 0, "ax_GetEdgeCurve");
                ST_RAISE_IF(pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0, "ax_GetCurveDegenFlag");
                // A loop that shares a marginal edge is the one where the starting ring itself
                // meets pzA, so it is skipped. Edges with a degenerate curve do not count for this
                // match; an edge without a curve keeps iDegen at 0 and does count.
                if (iDegen != 1 && st_Has(vMarginal, pzEdge)) {
                    bCandidate = false;
                    break;
                }
            }
            if (!bCandidate)
                continue;
            const st_ElementIdSet sAround = st_GetFaceAdjacentToMarginalEdge(vLoopEdge, {pzA});
            if (sAround.empty())
                continue;
            // Only the first face across the loop is asked for its chain; the other faces of that
            // ring then come from the attribute.
            AX_ELEMENT* pzOtherRing = nullptr;
            ST_RAISE_IF(sp_GetAttachedClosedFaceChainAttr(*sAround.begin(), &pzOtherRing) != 0,
                        "sp_GetAttachedClosedFaceChainAttr");
            if (pzOtherRing == nullptr)
                return -2;
            StElementList vOther;
            ST_RAISE_IF(st_GetAllFacesInClosedFaceChain(pzOtherRing, &vOther) != 0, "st_GetAllFacesInClosedFaceChain");
            // Must start empty, because st_GetMarginalEdgesFromFaces appends to the two lists.
            std::array<StElementList, 2> avOtherEdge;
            const int iMarginal = st_GetMarginalEdgesFromFaces(vOther, &avOtherEdge);
            ST_RAISE_IF(iMarginal > 0, "st_GetMarginalEdgesFromFaces");
            if (iMarginal != 0)
                return -3;
            const StElementList* pvFar = nullptr;
            // One side of the other ring is expected to border pzA, so the far side is the first
            // whose neighbour is a different face. If both sides lead back to pzA, or have no
            // neighbour at all, there is no far side.
            for (const StElementList& vSide : avOtherEdge) {
                const st_ElementIdSet s = st_GetFaceAdjacentToMarginalEdge(vSide, vOther);
                if (!s.empty() && *s.begin() != pzA) {
                    pvFar = &vSide;
                    break;
                }
            }
            if (pvFar == nullptr)
                return -5;
            const StElementList vOEdge = st_Collect(
                "ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzO, pn, papz); });
            // An edge shared with pzO means that the other ring runs directly between the same two
            // faces, not merely up to the same surface.
            for (AX_ELEMENT* pzEdge : vOEdge)
                if (st_Has(*pvFar, pzEdge))
                    return -6;
            double dTol0 = 0.0;
            ST_RAISE_IF(ax_GetTolByIndex(0, &dTol0) != 0, "ax_GetTolByIndex");
            NF_SURFACE* pzSurface = nullptr;
            ST_RAISE_IF(ax_GetFaceSurfGeometryPtr(pzO, &pzSurface) != 0 || pzSurface == nullptr,
                        "ax_GetFaceSurfGeometryPtr");
            // The test is against the surface geometry of pzO, not its trimmed area, so the far
            // boundary may lie well away from the face as long as it is on the same surface.
            if (!st_CheckAllEdgesOnNbf(dTol0, *pvFar, pzSurface))
                return -11;
            psRelated->insert(vOther.begin(), vOther.end());
        }
        return 0;
    });
}

// The ring, the adjacent face and the related rings as one step; the steps
// the related rings had are absorbed. The new step is made before the old
// ones are deleted.
int st_AddStepAttr(const StElementList& vRing, AX_ELEMENT* pzAdjacent, const st_ElementIdSet& sRelated)
{
    static const char* const acName = "st_AddStepAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The set merges faces that arrive twice, for instance through a related ring and again
        // through the step it already had.
        st_ElementIdSet sFace(vRing.begin(), vRing.end());
        sFace.insert(pzAdjacent);
        StElementList vAbsorbed;
        for (AX_ELEMENT* pzFace : sRelated) {
            sFace.insert(pzFace);
            AX_ELEMENT* pzStep = st_StepOf(pzFace);
            // Several faces of a ring usually share one step. Recording it once keeps the deletion
            // loop below from deleting the same attribute twice.
            if (pzStep == nullptr || st_Has(vAbsorbed, pzStep))
                continue;
            vAbsorbed.push_back(pzStep);
            StElementList vStepFace;
            ST_RAISE_IF(st_GetAllFacesInClosedFaceChain(pzStep, &vStepFace) != 0, "st_GetAllFacesInClosedFaceChain");
            // All faces of the old step are carried over, also those outside the related rings, so
            // that deleting it drops none of them.
            sFace.insert(vStepFace.begin(), vStepFace.end());
        }
        const StElementList vFace(sFace.begin(), sFace.end());
        ST_RAISE_IF(sp_CreateStepAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr) != 0, "sp_CreateStepAttr");
        // Reached only once the new step exists: if its creation raises, the old steps are still
        // in place. A failed deletion is warned about and the remaining ones are still tried.
        for (AX_ELEMENT* pzStep : vAbsorbed) {
            AX_ELEMENT* pz = pzStep;
            if (ax_delatr(&pz) != 0)
                ax_Warn(acName, 99, "ax_delatr");
        }
        return 0;
    });
}

} // namespace

// Filters by element type and not by attribute type, so it serves step attributes as well as
// closed face chains. The output list is replaced, not extended.
int st_GetAllFacesInClosedFaceChain(AX_ELEMENT* pzAttr, StElementList* pvFace)
{
    static const char* const acName = "st_GetAllFacesInClosedFaceChain";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        ST_RAISE_IF(pvFace == nullptr, "piNumFace");
        *pvFace = st_Collect("ax_GetAttrRelatedElementType", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_FACE, pn, papz);
        });
        return 0;
    });
}

int st_GetMarginalEdgesFromFaces(const StElementList& vFace, std::array<StElementList, 2>* pavEdge)
{
    static const char* const acName = "st_GetMarginalEdgesFromFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        int* anUse = nullptr;
        const int iRc =
            ax_CollectAllEdgeInFacesWithCounter(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge, &anUse);
        std::vector<int> vUse;
        if (iRc == 0 && anUse != nullptr && nEdge > 0)
            vUse.assign(anUse, anUse + nEdge);
        // The arrays are released before iRc is examined, so that the raise below leaks nothing;
        // the counters were copied to vUse for that reason.
        void* pv = anUse;
        ax_free(&pv);
        const StElementList vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
        ST_RAISE_IF(iRc != 0, "ax_CollectAllEdgeInFacesWithCounter");
        // An edge used once lies on the border, one used twice joins two of the faces. A tube cut
        // into 4 side faces has 12 edges: the 4 seams are used twice and drop out, the 8 arcs
        // remain and form two loops of 4.
        StElementList vOnce;
        for (size_t i = 0; i < vEdge.size() && i < vUse.size(); ++i)
            if (vUse[i] == 1)
                vOnce.push_back(vEdge[i]);
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iLoops =
            ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vOnce.size()), vOnce.data(), 1, &nLoop, &anSize, &aapzLoop);
        std::vector<StElementList> vvLoop;
        // The inner arrays have to be taken before anSize and aapzLoop are freed, as both are read
        // here.
        for (int i = 0; iLoops == 0 && aapzLoop != nullptr && i < nLoop; ++i)
            vvLoop.push_back(st_Take(anSize != nullptr ? anSize[i] : 0, aapzLoop[i]));
        // After a failure the inner arrays are still handed to st_Take, with a count of 0, before
        // the outer array goes.
        for (int i = 0; iLoops != 0 && aapzLoop != nullptr && i < nLoop; ++i)
            st_Take(0, aapzLoop[i]);
        pv = anSize;
        ax_free(&pv);
        pv = aapzLoop;
        ax_free(&pv);
        ST_RAISE_IF(iLoops != 0, "ax_ClassifyEdgesIntoEdgeLoops");
        // A patch with a single outline gives one loop and a branching group three or more;
        // neither is a ring, and pavEdge is left untouched.
        if (vvLoop.size() != 2)
            return -1;
        for (size_t k = 0; k < 2; ++k)
            (*pavEdge)[k].insert((*pavEdge)[k].end(), vvLoop[k].begin(), vvLoop[k].end());
        return 0;
    });
}

int st_SetStepAttribute4RelatedClosedFaceChains(AX_ELEMENT* pzRing)
{
    static const char* const acName = "st_SetStepAttribute4RelatedClosedFaceChains";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        StElementList vRing;
        ST_RAISE_IF(st_GetAllFacesInClosedFaceChain(pzRing, &vRing) != 0, "st_GetAllFacesInClosedFaceChain");
        // Only the first face is asked, so a ring whose first face already belongs to a step is
        // left alone.
        if (vRing.empty() || st_StepOf(vRing[0]) != nullptr)
            return 0;
        std::array<StElementList, 2> avEdge;
        const int iMarginal = st_GetMarginalEdgesFromFaces(vRing, &avEdge);
        ST_RAISE_IF(iMarginal > 0, "st_GetMarginalEdgesFromFaces");
        if (iMarginal != 0)
            return 0;
        AX_ELEMENT* apzAdjacent[2] = {nullptr, nullptr};
        for (size_t i = 0; i < 2; ++i) {
            const st_ElementIdSet s = st_GetFaceAdjacentToMarginalEdge(avEdge[i], vRing);
            // With several neighbours on a side there is no single face to build the step on, and
            // with none the ring ends in free edges.
            if (s.size() != 1)
                return -1;
            apzAdjacent[i] = *s.begin();
        }
        st_ElementIdSet asRelated[2];
        for (size_t i = 0; i < 2; ++i) {
            // The opposite adjacent face, at index 1 - i, supplies the surface that the far
            // boundaries must reach.
            const int iRc = st_SearchRelatedFaceChain4StepAttr(avEdge[i], apzAdjacent[i], apzAdjacent[1 - i], &asRelated[i]);
            if (iRc > 0)
                ax_Warn(acName, iRc, "st_SearchRelatedFaceChain4StepAttr");
            // Drops partial results of a rejected or failed side, so that a non-empty set below
            // always means a side that was accepted in full. A failure on one side does not stop
            // the other.
            if (iRc != 0)
                asRelated[i].clear();
        }
        size_t iSide = 0;
        if (asRelated[0].empty() && asRelated[1].empty())
            return 0;
        if (asRelated[0].empty()) {
            iSide = 1;
        } else if (!asRelated[1].empty()) {
            double ad[2] = {0.0, 0.0};
            for (size_t i = 0; i < 2; ++i)
                ST_RAISE_IF(ax_CalcTotalEdgeLengthOfFace(apzAdjacent[i], &ad[i]) != 0, "ax_CalcTotalEdgeLengthOfFace");
            // Smaller total edge length wins and a tie goes to side 1: lengths 40 and 60 choose
            // side 0, while 40 and 40 choose side 1.
            iSide = ad[1] <= ad[0] ? 1 : 0;
        }
        ST_RAISE_IF(st_AddStepAttr(vRing, apzAdjacent[iSide], asRelated[iSide]) != 0, "st_AddStepAttr");
        return 0;
    });
}

int st_SetStepAttribute4RelatedClosedFaceChainInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_SetStepAttribute4RelatedClosedFaceChainInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StElementList vRing = st_Collect("ax_GetAllAttributeTypeOwner", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllAttributeTypeOwner(pzBody, AX_SP_CLOSED_FACE_CHAIN, pn, papz);
        });
        // The rings are listed once before any step is made, and their order matters: a step made
        // for an early ring can take in faces of a later one, which then returns without a step of
        // its own.
        for (AX_ELEMENT* pzRing : vRing) {
            const int iRc = st_SetStepAttribute4RelatedClosedFaceChains(pzRing);
            // A negative code only says that the ring does not fit and passes silently; either way
            // the next ring follows.
            if (iRc > 0)
                ax_Warn(acName, iRc, "st_SetStepAttribute4RelatedClosedFaceChains");
        }
        return 0;
    });
}
