// The description a not-supported annotation keeps of the PMI it stands
// for ("$nsp/desc"), in the legacy-handle form the processing log holds.
// They forward to the accessors of KelAnnotation.h.
#ifndef Q3_GET_NOT_SUPPORTED_DESCRIPTION_H
#define Q3_GET_NOT_SUPPORTED_DESCRIPTION_H

#include "vuq_element/annotation/KelAnnotation.h"

// 0 with *pbOK 1, the text (a block from ax_calloc, freed by the caller
// with ax_free; one byte for an empty text) and its length; 0 with *pbOK 0
// and the length 0 when there is none; 99 for null arguments ("pzAn &&
// ppcText && pnLength && pbOK") or a handle of no attribute.
int q3_GetNotSupportedDescription(AX_ELEMENT* pzAn, char** ppcText, int* pnLength, int* pbOK);
// Writes the description (copied). 0; 99 null arguments ("pzAn && pVal").
int q3_SetNotSupportedDescription(AX_ELEMENT* pzAn, const char* pVal);

#endif
