// Reading element properties: named texts that an element (volume, face,
// edge, vertex, body, model, attribute) keeps as note properties of the note
// attributes related to it. The key is at most 20 characters; a longer or
// missing key fails (99).
#ifndef AX_GET_ELEMENT_PROPERTY_H
#define AX_GET_ELEMENT_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// The first value of the key, cut to 259 bytes, into a buffer of at least
// 260 bytes (emptied first). 0 found; -1 not found; 99 on failure.
int ax_GetElementProperty(AX_ELEMENT* pzElement, const char* acKey, char* acValue);
// All values of the key in the first note that has it, joined by "\n", as a
// new text that the caller frees with ax_free. 0 found; -1 not found (null);
// 99 on failure.
int ax_GetElementProperty2(AX_ELEMENT* pzElement, const char* acKey, char** ppValue);

#endif
