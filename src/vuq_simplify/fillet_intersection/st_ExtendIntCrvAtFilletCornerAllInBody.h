// The intersection curves that run into a fillet corner made to end at one
// shared point: the corner faces are grouped, the curve ends arriving at
// each group's boundary collected and extended to each other. The
// collection steps also tell which end of a curve lies at an edge.
// Single-threaded; the curves of the current body change in place.
#ifndef ST_EXTEND_INT_CRV_AT_FILLET_CORNER_ALL_IN_BODY_H
#define ST_EXTEND_INT_CRV_AT_FILLET_CORNER_ALL_IN_BODY_H

#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Every group of fillet-corner faces (corners made by breaking fillet faces
// left out); a group that fails is logged. 0; 99.
int st_ExtendIntCrvAtFilletCornerAllInBody(double dDistTol, _AX_BODY* pzBody,
                                           std::vector<mox::KxmAttribute*>* pvpzIntCrv);
// One group of connected corner faces. 0; -1 the curves' fillet faces
// touch the group along their sides (nothing changed); 99.
int st_ExtendIntersectionEdgesAtOneFace(double dDistTol, int nFace, AX_ELEMENT* const* apzFace,
                                        std::vector<mox::KxmAttribute*>* pvpzIntCrv);
// Whether a neighbour of the face must not be extended.
int st_IsFaceNeighborOfProhibitExtensitonFace(AX_ELEMENT* pzFace, int* pbNeighbor);
// The curve end that arrives at the uv curve of a corner face, appended
// unless there already. 0; 1 the edge; 11 the neighbour's curves; 14 the
// end test; 99.
int st_GetRelatedIntCrvAttr4FilletCorner(AX_ELEMENT* pzUvc, std::vector<SP_INTCRV_TERMINAL>* pvzTerminal);
// The simple curves of the fillet face across the uv curve's edge; the
// array is the caller's (ax_free). The count is left as it is when there is
// nothing. 0; 99.
int st_GetIntCrvOfNeighborFace(AX_ELEMENT* pzUvc, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);
// Which end of the curve lies at the edge (*pbIsStartSide). 0; -1 neither
// vertex is related to a connector of the curve; -2 (bCheckBranches) more
// than one simple curve at the deciding connector; 99.
int st_JudgeEdgeLocationWrtFilletFace(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzEdge, int bCheckBranches,
                                      int* pbIsStartSide);
// Whether a branch curve runs from the vertex's own connector to the
// connector.
int st_IsVtxRelated2Connector(AX_ELEMENT* pzVertex, mox::KxmAttribute* pzConnector, int* pbIsRelated);
// Whether a fillet face of the terminals' curves borders one of the faces
// along its sides.
int st_CheckIntCrvIsRelatedToCornerFace(const std::vector<SP_INTCRV_TERMINAL>& vzTerminal, int nFace,
                                        AX_ELEMENT* const* apzFace, int* pbRelatedToCornerFace);

#endif
