// The reference status of an edge: a line edge marked as a reference axis
// carries an attribute of type 38 (no data of its own) among its attribute
// uses.
#ifndef AX_HANDLE_EDGE_REFERENCE_STATUS_H
#define AX_HANDLE_EDGE_REFERENCE_STATUS_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_EDGE_REFERENCE_STATUS = 38 };

// *piStatus 1 when the edge has the status, else 0. 0; 1 null out; 11 the
// walk over the edge's attribute uses.
int ax_GetEdgeReferenceStatus(AX_ELEMENT* pzEdge, int* piStatus);
// iStatus 0 removes the first status attribute, 1 sets the status on a
// line edge (once), any other value changes nothing. 0; -1 status 1 on an
// edge whose curve is not a line (nothing changed); 11 walk; 12 curve; 13
// curve type; 14 status read; 21 body; 22 creation; 24 attaching (the new
// attribute is deleted again).
int ax_SetEdgeReferenceStatus(AX_ELEMENT* pzEdge, int iStatus);

#endif
