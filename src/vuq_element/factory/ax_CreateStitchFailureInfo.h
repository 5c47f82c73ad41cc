// Stitch-failure records: an attribute (type 12) in the body of a set of
// elements that stitching could not join, with one text datum.
#ifndef AX_CREATE_STITCH_FAILURE_INFO_H
#define AX_CREATE_STITCH_FAILURE_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_STITCH_FAILURE = 12 };

// Records the failure on the elements (at least one, all in one body); the
// datum is acMessage, or "Free edge <id>" without one. ppzAttr may be null.
// 0; 1 null array; 2 "Given elements are not in a common body"; 3 largest
// id; 4 creation; 5 datum; 6 an attachment. After the creation every
// failure deletes the record again.
int ax_CreateStitchFailureInfo(int nElement, AX_ELEMENT* const* apzElement, const char* acMessage,
                               AX_ELEMENT** ppzAttr);

#endif
