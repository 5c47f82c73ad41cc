// Default colour ids of the model per kind of B-rep element, kept as the
// model's text element property "DEFAULT_COLORS" (five ids, each in eight
// characters: volume, face, trimmed surface, edge, vertex; -1 for none),
// and their application to elements without a colour of their own.
#ifndef AX_SET_DEFAULT_COLOR_H
#define AX_SET_DEFAULT_COLOR_H

#include "hdr/ax_ElementRecord.h"

// The default of the element type (9, 6, 4, 2 or 0), -1 when none; a
// missing or unreadable property counts as none. 0; 1 null output ("NULL
// output"); 2 another element type.
int ax_GetElementDefaultColor(int iElementType, int* piColorId);
// Sets one default; the others stay. 0; 1 another element type (nothing
// changes); 2 an id that does not fit in eight characters; 11 the property
// cannot be read; 21 the old text has fewer than five ids; 31 the old
// property cannot be removed; 41 the new text cannot be stored.
int ax_SetElementDefaultColor(int iElementType, int iColorId);
// Gives every element of every body without a colour the default of its
// kind. The result of the walk over the bodies.
int ax_SetDefaultColor();
// A face without colour (display item 4) takes the face default. 0; 11
// item not read; 12 default not read; 13 item not written.
int ax_AssignDefaultColorToFace(AX_ELEMENT* pzFace);
// The surface of a trimmed surface without colour (display item 5) takes
// the trimmed-surface default. 0; 11 surface not found; 12 item not read;
// 13 default not read; 14 item not written.
int ax_AssignDefaultColorToSurface(AX_ELEMENT* pzTSur);

#endif
