// The steps of building faces from directed edges on one trimmed surface,
// shared by the files of this folder and their tests: loop tracing and the
// face holding the loops, inner-loop cleaning and merging, and the filling
// of holes with complement faces. Each returns 0 or 99 (the loop tracing
// also -1 for "no loop") after pushing its own record.
#ifndef ST_MAKE_FACES_ENCLOSED_BY_EDGES_H
#define ST_MAKE_FACES_ENCLOSED_BY_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"
#include "vuq_topology/wireframe_faces/KtpVtxEdgeSorter.h"
#include "vuq_utility/ax_Memory.h"

#include <map>
#include <set>
#include <vector>

// The uses meeting at each vertex, vertices in id order.
using st_VertexMap = std::map<AX_ELEMENT*, KtpVtxEdgeSorter, KelCompareIdElementPtr>;

// Directed edges by edge id, then direction.
struct st_DirectedEdgeLess {
    bool operator()(const vuq::KtpDirectedEdge& a, const vuq::KtpDirectedEdge& b) const;
};
using st_DirectedEdgeSet = std::set<vuq::KtpDirectedEdge, st_DirectedEdgeLess>;

// An array from ax_calloc with its count, freed on every way out.
template <class T>
struct st_CallocArray {
    int n = 0;
    T* p = nullptr;
    st_CallocArray() = default;
    st_CallocArray(const st_CallocArray&) = delete;
    st_CallocArray& operator=(const st_CallocArray&) = delete;
    ~st_CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    T* begin() const { return p; }
    T* end() const { return p + (p != nullptr ? n : 0); }
};

// ---- Loop tracing and the face of the loops ----

// Every edge's two end uses go into the sorter of their vertex (each edge
// once whatever its directions); vertices closer than dTol to a pole of
// the trimmed surface's surface get the pole flag.
int st_CollectVertexData(const double adTol[3], double dTol, AX_ELEMENT* pzTSur,
                         const std::vector<vuq::KtpDirectedEdge>& vEdge, st_VertexMap& zVertexMap);
// Sorts every sorter of the map about its vertex on the surface; raises.
void st_SortVertexData(const double adTol[3], double dTol, NF_SURFACE* pzSurface, st_VertexMap& zVertexMap);
// The closed loop traced from the start edge, turning sharpest left at
// every vertex: 0 with the loop (start edge first), -1 no loop, 99.
int st_Create1Loop(const vuq::KtpDirectedEdge& zStart, const st_VertexMap& zVertexMap,
                   std::vector<vuq::KtpDirectedEdge>* pvLoop);
// One new face on the trimmed surface (properties of pzCopyFrom when
// given) with a loop for every loop the edges trace; it may have none.
int st_MakeFaceWithEnclosedEdgeLoops(const std::vector<vuq::KtpDirectedEdge>& vEdge, const st_VertexMap& zVertexMap,
                                     AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom, AX_ELEMENT** ppzFace);

// ---- Inner loops ----

// Deletes inner loops that share an edge with the outer loop and are thin
// enough to remove.
int st_CleanSliverInnerLoopInFace(AX_ELEMENT* pzFace);
// Inner loops that share edges become one loop without the shared edges,
// on a new face divided again; *pvFace the faces replacing the face (the
// face itself when nothing merged). The given face is deleted when
// replaced; on failure it keeps its loops and no new face stays.
int st_MergeInnerLoopsInFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvFace);
// A loop of the target face from a chain of edges, each edge run as its UV
// curve on one of the reference faces runs.
int st_CreateNewLoopFromEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nRefFace, AX_ELEMENT* const* apzRefFace,
                                 AX_ELEMENT* pzTarget, AX_ELEMENT** ppzLoop);

// ---- Holes ----

// Faces filling the inner boundary loops of the connected faces; none
// when the faces have a single boundary loop. *papzComplementFace from
// ax_calloc.
int st_CreateComplementSetFaces(const double adTol[3], AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom, int nFace,
                                AX_ELEMENT* const* apzFace, int* pnComplementFace, AX_ELEMENT*** papzComplementFace);
// The complement faces that lie inside a face built from one label's
// edges, with that face's inner loops inside them moved in; they replace
// *pvOut (when given). Nothing changes when there is no complement face.
int st_FillInnerBoundaryLoop(const double adTol[3], double dTol, AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom,
                             int nFace, AX_ELEMENT* const* apzFace, const std::vector<vuq::KtpDirectedEdge>& vEdge,
                             const std::vector<int>& viLabel, std::vector<AX_ELEMENT*>* pvOut);

#endif
