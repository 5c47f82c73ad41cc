// Removal of one check's error records from a body.
#ifndef CK_REMOVE_CHECK_ATTR_IN_BODY_H
#define CK_REMOVE_CHECK_ATTR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Deletes the body's attributes of type iCheckId in list order; a deletion
// that fails is logged and the others go on. 0; 11 they cannot be listed.
int ck_RemoveCheckAttrInBody(AX_ELEMENT* pzBody, int32_t iCheckId);

#endif
