#include "triangle/triangle.h"

#include <memory>

// The allocator of CGAL's containers in this file: the standard one, except
// for the vertex and face blocks of the triangulation below (given their own
// after the includes). A compact container that fails to note a block it has
// just allocated loses it; those blocks are tracked and freed with the
// triangulation, so that running out of memory leaks nothing.
template <class T>
struct triangle_CgalAllocator {
    using type = std::allocator<T>;
};
#define CGAL_ALLOCATOR(T) typename ::triangle_CgalAllocator<T>::type

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <deque>
#include <new>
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

// The blocks of the triangulation's vertices and faces, while one is built
// on this thread.
class st_BlockRegistry {
public:
    st_BlockRegistry() : m_pzPrevious(t_pzCurrent)
    {
        m_aBlocks.reserve(64);
        t_pzCurrent = this;
    }
    ~st_BlockRegistry()
    {
        t_pzCurrent = m_pzPrevious;
        for (void* p : m_aBlocks)
            ::operator delete(p);
    }
    st_BlockRegistry(const st_BlockRegistry&) = delete;
    st_BlockRegistry& operator=(const st_BlockRegistry&) = delete;

    static void* Allocate(size_t nBytes)
    {
        void* p = ::operator new(nBytes);
        if (t_pzCurrent != nullptr) {
            try {
                t_pzCurrent->m_aBlocks.push_back(p);
            } catch (...) {
                ::operator delete(p);
                throw;
            }
        }
        return p;
    }
    static void Release(void* p) noexcept
    {
        if (t_pzCurrent != nullptr) {
            std::vector<void*>& a = t_pzCurrent->m_aBlocks;
            for (size_t i = a.size(); i-- > 0;) {
                if (a[i] == p) {
                    a[i] = a.back();
                    a.pop_back();
                    break;
                }
            }
        }
        ::operator delete(p);
    }

private:
    static thread_local st_BlockRegistry* t_pzCurrent;
    st_BlockRegistry* m_pzPrevious;
    std::vector<void*> m_aBlocks;
};
thread_local st_BlockRegistry* st_BlockRegistry::t_pzCurrent = nullptr;

template <class T>
struct st_TrackedAllocator {
    using value_type = T;
    st_TrackedAllocator() = default;
    template <class U>
    st_TrackedAllocator(const st_TrackedAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(st_BlockRegistry::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t) noexcept { st_BlockRegistry::Release(p); }
    template <class U>
    bool operator==(const st_TrackedAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const st_TrackedAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace

template <class GT, class Vb0>
struct triangle_CgalAllocator<CGAL::Triangulation_vertex_base_with_info_2<st_VertexInfo, GT, Vb0>> {
    using type = st_TrackedAllocator<CGAL::Triangulation_vertex_base_with_info_2<st_VertexInfo, GT, Vb0>>;
};
template <class GT, class Fb0>
struct triangle_CgalAllocator<
    CGAL::Constrained_triangulation_face_base_2<GT, CGAL::Triangulation_face_base_with_info_2<st_FaceInfo, GT, Fb0>>> {
    using type = st_TrackedAllocator<
        CGAL::Constrained_triangulation_face_base_2<GT, CGAL::Triangulation_face_base_with_info_2<st_FaceInfo, GT, Fb0>>>;
};

namespace {

// The inexact kernel that counts how often the triangulation constructs the
// crossing of two constraints. Those crossings are rounded to doubles, and a
// rounded one that lands outside the triangles it was meant for makes the
// triangulation route the constraint through a nearby vertex instead: the
// segment bends, and later crossings of the bent pieces lie on neither
// segment. Any crossing therefore sends the graph to the exact kernel.
struct st_CountingKernel : K {
    struct Intersect_2 {
        int* pnCount;
        template <class A, class B>
        auto operator()(const A& a, const B& b) const
        {
            ++*pnCount;
            return K().intersect_2_object()(a, b);
        }
    };
    int* pnCrossings = nullptr;
    Intersect_2 intersect_2_object() const { return Intersect_2{pnCrossings}; }
};

template <class Gt, class Itag>
using st_Cdt = CGAL::Constrained_Delaunay_triangulation_2<
    Gt,
    CGAL::Triangulation_data_structure_2<
        CGAL::Triangulation_vertex_base_with_info_2<st_VertexInfo, Gt>,
        CGAL::Constrained_triangulation_face_base_2<Gt, CGAL::Triangulation_face_base_with_info_2<st_FaceInfo, Gt>>>,
    Itag>;
// Most graphs: exact predicates, crossings counted.
using CdtFast = st_Cdt<st_CountingKernel, CGAL::Exact_predicates_tag>;
// Graphs whose segments cross: exact crossings, rounded only for the output.
using CdtExact = st_Cdt<CGAL::Exact_predicates_exact_constructions_kernel, CGAL::Exact_intersections_tag>;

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

// Coordinates beyond this magnitude could overflow where crossings are
// constructed; a parameter domain never comes near it.
constexpr double s_dMaxCoordinate = 1e100;

bool st_Coordinate(double d)
{
    return std::isfinite(d) && std::fabs(d) <= s_dMaxCoordinate;
}

bool st_InputValid(const triangulateio& in, const st_Switches& zSw)
{
    if (in.numberofpoints < 0 || (in.numberofpoints > 0 && in.pointlist == nullptr))
        return false;
    if (in.numberofpointattributes < 0 ||
        (in.numberofpointattributes > 0 && in.numberofpoints > 0 && in.pointattributelist == nullptr))
        return false;
    for (int i = 0; i < 2 * in.numberofpoints; ++i)
        if (!st_Coordinate(in.pointlist[i]))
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
        if (!st_Coordinate(in.holelist[i]))
            return false;
    return true;
}

// Marks as outside every face reachable from the seeds without crossing a
// constrained edge.
template <class Cdt>
void st_Flood(Cdt& cdt, std::deque<typename Cdt::Face_handle>& queue)
{
    while (!queue.empty()) {
        const typename Cdt::Face_handle f = queue.front();
        queue.pop_front();
        for (int i = 0; i < 3; ++i) {
            const typename Cdt::Face_handle g = f->neighbor(i);
            if (g->info().iState == ST_OUTSIDE || cdt.is_constrained(typename Cdt::Edge(f, i)))
                continue;
            g->info().iState = ST_OUTSIDE;
            queue.push_back(g);
        }
    }
}

// The faces outside the segments (reached from the infinite faces) and those
// of the holes (reached from each hole point) are removed.
template <class Cdt>
void st_MarkDomain(Cdt& cdt, const triangulateio& in)
{
    if (cdt.dimension() != 2)
        return;
    std::deque<typename Cdt::Face_handle> queue;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        if (cdt.is_infinite(f)) {
            f->info().iState = ST_OUTSIDE;
            queue.push_back(f);
        }
    }
    st_Flood(cdt, queue);
    for (int h = 0; h < in.numberofholes; ++h) {
        const typename Cdt::Face_handle f =
            cdt.locate(typename Cdt::Point(in.holelist[2 * h], in.holelist[2 * h + 1]));
        if (f == typename Cdt::Face_handle() || cdt.is_infinite(f) || f->info().iState == ST_OUTSIDE)
            continue;
        f->info().iState = ST_OUTSIDE;
        queue.push_back(f);
        st_Flood(cdt, queue);
    }
}

// Output arrays, zero-filled; trifree releases them.
template <class T>
T* st_Alloc(size_t n)
{
    if (n > SIZE_MAX / sizeof(T))
        return nullptr;
    const size_t nBytes = (n == 0 ? 1 : n) * sizeof(T);
    void* p = nullptr;
    try {
        p = ::operator new(nBytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    std::memset(p, 0, nBytes);
    return static_cast<T*>(p);
}

struct st_Output {
    REAL* adPoints = nullptr;
    REAL* adAttributes = nullptr;
    int* aiTriangles = nullptr;
    ~st_Output()
    {
        trifree(adPoints);
        trifree(adAttributes);
        trifree(aiTriangles);
    }
};

// Inputs of more points than this are inserted in spatial order.
constexpr std::size_t ST_SORTED_INSERTION = 1000;

// The fast triangulation met a crossing of two segments.
constexpr int ST_CROSSED = -1;

// One triangulation of the graph, the points inserted in the given order;
// with a crossing count, the work stops with ST_CROSSED before any output
// when a crossing was constructed.
template <class Cdt>
int st_Run(const st_Switches& zSw, const triangulateio& in, const std::vector<std::size_t>& aOrder, Cdt& cdt,
           const int* pnCrossings, triangulateio* out)
{
    using Vertex = typename Cdt::Vertex_handle;
    std::vector<Vertex> aVertex(static_cast<size_t>(in.numberofpoints));
    typename Cdt::Face_handle zHint;
    for (const std::size_t i : aOrder) {
        Vertex v = cdt.insert(typename Cdt::Point(in.pointlist[2 * i], in.pointlist[2 * i + 1]), zHint);
        zHint = v->face();
        aVertex[i] = v;
        const int iIndex = static_cast<int>(i);
        if (v->info().iIndex < 0 || v->info().iIndex > iIndex)
            v->info().iIndex = iIndex;
    }
    if (zSw.bPslg) {
        const int iFirst = zSw.bZeroBased ? 0 : 1;
        for (int s = 0; s < in.numberofsegments; ++s) {
            const Vertex a = aVertex[in.segmentlist[2 * s] - iFirst];
            const Vertex b = aVertex[in.segmentlist[2 * s + 1] - iFirst];
            if (a != b)
                cdt.insert_constraint(a, b);
            if (pnCrossings != nullptr && *pnCrossings > 0)
                return ST_CROSSED;
        }
        st_MarkDomain(cdt, in);
    }

    // Added vertices are numbered after the input points.
    int nPoints = in.numberofpoints;
    std::vector<Vertex> aAdded;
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

    const int nAttributes = in.numberofpointattributes;
    st_Output zOut;
    zOut.adPoints = st_Alloc<REAL>(2 * static_cast<size_t>(nPoints));
    zOut.aiTriangles = st_Alloc<int>(3 * static_cast<size_t>(nTriangles));
    if (nAttributes > 0)
        zOut.adAttributes = st_Alloc<REAL>(static_cast<size_t>(nAttributes) * static_cast<size_t>(nPoints));
    if (zOut.adPoints == nullptr || zOut.aiTriangles == nullptr || (nAttributes > 0 && zOut.adAttributes == nullptr))
        return TRIANGLE_NO_MEMORY;
    if (in.numberofpoints > 0)
        std::memcpy(zOut.adPoints, in.pointlist, 2 * sizeof(REAL) * static_cast<size_t>(in.numberofpoints));
    if (nAttributes > 0) {
        const size_t nInput = static_cast<size_t>(nAttributes) * static_cast<size_t>(in.numberofpoints);
        if (nInput > 0)
            std::memcpy(zOut.adAttributes, in.pointattributelist, sizeof(REAL) * nInput);
        // A vertex added where segments cross is no input point: it carries
        // -1, never a blend of its neighbours' values.
        for (size_t i = nInput; i < static_cast<size_t>(nAttributes) * static_cast<size_t>(nPoints); ++i)
            zOut.adAttributes[i] = -1.0;
    }
    for (const Vertex& v : aAdded) {
        zOut.adPoints[2 * v->info().iIndex] = CGAL::to_double(v->point().x());
        zOut.adPoints[2 * v->info().iIndex + 1] = CGAL::to_double(v->point().y());
    }
    const int iFirst = zSw.bZeroBased ? 0 : 1;
    int k = 0;
    if (nTriangles > 0) {
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (f->info().iState == ST_OUTSIDE)
                continue;
            for (int i = 0; i < 3; ++i)
                zOut.aiTriangles[k++] = f->vertex(i)->info().iIndex + iFirst;
        }
    }
    out->pointlist = zOut.adPoints;
    out->pointattributelist = zOut.adAttributes;
    out->numberofpoints = nPoints;
    out->numberofpointattributes = nAttributes;
    out->trianglelist = zOut.aiTriangles;
    out->numberoftriangles = nTriangles;
    zOut.adPoints = nullptr;
    zOut.adAttributes = nullptr;
    zOut.aiTriangles = nullptr;
    out->numberofcorners = 3;
    out->numberoftriangleattributes = 0;
    return TRIANGLE_OK;
}

int st_Triangulate(const st_Switches& zSw, const triangulateio& in, triangulateio* out)
{
    // Points along a boundary come in order, and inserted so each one lands
    // far from the last and flips across the whole row: a large input goes
    // in the order of a space-filling curve, each insertion starting at the
    // last vertex, so the work stays near n log n. A small one keeps its
    // order, and its triangles come out as they always have. The first
    // occurrence of a repeated point is the one of lowest index, whatever
    // the order of insertion.
    std::vector<std::size_t> aOrder(static_cast<size_t>(in.numberofpoints));
    for (std::size_t i = 0; i < aOrder.size(); ++i)
        aOrder[i] = i;
    if (aOrder.size() > ST_SORTED_INSERTION) {
        std::vector<K::Point_2> aPoint;
        aPoint.reserve(aOrder.size());
        for (int i = 0; i < in.numberofpoints; ++i)
            aPoint.emplace_back(in.pointlist[2 * i], in.pointlist[2 * i + 1]);
        using st_Traits = CGAL::Spatial_sort_traits_adapter_2<K, CGAL::Pointer_property_map<K::Point_2>::type>;
        CGAL::spatial_sort(aOrder.begin(), aOrder.end(), st_Traits(CGAL::make_property_map(aPoint)));
    }
    {
        st_BlockRegistry zBlocks;
        int nCrossings = 0;
        st_CountingKernel zKernel;
        zKernel.pnCrossings = &nCrossings;
        CdtFast cdt(zKernel);
        const int iRc = st_Run(zSw, in, aOrder, cdt, &nCrossings, out);
        if (iRc != ST_CROSSED)
            return iRc;
    }
    st_BlockRegistry zBlocks;
    CdtExact cdt;
    return st_Run(zSw, in, aOrder, cdt, nullptr, out);
}

} // namespace

int triangulate(const char* triswitches, triangulateio* in, triangulateio* out, triangulateio* vorout)
{
    (void)vorout;
    if (in == nullptr || out == nullptr)
        return TRIANGLE_NULL_RECORD;
    out->pointlist = nullptr;
    out->pointattributelist = nullptr;
    out->trianglelist = nullptr;
    out->numberofpoints = 0;
    out->numberofpointattributes = 0;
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
    ::operator delete(memptr);
}

void* trialloc(size_t nBytes)
{
    return st_Alloc<unsigned char>(nBytes);
}
