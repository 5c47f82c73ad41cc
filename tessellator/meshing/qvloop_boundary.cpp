/*
 * Intersects the uv segment between two face points i and j with the saved boundary polygon of the
 * loop. IntersectBoundaryNotAtEnds gives a yes or no and ignores segments that use i or j, while
 * IntersectWithBoundary collects the meeting points, contacts at i and j included. Both discard
 * segments by bounding box before calling the line routine, and both work with parameters running
 * from 0 to 1 along a segment. The first uses m_segmentRtree when it is filled, so the tree must
 * match the current points.
 */
#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloopaccess.h"

#include <algorithm>
#include <iterator>

namespace QvTess {

namespace {

struct UvSeg {
    double au, av, bu, bv;
};

// An index outside the face's uv array makes LoopUv throw, so the result always comes from
// existing points.
UvSeg FaceSegment(const CQvFace* pFace, int32_t a, int32_t b)
{
    UvSeg z{};
    LoopUv(pFace, a, z.au, z.av);
    LoopUv(pFace, b, z.bu, z.bv);
    return z;
}

// The boxes of the two segments overlap (touching counts).
bool BoxesOverlap(const UvSeg& x, const UvSeg& y)
{
    // The comparisons are strict so that contact at a box edge survives: u ranges 0 to 1 and 1 to
    // 2 overlap, while 0 to 1 and 1.5 to 2 do not.
    return !(std::min(x.au, x.bu) > std::max(y.au, y.bu) || std::min(y.au, y.bu) > std::max(x.au, x.bu) ||
             std::min(x.av, x.bv) > std::max(y.av, y.bv) || std::min(y.av, y.bv) > std::max(x.av, x.bv));
}

EvLine BoundedLine(const UvSeg& z)
{
    EvLine zLine{};
    zLine.zP = EvPoint3{z.au, z.av, 0.0};
    // The direction is left at full length, which makes the line parameter 0 at a and 1 at b. For
    // a = (1, 2) and b = (4, 6) it is (3, 4), and parameter 0.5 gives (2.5, 4).
    zLine.zV = EvPoint3{z.bu - z.au, z.bv - z.av, 0.0};
    zLine.bBounded = 1;
    return zLine;
}

// The meeting point of two bounded lines; false when they do not meet or
// the routine fails.
bool Meet(const EvLine& zL1, const EvLine& zL2, EvPoint3& zPoint, double& s, double& t)
{
    int16_t bFlag = 0;
    return G_INTLNL(&zL1, &zL2, &zPoint, &s, &t, &bFlag) == 0 && bFlag == 1;
}

}  // namespace

bool CQvLoop::IntersectBoundaryNotAtEnds(int32_t i, int32_t j) const
{
    try {
        const UvSeg zIJ = FaceSegment(m_pFace, i, j);
        const EvLine zL1 = BoundedLine(zIJ);
        const auto meets = [&](TessPoint& S, TessPoint& E) {
            const int32_t a = S.iFaceUv;
            const int32_t b = E.iFaceUv;
            // Compares indices, not coordinates: a different uv point lying exactly on i or j
            // still counts as a meeting.
            if (a == i || a == j || b == i || b == j) {
                return false;
            }
            const UvSeg zAB = FaceSegment(m_pFace, a, b);
            if (!BoxesOverlap(zIJ, zAB)) {
                return false;
            }
            EvPoint3 zPoint{};
            double s = 0.0;
            double t = 0.0;
            return Meet(zL1, BoundedLine(zAB), zPoint, s, t);
        };
        if (!m_segmentRtree.empty()) {
            // The tree holds the same segments, a point and its successor in
            // its own uv edge, by their boxes.
            return AnySegmentInBox(m_segmentRtree, std::min(zIJ.au, zIJ.bu), std::min(zIJ.av, zIJ.bv),
                                   std::max(zIJ.au, zIJ.bu), std::max(zIJ.av, zIJ.bv),
                                   [&](const SegmentRtreeValue& z) {
                                       // The segment's end is found through the start point's own
                                       // list position, so a stored point must have a successor in
                                       // its use.
                                       return meets(*z.second, *std::next(z.second->itSelf));
                                   });
        }
        return ForEachEdgeSegment(m_uvEdges, meets);
    } catch (...) {
        PassOn("CQvLoop::IntersectBoundaryNotAtEnds", __FILE__, __LINE__);
    }
}

bool CQvLoop::IntersectWithBoundary(int32_t i, int32_t j, int* pnCount, double* adSij, TessPoint** apStarts,
                                    double* adSseg, double (*aadPoints)[2]) const
{
    try {
        if (pnCount == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // The capacity is read before the same variable is reset to serve as the running count.
        const int nCapacity = *pnCount;
        *pnCount = 0;
        // With capacity 0 the arrays may be null: the first meeting then returns true before
        // anything is written, which makes the call a plain test.
        if (nCapacity > 0 && (adSij == nullptr || apStarts == nullptr || adSseg == nullptr || aadPoints == nullptr)) {
            throw QV_ERR_INTERNAL;
        }
        // This tolerance is added to the parameter t, so it acts as a fraction of the boundary
        // segment and not as a uv distance.
        const double tZ = Body().m_dTolZero;
        const UvSeg zIJ = FaceSegment(m_pFace, i, j);
        const EvLine zL1 = BoundedLine(zIJ);
        int n = 0;
        const TessPoint* pFirst = nullptr;
        // Does not check the capacity itself; callers compare n with nCapacity first. The caller's
        // count is updated with each entry, so it is right at every return.
        auto record = [&](double s, TessPoint* pStart, double t, double u, double v) {
            adSij[n] = s;
            apStarts[n] = pStart;
            adSseg[n] = t;
            aadPoints[n][0] = u;
            aadPoints[n][1] = v;
            *pnCount = ++n;
        };
        // The point E closes the loop and the first entry recorded it already.
        auto closesAtFirst = [&](const TessPoint* E) { return n > 0 && E == pFirst && apStarts[0] == pFirst; };

        for (const CQvUvEdge& e : m_uvEdges) {
            const TessPointList& pts = e.m_tessPoints;
            if (pts.empty()) {
                continue;
            }
            // The last point starts no segment within its use: 5 points give 4 segments and a
            // single point gives none.
            const auto itLast = std::prev(pts.end());
            bool bSkip = false;  // the segment after a meeting at a segment's end
            for (auto it = pts.begin(); it != itLast; ++it) {
                if (bSkip) {
                    bSkip = false;
                    continue;
                }
                // The method is const, but apStarts hands out modifiable points.
                TessPoint* S = const_cast<TessPoint*>(&*it);
                const TessPoint* E = CQvUvEdge::GetNextTessPoint(S);
                if (pFirst == nullptr) {
                    pFirst = S;
                }
                const int32_t a = S->iFaceUv;
                const int32_t b = E->iFaceUv;
                // Contact at i or j is known from the indices, so exact parameters are recorded
                // without calling the line routine. If the segment runs from i to j, only its
                // start is entered (s = 0, t = 0); j follows as the start of the next segment,
                // with s = 1.
                if (a == i || a == j || b == i || b == j) {
                    // A point recorded already is no further meeting point:
                    // it cannot overflow the arrays.
                    const bool bStartsHere = a == i || a == j;
                    if (!bStartsHere && closesAtFirst(E)) {
                        continue;
                    }
                    if (n == nCapacity) {
                        return true;
                    }
                    double u = 0.0;
                    double v = 0.0;
                    if (bStartsHere) {
                        LoopUv(m_pFace, a, u, v);
                        record(a == i ? 0.0 : 1.0, S, 0.0, u, v);
                        continue;
                    }
                    LoopUv(m_pFace, b, u, v);
                    record(b == i ? 0.0 : 1.0, S, 1.0, u, v);
                    bSkip = true;
                    continue;
                }
                const UvSeg zAB = FaceSegment(m_pFace, a, b);
                if (!BoxesOverlap(zIJ, zAB)) {
                    continue;
                }
                EvPoint3 zPoint{};
                double s = 0.0;
                double t = 0.0;
                if (!Meet(zL1, BoundedLine(zAB), zPoint, s, t)) {
                    continue;
                }
                // With tZ = 0.001, a meeting at t = 0.9995 counts as the end point, since 1.0005
                // >= 1. The entry still keeps t as computed.
                if (t + tZ >= 1.0) {
                    // At the segment's end: the next segment starts there.
                    bSkip = true;
                    if (closesAtFirst(E)) {
                        continue;
                    }
                }
                // True means there was more to report than room; the entries written so far remain
                // valid and *pnCount equals the capacity.
                if (n == nCapacity) {
                    return true;
                }
                record(s, S, t, zPoint.x, zPoint.y);
            }
        }
        return false;
    } catch (...) {
        PassOn("CQvLoop::IntersectWithBoundary", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
