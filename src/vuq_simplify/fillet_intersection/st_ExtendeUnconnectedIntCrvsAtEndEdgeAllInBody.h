// The intersection curves that arrive from both sides at a fillet end edge
// extended to each other; fillet faces that fail at both ends given up.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_EXTENDE_UNCONNECTED_INT_CRVS_AT_END_EDGE_ALL_IN_BODY_H
#define ST_EXTENDE_UNCONNECTED_INT_CRVS_AT_END_EDGE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <vector>

namespace mox {
class KxmAttribute;
}

// The curve list loses the curves deleted; the ids of the faces given up
// join the failed-face set. 0; 11 the fillet faces; 99.
int st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(double dDistTol, double dAngleTol, _AX_BODY* pzBody,
                                                   std::vector<mox::KxmAttribute*>* pvpzIntCrv,
                                                   std::set<int32_t>* psetFailedFace);

#endif
