// The edge test behind the G1 query and the fillet neighbour check (not an
// interface of its own).
#ifndef ST_CHECK_EDGE_IS_G2_H
#define ST_CHECK_EDGE_IS_G2_H

#include "hdr/ax_ElementRecord.h"

struct ST_EDGE_CONTINUITY {
    int bG1 = 0;
    int bG2 = 0;
    // The angle along the edge stays below the second angle (1 when that
    // was not asked).
    int bWithinAngle = 1;
};

// dAngleTol and dSecondAngle in degrees; G2 only when bAskG2, the second
// angle only when it is positive. The G1 sampling density is lowered for
// the measure and put back. 0; 12 the face across; 13 the angle measure.
int st_CheckEdgeIsG2(const double adTol[3], double dAngleTol, double dSecondAngle, AX_ELEMENT* pzFace,
                     AX_ELEMENT* pzEdge, int bAskG2, ST_EDGE_CONTINUITY* pzResult);

#endif
