// The distance between the original shapes of two plane validation items.
#ifndef ST_CALC_DIST_BY_ORG_SHAPE_H
#define ST_CALC_DIST_BY_ORG_SHAPE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <utility>

// The first value is the distance. Not built yet: records an error naming
// itself and throws KxuRuntimeErrorWithMsg("st_CalcDistByOrgShape"), so
// that no caller takes a made-up distance.
std::pair<double, double> st_CalcDistByOrgShape(const vuq::ST_PLANE_VALIDATION_DATA* pzA,
                                                const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
