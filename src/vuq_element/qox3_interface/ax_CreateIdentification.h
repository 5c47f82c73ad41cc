// Giving an element an identification, a name that survives conversions:
// an assembly instance keeps it as its text property "$Id", any other
// element gets a new note related to it alone whose "ID" is the name (read
// back by ax_GetIdentification).
#ifndef AX_CREATE_IDENTIFICATION_H
#define AX_CREATE_IDENTIFICATION_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 (a null element "pzElm != 0" or name "pcName != 0", an unreadable
// type, a failed step). A note whose name could not be added is deleted
// again.
int ax_CreateIdentification(AX_ELEMENT* pzElement, const char* acName);

#endif
