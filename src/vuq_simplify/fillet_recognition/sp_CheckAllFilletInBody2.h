// Recognises the fillets of the body; bSelected: start from the selected
// fillet faces.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CHECKALLFILLETINBODY2_H
#define SP_CHECKALLFILLETINBODY2_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckAllFilletInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected);

#endif
