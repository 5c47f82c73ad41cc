// Repairs the places where the item's plane flips the convexity of the
// original body; the set is shared by the items of one axis.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_REPAIR_PLANE_FLIPPING_ORIGINAL_CONVEXITY_AROUND_CURR_PLANE_H
#define ST_REPAIR_PLANE_FLIPPING_ORIGINAL_CONVEXITY_AROUND_CURR_PLANE_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

int st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(vuq::ST_PLANE_VALIDATION_DATA* pzItem,
                                                           ST_ELEMENT_ID_SET& setHandled,
                                                           const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
