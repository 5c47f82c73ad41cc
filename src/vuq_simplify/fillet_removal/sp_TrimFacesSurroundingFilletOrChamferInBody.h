// Trims again the surfaces of the faces that surrounded the removed
// fillets or chamfers, found by their ids.
#ifndef SP_TRIM_FACES_SURROUNDING_FILLET_OR_CHAMFER_IN_BODY_H
#define SP_TRIM_FACES_SURROUNDING_FILLET_OR_CHAMFER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

// Ids without a face are passed over; a face that cannot be trimmed is
// logged and the next follows. 0; 99.
int sp_TrimFacesSurroundingFilletOrChamferInBody(_AX_BODY* pzBody, const std::set<int32_t>& setFaceId);

#endif
