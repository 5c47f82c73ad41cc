// Pins that keep an object-model element alive outside every list: a lock is
// one pinned reference on the element's header plus its lock bit.
#ifndef AX_LOCK_ELEMENT_H
#define AX_LOCK_ELEMENT_H

#include "mox_model/object/KxmSmartPtr.h"

// Each takes its own reference to the element and releases it before it
// returns. 0, or 99 with "doesn't have ObjectHeader" for a null reference.

// Pins the element unless its header is locked already.
int ax_LockElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);
// Clears the lock bit and drops the pinned reference when locked.
int ax_UnlockElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);
// ax_UnlockElement under its own name; 99 for any exception.
int ax_UnlockAllElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);

#endif
