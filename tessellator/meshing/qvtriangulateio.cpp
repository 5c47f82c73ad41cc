/*
 * Collects the points and segments of one face's parameter space, cleans the graph and writes it
 * into the triangulator's input record. AddPoint and AddSegment fill index-linked arrays, so
 * points must be added before the segments that name them. ResolveIntersections then merges,
 * breaks and, in precise mode, cuts segments before UpdateAllSegmentStatus sorts the crossed ones
 * into inside, outside or dead. CreateTriangulateIo comes last, because it filters by the statuses
 * and kinds which those passes leave behind. Everything works on the face's own uv points and
 * loops, so the face must outlive the creator.
 */
#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace QvTess {

namespace {

// The record's arrays come from the triangulator's allocator, so that
// CQvFace::FreeDelaunay releases input and output alike.
template <class T>
T* st_Calloc(size_t n)
{
    // An empty request still asks for one element, so a face without segments gets a real block.
    // Nothing is cleared here: only the entries covered by the record's counts hold values.
    void* p = trialloc((n == 0 ? 1 : n) * sizeof(T));
    if (p == nullptr)
        throw QV_ERR_MEMORY;
    return static_cast<T*>(p);
}

}  // namespace

TriangulateIoCreator::TriangulateIoCreator(CQvFace* pzFace, bool bPrecise) : m_bPrecise(bPrecise), m_face(pzFace)
{
    try {
        if (pzFace == nullptr)
            throw QV_ERR_INTERNAL;
        // Maps a face point index to its index in m_points, with -1 for a point not yet added. A
        // negative point count is taken as zero.
        m_facePointMap.assign(static_cast<size_t>(std::max(pzFace->m_nUvPoints, 0)), -1);
    } catch (...) {
        PassOn("TriangulateIoCreator::TriangulateIoCreator", __FILE__, __LINE__);
    }
}

TriangulateIoCreator::~TriangulateIoCreator() = default;

void TriangulateIoCreator::Reserve(int32_t nPoints, int32_t nSegments)
{
    try {
        // The counts are only hints: a negative one reserves nothing, and the arrays still grow
        // past them.
        m_points.reserve(static_cast<size_t>(std::max(nPoints, 0)));
        m_segments.reserve(static_cast<size_t>(std::max(nSegments, 0)));
        m_pointSegments.reserve(static_cast<size_t>(std::max(nPoints, 0)));
    } catch (...) {
        PassOn("TriangulateIoCreator::Reserve", __FILE__, __LINE__);
    }
}

// Adds a face point once and returns its index in m_points. A repeated call returns the first
// index and ignores iStatus, so the status given first stays.
int32_t TriangulateIoCreator::AddPoint(int32_t iFacePoint, int32_t iStatus)
{
    try {
        if (iFacePoint < 0 || iFacePoint >= m_face->m_nUvPoints ||
            static_cast<size_t>(iFacePoint) >= m_face->m_uvPoints.size())
            throw QV_ERR_UV_INDEX;
        const size_t k = static_cast<size_t>(iFacePoint);
        if (k < m_facePointMap.size() && m_facePointMap[k] >= 0)
            return m_facePointMap[k];
        // The face may have gained uv points since the constructor sized the map.
        if (k >= m_facePointMap.size())
            m_facePointMap.resize(k + 1, -1);
        const QvUvPair& zUv = m_face->m_uvPoints[k];
        const int32_t iNew = static_cast<int32_t>(m_points.size());
        m_points.push_back(CreatorPoint{zUv[0], zUv[1], iFacePoint, iStatus});
        m_facePointMap[k] = iNew;
        // Grows the list of lists in large steps instead of one point at a time: with iNew at 200,
        // room is made for 400 entries.
        if (m_pointSegments.capacity() < m_points.size())
            m_pointSegments.reserve(static_cast<size_t>(1.5 * iNew) + 100);
        // Keeps one segment list per point, so that a point index is valid in both arrays.
        m_pointSegments.resize(m_points.size());
        return iNew;
    } catch (...) {
        // PassOn has to leave by throwing, since no return value follows it.
        PassOn("TriangulateIoCreator::AddPoint", __FILE__, __LINE__);
    }
}

// Appends a segment and enters its index in the lists of both end points and, for a boundary
// segment, of its loop. Growing m_segments can move it, so references and pointers to segments
// held across this call may dangle.
int32_t TriangulateIoCreator::AddSegment(int32_t iStart, int32_t iEnd, int32_t iPatch, TessPoint* pzTessPoint,
                                         int32_t iKind)
{
    try {
        const int32_t nPoints = static_cast<int32_t>(m_points.size());
        if (iStart < 0 || iEnd < 0 || iStart >= nPoints || iEnd >= nPoints)
            throw QV_ERR_INTERNAL;
        const int32_t iNew = static_cast<int32_t>(m_segments.size());
        m_segments.push_back(CreatorSegment{iStart, iEnd, iPatch, pzTessPoint, iKind});
        const size_t nCover = static_cast<size_t>(std::max(iStart, iEnd)) + 1;
        if (m_pointSegments.size() < nCover)
            m_pointSegments.resize(nCover);
        m_pointSegments[static_cast<size_t>(iStart)].push_back(iNew);
        m_pointSegments[static_cast<size_t>(iEnd)].push_back(iNew);
        // A patch segment carries -1 and so belongs to no loop list.
        if (iPatch >= 0) {
            if (m_loopSegments.size() <= static_cast<size_t>(iPatch))
                m_loopSegments.resize(static_cast<size_t>(iPatch) + 1);
            m_loopSegments[static_cast<size_t>(iPatch)].push_back(iNew);
        }
        return iNew;
    } catch (...) {
        PassOn("TriangulateIoCreator::AddSegment", __FILE__, __LINE__);
    }
}

// Finds the live boundary segment that starts at the given tessellation point by a linear search
// of its loop's list. Null means an unknown loop or no match. The pointer leads into m_segments
// and is good only until that vector grows.
CreatorSegment* TriangulateIoCreator::FindRelatedSegment(int32_t iLoop, const TessPoint* pzTessPoint)
{
    try {
        if (iLoop < 0 || static_cast<size_t>(iLoop) >= m_loopSegments.size())
            return nullptr;
        for (int32_t s : m_loopSegments[static_cast<size_t>(iLoop)]) {
            CreatorSegment& z = m_segments[static_cast<size_t>(s)];
            if (z.kind != QV_CSG_DEAD && z.tessPoint == pzTessPoint)
                return &z;
        }
        return nullptr;
    } catch (...) {
        PassOn("TriangulateIoCreator::FindRelatedSegment", __FILE__, __LINE__);
    }
}

// Patch segments already classified as outside still count; only boundary and dead ones do not.
bool TriangulateIoCreator::CheckPatchSegmentExist()
{
    try {
        for (const CreatorSegment& z : m_segments)
            if (z.kind != QV_CSG_BOUNDARY && z.kind != QV_CSG_DEAD)
                return true;
        return false;
    } catch (...) {
        PassOn("TriangulateIoCreator::CheckPatchSegmentExist", __FILE__, __LINE__);
    }
}

// Compares squared lengths and takes one root at the end, in unscaled uv units. If no segment
// qualifies, the result is the root of the largest double, so callers should first know that there
// is one.
double TriangulateIoCreator::CalcMinSegmentLength(bool bPatchOnly)
{
    try {
        double dMin2 = std::numeric_limits<double>::max();
        for (const CreatorSegment& z : m_segments) {
            if (z.kind == QV_CSG_DEAD || (bPatchOnly && z.kind == QV_CSG_BOUNDARY))
                continue;
            const CreatorPoint& a = m_points[static_cast<size_t>(z.start)];
            const CreatorPoint& b = m_points[static_cast<size_t>(z.end)];
            dMin2 = std::min(dMin2, (b.u - a.u) * (b.u - a.u) + (b.v - a.v) * (b.v - a.v));
        }
        return std::sqrt(dMin2);
    } catch (...) {
        PassOn("TriangulateIoCreator::CalcMinSegmentLength", __FILE__, __LINE__);
    }
}

// Turns a uv distance into a fraction of the segment's parameter range, capped at 1. A distance of
// 0.5 on a segment of length 2 gives 0.25, while a distance of 3 gives 1.
double TriangulateIoCreator::CalcSegmentParamTol(double dDist, const CreatorSegment& zSegment)
{
    try {
        if (zSegment.kind == QV_CSG_DEAD) {
            ax_ErrorClear("TriangulateIoCreator::CalcSegmentParamTol", 99, "invalid input", __FILE__, __LINE__);
            // A dead segment does not throw; the distance comes back unconverted.
            return dDist;
        }
        const CreatorPoint& a = m_points[static_cast<size_t>(zSegment.start)];
        const CreatorPoint& b = m_points[static_cast<size_t>(zSegment.end)];
        const double dLen = std::hypot(b.u - a.u, b.v - a.v);
        return dDist > dLen ? 1.0 : dDist / dLen;
    } catch (...) {
        PassOn("TriangulateIoCreator::CalcSegmentParamTol", __FILE__, __LINE__);
    }
}

// Classifies a patch segment by its end statuses first and asks the face only when these do not
// decide. Boundary and dead segments keep their kind. The order of the tests matters, as each
// relies on the cases removed before it.
void TriangulateIoCreator::UpdateSegmentStatus(CreatorSegment& zSegment)
{
    try {
        if (zSegment.kind == QV_CSG_BOUNDARY || zSegment.kind == QV_CSG_DEAD)
            return;
        const CreatorPoint& a = m_points[static_cast<size_t>(zSegment.start)];
        const CreatorPoint& b = m_points[static_cast<size_t>(zSegment.end)];
        const int32_t sa = a.status, sb = b.status;
        if (zSegment.start == zSegment.end || sa == QV_CPT_DEAD || sb == QV_CPT_DEAD) {
            zSegment.kind = QV_CSG_DEAD;
            return;
        }
        // Such a segment still crosses the boundary without a point there, so neither kind fits
        // the whole of it and it is dropped.
        if ((sa == QV_CPT_INSIDE && sb == QV_CPT_OUTSIDE) || (sa == QV_CPT_OUTSIDE && sb == QV_CPT_INSIDE)) {
            zSegment.kind = QV_CSG_DEAD;
            return;
        }
        // Mixed inside and outside ends are gone by now, so the other end is outside or on the
        // boundary.
        if (sa == QV_CPT_OUTSIDE || sb == QV_CPT_OUTSIDE) {
            zSegment.kind = QV_CSG_OUTSIDE;
            return;
        }
        if (!m_bPrecise) {
            const auto onBoundary = [](int32_t s) { return s == QV_CPT_BOUNDARY || s == QV_CPT_ON_BOUNDARY; };
            // A segment between two points of one uv edge would compete with the boundary segments
            // there, so it is kept out of the record.
            if (onBoundary(sa) && onBoundary(sb) && OnTheSameEdge(a.facePoint, b.facePoint)) {
                zSegment.kind = QV_CSG_OUTSIDE;
                return;
            }
            if (m_face->IntersectBoundaryNotAtEnds(a.facePoint, b.facePoint)) {
                zSegment.kind = QV_CSG_OUTSIDE;
                return;
            }
            // With crossings between the ends ruled out above, a single inside end settles the
            // whole segment.
            if (sa == QV_CPT_INSIDE || sb == QV_CPT_INSIDE) {
                zSegment.kind = QV_CSG_INSIDE;
                return;
            }
        }
        // The midpoint stands for the segment: ends (2,3) and (4,7) test (3,5). Precise mode
        // brings even two inside ends here; otherwise only segments with both ends on the boundary
        // arrive.
        zSegment.kind = m_face->InAreaCk(0.5 * (a.u + b.u), 0.5 * (a.v + b.v)) ? QV_CSG_INSIDE : QV_CSG_OUTSIDE;
    } catch (...) {
        PassOn("TriangulateIoCreator::UpdateSegmentStatus", __FILE__, __LINE__);
    }
}

bool TriangulateIoCreator::OnTheSameEdge(int32_t iA, int32_t iB) const
{
    // Without the prepared lists, as when UpdateSegmentStatus is called on its own, the face does
    // the search.
    if (!m_bUsesOfPoint)
        return m_face->IsOnTheSameEdge(iA, iB);
    const auto itA = m_usesOfPoint.find(iA);
    const auto itB = m_usesOfPoint.find(iB);
    // A point held by no uv edge, such as a grid point, shares none.
    if (itA == m_usesOfPoint.end() || itB == m_usesOfPoint.end())
        return false;
    for (const CQvUvEdge* p : itA->second)
        if (std::find(itB->second.begin(), itB->second.end(), p) != itB->second.end())
            return true;
    return false;
}

void TriangulateIoCreator::UpdateAllSegmentStatus()
{
    // The loops stay as they are while the segments are classified: the
    // uses of every face point are listed once, so that a test of two
    // points does not walk all loops.
    struct st_Uses {
        TriangulateIoCreator& z;
        // Runs on an exception too, so the edge pointers and the flag never outlast this pass.
        ~st_Uses()
        {
            z.m_usesOfPoint.clear();
            z.m_bUsesOfPoint = false;
        }
    } zUses{*this};
    try {
        for (int32_t i = 0; i < m_face->m_nLoops; ++i)
            for (const CQvUvEdge& e : m_face->m_pLoops[static_cast<size_t>(i)].m_uvEdges)
                for (const TessPoint& p : e.m_tessPoints) {
                    std::vector<const CQvUvEdge*>& v = m_usesOfPoint[p.iFaceUv];
                    // One edge is walked without interruption, so comparing with the last entry is
                    // enough to list it once per point.
                    if (v.empty() || v.back() != &e)
                        v.push_back(&e);
                }
        // Set only once the lists are complete, since OnTheSameEdge takes a missing point as
        // unused.
        m_bUsesOfPoint = true;
        for (CreatorSegment& z : m_segments)
            if (z.kind == QV_CSG_CROSSED)
                UpdateSegmentStatus(z);
    } catch (...) {
        PassOn("TriangulateIoCreator::UpdateAllSegmentStatus", __FILE__, __LINE__);
    }
}

// Runs the clean-up passes in a fixed order: merge, break at vertices, cut crossings if precise,
// classify. Duplicates are removed after the merging and breaking passes, which can leave two
// segments between the same points.
void TriangulateIoCreator::ResolveIntersections()
{
    try {
        const CQvBody& zBody = Body();
        const double t0 = zBody.m_dTolCoinc;
        const double t1 = zBody.m_dTolZero;
        const double dBig = 100.0 * t1;
        // The merges and breaks below take points out of the loops and put
        // points in: trees built for the classification go while they run
        // and come back for it.
        const bool bTrees = m_face->HasLoopSegmentRtree();
        if (bTrees)
            m_face->ClearLoopSegmentRtree();
        double dMerge = dBig;
        // Half the shortest patch segment keeps the merge distance below the length of every patch
        // segment. A shortest length of 0.0004 gives 0.0002, and one of 0.01 gives the cap of
        // 0.0005.
        if (!m_bPrecise)
            dMerge = CheckPatchSegmentExist() ? std::min(0.5 * CalcMinSegmentLength(true), 0.0005) : 0.0005;
        MergePoints(t1, dBig, dMerge, t0);
        RemoveDuplicatedSegment();
        BreakSegmentAtVertex(t1, dBig, m_bPrecise);
        RemoveDuplicatedSegment();
        if (CheckPatchSegmentExist()) {
            if (m_bPrecise) {
                std::vector<SegmentCrossing> aCrossings;
                CalcIntersection(t1, dBig, aCrossings);
                DivideSegments(t1, dBig, aCrossings);
                // Cutting adds new points, which may lie close to each other or to older ones, so
                // merging runs again.
                MergePoints(t1, dBig, dBig, t0);
                RemoveDuplicatedSegment();
            }
            // The trees must be back before the classification, which queries the face, and must
            // describe the edited loops.
            if (bTrees)
                m_face->CreateLoopSegmentRtre();
            UpdateAllSegmentStatus();
        } else if (bTrees) {
            m_face->CreateLoopSegmentRtre();
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::ResolveIntersections", __FILE__, __LINE__);
    }
}

// Writes the surviving points and segments, renumbered without gaps, and one seed point per hole.
// With a single loop the hole fields are left as they came, so the caller must have set them
// beforehand.
void TriangulateIoCreator::CreateTriangulateIo(triangulateio& zIn)
{
    try {
        const size_t nPoints = m_points.size();
        const size_t nSegments = m_segments.size();
        // Indices up to twice the count are formed below in 32-bit integers, so the count may be
        // at most half their range.
        if (nPoints > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2) ||
            nSegments > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2))
            throw QV_ERR_MEMORY;
        // Sized for all points and segments; the counts set later tell how many entries were
        // really written.
        zIn.pointlist = st_Calloc<double>(2 * nPoints);
        zIn.pointattributelist = st_Calloc<double>(nPoints);
        zIn.segmentlist = st_Calloc<int>(2 * nSegments);
        zIn.numberofpointattributes = 1;
        const double dScaleU = m_face->m_dUvScaleU;
        const double dScaleV = m_face->m_dUvScaleV;
        // Maps an index in m_points to its output index. If the middle one of three points is
        // outside, the entries are 0, -1 and 1.
        std::vector<int32_t> aiOut(nPoints, -1);
        int32_t n = 0;
        for (size_t i = 0; i < nPoints; ++i) {
            const CreatorPoint& p = m_points[i];
            if (p.facePoint < 0 || p.status == QV_CPT_OUTSIDE || p.status == QV_CPT_DEAD)
                continue;
            zIn.pointlist[2 * n] = p.u * dScaleU;
            zIn.pointlist[2 * n + 1] = p.v * dScaleV;
            // The attribute ties each output point to its face uv point; a double holds any 32-bit
            // index exactly.
            zIn.pointattributelist[n] = p.facePoint;
            aiOut[i] = n++;
        }
        zIn.numberofpoints = n;
        int32_t m = 0;
        for (const CreatorSegment& s : m_segments) {
            if (s.kind == QV_CSG_OUTSIDE || s.kind == QV_CSG_DEAD)
                continue;
            const int32_t a = aiOut[static_cast<size_t>(s.start)], b = aiOut[static_cast<size_t>(s.end)];
            // A segment whose end was not written cannot be expressed in the new numbering.
            if (a < 0 || b < 0)
                continue;
            zIn.segmentlist[2 * m] = a;
            zIn.segmentlist[2 * m + 1] = b;
            ++m;
        }
        zIn.numberofsegments = m;
        if (m_face->m_nLoops > 1) {
            zIn.holelist = st_Calloc<double>(2 * static_cast<size_t>(m_face->m_nLoops - 1));
            int32_t h = 0;
            // Loop 0 is the outer boundary, so holes start at 1.
            for (int32_t l = 1; l < m_face->m_nLoops; ++l) {
                const CQvLoop& zLoop = m_face->m_pLoops[l];
                if (zLoop.IsDegenerate())
                    continue;
                double adUv[2] = {0.0, 0.0};
                try {
                    zLoop.GetInteriorPoint(adUv);
                } catch (const _eTessError& e) {
                    // Running out of memory ends the whole build; any other tessellation error
                    // costs only this hole its seed.
                    if (e == QV_ERR_MEMORY)
                        throw;
                    // The face keeps its triangles; its status tells that a
                    // hole may be covered.
                    ax_ErrorClear("TriangulateIoCreator::CreateTriangulateIo", e, "CQvLoop::GetInteriorPoint",
                                  __FILE__, __LINE__);
                    m_face->m_nStatus = e;
                    continue;
                }
                // Hole seeds need the same scaling as the points, or they would land in the wrong
                // region.
                zIn.holelist[2 * h] = adUv[0] * dScaleU;
                zIn.holelist[2 * h + 1] = adUv[1] * dScaleV;
                ++h;
            }
            // May be less than the number of inner loops, since degenerate and failed ones are
            // skipped.
            zIn.numberofholes = h;
        }
    } catch (...) {
        PassOn("TriangulateIoCreator::CreateTriangulateIo", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
