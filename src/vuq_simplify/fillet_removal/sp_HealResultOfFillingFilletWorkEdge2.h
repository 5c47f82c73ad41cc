// Heals the body after its work edges were filled; check directions switches on
// the loop- and face-direction repairs.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_HEALRESULTOFFILLINGFILLETWORKEDGE2_H
#define SP_HEALRESULTOFFILLINGFILLETWORKEDGE2_H

#include "hdr/ax_ElementRecord.h"

int sp_HealResultOfFillingFilletWorkEdge2(_AX_BODY* pzBody, double dTol, int bCheckDirection);

#endif
