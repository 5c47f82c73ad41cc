// Split fillet corner patches merged into one face: the healing step over
// the fillet-corner merging object. The model's merge-fillet-corner
// settings go into a fresh object for each body; whatever the object
// reports is logged and healing goes on.
#ifndef AX_MERGE_FILLET_CORNER_IN_BODY_H
#define AX_MERGE_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

class KspSTMergeFilletCorner;

// Every loaded body of the current model (error mode 0) through
// st_MergeFilletCornerInBody; the walk's result.
int ax_MergeFilletCornerAll(int iValue);
// The visit's adapter: 99 for a null value pointer (logged, "pfFlag !=
// 0"), else ax_MergeFilletCornerInBody's result.
int st_MergeFilletCornerInBody(AX_ELEMENT* pzBody, const int* piValue);
// Acts only for value 1. 0 whatever the object reported (a failure is
// logged under this name with the object's code); 99 on an exception.
int ax_MergeFilletCornerInBody(AX_ELEMENT* pzBody, int iValue);

// The six parameters of the current model written into the object (the
// fit tolerance no larger than model tolerance 2), and its colour-table
// entries 1 (merged faces) and 0 (not merged) for the valid model colours.
void st_SetUpMergeFilletCorner(KspSTMergeFilletCorner* pzMerge);

// A colour of three components (red, green, blue) each of which, taken as
// an unsigned number, is at most 255: a negative component is invalid.
bool st_IsColorValid(int iRed, int iGreen, int iBlue);

#endif
