// Small queries of the boss check on faces, edges and face sets: the
// neighbour across an edge, faces joined to a set, shared edges, the one
// side face group joined to a set, extents around an axis and a few tests
// of edges and surfaces. "Joined" means sharing an edge. Each records a
// passing error under its own name and raises it again.
#ifndef ST_BOSS_FACE_SET_QUERIES_H
#define ST_BOSS_FACE_SET_QUERIES_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// The first face of the edge, in the edge's order, other than pzFace; null
// when there is none.
AX_ELEMENT* st_GetFaceNeighbor(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);
// The first face of the edge, in the edge's order, that is in the set.
AX_ELEMENT* st_GetEdgeConnectedFaceInSet(AX_ELEMENT* pzEdge, const st_FaceSet& zFaces);
// The faces joined to the start faces, less the excluded ones; the edge
// output (may be null) holds the first edge that reached each. Both
// outputs are cleared first.
void st_CollectConnectedFaces(const double adTol[3], const st_FaceSet& zStart, const st_FaceSet& zExcluded,
                              st_FaceSet* pzConnectedFaceSet, st_EdgeSet* pzEdgeSet);
// Appends the edges bounding a face of A and a face of B, by element id.
void st_GetCommonEdgesOfFaceSets(const st_FaceSet& zA, const st_FaceSet& zB, std::vector<AX_ELEMENT*>& vEdges);
bool st_IsConnectedFaceSets(const st_FaceSet& zA, const st_FaceSet& zB);
// The one group of the list holding a face of the set; groups of torus
// sense iExcludedSense (when not 0) and groups whose mid-height lies
// outside adWindow (when given) are passed over. The list's end for none
// or more than one.
void st_FindConnectedFaceGroup(st_SideFaceGroupList::iterator& itGroup, const st_FaceSet& zFaces,
                               st_SideFaceGroupList* pzFaceGroupList, int iExcludedSense, const double* adWindow);
void st_GetFacesAllVertex(const st_FaceSet& zFaces, st_ElementIdSet* pzVertexSet);
// The lowest (iSense -1) or highest (otherwise) axial coordinate and the
// largest radius of the edges' mesh points; infinities for no edge.
void st_GetRadiusFromEdgeSet(const double adTol[3], double dMeshTol, const st_AxisData& zAxis, int iSense,
                             const st_EdgeSet& zEdges, double* pdCoord, double* pdRadius);
// Axial and radial ranges of the faces' loop sample points; untouched for
// an empty set.
void st_GetMinMaxCylindricalCodOfFaceSet(double dTol1, const st_AxisData& zAxis, const st_FaceSet& zFaces,
                                         double adAxialRange[2], double adRadialRange[2]);
// The face's normal at the edge's curve parameter. 0.
int st_GetCurveFaceNormalVector(const double adTol[3], double dParam, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                double adNormal[3]);
// Whether the edge lies on exactly one of the two sides of a fillet or
// chamfer; each side is anSide[k] chains given as apzSide[k][2i] (first
// edge use) and apzSide[k][2i+1] (last). When true the output (may be
// null) receives the edges of the other side.
bool st_IsSideEdgeOfFilletOrChamfer(AX_ELEMENT* pzEdge, const int anSide[2], AX_ELEMENT* const* const apzSide[2],
                                    st_EdgeSet* pzOtherSide);
// Cylinder, cone, torus or surface of revolution.
bool st_IsFaceRevolutionNbf(AX_ELEMENT* pzFace);
// u < w when bFlip equals (iSense == 1), else u > w.
bool st_CompareInSense(bool bFlip, int iSense, double u, double w);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
