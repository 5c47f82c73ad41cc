// Enters every fillet face (1) and face with a related fillet-corner attribute (2) under its index.
#ifndef ST_MARKALLFILLETRELATEDFACESINBODY_H
#define ST_MARKALLFILLETRELATEDFACESINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkAllFilletRelatedFacesInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, ST_FILLET_RELATION_MAP*);

#endif
