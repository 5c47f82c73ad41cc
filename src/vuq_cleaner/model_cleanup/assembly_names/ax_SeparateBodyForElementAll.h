// The top-level elements of a version-2 body (volumes, isolated shells,
// faces, trimmed surfaces, edges, vertices) made bodies of their own.
#ifndef AX_SEPARATE_BODY_FOR_ELEMENT_ALL_H
#define AX_SEPARATE_BODY_FOR_ELEMENT_ALL_H

#include "hdr/ax_ElementRecord.h"

// *ppzBody is the body holder: with bRemoveSource and elements the emptied
// source is removed through it (a failure there is a warning). Each new
// body has an instance beside every instance of the source; with switch
// 295 its volume's attributes become body attributes. *pppzBody (may be
// null) the new bodies (ax_free). 0; 1 "NULL pointer" or "ax_GetBodyData";
// 2 the pre-processing; 6 "ax_calloc"; 11 the separation; 12 the promotion.
int ax_SeparateBodyForElement(_AX_BODY** ppzBody, int bRemoveSource, int* pnBody, _AX_BODY*** pppzBody);
// Every loaded body of the current model, then the emptied sources
// removed. 0 or the first failing code.
int ax_SeparateBodyForElementAll();

#endif
