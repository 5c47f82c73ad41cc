// Tries to slide one of two touching planes of one axis apart.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_TRY2_SLIDE_TOUCHING_PLANE_POS_H
#define ST_TRY2_SLIDE_TOUCHING_PLANE_POS_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <cstddef>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

int st_Try2SlideTouchingPlanePos(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                 std::vector<vuq::ST_PLANE_VALIDATION_DATA*>& vItem, size_t i, size_t j);

#endif
