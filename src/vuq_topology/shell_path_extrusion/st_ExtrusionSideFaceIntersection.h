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

// ---- The intersection of the side faces of one extrusion ----

// Chains traced from the vertex at the end of every sequence between its
// last face and the next sequence's first face, then crossings of chains on
// one face and chains from the crossings, until no chain is added; the side
// faces divided along the chains, each far-end edge left with one face, and
// the side-face pieces that reach no edge of the loop deleted.
void st_CalcSideFacesIntersection(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                  const KtpTempFaceGroup::Ptr& pzSideFaceGroup,
                                  const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup,
                                  const KtpTempEdgeGroup::Ptr& pzPrototypeEdgeGroup,
                                  const st_ExtrudedEdgeSequenceList& vvpzEdgeSequence,
                                  vuq::KelBrepFactory* pzBrepFactory);
// The chains from the seed on, one after the other while each gives the
// next seed, added to the list and registered in the map under both faces;
// their edges become face-face intersection edges of both faces. Whether a
// chain was added.
bool st_ConstructIntersectionResultStructure(const double adTol[3], double dModelTol, const st_IntSeed& zSeed,
                                             const st_SideFaceContext& zContext, st_IntResultList* pvzIntResult,
                                             st_FaceIntResultMap* pmapFaceIntResult);
// One chain from the vertex: the shared side edge, else the traced one.
bool st_CalcIntersectionResult(const double adTol[3], double dModelTol, AX_ELEMENT* pzVertex, const double adDir[3],
                               AX_ELEMENT* const apzFace[2], const st_SideFaceContext& zContext,
                               st_IntResult* pzResult, st_IntSeed* pzNextSeed);
// The vertex at one side of a record's prototype (0 start, 1 end, turned
// round for a record of sense -1); a vertex prototype itself.
AX_ELEMENT* st_FindEdgeDataPrototypeVertex(const st_ExtrudedEdgePtr& pzEdgeData, int iSide);
// Deletes the faces of every manifold shell of the group none of whose free
// edges is a target edge.
void st_DeleteFacesDisconnectedFromTargetEdge(const KtpTempFaceGroup::Ptr& pzFaceGroup,
                                              const KtpTempEdgeGroup::Ptr& pzTargetEdgeGroup);

// ---- Crossings of chains ----

using st_IntResultPairSet = std::set<std::pair<int, int>>;

// The chains of face F (pzFace) in which it is face 1 crossed with those in
// which it is face 2, each pair once per call (the pair set); at a crossing
// both chains are broken and a chain is started between the other two
// faces, or the crossing vertex waits in the seed-vertex group.
void st_ProcessIntersectionResultCrossing(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                          AX_ELEMENT* pzFace, st_IntResultList* pvzIntResult,
                                          const std::vector<int>& viIntResult,
                                          st_IntResultPairSet* pzCrossingProcessedIntResultPair,
                                          const st_SideFaceContext& zContext,
                                          const KtpTempVertexGroup::Ptr& pzIntSeedVertexGroup,
                                          st_FaceIntResultMap* pmapTarget);
// The first crossing of an edge of A with an edge of B on the face (their
// UV curves on its surface, a pole of the surface first): both broken there
// and their vertices merged; null when they do not cross.
AX_ELEMENT* st_CalculateEdgeSequenceIntersection(const double adTol[3], double dModelTol, AX_ELEMENT* pzFace,
                                                 vuq::KtpEdgeSequence* pzSequenceA,
                                                 vuq::KtpEdgeSequence* pzSequenceB);
// Whether the two curves on the surface cross; their parameters there.
bool st_IntersectCurveCurveOnNbf(const double adTol[3], double dModelTol, NF_SURFACE* pzSurf, NW_CURVE* pzCurveA,
                                 NW_CURVE* pzUvCurveA, NW_CURVE* pzCurveB, NW_CURVE* pzUvCurveB, double* pdParamA,
                                 double* pdParamB);
// Chains from the waiting crossing vertices that two chains end at with one
// next face each; a vertex from which a chain starts leaves the group.
void st_CalculateIntersectionFromVertex(const double adTol[3], double dModelTol,
                                        const KtpTempVertexGroup::Ptr& pzIntSeedVtxGroup,
                                        st_IntResultList* pvzIntResult, const double adDir[3],
                                        const st_SideFaceContext& zContext, st_FaceIntResultMap* pmapFaceIntResult);
st_IntSeed st_CalculateIntersectionFrom1Vertex(AX_ELEMENT* pzVertex, const st_IntResultList& vzIntResult,
                                               const double adDir[3]);

#endif
