// Builds the element groups the wall removal needs.
#ifndef ST_PREPAREELEMENTGROUPS4WALLREMOVAL_H
#define ST_PREPAREELEMENTGROUPS4WALLREMOVAL_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_PrepareElementGroups4WallRemoval(_AX_BODY*, _AX_BODY*, AX_ELEMENT**, AX_ELEMENT**, AX_ELEMENT**);

#endif
