// Gaps between edges and their faces healed, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HLEGA2_H
#define AX_HLEGA2_H

#include "hdr/ax_ElementRecord.h"

int ax_HealEdgeOnFaceInBody(AX_ELEMENT* pzBody);
int ax_hlega2();

#endif
