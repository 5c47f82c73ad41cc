// The removal of one check's findings once its repair is done.
#ifndef AX_CLEAN_ERROR_IN_BODY_H
#define AX_CLEAN_ERROR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every check-error attribute of the check id in the body deleted; one that
// went with an earlier deletion (a dependent attribute) is passed over, and
// a failing deletion is logged and does not stop the others. 0; 2 the
// attributes cannot be listed (its record stays on the stack).
int ax_CleanErrorInBody(AX_ELEMENT* pzBody, int iCheckId);

#endif
