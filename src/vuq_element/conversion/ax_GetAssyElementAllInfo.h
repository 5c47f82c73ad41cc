// The reader of an assembly element attribute (type 29): the attribute of
// an assembly, or of the model, that names an element inside a body, as
// the body itself or an instance path down to it, and the element.
#ifndef AX_GET_ASSY_ELEMENT_ALL_INFO_H
#define AX_GET_ASSY_ELEMENT_ALL_INFO_H

#include "hdr/ax_ElementRecord.h"

// Every output may be null. The owning assembly (null for the model); the
// instances of the path when the first related element is an instance
// path attribute (the array is the caller's, ax_free), none for a body; the
// instance path attribute or null; the referred element, the second
// related element, or null when there is one only.
// 0; 11 owner; 12 "Owner should be an assembly"; 21 related elements; 22
// "number of related elements must be 2" (not one or two); 23 "The first
// element must be group"; 31 the instance path could not be read. The
// instances are read only when their count is asked for.
int ax_GetAssyElementAllInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAssembly, int* pnInstance,
                             AX_ELEMENT*** pppzInstance, AX_ELEMENT** ppzInstancePath, AX_ELEMENT** ppzElement);

#endif
