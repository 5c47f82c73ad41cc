// Groups of the version-2 interface are bodies: a new named body made of
// given elements, the move of one element into another body, and the
// removal of a body without conditions of emptiness.
#ifndef AX_CREATE_GROUP_H
#define AX_CREATE_GROUP_H

#include "hdr/ax_ElementRecord.h"

// A new body (id below 0: the next free body id) named acName (null or
// empty: no name), which takes the nElement elements with what they are
// built of. With elements the current body is the same afterwards; without
// the new body is current. ppzBody may be null. 0; 2 the id or the body; 3
// the name; 4 the current body; 11 moving an element; 21 restoring the
// current body.
int ax_CreateGroup(int iId, int nElement, AX_ELEMENT* const* apzElement, const char* acName, _AX_BODY** ppzBody);
// The element leaves its body (with what it is built of and the body
// attributes related to them) for the group. 0; 1 null argument ("NULL
// Input"); 11 detaching; 12 attaching; 13 moving the attributes.
int ax_MoveElementToGroup(AX_ELEMENT* pzElement, _AX_BODY* pzGroup);
// Clears a loaded body's elements, resets its lists and deletes it with
// its format-3 side, also when it is not empty; *ppzBody null afterwards. 0,
// also for a null body; 1 null address ("invalid input"); 3 the load flag
// or the clearing; 5 the reset; 6 the deletion; -2 an assembly instance
// uses it (nothing deleted).
int ax_RemoveBodyCompulsory(_AX_BODY** ppzBody);

#endif
