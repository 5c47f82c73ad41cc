// The reader of a round-hole attribute (type 504): its related elements,
// its two diameters {smallest, largest} and its two axis end points (x, y, z
// each). Every output is optional.
#ifndef SP_GET_INFO_HOLE_ATTR_H
#define SP_GET_INFO_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_HOLE = 504 };

// *papzElement (ax_calloc, the caller frees it; null for none) holds every
// element of the attribute. 1 the array asked without the count ("NULL
// pointer"); 11 the type unreadable; 12 not a round-hole attribute
// ("Illegal attribute type!"); 21 the elements unreadable; 99 a diameter or
// end point missing.
int sp_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnElement, AX_ELEMENT*** papzElement, double adDiameter[2],
                       double adTerminal[6]);

#endif
