// Keeps the original small gaps between planes.
#ifndef ST_KEEPOIGINALSMALLGAPBETWEENPLANESALLINBODY_H
#define ST_KEEPOIGINALSMALLGAPBETWEENPLANESALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_KeepOiginalSmallGapBetweenPlanesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, bool);

#endif
