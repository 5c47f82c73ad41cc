/*
 * Decides where points, axis-parallel segments and rectangles lie relative to one loop in the uv
 * plane. Point tests count the crossings of a ray towards +u. Rectangle tests compare boxes first,
 * then look for a side that meets the boundary, and last place single points, which is enough once
 * no side is met. Where the segment R-tree is filled, the point and axis-segment tests search it,
 * otherwise they walk the uv edges with the same segment test. They reject by m_uvBox first, so
 * that box must enclose the loop's points beforehand.
 */
#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloopaccess.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace QvTess {

namespace {

struct Uv {
    double u;
    double v;
};

Uv PointUv(const CQvFace* pFace, const TessPoint& p)
{
    Uv z{0.0, 0.0};
    LoopUv(pFace, p, z.u, z.v);
    return z;
}

// The point lies on a segment parallel to an axis; slanted segments are
// left to the crossing rule, which then finds no crossing.
bool st_IsOnAxisSegment(double u, double v, const Uv& P1, const Uv& P2)
{
    if (P1.u == u && P2.u == u && std::min(P1.v, P2.v) <= v && v <= std::max(P1.v, P2.v)) {
        return true;
    }
    return P1.v == v && P2.v == v && std::min(P1.u, P2.u) <= u && u <= std::max(P1.u, P2.u);
}

// Does the ray from (u, v) towards +u cross the segment P1P2? Exact
// comparisons; a vertex on the ray's line counts for the segment that goes
// down from it only, so a touching vertex counts zero or two times.
bool st_IsRayCrossed(const Uv& P1, const Uv& P2, double u, double v, bool* pbOnBoundary)
{
    *pbOnBoundary = false;
    // Segments wholly above, below or left of the point cannot meet the ray. A segment that merely
    // touches the ray's line gets past this and is settled by the rules below.
    if ((P1.v > v && P2.v > v) || (P1.v < v && P2.v < v) || (P1.u < u && P2.u < u)) {
        return false;
    }
    if ((P1.u == u && P1.v == v) || (P2.u == u && P2.v == v) || st_IsOnAxisSegment(u, v, P1, P2)) {
        *pbOnBoundary = true;
        return false;
    }
    // A segment along the ray's line adds no crossing; its neighbours settle the count through the
    // vertex rule. With this case gone, dDen below cannot be zero.
    if (P1.v == v && P2.v == v) {
        return false;
    }
    if (P1.u == u && P2.u == u) {
        return false;
    }
    // The segment meets the ray's line at u = dNum / dDen + P2.u. For (2, 0) to (4, 2) and v = 1
    // that is -2 / 2 + 4 = 3, so a point at u = 3 or beyond is not crossed.
    const double dNum = (P2.u - P1.u) * (v - P2.v);
    const double dDen = P2.v - P1.v;
    // The quotient is checked before it is formed. If the check objects and u is not between the
    // ends, both ends lie to the right, since both-left was rejected above, and the segment goes
    // on to the vertex rule.
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        // Practically along the ray's line.
        if ((P1.u <= u && u <= P2.u) || (P2.u <= u && u <= P1.u)) {
            *pbOnBoundary = true;
            return false;
        }
    } else if (u >= dNum / dDen + P2.u) {
        return false;
    }
    if (P1.v != v && P2.v != v) {
        return true;
    }
    // For the ray from (1, 2) through the vertex (4, 2), the side from (2, 0) counts and the side
    // to (2, 4) does not, which makes one crossing.
    return P1.v == v ? P2.v < v : P1.v < v;
}

// Does the segment Q1Q2 meet {p = c, q between a and b}? Points are (p, q).
bool st_IsAxisSegmentCrossed(double c, double a, double b, const Uv& Q1, const Uv& Q2)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double p1 = Q1.u;
    const double q1 = Q1.v;
    const double p2 = Q2.u;
    const double q2 = Q2.v;
    if (c < std::min(p1, p2) || c > std::max(p1, p2) || lo > std::max(q1, q2) || hi < std::min(q1, q2)) {
        return false;
    }
    // After the box rejection, equal p means the segment lies on the line p = c and the q ranges
    // overlap. Answering here also keeps the division below from a zero denominator.
    if (p1 == p2) {
        return true;
    }
    // An end exactly on the line is judged by its own q, without the rounding of an interpolation.
    if (p1 == c) {
        return lo <= q1 && q1 <= hi;
    }
    if (p2 == c) {
        return lo <= q2 && q2 <= hi;
    }
    // Starting from the end with the smaller p gives the same q whichever way round the segment is
    // stored. For c = 1 on (0, 0) to (4, 2), q = 1 / 4 * 2 = 0.5.
    const Uv& Qs = p1 < p2 ? Q1 : Q2;
    const Uv& Ql = p1 < p2 ? Q2 : Q1;
    const double q = (c - Qs.u) / (Ql.u - Qs.u) * (Ql.v - Qs.v) + Qs.v;
    return lo <= q && q <= hi;
}


}  // namespace

// The tree holds boxes computed now and addresses of points in m_uvEdges. Once points are moved,
// added or removed it no longer matches the loop, and it must be rebuilt or cleared before the
// next query.
void CQvLoop::CreateSegmentRtree()
{
    try {
        m_segmentRtree.clear();
        std::vector<SegmentRtreeValue> vValues;
        ForEachEdgeSegment(m_uvEdges, [&](TessPoint& S, TessPoint& E) {
            const Uv s = PointUv(m_pFace, S);
            const Uv e = PointUv(m_pFace, E);
            vValues.emplace_back(MakeUvRtreeBox(std::min(s.u, e.u), std::min(s.v, e.v), std::max(s.u, e.u),
                                                std::max(s.v, e.v)),
                                 &S);
            return false;
        });
        // Packed in one go: a tree built value by value costs more than
        // all the queries a face makes of it.
        m_segmentRtree = SegmentRtree(vValues.begin(), vValues.end());
    } catch (...) {
        PassOn("CQvLoop::CreateSegmentRtree", __FILE__, __LINE__);
    }
}

// Queries check for an empty tree, so clearing it sends them back to walking the uv edges.
void CQvLoop::ClearSegmentRtree()
{
    try {
        m_segmentRtree.clear();
    } catch (...) {
        PassOn("CQvLoop::ClearSegmentRtree", __FILE__, __LINE__);
    }
}

// A point found on the boundary counts as outside, whatever the number of crossings.
bool CQvLoop::InAreaCk(double dU, double dV) const
{
    try {
        if (dU < m_uvBox[0] || dV < m_uvBox[1] || dU > m_uvBox[2] || dV > m_uvBox[3]) {
            return false;
        }
        int nCross = 0;
        bool bOnBoundary = false;
        auto test = [&](const Uv& s, const Uv& e) {
            if (st_IsRayCrossed(s, e, dU, dV, &bOnBoundary)) {
                ++nCross;
            }
            // A boundary hit has to end the search: st_IsRayCrossed resets the flag on entry, so a
            // further segment would wipe it out.
            return bOnBoundary;
        };
        if (!m_segmentRtree.empty()) {
            // The query box is the ray itself, cut off at the right edge of the loop's box. The
            // order in which segments come back does not matter, as only the parity of the count
            // is used.
            AnySegmentInBox(m_segmentRtree, dU, dV, m_uvBox[2], dV, [&](const SegmentRtreeValue& z) {
                const TessPoint* pEnd = CQvUvEdge::GetNextTessPoint(z.second);
                return test(PointUv(m_pFace, *z.second), PointUv(m_pFace, *pEnd));
            });
        } else {
            ForEachEdgeSegment(m_uvEdges, [&](TessPoint& S, TessPoint& E) {
                return test(PointUv(m_pFace, S), PointUv(m_pFace, E));
            });
        }
        return !bOnBoundary && nCross % 2 == 1;
    } catch (...) {
        PassOn("CQvLoop::InAreaCk", __FILE__, __LINE__);
    }
}

// Touching the boundary or running along a side counts as meeting it, and dU0 and dU1 may come in
// either order.
bool CQvLoop::IntHsegCk(double dU0, double dV, double dU1) const
{
    try {
        if (dV < m_uvBox[1] || dV > m_uvBox[3] || (dU0 < m_uvBox[0] && dU1 < m_uvBox[0]) ||
            (dU0 > m_uvBox[2] && dU1 > m_uvBox[2])) {
            return false;
        }
        // Points given as (v, u): the test line is v = dV.
        auto test = [&](const TessPoint& S) {
            const Uv s = PointUv(m_pFace, S);
            const Uv e = PointUv(m_pFace, *CQvUvEdge::GetNextTessPoint(const_cast<TessPoint*>(&S)));
            return st_IsAxisSegmentCrossed(dV, dU0, dU1, Uv{s.v, s.u}, Uv{e.v, e.u});
        };
        if (!m_segmentRtree.empty()) {
            return AnySegmentInBox(m_segmentRtree, std::min(dU0, dU1), dV, std::max(dU0, dU1), dV,
                                   [&](const SegmentRtreeValue& z) { return test(*z.second); });
        }
        return ForEachLoopPoint(m_uvEdges, [&](TessPoint& S) { return test(S); });
    } catch (...) {
        PassOn("CQvLoop::IntHsegCk", __FILE__, __LINE__);
    }
}

bool CQvLoop::IntVsegCk(double dU, double dV0, double dV1) const
{
    try {
        if (dU < m_uvBox[0] || dU > m_uvBox[2] || (dV0 < m_uvBox[1] && dV1 < m_uvBox[1]) ||
            (dV0 > m_uvBox[3] && dV1 > m_uvBox[3])) {
            return false;
        }
        auto test = [&](const TessPoint& S) {
            const Uv s = PointUv(m_pFace, S);
            const Uv e = PointUv(m_pFace, *CQvUvEdge::GetNextTessPoint(const_cast<TessPoint*>(&S)));
            // The fixed coordinate is u here, so the points go in unswapped.
            return st_IsAxisSegmentCrossed(dU, dV0, dV1, s, e);
        };
        if (!m_segmentRtree.empty()) {
            return AnySegmentInBox(m_segmentRtree, dU, std::min(dV0, dV1), dU, std::max(dV0, dV1),
                                   [&](const SegmentRtreeValue& z) { return test(*z.second); });
        }
        return ForEachLoopPoint(m_uvEdges, [&](TessPoint& S) { return test(S); });
    } catch (...) {
        PassOn("CQvLoop::IntVsegCk", __FILE__, __LINE__);
    }
}

int CQvLoop::ClassifyUvBox(const double adRect[4]) const
{
    const double* L = m_uvBox;
    if (adRect[0] > L[2] || adRect[1] > L[3] || adRect[2] < L[0] || adRect[3] < L[1]) {
        return 0;
    }
    // Strict on four sides: a rectangle sharing an edge with the loop's box yields 2 and goes on
    // to the finer tests.
    if (adRect[0] < L[0] && L[2] < adRect[2] && adRect[1] < L[1] && L[3] < adRect[3]) {
        return 1;
    }
    return 2;
}

// Returns 1 for a rectangle outside the loop, 2 for one inside it, 3 when the boundary meets one
// of its sides and 4 when it contains the whole loop.
int CQvLoop::ClassifyRect(double dUMin, double dUMax, double dVMin, double dVMax) const
{
    try {
        const double adRect[4] = {dUMin, dVMin, dUMax, dVMax};
        const int iBox = ClassifyUvBox(adRect);
        if (iBox == 0) {
            return 1;
        }
        if (iBox == 1) {
            return 4;
        }
        if (IntHsegCk(dUMin, dVMin, dUMax) || IntVsegCk(dUMax, dVMin, dVMax) || IntHsegCk(dUMax, dVMax, dUMin) ||
            IntVsegCk(dUMin, dVMax, dVMin)) {
            return 3;
        }
        return InOutOverBoxCk(adRect);
    } catch (...) {
        PassOn("CQvLoop::ClassifyRect", __FILE__, __LINE__);
    }
}

// Valid once no side of the rectangle meets the boundary. The loop is then wholly inside or wholly
// outside the rectangle, so its first point decides for 4, and otherwise one corner decides for
// the entire rectangle.
int CQvLoop::InOutOverBoxCk(const double adRect[4]) const
{
    try {
        const TessPoint* pFirst = nullptr;
        for (const CQvUvEdge& e : m_uvEdges) {
            if (!e.m_tessPoints.empty()) {
                pFirst = &e.m_tessPoints.front();
                break;
            }
        }
        if (pFirst == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        const Uv p = PointUv(m_pFace, *pFirst);
        if (adRect[0] <= p.u && p.u <= adRect[2] && adRect[1] <= p.v && p.v <= adRect[3]) {
            return 4;
        }
        return InAreaCk(adRect[0], adRect[1]) ? 2 : 1;
    } catch (...) {
        PassOn("CQvLoop::InOutOverBoxCk", __FILE__, __LINE__);
    }
}

// Counts the loop segments within dTol of the point. With apPoints null the search stops at the
// first hit and the count is 0 or 1; otherwise the array needs room for one start point per
// segment in reach.
void CQvLoop::OnLoopCk(double dU, double dV, double dTol, int* pnCount, TessPoint** apPoints) const
{
    try {
        if (pnCount == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        *pnCount = 0;
        if (m_uvBox[0] > dU + dTol || dU - dTol > m_uvBox[2] || m_uvBox[1] > dV + dTol || dV - dTol > m_uvBox[3]) {
            return;
        }
        const CQvBody& body = Body();
        const EvPoint3 zP{dU, dV, 0.0};
        ForEachEdgeSegment(m_uvEdges, [&](TessPoint& S, TessPoint& E) {
            const Uv s = PointUv(m_pFace, S);
            const Uv e = PointUv(m_pFace, E);
            if (std::min(s.u, e.u) - dTol > dU || dU > dTol + std::max(s.u, e.u) || std::min(s.v, e.v) - dTol > dV ||
                dV > dTol + std::max(s.v, e.v)) {
                return false;
            }
            // The negative start value makes a distance that was not set fail the test below.
            double d = -1.0;
            if (body.DistanceToLineSegment(dTol, zP, EvPoint3{s.u, s.v, 0.0}, EvPoint3{e.u, e.v, 0.0}, d) != 0 ||
                d < 0.0 || d > dTol) {
                return false;
            }
            if (apPoints == nullptr) {
                *pnCount = 1;
                return true;
            }
            apPoints[(*pnCount)++] = &S;
            return false;
        });
    } catch (...) {
        PassOn("CQvLoop::OnLoopCk", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
