// Deletes the body's S-brep and builds one S-face per face.
#ifndef ST_CREATESBREPOFBREPTOPOLOGY_H
#define ST_CREATESBREPOFBREPTOPOLOGY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CreateSBrepOfBrepTopology(_AX_BODY*);

#endif
