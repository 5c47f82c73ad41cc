// Union and intersection of planar trees (the other tree partitioned by this
// tree's node segments), condensing, copying and rebuilding. All of them run
// on explicit stacks: a merged tree can be far deeper than either input.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace vuq {

namespace {

// Null answers false here and in st_IsIn, so a missing child counts as neither outside nor inside.
bool st_IsOut(const KBspNode2* p) { return p != nullptr && p->eType == KBSP_NODE_TYPE_OUTSIDE; }
bool st_IsIn(const KBspNode2* p) { return p != nullptr && p->eType == KBSP_NODE_TYPE_INSIDE; }

// The pieces of the other tree made during one merge, given back to the
// cache on every way out.
class StPieces {
public:
    explicit StPieces(KBspNode2Allocator& zAllocator) : m_zAllocator(zAllocator) {}
    // A copy would hand the same nodes to the cache twice.
    StPieces(const StPieces&) = delete;
    StPieces& operator=(const StPieces&) = delete;
    ~StPieces()
    {
        KXU_GUARD_CLEAR("KBspTree2::UnionNodeNoRec", "partition pieces not cached", [&] {
            // Leaves may be among the pieces and are passed over, being shared by all trees. The
            // loop goes by reference because DeleteNode nulls the slot it is given.
            for (KBspNode2*& p : m_vpPiece)
                if (p != nullptr && p->eType == KBSP_NODE_TYPE_PARTITION)
                    m_zAllocator.DeleteNode(&p);
        });
    }
    void Add(KBspNode2* p) { m_vpPiece.push_back(p); }

private:
    KBspNode2Allocator& m_zAllocator;
    std::vector<KBspNode2*> m_vpPiece;
};

} // namespace

// Grows this tree's box to cover the other's. If the box did grow, every partition node loses its
// cached segment.
void KBspTree2::ExtendBoxBy(const KBspTree2& zOther)
{
    // A box whose minimum lies above its maximum, or which holds a NaN, fails this test and adds
    // nothing.
    if (!(zOther.m_adBoxMin[0] <= zOther.m_adBoxMax[0] && zOther.m_adBoxMin[1] <= zOther.m_adBoxMax[1]))
        return;
    // ExtendBox changes the members in place, so the old corners are kept for comparison. If none
    // moved, the cached segments are still valid and the walk is skipped.
    const double adMin[2] = {m_adBoxMin[0], m_adBoxMin[1]};
    const double adMax[2] = {m_adBoxMax[0], m_adBoxMax[1]};
    ExtendBox(zOther.m_adBoxMin);
    ExtendBox(zOther.m_adBoxMax);
    if (adMin[0] == m_adBoxMin[0] && adMin[1] == m_adBoxMin[1] && adMax[0] == m_adBoxMax[0] &&
        adMax[1] == m_adBoxMax[1])
        return;
    // Segments cached under the smaller box may stop short of the new one.
    std::vector<KBspNode2*> vpNode;
    if (m_pRoot != nullptr && m_pRoot->eType == KBSP_NODE_TYPE_PARTITION)
        vpNode.push_back(m_pRoot);
    while (!vpNode.empty()) {
        KBspNode2* p = vpNode.back();
        vpNode.pop_back();
        p->bHasSegment = false;
        for (KBspNode2* pChild : {p->pFront, p->pBack})
            if (pChild != nullptr && pChild->eType == KBSP_NODE_TYPE_PARTITION)
                vpNode.push_back(pChild);
    }
}

void KBspTree2::Union(const KBspTree2& zOther)
{
    KXU_GUARD("KBspTree2::Union", [&] {
        // An empty tree is the empty region.
        if (zOther.m_pRoot == nullptr)
            return;
        // This has to precede the merge, which splits the other tree by segments of this one;
        // those must reach across both regions.
        ExtendBoxBy(zOther);
        if (m_pRoot == nullptr) {
            // The copy comes from this tree's own allocator, so the operand stays untouched and
            // may be destroyed afterwards.
            m_pRoot = CopyNodeRec(zOther.m_pRoot, false);
            return;
        }
        std::vector<KBspPathStep> vzPath;
        vzPath.reserve(50);
        // The root slot itself is passed, so the merge can replace the root, for instance when it
        // is a leaf.
        UnionNodeNoRec(m_pRoot, zOther.m_pRoot, vzPath, &m_pRoot);
    });
}

void KBspTree2::UnionNodeNoRec(KBspNode2* pNode, const KBspNode2* pOther, std::vector<KBspPathStep>& vzPath,
                               KBspNode2** ppSlot)
{
    KXU_GUARD("KBspTree2::UnionNodeNoRec", [&] { MergeNodeNoRec(MERGE_UNION, pNode, pOther, vzPath, ppSlot); });
}

void KBspTree2::Intersection(const KBspTree2& zOther)
{
    KXU_GUARD("KBspTree2::Intersection", [&] {
        // An empty region intersected with anything stays empty, so a null root needs no work.
        if (m_pRoot == nullptr)
            return;
        if (zOther.m_pRoot == nullptr) {
            // Only partition nodes go back to the allocator. A shared leaf is merely forgotten by
            // the null assignment below.
            if (m_pRoot->eType == KBSP_NODE_TYPE_PARTITION)
                m_zNodeAllocator.DeleteNode(&m_pRoot);
            m_pRoot = nullptr;
            return;
        }
        ExtendBoxBy(zOther);
        std::vector<KBspPathStep> vzPath;
        vzPath.reserve(50);
        m_pRoot = IntersectionNode(m_pRoot, zOther.m_pRoot, vzPath);
    });
}

KBspNode2* KBspTree2::IntersectionNode(KBspNode2* pNode, const KBspNode2* pOther, std::vector<KBspPathStep>& vzPath)
{
    return KXU_GUARD("KBspTree2::IntersectionNode", [&] {
        // The merge writes through a slot. A local one lets the caller receive the new subtree as
        // a return value, and it starts at pNode.
        KBspNode2* pResult = pNode;
        MergeNodeNoRec(MERGE_INTERSECTION, pNode, pOther, vzPath, &pResult);
        return pResult;
    });
}

// Walks this tree front first and carries along the part of the other tree that falls into the
// current cell. The walk ends at a pair where either side is a leaf, since the result there is
// known at once; otherwise the other part is split by A's segment and both halves go down. Nodes
// of this tree are reused in place, while whatever is taken from the other tree is copied. vzPath
// leads to pNode on entry and has its old length again on return.
void KBspTree2::MergeNodeNoRec(MergeKind eKind, KBspNode2* pNode, const KBspNode2* pOther,
                               std::vector<KBspPathStep>& vzPath, KBspNode2** ppSlot)
{
    // The leaf that absorbs the other tree, and the one that takes it whole.
    const bool bUnion = eKind == MERGE_UNION;
    // In a union, inside joined with B is inside and outside joined with B is B. An intersection
    // swaps the two roles.
    const auto Absorbs = [&](const KBspNode2* p) { return bUnion ? st_IsIn(p) : st_IsOut(p); };
    const auto Takes = [&](const KBspNode2* p) { return bUnion ? st_IsOut(p) : st_IsIn(p); };

    // Postponed work. Each partition node pushes a closing item and above it the item for its back
    // child, so the back is done before the node is closed.
    struct Item {
        KBspPathStep zStep; // a null line marks a closing item
        KBspNode2* pNode;
        const KBspNode2* pOther;
        KBspNode2** ppSlot;
    };
    std::deque<Item> lstItem;
    // The pieces live until the whole merge ends, because postponed back items still point into
    // them.
    StPieces zPieces(m_zNodeAllocator);
    const size_t nBase = vzPath.size();

    KBspNode2* A = pNode;
    const KBspNode2* B = pOther;
    KBspNode2** ppA = ppSlot;
    for (;;) {
        if (A == nullptr || B == nullptr)
            throw KxuRuntimeError("pNode != 0", __FILE__, __LINE__);
        // A is tested before B, so a leaf on this side settles the pair without looking further. B
        // may be a piece that is recycled after the merge, which is why it is copied and not
        // linked in.
        if (Takes(A)) {
            *ppA = CopyNodeRec(B, false);
        } else if (Absorbs(A)) {
            *ppA = A;
        } else if (Takes(B)) {
            *ppA = A;
        } else if (Absorbs(B)) {
            // Deleting through a local pointer leaves the slot alone until the leaf is written. No
            // step of vzPath refers to this subtree, so no line in use is recycled.
            KBspNode2* p = A;
            m_zNodeAllocator.DeleteNode(&p);
            *ppA = bUnion ? KBspInsideLeaf() : KBspOutsideLeaf();
        } else {
            KBspSegment2 S;
            // The path does not yet hold a step for A, so the segment is A's line within A's own
            // cell.
            GetNodeSegment(A, vzPath, &S);
            KBspNode2* pFront = nullptr;
            KBspNode2* pBack = nullptr;
            PartitionNodeWithoutRecursion(B, S, &pFront, &pBack, vzPath, vzPath.size());
            zPieces.Add(pFront);
            zPieces.Add(pBack);
            // The step points at the line stored in the node, so A must stay alive while its step
            // is on the path.
            vzPath.push_back(KBspPathStep{&A->zLine, true});
            lstItem.push_back(Item{KBspPathStep{nullptr, false}, A, nullptr, ppA});
            lstItem.push_back(Item{KBspPathStep{&A->zLine, false}, A->pBack, pBack, &A->pBack});
            ppA = &A->pFront;
            B = pFront;
            A = A->pFront;
            continue;
        }
        bool bResume = false;
        while (!lstItem.empty() && !bResume) {
            // Each item popped matches exactly one step on the path. A back item removes the
            // node's front step and puts the back step in its place; a closing item removes the
            // back step and adds none.
            const Item z = lstItem.back();
            lstItem.pop_back();
            vzPath.pop_back();
            if (z.zStep.pLine == nullptr) {
                *z.ppSlot = z.pNode;
            } else {
                vzPath.push_back(z.zStep);
                A = z.pNode;
                B = z.pOther;
                ppA = z.ppSlot;
                bResume = true;
            }
        }
        if (!bResume)
            break;
    }
    vzPath.resize(nBase);
}

void KBspTree2::Condense()
{
    KXU_GUARD("KBspTree2::Condense", [&] {
        if (m_pRoot != nullptr)
            m_pRoot = CondenseRec(m_pRoot);
    });
}

// Replaces a partition whose two children are leaves of the same kind by that leaf, and returns
// the new subtree root, which may itself be a leaf.
KBspNode2* KBspTree2::CondenseRec(KBspNode2* pNode)
{
    return KXU_GUARD("KBspTree2::CondenseRec", [&] {
        if (pNode == nullptr || pNode->eType != KBSP_NODE_TYPE_PARTITION)
            return pNode;
        // Every node after its parent; done backwards, children come first.
        KBspNode2* pResult = pNode;
        // Slots are stored instead of nodes, so that a collapsed node can be replaced in its
        // parent, or in pResult for the root.
        std::vector<KBspNode2**> vppSlot{&pResult};
        for (size_t i = 0; i < vppSlot.size(); ++i) {
            KBspNode2* p = *vppSlot[i];
            for (KBspNode2** pp : {&p->pFront, &p->pBack})
                if (*pp != nullptr && (*pp)->eType == KBSP_NODE_TYPE_PARTITION)
                    vppSlot.push_back(pp);
        }
        // One pass is enough. If a node with two inside leaves sits beside an inside leaf, it
        // turns into an inside leaf first, and its parent, visited later, then collapses too.
        for (size_t i = vppSlot.size(); i-- > 0;) {
            KBspNode2* p = *vppSlot[i];
            if (KBspIsLeaf(p->pFront) && KBspIsLeaf(p->pBack) && p->pFront->eType == p->pBack->eType) {
                // The kind is read before DeleteNode, since afterwards p belongs to the cache.
                KBspNode2* pLeaf = p->pFront->eType == KBSP_NODE_TYPE_OUTSIDE ? KBspOutsideLeaf() : KBspInsideLeaf();
                m_zNodeAllocator.DeleteNode(vppSlot[i]);
                *vppSlot[i] = pLeaf;
            }
        }
        return pResult;
    });
}

// Copies a subtree into nodes of this tree's allocator. Leaves are not copied but mapped to the
// shared ones, and null stays null.
KBspNode2* KBspTree2::CopyNodeRec(const KBspNode2* pNode, bool bKeepSegment)
{
    return KXU_GUARD("KBspTree2::CopyNodeRec", [&] {
        KBspNode2* pResult = nullptr;
        struct Work {
            const KBspNode2* pSource;
            KBspNode2** ppSlot;
        };
        std::vector<Work> vzWork{Work{pNode, &pResult}};
        while (!vzWork.empty()) {
            const Work z = vzWork.back();
            vzWork.pop_back();
            const KBspNode2* p = z.pSource;
            if (p == nullptr) {
                *z.ppSlot = nullptr;
            } else if (p->eType == KBSP_NODE_TYPE_OUTSIDE) {
                *z.ppSlot = KBspOutsideLeaf();
            } else if (p->eType != KBSP_NODE_TYPE_PARTITION) {
                *z.ppSlot = KBspInsideLeaf();
            } else {
                // Without bKeepSegment the copy starts with no cached segment, as the old one may
                // not fit the cell and box at the new place.
                KBspNode2* pCopy =
                    bKeepSegment && p->bHasSegment
                        ? m_zNodeAllocator.NewNode(p->zLine,
                                                   KBspSegment2{{p->adSegment[0][0], p->adSegment[0][1]},
                                                                {p->adSegment[1][0], p->adSegment[1][1]},
                                                                false,
                                                                -1},
                                                   nullptr, nullptr)
                        : m_zNodeAllocator.NewNode(p->zLine, nullptr, nullptr);
                *z.ppSlot = pCopy;
                // The children were created null and are filled through these slots later. The
                // back is pushed first so that the front is copied first.
                vzWork.push_back(Work{p->pBack, &pCopy->pBack});
                vzWork.push_back(Work{p->pFront, &pCopy->pFront});
            }
        }
        return pResult;
    });
}

void KBspTree2::GetBoundarySegments(std::vector<KBspSegment2>& vzOut)
{
    KXU_GUARD("KBspTree2::GetBoundarySegments", [&] { CollectBoundary(vzOut, false); });
}

// Visits the nodes children first and collects their chords. Untrimmed, only nodes with an outside
// leaf on exactly one side count; trimmed, every partition's chord is taken and TrimToBoundary
// sorts out the pieces.
void KBspTree2::CollectBoundary(std::vector<KBspSegment2>& vzOut, bool bTrimmed)
{
    {
        if (m_pRoot == nullptr || m_pRoot->eType != KBSP_NODE_TYPE_PARTITION)
            return;
        struct Frame {
            KBspNode2* pNode;
            int iState; // 0: front next, 1: back next, 2: both done
        };
        std::vector<Frame> vzStack{Frame{m_pRoot, 0}};
        std::vector<KBspPathStep> vzPath;
        while (!vzStack.empty()) {
            // The frame is reached by index because push_back may move the stack's storage.
            const size_t i = vzStack.size() - 1;
            KBspNode2* p = vzStack[i].pNode;
            if (vzStack[i].iState == 0) {
                vzStack[i].iState = 1;
                vzPath.push_back(KBspPathStep{&p->zLine, true});
                if (p->pFront != nullptr && p->pFront->eType == KBSP_NODE_TYPE_PARTITION)
                    vzStack.push_back(Frame{p->pFront, 0});
            } else if (vzStack[i].iState == 1) {
                vzStack[i].iState = 2;
                vzPath.back() = KBspPathStep{&p->zLine, false};
                if (p->pBack != nullptr && p->pBack->eType == KBSP_NODE_TYPE_PARTITION)
                    vzStack.push_back(Frame{p->pBack, 0});
            } else {
                // The node's own step goes first, since its segment is wanted within its cell, not
                // within one of its halves.
                vzPath.pop_back();
                vzStack.pop_back();
                const bool bFrontOut = st_IsOut(p->pFront);
                const bool bBackOut = st_IsOut(p->pBack);
                if (bTrimmed || (bFrontOut != bBackOut && p->pFront != nullptr && p->pBack != nullptr)) {
                    KBspSegment2 z;
                    GetNodeSegment(p, vzPath, &z);
                    vzOut.push_back(z);
                }
            }
        }
    }
    if (bTrimmed)
        TrimToBoundary(vzOut);
}

void KBspTree2::TrimToBoundary(std::vector<KBspSegment2>& vzChord) const
{
    // A cell chord is boundary only where the region lies on one side of it
    // and not on the other; it is cut where other chords' lines cross it and
    // each piece is kept, turned so that the region lies behind it, when its
    // midpoint shows inside on one side and outside on the other.
    std::vector<KBspLine2> vzLine(vzChord.size());
    std::vector<bool> vbLine(vzChord.size());
    for (size_t i = 0; i < vzChord.size(); ++i)
        vbLine[i] = KBspSegmentLine(vzChord[i], &vzLine[i]);
    // The probes stand ten tolerances off the chord, so that ClassifyPoint does not find them on
    // it.
    const double dOffset = 10 * m_dTol;
    std::vector<KBspSegment2> vzOut;
    for (size_t i = 0; i < vzChord.size(); ++i) {
        if (!vbLine[i])
            continue;
        const KBspSegment2& z = vzChord[i];
        const double adD[2] = {z.adEnd[0] - z.adStart[0], z.adEnd[1] - z.adStart[1]};
        const double dLength = std::hypot(adD[0], adD[1]);
        std::vector<double> vdT{0.0, 1.0};
        for (size_t k = 0; k < vzChord.size(); ++k) {
            if (k == i || !vbLine[k])
                continue;
            const KBspLine2& zL = vzLine[k];
            const double d = zL.adNormal[0] * adD[0] + zL.adNormal[1] * adD[1];
            // The quotient of d and dLength is the sine of the angle between chord and line. At
            // 1e-12 or less they count as parallel, which also avoids dividing by nearly zero.
            if (std::fabs(d) * 1e12 <= dLength)
                continue;
            // For a chord from (0,0) to (4,0) and the line x = 1, d is 4 and t is (1 - 0) / 4 =
            // 0.25.
            const double t = (zL.dD - (zL.adNormal[0] * z.adStart[0] + zL.adNormal[1] * z.adStart[1])) / d;
            if (t > 0 && t < 1)
                vdT.push_back(t);
        }
        std::sort(vdT.begin(), vdT.end());
        const double* n = vzLine[i].adNormal;
        for (size_t k = 0; k + 1 < vdT.size(); ++k) {
            // With a tolerance of 1e-4 the offset is 1e-3, and pieces up to 4e-3 long are dropped.
            // In a longer one the midpoint is more than two offsets from either end.
            if ((vdT[k + 1] - vdT[k]) * dLength <= 4 * dOffset)
                continue;
            const double tMid = (vdT[k] + vdT[k + 1]) / 2;
            const double adM[2] = {z.adStart[0] + tMid * adD[0], z.adStart[1] + tMid * adD[1]};
            const double adFront[2] = {adM[0] + dOffset * n[0], adM[1] + dOffset * n[1]};
            const double adBack[2] = {adM[0] - dOffset * n[0], adM[1] - dOffset * n[1]};
            const int iFront = ClassifyPoint(m_dTol, adFront, nullptr);
            const int iBack = ClassifyPoint(m_dTol, adBack, nullptr);
            // Equal answers mean that the piece runs through the region or outside it; 0 means
            // that a probe hit some boundary and decides nothing.
            if (iFront == iBack || iFront == 0 || iBack == 0)
                continue;
            KBspSegment2 zPiece{{z.adStart[0] + vdT[k] * adD[0], z.adStart[1] + vdT[k] * adD[1]},
                                {z.adStart[0] + vdT[k + 1] * adD[0], z.adStart[1] + vdT[k + 1] * adD[1]},
                                false,
                                -1};
            // The normal is the direction turned clockwise: a piece running towards +x has its
            // front at lower y. If the region is there, swapping the ends puts it behind.
            if (iFront < 0)
                std::swap(zPiece.adStart, zPiece.adEnd);
            vzOut.push_back(zPiece);
        }
    }
    vzChord.swap(vzOut);
}

// Replaces the tree by one built afresh from the region's own boundary, which can shed splits that
// earlier merges left behind.
void KBspTree2::Rebuild()
{
    KXU_GUARD("KBspTree2::Rebuild", [&] {
        if (m_pRoot == nullptr)
            return;
        // A uniform region has no boundary to build from: it stays its leaf
        // rather than turning into the whole plane.
        Condense();
        if (m_pRoot->eType != KBSP_NODE_TYPE_PARTITION)
            return;
        // Whole cell chords would cut through the region where it is not
        // convex: the build takes the boundary pieces alone.
        std::vector<KBspSegment2> vzSegment;
        // The pieces must be collected while the old tree still stands, because trimming
        // classifies points against it.
        CollectBoundary(vzSegment, true);
        m_zNodeAllocator.DeleteNode(&m_pRoot);
        m_pRoot = nullptr;
        BuildBspTree(vzSegment, false);
    });
}

} // namespace vuq
