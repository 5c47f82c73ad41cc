// The skin group of the approximated body.
#ifndef ST_CREATESKINGROUPINBODY_H
#define ST_CREATESKINGROUPINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateSkinGroupInBody(_AX_BODY*);

#endif
