// Questions that simple-step recognition asks of faces, edge chains and
// loops: neighbourhoods of face groups, the faces beyond the ends of a
// chain, loop identity and holes, the sizes of a face, tangent edges, and
// surface normals sampled on faces and along edge chains.
#ifndef SP_CHECK_STEP_UTIL_H
#define SP_CHECK_STEP_UTIL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <vector>

using StElementList = std::vector<AX_ELEMENT*>;
using StVector3List = std::vector<std::array<double, 3>>;

// The one edge that both vertices bound, or null. 0; 10, 15 edges at a vertex.
int ax_GetEdgeBetweenVertices(AX_ELEMENT* pzVertex0, AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzEdge);
// Appends the faces sharing an edge with the group, group excluded, once each.
int ax_GetFaceGroupAllConnectedFaces(const StElementList& vGroup, StElementList* pvFace);
// The distinct vertices of the group's faces in first-met order.
int st_GetFaceGroupAllVertices(const StElementList& vGroup, StElementList* pvVertex);
// The faces next to group 0 that touch every other group.
int st_GetFaceGroupsAllConnectedFaces(const std::vector<StElementList>& vvGroup, StElementList* pvFace);
// Whether chain A touches the first or the last edge of chain B (an empty A does).
int st_IsEdgeChainEdgeChainConnected(const StElementList& vA, const StElementList& vB, int* pbConnected);
// Whether the chain holds exactly the loop's edges.
int st_IsEdgeChainLoopIdentical(const StElementList& vChain, AX_ELEMENT* pzLoop, int* pbIdentical);
// Whether every edge of the loop bounds one face only.
int st_IsLoopHole(AX_ELEMENT* pzLoop, int* pbHole);
// The shortest distance between the two vertices of an edge of the first loop.
int st_ShortestLineOnFace(AX_ELEMENT* pzFace, double* pdDistance);
// The shortest and longest side of the first loop, collinear edges taken as one.
int st_MinMaxEdgesLengthOnFace(AX_ELEMENT* pzFace, double* pdMin, double* pdMax);
// Whether the two faces of the edge meet tangentially; -1 for more than two.
int st_CheckEdgeOfG1ContinuousFaces(AX_ELEMENT* pzEdge, int* pbG1);
// Inserts the faces beyond the two end edges of a chain, and a face joining them.
int st_GetCommonFacesOnEdges(AX_ELEMENT* const apzEdge[2], const StElementList& vChain, st_ElementIdSet* psFace);
// Unnormalised normals (and points) sampled on the faces' first loops, or
// along the uv curves of the faces that lie on the edge chain.
int st_GetNormalVectorsOfFaceGroup(const StElementList& vGroup, StVector3List* pvPoint, StVector3List* pvNormal);
int st_GetNormalVectorsOfFaceGroupAlongEdgeChain(const StElementList& vGroup, const StElementList& vChain,
                                                 StVector3List* pvPoint, StVector3List* pvNormal);

#endif
