// Trims the faces (by id) that surrounded the removed fillets or chamfers.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_TRIMFACESSURROUNDINGFILLETORCHAMFERINBODY_H
#define SP_TRIMFACESSURROUNDINGFILLETORCHAMFERINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

int sp_TrimFacesSurroundingFilletOrChamferInBody(_AX_BODY* pzBody, const std::set<int32_t>& setFaceId);

#endif
