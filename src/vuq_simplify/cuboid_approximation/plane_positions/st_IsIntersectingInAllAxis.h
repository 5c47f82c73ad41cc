// Whether the boxes of two plane validation items overlap in every
// projection across an axis other than the first item's.
#ifndef ST_ISINTERSECTINGINALLAXIS_H
#define ST_ISINTERSECTINGINALLAXIS_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// Each item's box is its plane box grown by its original box; adTol holds
// the three calculation tolerances, of which the zero tolerance (the
// second) is the overlap tolerance. False also after an exception (logged).
bool st_IsIntersectingInAllAxis(const double adTol[3], const vuq::ST_PLANE_VALIDATION_DATA* pzA,
                                const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
