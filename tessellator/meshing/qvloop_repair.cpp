#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloopaccess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QvTess {

namespace {

struct UvBox {
    double umin = 0.0;
    double vmin = 0.0;
    double umax = 0.0;
    double vmax = 0.0;
};

// Grows the box so that it holds the square of half-width dMargin round
// the point.
void st_UpdateUvBoxWithOffset(UvBox& z, double u, double v, double dMargin)
{
    z.umin = std::min(z.umin, u - dMargin);
    z.vmin = std::min(z.vmin, v - dMargin);
    z.umax = std::max(z.umax, u + dMargin);
    z.vmax = std::max(z.vmax, v + dMargin);
}

UvBox PointBox(double u, double v, double dMargin)
{
    return UvBox{u - dMargin, v - dMargin, u + dMargin, v + dMargin};
}

// Touching counts as overlap.
bool Overlap(const UvBox& a, const UvBox& b)
{
    return !(a.umin > b.umax || b.umin > a.umax || a.vmin > b.vmax || b.vmin > a.vmax);
}

struct Uv {
    double u = 0.0;
    double v = 0.0;
};

namespace bgi = boost::geometry::index;

UvRtreeBox RtreeBoxOf(const UvBox& z)
{
    return MakeUvRtreeBox(z.umin, z.vmin, z.umax, z.vmax);
}

// A box and the index of what it bounds; a tree of them finds what lies
// near a box in logarithmic time.
using IndexedBox = std::pair<UvRtreeBox, uint32_t>;
using BoxTree = bgi::rtree<IndexedBox, bgi::quadratic<16>>;

// Orders (face point, segment) pairs against a face point alone.
struct SegAtLess {
    bool operator()(const std::pair<int32_t, uint32_t>& a, int32_t b) const { return a.first < b; }
    bool operator()(int32_t a, const std::pair<int32_t, uint32_t>& b) const { return a < b.first; }
};

// One boundary segment of a pass: from J (a point of its use but the use's
// last) to the next point along the loop.
struct Segment {
    TessPoint* pJ = nullptr;
    TessPoint* pK = nullptr;
    uint32_t iUse = 0;  // the owner's place among the uses of the pass
};

// One call's working state. Each pass compares every boundary segment only
// with the segments whose boxes meet its own, found through a tree of
// segment boxes (and the uses through a tree of use boxes), so a pass takes
// n log n for n boundary points. The order in which the pairs are met, and
// so every move and insertion, is that of the plain scan of all pairs in
// loop order; the trees only skip the pairs whose boxes do not meet.
class LoopRepair {
public:
    LoopRepair(CQvLoop& loop, CQvBody& body)
        : m_loop(loop),
          m_body(body),
          m_tZ(body.m_dTolZero),
          m_tC(body.m_dTolCoinc),
          m_dNear(100.0 * body.m_dTolZero),
          m_dMargin(50.0 * body.m_dTolZero),
          m_dStep(201.0 * body.m_dTolZero)
    {
    }

    // One pass; true when it inserted points.
    bool Pass();
    bool Found() const { return m_bFound; }
    int32_t Inserted() const { return m_nInserted; }
    bool HasSpike();

private:
    Uv UvOf(const TessPoint* p) const
    {
        Uv z;
        LoopUv(m_loop.m_pFace, *p, z.u, z.v);
        return z;
    }
    int32_t RootOf(const TessPoint* p) const { return LoopRoot3d(m_loop.m_pFace, p->iFaceUv); }
    EvPoint3 XyzOf(int32_t iRoot) const
    {
        EvPoint3 z{};
        m_body.GetPnt(iRoot, z);
        return z;
    }
    UvBox SegmentBox(const TessPoint* pJ, const TessPoint* pK) const
    {
        const Uv j = UvOf(pJ);
        const Uv k = UvOf(pK);
        UvBox z = PointBox(j.u, j.v, m_dMargin);
        st_UpdateUvBoxWithOffset(z, k.u, k.v, m_dMargin);
        return z;
    }
    void Build();
    void SetUseBox(uint32_t iUse, const UvBox& z);
    // Moves X towards Y in uv and grows the boxes by its new place.
    void MoveTowards(TessPoint* pX, const TessPoint* pY, UvBox& zSegBox, CQvUvEdge* pE1, CQvUvEdge* pThird);
    // Points on the segment from the start to the anchor at the parameters
    // (p + 1) / 2, p, p / 2, each inserted before the anchor.
    void InsertOnSegment(TessPoint* pAnchor, const Uv& zBase, const Uv& zVec, double p, double dLen,
                         int32_t iRootFrom, int32_t iRootTo);
    // The segments to compare with A -> B, in scan order.
    void Partners(const TessPoint* pB, uint32_t iE1, bool bNearEnd, const UvBox& zSeg, std::vector<uint32_t>& vOut);
    bool Scan(uint32_t iE1);

    CQvLoop& m_loop;
    CQvBody& m_body;
    const double m_tZ;
    const double m_tC;
    const double m_dNear;
    const double m_dMargin;
    const double m_dStep;
    // The uses with more than one point, in loop order, and their boxes
    // (all their points, the last included, enlarged by the margin).
    std::vector<CQvUvEdge*> m_vUses;
    std::vector<UvBox> m_vUseBox;
    std::unordered_map<const CQvUvEdge*, uint32_t> m_mUse;
    BoxTree m_useTree;
    // The segments in scan order (use by use, point by point), the first
    // segment of every use, the segment each start point begins, and the
    // segments at each face point.
    std::vector<Segment> m_vSeg;
    std::vector<uint32_t> m_vFirstSeg;
    std::vector<std::pair<const TessPoint*, uint32_t>> m_vSegOf;  // sorted by point
    // The segment that starts at p, or none.
    bool SegOf(const TessPoint* p, uint32_t* piSeg) const
    {
        const auto it = std::lower_bound(m_vSegOf.begin(), m_vSegOf.end(), std::make_pair(p, uint32_t{0}));
        if (it == m_vSegOf.end() || it->first != p)
            return false;
        *piSeg = it->second;
        return true;
    }
    // (face point, segment) pairs sorted by face point: a flat table, as a
    // map of lists would allocate for every point.
    std::vector<std::pair<int32_t, uint32_t>> m_vSegsAt;
    BoxTree m_segTree;
    // The candidate uses of the current E1, marked with its place + 1.
    std::vector<uint32_t> m_vCandidateOf;
    // The hits of the last segment query, kept for their room.
    std::vector<IndexedBox> m_vHits;
    bool m_bFound = false;
    bool m_bPassInserted = false;
    int32_t m_nInserted = 0;
};

void LoopRepair::Build()
{
    m_vUses.clear();
    m_vUseBox.clear();
    m_mUse.clear();
    m_vSeg.clear();
    m_vFirstSeg.clear();
    m_vSegOf.clear();
    m_vSegsAt.clear();
    for (CQvUvEdge& e : m_loop.m_uvEdges) {
        if (e.m_tessPoints.size() <= 1) {
            continue;
        }
        const uint32_t iUse = static_cast<uint32_t>(m_vUses.size());
        m_vUses.push_back(&e);
        m_mUse[&e] = iUse;
        bool bFirst = true;
        UvBox z;
        for (const TessPoint& p : e.m_tessPoints) {
            const Uv q = UvOf(&p);
            if (bFirst) {
                z = PointBox(q.u, q.v, m_dMargin);
                bFirst = false;
            } else {
                st_UpdateUvBoxWithOffset(z, q.u, q.v, m_dMargin);
            }
        }
        m_vUseBox.push_back(z);
        m_vFirstSeg.push_back(static_cast<uint32_t>(m_vSeg.size()));
        const auto itLast = std::prev(e.m_tessPoints.end());
        for (auto it = e.m_tessPoints.begin(); it != itLast; ++it) {
            Segment zSeg;
            zSeg.pJ = &*it;
            zSeg.pK = CQvUvEdge::GetNextTessPoint(zSeg.pJ);
            zSeg.iUse = iUse;
            const uint32_t iSeg = static_cast<uint32_t>(m_vSeg.size());
            m_vSegOf.emplace_back(zSeg.pJ, iSeg);
            m_vSegsAt.emplace_back(zSeg.pJ->iFaceUv, iSeg);
            if (zSeg.pK->iFaceUv != zSeg.pJ->iFaceUv) {
                m_vSegsAt.emplace_back(zSeg.pK->iFaceUv, iSeg);
            }
            m_vSeg.push_back(zSeg);
        }
    }
    m_vFirstSeg.push_back(static_cast<uint32_t>(m_vSeg.size()));
    std::sort(m_vSegsAt.begin(), m_vSegsAt.end());
    std::sort(m_vSegOf.begin(), m_vSegOf.end());
    std::vector<IndexedBox> vUseBoxes;
    vUseBoxes.reserve(m_vUses.size());
    for (uint32_t i = 0; i < m_vUses.size(); ++i) {
        vUseBoxes.emplace_back(RtreeBoxOf(m_vUseBox[i]), i);
    }
    std::vector<IndexedBox> vSegBoxes;
    vSegBoxes.reserve(m_vSeg.size());
    for (uint32_t i = 0; i < m_vSeg.size(); ++i) {
        vSegBoxes.emplace_back(RtreeBoxOf(SegmentBox(m_vSeg[i].pJ, m_vSeg[i].pK)), i);
    }
    // Bulk loading packs the trees at once.
    m_useTree = BoxTree(vUseBoxes.begin(), vUseBoxes.end());
    m_segTree = BoxTree(vSegBoxes.begin(), vSegBoxes.end());
    m_vCandidateOf.assign(m_vUses.size(), 0);
}

// The trees keep a moved box's old entry beside its new one: an old entry
// only finds too much, and every find is checked against the present box.
void LoopRepair::SetUseBox(uint32_t iUse, const UvBox& z)
{
    m_vUseBox[iUse] = z;
    m_useTree.insert(IndexedBox(RtreeBoxOf(z), iUse));
}

void LoopRepair::MoveTowards(TessPoint* pX, const TessPoint* pY, UvBox& zSegBox, CQvUvEdge* pE1,
                             CQvUvEdge* pThird)
{
    const Uv x = UvOf(pX);
    const Uv y = UvOf(pY);
    const double du = y.u - x.u;
    const double dv = y.v - x.v;
    const double L = std::hypot(du, dv);
    Uv n;
    // Half-way also when a full step would carry X onto or past Y: the
    // polygon must not fold back at X.
    if (m_tZ > L || m_dStep >= L) {
        n = Uv{x.u + 0.5 * du, x.v + 0.5 * dv};
    } else {
        n = Uv{x.u + m_dStep * du / L, x.v + m_dStep * dv / L};
    }
    SetLoopUv(m_loop.m_pFace, pX->iFaceUv, n.u, n.v);
    st_UpdateUvBoxWithOffset(zSegBox, n.u, n.v, m_dMargin);
    CQvUvEdge* const apUses[2] = {pE1, pThird != pE1 ? pThird : nullptr};
    for (CQvUvEdge* pUse : apUses) {
        const auto it = pUse != nullptr ? m_mUse.find(pUse) : m_mUse.end();
        if (it != m_mUse.end()) {
            UvBox z = m_vUseBox[it->second];
            st_UpdateUvBoxWithOffset(z, n.u, n.v, m_dMargin);
            SetUseBox(it->second, z);
        }
    }
    // The segments at the moved face point get their new boxes in the tree.
    const auto zAt = std::equal_range(m_vSegsAt.begin(), m_vSegsAt.end(), pX->iFaceUv, SegAtLess());
    for (auto it = zAt.first; it != zAt.second; ++it) {
        const Segment& z = m_vSeg[it->second];
        m_segTree.insert(IndexedBox(RtreeBoxOf(SegmentBox(z.pJ, z.pK)), it->second));
    }
}

void LoopRepair::InsertOnSegment(TessPoint* pAnchor, const Uv& zBase, const Uv& zVec, double p, double dLen,
                                 int32_t iRootFrom, int32_t iRootTo)
{
    const double dLen3 = EvDistance(XyzOf(iRootFrom), XyzOf(iRootTo));
    const double adLambda[3] = {(p + 1.0) / 2.0, p, p / 2.0};
    for (double l : adLambda) {
        if (m_tC >= l * dLen3 || m_tC >= (1.0 - l) * dLen3 || m_dNear >= l * dLen || m_dNear >= (1.0 - l) * dLen) {
            continue;
        }
        const double adUv[2] = {zBase.u + l * zVec.u, zBase.v + l * zVec.v};
        TessPoint* pNew = pAnchor->pOwner->InsertTessPoint(pAnchor, adUv, true);
        // A refused point leaves the anchor: the next, smaller parameter
        // still goes in front of it.
        if (pNew != nullptr) {
            pAnchor = pNew;
            ++m_nInserted;
            m_bPassInserted = true;
        }
    }
}

void LoopRepair::Partners(const TessPoint* pB, uint32_t iE1, bool bNearEnd, const UvBox& zSeg,
                          std::vector<uint32_t>& vOut)
{
    vOut.clear();
    const bool bSingleEdge = m_loop.m_uvEdges.size() == 1;
    // Where the scan of E1 and of B's use starts: the point after B.
    uint32_t iFrom = 0;
    bool bFrom = false;
    const TessPoint* pStart = CQvUvEdge::GetNextTessPoint(const_cast<TessPoint*>(pB));
    bFrom = SegOf(pStart, &iFrom);
    std::vector<IndexedBox>& vHits = m_vHits;
    vHits.clear();
    m_segTree.query(bgi::intersects(RtreeBoxOf(zSeg)), std::back_inserter(vHits));
    for (const IndexedBox& zHit : vHits) {
        const uint32_t iSeg = zHit.second;
        const Segment& z = m_vSeg[iSeg];
        const uint32_t iE2 = z.iUse;
        if (m_vCandidateOf[iE2] != iE1 + 1 || !Overlap(m_vUseBox[iE2], zSeg) ||
            !Overlap(SegmentBox(z.pJ, z.pK), zSeg)) {
            continue;
        }
        CQvUvEdge* pE2 = m_vUses[iE2];
        if (pE2 == m_vUses[iE1] || pE2 == pB->pOwner) {
            // The scan goes on after B, and not at all when that point is
            // another use's or this use's last.
            if (bSingleEdge && bNearEnd) {
                continue;
            }
            if (pStart->pOwner != pE2 || !bFrom || iSeg < iFrom) {
                continue;
            }
        }
        vOut.push_back(iSeg);
    }
    std::sort(vOut.begin(), vOut.end());
    vOut.erase(std::unique(vOut.begin(), vOut.end()), vOut.end());
}

bool LoopRepair::Scan(uint32_t iE1)
{
    CQvUvEdge* pE1 = m_vUses[iE1];
    // Refilled for every segment; its room stays.
    std::vector<uint32_t> vPartners;
    for (uint32_t iSegA = m_vFirstSeg[iE1]; iSegA < m_vFirstSeg[iE1 + 1]; ++iSegA) {
        TessPoint* A = m_vSeg[iSegA].pJ;
        TessPoint* B = CQvUvEdge::GetNextTessPoint(A);
        TessPoint* P = CQvUvEdge::GetPrevTessPoint(A);
        const Uv a = UvOf(A);
        const Uv b = UvOf(B);
        UvBox zSeg = PointBox(a.u, a.v, m_dMargin);
        st_UpdateUvBoxWithOffset(zSeg, b.u, b.v, m_dMargin);
        EvLine zL1{};
        zL1.zP = EvPoint3{a.u, a.v, 0.0};
        zL1.zV = EvPoint3{b.u - a.u, b.v - a.v, 0.0};
        zL1.bBounded = 0;
        const double dLen1 = std::hypot(b.u - a.u, b.v - a.v);
        // A is the last-but-one or last-but-two point of E1.
        const uint32_t nAfterA = m_vFirstSeg[iE1 + 1] - iSegA;
        const bool bNearEnd = nAfterA == 1 || nAfterA == 2;

        Partners(B, iE1, bNearEnd, zSeg, vPartners);
        for (size_t h = 0; h < vPartners.size(); ++h) {
            const uint32_t iSegJ = vPartners[h];
            TessPoint* J = m_vSeg[iSegJ].pJ;
            TessPoint* K = CQvUvEdge::GetNextTessPoint(J);
            if (K == A) {
                continue;
            }
            const Uv j = UvOf(J);
            const Uv k = UvOf(K);
            UvBox zSeg2 = PointBox(j.u, j.v, m_dMargin);
            st_UpdateUvBoxWithOffset(zSeg2, k.u, k.v, m_dMargin);
            if (!Overlap(zSeg2, zSeg)) {
                continue;
            }
            EvLine zL2{};
            zL2.zP = EvPoint3{j.u, j.v, 0.0};
            zL2.zV = EvPoint3{k.u - j.u, k.v - j.v, 0.0};
            zL2.bBounded = 0;
            const double dLen2 = std::hypot(k.u - j.u, k.v - j.v);
            EvPoint3 zPoint{};
            double s = 0.0;
            double t = 0.0;
            int16_t bFlag = 0;
            if (G_INTLNL(&zL1, &zL2, &zPoint, &s, &t, &bFlag) != 0) {
                return true;  // an unresolved crossing
            }
            if (bFlag != 1) {
                continue;
            }
            const bool bEnd1 = m_dNear >= std::fabs(s) * dLen1 || m_dNear >= std::fabs(s - 1.0) * dLen1;
            const bool bEnd2 = m_dNear >= std::fabs(t) * dLen2 || m_dNear >= std::fabs(t - 1.0) * dLen2;
            if ((!bEnd1 && (s < 0.0 || s > 1.0)) || (!bEnd2 && (t < 0.0 || t > 1.0))) {
                continue;
            }
            const int32_t rA = RootOf(A);
            const int32_t rB = RootOf(B);
            const int32_t rJ = RootOf(J);
            const int32_t rK = RootOf(K);
            // Segments that meet in 3D at an end: move the end instead. The
            // grown box may meet segments the first look passed over; those
            // after this one join the scan.
            bool bMoved = false;
            if (rJ == rA || rK == rA) {
                MoveTowards(A, P, zSeg, pE1, P->pOwner);
                bMoved = true;
            } else if (rJ == rB || rK == rB) {
                MoveTowards(B, A, zSeg, pE1, B->pOwner);
                bMoved = true;
            } else {
                const EvPoint3 xA = XyzOf(rA);
                const EvPoint3 xB = XyzOf(rB);
                const EvPoint3 xJ = XyzOf(rJ);
                const EvPoint3 xK = XyzOf(rK);
                if (EvDistance(xA, xJ) < m_tC || EvDistance(xA, xK) < m_tC) {
                    MoveTowards(A, P, zSeg, pE1, P->pOwner);
                    bMoved = true;
                } else if (EvDistance(xB, xJ) < m_tC || EvDistance(xB, xK) < m_tC) {
                    MoveTowards(B, A, zSeg, pE1, B->pOwner);
                    bMoved = true;
                }
            }
            if (bMoved) {
                // Go on with the partners after this one.
                Partners(B, iE1, bNearEnd, zSeg, vPartners);
                vPartners.erase(vPartners.begin(), std::upper_bound(vPartners.begin(), vPartners.end(), iSegJ));
                h = static_cast<size_t>(-1);  // the loop's step makes it 0
                continue;
            }
            if (bEnd1 || bEnd2) {
                return true;
            }
            InsertOnSegment(B, a, Uv{b.u - a.u, b.v - a.v}, s, dLen1, rA, rB);
            InsertOnSegment(K, j, Uv{k.u - j.u, k.v - j.v}, t, dLen2, rJ, rK);
            return true;
        }
    }
    return false;
}

bool LoopRepair::Pass()
{
    m_bFound = false;
    m_bPassInserted = false;
    Build();
    for (uint32_t iE1 = 0; iE1 < m_vUses.size() && !m_bFound; ++iE1) {
        // The candidates: E1 and the uses after it whose boxes meet E1's.
        std::vector<IndexedBox> vHits;
        m_useTree.query(bgi::intersects(RtreeBoxOf(m_vUseBox[iE1])), std::back_inserter(vHits));
        bool bAny = false;
        for (const IndexedBox& z : vHits) {
            if (z.second >= iE1) {
                m_vCandidateOf[z.second] = iE1 + 1;
                bAny = true;
            }
        }
        if (!bAny) {
            continue;
        }
        m_bFound = Scan(iE1);
    }
    if (m_bPassInserted) {
        m_loop.SnapInsertedPnts();
    }
    return m_bPassInserted;
}

bool LoopRepair::HasSpike()
{
    bool bSpike = false;
    for (CQvUvEdge& e : m_loop.m_uvEdges) {
        if (e.m_tessPoints.size() <= 1) {
            continue;
        }
        const auto itLast = std::prev(e.m_tessPoints.end());
        for (auto it = e.m_tessPoints.begin(); it != itLast; ++it) {
            TessPoint* q = &*it;
            TessPoint* a = CQvUvEdge::GetNextTessPoint(q);
            TessPoint* b = CQvUvEdge::GetNextTessPoint(a);
            const Uv uq = UvOf(q);
            const Uv ua = UvOf(a);
            const Uv ub = UvOf(b);
            EvPoint3 d1{ua.u - uq.u, ua.v - uq.v, 0.0};
            EvPoint3 d2{ub.u - ua.u, ub.v - ua.v, 0.0};
            G_VECNIP(&d1);
            G_VECNIP(&d2);
            const double dCross = d1.x * d2.y - d1.y * d2.x;
            if (std::fabs(dCross) < 1e-10 && EvDot(d1, d2) < 0.0) {
                bSpike = true;
            }
        }
    }
    return bSpike;
}

}  // namespace

bool CQvLoop::SelfIntersect(const QvTessOption* pOption)
{
    try {
        CQvBody& body = Body();
        LoopRepair zRepair(*this, body);
        const int32_t nLimit = 6 * static_cast<int32_t>(m_uvEdges.size());
        while (zRepair.Pass() && zRepair.Inserted() < nLimit) {
        }
        if (pOption == nullptr || pOption->bSelfIntersectReport == 0) {
            return false;
        }
        if (zRepair.Found()) {
            return true;
        }
        return zRepair.HasSpike();
    } catch (...) {
        PassOn("CQvLoop::SelfIntersect", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
