// Planes of one main axis of the approximated body whose faces touch or
// cross are slid apart, axis by axis; the plane surfaces are then fitted to
// their faces.
#ifndef ST_AVOID_SELF_INTERSECTION_IN_APX_BODY_H
#define ST_AVOID_SELF_INTERSECTION_IN_APX_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// The map goes to the plane-data step. 0; 99 when a fatal step failed (the
// slides of earlier axes stay, the plane surfaces are not fitted).
int st_AvoidSelfIntersectionInApxBody(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      const ST_FILLET_RELATION_MAP* pzFilletMap);

#endif
