// Attributes of the edges and faces made since given indices were read.
#ifndef ST_HANDLEATTRIBUTESOFALLNEWENTITIESINBODY_H
#define ST_HANDLEATTRIBUTESOFALLNEWENTITIESINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_HandleAttributesOfAllNewEntitiesInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              int32_t nMaxEdge, int32_t nMaxFace, bool bFlag);

#endif
