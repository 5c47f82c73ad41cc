// Expansion of general steps: their sides widened by the fringe faces that
// continue a side past the ends of the wall and by the fillet faces that
// border a side, their walls by the fillet faces that join both sides. The
// boundary functions the step, groove and removal code share live here:
// temporary boundary loops of a face group, opposite uv-curve pairs on such
// loops within a width and parallel, the end-plane test of a face against
// an edge, and the map from a loop's uv curves to an SLoop's STEdges.
//
// Results: 0, or 99 after logging the failure under the function's name;
// predicates answer false after a failure.
#ifndef ST_EXPAND_SIDE_FACES_ALL_IN_BODY_H
#define ST_EXPAND_SIDE_FACES_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <vector>

enum : int {
    ST_EXPAND_SIDES = 1,
    ST_EXPAND_WALLS = 2,
    ST_EXPAND_SIDES_AND_WALLS = 3,
};

int st_ExpandSideFacesAllInBody(AX_ELEMENT* pzBody, int iMode);
int st_ExpandFacesOfGeneralStepWithFringe(AX_ELEMENT* pzStep, int iMode);
int st_CollectAdditionalSideFaceAroundLoop(int nWall, AX_ELEMENT** apzWall, int nEdge, AX_ELEMENT** apzEdge,
                                           const st_ElementIdSet& zSide, int iSide, st_ElementIdSet* pzAdded);
// The fillet faces connected to the set, related to no attribute of the
// type, that border a face of the set.
int st_AppendFilletFaceAroundFaces(int iAttrType, const st_ElementIdSet& zFaces, st_ElementIdSet* pzAdded);
// The array, when asked for and not empty, is the caller's (ax_free).
int st_CollectAdditionalFilletFaces(int iAttrType, int nWall, AX_ELEMENT** apzWall, int nTop, AX_ELEMENT** apzTop,
                                    int nBottom, AX_ELEMENT** apzBottom, int* piNumAdditionalWall,
                                    AX_ELEMENT*** papzAdditionalWall);
bool sp_IsFaceBetweenTerminalOfEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);
// adPlane: P0, T0, P1, T1 (unit tangents).
bool st_IsUvcBetween2Plane(const double adPlane[12], AX_ELEMENT* pzUvc);
// The temporary loops and their array are the caller's (ax_dellop, ax_free).
int st_CreateBoundaryTemporaryLoopFromFaces(int nFace, AX_ELEMENT** apzFace, int* piNumBndLoop,
                                            AX_ELEMENT*** papzBndLoop);
int st_CreateBoundaryTemporaryLoopFromFaceSet(const st_ElementIdSet& zFaces, int* piNumBndLoop,
                                              AX_ELEMENT*** papzBndLoop);
// The pairs (attributes of the body) within dWidthLimit (negative: any)
// whose sides run parallel.
int st_CollectOppositeSideUvcFromBoundary(int nLoop, AX_ELEMENT** apzLoop, int nFace, AX_ELEMENT** apzFace,
                                          double dWidthLimit, std::vector<AX_ELEMENT*>* pvzPair);
int sp_CollectOppositeSideUvcFromBoundary(int nLoop, AX_ELEMENT** apzLoop, const st_ElementIdSet& zFaces,
                                          double dWidthLimit, std::vector<AX_ELEMENT*>* pvzPair);
bool st_IsParallelOppositeUvc(AX_ELEMENT* pzPair);
int st_BuildUvc2STEdgeMap(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzLoop, std::map<AX_ELEMENT*, AX_ELEMENT*>* pzMap);
int st_GetUvcRelated2Loop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzTempUvc);

#endif
