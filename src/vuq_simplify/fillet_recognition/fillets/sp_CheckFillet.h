// Builds the fillet chain (501) through a face when it belongs to none.
#ifndef SP_CHECKFILLET_H
#define SP_CHECKFILLET_H

#include "hdr/ax_ElementRecord.h"

// *piOut is set to 0. 0; 1 a null output ("NULL pointer") or the
// tolerances ("ax_GetTol"); 11 the chain; 31 "sp_CreateFilletAttr".
int sp_CheckFillet(double dAngleTol, AX_ELEMENT* pzFace, int* piOut);

#endif
