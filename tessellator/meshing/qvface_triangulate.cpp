/*
 * Turns one face's trimmed uv area into triangles through a constrained Delaunay triangulation.
 * TriangulatePolygon joins the boundary points of the loops and the outlines of the grid patches
 * into one graph and hands it to the triangulator. What comes back uses the triangulator's own
 * vertex numbers, so RecoverDelaunay first builds the map from vertex to face point, adding points
 * where the triangulator made new vertices. The later steps read triangle corners through that
 * map, so it has to be complete before they run. AddTessPoly appends what is left to the caller's
 * list.
 */
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace QvTess {

namespace {

// Releases both records on every way out, the output first.
struct st_Records {
    triangulateio zIn;
    triangulateio zOut;
    st_Records()
    {
        // Both records start zeroed, so the destructor meets defined pointers even when the
        // triangulation was never reached.
        CQvFace::InitDelaunay(zIn);
        CQvFace::InitDelaunay(zOut);
    }
    ~st_Records()
    {
        CQvFace::FreeDelaunay(zOut);
        CQvFace::FreeDelaunay(zIn);
    }
    // A copy would hold the same array pointers and free them a second time.
    st_Records(const st_Records&) = delete;
    st_Records& operator=(const st_Records&) = delete;
};

// Whether a loop runs along one edge twice off the surface's seams: a
// bridge to a hole or a spike. A bridged hole is enclosed by segments, so
// the triangulation fills it.
bool st_HasDoubledUse(CQvFace& zFace)
{
    for (int32_t j = 0; j < zFace.m_nLoops; ++j) {
        // Collected anew for each loop, so an edge shared by two different loops does not count as
        // doubled.
        std::vector<const CQvEdge*> v;
        for (CQvUvEdge& e : zFace.m_pLoops[j].m_uvEdges)
            if (e.GetEdge() != nullptr && e.GetBndFlag() == 0)
                v.push_back(e.GetEdge());
        // Sorting brings equal pointers side by side: a loop over edges A, B, A becomes A, A, B
        // and the first pair is found.
        std::sort(v.begin(), v.end());
        if (std::adjacent_find(v.begin(), v.end()) != v.end())
            return true;
    }
    return false;
}

// Drops the triangles whose centre lies outside the face's loops.
void st_RemoveOutside(CQvFace& zFace, const int32_t* piMap, triangulateio& zOut)
{
    // Kept triangles are moved down over dropped ones. If triangle 1 of 0, 1, 2 goes, triangle 2
    // lands in slot 1; the write slot never passes the read slot, so nothing unread is lost.
    int32_t nKept = 0;
    for (int32_t t = 0; t < zOut.numberoftriangles; ++t) {
        int* c = &zOut.trianglelist[3 * static_cast<size_t>(t)];
        double u = 0.0, v = 0.0;
        for (int k = 0; k < 3; ++k) {
            if (c[k] < 0 || c[k] >= zOut.numberofpoints)
                throw QV_ERR_UV_INDEX;
            const int32_t i = piMap[c[k]];
            if (i < 0 || static_cast<size_t>(i) >= zFace.m_uvPoints.size())
                throw QV_ERR_UV_INDEX;
            // The centre comes from the face's own uv points, because the coordinates in zOut are
            // scaled. Corners (0,0), (3,0) and (0,3) give (1,1).
            u += zFace.m_uvPoints[static_cast<size_t>(i)][0] / 3.0;
            v += zFace.m_uvPoints[static_cast<size_t>(i)][1] / 3.0;
        }
        if (!zFace.InAreaCk(u, v))
            continue;
        int* o = &zOut.trianglelist[3 * static_cast<size_t>(nKept)];
        if (o != c)
            std::memmove(o, c, 3 * sizeof(int));
        ++nKept;
    }
    zOut.numberoftriangles = nKept;
}

}  // namespace

// Appends to vTri without clearing it. The corners stored there are indices of this face's uv
// points. A face whose graph is too small to enclose an area returns early and leaves vTri as it
// was.
void CQvFace::TriangulatePolygon(const QvTessOption* pzOption, QvTriangleList& vTri)
{
    try {
        if (pzOption == nullptr)
            throw QV_ERR_INTERNAL;
        CQvBody& zBody = Body();
        const bool bPrecise = pzOption->bPrecise != 0;

        // 1. Boundary refinement of general surfaces.
        if (!bPrecise && (m_nSurfaceType == -1 || m_nSurfaceType == 0) &&
            (pzOption->bRefine != 0 || zBody.m_bInternalMode || GetNumLinearEdges() > 2)) {
            // Refinement adds boundary points, so the uv boxes of the loops are brought up to date
            // before the trees and the graph are built from them.
            if (RefineBoundary() > 0)
                for (int32_t j = 0; j < m_nLoops; ++j)
                    m_pLoops[j].UpdateUvBox();
        }

        // The point-in-face tests below run for every patch point, crossed
        // segment and triangle: through the loops' segment trees each takes
        // log n, where a walk over all boundary segments would make the
        // face quadratic in its points.
        QvLoopTrees zTrees(*this);

        // 2. The graph.
        TriangulateIoCreator zCreator(this, bPrecise);
        // Widened before multiplying, as the product of two 32-bit grid sizes may not fit 32 bits.
        const int64_t nGrid = static_cast<int64_t>(m_nGridU) * m_nGridV;
        int64_t nLoopPoints = 0;
        for (int32_t j = 0; j < m_nLoops; ++j)
            nLoopPoints += m_pLoops[j].GetLoopTessPointNum();
        // The largest count reserved below has to fit int32_t. A grid of 20000 by 30000 has 600
        // million points, which fits, but four segments for each make 2.4 billion, which does not.
        if (4 * nGrid + nLoopPoints > std::numeric_limits<int32_t>::max())
            throw QV_ERR_MEMORY;
        zCreator.Reserve(static_cast<int32_t>(nGrid + nLoopPoints), static_cast<int32_t>(4 * nGrid + nLoopPoints));

        // 3. Boundary: consecutive points of each uv edge.
        std::vector<int32_t> aiLocal(static_cast<size_t>(std::max(m_nUvPoints, 0)), -1);
        // The table grows on demand, so a returned reference holds just until the next call that
        // may resize it.
        const auto local = [&](int32_t iFace) -> int32_t& {
            if (iFace < 0)
                throw QV_ERR_UV_INDEX;
            if (static_cast<size_t>(iFace) >= aiLocal.size())
                aiLocal.resize(static_cast<size_t>(iFace) + 1, -1);
            return aiLocal[static_cast<size_t>(iFace)];
        };
        // A patch corner on a boundary point's very uv joins that point at
        // once, as the merging of near points would join it, without a
        // merge that walks the loops for each of them.
        std::map<std::pair<double, double>, int32_t> mBoundaryAt;
        // Enters a boundary point on first use and returns its node by value, so the result
        // outlives a later resize of the table. When two face points have exactly the same uv,
        // emplace keeps the node of the first.
        const auto addBoundary = [&](int32_t iFace) {
            int32_t& k = local(iFace);
            if (k < 0) {
                k = zCreator.AddPoint(iFace, QV_CPT_BOUNDARY);
                if (static_cast<size_t>(iFace) >= m_uvPoints.size())
                    throw QV_ERR_UV_INDEX;
                const QvUvPair& zUv = m_uvPoints[static_cast<size_t>(iFace)];
                mBoundaryAt.emplace(std::make_pair(zUv[0], zUv[1]), k);
            }
            return k;
        };
        for (int32_t j = 0; j < m_nLoops; ++j) {
            for (CQvUvEdge& e : m_pLoops[j].m_uvEdges) {
                TessPointList& pts = e.m_tessPoints;
                if (pts.empty())
                    continue;
                // A list of n points gives n - 1 segments, and a single point gives none. Nothing
                // here closes the loop: that rests on neighbouring edges naming the same face
                // point where they meet.
                for (auto it = pts.begin(); std::next(it) != pts.end(); ++it) {
                    const int32_t a = addBoundary(it->iFaceUv);
                    const int32_t b = addBoundary(std::next(it)->iFaceUv);
                    // The segment carries its loop and its starting tessellation point; patch
                    // segments below pass -1 and null instead.
                    zCreator.AddSegment(a, b, j, &*it, QV_CSG_BOUNDARY);
                }
            }
        }

        // 4. Patch outlines.
        if (m_nGridU > 2 || m_nGridV > 2) {
            // One buffer serves every patch. GetRectPatch receives it without a length, so it must
            // be large enough for the longest outline.
            std::vector<int32_t> aiOutline(2 * static_cast<size_t>(m_nGridU + m_nGridV));
            // Grid lines bound the patches, so 4 by 3 lines give 3 by 2 patches.
            for (int32_t r = 0; r + 1 < m_nGridU; ++r) {
                for (int32_t c = 0; c + 1 < m_nGridV; ++c) {
                    int32_t iClass = 0, nCount = 0;
                    GetRectPatch(r, c, iClass, nCount, aiOutline.data());
                    if (iClass == 0 || iClass == QV_RECT_OUTSIDE)
                        continue;
                    const int32_t iKind = iClass == QV_RECT_INSIDE ? QV_CSG_INSIDE : QV_CSG_CROSSED;
                    int32_t iPrev = -1, iFirst = -1;
                    for (int32_t k = 0; k < nCount; ++k) {
                        const int32_t iFace = aiOutline[static_cast<size_t>(k)];
                        // A reference into the table: setting n also records the node for the
                        // other patches that touch this corner. Its inside or outside kind is
                        // therefore fixed by the first patch that adds it.
                        int32_t& n = local(iFace);
                        if (n < 0) {
                            if (static_cast<size_t>(iFace) >= m_uvPoints.size())
                                throw QV_ERR_UV_INDEX;
                            const QvUvPair& zUv = m_uvPoints[static_cast<size_t>(iFace)];
                            const auto itAt = mBoundaryAt.find(std::make_pair(zUv[0], zUv[1]));
                            if (itAt != mBoundaryAt.end()) {
                                n = itAt->second;
                            } else {
                                // Corners of an inside patch need no test. A crossed patch can
                                // have corners on either side of the boundary, so each new one is
                                // checked.
                                const bool bIn = iClass == QV_RECT_INSIDE || InAreaCk(zUv[0], zUv[1]);
                                n = zCreator.AddPoint(iFace, bIn ? QV_CPT_INSIDE : QV_CPT_OUTSIDE);
                            }
                        }
                        if (k == 0)
                            iFirst = n;
                        else
                            zCreator.AddSegment(iPrev, n, -1, nullptr, iKind);
                        iPrev = n;
                    }
                    // Closes the outline: four corners give 0-1, 1-2, 2-3 in the loop and 3-0
                    // here. A single corner would only join itself.
                    if (nCount > 1)
                        zCreator.AddSegment(iPrev, iFirst, -1, nullptr, iKind);
                }
            }
        }

        // 5. A consistent graph.
        zCreator.ResolveIntersections();

        // 6. Triangulation.
        st_Records zRec;
        zCreator.CreateTriangulateIo(zRec.zIn);
        // Fewer than three points or segments cannot enclose an area.
        if (zRec.zIn.numberofpoints <= 2 || zRec.zIn.numberofsegments <= 2)
            return;
        if (!zBody.m_pDelaunay)
            throw QV_ERR_INTERNAL;
        try {
            CQvDelaunay& zDelaunay = *zBody.m_pDelaunay;
            zDelaunay.SetBoundaryMarkers(false);
            zDelaunay.SetEdges(false);
            zDelaunay.SetVoronoi(false);
            // The switches ask for a triangulation that respects the segments (p), zero-based
            // numbering (z), no segment output (P) and no messages (Q). The corner checks and
            // aiMap depend on the zero base.
            zDelaunay.Triangulate("pzPQ", zRec.zIn, zRec.zOut);
            // The output may have more points than the input, for vertices made at crossings, but
            // not fewer. The attributes must be there because they lead back to the face points.
            if (zRec.zOut.numberofpoints < zRec.zIn.numberofpoints || zRec.zOut.numberofpointattributes < 1 ||
                zRec.zOut.pointattributelist == nullptr ||
                (zRec.zOut.numberoftriangles > 0 && zRec.zOut.trianglelist == nullptr))
                throw QV_ERR_TRIANGULATION_OUTPUT;
            std::vector<int32_t> aiMap(static_cast<size_t>(zRec.zOut.numberofpoints), -1);
            // Comes first, as the two filters and AddTessPoly all read aiMap.
            RecoverDelaunay(zRec.zOut, aiMap.data());
            RemoveDegenTriangles(aiMap.data(), zRec.zOut);
            if (st_HasDoubledUse(*this)) {
                // The recovery may have put points into the loops.
                zTrees.Rebuild();
                st_RemoveOutside(*this, aiMap.data(), zRec.zOut);
            }
            AddTessPoly(3, zRec.zOut.numberoftriangles, zRec.zOut.trianglelist, zRec.zOut.numberofpoints,
                        aiMap.data(), vTri);
        } catch (const CQvDelaunay::EDelaunayError& e) {
            ax_ErrorPush("CQvFace::TriangulatePolygon", e.m_iValue, "Delaunay Error.", __FILE__, __LINE__);
            throw e.m_iValue == 0 ? QV_ERR_MEMORY : QV_ERR_TRIANGULATION;
        } catch (const _eTessError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            throw QV_ERR_TRIANGULATION_OUTPUT;
        }
    } catch (...) {
        PassOn("CQvFace::TriangulatePolygon", __FILE__, __LINE__);
    }
}

// Zeroes the record and declares one attribute per point, the slot from which RecoverDelaunay
// reads the face point index.
void CQvFace::InitDelaunay(triangulateio& z)
{
    try {
        std::memset(&z, 0, sizeof(z));
        z.numberofpointattributes = 1;
    } catch (...) {
        PassOn("CQvFace::InitDelaunay", __FILE__, __LINE__);
    }
}

// Resets the record after freeing, so a second call does not free the same arrays again. It is
// called from a destructor, so an error is absorbed here instead of being passed on.
void CQvFace::FreeDelaunay(triangulateio& z) noexcept
{
    try {
        void* ap[] = {z.pointlist,  z.pointattributelist, z.pointmarkerlist, z.trianglelist,  z.triangleattributelist,
                      z.trianglearealist, z.neighborlist, z.segmentlist,     z.segmentmarkerlist, z.holelist,
                      z.regionlist, z.edgelist,           z.edgemarkerlist,  z.normlist};
        for (void* p : ap)
            CQvDelaunay::Free(p);
        InitDelaunay(z);
    } catch (...) {
        Absorb("CQvFace::FreeDelaunay", __FILE__, __LINE__);
    }
}

// Fills piMap with a face point for each output vertex. A vertex with a non-negative attribute
// carries its index there. Any other is matched by position: first to a nearby boundary point,
// then to a boundary segment, which receives a new point, and failing both it becomes a new uv
// point of the face. This can change both the loops and the uv points.
void CQvFace::RecoverDelaunay(const triangulateio& zOut, int32_t* piMap)
{
    try {
        const int32_t nAttr = zOut.numberofpointattributes;
        if (piMap == nullptr || nAttr < 1 || zOut.pointattributelist == nullptr)
            throw QV_ERR_INTERNAL;
        const double dTol = 1e-10;
        for (int32_t i = 0; i < zOut.numberofpoints; ++i) {
            // Attributes lie nAttr to a vertex and the first is used: with two of them, vertex 4
            // reads entry 8.
            const double dAttr = zOut.pointattributelist[static_cast<size_t>(i) * nAttr];
            piMap[i] = -1;
            if (dAttr >= 0.0) {
                piMap[i] = static_cast<int32_t>(dAttr);
                continue;
            }
            // A vertex the triangulation put where two segments cross.
            const double u = zOut.pointlist[2 * i] / m_dUvScaleU;
            const double v = zOut.pointlist[2 * i + 1] / m_dUvScaleV;
            const auto near = [&](const TessPoint* p) {
                if (p == nullptr || p->iFaceUv < 0 || static_cast<size_t>(p->iFaceUv) >= m_uvPoints.size())
                    return false;
                const QvUvPair& z = m_uvPoints[static_cast<size_t>(p->iFaceUv)];
                return std::hypot(z[0] - u, z[1] - v) <= dTol;
            };
            // Ends at the first loop that supplies a point.
            for (int32_t j = 0; j < m_nLoops && piMap[i] == -1; ++j) {
                CQvLoop& zLoop = m_pLoops[j];
                const int nLoop = zLoop.GetLoopTessPointNum();
                if (nLoop <= 0)
                    continue;
                std::vector<TessPoint*> h(static_cast<size_t>(nLoop) + 1, nullptr);
                std::vector<TessPoint*> x(static_cast<size_t>(nLoop) + 1, nullptr);
                int n = 0;
                zLoop.OnLoopCk(u, v, dTol, &n, h.data());
                // The reported count is held to the room that the arrays have.
                n = std::min(n, nLoop);
                if (n <= 0)
                    continue;
                // Two hits in a row along the loop mean that the vertex sits at the joint of two
                // segments, so it is the point that starts the second.
                if (n > 1 && CQvUvEdge::GetNextTessPoint(h[0]) == h[1]) {
                    piMap[i] = h[1]->iFaceUv;
                    continue;
                }
                // Each hit h[k] starts a segment and x[k] ends it. Reusing an end within the
                // tolerance avoids a second point on the same spot.
                for (int k = 0; k < n && piMap[i] == -1; ++k) {
                    if (near(h[k])) {
                        piMap[i] = h[k]->iFaceUv;
                        break;
                    }
                    x[k] = CQvUvEdge::GetNextTessPoint(h[k]);
                    if (near(x[k]))
                        piMap[i] = x[k]->iFaceUv;
                }
                if (piMap[i] != -1)
                    continue;
                // On the boundary away from its points: a new boundary point of
                // every uv edge it lies on.
                for (int k = n - 1; k >= 0; --k) {
                    if (x[k] == nullptr || x[k]->pOwner == nullptr)
                        continue;
                    if (piMap[i] == -1) {
                        const double adUv[2] = {u, v};
                        TessPoint* p = x[k]->pOwner->InsertTessPoint(x[k], adUv, true);
                        if (p != nullptr)
                            piMap[i] = p->iFaceUv;
                    } else {
                        x[k]->pOwner->InsertTessPoint(x[k], piMap[i], true);
                    }
                }
            }
            if (piMap[i] == -1) {
                const QvUvPair zUv{u, v};
                int32_t iFirst = -1;
                AddUvPnt(1, &zUv, nullptr, &iFirst);
                piMap[i] = iFirst;
            }
        }
    } catch (...) {
        PassOn("CQvFace::RecoverDelaunay", __FILE__, __LINE__);
    }
}

// Compares the mapped points, not the raw vertices, since different vertices can end on one face
// point. If vertices 3 and 12 both map to 7, triangle (3, 12, 5) has no area left and is dropped.
// The list is compacted in place.
void CQvFace::RemoveDegenTriangles(const int32_t* piMap, triangulateio& zOut)
{
    try {
        if (zOut.numberofpoints <= 0 || zOut.numberoftriangles <= 0)
            return;
        int32_t nKept = 0;
        for (int32_t t = 0; t < zOut.numberoftriangles; ++t) {
            int* c = &zOut.trianglelist[3 * static_cast<size_t>(t)];
            for (int k = 0; k < 3; ++k)
                if (c[k] < 0 || c[k] >= zOut.numberofpoints)
                    throw QV_ERR_UV_INDEX;
            const int32_t a = piMap[c[0]], b = piMap[c[1]], d = piMap[c[2]];
            if (a == b || b == d || a == d)
                continue;
            int* o = &zOut.trianglelist[3 * static_cast<size_t>(nKept)];
            if (o != c)
                std::memmove(o, c, 3 * sizeof(int));
            ++nKept;
        }
        zOut.numberoftriangles = nKept;
    } catch (...) {
        PassOn("CQvFace::RemoveDegenTriangles", __FILE__, __LINE__);
    }
}

void CQvFace::AddTessPoly(int32_t /*nCorners*/, int32_t nCount, const int32_t* piCorners, int32_t nVertices,
                          const int32_t* piMap, QvTriangleList& vTri)
{
    try {
        if (nCount <= 0)
            return;
        if (piCorners == nullptr || piMap == nullptr || nVertices < 0)
            throw QV_ERR_INTERNAL;
        // Triangle numbers are int32_t, so the whole list must stay within that range.
        if (static_cast<int64_t>(vTri.size()) + nCount > std::numeric_limits<int32_t>::max())
            throw QV_ERR_MEMORY;
        // Grows by at least 5000 entries to keep reallocations rare: an empty list receiving 200
        // triangles reserves 5000.
        if (vTri.size() + static_cast<size_t>(nCount) > vTri.capacity())
            vTri.reserve(vTri.capacity() + static_cast<size_t>(std::max(nCount, 5000)));
        // Looked up once per vertex, not once per triangle corner. Every map entry must be valid,
        // even for a vertex that no triangle uses, because BoundaryPnt throws on a bad index.
        std::vector<int32_t> aiBoundary(static_cast<size_t>(nVertices));
        for (int32_t v = 0; v < nVertices; ++v)
            aiBoundary[static_cast<size_t>(v)] = BoundaryPnt(piMap[v]);
        CQvBody& zBody = Body();
        for (int32_t t = 0; t < nCount; ++t) {
            const int32_t* c = piCorners + 3 * static_cast<size_t>(t);
            for (int k = 0; k < 3; ++k)
                if (c[k] < 0 || c[k] >= nVertices)
                    throw QV_ERR_UV_INDEX;
            // The size before the push is the new triangle's number, counted over all that vTri
            // already held.
            const int32_t n = static_cast<int32_t>(vTri.size());
            vTri.push_back(QvTriangle{piMap[c[0]], piMap[c[1]], piMap[c[2]]});
            for (int k = 0; k < 3; ++k) {
                const int32_t iRoot = aiBoundary[static_cast<size_t>(c[k])];
                // Interior corners have -1 and are not registered with the body.
                if (iRoot >= 0)
                    zBody.AddPntTriMap(TessPointRef{this, piMap[c[k]], iRoot}, n);
            }
        }
    } catch (...) {
        PassOn("CQvFace::AddTessPoly", __FILE__, __LINE__);
    }
}

// Goes from face point to 3D point to the index GetPntNdx gives for it, and returns that index
// unless its type is 2, which yields -1.
int32_t CQvFace::BoundaryPnt(int32_t iFacePoint)
{
    try {
        if (iFacePoint < 0 || static_cast<size_t>(iFacePoint) >= m_uvXyzIndex.size())
            throw QV_ERR_UV_INDEX;
        const CQvBody& zBody = Body();
        const int32_t iRoot = zBody.GetPntNdx(m_uvXyzIndex[static_cast<size_t>(iFacePoint)]);
        return zBody.GetPntType(iRoot) != 2 ? iRoot : -1;
    } catch (...) {
        PassOn("CQvFace::BoundaryPnt", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
