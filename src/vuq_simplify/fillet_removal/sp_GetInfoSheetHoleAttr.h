// The edges of a sheet-hole attribute.
#ifndef SP_GETINFOSHEETHOLEATTR_H
#define SP_GETINFOSHEETHOLEATTR_H

#include "hdr/ax_ElementRecord.h"

// 0 with *pnEdge the count and *papzEdge a new array (ax_calloc, the caller
// frees it; null for none); both are cleared first. 30 "Illegal attribute
// type!!" for an attribute of another type, 10 reading the type, 20 reading
// the elements, 3 for a null argument.
int sp_GetInfoSheetHoleAttr(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
