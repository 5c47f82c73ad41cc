// Whether the approximated planes around two items would intersect themselves.
#ifndef ST_ISSELFINTERSECTINGAROUND2PLANES_H
#define ST_ISSELFINTERSECTINGAROUND2PLANES_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: answers false with an error record naming itself.
bool st_IsSelfIntersectingAround2Planes(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        vuq::ST_PLANE_VALIDATION_DATA* pzA, vuq::ST_PLANE_VALIDATION_DATA* pzB,
                                        bool bSheetMetal);

#endif
