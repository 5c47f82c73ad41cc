// Where the side faces of two runs of extruded edges meet above a corner
// without a corner arc: chains of new edges along which the faces meet,
// traced from the corner vertex from face pair to face pair, crossings of
// chains on one face, and the division of the side faces along the chains.
// Everything here throws, logging its own name on the way out, except
// where a function says otherwise.
#ifndef ST_EXTRUSION_SIDE_FACE_INTERSECTION_H
#define ST_EXTRUSION_SIDE_FACE_INTERSECTION_H

#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFace.h"

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vuq {
class KelBrepFactory;
}

using st_Vec3 = std::array<double, 3>;

// What the chains need of one extrusion: its side faces, its far-end edges
// and the factory that makes their edges (may be null).
struct st_SideFaceContext {
    KtpTempFaceGroup::Ptr pzSideFaceGroup;
    KtpTempEdgeGroup::Ptr pzFarEndEdgeGroup;
    vuq::KelBrepFactory* pzBrepFactory = nullptr;
};

// A chain starts at the vertex between the two faces, running along the
// direction. Complete when the vertex and both faces are set.
struct st_IntSeed {
    AX_ELEMENT* pzVertex = nullptr;
    st_Vec3 adDirection{{0, 0, 0}};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    bool IsComplete() const { return pzVertex != nullptr && apzFace[0] != nullptr && apzFace[1] != nullptr; }
};

// One chain: its edges, the two faces it lies on, and the faces in which it
// goes on beyond its end (null: it stops on that side).
struct st_IntResult {
    vuq::KtpEdgeSequence zEdgeSequence;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    AX_ELEMENT* apzNextFace[2] = {nullptr, nullptr};
};

// The results are known by their index in the list; a face lists k when it
// is face 1 of result k and ~k when it is face 2.
using st_IntResultList = std::vector<st_IntResult>;
using st_FaceIntResultMap = std::map<AX_ELEMENT*, std::vector<int>>;

// The direction in which the edge arrives at the vertex, one of its ends
// ("Invalid vertex given." otherwise).
st_Vec3 st_CalcEdgeDirectionAtVertex(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex);

// The directed edges of the face leaving the vertex not against the
// direction, each once, in the order of the face's UV curves at the vertex.
std::vector<vuq::KtpDirectedEdge> st_CollectFaceEdgeFromVertexToDir(const double adTol[3], AX_ELEMENT* pzFace,
                                                                    AX_ELEMENT* pzVertex, const double adDir[3]);

// The two faces' edges leaving the vertex that lie on one another: the
// longer is broken where the shorter ends, and a new edge over the common
// stretch is made on the curve of the side not broken and handed out with
// the face whose edge was broken (face 2 when none was) as the only next
// face. 0; -1 no such pair; 99 a failure inside (logged, not thrown).
int st_CalcDuplicatedSideEdgeBetween2Faces(const double adTol[3], double dModelTol, AX_ELEMENT* const apzFace[2],
                                           AX_ELEMENT* pzVertex, const double adDir[3],
                                           vuq::KelBrepFactory* pzBrepFactory, vuq::KtpDirectedEdge* pzResultEdge,
                                           AX_ELEMENT* apzNextFace[2]);

// The chain of the two faces' intersection from the vertex, traced pair by
// pair while it stays on these two faces (ax_FaceFaceIntersectOneDir, the
// reversed direction when nothing comes out). False when nothing was
// traced; otherwise the result (possibly without edges when the traced
// edges could not be followed) and the seed at its end.
bool st_CalcIntersectionBetweenSideFace(const double adTol[3], double dModelTol, AX_ELEMENT* pzVertex,
                                        const double adDir[3], AX_ELEMENT* const apzFace[2],
                                        const st_SideFaceContext& zContext,
                                        const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup, st_IntResult* pzResult,
                                        st_IntSeed* pzNextSeed);

// The chain from the start vertex over the traced edges until it reaches
// the far end (both next faces null) or crosses onto the boundary of a
// face, whose side-face neighbour at the vertex then takes its place (null
// without one). Empty when the edges cannot be followed.
vuq::KtpEdgeSequence st_ExtractConnectedEdge(const double adTol[3], double dModelTol, AX_ELEMENT* pzFace1,
                                             AX_ELEMENT* pzFace2, AX_ELEMENT* pzStartVertex, int nEdge,
                                             AX_ELEMENT* const* apzEdge, const std::set<AX_ELEMENT*>& zSideFaces,
                                             const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup,
                                             AX_ELEMENT** ppzNextFace1, AX_ELEMENT** ppzNextFace2,
                                             AX_ELEMENT** ppzNextVertex, st_Vec3* pzNextDirection);

// The side faces other than pzFace that share an edge at the vertex with
// it (repeats kept); *pbFound (may be null) whether pzFace was met there.
std::vector<AX_ELEMENT*> st_CollectFaceAroundVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace,
                                                    const std::set<AX_ELEMENT*>& zSideFaces, bool* pbFound);
// The face itself when it does not meet the vertex; else its first side-face
// neighbour there, or null.
AX_ELEMENT* st_FindVertexNextFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, const std::set<AX_ELEMENT*>& zSideFaces);
// The first neighbour (or the face itself) of each face at the vertex;
// (null, null) when that is the given pair again.
void st_FindNextFacesFromMultipleCandidates(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                            const std::set<AX_ELEMENT*>& zSideFaces, AX_ELEMENT* apzNextFace[2]);
// Whether an edge of the sorted array is a member of the group, or an edge
// of the face.
bool st_HasCommonEdge(int nEdge, AX_ELEMENT* const* apzSortedEdge, const KtpTempEdgeGroup::Ptr& pzGroup);
bool st_HasCommonEdge(int nEdge, AX_ELEMENT* const* apzSortedEdge, AX_ELEMENT* pzFace);
st_Vec3 st_GetVertexCoord(AX_ELEMENT* pzVertex);

#endif
