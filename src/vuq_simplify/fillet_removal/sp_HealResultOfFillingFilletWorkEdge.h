// Heals the result of filling the fillet work edges of the body.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_HEALRESULTOFFILLINGFILLETWORKEDGE_H
#define SP_HEALRESULTOFFILLINGFILLETWORKEDGE_H

#include "hdr/ax_ElementRecord.h"

int sp_HealResultOfFillingFilletWorkEdge(_AX_BODY* pzBody, double dTol);

#endif
