// Removal of the check attributes (types 100 to 220, and 99) of a body or
// of every loaded body; the cancelled-check records (type 98) stay.
#ifndef CK_REMOVE_ALL_CHECK_ATTRIBUTE_H
#define CK_REMOVE_ALL_CHECK_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 when an exception reached it (logged).
int st_RemoveAllCheckAttributeInBody(AX_ELEMENT* pzBody);
// Every loaded body (a failing body logged, the walk goes on); with a
// non-zero flag also the model's own attributes of type 99. 0; 1 the walk
// failed; 2 the model's attributes could not be removed.
int ck_RemoveAllCheckAttribute(int iFlag);
// ck_RemoveAllCheckAttribute(1).
int ck_RemoveAllCheckAttributeWithModel();

#endif
