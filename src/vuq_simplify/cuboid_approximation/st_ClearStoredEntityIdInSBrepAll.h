// Removes the approximation ids from the body's S-brep and faces.
#ifndef ST_CLEARSTOREDENTITYIDINSBREPALL_H
#define ST_CLEARSTOREDENTITYIDINSBREPALL_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_ClearStoredEntityIdInSBrepAll(_AX_BODY*);

#endif
