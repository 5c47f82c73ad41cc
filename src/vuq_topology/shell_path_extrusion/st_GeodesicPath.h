// Internal to the shell-path functions (ax_Check2PointConnectableAlongShell
// and its neighbours): the exact shortest path over a shell's
// tessellation, its pass points and the cheap B-rep pre-check. Not part of
// the kernel interface.
//
// A mesh point is a face, a polygon index in its mesh and barycentric
// parameters (u1, u2): (1 - u1 - u2) V0 + u1 V1 + u2 V2 over the polygon's
// nodes in mesh order. Tolerances are the current model's calculation
// tolerances (ax_GetTol) unless a routine takes its own.
#ifndef ST_GEODESIC_PATH_H
#define ST_GEODESIC_PATH_H

#include "vuq_topology/shell_path_extrusion/st_EdgeIntersectionData.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_mesh/mesh_topology/KmsMeshTopology.h"

#include <map>
#include <set>
#include <vector>

namespace vuq_shell_path {

using FaceSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
using EdgeSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
// The B-rep edge each polygon edge lies on (null: none), kept by the
// caller across point-to-edges searches on one topology.
using PolyEdgeBrepEdgeCache = std::map<const vuq::TPolygonEdge*, AX_ELEMENT*>;

// One point of a path: where it is, the faces and the B-rep edges it lies
// on (none of either for a point made without topology).
struct PassPoint {
    double adXyz[3] = {0, 0, 0};
    FaceSet setFace;
    std::vector<AX_ELEMENT*> vpzEdge;
};

// The part of a window that the pass-point tracing keeps: the polygon
// edge, the polygon on its source side, the window's end points in its
// plane frame, and the saddle vertex (index in the polygon) that is its
// source, or -1.
struct PassEdge {
    vuq::TPolygonEdge* pzPolyEdge = nullptr;
    vuq::TPolygon* pzPoly = nullptr;
    double adP1[2] = {0, 0};
    double adP2[2] = {0, 0};
    int iPrevSaddle = -1;
};

constexpr int ST_RC_EXCEPTION = 99;
// The search took ST_MAX_WINDOW_LOOP windows and stopped with what it had
// found.
constexpr int ST_RC_OVER_MAX_LOOP = 2;
constexpr int ST_MAX_WINDOW_LOOP = 1000000;
constexpr int ST_MODE_FIRST_CONNECTION = 0;
constexpr int ST_MODE_SHORTEST = 1;

// Whether the target face is certainly farther than dChkLen along the
// shell from the start point: the faces are flooded from the front
// through edges that pass nearer than dChkLen. 0 with *pbFar, or 99
// (deeper than 100 levels, or a failed query).
int st_RoughCheckByBrep(const double adTol[3], const double adStart[3], FaceSet& setReached,
                        const std::vector<AX_ELEMENT*>& vpzFront, AX_ELEMENT* pzTargetFace, double dChkLen, int iDepth,
                        int* pbFar);

// The two-point search. dSnapTol < 0: the pass points carry no topology.
// A null topology: a local one is used. iMode ST_MODE_FIRST_CONNECTION
// stops at the first path shorter than dChkLen. 0, ST_RC_OVER_MAX_LOOP
// (the outputs hold what was found), or 99.
int st_CalcGeodesicPathOnShell(double dSnapTol, vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                               int iStartPoly, const double adStartParam[2], AX_ELEMENT* pzTargetFace, int iTargetPoly,
                               const double adTargetParam[2], int iMode, double dChkLen, int* pbConnectable,
                               double* pdLength, std::vector<PassPoint>* pvzPassPnt, int nMaxLoop = ST_MAX_WINDOW_LOOP);
// The shortest path from a mesh point to any of the target edges, shorter
// than dChkLen: found when *pvzPassPnt comes back non-empty. 0,
// ST_RC_OVER_MAX_LOOP or 99.
int st_CalcGeodesicPathOnShell(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, PolyEdgeBrepEdgeCache& mapCache,
                               AX_ELEMENT* pzStartFace, int iStartPoly, const double adStartParam[2],
                               const EdgeSet& setTargetEdge, double dChkLen, std::vector<PassPoint>* pvzPassPnt,
                               int nMaxLoop = ST_MAX_WINDOW_LOOP);
// The same from a UV point of a face.
int st_CalcGeodesicPathFromPointToEdges(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, PolyEdgeBrepEdgeCache& mapCache,
                                        double dChkLen, AX_ELEMENT* pzFace, const double adUv[2],
                                        const EdgeSet& setTargetEdge, std::vector<PassPoint>* pvzPassPnt);

// ---- Pass points; each throws on failure ----
PassPoint st_CreateTerminalPassPoint(const double adTol[3], double dSnapTol, vuq::KmsMeshTopology* pzTMesh,
                                     const vuq::TPolygon* pzPolygon, const double adPoint[3]);
// At parameter s from the edge's first end point (0) to its second (1).
PassPoint st_CreatePassPointOnPolygonEdge(const double adTol[3], double dSnapTol, vuq::KmsMeshTopology* pzTMesh,
                                          const vuq::TPolygonEdge* pzPolygonEdge, double s);
PassPoint st_CreatePassPointOnPolygonVertex(const double adTol[3], vuq::KmsMeshTopology* pzTMesh,
                                            const vuq::TPolygon* pzPoly, int iVtx, bool bWithTopology);
// Where the line from the window's source through Q (2D, in the window's
// frame) crosses the window's segment.
PassPoint st_CreatePassPointFromPolygonEdgeIntersection(const double adTol[3], double dSnapTol,
                                                        vuq::KmsMeshTopology* pzTMesh, const PassEdge& zPassEdge,
                                                        const double adQ[2]);
// The B-rep edge the polygon edge lies on near the point, or null.
AX_ELEMENT* st_GetPolygonEdgeRelatedBrepEdge(const double adTol[3], vuq::KmsMeshTopology* pzTMesh,
                                             const vuq::TPolygonEdge* pzPolyEdge, const double adPoint[3]);
// The edge whose curve comes strictly nearest to the point (the first on
// ties) and the parameter there; null and -1 for no edges.
void st_CalcNearestPointOnEdges(const double adTol[3], const double adPoint[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                AX_ELEMENT** ppzNearest, double* pdParam);

// ---- Entry helpers ----
// Whether both faces lie on one shell; each must lie on exactly one.
bool st_CheckFacesOnSameShell(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2);
// The polygon of the face's mesh that holds the UV point, or the nearest
// one, with the point's barycentric parameters there (clamped into it).
void st_ConvertNbfParam2PolyParam(AX_ELEMENT* pzFace, const double adUv[2], int* piPoly, double adParam[2]);
// The body of the face tessellated with the pair (0.1, 10) when none is
// given.
void st_TessellateBodyOfFace(AX_ELEMENT* pzFace, const double adMeshParam[2]);

// ---- Edges from a path ----
// New isolated edges from the pass points: one per run of the path inside
// one face (a curve fitted through its points and laid onto the surface)
// or along one B-rep edge (the piece of the edge's curve); with each edge
// its face, and the edge met at both ends and at every joint. The outputs
// are replaced. Throws on failure; edges made before stay.
void st_CreateEdgesFromPassPoints(const double adTol[3], double dSnapTol, const std::vector<PassPoint>& vzPassPntOrg,
                                  std::vector<AX_ELEMENT*>* pvpzEdge, std::vector<AX_ELEMENT*>* pvpzFace,
                                  std::vector<EdgeIntersectionData>* pvzIntData);
void st_CalcEdgeIntersectionWithPassPoint(const double adTol[3], const PassPoint& zPassPnt,
                                          EdgeIntersectionData* pzIntData);
// The points' coordinates, x y z a point, in an ax_calloc array the caller
// frees. Throws when it cannot be allocated.
double* st_PassPointCoordinates(const std::vector<PassPoint>& vzPassPnt);

}  // namespace vuq_shell_path

#endif
