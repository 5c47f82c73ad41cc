// The fillets of a body, or of a selection, brought into the state the
// removal works with and listed in processing order.
#ifndef SP_PREPARE_FILLET_INFO4_REMOVAL_H
#define SP_PREPARE_FILLET_INFO4_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

// nSel below 0: every fillet of the body. The ordered fillet-face
// attributes with one direction (and optionally one flag) each, and the
// body's fillet corners (none in selection mode); the arrays are the
// caller's.
int sp_PrepareFilletInfo4Removal(AX_ELEMENT* pzBody, int nSel, AX_ELEMENT* const* apzSel, double dTol,
                                 double dMaxRadius, double dAngleTol, int iPrepareMode, int* pnOrdered,
                                 AX_ELEMENT*** papzOrdered, int** paiDirection, int* pnCorner,
                                 AX_ELEMENT*** papzCorner, int** paiFlag);

#endif
