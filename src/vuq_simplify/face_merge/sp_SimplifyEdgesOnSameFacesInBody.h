// Joining the edges made after a given edge id that lie between the same
// two faces into fewer edges.
#ifndef SP_SIMPLIFY_EDGES_ON_SAME_FACES_IN_BODY_H
#define SP_SIMPLIFY_EDGES_ON_SAME_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Least form: checks its arguments and leaves the edges as they are (a
// body with more edges than needed is still a valid body). 0; 99 for a
// null body.
int sp_SimplifyEdgesOnSameFacesInBody(AX_ELEMENT* pzBody, double dIntTolLimit, double dMaxDeviation,
                                      int32_t iMinEdgeId);

#endif
