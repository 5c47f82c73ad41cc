// Edge merging: the removed edge R is merged into the kept edge K, which
// takes over R's vertices, UV curves, element properties and attribute
// relations; R is deleted and the caller's handle cleared. Nothing is
// rolled back: steps done before a failure stay done, and R then stays.
#ifndef AX_MRGEDG_H
#define AX_MRGEDG_H

#include "hdr/ax_ElementRecord.h"

// ax_Merge2Edges(K, ppR, 1).
int ax_mrgedg(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved);
// With bReset set, UV curves moved between curves that are no duplicates
// lose their 2D geometry, boundary flag and gap (-1). Merging an edge into
// itself does nothing. 0; 1 null kept edge or handle; 2 direction; 3
// vertices; 4 UV curves; 5 properties; 6 attribute relations; 7 deleting
// R; 8 the modification count of K.
int ax_Merge2Edges(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved, int bReset);
// *piDirection +1 when R runs the way K does, -1 the other way (0 on a
// failure); the four vertices (each output optional, null when not read)
// on success and failure alike. 0; 1 null edge or direction; 2
// tolerances; 3 curves; 4 vertices; 5 end points; 6 the tangent test.
int ax_Check2EdgeDirection4Merge(AX_ELEMENT* pzKept, AX_ELEMENT* pzRemoved, int* piDirection,
                                 AX_ELEMENT** ppzStartKept, AX_ELEMENT** ppzEndKept, AX_ELEMENT** ppzStartRemoved,
                                 AX_ELEMENT** ppzEndRemoved);

#endif
