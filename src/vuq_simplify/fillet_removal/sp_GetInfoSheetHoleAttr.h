// The edges of a sheet-hole attribute.
#ifndef SP_GETINFOSHEETHOLEATTR_H
#define SP_GETINFOSHEETHOLEATTR_H

#include "hdr/ax_ElementRecord.h"

// 0 with *pnEdge the count and, when papzEdge is given, *papzEdge a new
// array (ax_calloc, the caller frees it; null for none); both are cleared
// first. 10 "piNumRel is NULL"; 20 reading the type (also a null
// attribute); 30 "Illegal attribute type!!" for another type; 40 reading
// the elements.
int sp_GetInfoSheetHoleAttr(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
