// The irregular accessors of dimensions (kind 105): the callouts. A
// dimension has callouts 0..99; callout i keeps its value, second value and
// second-value position under "$dim/val-callout/ii",
// "$dim/second-val-callout/ii" and "$dim/second-val-callout-position/ii".
// Their setters raise "$dim/callouts" to i + 1 when it is absent or not
// above i and never lower it; their getters do not consult it. The regular
// accessors of dimensions are in KelAnnotation.h.
#ifndef KEL_ANNOTATION_DIMENSION_H
#define KEL_ANNOTATION_DIMENSION_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstdint>

// Writes the position of callout iIndex's second value on any annotation
// (no kind check), then keeps the count: 1 when it could not be read, 2
// when it could not be raised (the position stays written); 99 a failed
// check (0 <= iIndex < 100) or an exception.
int q3_SetDimensionSecondValueCalloutPosition(_AX_ATTRIBUTE* pzAn, int32_t eType, int32_t iIndex);

// The structured value of callout iCallout (the first one related, should
// an older file hold several). pzAn must be a dimension. A callout never
// set gives found 0 and a null handle. No hook: the warning records stay
// unread. 99 for every failure.
int q3_GetDimensionStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzStVal, int32_t iCallout,
                                          int32_t* pbOK);
int q3_GetDimensionSecondStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzStVal, int32_t iCallout,
                                                int32_t* pbOK);
// Relates a structured value to callout iCallout of a dimension, replacing
// the one held, and keeps the count. 99 for every failure; nothing is
// written when the arguments or kinds are refused; a failure of the count
// leaves the new value related.
int q3_SetDimensionStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzStVal, int32_t iCallout);
int q3_SetDimensionSecondStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzStVal, int32_t iCallout);

#endif
