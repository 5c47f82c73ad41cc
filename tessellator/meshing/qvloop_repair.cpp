#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloopaccess.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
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

// One call's working state.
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
    void BuildBoxes();
    // Moves X towards Y in uv and grows the boxes by its new place.
    void MoveTowards(TessPoint* pX, const TessPoint* pY, UvBox& zSegBox, CQvUvEdge* pE1, CQvUvEdge* pThird);
    // Points on the segment from the start to the anchor at the parameters
    // (p + 1) / 2, p, p / 2, each inserted before the anchor.
    void InsertOnSegment(TessPoint* pAnchor, const Uv& zBase, const Uv& zVec, double p, double dLen,
                         int32_t iRootFrom, int32_t iRootTo);
    bool Scan(CQvUvEdge* pE1, const std::vector<CQvUvEdge*>& vCandidates);

    CQvLoop& m_loop;
    CQvBody& m_body;
    const double m_tZ;
    const double m_tC;
    const double m_dNear;
    const double m_dMargin;
    const double m_dStep;
    std::map<const CQvUvEdge*, UvBox> m_boxes;
    bool m_bFound = false;
    bool m_bPassInserted = false;
    int32_t m_nInserted = 0;
};

void LoopRepair::BuildBoxes()
{
    m_boxes.clear();
    for (const CQvUvEdge& e : m_loop.m_uvEdges) {
        if (e.m_tessPoints.size() <= 1) {
            continue;
        }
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
        m_boxes[&e] = z;
    }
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
    st_UpdateUvBoxWithOffset(m_boxes[pE1], n.u, n.v, m_dMargin);
    if (pThird != nullptr && pThird != pE1) {
        auto it = m_boxes.find(pThird);
        if (it != m_boxes.end()) {
            st_UpdateUvBoxWithOffset(it->second, n.u, n.v, m_dMargin);
        }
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

bool LoopRepair::Scan(CQvUvEdge* pE1, const std::vector<CQvUvEdge*>& vCandidates)
{
    const bool bSingleEdge = m_loop.m_uvEdges.size() == 1;
    TessPointList& pts1 = pE1->m_tessPoints;
    const auto itLast1 = std::prev(pts1.end());
    for (auto itA = pts1.begin(); itA != itLast1; ++itA) {
        TessPoint* A = &*itA;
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
        const auto nAfterA = std::distance(itA, itLast1);
        const bool bNearEnd = nAfterA == 1 || nAfterA == 2;

        for (CQvUvEdge* pE2 : vCandidates) {
            auto itBox = m_boxes.find(pE2);
            if (itBox == m_boxes.end() || !Overlap(itBox->second, zSeg)) {
                continue;
            }
            TessPointList& pts2 = pE2->m_tessPoints;
            auto itJ = pts2.begin();
            if (pE2 == pE1 || pE2 == B->pOwner) {
                if (bSingleEdge && bNearEnd) {
                    continue;
                }
                TessPoint* pStart = CQvUvEdge::GetNextTessPoint(B);
                if (pStart->pOwner != pE2) {
                    continue;
                }
                itJ = pStart->itSelf;
            }
            const auto itLast2 = std::prev(pts2.end());
            for (; itJ != itLast2 && itJ != pts2.end(); ++itJ) {
                TessPoint* J = &*itJ;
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
                // Segments that meet in 3D at an end: move the end instead.
                if (rJ == rA || rK == rA) {
                    MoveTowards(A, P, zSeg, pE1, P->pOwner);
                    continue;
                }
                if (rJ == rB || rK == rB) {
                    MoveTowards(B, A, zSeg, pE1, B->pOwner);
                    continue;
                }
                const EvPoint3 xA = XyzOf(rA);
                const EvPoint3 xB = XyzOf(rB);
                const EvPoint3 xJ = XyzOf(rJ);
                const EvPoint3 xK = XyzOf(rK);
                if (EvDistance(xA, xJ) < m_tC || EvDistance(xA, xK) < m_tC) {
                    MoveTowards(A, P, zSeg, pE1, P->pOwner);
                    continue;
                }
                if (EvDistance(xB, xJ) < m_tC || EvDistance(xB, xK) < m_tC) {
                    MoveTowards(B, A, zSeg, pE1, B->pOwner);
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
    }
    return false;
}

bool LoopRepair::Pass()
{
    m_bFound = false;
    m_bPassInserted = false;
    BuildBoxes();
    for (auto it1 = m_loop.m_uvEdges.begin(); it1 != m_loop.m_uvEdges.end() && !m_bFound; ++it1) {
        CQvUvEdge* pE1 = &*it1;
        const auto itBox1 = m_boxes.find(pE1);
        if (itBox1 == m_boxes.end()) {
            continue;
        }
        std::vector<CQvUvEdge*> vCandidates;
        for (auto it2 = it1; it2 != m_loop.m_uvEdges.end(); ++it2) {
            const auto itBox2 = m_boxes.find(&*it2);
            if (itBox2 != m_boxes.end() && Overlap(itBox1->second, itBox2->second)) {
                vCandidates.push_back(&*it2);
            }
        }
        if (vCandidates.empty()) {
            continue;
        }
        m_bFound = Scan(pE1, vCandidates);
    }
    if (m_bPassInserted) {
        m_loop.SnapInsertedPnts();
    }
    m_boxes.clear();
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
