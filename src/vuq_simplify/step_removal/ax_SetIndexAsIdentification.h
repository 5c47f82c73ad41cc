// Writes the element's own index, in decimal, as its identification, so
// that the pieces an operation makes of it (which keep the identification)
// can be traced back to it with ax_GetElementStoredId.
#ifndef AX_SETINDEXASIDENTIFICATION_H
#define AX_SETINDEXASIDENTIFICATION_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 when the index could not be read or the identification written.
int ax_SetIndexAsIdentification(AX_ELEMENT* pzElement);

#endif
