// Neighbour and curve queries of closed fillets.
#ifndef ST_COLLECT_NEIGHBOR_FACES_H
#define ST_COLLECT_NEIGHBOR_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_QVector.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Declares two queries that return an int beside a pointer argument, and one whose bool result
// leaves no room for an error code.
int st_CollectNeighborFaces(AX_ELEMENT* pzFace, QVector* pzNeighbors);
bool st_IsPseudoRoundingCurve(const double adTol[3], NW_CURVE* pzCurve);
int st_GetMaxDisplacementOfNeighborFillet(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, double* pdDisplacement);

#endif
