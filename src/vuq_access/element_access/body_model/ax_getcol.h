// The legacy colour number of an element, by its type: a vertex's point
// (display value 4), an edge's curve (5), a trimmed surface's surface (5),
// a face (4), a volume (4).
#ifndef AX_GETCOL_H
#define AX_GETCOL_H

#include "hdr/ax_ElementRecord.h"

// 2 for another element type ("Illegal elemenmt type"); a failed accessor
// gives its code.
int ax_getcol(AX_ELEMENT* pzElement, int* piColor);
int ax_setcol(AX_ELEMENT* pzElement, int iColor);

#endif
