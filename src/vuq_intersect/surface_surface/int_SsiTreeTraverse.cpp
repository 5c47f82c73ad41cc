/*
 * Records on the tree nodes which traced curves ran through their boxes, and finds pairs that
 * still lack such a record. For each traced segment the box test decides per node, the mark test
 * tells whether the curve is already listed, and the append step writes it. The marks live on the
 * nodes, not on the pairs, so a mark set through one pair shows in any other pair holding the same
 * node. The search for an unmarked pair reads these lists and changes nothing.
 */
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

#include "vuq_geometry/interface/plane_box/gm_BoxXSegment.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether the segment meets the node's box: it runs through a face or lies
// inside (a traced step is mostly shorter than the patch it crosses).
int st_SsiSegXNode(const double adTol[3], const double adP0[3], const double adP1[3], const AX_TREE_NODE* pzNode,
                   int* pbCrossed)
{
    static const char* const acName = "st_SsiSegXNode";
    *pbCrossed = 0;
    double adBox[6];
    if (int_SsiGetNodeData(pzNode, nullptr, nullptr, nullptr, adBox) != 0)
        return ax_Fail(acName, 11, "int_SsiGetNodeData");
    // The segment's own box apart from the node's: no crossing, and no end
    // inside. The margin holds the tolerances of both tests below (a point
    // of the segment's line counts within adTol[1] of the length beyond its
    // ends), so this only spares them.
    double dLen2 = 0.0;
    for (int k = 0; k < 3; ++k)
        dLen2 += (adP1[k] - adP0[k]) * (adP1[k] - adP0[k]);
    const double dMargin = adTol[0] + adTol[1] * (1.0 + std::sqrt(dLen2));
    for (int k = 0; k < 3; ++k)
        if (std::min(adP0[k], adP1[k]) > adBox[k + 3] + dMargin || std::max(adP0[k], adP1[k]) < adBox[k] - dMargin)
            return 0;
    // An end inside the box settles the question. Without this test a short segment lying wholly
    // inside would be missed, as it runs through no face for the count below to find.
    if (hxBoxInc(adTol[1], adP0, adBox) != 0 || hxBoxInc(adTol[1], adP1, adBox) != 0) {
        *pbCrossed = 1;
        return 0;
    }
    if (dLen2 <= adTol[1] * adTol[1])
        return 0; // a point outside the box
    int nOnSegment = 0;
    if (gm_BoxXSegment(adTol, adBox, adP0, adP1, nullptr, &nOnSegment, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_BoxXSegment");
    *pbCrossed = nOnSegment > 0 ? 1 : 0;
    return 0;
}

} // namespace

int int_SsiTreeTestMark(const AX_TREE_NODE* pzNode, int iMark)
{
    if (pzNode->nMarks <= 0 || pzNode->piMarks == nullptr)
        return 0;
    // A linear search; the third result, -1, lets callers tell a node passed only by other curves
    // from one not passed at all.
    return std::find(pzNode->piMarks, pzNode->piMarks + pzNode->nMarks, iMark) != pzNode->piMarks + pzNode->nMarks
               ? 1
               : -1;
}

// Does not look for duplicates: callers test the node first, as int_SsiTreeMarkNode does. The node
// stores no capacity, so the rounding below must use the same block size as the growth call. With
// blocks of 5, three marks mean room for 5 and no growth, while five marks mean a full list that
// grows to 10.
int int_SsiTreeAppendMark(AX_TREE_NODE* pzNode, int iMark)
{
    // The room of an existing list is its count rounded up to whole blocks:
    // a full block must grow before the next mark is written.
    int nCapacity = (pzNode->nMarks + INT_SSI_TREE_MARK_BLOCK - 1) / INT_SSI_TREE_MARK_BLOCK * INT_SSI_TREE_MARK_BLOCK;
    void* pv = pzNode->piMarks;
    if (pv == nullptr)
        nCapacity = 0;
    const int iRc = int_SsiGrowArray(&pv, INT_SSI_TREE_MARK_BLOCK, sizeof(int), &nCapacity, pzNode->nMarks);
    if (iRc != 0)
        return iRc;
    // Growth may move the list, so the node takes the new pointer before the mark is written.
    pzNode->piMarks = static_cast<int*>(pv);
    pzNode->piMarks[pzNode->nMarks++] = iMark;
    return 0;
}

int int_SsiTreeMarkNode(AX_TREE_NODE* pzNode, int iMark)
{
    if (pzNode == nullptr)
        return ax_Fail("int_SsiTreeMarkNode", 1, "NULL pointer");
    if (int_SsiTreeTestMark(pzNode, iMark) == 1)
        return 0;
    return int_SsiTreeAppendMark(pzNode, iMark);
}

int int_SsiTreeMarkSweptPairs(const double adTol[3], const double adP0[3], const double adP1[3], SSIPair* pzPairs,
                              int nPair, int iCurve, int* piResume)
{
    static const char* const acName = "int_SsiTreeMarkSweptPairs";
    // All negative indices share mark 0, the same mark as curve 0.
    const int iMark = iCurve < 0 ? 0 : iCurve;
    int iStart = 0, iRun = 1;
    if (piResume != nullptr) {
        if (*piResume >= 0 && *piResume <= nPair) {
            if (*piResume == nPair) {
                *piResume = -1;
                return -nPair;
            }
            iStart = *piResume;
        } else {
            // An index out of range still marks from pair 0 on, but no run is followed, so the
            // resume index ends as -1.
            iRun = 0;
        }
    }
    // iRun is 1 while the pairs crossed so far are unbroken from the start, -1 once a pair was
    // missed, and 0 when the run is given up. From start 0, crossing only pairs 0 and 1 moves the
    // resume index to 2; crossing pair 3 as well, after missing pair 2, leaves it as it was.
    int iLastRun = -1;
    for (int i = iStart; i < nPair; ++i) {
        int bCross[2] = {0, 0};
        AX_TREE_NODE* apz[2] = {pzPairs[i].pzNode1, pzPairs[i].pzNode2};
        for (int k = 0; k < 2; ++k)
            if (st_SsiSegXNode(adTol, adP0, adP1, apz[k], &bCross[k]) != 0)
                return ax_Fail(acName, 11 + k, "st_SsiSegXNode");
        if (bCross[0] == 0 && bCross[1] == 0) {
            if (iRun == 1)
                iRun = -1;
            continue;
        }
        bool bOthers = false;
        for (int k = 0; k < 2; ++k) {
            if (bCross[k] == 0)
                continue;
            const int iTest = int_SsiTreeTestMark(apz[k], iMark);
            // A crossed node known only to other curves ends the run, though it still receives
            // this curve's mark.
            if (iTest == -1)
                bOthers = true;
            if (iTest != 1) {
                const int iRc = int_SsiTreeAppendMark(apz[k], iMark);
                if (iRc != 0)
                    return iRc;
            }
        }
        if (bOthers || iRun == -1)
            iRun = 0;
        if (iRun != 0)
            iLastRun = i;
    }
    if (piResume != nullptr) {
        // When not even the first pair tested extended the run, there is nothing to resume from.
        if (iLastRun == -1)
            *piResume = -1;
        else if (iRun != 0)
            *piResume = iLastRun + 1;
    }
    return 0;
}

int int_SsiTreeGetUnmarkedPair(const SSIPair* pzPairs, int nPair, int iCurve, int iStart, int* piPair)
{
    if (piPair != nullptr)
        *piPair = -1;
    if (pzPairs == nullptr)
        return 0;
    // A start equal to nPair is accepted and finds nothing; a negative one, such as the -1 left by
    // the marking, searches from pair 0.
    const int iFrom = (iStart < 0 || iStart > nPair) ? 0 : iStart;
    for (int i = iFrom; i < nPair; ++i) {
        const AX_TREE_NODE* apz[2] = {pzPairs[i].pzNode1, pzPairs[i].pzNode2};
        bool bHit = false;
        for (const AX_TREE_NODE* pz : apz) {
            const int iTest = int_SsiTreeTestMark(pz, iCurve);
            // One node of the two is enough. For a curve index of 0 or more, a node without marks
            // is no hit, since its test gives 0 and not -1.
            if (iCurve < 0 ? pz->nMarks <= 0 : iTest == -1)
                bHit = true;
        }
        if (bHit) {
            if (piPair != nullptr)
                *piPair = i;
            return 0;
        }
    }
    return 0;
}
