// Deleting an edge that no uv-curve uses any more: the attributes that
// depend on it, the element references to it, its curve and its two
// vertex-edge uses (a vertex left without use goes too), its place in the
// body's list and id table. With switch 151 WRITE_REMOVED_ATTR at 2 or more
// a removal record is left behind.
#ifndef AX_DELEDG_H
#define AX_DELEDG_H

#include "hdr/ax_ElementRecord.h"

// *ppzEdge null afterwards. 0; 1 the edge still has a uv-curve (nothing
// changes, no removal record); 2 a null address or handle of no live edge;
// the code of the failing step otherwise (the removal record made for it
// is deleted again); 99.
int ax_deledg(AX_ELEMENT** ppzEdge);

#endif
