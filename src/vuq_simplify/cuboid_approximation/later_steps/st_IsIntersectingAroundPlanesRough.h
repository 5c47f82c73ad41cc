// Whether the faces around two planes of one axis intersect; *pbIsTouching
// when they only touch.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself (false while refused).
#ifndef ST_IS_INTERSECTING_AROUND_PLANES_ROUGH_H
#define ST_IS_INTERSECTING_AROUND_PLANES_ROUGH_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <utility>
#include <vector>

bool st_IsIntersectingAroundPlanesRough(vuq::ST_PLANE_VALIDATION_DATA* pzA, vuq::ST_PLANE_VALIDATION_DATA* pzB, int eAxis,
                                        std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>* pvFacePair,
                                        bool* pbIsTouching);

#endif
