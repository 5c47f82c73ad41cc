// Repair of two plane sides of one axis whose normals conflict.
#ifndef ST_REPAIR_CONFLICTING_NORMAL_BETWEEN_2_SIDES_ALL_IN_BODY_H
#define ST_REPAIR_CONFLICTING_NORMAL_BETWEEN_2_SIDES_ALL_IN_BODY_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_RepairConflictingNormalBetween2SidesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                     const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double dTol,
                                                     std::vector<vuq::ST_PLANE_VALIDATION_DATA*> avList[3],
                                                     bool* pbIsRepaired);

#endif
