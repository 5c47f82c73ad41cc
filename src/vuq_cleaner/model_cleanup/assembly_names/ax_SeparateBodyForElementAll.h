// The elements of a body separated into bodies of their own.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_SEPARATE_BODY_FOR_ELEMENT_ALL_H
#define AX_SEPARATE_BODY_FOR_ELEMENT_ALL_H

#include "hdr/ax_ElementRecord.h"

// The new bodies come back in *pppzBody (ax_calloc; the caller frees
// them); the original body is removed.
int ax_SeparateBodyForElement(_AX_BODY* pzBody, int iFlag, int* pnBody, _AX_BODY*** pppzBody);
// Every loaded body of the current model.
int ax_SeparateBodyForElementAll();

#endif
