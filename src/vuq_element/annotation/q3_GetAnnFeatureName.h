// Annotation properties that the comparison log reads to describe a PMI,
// in the legacy-handle form the log holds: its feature name
// ("$ann/feature-name"), its note type ("$note/type"), the symbol elements
// of a free symbol ("$free-symbol/elm", free symbols only) and the 2D
// marker type of such an element ("$free-symbol-elm/2d-marker-type"). They
// follow the getters of KelAnnotation.h.
#ifndef Q3_GET_ANN_FEATURE_NAME_H
#define Q3_GET_ANN_FEATURE_NAME_H

#include "vuq_element/annotation/KelAnnotation.h"

// Each: 0 with *pbFound 1 and the value, or 0 with *pbFound 0 when the
// property is absent; 99 for a null argument or no annotation. The name
// (null when absent) and the element array come from ax_calloc and are
// freed by the caller with ax_free. q3_GetFreeSymbolElem also gives 9 and
// 10 (not a free symbol).
int q3_GetAnnFeatureName(AX_ELEMENT* pzAn, char** ppcName, int* pbFound);
int q3_GetNoteType(AX_ELEMENT* pzAn, int* piNoteType, int* pbFound);
int q3_GetFreeSymbolElem(AX_ELEMENT* pzAn, AX_ELEMENT*** pppzElem, int* pnElem, int* pbFound);
int q3_GetFreeSymbolElem2DMarkerType(AX_ELEMENT* pzElem, int* piMarkerType, int* pbFound);

#endif
