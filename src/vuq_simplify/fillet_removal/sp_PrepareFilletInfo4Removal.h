// Prepares the fillets of the current body (nFillet -1 and a null list:
// all of them) for removal: *papzFace the fillet-face attributes in
// processing order with *paiFilletId the fillet id of each, *papzCorner the
// fillet-corner attributes (ax_calloc arrays, freed by the caller).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_PREPAREFILLETINFO4REMOVAL_H
#define SP_PREPAREFILLETINFO4REMOVAL_H

#include "hdr/ax_ElementRecord.h"

int sp_PrepareFilletInfo4Removal(int nFillet, AX_ELEMENT** apzFillet, double dTol, double dMaxRadius, double dAngleTol,
                                 int iPrepareMode, int* pnFace, AX_ELEMENT*** papzFace, int** paiFilletId,
                                 int* pnCorner, AX_ELEMENT*** papzCorner);

#endif
