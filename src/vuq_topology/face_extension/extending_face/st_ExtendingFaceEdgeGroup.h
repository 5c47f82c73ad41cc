// Edge groups of a face extension: group attributes of the current body
// whose members are intersection edges of an extended surface. They are
// read, measured against the reference edges, and joined into one chain.
//
// Functions with an int result return 0, or 99 after a failure that they
// logged under their own name.
#ifndef ST_EXTENDING_FACE_EDGE_GROUP_H
#define ST_EXTENDING_FACE_EDGE_GROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vuq {

// Vertex -> number of edge ends of a group at it, in element-id order.
using st_VtxCountMap = std::map<AX_ELEMENT*, int32_t, KelCompareIdElementPtr>;

// ---- Reading a group ----
// The members in the order the group lists them; the vector is replaced.
int st_GetEdgeGroupEdges(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvpzEdge);
// The members chained, stopping at branches; the vector is replaced.
int st_GetEdgeGroupEdgeSequence(AX_ELEMENT* pzGroup, std::vector<KtpEdgeSequence>* pvzEdgeSeq);
// Both vertices of every member, once per edge end; the map is replaced.
int st_GetEdgeGroupVtxCount(AX_ELEMENT* pzGroup, st_VtxCountMap* pmapVtxCount);
// Appends the vertices with one edge end, in id order; when none (closed
// chains only), every vertex of the group.
int st_GetEdgeGroupTerminalVertex(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvpzVertex);
// The edges share a vertex off the surface's seam; false after a failure.
bool st_IsConnectedEdges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, NF_SURFACE* pzSurface);

// ---- Distances ----
// The nearest point of the group to adPoint: its edge, curve parameter,
// point, distance and terminal index (0 edge start, 1 edge end, -1
// inside); a foot within model tolerance 0 of an end snaps to it. Outputs
// may be null.
int st_CalcNearestPointOnEdgeGroup(AX_ELEMENT* pzGroup, const double adPoint[3], AX_ELEMENT** ppzEdge,
                                   double* pdParam, double adNear[3], double* pdDist, int* piTerminal);
// Stores the distances of the nPoint points to the group as the group's
// "$ExtendDistanceArray".
int st_CalcExtendDistanceToEdgeGroup(AX_ELEMENT* pzGroup, int nPoint, const double (*adPoint)[3]);
// Flags each group that another group is nearer to by at least the margin
// at every sample point (a negative margin counts as 0). Flags are only
// set. Throws after logging.
void st_SkipFarEdgeGroup(double dMargin, int nGroup, AX_ELEMENT* const* apzGroup, std::vector<bool>* pvbSkip);

// ---- Joining groups on the extended surface ----
// Joins the nearest two of the remaining groups (positions into apzGroup):
// one group's edges move into the other, through a merged vertex or one
// new connecting edge that is also attached to pzOutGroup; the moving
// group's entry leaves the list.
int st_InsertOneEdgeToConnectSeq(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* const* apzGroup,
                                 std::vector<int32_t>* pviGroup, AX_ELEMENT* pzOutGroup);
// The best join from a terminal vertex (off the seam) of the from-group to
// the to-group whose surface distance is below dBound. Without one: null
// vertex and edge, terminal -1, distance dBound. The curve (nwFreNbs) is
// the caller's. Outputs may be null.
int st_CalcNearestPointBetweenEdgeGroups(const double adTol[3], AX_ELEMENT* pzFromGroup, AX_ELEMENT* pzToGroup,
                                         NF_SURFACE* pzSurface, double dBound, AX_ELEMENT** ppzVertex,
                                         AX_ELEMENT** ppzEdge, NW_CURVE** ppzCurve, double* pdParam,
                                         double adPoint[3], double* pdDist, int* piTerminal);
// With exactly two groups left on a closed surface, the join across its
// seam from the first group's seam vertex to the second's: 0; -1 when that
// does not apply; 99. aiPos gets the list positions (0, 1).
int st_CalcNearestPointAtSeam(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* const* apzGroup,
                              const std::vector<int32_t>& viGroup, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge,
                              NW_CURVE** ppzCurve, double* pdParam, double adPoint[3], double* pdDist,
                              int* piTerminal, int aiPos[2]);
// The curve on the surface from the vertex to adPoint (the image of the
// straight segment between their parameters) and its length (0 below model
// tolerance 0). The curve is the caller's.
int st_CalcDistAndCreateNbcOnSurface(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzEdge,
                                     double dParam, const double adPoint[3], AX_ELEMENT* pzVertex, double* pdDist,
                                     NW_CURVE** ppzCurve);
// A vertex at the parameter of the edge: the edge is split (then *ppzEdge
// becomes null and *pbBroken true), or, when the split is refused near an
// end, the nearer end vertex is taken and the edge comes back as the piece
// on the other side. Outputs other than ppzEdge may be null.
int st_BreakEdge(double dTol, AX_ELEMENT** ppzEdge, double dParam, AX_ELEMENT** ppzVertex, bool* pbBroken,
                 AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond);
// An edge on the curve (copied) from vertex 1 to vertex 2 (either may be
// null), with its curve element copied from pzTemplateCurve when given; an
// edge between the two vertices whose curve coincides is reused.
int st_CreateEdgeFromCurveOnSurf(const double adTol[3], AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2,
                                 NW_CURVE* pzCurve, AX_ELEMENT* pzTemplateCurve, AX_ELEMENT** ppzEdge);

} // namespace vuq

#endif
