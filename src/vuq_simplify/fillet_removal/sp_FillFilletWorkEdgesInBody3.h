// Fills the work edges that the removed fillets left; negative when a
// filling was refused, positive on failure.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_FILLFILLETWORKEDGESINBODY3_H
#define SP_FILLFILLETWORKEDGESINBODY3_H

#include "hdr/ax_ElementRecord.h"

int sp_FillFilletWorkEdgesInBody3(_AX_BODY* pzBody, double dTol, int iCheckMode, int iOption, int bClosedBody, int bClosedBody2);

#endif
