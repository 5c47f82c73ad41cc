// Faces whose base surface has patches of a bad aspect ratio divided,
// under the model's limit aspect ratio. The value (switch 199
// REPAIR_FACE_BAD_ASPECT) chooses the repair: 1 or 3 without, 2 with the
// knot gate; any other value leaves the faces alone.
#ifndef AX_REPAIR_FACE_BAD_RATIO_ALL_H
#define AX_REPAIR_FACE_BAD_RATIO_ALL_H

#include "hdr/ax_ElementRecord.h"

// The limit aspect ratio taken when the model's cannot be read.
#define AX_FACE_LIMIT_ASPECT_RATIO_FALLBACK 50.0

// Every loaded body of the current model with the value, error mode 0. 0
// or the walk's own code.
int ax_RepairFaceBadAspectAll(int iValue);
// Every face of the body over a snapshot (a division replaces faces),
// progress 0 to 100, error mode 0. 0; 1 "NULL pointer"; else the walk's
// own code.
int ax_RepairFaceBadAspectInBody(AX_ELEMENT* pzBody, int iValue);

#endif
