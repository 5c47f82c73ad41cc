// The plane validation items of a body's S-faces, one vector per axis.
#ifndef ST_CREATEPLANESWITHOUTFILLINGHOLE_H
#define ST_CREATEPLANESWITHOUTFILLINGHOLE_H

#include "vuq_simplify/cuboid_approximation/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Fills avItem[3] with owned items. Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_CreatePlanesWithoutFillingHole(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      std::vector<vuq::ST_PLANE_VALIDATION_DATA*> avItem[3]);

#endif
