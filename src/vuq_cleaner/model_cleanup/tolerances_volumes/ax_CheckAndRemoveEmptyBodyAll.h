// Removal of empty version-2 bodies with the assembly instances that place
// them. Emptiness is ax_IsEmptyBody2's, whose level 0 to 4 is the mode.
#ifndef AX_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H
#define AX_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H

#include "hdr/ax_ElementRecord.h"

// An empty *ppzBody is removed and the handle cleared; a body that is not
// empty stays (0). 0; 1 null address or body ("NULL input"); 11 the
// emptiness test; 12 reading the body's instances; 13 deleting an
// instance; 21 removing the body.
int ax_CheckAndRemoveEmptyBody(_AX_BODY** ppzBody, int iMode);
// Every body of the current model in list order. 0; 1 reading the bodies;
// 11 at the first body that failed (the rest are not tried).
int ax_CheckAndRemoveEmptyBodyAll(int iMode);

#endif
