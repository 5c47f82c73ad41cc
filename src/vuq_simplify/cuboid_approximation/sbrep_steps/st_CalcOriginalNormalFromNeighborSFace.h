// The original normal of an S-edge from the S-faces on its two sides.
#ifndef ST_CALCORIGINALNORMALFROMNEIGHBORSFACE_H
#define ST_CALCORIGINALNORMALFROMNEIGHBORSFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CalcOriginalNormalFromNeighborSFace(AX_ELEMENT* pzSEdge, const double adNormal[3], double adOrgNormal[3]);

#endif
