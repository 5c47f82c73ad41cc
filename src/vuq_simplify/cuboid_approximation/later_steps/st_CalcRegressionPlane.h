// The original plane of an S-face fitted to its dominant samples.
#ifndef ST_CALC_REGRESSION_PLANE_H
#define ST_CALC_REGRESSION_PLANE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

// azClass: the six classes sorted, the dominant first. Not built yet:
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself; no
// original plane data is stored.
int st_CalcRegressionPlane(AX_ELEMENT* pzSFace, const vuq::ST_PLANE_CALC_DATA* azClass);

#endif
