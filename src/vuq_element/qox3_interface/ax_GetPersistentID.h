// The persistent id of an element as its user attributes (type 23) carry
// it: the value of the first "QRV_PERSISTENT_ID", else that of the last
// "QRV_ORG_QOX_ID", else nothing.
#ifndef AX_GET_PERSISTENT_ID_H
#define AX_GET_PERSISTENT_ID_H

#include "hdr/ax_ElementRecord.h"

#include <string>

// *pstrId is emptied first and receives the id (empty when none is
// stored; an element without user attributes is reported as a warning).
// The text is as long as the stored value: the id is a key of other
// tables and is never cut. 0; 1 null arguments, or an object-model handle
// whose element is gone ("NULL pointer"); 11 the user attributes cannot
// be read.
int ax_GetPersistentID(AX_ELEMENT* pzElement, std::string* pstrId);

#endif
