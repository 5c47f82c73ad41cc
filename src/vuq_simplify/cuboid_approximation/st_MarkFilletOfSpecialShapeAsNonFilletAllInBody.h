// Marks fillets of special shape as non-fillets.
#ifndef ST_MARKFILLETOFSPECIALSHAPEASNONFILLETALLINBODY_H
#define ST_MARKFILLETOFSPECIALSHAPEASNONFILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
