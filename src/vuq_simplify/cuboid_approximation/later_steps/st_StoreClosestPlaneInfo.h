// The nearest and the close items of each item of one axis.
#ifndef ST_STORECLOSESTPLANEINFO_H
#define ST_STORECLOSESTPLANEINFO_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// Sets every item's nearest lower and upper item and its close items.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_StoreClosestPlaneInfo(double dTolDeviation, bool bFlag1, std::vector<vuq::ST_PLANE_VALIDATION_DATA*>& vItem,
                             bool bFlag2, bool bFlag3, bool bFlag4, bool bFlag5);

#endif
