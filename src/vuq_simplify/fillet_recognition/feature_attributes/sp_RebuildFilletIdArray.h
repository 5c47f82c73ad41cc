// The fillet id array after faces changed.
#ifndef SP_REBUILD_FILLET_ID_ARRAY_H
#define SP_REBUILD_FILLET_ID_ARRAY_H

#include "hdr/ax_ElementRecord.h"

// The fillets of *paiFilletId (ids of at least 1) that still exist, then the
// fillets of the faces not yet listed, in that order; *pnFillet and
// *paiFilletId (ax_calloc, the old array freed) are replaced. 0; 1 a null
// argument ("NULL pointer"); 11 the allocation; 12 an id; 99 an exception.
int sp_RebuildFilletIdArray(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, int nFace,
                            AX_ELEMENT* const* apzFace);

#endif
