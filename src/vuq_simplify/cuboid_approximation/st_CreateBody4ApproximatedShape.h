// Creates the empty approximated body in the current model.
#ifndef ST_CREATEBODY4APPROXIMATEDSHAPE_H
#define ST_CREATEBODY4APPROXIMATEDSHAPE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateBody4ApproximatedShape(_AX_BODY*, _AX_BODY**);

#endif
