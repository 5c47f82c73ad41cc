// The rough connection check of fillet chains with a selection mode.
#ifndef SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY2_H
#define SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY2_H

#include "hdr/ax_ElementRecord.h"

// dTol (<= 0: the third calculation tolerance), dMaxRadius, dAngleTol
// (degrees) of the recognition run; a non-zero selection mode considers
// only selected faces (attribute 42) beyond an end edge. A chain that fails
// is logged and the pass goes on. 0; 11 the fillets of the body.
int sp_CheckFaceConnectingFilletRoughlyInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                               int eSelectionMode);

#endif
