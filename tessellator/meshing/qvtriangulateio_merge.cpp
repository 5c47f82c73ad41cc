/*
 * Thins out the uv points and segments of one face: points closer than a tolerance become one, and
 * segments left with the same two ends are cut back to one. MergePoints picks the pairs and the
 * survivor, MergeTwoPoints hands the loser's tessellation entries and segments to the kept point,
 * and ReplaceSegmentTerminal rewires one segment end. They share m_points, m_segments and
 * m_pointSegments, which refer to each other by index, so a removed point or segment is only
 * marked dead and its slot stays. RemoveDuplicatedSegment deals with the equal segments that a
 * merge can leave behind.
 */
#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace QvTess {

namespace {

// Blanks the entry with -1 instead of erasing it, so the list keeps its length; the loops in
// MergeTwoPoints skip negative numbers. A point that has no list is ignored.
void st_RemovePointSegmentRelation(std::vector<std::vector<int32_t>>& aList, int32_t iPoint, int32_t iSegment)
{
    try {
        if (iPoint < 0 || static_cast<size_t>(iPoint) >= aList.size())
            return;
        for (int32_t& s : aList[static_cast<size_t>(iPoint)])
            if (s == iSegment)
                s = -1;
    } catch (...) {
        PassOn("st_RemovePointSegmentRelation", __FILE__, __LINE__);
    }
}

// Root of the body point of a face point; error 27 outside the face.
int32_t st_Root(const CQvFace& zFace, int32_t iFacePoint)
{
    if (iFacePoint < 0 || static_cast<size_t>(iFacePoint) >= zFace.m_uvXyzIndex.size())
        throw QV_ERR_UV_INDEX;
    return Body().GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(iFacePoint)]);
}

// The point with the higher rank survives in MergePoints. Every other status shares rank 1, and
// dead points are passed over before ranks are compared.
int st_Rank(int32_t iStatus)
{
    switch (iStatus) {
    case QV_CPT_BOUNDARY: return 3;
    case QV_CPT_ON_BOUNDARY: return 2;
    default: return 1;
    }
}

}  // namespace

// Sweeps the points in order of their distance from the uv origin, so a point is compared only
// with those close behind it in that order. The survivor keeps its own uv position, nothing is
// averaged, and the sorted distances therefore stay valid during the sweep.
void TriangulateIoCreator::MergePoints(double dTolZero, double dBig, double dMergeDistance, double dTolCoinc)
{
    try {
        const CQvBody& zBody = Body();
        std::vector<std::pair<double, int32_t>> aSweep;
        aSweep.reserve(m_points.size());
        for (size_t i = 0; i < m_points.size(); ++i)
            aSweep.emplace_back(std::hypot(m_points[i].u, m_points[i].v), static_cast<int32_t>(i));
        std::sort(aSweep.begin(), aSweep.end());
        // The larger of the two limits, because which one applies depends on the status of both
        // points of a pair.
        const double dWindow = std::max(dMergeDistance, dBig);
        for (size_t g = 0; g < aSweep.size(); ++g) {
            const int32_t ig = aSweep[g].second;
            if (m_points[static_cast<size_t>(ig)].status == QV_CPT_DEAD)
                continue;
            for (size_t q = g + 1; q < aSweep.size(); ++q) {
                // Two points are at least as far apart as their distances from the origin differ,
                // so beyond the window nothing can match. The reverse does not hold: (3,4) and
                // (0,5) both lie at distance 5 but are about 3.16 apart, hence the exact test
                // below.
                if (aSweep[q].first - aSweep[g].first > dWindow)
                    break;
                const int32_t iq = aSweep[q].second;
                const CreatorPoint& pg = m_points[static_cast<size_t>(ig)];
                const CreatorPoint& pq = m_points[static_cast<size_t>(iq)];
                if (pq.status == QV_CPT_DEAD)
                    continue;
                const auto onBoundary = [](int32_t s) { return s == QV_CPT_BOUNDARY || s == QV_CPT_ON_BOUNDARY; };
                // dBig applies when both points belong to the boundary, dMergeDistance as soon as
                // one does not. A pair exactly at its limit still merges.
                const double dLimit = onBoundary(pg.status) && onBoundary(pq.status) ? dBig : dMergeDistance;
                const double dDist2 = (pg.u - pq.u) * (pg.u - pq.u) + (pg.v - pq.v) * (pg.v - pq.v);
                if (dDist2 > dLimit * dLimit)
                    continue;
                // The choice goes by index and not by sweep position, so it is the same whichever
                // of the two the sweep reaches first.
                const int32_t lo = std::min(ig, iq), hi = std::max(ig, iq);
                const int32_t sLo = m_points[static_cast<size_t>(lo)].status;
                const int32_t sHi = m_points[static_cast<size_t>(hi)].status;
                int32_t iKept = lo;
                if (sLo == QV_CPT_BOUNDARY && sHi == QV_CPT_BOUNDARY) {
                    // Vertex points decide; two vertices only merge when
                    // they coincide in uv.
                    const bool bLoVertex =
                        zBody.GetPntType(st_Root(*m_face, m_points[static_cast<size_t>(lo)].facePoint)) == 0;
                    const bool bHiVertex =
                        zBody.GetPntType(st_Root(*m_face, m_points[static_cast<size_t>(hi)].facePoint)) == 0;
                    if (bLoVertex && bHiVertex) {
                        // The test is strict: with a dTolZero of 0 not even identical vertices
                        // merge, since 0 < 0 is false.
                        if (!(dDist2 < dTolZero * dTolZero))
                            continue;
                        iKept = hi;
                    } else {
                        // A lone vertex stays whichever index it has; without any vertex the lower
                        // index stays.
                        iKept = bHiVertex ? hi : lo;
                    }
                } else if (st_Rank(sHi) > st_Rank(sLo)) {
                    // For example, point 4 with rank 1 and point 9 with rank 3 leave 9. With equal
                    // ranks the lower index set above stands.
                    iKept = hi;
                }
                const int32_t iLoser = iKept == lo ? hi : lo;
                MergeTwoPoints(dTolCoinc, iLoser, iKept);
                // Point ig is dead now, so its sweep ends here. Had iq lost instead, ig would go
                // on absorbing points in its window.
                if (iLoser == ig)
                    break;
            }
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::MergePoints", __FILE__, __LINE__);
    }
}

// Folds iRemoved into iKept. The order of the steps matters: the uses of the removed point are
// examined while the uv edges still hold it, then the edges change, then the segments, and the
// body points come last. Equal indices do nothing, an index out of range throws QV_ERR_INTERNAL.
void TriangulateIoCreator::MergeTwoPoints(double dTolCoinc, int32_t iRemoved, int32_t iKept)
{
    try {
        if (iRemoved == iKept)
            return;
        const int32_t nPoints = static_cast<int32_t>(m_points.size());
        if (iRemoved < 0 || iKept < 0 || iRemoved >= nPoints || iKept >= nPoints)
            throw QV_ERR_INTERNAL;
        CQvBody& zBody = Body();
        const int32_t fa = m_points[static_cast<size_t>(iRemoved)].facePoint;
        const int32_t fb = m_points[static_cast<size_t>(iKept)].facePoint;
        const int32_t iA = st_Root(*m_face, fa);
        const int32_t iB = st_Root(*m_face, fb);

        // 1. The boundary record of A goes only when nothing else uses A.
        bool bDeleteA = true;
        for (int32_t j = 0; j < m_face->m_nLoops && bDeleteA; ++j) {
            const CQvLoop& zLoop = m_face->m_pLoops[j];
            for (const CQvUvEdge& e : zLoop.m_uvEdges) {
                if (e.m_tessPoints.empty())
                    continue;
                // The last entry of each list is left out, here and in step 3. An entry of fa
                // itself counts as a use only through the mate loop, while a different face point
                // counts when it has the same root as A.
                for (auto it = e.m_tessPoints.begin(); it != std::prev(e.m_tessPoints.end()); ++it) {
                    if (it->iFaceUv == fa ? zLoop.IsUsedPointInMateTessellatedLoop(&*it)
                                          : st_Root(*m_face, it->iFaceUv) == iA) {
                        bDeleteA = false;
                        break;
                    }
                }
                if (!bDeleteA)
                    break;
            }
        }

        // 2. The uses whose boundary changes must be stitched.
        for (int32_t s : m_pointSegments[static_cast<size_t>(iRemoved)]) {
            if (s < 0)
                continue;
            // This has to come before step 3, which removes tess points and points the segments at
            // other ones.
            const CreatorSegment& z = m_segments[static_cast<size_t>(s)];
            if (z.kind == QV_CSG_BOUNDARY && z.tessPoint != nullptr && z.tessPoint->pOwner != nullptr)
                z.tessPoint->pOwner->DoNotSkipStitch();
        }

        // 3. fa leaves the tessellation of every uv edge, fb takes its place.
        for (int32_t j = 0; j < m_face->m_nLoops; ++j) {
            for (CQvUvEdge& e : m_face->m_pLoops[j].m_uvEdges) {
                TessPointList& pts = e.m_tessPoints;
                if (pts.empty())
                    continue;
                auto it = pts.begin();
                while (pts.size() > 1 && it != std::prev(pts.end())) {
                    TessPoint* p = &*it;
                    if (p->iFaceUv != fa) {
                        ++it;
                        continue;
                    }
                    // Looked up while p still exists, since p is the key; afterwards the segment
                    // is pointed at the entry that replaces p.
                    CreatorSegment* s = FindRelatedSegment(j, p);
                    TessPoint* pPrev = CQvUvEdge::GetPrevTessPoint(p);
                    TessPoint* pNext = CQvUvEdge::GetNextTessPoint(p);
                    // X, fa, Y turns into X, fa, fb, Y and then X, fb, Y. If fb already follows
                    // fa, inserting another would put the same point twice in a row.
                    const bool bNextFb = pNext->iFaceUv == fb;
                    if (!bNextFb)
                        pNext->pOwner->InsertTessPoint(pNext, fb, false);
                    const TessPointPos itFollow = e.RemoveTessPoint(p, bDeleteA);
                    TessPoint* pFollow = itFollow != pts.end() ? &*itFollow : nullptr;
                    TessPoint* pTarget = bNextFb ? pNext : pFollow;
                    if (s != nullptr)
                        s->tessPoint = pTarget;
                    // With fb, fa, Y the exchange leaves fb twice in a row. The earlier one goes,
                    // and the segment that referred to it takes over the remaining entry.
                    if (pPrev != p && pPrev->iFaceUv == fb) {
                        CreatorSegment* s2 = FindRelatedSegment(j, pPrev);
                        pPrev->pOwner->RemoveTessPoint(pPrev, false);
                        if (s2 != nullptr)
                            s2->tessPoint = pTarget;
                    }
                    if (itFollow == pts.end())
                        break;
                    // Steps over the entry that took the place of fa. The list may have become
                    // shorter, so the end is checked again.
                    it = std::next(itFollow);
                    if (it == pts.end())
                        break;
                }
            }
        }

        // 4, 5. The segments move over to the kept point.
        const std::vector<int32_t> aSegments = m_pointSegments[static_cast<size_t>(iRemoved)];
        // Walks a copy, because ReplaceSegmentTerminal blanks entries in this very list and may
        // resize m_pointSegments.
        for (int32_t l : aSegments) {
            if (l < 0)
                continue;
            for (int k = 0; k < 2; ++k) {
                CreatorSegment& z = m_segments[static_cast<size_t>(l)];
                // A segment from iRemoved to iKept collapses when its start is replaced and is
                // dead by the time its end would be looked at.
                if (z.kind == QV_CSG_DEAD)
                    break;
                if ((k == 0 ? z.start : z.end) == iRemoved)
                    ReplaceSegmentTerminal(l, k == 0, iKept);
            }
        }
        m_pointSegments[static_cast<size_t>(iRemoved)].clear();
        // The slot is kept so that the indices of the other points still hold; MergePoints passes
        // over it from now on.
        m_points[static_cast<size_t>(iRemoved)].status = QV_CPT_DEAD;

        // 6. One 3D point where both are close enough.
        if (iA >= 0 && iB >= 0 && iA != iB && zBody.GetDist(iA, iB) < dTolCoinc)
            zBody.Merge3dPoints(iA, iB);
    } catch (...) {
        PassOn("TriangulateIoCreator::MergeTwoPoints", __FILE__, __LINE__);
    }
}

// Moves one end of a segment and keeps m_pointSegments in step. Take segment 7 from point 3 to
// point 5 with its start replaced by 5: entry 7 of point 3 is blanked, both ends are now 5, so the
// segment dies and entry 7 of point 5 is blanked too. A dead segment is left alone.
void TriangulateIoCreator::ReplaceSegmentTerminal(int32_t iSegment, bool bReplaceStart, int32_t iNewPoint)
{
    try {
        if (iSegment < 0 || static_cast<size_t>(iSegment) >= m_segments.size() || iNewPoint < 0 ||
            static_cast<size_t>(iNewPoint) >= m_points.size())
            throw QV_ERR_INTERNAL;
        CreatorSegment& z = m_segments[static_cast<size_t>(iSegment)];
        if (z.kind == QV_CSG_DEAD)
            return;
        int32_t& iEnd = bReplaceStart ? z.start : z.end;
        const int32_t iOther = bReplaceStart ? z.end : z.start;
        st_RemovePointSegmentRelation(m_pointSegments, iEnd, iSegment);
        iEnd = iNewPoint;
        if (iNewPoint == iOther) {
            z.kind = QV_CSG_DEAD;
            st_RemovePointSegmentRelation(m_pointSegments, iNewPoint, iSegment);
        } else {
            // A point added later may not have a list yet.
            if (m_pointSegments.size() <= static_cast<size_t>(iNewPoint))
                m_pointSegments.resize(static_cast<size_t>(iNewPoint) + 1);
            m_pointSegments[static_cast<size_t>(iNewPoint)].push_back(iSegment);
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::ReplaceSegmentTerminal", __FILE__, __LINE__);
    }
}

// Sorts the segments so that those joining the same two points, in either direction, become
// neighbours, then keeps one of each run. Only the kind changes: the numbers stay in
// m_pointSegments, so readers of those lists have to check for dead segments.
void TriangulateIoCreator::RemoveDuplicatedSegment()
{
    try {
        if (m_segments.empty())
            return;
        struct Key {
            int32_t lo, hi;
            int32_t seg;
        };
        std::vector<Key> aKeys;
        aKeys.reserve(m_segments.size());
        for (size_t i = 0; i < m_segments.size(); ++i) {
            CreatorSegment& z = m_segments[i];
            if (z.start == z.end)
                z.kind = QV_CSG_DEAD;
            // Dead segments get the key -1, -1, which sorts them ahead of any valid pair of
            // points.
            if (z.kind == QV_CSG_DEAD)
                aKeys.push_back(Key{-1, -1, static_cast<int32_t>(i)});
            else
                aKeys.push_back(Key{std::min(z.start, z.end), std::max(z.start, z.end), static_cast<int32_t>(i)});
        }
        // Equal ends keep the order of the segments: the index decides ties.
        std::sort(aKeys.begin(), aKeys.end(), [](const Key& a, const Key& b) {
            return a.lo != b.lo ? a.lo < b.lo : a.hi != b.hi ? a.hi < b.hi : a.seg < b.seg;
        });
        size_t iAnchor = 0;
        for (size_t k = 1; k < aKeys.size(); ++k) {
            CreatorSegment& zLater = m_segments[static_cast<size_t>(aKeys[k].seg)];
            if (zLater.kind == QV_CSG_DEAD)
                continue;
            CreatorSegment& zAnchor = m_segments[static_cast<size_t>(aKeys[iAnchor].seg)];
            if (aKeys[k].lo == aKeys[iAnchor].lo && aKeys[k].hi == aKeys[iAnchor].hi &&
                zAnchor.kind != QV_CSG_DEAD) {
                // A boundary segment wins over the rest, then a crossed one. Between two boundary
                // or two crossed segments the earlier stays, between two of another kind the
                // later. For example, segment 2 from 4 to 9, crossed, and segment 6 from 9 to 4,
                // boundary, share the key 4, 9; segment 2 dies.
                if (zAnchor.kind == QV_CSG_BOUNDARY ||
                    (zLater.kind != QV_CSG_BOUNDARY && zAnchor.kind == QV_CSG_CROSSED))
                    zLater.kind = QV_CSG_DEAD;
                else
                    zAnchor.kind = QV_CSG_DEAD;
            }
            // The anchor moves only to a survivor, so a third equal segment is compared with the
            // one still alive.
            if (zLater.kind != QV_CSG_DEAD)
                iAnchor = k;
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::RemoveDuplicatedSegment", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
