// Writing the type code of an element record.
#ifndef AX_SET_ELEMENT_TYPE_H
#define AX_SET_ELEMENT_TYPE_H

// Writes the first byte; 1 "Illegal input(elmp)" for a null handle.
int ax_SetElementType(void* pzElement, int iType);

#endif
