// Full-boundary flags that a UV curve carries without its curve lying on
// that boundary of its surface removed; only the first outer loop of each
// face is looked at.
#ifndef AX_CHECK_FULL_BND_FLAG_ALL_H
#define AX_CHECK_FULL_BND_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; the walk's code.
int ax_CheckFullBndFlagAll();
// Every face of the body (error mode 0). 0; 1 null body; else the walk's.
int ax_CheckFullBndFlagInBody(AX_ELEMENT* pzBody);
// One face. 0; 12 its first outer loop; 13 the walk over its UV curves.
int st_CheckFullBoundaryFlagToFace(AX_ELEMENT* pzFace);

#endif
