// The intersection curves that arrive from both sides at a fillet end edge
// extended to each other; fillet faces that fail at both ends, with end
// edges longer than half their boundary, given up (their curves removed,
// the face made a fillet corner). End edges are visited in ascending id
// order. Single-threaded; the current body changes in place.
#ifndef ST_EXTENDE_UNCONNECTED_INT_CRVS_AT_END_EDGE_ALL_IN_BODY_H
#define ST_EXTENDE_UNCONNECTED_INT_CRVS_AT_END_EDGE_ALL_IN_BODY_H

#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <vector>

namespace mox {
class KxmAttribute;
}

using SP_END_EDGE_SET = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

// The curve list loses the curves deleted; the ids of the faces given up
// join the failed-face set. A failed face or edge is logged and the others
// go on. 0; 11 the fillet faces; 99.
int st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(double dDistTol, double dAngleTol, _AX_BODY* pzBody,
                                                   std::vector<mox::KxmAttribute*>* pvpzIntCrv,
                                                   std::set<int32_t>* psetFailedFace);
// The two curve ends at the end edge extended to each other; anything but
// two ends is left alone (0). -1 the two do not meet (nothing changed);
// 11 collecting the ends; 12 a connector; 13 the extension; 99.
int st_ExtendUnconnectedIntCrvsAtEndEdge(double dDistTol, AX_ELEMENT* pzEdge,
                                         std::vector<mox::KxmAttribute*>* pvpzIntCrv);
// The end of a curve of the uv curve's fillet face that lies at the uv
// curve's edge, appended. 0 (also when there is none); 11 the edge, 13 the
// face, 14 its fillet-face attribute, 21 its curves, 22 a curve's adjacent
// surfaces, 23 their uv curves, 52 a uv curve's face, 51 a partner, 31, 32
// the neighbours in the loop, 24 their edges, 41 the end; 99.
int st_GetRelatedIntCrvAttrRelated2ThisFace(AX_ELEMENT* pzUvc, std::vector<SP_INTCRV_TERMINAL>* pvzTerminal);
// The first other uv curve of the uv curve's edge that lies on the face.
// 0; -1 none; 99.
int st_FindUvcRelated2ThisFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace, AX_ELEMENT** ppzUvc);
// The connector at the curve's start (bAtStart) or end. 0; 11 the
// relation; 12 its connector; 99.
int st_GetIntCrvTerminalConnector(mox::KxmAttribute* pzIntCrv, int bAtStart, mox::KxmAttribute** ppzConnector);
// The end edges of the fillet face that border more than one distinct
// G1-discontinuous fillet neighbour join the excluded set. 0; 99.
int st_CheckFilletEndEdgeOutOfTarget(double dAngleTol, AX_ELEMENT* pzFilletFace, SP_END_EDGE_SET* psetExcluded);
// The fillet face across the uv curve's edge when it meets the face at an
// angle of at least dAngleTol degrees and not side to side. 0; 99.
int st_GetAdjacentG1DiscontFilletFace(double dAngleTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc,
                                      int* pbIsG1DiscontEnd, AX_ELEMENT** ppzAdjacentFace);
// Whether both end edges failed and together exceed half the length of
// the face's first loop. 0; 99.
int st_CheckFilletFaceFailedAtBothEnds(AX_ELEMENT* pzFilletFace, const SP_END_EDGE_SET& setFailed, int* pbIsFailed);

#endif
