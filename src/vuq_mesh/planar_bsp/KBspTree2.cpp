// The planar tree's data, node allocator, building and partition.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

namespace vuq {

namespace {

// Zero threshold for normalising a direction, for inverting the 2 x 2 system of two lines and for
// the length of a piece that InsertSegmentRec hangs under a leaf. Whether a point counts as on a
// line is decided by the tree's m_dTol instead.
constexpr double ST_GEOMETRIC_ZERO = 1e-12;
// A list that reaches this depth becomes a leaf even with segments left in it, and
// InsertSegmentRec drops a piece that gets this deep.
constexpr int ST_MAX_BUILD_DEPTH = 5000;
constexpr double ST_DEFAULT_HALF_LENGTH = 100000.0;
// Each candidate is classified against the whole list, so this cap keeps the choice of a line
// linear in the list's length.
constexpr int ST_MAX_CANDIDATES = 11;

// The caller passes its own __LINE__, so the error names the failed check and not this helper.
void st_Throw(const char* acCheck, int iLine) { throw KxuRuntimeError(acCheck, __FILE__, iLine); }

// Signed distance, positive on the front side. It is a true length only while adNormal has unit
// length, as KBspSegmentLine makes it.
double st_Distance(const KBspLine2& zLine, const double* adPoint)
{
    return zLine.adNormal[0] * adPoint[0] + zLine.adNormal[1] * adPoint[1] - zLine.dD;
}

int st_Side(const KBspLine2& zLine, const double* adPoint, double dTol)
{
    const double s = st_Distance(zLine, adPoint);
    return s > dTol ? 1 : (s < -dTol ? -1 : 0);
}

double st_Length(const KBspSegment2& z) { return std::hypot(z.adEnd[0] - z.adStart[0], z.adEnd[1] - z.adStart[1]); }

KBspSegment2 st_Segment(const double adA[2], const double adB[2])
{
    return KBspSegment2{{adA[0], adA[1]}, {adB[0], adB[1]}, false, -1};
}

// The classes of a segment against a line by its two ends.
enum StSegmentSide { ST_FRONT, ST_BACK, ST_STRADDLE, ST_ON };

// An end on the line takes the class of the other end: sides 0 and 1 give ST_FRONT, 0 and -1 give
// ST_BACK. A segment that only touches the line is therefore not cut.
StSegmentSide st_ClassifyEnds(const KBspLine2& zLine, const KBspSegment2& z, double dTol)
{
    const int a = st_Side(zLine, z.adStart, dTol);
    const int b = st_Side(zLine, z.adEnd, dTol);
    // Must come first, since two ends on the line would also pass the front test below.
    if (a == 0 && b == 0)
        return ST_ON;
    if (a >= 0 && b >= 0)
        return ST_FRONT;
    if (a <= 0 && b <= 0)
        return ST_BACK;
    return ST_STRADDLE;
}

double st_Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1]; }

double st_Dist2(const double* a, const double* b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

// The side of segment t seen from s: the class of s against t's line (2
// crossing, 0 on it, else 1 or -1) and whether the two run the same way.
bool st_ClassifySegmentToSegment(double dTol, const KBspSegment2& s, const KBspSegment2& t, int* piClass,
                                 int* piOrient)
{
    KBspLine2 zS, zT;
    if (!KBspSegmentLine(s, &zS) || !KBspSegmentLine(t, &zT))
        return false;
    // Only the infinite line of t counts here; t's own ends matter just in the nearness test
    // further down.
    const StSegmentSide e = st_ClassifyEnds(zT, s, dTol);
    if (e == ST_STRADDLE) {
        *piClass = 2;
        *piOrient = 0;
        return true;
    }
    const double dDot = st_Dot(zS.adNormal, zT.adNormal);
    if (e == ST_ON) {
        *piClass = 0;
        *piOrient = dDot > 0 ? 1 : -1;
        return true;
    }
    *piClass = e == ST_FRONT ? 1 : -1;
    // The dot product below is the difference of the distances of s's two ends from t's line. When
    // it is under dTol the lines are taken as parallel, no usable crossing point exists, and the
    // normals alone give the orientation.
    const double adW[2] = {s.adStart[0] - s.adEnd[0], s.adStart[1] - s.adEnd[1]};
    if (std::fabs(st_Dot(zT.adNormal, adW)) < dTol) {
        *piOrient = dDot > 0 ? 1 : -1;
        return true;
    }
    // Solves nS * x = dS and nT * x = dT for the point X where the two lines meet.
    const double adM[4] = {zS.adNormal[0], zS.adNormal[1], zT.adNormal[0], zT.adNormal[1]};
    double adInv[4];
    if (hxMtxInv(ST_GEOMETRIC_ZERO, 2, adM, adInv) != 0)
        return false;
    const double adX[2] = {adInv[0] * zS.dD + adInv[1] * zT.dD, adInv[2] * zS.dD + adInv[3] * zT.dD};
    // Both segments running away from X, or both towards it, gives 1. With X = (0, 0), t from (1,
    // 0) to (2, 0) and s from (0, 1) to (0, 2), both starts are nearer: s is behind t and t is in
    // front of s. For s in front of t, 1 means that t is behind s. PartitionNodeWithoutRecursion
    // picks its output slots by this.
    const bool bSNear = st_Dist2(s.adStart, adX) < st_Dist2(s.adEnd, adX);
    const bool bTNear = st_Dist2(t.adStart, adX) < st_Dist2(t.adEnd, adX);
    *piOrient = bSNear == bTNear ? 1 : -1;
    return true;
}

} // namespace

// One shared leaf serves all trees, so leaves can be compared by address. DeleteNode collects
// partition nodes only and so leaves it alone; its fields must not be changed through the returned
// pointer.
KBspNode2* KBspOutsideLeaf()
{
    static KBspNode2 s_zLeaf{KBSP_NODE_TYPE_OUTSIDE, {{0, 0}, 0}, {{0, 0}, {0, 0}}, false, nullptr, nullptr};
    return &s_zLeaf;
}

// Shared in the same way as the outside leaf.
KBspNode2* KBspInsideLeaf()
{
    static KBspNode2 s_zLeaf{KBSP_NODE_TYPE_INSIDE, {{0, 0}, 0}, {{0, 0}, {0, 0}}, false, nullptr, nullptr};
    return &s_zLeaf;
}

// The normal points to the right of the segment's direction: (0, 0) to (1, 0) gives the normal (0,
// -1) and dD 0, so y > 0 is the back side. A counterclockwise polygon thus has its inside behind
// its segments. For a segment too short to normalise it returns false and leaves *pzLine unset.
bool KBspSegmentLine(const KBspSegment2& z, KBspLine2* pzLine)
{
    const double adV[2] = {z.adEnd[1] - z.adStart[1], -(z.adEnd[0] - z.adStart[0])};
    double adN[2];
    if (hxVecNrm2D(ST_GEOMETRIC_ZERO, adV, adN) == 0.0)
        return false;
    pzLine->adNormal[0] = adN[0];
    pzLine->adNormal[1] = adN[1];
    pzLine->dD = st_Dot(adN, z.adStart);
    return true;
}

// Returns the side of the end point. Without a true crossing both outputs stay copies of the whole
// segment, so callers classify first or accept the whole on both sides. The pieces keep the edge
// id but start as not used.
int ms_SplitSegment2D(double dTol, const KBspSegment2& z, const KBspLine2& zLine, KBspSegment2* pzFront,
                      KBspSegment2* pzBack)
{
    *pzFront = KBspSegment2{{z.adStart[0], z.adStart[1]}, {z.adEnd[0], z.adEnd[1]}, false, z.iEdgeId};
    *pzBack = *pzFront;
    const int a = st_Side(zLine, z.adStart, dTol);
    const int b = st_Side(zLine, z.adEnd, dTol);
    // The product is -1 just when the ends are strictly on opposite sides, the case of
    // ST_STRADDLE. The ends then differ in distance, so the division below has a nonzero divisor.
    if (a * b == -1) {
        const double adD[2] = {z.adEnd[0] - z.adStart[0], z.adEnd[1] - z.adStart[1]};
        // For (0, 0) to (4, 0) and the line x = 1 this is 1 / 4, and the crossing point is (1, 0).
        const double t = (zLine.dD - st_Dot(zLine.adNormal, z.adStart)) / st_Dot(zLine.adNormal, adD);
        const double adX[2] = {z.adStart[0] * (1 - t) + z.adEnd[0] * t, z.adStart[1] * (1 - t) + z.adEnd[1] * t};
        // The piece holding the start goes to the side the start is on; both pieces share the
        // crossing point, so no gap opens between them.
        KBspSegment2* pzFirst = a < 0 ? pzBack : pzFront;
        KBspSegment2* pzSecond = a < 0 ? pzFront : pzBack;
        pzFirst->adEnd[0] = adX[0];
        pzFirst->adEnd[1] = adX[1];
        pzSecond->adStart[0] = adX[0];
        pzSecond->adStart[1] = adX[1];
    }
    return b;
}

// ---------------------------------------------------------------- allocator

KBspNode2Allocator::~KBspNode2Allocator()
{
    // Frees only the nodes in the cache. Nodes still linked in a tree must have been given back by
    // DeleteNode before.
    KXU_GUARD_CLEAR("KBspNode2Allocator::~KBspNode2Allocator", "node cache not freed", [&] { ClearCache(); });
}

// The cache is a chain through pBack. A cached node keeps its other old values, which is why both
// NewNode forms assign the whole node.
KBspNode2* KBspNode2Allocator::Take()
{
    if (m_pCache == nullptr)
        return new KBspNode2;
    KBspNode2* p = m_pCache;
    m_pCache = p->pBack;
    return p;
}

// Leaves the node without a stored segment; GetNodeSegment computes it from the line when it is
// first asked for.
KBspNode2* KBspNode2Allocator::NewNode(const KBspLine2& zLine, KBspNode2* pFront, KBspNode2* pBack)
{
    return KXU_GUARD("KBspNode2Allocator::NewNode", [&] {
        KBspNode2* p = Take();
        *p = KBspNode2{KBSP_NODE_TYPE_PARTITION, zLine, {{0, 0}, {0, 0}}, false, pFront, pBack};
        return p;
    });
}

// Stores the segment with the node, so later queries need not clip the line again.
KBspNode2* KBspNode2Allocator::NewNode(const KBspLine2& zLine, const KBspSegment2& z, KBspNode2* pFront,
                                       KBspNode2* pBack)
{
    return KXU_GUARD("KBspNode2Allocator::NewNode", [&] {
        KBspNode2* p = Take();
        *p = KBspNode2{KBSP_NODE_TYPE_PARTITION,
                       zLine,
                       {{z.adStart[0], z.adStart[1]}, {z.adEnd[0], z.adEnd[1]}},
                       true,
                       pFront,
                       pBack};
        return p;
    });
}

// Moves the partition nodes of a subtree to the cache and sets the caller's pointer to null. For a
// null pointer or a leaf only the pointer is cleared. Null children are allowed, which the
// clean-up of a half-built tree relies on.
void KBspNode2Allocator::DeleteNode(KBspNode2** ppzNode)
{
    KXU_GUARD("KBspNode2Allocator::DeleteNode", [&] {
        if (ppzNode == nullptr)
            st_Throw("ppzNode != 0", __LINE__);
        // Gathered first: caching a node overwrites its back link.
        std::vector<KBspNode2*> vpNode;
        if (*ppzNode != nullptr && (*ppzNode)->eType == KBSP_NODE_TYPE_PARTITION)
            vpNode.push_back(*ppzNode);
        // The list grows while it is walked, hence the index and no iterator. Going breadth first
        // without recursion keeps a very deep tree from using up the call stack.
        for (size_t i = 0; i < vpNode.size(); ++i) {
            for (KBspNode2* pChild : {vpNode[i]->pFront, vpNode[i]->pBack})
                if (pChild != nullptr && pChild->eType == KBSP_NODE_TYPE_PARTITION)
                    vpNode.push_back(pChild);
        }
        // The subtree's root goes in last, so it is taken first.
        for (size_t i = vpNode.size(); i-- > 0;) {
            vpNode[i]->pFront = nullptr;
            vpNode[i]->pBack = m_pCache;
            m_pCache = vpNode[i];
        }
        *ppzNode = nullptr;
    });
}

void KBspNode2Allocator::ClearCache()
{
    KXU_GUARD("KBspNode2Allocator::ClearCache", [&] {
        while (m_pCache != nullptr) {
            KBspNode2* p = m_pCache;
            m_pCache = p->pBack;
            delete p;
        }
    });
}

size_t KBspNode2Allocator::CacheSize() const
{
    size_t n = 0;
    for (const KBspNode2* p = m_pCache; p != nullptr; p = p->pBack)
        ++n;
    return n;
}

// ---------------------------------------------------------------- tree

KBspTree2::KBspTree2(bool bOption, double dTol)
    : m_dTol(dTol > 0 ? dTol : 1e-4), m_pRoot(nullptr),
      m_adBoxMin{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
      m_adBoxMax{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
      m_bOption(bOption)
{
}

KBspTree2::~KBspTree2()
{
    // Has to happen in the destructor's body: the member allocator is still alive then, takes the
    // nodes into its cache and frees them in its own destructor.
    KXU_GUARD_CLEAR("KBspTree2::~KBspTree2", "tree not freed", [&] {
        if (m_pRoot != nullptr && m_pRoot->eType == KBSP_NODE_TYPE_PARTITION)
            m_zNodeAllocator.DeleteNode(&m_pRoot);
        m_pRoot = nullptr;
    });
}

// Works from the inverted infinite box of the constructor, so the first point sets both corners.
// BuildBspTree does not reset the box, which may therefore be larger than the present segments.
void KBspTree2::ExtendBox(const double adPoint[2])
{
    for (int i = 0; i < 2; ++i) {
        m_adBoxMin[i] = std::min(m_adBoxMin[i], adPoint[i]);
        m_adBoxMax[i] = std::max(m_adBoxMax[i], adPoint[i]);
    }
}

// Turns an infinite line into a chord long enough to be clipped like an ordinary segment.
KBspSegment2 KBspTree2::GetLineSegment(const KBspLine2& zLine) const
{
    double adN[2] = {zLine.adNormal[0], zLine.adNormal[1]};
    double adUnit[2];
    if (hxVecNrm2D(ST_GEOMETRIC_ZERO, adN, adUnit) != 0.0) {
        adN[0] = adUnit[0];
        adN[1] = adUnit[1];
    }
    // With a unit normal, dD times the normal is the point of the line nearest the origin; the
    // chord is centred there.
    const double adC[2] = {zLine.dD * adN[0], zLine.dD * adN[1]};
    // The box holds every segment the tree was made of, wherever it lies: the
    // chord reaches past its farthest corner as seen from the line's foot.
    double h = ST_DEFAULT_HALF_LENGTH;
    // False while the box is still inverted, that is before any point was added; the default
    // length then stands.
    if (m_adBoxMin[0] <= m_adBoxMax[0] && m_adBoxMin[1] <= m_adBoxMax[1]) {
        double dFar = 0;
        for (int i = 0; i < 4; ++i) {
            const double adCorner[2] = {(i & 1) ? m_adBoxMax[0] : m_adBoxMin[0],
                                        (i & 2) ? m_adBoxMax[1] : m_adBoxMin[1]};
            dFar = std::max(dFar, std::sqrt(st_Dist2(adCorner, adC)));
        }
        // For the box (0, 0) to (3, 4) and a line through the origin, dFar is 5 and the sum 2 * 5
        // + 5 = 15, so the default wins. Only large coordinates lengthen the chord.
        h = std::max(h, 2 * dFar + std::sqrt(st_Dist2(m_adBoxMin, m_adBoxMax)));
    }
    // The chord runs from +h to -h along this direction so that KBspSegmentLine gives back the
    // same normal: (0, -1) gives a chord towards +x, whose right side is -y.
    const double adT[2] = {adN[1], -adN[0]};
    return KBspSegment2{{adC[0] + h * adT[0], adC[1] + h * adT[1]}, {adC[0] - h * adT[0], adC[1] - h * adT[1]},
                        false, -1};
}

KBspSegment2 KBspTree2::ClipSegmentByPath(const KBspSegment2& zSegment, const KBspPathStep* pzStepBegin,
                                          const KBspPathStep* pzStepEnd, bool* pbDisappeared) const
{
    // The flag is the sole sign that nothing is left: the returned segment is not emptied, and the
    // walk goes on after the flag is set.
    if (pbDisappeared == nullptr)
        st_Throw("pbDisappeared != 0", __LINE__);
    *pbDisappeared = false;
    KBspSegment2 z = zSegment;
    // Goes from the deepest step up to the root, keeping at each straddled line the piece on the
    // side the path took. A segment lying on a step's line is left as it is.
    for (const KBspPathStep* p = pzStepEnd; p != pzStepBegin;) {
        --p;
        const StSegmentSide e = st_ClassifyEnds(*p->pLine, z, m_dTol);
        if (e == ST_STRADDLE) {
            KBspSegment2 zFront, zBack;
            ms_SplitSegment2D(m_dTol, z, *p->pLine, &zFront, &zBack);
            z = p->bFront ? zFront : zBack;
        } else if (e == ST_FRONT && !p->bFront) {
            *pbDisappeared = true;
        } else if (e == ST_BACK && p->bFront) {
            *pbDisappeared = true;
        }
    }
    return z;
}

bool KBspTree2::GetNodeSegment(KBspNode2* pNode, const std::vector<KBspPathStep>& vzPath, KBspSegment2* pzOut) const
{
    if (pNode == nullptr || pNode->eType != KBSP_NODE_TYPE_PARTITION)
        return false;
    // Computed once and kept in the node. vzPath must be the path from the root to pNode, since a
    // wrong one would be stored for good; when a segment is already stored the path is not looked
    // at.
    if (!pNode->bHasSegment) {
        bool bGone = false;
        const KBspSegment2 z =
            ClipSegmentByPath(GetLineSegment(pNode->zLine), vzPath.data(), vzPath.data() + vzPath.size(), &bGone);
        pNode->adSegment[0][0] = z.adStart[0];
        pNode->adSegment[0][1] = z.adStart[1];
        pNode->adSegment[1][0] = z.adEnd[0];
        pNode->adSegment[1][1] = z.adEnd[1];
        pNode->bHasSegment = true;
    }
    *pzOut = st_Segment(pNode->adSegment[0], pNode->adSegment[1]);
    return true;
}

bool KBspTree2::GetPartitionSegment(const KBspNode2* pNode, const std::vector<KBspPathStep>& vzPath, size_t nFixed,
                                    KBspSegment2* pzOut) const
{
    if (pNode == nullptr || pNode->eType != KBSP_NODE_TYPE_PARTITION)
        return false;
    const KBspPathStep* pzBegin = vzPath.data();
    const KBspPathStep* pzEnd = pzBegin + vzPath.size();
    bool bGone = false;
    // A stored segment is clipped by the first nFixed steps only; with nFixed 0 it is taken as it
    // stands. At the root the path is empty, so this test fails and the chord is made from the
    // line.
    if (pNode->bHasSegment && nFixed < vzPath.size()) {
        *pzOut = ClipSegmentByPath(st_Segment(pNode->adSegment[0], pNode->adSegment[1]), pzBegin, pzBegin + nFixed,
                                   &bGone);
        if (!bGone)
            return true;
    }
    *pzOut = ClipSegmentByPath(GetLineSegment(pNode->zLine), pzBegin, pzEnd, &bGone);
    return true;
}

// Tries the lines of unused segments and keeps the one with the lowest score. False means that no
// unused segment with a usable line is left, which makes the list a leaf.
bool KBspTree2::PickSplittingLine(double dTol, const std::vector<KBspSegment2>& vzSegment, KBspLine2* pzLine,
                                  bool bFirstLine)
{
    double dBest = std::numeric_limits<double>::infinity();
    int nCandidate = 0;
    bool bFound = false;
    for (size_t j = 0; j < vzSegment.size(); ++j) {
        if (vzSegment[j].bUsed)
            continue;
        // Used and degenerate segments are skipped without being counted, so they do not use up
        // the candidates.
        if (nCandidate >= ST_MAX_CANDIDATES)
            break;
        KBspLine2 zLine;
        if (!KBspSegmentLine(vzSegment[j], &zLine))
            continue;
        int nFront = 0, nBack = 0, nStraddle = 0;
        for (size_t k = 0; k < vzSegment.size(); ++k) {
            if (k == j)
                continue;
            switch (st_ClassifyEnds(zLine, vzSegment[k], dTol)) {
            case ST_FRONT:
            case ST_ON: ++nFront; break;
            case ST_BACK: ++nBack; break;
            case ST_STRADDLE: ++nStraddle; break;
            }
        }
        // Cuts weigh four times as much as imbalance, because a cut adds a segment to the lists.
        // With 3 in front, 1 behind and 1 cut the score is 0.2 * 2 + 0.8 * 1 = 1.2.
        const double dScore = (1.0 - 0.8) * std::abs(nFront - nBack) + 0.8 * nStraddle;
        if (dScore < dBest) {
            *pzLine = zLine;
            bFound = true;
            // A best score so far without cuts is accepted at once, even if a later line would
            // balance better; bFirstLine accepts the first usable line whatever it cuts.
            if (bFirstLine || nStraddle == 0)
                return true;
            dBest = dScore;
        }
        ++nCandidate;
    }
    return bFound;
}

// Replaces the tree. The caller's list is changed: segments on the root's line come back with
// bUsed set. An empty list gives a single inside leaf, since the root's side is 0 and not 1.
void KBspTree2::BuildBspTree(std::vector<KBspSegment2>& vzSegment, bool bFirstLine)
{
    KXU_GUARD("KBspTree2::BuildBspTree", [&] {
        if (m_pRoot != nullptr)
            m_zNodeAllocator.DeleteNode(&m_pRoot);
        for (const KBspSegment2& z : vzSegment) {
            ExtendBox(z.adStart);
            ExtendBox(z.adEnd);
        }
        m_pRoot = BuildBspNodeRec(0, vzSegment, 0, bFirstLine);
    });
}

KBspNode2* KBspTree2::BuildBspNodeRec(int eSide, std::vector<KBspSegment2>& vzSegment, int iDepth, bool bFirstLine)
{
    // Uses its own work list in place of recursion, so the depth limit costs no call stack.
    return KXU_GUARD("KBspTree2::BuildBspNodeRec", [&] {
        // Lists still to build, each with the slot its subtree goes to.
        struct Work {
            int eSide;
            std::vector<KBspSegment2> vzList;
            int iDepth;
            KBspNode2** ppSlot;
        };
        std::vector<Work> vzWork;
        KBspNode2* pRoot = nullptr;
        const auto Build = [&](int eListSide, std::vector<KBspSegment2>& vzList, int iListDepth, KBspNode2** ppSlot) {
            KBspLine2 zLine;
            if (iListDepth >= ST_MAX_BUILD_DEPTH || vzList.empty() ||
                !PickSplittingLine(m_dTol, vzList, &zLine, bFirstLine)) {
                *ppSlot = eListSide == 1 ? KBspOutsideLeaf() : KBspInsideLeaf();
                return;
            }
            std::vector<KBspSegment2> vzFront, vzBack;
            for (KBspSegment2& z : vzList) {
                // A used segment already has its line in the tree. It can still weigh in the
                // counts of PickSplittingLine but yields no further line, so a list of used
                // segments alone ends as a leaf.
                if (z.bUsed) {
                    vzBack.push_back(z);
                    continue;
                }
                switch (st_ClassifyEnds(zLine, z, m_dTol)) {
                case ST_ON:
                    // Marks also the segments that run the opposite way on this line, so the same
                    // line is not chosen again below.
                    z.bUsed = true;
                    vzFront.push_back(z);
                    break;
                case ST_FRONT: vzFront.push_back(z); break;
                case ST_BACK: vzBack.push_back(z); break;
                case ST_STRADDLE: {
                    KBspSegment2 zF, zB;
                    ms_SplitSegment2D(m_dTol, z, zLine, &zF, &zB);
                    vzFront.push_back(zF);
                    vzBack.push_back(zB);
                    break;
                }
                }
            }
            // The children stay null until their lists are built; if something throws before that,
            // DeleteNode can still walk the tree.
            KBspNode2* p = m_zNodeAllocator.NewNode(zLine, nullptr, nullptr);
            *ppSlot = p;
            // The back list is pushed first, so the front one is built next. The slots point into
            // the node on the heap and stay valid when vzWork grows.
            vzWork.push_back(Work{-1, std::move(vzBack), iListDepth + 1, &p->pBack});
            vzWork.push_back(Work{1, std::move(vzFront), iListDepth + 1, &p->pFront});
        };
        try {
            // For a counterclockwise unit square starting with (0, 0) to (1, 0), the other three
            // sides lie behind the first, so it is taken at once. Its front becomes an outside
            // leaf. The remaining sides follow down the back links, and the last back child is the
            // inside leaf.
            Build(eSide, vzSegment, iDepth, &pRoot);
            while (!vzWork.empty()) {
                Work z = std::move(vzWork.back());
                vzWork.pop_back();
                Build(z.eSide, z.vzList, z.iDepth, z.ppSlot);
            }
        } catch (...) {
            m_zNodeAllocator.DeleteNode(&pRoot);
            throw;
        }
        return pRoot;
    });
}

void KBspTree2::InsertSegment(const KBspSegment2& zSegment)
{
    // Adds one segment to the existing tree without rebuilding it. A segment too short for a line
    // changes neither the tree nor the box.
    KXU_GUARD("KBspTree2::InsertSegment", [&] {
        KBspLine2 zLine;
        if (!KBspSegmentLine(zSegment, &zLine))
            return;
        ExtendBox(zSegment.adStart);
        ExtendBox(zSegment.adEnd);
        if (m_pRoot == nullptr || m_pRoot->eType == KBSP_NODE_TYPE_OUTSIDE)
            m_pRoot = m_zNodeAllocator.NewNode(zLine, KBspOutsideLeaf(), KBspInsideLeaf());
        else if (m_pRoot->eType == KBSP_NODE_TYPE_INSIDE)
            // A whole-plane region keeps the segment's back side.
            m_pRoot = m_zNodeAllocator.NewNode(zLine, KBspOutsideLeaf(), m_pRoot);
        else
            InsertSegmentRec(m_pRoot, zSegment, 0);
    });
}

void KBspTree2::InsertSegmentRec(KBspNode2* pNode, const KBspSegment2& zSegment, int iDepth)
{
    // Sends the segment down the tree, cutting it at the lines it crosses, and replaces the leaves
    // its pieces reach by new nodes.
    KXU_GUARD("KBspTree2::InsertSegmentRec", [&] {
        KBspLine2 zLine;
        if (pNode == nullptr || pNode->eType != KBSP_NODE_TYPE_PARTITION || !KBspSegmentLine(zSegment, &zLine))
            return;
        struct Work {
            KBspNode2* pNode;
            KBspSegment2 zPiece;
            int iDepth;
        };
        std::vector<Work> vzWork{Work{pNode, zSegment, iDepth}};
        // All new nodes take zLine, the line of the whole segment, so the rounding in cut points
        // does not tilt the lines of the pieces.
        const auto Send = [&](KBspNode2** ppChild, const KBspSegment2& zPiece, int iChildDepth, bool bFront) {
            if ((*ppChild)->eType != KBSP_NODE_TYPE_PARTITION) {
                // The new node has outside in front. Behind it comes inside if the piece arrived
                // on the front side of its parent; otherwise the leaf that was there is kept.
                if (st_Length(zPiece) >= ST_GEOMETRIC_ZERO)
                    *ppChild = m_zNodeAllocator.NewNode(zLine, KBspOutsideLeaf(),
                                                        bFront ? KBspInsideLeaf() : *ppChild);
            } else {
                vzWork.push_back(Work{*ppChild, zPiece, iChildDepth});
            }
        };
        while (!vzWork.empty()) {
            const Work z = vzWork.back();
            vzWork.pop_back();
            KBspLine2 zPieceLine;
            if (z.iDepth >= ST_MAX_BUILD_DEPTH || !KBspSegmentLine(z.zPiece, &zPieceLine))
                continue;
            switch (st_ClassifyEnds(z.pNode->zLine, z.zPiece, m_dTol)) {
            // The line is already in the tree at this node, so the piece adds nothing.
            case ST_ON: break;
            case ST_FRONT: Send(&z.pNode->pFront, z.zPiece, z.iDepth + 1, true); break;
            case ST_BACK: Send(&z.pNode->pBack, z.zPiece, z.iDepth + 1, false); break;
            case ST_STRADDLE: {
                KBspSegment2 zF, zB;
                ms_SplitSegment2D(m_dTol, z.zPiece, z.pNode->zLine, &zF, &zB);
                Send(&z.pNode->pFront, zF, z.iDepth + 1, true);
                Send(&z.pNode->pBack, zB, z.iDepth + 1, false);
                break;
            }
            }
        }
    });
}

// ---------------------------------------------------------------- partition

void KBspTree2::PartitionTree(const KBspLine2& zLine, KBspTree2& zFront, KBspTree2& zBack)
{
    // Splits the region along zLine into two new trees and leaves this one as it is. The outputs
    // must be two other trees, because their nodes are deleted before this tree is read.
    KXU_GUARD("KBspTree2::PartitionTree", [&] {
        if (&zFront == this || &zBack == this || &zFront == &zBack)
            st_Throw("&zFront != this && &zBack != this && &zFront != &zBack", __LINE__);
        // The halves replace whatever the output trees held; the halves of
        // an empty region are empty.
        for (KBspTree2* pz : {&zFront, &zBack})
            if (pz->m_pRoot != nullptr)
                pz->m_zNodeAllocator.DeleteNode(&pz->m_pRoot);
        if (m_pRoot == nullptr)
            return;
        // The halves need a box that covers this tree, or the chords they make later from their
        // lines could be too short.
        zFront.ExtendBoxBy(*this);
        zBack.ExtendBoxBy(*this);
        std::vector<KBspPathStep> vzPath;
        // The nodes come from this tree's allocator but are given back to those of the halves.
        // That works because nodes are allocated one by one and no allocator keeps a list of those
        // it handed out.
        PartitionNodeWithoutRecursion(m_pRoot, GetLineSegment(zLine), &zFront.m_pRoot, &zBack.m_pRoot, vzPath, 0);
    });
}

void KBspTree2::PartitionNodeWithoutRecursion(const KBspNode2* pNode, const KBspSegment2& zSplitter,
                                              KBspNode2** ppFront, KBspNode2** ppBack,
                                              std::vector<KBspPathStep>& vzPath, size_t nFixed)
{
    KXU_GUARD("KBspTree2::PartitionNodeWithoutRecursion", [&] {
        struct Copy {
            const KBspNode2* pSubtree;
            KBspNode2** ppSlot;
        };
        struct Frame {
            const KBspNode2* pBackChild;
            KBspSegment2 zBackPiece;
            KBspNode2** ppFront;
            KBspNode2** ppBack;
            KBspPathStep zStep;
        };
        // An output node whose children are still being made. Its two child fields serve as slots
        // for deeper results, and ppDest is where the finished node goes.
        struct Pending {
            const KBspLine2* pLine;
            KBspNode2* pFront;
            KBspNode2* pBack;
            KBspSegment2 zSegment;
            KBspNode2** ppDest;
        };
        enum { ACTION_COPY = 0, ACTION_FINISH_SPLIT = 1, ACTION_BACK_HALF = 2 };
        PartitionStack<int32_t> zAction;
        PartitionStack<Copy> zCopy;
        PartitionStack<Frame> zFrame;
        // A deque keeps the slots of earlier pending nodes where they are.
        std::deque<Pending> lstPending;

        const auto Finish = [&] {
            Pending& z = lstPending.back();
            // Leaves are shared, so equal pointers mean the same kind on both sides. The line
            // would then divide nothing and the leaf takes the node's place.
            if (z.pFront == z.pBack && KBspIsLeaf(z.pFront))
                *z.ppDest = z.pFront;
            else
                *z.ppDest = m_zNodeAllocator.NewNode(*z.pLine, z.zSegment, z.pFront, z.pBack);
            lstPending.pop_back();
        };

        const KBspNode2* N = pNode;
        KBspSegment2 S = zSplitter;
        KBspNode2** ppF = ppFront;
        KBspNode2** ppB = ppBack;
        for (;;) {
            // Descent until a subtree is placed whole.
            for (;;) {
                if (N == nullptr)
                    st_Throw("pNode != 0", __LINE__);
                KBspLine2 zSLine;
                if (!KBspSegmentLine(S, &zSLine)) {
                    // A chord of a degenerate cell divides nothing: the
                    // subtree stands on both sides.
                    *ppF = CopyNodeRec(N, false);
                    *ppB = CopyNodeRec(N, false);
                    break;
                }
                // A leaf has no line to compare with, so both halves get the same kind of leaf.
                if (N->eType != KBSP_NODE_TYPE_PARTITION) {
                    *ppF = *ppB = N->eType == KBSP_NODE_TYPE_OUTSIDE ? KBspOutsideLeaf() : KBspInsideLeaf();
                    break;
                }
                KBspSegment2 T;
                GetPartitionSegment(N, vzPath, nFixed, &T);
                int iClass = 0, iOrient = 0;
                st_ClassifySegmentToSegment(m_dTol, S, T, &iClass, &iOrient);
                // The splitter lies behind N's line, so N's whole front subtree falls to one half,
                // chosen by iOrient. That half gets a copy of N, while the descent goes on into
                // the back child with the splitter uncut.
                if (iClass == -1) {
                    vzPath.push_back(KBspPathStep{&N->zLine, false});
                    zAction.push(ACTION_COPY);
                    KBspNode2** ppDest = iOrient == 1 ? ppF : ppB;
                    lstPending.push_back(Pending{&N->zLine, nullptr, nullptr, T, ppDest});
                    Pending& zP = lstPending.back();
                    zCopy.push(Copy{N->pFront, &zP.pFront});
                    (iOrient == 1 ? ppF : ppB) = &zP.pBack;
                    N = N->pBack;
                } else if (iClass == 1) {
                    // The mirrored case: the back subtree is copied whole and the descent goes on
                    // in front. The slots swap too, because iOrient 1 now means that N's segment
                    // is behind the splitter.
                    vzPath.push_back(KBspPathStep{&N->zLine, true});
                    zAction.push(ACTION_COPY);
                    KBspNode2** ppDest = iOrient == 1 ? ppB : ppF;
                    lstPending.push_back(Pending{&N->zLine, nullptr, nullptr, T, ppDest});
                    Pending& zP = lstPending.back();
                    zCopy.push(Copy{N->pBack, &zP.pBack});
                    (iOrient == 1 ? ppB : ppF) = &zP.pFront;
                    N = N->pFront;
                } else if (iClass == 2) {
                    // The splitter crosses N's line, so N appears in both halves, each with its
                    // part of T. For the region x < 1 split by y = 0 with the normal (0, 1), the
                    // front half keeps the part of x = 1 with y > 0.
                    KBspSegment2 zSFront, zSBack, zTFront, zTBack;
                    ms_SplitSegment2D(m_dTol, S, N->zLine, &zSFront, &zSBack);
                    ms_SplitSegment2D(m_dTol, T, zSLine, &zTFront, &zTBack);
                    vzPath.push_back(KBspPathStep{&N->zLine, true});
                    // Pushed before ACTION_BACK_HALF, so it is popped after it: both nodes are
                    // finished once both children of N have been split.
                    zAction.push(ACTION_FINISH_SPLIT);
                    lstPending.push_back(Pending{&N->zLine, nullptr, nullptr, zTBack, ppB});
                    Pending& zA = lstPending.back();
                    lstPending.push_back(Pending{&N->zLine, nullptr, nullptr, zTFront, ppF});
                    Pending& zB = lstPending.back();
                    zAction.push(ACTION_BACK_HALF);
                    zFrame.push(Frame{N->pBack, zSBack, &zB.pBack, &zA.pBack, KBspPathStep{&N->zLine, false}});
                    N = N->pFront;
                    S = zSFront;
                    ppF = &zB.pFront;
                    ppB = &zA.pFront;
                } else {
                    // The splitter runs along N's line, so N itself vanishes and its children
                    // become the two halves, swapped when the directions are opposite.
                    const bool bSame = iOrient == 1;
                    *ppF = CopyNodeRec(bSame ? N->pFront : N->pBack, nFixed == 0);
                    *ppB = CopyNodeRec(bSame ? N->pBack : N->pFront, nFixed == 0);
                    break;
                }
            }
            // Unwinding, until a back half is still to be done.
            bool bResume = false;
            while (!zAction.empty() && !bResume) {
                const int32_t iAction = zAction.top();
                zAction.pop();
                // One step of the path belongs to the action just popped. A split has two actions
                // but one step at a time, as the back half puts its own step in place of the front
                // one.
                vzPath.pop_back();
                if (iAction == ACTION_COPY) {
                    const Copy z = zCopy.top();
                    zCopy.pop();
                    *z.ppSlot = CopyNodeRec(z.pSubtree, false);
                    Finish();
                } else if (iAction == ACTION_FINISH_SPLIT) {
                    // Two nodes are pending for a split, the front half's on top and the back
                    // half's below it.
                    Finish();
                    Finish();
                } else {
                    const Frame z = zFrame.top();
                    zFrame.pop();
                    // The back child is reached by the back side of the same line, so the path
                    // must say so before its segments are clipped.
                    vzPath.push_back(z.zStep);
                    N = z.pBackChild;
                    S = z.zBackPiece;
                    ppF = z.ppFront;
                    ppB = z.ppBack;
                    bResume = true;
                }
            }
            // No action is left, so all slots are filled and both halves are complete.
            if (!bResume)
                return;
        }
    });
}

} // namespace vuq
