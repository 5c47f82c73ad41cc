// Marks an element group as the wall-face group.
#ifndef MARKWALLFACEGROUP_H
#define MARKWALLFACEGROUP_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int MarkWallFaceGroup(AX_ELEMENT*);

#endif
