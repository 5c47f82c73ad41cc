// Marks consecutive step walls from the S-edges.
#ifndef ST_CREATECONSEQUTIVESTEPWALLATTRALLINBODY_H
#define ST_CREATECONSEQUTIVESTEPWALLATTRALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include <set>
#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateConsequtiveStepWallAttrAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const std::set<int32_t>*);

#endif
