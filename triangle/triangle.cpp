#include "triangle/triangle.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;

struct st_VertexInfo {
    int iIndex = -1; // -1: added where two segments cross
};
enum st_FaceState : int { ST_UNKNOWN = 0, ST_OUTSIDE = 1 };
struct st_FaceInfo {
    int iState = ST_UNKNOWN;
};

using Vb = CGAL::Triangulation_vertex_base_with_info_2<st_VertexInfo, K>;
using Fbi = CGAL::Triangulation_face_base_with_info_2<st_FaceInfo, K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K, Fbi>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
// Crossing segments get a vertex at their intersection, as the original
// library does; the caller sees it in the output's point count.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

struct st_Switches {
    bool bPslg = false;
    bool bZeroBased = false;
};

bool st_ReadSwitches(const char* ac, st_Switches* pz)
{
    if (ac == nullptr)
        return false;
    bool bNoSegments = false;
    for (; *ac != '\0'; ++ac) {
        switch (*ac) {
        case 'p': pz->bPslg = true; break;
        case 'z': pz->bZeroBased = true; break;
        case 'P': bNoSegments = true; break;
        case 'Q': break;
        default: return false;
        }
    }
    // Output segments are not produced: a graph without 'P' is refused
    // rather than answered without the segments it asks for.
    return !pz->bPslg || bNoSegments;
}

bool st_InputValid(const triangulateio& in, const st_Switches& zSw)
{
    if (in.numberofpoints < 0 || (in.numberofpoints > 0 && in.pointlist == nullptr))
        return false;
    for (int i = 0; i < 2 * in.numberofpoints; ++i)
        if (!std::isfinite(in.pointlist[i]))
            return false;
    if (!zSw.bPslg)
        return true;
    if (in.numberofsegments < 0 || (in.numberofsegments > 0 && in.segmentlist == nullptr))
        return false;
    const int iFirst = zSw.bZeroBased ? 0 : 1;
    for (int i = 0; i < 2 * in.numberofsegments; ++i) {
        const int k = in.segmentlist[i] - iFirst;
        if (k < 0 || k >= in.numberofpoints)
            return false;
    }
    if (in.numberofholes < 0 || (in.numberofholes > 0 && in.holelist == nullptr))
        return false;
    for (int i = 0; i < 2 * in.numberofholes; ++i)
        if (!std::isfinite(in.holelist[i]))
            return false;
    return true;
}

// Marks as outside every face reachable from the seeds without crossing a
// constrained edge.
void st_Flood(Cdt& cdt, std::deque<Cdt::Face_handle>& queue)
{
    while (!queue.empty()) {
        const Cdt::Face_handle f = queue.front();
        queue.pop_front();
        for (int i = 0; i < 3; ++i) {
            const Cdt::Face_handle g = f->neighbor(i);
            if (g->info().iState == ST_OUTSIDE || cdt.is_constrained(Cdt::Edge(f, i)))
                continue;
            g->info().iState = ST_OUTSIDE;
            queue.push_back(g);
        }
    }
}

// The faces outside the segments (reached from the infinite faces) and those
// of the holes (reached from each hole point) are removed.
void st_MarkDomain(Cdt& cdt, const triangulateio& in)
{
    if (cdt.dimension() != 2)
        return;
    std::deque<Cdt::Face_handle> queue;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        if (cdt.is_infinite(f)) {
            f->info().iState = ST_OUTSIDE;
            queue.push_back(f);
        }
    }
    st_Flood(cdt, queue);
    for (int h = 0; h < in.numberofholes; ++h) {
        const Cdt::Face_handle f = cdt.locate(K::Point_2(in.holelist[2 * h], in.holelist[2 * h + 1]));
        if (f == Cdt::Face_handle() || cdt.is_infinite(f) || f->info().iState == ST_OUTSIDE)
            continue;
        f->info().iState = ST_OUTSIDE;
        queue.push_back(f);
        st_Flood(cdt, queue);
    }
}

template <class T>
T* st_Alloc(size_t n)
{
    return static_cast<T*>(std::calloc(n == 0 ? 1 : n, sizeof(T)));
}

int st_Triangulate(const st_Switches& zSw, const triangulateio& in, triangulateio* out)
{
    Cdt cdt;
    std::vector<Cdt::Vertex_handle> aVertex(static_cast<size_t>(in.numberofpoints));
    for (int i = 0; i < in.numberofpoints; ++i) {
        aVertex[i] = cdt.insert(K::Point_2(in.pointlist[2 * i], in.pointlist[2 * i + 1]));
        // A repeated point keeps the index of its first occurrence.
        if (aVertex[i]->info().iIndex < 0)
            aVertex[i]->info().iIndex = i;
    }
    if (zSw.bPslg) {
        const int iFirst = zSw.bZeroBased ? 0 : 1;
        for (int s = 0; s < in.numberofsegments; ++s) {
            const Cdt::Vertex_handle a = aVertex[in.segmentlist[2 * s] - iFirst];
            const Cdt::Vertex_handle b = aVertex[in.segmentlist[2 * s + 1] - iFirst];
            if (a != b)
                cdt.insert_constraint(a, b);
        }
        st_MarkDomain(cdt, in);
    }

    // Added vertices are numbered after the input points.
    int nPoints = in.numberofpoints;
    std::vector<Cdt::Vertex_handle> aAdded;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
        if (v->info().iIndex < 0) {
            v->info().iIndex = nPoints++;
            aAdded.push_back(v);
        }
    }
    int nTriangles = 0;
    if (cdt.dimension() == 2) {
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f)
            if (f->info().iState != ST_OUTSIDE)
                ++nTriangles;
    }

    REAL* adPoints = st_Alloc<REAL>(2 * static_cast<size_t>(nPoints));
    int* aiTriangles = st_Alloc<int>(3 * static_cast<size_t>(nTriangles));
    if (adPoints == nullptr || aiTriangles == nullptr) {
        std::free(adPoints);
        std::free(aiTriangles);
        return TRIANGLE_NO_MEMORY;
    }
    if (in.numberofpoints > 0)
        std::memcpy(adPoints, in.pointlist, 2 * sizeof(REAL) * static_cast<size_t>(in.numberofpoints));
    for (const Cdt::Vertex_handle& v : aAdded) {
        adPoints[2 * v->info().iIndex] = v->point().x();
        adPoints[2 * v->info().iIndex + 1] = v->point().y();
    }
    const int iFirst = zSw.bZeroBased ? 0 : 1;
    int k = 0;
    if (nTriangles > 0) {
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (f->info().iState == ST_OUTSIDE)
                continue;
            for (int i = 0; i < 3; ++i)
                aiTriangles[k++] = f->vertex(i)->info().iIndex + iFirst;
        }
    }
    out->pointlist = adPoints;
    out->numberofpoints = nPoints;
    out->numberofpointattributes = 0;
    out->trianglelist = aiTriangles;
    out->numberoftriangles = nTriangles;
    out->numberofcorners = 3;
    out->numberoftriangleattributes = 0;
    return TRIANGLE_OK;
}

} // namespace

int triangulate(const char* triswitches, triangulateio* in, triangulateio* out, triangulateio* vorout)
{
    (void)vorout;
    if (in == nullptr || out == nullptr)
        return TRIANGLE_NULL_RECORD;
    out->pointlist = nullptr;
    out->trianglelist = nullptr;
    out->numberofpoints = 0;
    out->numberoftriangles = 0;
    st_Switches zSw;
    if (!st_ReadSwitches(triswitches, &zSw))
        return TRIANGLE_BAD_SWITCHES;
    if (!st_InputValid(*in, zSw))
        return TRIANGLE_BAD_INPUT;
    try {
        return st_Triangulate(zSw, *in, out);
    } catch (const std::bad_alloc&) {
        return TRIANGLE_NO_MEMORY;
    } catch (...) {
        // A failed precondition of the triangulation (degenerate input it
        // cannot resolve) is an answer for the caller, not the end of it.
        return TRIANGLE_FAILED;
    }
}

void trifree(void* memptr)
{
    std::free(memptr);
}
