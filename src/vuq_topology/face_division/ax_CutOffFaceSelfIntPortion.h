// The self-intersecting portion cut off the face's surface where that is
// possible, the face's edges healed afterwards with bHealEdges; *pbDone 1
// when the surface was replaced.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_CUTOFFFACESELFINTPORTION_H
#define AX_CUTOFFFACESELFINTPORTION_H

#include "hdr/ax_ElementRecord.h"

int ax_CutOffFaceSelfIntPortion(AX_ELEMENT* pzFace, int* pbDone, int bHealEdges);

#endif
