// Check-error attributes removed from a body or from every loaded body (flag: also the model's type-99 attributes).
// Not built yet: every form refuses with a record naming itself.
#ifndef CK_REMOVE_ALL_CHECK_ATTRIBUTE_H
#define CK_REMOVE_ALL_CHECK_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

int st_RemoveAllCheckAttributeInBody(AX_ELEMENT* pzBody);
int ck_RemoveAllCheckAttribute(int iFlag);

#endif
