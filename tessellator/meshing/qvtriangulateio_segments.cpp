/*
 * Splits the segments of a face in the uv plane where points lie on them or where they cross.
 * BreakSegmentAtVertex handles existing points near a segment. CalcIntersection, using
 * CalcSegmentIntersection for each pair, lists where crossed segments meet boundary segments, and
 * DivideSegments takes that list and cuts both sides. In a cut AddSegment makes the back part and
 * ReplaceSegmentTerminal shortens the original to the front part; on the boundary a tess point
 * goes into the uv edge first. The list holds segment indices, so m_segments must not be
 * renumbered between the two passes.
 */
#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include "vecmath/hxVecLine2D.h"
#include "vecmath/hx_vector.h"
#include "hdr/BoostGeometryIndex.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace QvTess {

namespace {

namespace bgi = boost::geometry::index;
using st_Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using st_Box = boost::geometry::model::box<st_Point>;
using st_Value = std::pair<st_Box, int32_t>;
using st_SegmentTree = bgi::rtree<st_Value, bgi::quadratic<16>>;

// The smaller and larger coordinates are sorted out per axis, so the box is valid for either
// direction of the segment. The trees store unwidened boxes; the tolerance is added once, on the
// query side.
st_Box st_SegmentBox(const std::vector<CreatorPoint>& aPoints, const CreatorSegment& z, double dWiden)
{
    const CreatorPoint& a = aPoints[static_cast<size_t>(z.start)];
    const CreatorPoint& b = aPoints[static_cast<size_t>(z.end)];
    return st_Box(st_Point(std::min(a.u, b.u) - dWiden, std::min(a.v, b.v) - dWiden),
                  st_Point(std::max(a.u, b.u) + dWiden, std::max(a.v, b.v) + dWiden));
}

void st_Xyz(const EvPoint3& z, double ad[3])
{
    ad[0] = z.x;
    ad[1] = z.y;
    ad[2] = z.z;
}

}  // namespace

namespace {

// True when face point g lies within dTol of the 3D chord from a to b, away
// from both ends.
bool st_OnChord(CQvFace& zFace, int32_t g, int32_t a, int32_t b, double dTolZero, double dTol)
{
    EvPoint3 zG{}, zA{}, zB{};
    zFace.GetXyzPnt(g, zG);
    zFace.GetXyzPnt(a, zA);
    zFace.GetXyzPnt(b, zB);
    double adP[3], ad0[3], ad1[3], adNear[3], t = 0.0, d = 0.0;
    st_Xyz(zG, adP);
    st_Xyz(zA, ad0);
    st_Xyz(zB, ad1);
    // A failed projection counts as not on the chord. With a chord from (0,0,0) to (10,0,0) and
    // dTol 0.1, the point (5,0.05,0) passes, but (0.08,0,0) fails: its squared distance to the
    // start, 0.0064, is not above 0.01.
    return hxVecPointToLineSegment(dTolZero, adP, ad0, ad1, &t, &d, adNear) == 0 && d <= dTol &&
           EvDistanceSquared(zG, zA) > dTol * dTol && EvDistanceSquared(zG, zB) > dTol * dTol;
}

// A point put into a uv edge whose edge has other uses would leave those
// uses without it.
bool st_SoleUse(const CQvUvEdge* pzUvEdge)
{
    // A uv edge without an edge does not count as a sole use, so the caller leaves its segment
    // whole.
    const CQvEdge* pzEdge = pzUvEdge->GetEdge();
    return pzEdge != nullptr && pzEdge->GetUvEdges().size() == 1;
}

}  // namespace

// Looks up, for every candidate point, the segments whose boxes come within dBig, and cuts those
// on which the point's foot falls strictly between the ends. With bPrecise set, only boundary ends
// are tried and only against boundary segments; otherwise the ends of the other live segments join
// as points, and crossed segments can be cut too.
void TriangulateIoCreator::BreakSegmentAtVertex(double dTolZero, double dBig, bool bPrecise)
{
    try {
        // Sorted and unique, as sets would hold them, without a node apiece.
        std::vector<int32_t> sEnds, sGrid;
        std::vector<st_Value> aValues;
        for (size_t i = 0; i < m_segments.size(); ++i) {
            const CreatorSegment& z = m_segments[i];
            if (z.kind == QV_CSG_BOUNDARY) {
                sEnds.push_back(z.start);
                sEnds.push_back(z.end);
            } else if (!bPrecise && z.kind != QV_CSG_DEAD) {
                sGrid.push_back(z.start);
                sGrid.push_back(z.end);
            }
            if (z.kind == QV_CSG_BOUNDARY || (!bPrecise && z.kind == QV_CSG_CROSSED))
                aValues.emplace_back(st_SegmentBox(m_points, z, 0.0), static_cast<int32_t>(i));
        }
        st_SegmentTree zTree(aValues.begin(), aValues.end());
        CQvBody& zBody = Body();
        std::vector<st_Value> aFound;
        // Without the crossing pass nothing else joins a grid point lying on
        // a boundary segment to the boundary, and a long straight boundary
        // segment would fan out from its ends over the grid. Such a point
        // breaks the segment only where it lies on its 3D chord too, so
        // that it stays on the surface.
        for (std::vector<int32_t>* pv : {&sEnds, &sGrid}) {
            std::sort(pv->begin(), pv->end());
            // Sorting is needed twice over: unique drops only neighbouring repeats, and
            // set_difference below expects both lists in order.
            pv->erase(std::unique(pv->begin(), pv->end()), pv->end());
        }
        std::vector<int32_t> aPoints(sEnds.begin(), sEnds.end());
        const size_t nBoundaryEnds = aPoints.size();
        // Boundary ends come first, so the position alone tells the two sorts apart. With ends 2,
        // 5, 9 and grid points 3, 5, 7 the list is 2, 5, 9, 3, 7, and everything from position 3
        // on is a grid point.
        std::set_difference(sGrid.begin(), sGrid.end(), sEnds.begin(), sEnds.end(), std::back_inserter(aPoints));
        for (size_t n = 0; n < aPoints.size(); ++n) {
            const int32_t g = aPoints[n];
            const bool bGridPoint = n >= nBoundaryEnds;
            const double adG[2] = {m_points[static_cast<size_t>(g)].u, m_points[static_cast<size_t>(g)].v};
            aFound.clear();
            zTree.query(bgi::intersects(st_Box(st_Point(adG[0] - dBig, adG[1] - dBig),
                                               st_Point(adG[0] + dBig, adG[1] + dBig))),
                        std::back_inserter(aFound));
            for (const st_Value& zFound : aFound) {
                const int32_t s = zFound.second;
                // A copy, because AddSegment may move the storage of m_segments and the old end is
                // still needed after that.
                const CreatorSegment zSeg = m_segments[static_cast<size_t>(s)];
                // A segment that already ends at g needs no cut. Grid points cut boundary segments
                // only; crossed ones are left to the boundary ends.
                if (zSeg.kind == QV_CSG_DEAD || zSeg.start == g || zSeg.end == g ||
                    (bGridPoint && zSeg.kind != QV_CSG_BOUNDARY))
                    continue;
                const double adA[2] = {m_points[static_cast<size_t>(zSeg.start)].u,
                                       m_points[static_cast<size_t>(zSeg.start)].v};
                const double adB[2] = {m_points[static_cast<size_t>(zSeg.end)].u,
                                       m_points[static_cast<size_t>(zSeg.end)].v};
                double t = 0.0, dDist = 0.0, adFoot[2];
                const int iRc = hxVecPointToLineSegment2D(dTolZero, adG, adA, adB, &t, &dDist, adFoot);
                // The failure is recorded and costs only this pair; the remaining segments are
                // still tried.
                if (iRc != 0) {
                    ax_ErrorPush("TriangulateIoCreator::BreakSegmentAtVertex", iRc, "hxVecPointToLineSegment2D",
                                 __FILE__, __LINE__);
                    continue;
                }
                // A foot at 0 or 1 is an end of the segment, and a cut there would make a part
                // without length. On a segment from (0,0) to (10,0) with dBig 0.1, the point
                // (4,0.05) has t 0.4 and distance 0.05, so it cuts.
                if (!(dDist < dBig && t > 0.0 && t < 1.0))
                    continue;
                int32_t iLoop = -1;
                TessPoint* pzInserted = nullptr;
                if (zSeg.kind == QV_CSG_BOUNDARY) {
                    if (zSeg.tessPoint == nullptr)
                        throw QV_ERR_INTERNAL;
                    const int32_t iFaceG = m_points[static_cast<size_t>(g)].facePoint;
                    // These checks, and the insertion itself, come before any segment is touched,
                    // so leaving early keeps the segment whole.
                    if (bGridPoint && !st_SoleUse(CQvUvEdge::GetNextTessPoint(zSeg.tessPoint)->pOwner))
                        continue;
                    if (bGridPoint && !st_OnChord(*m_face, iFaceG, m_points[static_cast<size_t>(zSeg.start)].facePoint,
                                                  m_points[static_cast<size_t>(zSeg.end)].facePoint, dTolZero,
                                                  dBig))
                        continue;
                    // The new entry goes in ahead of the successor of the segment's start, between
                    // the two ends of the segment. It becomes the tess point of the back part.
                    TessPoint* pzNext = CQvUvEdge::GetNextTessPoint(zSeg.tessPoint);
                    pzInserted = pzNext->pOwner->InsertTessPoint(pzNext, iFaceG, false);
                    if (pzInserted == nullptr)
                        continue;
                    // A full boundary point keeps its higher status, which decides in MergePoints
                    // who survives.
                    if (m_points[static_cast<size_t>(g)].status != QV_CPT_BOUNDARY)
                        m_points[static_cast<size_t>(g)].status = QV_CPT_ON_BOUNDARY;
                    // Onto the 3D chord of the broken segment.
                    EvPoint3 zG{}, zA{}, zB{};
                    const int32_t iG = m_face->GetXyzPnt(iFaceG, zG);
                    m_face->GetXyzPnt(m_points[static_cast<size_t>(zSeg.start)].facePoint, zA);
                    m_face->GetXyzPnt(m_points[static_cast<size_t>(zSeg.end)].facePoint, zB);
                    double adP[3], ad0[3], ad1[3], adNear[3], t3 = 0.0, d3 = 0.0;
                    st_Xyz(zG, adP);
                    st_Xyz(zA, ad0);
                    st_Xyz(zB, ad1);
                    // If the projection fails, the body point stays where it is, but the segment
                    // is still cut.
                    if (hxVecPointToLineSegment(dTolZero, adP, ad0, ad1, &t3, &d3, adNear) == 0)
                        zBody.SetPnt(iG, EvPoint3{adNear[0], adNear[1], adNear[2]});
                    // For a boundary segment the patch field holds the loop number, which the back
                    // part inherits. Other segments pass on -1 and no tess point.
                    iLoop = zSeg.patch;
                }
                const int32_t iNew = AddSegment(g, zSeg.end, iLoop, pzInserted, zSeg.kind);
                ReplaceSegmentTerminal(s, false, g);
                // The back part must be found by later points. The front part keeps the old,
                // larger box in the tree; that can only yield extra candidates, which the exact
                // distance test rejects.
                zTree.insert(st_Value(st_SegmentBox(m_points, m_segments[static_cast<size_t>(iNew)], 0.0), iNew));
            }
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::BreakSegmentAtVertex", __FILE__, __LINE__);
    }
}

// Collects the crossings without changing any segment. Crossed segments go into the tree, and each
// boundary segment queries it with its box widened by dBig. DivideSegments later works from the
// result.
void TriangulateIoCreator::CalcIntersection(double dTolZero, double dBig, std::vector<SegmentCrossing>& aOut)
{
    try {
        aOut.clear();
        std::vector<st_Value> aValues;
        for (size_t i = 0; i < m_segments.size(); ++i)
            if (m_segments[i].kind == QV_CSG_CROSSED)
                aValues.emplace_back(st_SegmentBox(m_points, m_segments[i], 0.0), static_cast<int32_t>(i));
        const st_SegmentTree zTree(aValues.begin(), aValues.end());
        std::vector<st_Value> aFound;
        std::vector<double> adParams, adPoints;
        for (size_t d = 0; d < m_segments.size(); ++d) {
            const CreatorSegment& zD = m_segments[d];
            if (zD.kind != QV_CSG_BOUNDARY)
                continue;
            // This tolerance is compared with a parameter running from 0 to 1, so it is worked out
            // for each segment on its own.
            const double dTol = CalcSegmentParamTol(dBig, zD);
            aFound.clear();
            zTree.query(bgi::intersects(st_SegmentBox(m_points, zD, dBig)), std::back_inserter(aFound));
            for (const st_Value& zFound : aFound) {
                const CreatorSegment& zM = m_segments[static_cast<size_t>(zFound.second)];
                const double mTol = CalcSegmentParamTol(dBig, zM);
                int32_t nCount = 0;
                const int32_t iRc = CalcSegmentIntersection(dTolZero, dBig, zM, zD, nCount, adParams, adPoints);
                // A pair that cannot be computed is left out of the result, and its error is
                // cleared so that the pass can go on.
                if (iRc != 0) {
                    ax_ErrorClear("TriangulateIoCreator::CalcIntersection", iRc,
                                  "TriangulateIoCreator::CalcSegmentIntersection", __FILE__, __LINE__);
                    continue;
                }
                // Both arrays hold two values per crossing: patch parameter then loop parameter,
                // and u then v. Crossing 1 therefore sits at positions 2 and 3 of each.
                for (int32_t k = 0; k < nCount; ++k) {
                    SegmentCrossing z;
                    z.loop = zD.patch;
                    z.u = adPoints[2 * k];
                    z.v = adPoints[2 * k + 1];
                    z.patchSegment = zFound.second;
                    z.patchParam = adParams[2 * k];
                    z.atPatchEnd = z.patchParam < mTol || z.patchParam > 1.0 - mTol;
                    z.loopSegment = static_cast<int32_t>(d);
                    z.loopParam = adParams[2 * k + 1];
                    // Near an end the existing boundary point is reused instead of a new one. With
                    // dTol 0.01, a loop parameter of 0.995 lies above 0.99 and takes zD.end.
                    if (z.loopParam < dTol) {
                        z.atLoopEnd = true;
                        z.point = zD.start;
                    } else if (z.loopParam > 1.0 - dTol) {
                        z.atLoopEnd = true;
                        z.point = zD.end;
                    }
                    // Where both segments end there is nothing to cut. If only one of them ends,
                    // the other still has to be divided.
                    if (!(z.atPatchEnd && z.atLoopEnd))
                        aOut.push_back(z);
                }
            }
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::CalcIntersection", __FILE__, __LINE__);
    }
}

// Tests the four ends first and looks for an inner crossing only if none of them lies on the other
// segment. Returns 0 on success, also when nothing meets; 1 for a dead segment, 2 or 3 when a
// vector routine fails. The outputs count only on 0, since entries may already have been added
// before a failure. Overlapping segments can give several entries.
int32_t TriangulateIoCreator::CalcSegmentIntersection(double dTolZero, double dBig, const CreatorSegment& zPatch,
                                                      const CreatorSegment& zLoop, int32_t& nCount,
                                                      std::vector<double>& adParams, std::vector<double>& adPoints)
{
    try {
        nCount = 0;
        adParams.clear();
        adPoints.clear();
        if (zPatch.kind == QV_CSG_DEAD || zLoop.kind == QV_CSG_DEAD) {
            ax_ErrorPush("TriangulateIoCreator::CalcSegmentIntersection", 99, "invalid input", __FILE__, __LINE__);
            return 1;
        }
        const auto uv = [this](int32_t i, double ad[2]) {
            ad[0] = m_points[static_cast<size_t>(i)].u;
            ad[1] = m_points[static_cast<size_t>(i)].v;
        };
        double adM[2][2], adD[2][2];
        uv(zPatch.start, adM[0]);
        uv(zPatch.end, adM[1]);
        uv(zLoop.start, adD[0]);
        uv(zLoop.end, adD[1]);
        // The ends of either segment that lie on the other.
        for (int k = 0; k < 4; ++k) {
            // Rounds 0 and 1 test the patch ends against the loop segment, rounds 2 and 3 the loop
            // ends against the patch segment.
            const bool bPatchEnd = k < 2;
            const double* adP = bPatchEnd ? adM[k] : adD[k - 2];
            const double* ad0 = bPatchEnd ? adD[0] : adM[0];
            const double* ad1 = bPatchEnd ? adD[1] : adM[1];
            double t = 0.0, dDist = 0.0, adFoot[2];
            const int iRc = hxVecPointToLineSegment2D(dTolZero, adP, ad0, ad1, &t, &dDist, adFoot);
            if (iRc != 0) {
                ax_ErrorPush("TriangulateIoCreator::CalcSegmentIntersection", iRc, "hxVecPointToLineSegment2D",
                             __FILE__, __LINE__);
                return 3;
            }
            if (!(dDist < dBig))
                continue;
            const double dEnd = (k % 2 == 0) ? 0.0 : 1.0;
            // Parameters are stored patch first, whichever side the end belongs to. The uv point
            // is taken on the loop segment in both cases: the foot for a patch end, the end itself
            // for a loop end.
            if (bPatchEnd) {
                adParams.insert(adParams.end(), {dEnd, t});
                adPoints.insert(adPoints.end(), {adFoot[0], adFoot[1]});
            } else {
                adParams.insert(adParams.end(), {t, dEnd});
                adPoints.insert(adPoints.end(), {adP[0], adP[1]});
            }
            ++nCount;
        }
        // Skipped after an end hit, so that a touching end is not reported again as a crossing.
        // For a patch from (0,0) to (4,0) and a loop segment from (2,-1) to (2,3) with a small
        // dBig, no end hits, and the result is parameters 0.5 and 0.25 at (2,0).
        if (nCount == 0) {
            double s1 = 0.0, s2 = 0.0, adQ1[2], adQ2[2], dDist = 0.0;
            const int iRc = hxVecLineSegmentToLineSegment2D(dTolZero, adM[0], adM[1], adD[0], adD[1], &s1, &s2, adQ1,
                                                            adQ2, &dDist);
            if (iRc != 0) {
                ax_ErrorPush("TriangulateIoCreator::CalcSegmentIntersection", iRc, "hxVecLineSegmentToLineSegment2D",
                             __FILE__, __LINE__);
                return 2;
            }
            if (dDist < dBig) {
                adParams.insert(adParams.end(), {s1, s2});
                adPoints.insert(adPoints.end(), {adQ2[0], adQ2[1]});
                nCount = 1;
            }
        }
        return 0;
    } catch (...) {
        PassOn("TriangulateIoCreator::CalcSegmentIntersection", __FILE__, __LINE__);
    }
}

// Cuts the boundary segments first and the patch segments second, both at the same points, so the
// two sides share them. Every crossing without a point gets one up front and the number is written
// back into aCrossings, which both halves read.
void TriangulateIoCreator::DivideSegments(double dTolZero, double /*dBig*/, std::vector<SegmentCrossing>& aCrossings)
{
    try {
        CQvBody& zBody = Body();
        for (SegmentCrossing& z : aCrossings) {
            if (z.point != -1)
                continue;
            int32_t iFace = -1, iXyz = -1;
            m_face->AddUvPnt(QvUvPair{z.u, z.v}, &iFace, &iXyz);
            z.point = AddPoint(iFace, QV_CPT_ON_BOUNDARY);
        }

        // Boundary side.
        struct Entry {
            int32_t crossing;
            int32_t loop;
            int64_t position;
            TessPoint* tessPoint;
            double loopParam;
            double param3d;
        };
        std::vector<Entry> aEntries;
        for (size_t c = 0; c < aCrossings.size(); ++c) {
            const SegmentCrossing& z = aCrossings[c];
            // At a loop end the boundary already has its point; such a crossing matters only for
            // the patch side below.
            if (z.atLoopEnd || m_segments[static_cast<size_t>(z.loopSegment)].kind == QV_CSG_DEAD)
                continue;
            TessPoint* pzTess = m_segments[static_cast<size_t>(z.loopSegment)].tessPoint;
            int64_t iPos = -1;
            if (z.loop >= 0 && z.loop < m_face->m_nLoops)
                iPos = m_face->m_pLoops[z.loop].GetIndexInLoop(pzTess);
            aEntries.push_back(Entry{static_cast<int32_t>(c), z.loop, iPos, pzTess, z.loopParam, z.loopParam});
        }
        // Along a segment the cuts run from the end towards the start, because the original index
        // always keeps the front part. With cuts at 0.7 and 0.3 the first leaves start to 0.7,
        // which still contains 0.3; the other way round 0.7 would lie outside the remaining part.
        // Crossings of one boundary segment also become neighbours, as the grouping below needs.
        std::stable_sort(aEntries.begin(), aEntries.end(), [](const Entry& a, const Entry& b) {
            if (a.loop != b.loop && (a.loop >= 0 || b.loop >= 0))
                return a.loop > b.loop;
            if (a.position != b.position)
                return a.position > b.position;
            return a.loopParam > b.loopParam;
        });
        for (Entry& e : aEntries) {
            const SegmentCrossing& z = aCrossings[static_cast<size_t>(e.crossing)];
            const CreatorSegment& zSeg = m_segments[static_cast<size_t>(z.loopSegment)];
            EvPoint3 zA{}, zB{}, zP{};
            // Done for all entries before the first cut, while start and end still span the whole
            // segment and the 3D parameters of its crossings can be compared.
            m_face->GetXyzPnt(m_points[static_cast<size_t>(zSeg.start)].facePoint, zA);
            m_face->GetXyzPnt(m_points[static_cast<size_t>(zSeg.end)].facePoint, zB);
            const int32_t iP = m_face->GetXyzPnt(m_points[static_cast<size_t>(z.point)].facePoint, zP);
            double adP[3], ad0[3], ad1[3], adNear[3], t = 0.0, d = 0.0;
            st_Xyz(zP, adP);
            st_Xyz(zA, ad0);
            st_Xyz(zB, ad1);
            if (hxVecPointToLineSegment(dTolZero, adP, ad0, ad1, &t, &d, adNear) == 0) {
                // If the projection fails, the loop parameter set earlier stands in for the 3D
                // one.
                e.param3d = t;
                zBody.SetPnt(iP, EvPoint3{adNear[0], adNear[1], adNear[2]});
            }
        }
        // Along one boundary segment the 3D points follow the uv order.
        for (size_t i0 = 0; i0 < aEntries.size();) {
            size_t i1 = i0 + 1;
            while (i1 < aEntries.size() && aEntries[i1].tessPoint == aEntries[i0].tessPoint)
                ++i1;
            for (size_t i = i0; i < i1; ++i) {
                for (size_t j = i + 1; j < i1; ++j) {
                    // The entries run by falling loop parameter, so the 3D parameters must fall as
                    // well. If the uv parameters 0.7 and 0.3 come with 0.4 and 0.6 in 3D, the two
                    // face points swap their body points; the uv positions stay.
                    if (!(aEntries[i].param3d < aEntries[j].param3d))
                        continue;
                    const int32_t fi = m_points[static_cast<size_t>(aCrossings[aEntries[i].crossing].point)].facePoint;
                    const int32_t fj = m_points[static_cast<size_t>(aCrossings[aEntries[j].crossing].point)].facePoint;
                    if (fi < 0 || fj < 0 || static_cast<size_t>(fi) >= m_face->m_uvXyzIndex.size() ||
                        static_cast<size_t>(fj) >= m_face->m_uvXyzIndex.size())
                        throw QV_ERR_UV_INDEX;
                    const int32_t ri = zBody.GetPntNdx(m_face->m_uvXyzIndex[static_cast<size_t>(fi)]);
                    const int32_t rj = zBody.GetPntNdx(m_face->m_uvXyzIndex[static_cast<size_t>(fj)]);
                    m_face->m_uvXyzIndex[static_cast<size_t>(fi)] = rj;
                    m_face->m_uvXyzIndex[static_cast<size_t>(fj)] = ri;
                    std::swap(aEntries[i].param3d, aEntries[j].param3d);
                }
            }
            i0 = i1;
        }
        for (const Entry& e : aEntries) {
            const SegmentCrossing& z = aCrossings[static_cast<size_t>(e.crossing)];
            const int32_t iSeg = z.loopSegment;
            // Read afresh for every cut, since the end moves to the previous cut point; a copy,
            // since AddSegment may move the storage.
            const CreatorSegment zSeg = m_segments[static_cast<size_t>(iSeg)];
            // Equal points mean that an earlier cut already ended the segment here.
            if (zSeg.kind == QV_CSG_DEAD || zSeg.tessPoint == nullptr || z.point == zSeg.start || z.point == zSeg.end)
                continue;
            // The start's tess point stays valid through all cuts of the segment, and its
            // successor is the entry inserted last. The next one thus lands between the start and
            // the previous cut.
            TessPoint* pzNext = CQvUvEdge::GetNextTessPoint(zSeg.tessPoint);
            TessPoint* pzInserted =
                pzNext->pOwner->InsertTessPoint(pzNext, m_points[static_cast<size_t>(z.point)].facePoint, false);
            if (pzInserted == nullptr)
                continue;
            m_points[static_cast<size_t>(z.point)].status = QV_CPT_ON_BOUNDARY;
            AddSegment(z.point, zSeg.end, zSeg.patch, pzInserted, zSeg.kind);
            ReplaceSegmentTerminal(iSeg, false, z.point);
        }

        // Patch side.
        std::vector<size_t> aOrder(aCrossings.size());
        // Sorts indices and leaves aCrossings itself in the caller's order.
        for (size_t i = 0; i < aOrder.size(); ++i)
            aOrder[i] = i;
        // Falling parameters for the same reason as on the boundary side: the original index keeps
        // the front part, where the remaining cuts lie.
        std::stable_sort(aOrder.begin(), aOrder.end(), [&](size_t a, size_t b) {
            const SegmentCrossing& za = aCrossings[a];
            const SegmentCrossing& zb = aCrossings[b];
            if (za.patchSegment != zb.patchSegment)
                return za.patchSegment > zb.patchSegment;
            return za.patchParam > zb.patchParam;
        });
        for (size_t c : aOrder) {
            const SegmentCrossing& z = aCrossings[c];
            const CreatorSegment zSeg = m_segments[static_cast<size_t>(z.patchSegment)];
            // Two boundary segments that share a vertex can both report it as the crossing point.
            // The first cut makes it the end of the front part, and the second is then skipped
            // here.
            if (z.atPatchEnd || zSeg.kind == QV_CSG_DEAD || z.point < 0 || z.point == zSeg.start ||
                z.point == zSeg.end)
                continue;
            // The parts keep the kind of the original but carry neither loop number nor tess
            // point, as they do not belong to a uv edge.
            AddSegment(z.point, zSeg.end, -1, nullptr, zSeg.kind);
            ReplaceSegmentTerminal(z.patchSegment, false, z.point);
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::DivideSegments", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
