// Removing the edges of a face whose curves are shorter than the fitting
// tolerance, merging their two vertices. Edges on degenerate curves and
// seams (an edge used twice by one loop) are kept.
#ifndef AX_REMOVEVERYSHORTEDGEINFACE_H
#define AX_REMOVEVERYSHORTEDGEINFACE_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 tolerances or null face; 2 a loop's walk failed (11 edge, 12 curve,
// 21 degenerate flag, 22 loop, 23 the seam test, 13 length, 14 removal).
int ax_RemoveVeryShortEdgeInFace(AX_ELEMENT* pzFace);

#endif
