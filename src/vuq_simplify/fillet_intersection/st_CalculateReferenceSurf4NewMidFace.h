// A surface to intersect with on a side of a feature face whose neighbour
// will be replaced (a new mid face, a free edge, a face that may not be
// extended). Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than
// answer.
#ifndef ST_CALCULATE_REFERENCE_SURF_4_NEW_MID_FACE_H
#define ST_CALCULATE_REFERENCE_SURF_4_NEW_MID_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// pzNeighborUvc, pzOppositeUvc and pzPrevSurface may be null. *ppzSurface
// (the caller's) and *pdAngleOffset are filled on success.
int st_CalculateReferenceSurf4NewMidFace(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                                         double dExtLength, double dFilletAngle, AX_ELEMENT* pzUvc,
                                         AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzOppositeUvc, int iSide,
                                         NF_SURFACE* pzPrevSurface, int iKind, int bG1Mode, NF_SURFACE** ppzSurface,
                                         double* pdAngleOffset);

#endif
