// The trim-failure (attribute type 11) and stitch-failure (type 12)
// attributes that failed trimming and stitching leave on a model: the
// elements a failure concerns (those of the attribute's uses) and the
// failure's name (data item 0).
#ifndef AX_GET_FAILURE_INFO_H
#define AX_GET_FAILURE_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TRIM_FAILURE = 11, AX_ATTR_STITCH_FAILURE = 12 };

// The count and the elements in use order (a block from ax_calloc freed by
// the caller; null without uses); each output may be null. 0; 1 type
// unreadable; 2 not of the function's type ("This attribute is not NOTE");
// 3 the uses cannot be listed; 4 allocation; 21 the element of a use; 6
// that element's type unreadable.
int ax_GetTrimFailureRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetStitchFailureRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement);
// A new copy of data item 0 (freed by the caller with ax_free). 0; 1 null
// output ("NULL pointer"); 11 type unreadable; 12 not of the function's
// type ("Illegal attribute type") or the data cannot be read.
int ax_GetTrimFailureName(AX_ELEMENT* pzAttr, char** ppcName);
int ax_GetStitchFailureName(AX_ELEMENT* pzAttr, char** ppcName);

#endif
