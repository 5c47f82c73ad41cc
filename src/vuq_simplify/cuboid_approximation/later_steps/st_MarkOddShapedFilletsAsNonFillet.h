// Marks fillets of odd shapes (which the approximation cannot use as fillets) as non-fillets.
#ifndef ST_MARK_ODD_SHAPED_FILLETS_AS_NON_FILLET_H
#define ST_MARK_ODD_SHAPED_FILLETS_AS_NON_FILLET_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
