// Pins that keep an object-model element alive outside every list. The
// first lock pins one reference on the element's header and sets its lock
// bit; every further lock pins one reference more. Locks nest: each unlock
// drops one pin, so one holder's unlock never frees an element that another
// holder still has locked.
#ifndef AX_LOCK_ELEMENT_H
#define AX_LOCK_ELEMENT_H

#include "mox_model/object/KxmSmartPtr.h"

// Each takes its own reference to the element and releases it before it
// returns. 0, or 99 with "doesn't have ObjectHeader" for a null reference.

// Adds one lock (one pinned reference).
int ax_LockElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);
// Drops one lock; the last one clears the lock bit. Nothing when unlocked.
int ax_UnlockElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);
// Drops every lock of the element at once; 99 for any exception.
int ax_UnlockAllElement(mox::KxmSmartPtr<mox::KxmObject> pzElement);

#endif
