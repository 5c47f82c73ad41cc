// A plane fitted to the faces on both sides of an S-edge along it.
#ifndef ST_CALCREGRESSIONPLANEFROMNEIGHBORSFACE_H
#define ST_CALCREGRESSIONPLANEFROMNEIGHBORSFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CalcRegressionPlaneFromNeighborSFace(AX_ELEMENT* pzSEdge, AX_ELEMENT* const apzSFace[2], int eWallAxis, int iSign,
                                            int eRunAxis, const double adExtent[3], double adPnt[3], double adNormal[3]);

#endif
