// Whether two parallel planes of the approximation stand in the opposite
// order to the original surfaces they replace, judged at the centre of
// the overlap of their original boxes.
#ifndef ST_ISWRONGSIDEWRTORGPLANE_H
#define ST_ISWRONGSIDEWRTORGPLANE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// adOverlapBox (may be null) receives the overlap of the two original boxes
// (minimum then maximum; empty when a maximum is below its minimum). A
// plane whose original shape gives no projection is represented by its
// reference point. False for planes (or projections) at one position, with
// plane-point location mode 1 for original boxes that do not overlap, and
// after an exception (logged).
bool st_IsWrongSideWrtOrgPlane(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, vuq::ST_PLANE_VALIDATION_DATA* pzA,
                               vuq::ST_PLANE_VALIDATION_DATA* pzB, double adOverlapBox[6]);

#endif
