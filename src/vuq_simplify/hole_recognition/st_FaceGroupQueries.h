// Questions about a group of faces and the S-brep around it, shared by the
// hole recognition and the other feature recognisers: the convexity of a
// group at one of its boundary edges, the trimming edges of an SEdge, the
// exits of a degenerate SFace and the end of a run of fillet strips lying
// side by side. Each answers 0, 99 after a logged failure, or the codes
// given below.
#ifndef ST_FACE_GROUP_QUERIES_H
#define ST_FACE_GROUP_QUERIES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// Convexity of a face group at an edge: 0 undetermined, 1 convex, 2 concave.
enum : int { ST_GROUP_CONVEXITY_NONE = 0, ST_GROUP_CONVEXITY_CONVEX = 1, ST_GROUP_CONVEXITY_CONCAVE = 2 };

// Sides of a face group at an edge.
enum : int { ST_GROUP_SIDE_INSIDE = 1, ST_GROUP_SIDE_OUTSIDE = 2 };

// Results of the walk along fillet strips.
enum : int { ST_TRACK_TOO_LONG = -1, ST_TRACK_DEAD_END = -2 };

// The uv-curves of the four trim lists of a fillet or chamfer SEdge (null
// for an entry held as a 3D curve) and its faces with their senses.
struct st_SEdgeTrims {
    std::vector<AX_ELEMENT*> vFace;
    std::vector<int> vFaceDir;
    std::vector<AX_ELEMENT*> avSide[2];
    std::vector<AX_ELEMENT*> avTerm[2];
};

// True for an SEdge built from faces (fillet or chamfer).
bool st_IsFaceBuiltSEdgeType(int eType);
// Raises "ax_GetSEdgeAllFaceWithTrimmingUvc" when it cannot be read.
st_SEdgeTrims st_ReadSEdgeTrims(AX_ELEMENT* pzSEdge);
// The SEdge convexity type as a group convexity (mixed and unknown are 0).
int st_GroupConvexityOfSEdgeType(int eConvexity);
// The strict check's reading of a measurement: the sign (1, -1, 0), the
// tangency flag and the two curvature signs in the edge's uv-curve order.
int st_GroupConvexityOfMeasure(int iSign, int bTangent, const int aiCurvSign[2]);

// The group's convexity at the edge read from the S-brep alone.
int st_CheckConvexityBetweenFacesAtOneEdge(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                           int* pfConvexity);
// True when the edge is the edge of a side trim uv-curve of the SEdge.
int st_IsEdgeAtSideOfSEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge, bool* pbIsSide);
// The exits of a degenerate SFace entered through one of its STEdges,
// longest common trimming length first (replaces *pvpzOppSTEdge).
int st_GetOppositeSTEdgeInDegenSFace(AX_ELEMENT* pzDegenSFace, AX_ELEMENT* pzSTEdge, int bCheckConvexity,
                                     double dMaxG2Deviation, int iConvexity,
                                     std::vector<AX_ELEMENT*>* pvpzOppSTEdge);
// Inserts the trimming edges of the SEdge into the set.
int st_GetSEdgeTrimmingEdges(AX_ELEMENT* pzSEdge, st_ElementIdSet* pspzEdge);
// From the fillet strip pzSEdge, entered along pzEdge, to the strip beside
// it until an SFace is reached (one of *psetSFace when bSetCheck). 0 an
// SFace reached, or pzEdge at no side of the strip (no SFace output);
// ST_TRACK_TOO_LONG after 100 strips; ST_TRACK_DEAD_END; 99. The outs may
// be null; every strip passed goes into *psetTracked when given.
int st_TrackConsequtiveFilletSEdgeSideBySide(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge, int bSetCheck,
                                             const st_ElementIdSet* psetSFace, AX_ELEMENT** ppzSFace,
                                             st_ElementIdSet* psetTracked, AX_ELEMENT** ppzEdge);

#endif
