// The mark a check run leaves in a body when one of its categories ran out
// of time: an attribute of type 98 owned by the body itself, related to no
// element, with the cancelled check id as its one value ("%10ld"). A body
// may hold several; the check-attribute removal leaves them in place.
#ifndef CK_CANCELLED_RECORD_H
#define CK_CANCELLED_RECORD_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The attribute type of the cancelled-check records.
enum : int32_t { AX_CHECK_CANCELLED = 98 };

// A new record of iId in the body, id one above the body's largest. *ppzAttr
// (may be null) is cleared first and receives it on success. 0; 1 null body
// ("NULL pointer"); 11 creation; 13, 14 allocation; 42 appending the value.
// A record whose value cannot be appended is deleted again.
int ck_SetCancelledInfo(AX_ELEMENT* pzBody, int32_t iId, AX_ELEMENT** ppzAttr);
// The check id of a record. 0; 1 null attribute or output; 11 the data
// length unreadable; 12 "Illegal attribute data": not of type 98 or not
// exactly one value; 33 the value unreadable or no 32-bit integer. The
// output is written only on success.
int ck_GetErrorInfoCancelled(AX_ELEMENT* pzAttr, int32_t* piId);
// *pbCancelled 1 when the body holds a readable record of iId, else 0.
// Records that cannot be read are logged and passed over. 0; 1 null output
// ("NULL pointer"); 11 the records cannot be listed.
int ck_IsCancelled(AX_ELEMENT* pzBody, int32_t iId, int* pbCancelled);

#endif
