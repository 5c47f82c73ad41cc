// Short segments removed from the curve of every edge of a body, or of
// every loaded body of the current model, with the calculation tolerances
// whose third (fitting) tolerance is raised to the small-segment tolerance
// (model tolerance 7) when that is larger. A failing edge is logged and the walk
// goes on.
#ifndef AX_REMOVE_SHORT_SEGMENT_IN_BODY_H
#define AX_REMOVE_SHORT_SEGMENT_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; the tolerance read's or the walk's code (99 interrupt), logged.
int ax_RemoveShortSegmentInBody(AX_ELEMENT* pzBody);
int ax_RemoveShortSegmentAll();

#endif
