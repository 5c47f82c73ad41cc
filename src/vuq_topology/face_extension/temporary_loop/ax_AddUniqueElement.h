// Appending an element to an array unless it is already there.
#ifndef AX_ADD_UNIQUE_ELEMENT_H
#define AX_ADD_UNIQUE_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

// The element goes to apzElement[*pnCount] and the count grows, unless one
// of the first *pnCount places holds it; the array must have room. 0; 1
// "NULL pointer".
int ax_AddUniqueElement(int* pnCount, AX_ELEMENT** apzElement, AX_ELEMENT* pzElement);

#endif
