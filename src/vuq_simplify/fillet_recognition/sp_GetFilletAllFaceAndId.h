// The faces of the selected fillets (count, ids of fillet attributes; ids that
// name no fillet become -1) with their ids and fillet-face attributes.
// A least form until its own work is built: it refuses.
#ifndef SP_GETFILLETALLFACEANDID_H
#define SP_GETFILLETALLFACEANDID_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_GetFilletAllFaceAndId(AX_ELEMENT* pzBody, int nFillet, int* aiFilletId, int* pnFace, AX_ELEMENT*** papzFace,
                             int** paiFaceId, AX_ELEMENT*** papzFilletFace);

#endif
