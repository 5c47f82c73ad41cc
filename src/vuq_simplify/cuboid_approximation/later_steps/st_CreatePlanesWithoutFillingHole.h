// The plane validation items of the approximated body, one vector per axis,
// made without filling holes.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_CREATE_PLANES_WITHOUT_FILLING_HOLE_H
#define ST_CREATE_PLANES_WITHOUT_FILLING_HOLE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

int st_CreatePlanesWithoutFillingHole(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      std::vector<vuq::ST_PLANE_VALIDATION_DATA*> avItem[3]);

#endif
