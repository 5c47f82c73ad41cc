// The fillets that survive, and those of the given faces.
#ifndef SP_REBUILD_FILLET_ID_ARRAY_H
#define SP_REBUILD_FILLET_ID_ARRAY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_RebuildFilletIdArray(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId, int nFace, AX_ELEMENT* const* apzFace);

#endif
