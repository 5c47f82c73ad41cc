// Closes the loops of a body read from a record file that the file left
// open; the face readers make closed loops only, so nothing is left to
// close. 0; 1 null body ("NULL pointer").
#ifndef AX_RECOVER_OPEN_LOOP_IN_BODY_H
#define AX_RECOVER_OPEN_LOOP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody);

#endif
