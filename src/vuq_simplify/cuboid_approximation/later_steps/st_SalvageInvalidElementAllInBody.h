// Salvages open loops and faces with several regions of the approximated body.
#ifndef ST_SALVAGEINVALIDELEMENTALLINBODY_H
#define ST_SALVAGEINVALIDELEMENTALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_SalvageInvalidElementAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
