// Division of the faces of an S-face at its dividing positions.
#ifndef ST_DIVIDESFACEBYPLANES_H
#define ST_DIVIDESFACEBYPLANES_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceByPlanes(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                           vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzItem, bool bFlag);

#endif
