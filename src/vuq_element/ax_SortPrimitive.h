// Orders a body's primitives for a version-1 write; the kernel makes no
// primitives yet. 0; 1 null body ("NULL pointer").
#ifndef AX_SORT_PRIMITIVE_H
#define AX_SORT_PRIMITIVE_H

#include "hdr/ax_ElementRecord.h"

int ax_SortPrimitive(_AX_BODY* pzBody);

#endif
