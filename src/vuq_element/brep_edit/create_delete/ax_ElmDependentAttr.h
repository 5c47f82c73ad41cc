// Before an element goes, the attributes that depend on it go: every
// attribute use of the element is deleted, and each attribute it used that
// depends on its elements is deleted when it goes with any one of them or
// when no element uses it any more. Other attributes stay.
#ifndef AX_ELM_DEPENDENT_ATTR_H
#define AX_ELM_DEPENDENT_ATTR_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the use list type; 2 the uses; 3 the attribute array; 4 the
// attribute of a use; 5 deleting a use; 6 the dependency test; 11 deleting
// an attribute that goes with any element; 21 counting the uses of an
// attribute; 23 deleting it.
int ax_ElmDependentAttr(AX_ELEMENT* pzElement);

#endif
