// Removal of the error records of every check whose switch is off.
#ifndef CK_REMOVE_UNNECESSARY_CHECK_ATTR_H
#define CK_REMOVE_UNNECESSARY_CHECK_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Ids 100 .. 220 in order, stopping at the first failure. 0; 11 a switch
// cannot be read; 12 a removal failed.
int ck_RemoveUnnecessaryCheckAttrInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model (a failing body is logged and the
// walk goes on). The walk's code.
int ck_RemoveUnnecessaryCheckAttr();

#endif
