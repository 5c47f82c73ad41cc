// The mark of an S-face whose plane is held at a fixed position.
#ifndef MARKCONSTRAINEDSFACE_H
#define MARKCONSTRAINEDSFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int MarkConstrainedSFace(AX_ELEMENT* pzSFace);

#endif
