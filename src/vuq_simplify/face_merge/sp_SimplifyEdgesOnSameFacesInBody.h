// Joining the edges made after a given edge id that lie between the same
// two faces into one edge per chain (sp_SimplifyEdgesOnSameFaces.h).
#ifndef SP_SIMPLIFY_EDGES_ON_SAME_FACES_IN_BODY_H
#define SP_SIMPLIFY_EDGES_ON_SAME_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Only edges with an id above iMinEdgeId start or extend chains (0 or less:
// every edge); with iMinEdgeId negative the tangent-continuous edges of the
// whole body are joined first. 0; 99 a null body or a failure (logged).
int sp_SimplifyEdgesOnSameFacesInBody(AX_ELEMENT* pzBody, double dIntTolLimit, double dMaxDeviation,
                                      int32_t iMinEdgeId);

#endif
