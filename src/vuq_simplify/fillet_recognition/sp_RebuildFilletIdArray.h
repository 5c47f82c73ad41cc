// The ids of the fillets that survive plus those of the fillets of the faces.
// A least form until its own work is built: it refuses.
#ifndef SP_REBUILDFILLETIDARRAY_H
#define SP_REBUILDFILLETIDARRAY_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_RebuildFilletIdArray(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, int nFace, AX_ELEMENT* const* apzFace);

#endif
