// The error records of one check that an element carries.
#ifndef CK_GET_ELEMENT_ERROR_H
#define CK_GET_ELEMENT_ERROR_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// *pbHas = the element is related to an attribute of type iCheckId; the
// count and the attributes (ax_calloc, freed by the caller with ax_free)
// when their outputs are given. 1 null pbHas; 2 an id outside 100 .. 220
// ("Invalid Type", *pbHas 0); 11 the attributes cannot be read.
int ck_GetElementError(AX_ELEMENT* pzElement, int32_t iCheckId, int* pbHas, int* pnError, AX_ELEMENT*** papzError);

#endif
