// Whether two plane validation items intersect in every axis.
#ifndef ST_ISINTERSECTINGINALLAXIS_H
#define ST_ISINTERSECTINGINALLAXIS_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// Not built yet: answers false with an error record naming itself, so
// that no face is divided on its word.
bool st_IsIntersectingInAllAxis(const double adTol[3], const vuq::ST_PLANE_VALIDATION_DATA* pzA,
                                const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
