// Divides S-faces at vertices so that no step arises, and fills the set.
#ifndef ST_DIVIDESFACEATVERTEX2AVOIDESTEPALLINBODY_H
#define ST_DIVIDESFACEATVERTEX2AVOIDESTEPALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include <set>
#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceAtVertex2AvoideStepAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, std::set<int32_t>*);

#endif
