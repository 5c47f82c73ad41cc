// A sheet-hole attribute (type 518) over the edges of one hole's loop. Its
// id is one above the body's largest attribute id, so later holes carry
// larger ids.
#ifndef SP_CREATESHEETHOLEATTR_H
#define SP_CREATESHEETHOLEATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_SHEET_HOLE = 518 };

// 0 with the new attribute in *ppzAttr (when given); 20 "Given elements are
// not in a common body" (also for a null edge or an empty list), 10 reading
// an edge's body, 30 the largest id, 40 the creation, 50 the attaching (the
// half-made attribute is deleted again).
int sp_CreateSheetHoleAttr(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr);

#endif
