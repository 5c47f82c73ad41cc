// Division of the faces of an S-face at its dividing positions.
#ifndef ST_DIVIDESFACEBYPLANES_H
#define ST_DIVIDESFACEBYPLANES_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Cuts the faces of the item's S-face with planes perpendicular to its two
// in-plane axes at the item's dividing positions (clustered first with a
// step of TolMinStep / cos(angle) when bClusterPositions). The pieces keep
// the identification of the face they came from; the dividing planes and
// their pieces are deleted again. With plane-point location 2 a piece that
// touches only one end of the S-face's depth is forced to that end. The
// body is the current body and the coincidence tolerance is widened to the
// faces' edge gaps for the call only. 0; 99 (logged).
int st_DivideSFaceByPlanes(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                           vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzItem, bool bClusterPositions);

// The largest gap between a UV curve's edge and the face's surface over all
// UV curves of all loops; 0 when there is none. A UV curve whose gap cannot
// be measured is left out. 0; 99 (logged; also "pdGap" for a null output).
int st_GetMaxGapBetweenEdgeAndSurfaceInFace(AX_ELEMENT* pzFace, double* pdGap);

#endif
