// Whether two planes lie on the wrong sides of each other's original planes.
#ifndef ST_ISWRONGSIDEWRTORGPLANE_H
#define ST_ISWRONGSIDEWRTORGPLANE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: answers false with an error record naming itself, so
// that no plane is moved on its word.
bool st_IsWrongSideWrtOrgPlane(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, vuq::ST_PLANE_VALIDATION_DATA* pzA,
                               vuq::ST_PLANE_VALIDATION_DATA* pzB, void* pvReserved);

#endif
