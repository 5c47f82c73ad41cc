// Rebuilding of the sharp edge that a recognised fillet, chamfer or bridge
// face stands for: edges on the intersection curves of the faces beside
// it, joined to the feature's side vertices (or to work edges already
// there), the neighbouring faces re-trimmed by them, the feature's faces
// removed and closed surfaces of the touched faces trimmed.
#ifndef SP_PROCESSFILLETFACE_H
#define SP_PROCESSFILLETFACE_H

#include "vuq_simplify/fillet_intersection/st_ModifyTrimmingEdgeOfFace.h"

// Work-edge kind of the edges the rebuilding makes at a side's ends.
enum : int32_t { SP_SHARP_EDGE_WORK_EDGE_KIND = 2 };

// The rebuilding for a feature attribute (fillet face 503, chamfer face
// 509 or bridge face 1000086). iIntersectionMode is the order request of
// the intersection (0 decide, 1 or -1 forced); bNewFace keeps the
// neighbouring faces and closes their cut-off parts as new faces. 0; 1
// ax_GetAttrType or ax_GetTolByIndex; 11 the intersection geometry; 12
// ax_GetElementBody; 22 the topology; 31 "Unknown intersection type"; 40
// sp_RemoveBridgeFaceAttrIsoEdge; 41
// sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr; 42 the face-id list;
// 99.
int st_RebuildSharpEdgeByRecognizedFeature(const double adTol[3], double dTol, double dAngleTol,
                                           AX_ELEMENT* pzFeatureAttr, int iIntersectionMode, int bNewFace);

// Fillets and chamfers, keeping no cut-off part: the rebuilding with the
// new-face flag 0.
int sp_ProcessFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzFilletFaceAttr,
                         int iIntersectionMode);
// The same with intersection mode 0 (used by bridge filling).
int sp_ProcessFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzFilletFaceAttr);

// Both passes of one normal intersection over the records: side 0 makes
// the intersection edges, side 1 joins them. 0; 11-51 side 0; 71-121
// side 1 (the table of codes).
int st_MaintainTopologyInNormalIntersectionCase(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int nGeom,
                                                SP_INTERSECTION_GEOMETRY* azGeom, int bNewFace);

// The vertices of the chain's first and last intersection edges made one
// with the start edge's and the end edge's end vertices. 0; 11-13; 21-23.
int st_MakeTopologicalConsistencyOfIntEdgeVtx(int iChainStart, int iCurrent, SP_INTERSECTION_GEOMETRY* azGeom,
                                              AX_ELEMENT* pzStartEdge, AX_ELEMENT* pzEndEdge);

// A fillet work edge (kind 2) from the vertex whose curve ends nearer than
// dTol to the point, when the vertex also has a free edge of the feature
// face's side; *ppzEdge null otherwise. 0; 1 "NULL pointer"; 11-13, 21-24.
int st_SearchOtherWorkEdge(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                           const double adPoint[3], AX_ELEMENT** ppzEdge);

// 1 when the edge has exactly one uv curve, on the face, carrying a
// fillet-face side attribute (505). 0; 11-14.
int st_IsFreeEdgeNotOnFilletSide(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbFlag);

// Every record whose side vertex is the old vertex takes the new one.
// Always 0.
int st_ReplaceVertexOfIntersectionGeometry(int nGeom, SP_INTERSECTION_GEOMETRY* azGeom, AX_ELEMENT* pzOld,
                                           AX_ELEMENT* pzNew);

#endif
