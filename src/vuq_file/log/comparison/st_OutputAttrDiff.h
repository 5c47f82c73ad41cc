// The compared value pair of one attribute difference of the comparison
// log: the source result and the target result written as two child
// elements of the element that the caller has opened.
#ifndef ST_OUTPUT_ATTR_DIFF_H
#define ST_OUTPUT_ATTR_DIFF_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

// All take the pair (source at 0, target at 1). 0; 99 after an exception or
// a broken precondition (logged); the codes below for a failed element.

// Dispatches on the common result type (two different types: 99). Types
// without a log form (0, 7, 8, 11, unknown) write nothing and give 0.
int st_OutputAttrDiff(const KRK_COMP_ATTR_RESULT azResult[2]);

// "r", "g", "b", "a" when valid. 20 a bare element failed; 30 a full one.
int st_WriteDiffColor(const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" "true"/"false"/empty. 30.
int st_WriteDiffDisplay(const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" = second integer when valid. 20, 30.
int st_WriteDiffLayer(const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" = text when valid. 20, 30.
int st_WriteDiffName(const KRK_COMP_ATTR_RESULT azResult[2]);
// As the display. 30.
int st_WriteDiffActive(const KRK_COMP_ATTR_RESULT azResult[2]);
// The related elements (st_WriteRelElemInfo). 30.
int st_WriteDiffRefElem(const KRK_COMP_ATTR_RESULT azResult[2]);
// "SourcePolylineTerminal" only. 20.
int st_WriteDiffDispPl(const KRK_COMP_ATTR_RESULT azResult[2]);
// Visibility in a camera, then the source element. 99 a failed element; 30.
int st_WriteDiffElementVisibility(const KRK_COMP_ATTR_RESULT azResult[2]);
// Colour in a camera, then the source occurrence and element. 30 an
// element; 40 the occurrence's information; 50 the element's.
int st_WriteDiffElementColor(const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" = the matrix row by row, each "%lf ". 20, 30.
int st_WriteDiffMatrix(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2],
                       int nOrder);

#endif
