// Tessellation errors of a face: the integer property "$TessError" of the
// face's object-model element. Its presence is the mark, whatever the
// value.
#ifndef AX_HANDLE_TESSELLATION_ERROR_PROPERTY_H
#define AX_HANDLE_TESSELLATION_ERROR_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Every function: 0; 99 (no property element "!pzElement.IsNull()", a null
// flag "pbIsError != 0"; logged).
int ax_MarkFaceTessellationError(AX_ELEMENT* pzFace, int32_t iValue);
int ax_UnmarkFaceTessellationError(AX_ELEMENT* pzFace);
// Unmarks, then marks when iValue is not 0.
int ax_UpdateFaceTessellationError(AX_ELEMENT* pzFace, int32_t iValue);
int ax_IsTessellationErrorFace(AX_ELEMENT* pzFace, int* pbIsError);

#endif
