// Main plane and position of every S-face of the body.
#ifndef ST_SETPLANEDATA4SFACEALLINBODY_H
#define ST_SETPLANEDATA4SFACEALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_SetPlaneData4SFaceAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, const ST_FILLET_RELATION_MAP*, int, bool);

#endif
