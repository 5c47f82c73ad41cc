// Whether an assembly instance places the body an element belongs to.
#ifndef AX_ELEMENT_IS_USED_BY_ASSEMBLY_H
#define AX_ELEMENT_IS_USED_BY_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// *pbUsed 1 when the element's body has an instance, 0 when it has none or
// the element has no body. 0; 1 a null output or a failing accessor.
int ax_IsUsedByAssembly(AX_ELEMENT* pzElement, int* pbUsed);

#endif
