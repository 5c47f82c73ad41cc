// Writers of one compared value pair of the comparison log: per side one
// empty element (source first), with the value as attributes, or without
// attributes when the side has no value. A side that fails stops the
// writer; the target is then not written. A result without type (-1) is a
// broken precondition (99).
#ifndef ST_WRITE_TEXT_DIFF_H
#define ST_WRITE_TEXT_DIFF_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

// "value" = the text. 10 the element without value failed; 20 with it; 99.
int st_WriteTextDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "key" = the text and, when the second value is valid, "value" = text2.
// 10 the element with the key only; 20 with both; 99.
int st_WriteText2Diff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" = the integer value. 10, 20, 99.
int st_WriteIntDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "row" = the integer value and "value" = the text, when either is valid.
// 10, 20, 99.
int st_WriteIntTextDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "value" = real 0. 10, 20, 99.
int st_WriteFloatDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "x", "y", "z" = reals 0 to 2. 10, 20, 99.
int st_WriteFloat3Diff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);
// "o", "u", "v" = reals 0-2, 3-5, 6-8, each "%lf " (ending in a blank).
// 20 the element without value; 30 with it; 99.
int st_WritePlaneDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2]);

#endif
