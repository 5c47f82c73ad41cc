// Avoids narrow regions by dividing faces.
#ifndef ST_AVOIDNARROWREGIONBYDIVIDINGFACESALLINBODY_H
#define ST_AVOIDNARROWREGIONBYDIVIDINGFACESALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AvoidNarrowRegionByDividingFacesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, double, bool);

#endif
