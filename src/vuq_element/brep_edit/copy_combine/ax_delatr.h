// Deleting an attribute of the version-2 interface, with its uses, the
// element references that refer to it and the attributes that depend on
// it; it leaves its owner's attribute list and id index table.
#ifndef AX_DELATR_H
#define AX_DELATR_H

#include "hdr/ax_ElementRecord.h"

// *ppzAttr is null afterwards; a null handle is nothing to do (0).
// 1 null address ("NULL input") or unreadable uses; 2 a use not deleted;
// 21 no live attribute behind the handle (another kind, deleted); 11 the
// dependent attributes; 12 the owner; 13 an owner of another kind
// ("Illegal owner type") or leaving its list; 14 releasing the
// attribute's pins. It stops at the first failure; uses already deleted
// stay deleted.
int ax_delatr(AX_ELEMENT** ppzAttr);

#endif
