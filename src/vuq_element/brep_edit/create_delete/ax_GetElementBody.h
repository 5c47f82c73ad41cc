// The body an element belongs to: a vertex-edge use through its edge, a
// uv-curve through its edge, a trimmed face through its shell, any other
// element through the comp rep that holds it.
#ifndef AX_GET_ELEMENT_BODY_H
#define AX_GET_ELEMENT_BODY_H

#include "hdr/ax_ElementRecord.h"

// Results that are answers, not failures.
enum : int {
    AX_ELEMENT_BODY_NONE = -1,
    AX_ELEMENT_BODY_MODEL_ATTRIBUTE = -2,
};

// 0 and the body; -1 the element belongs to no body (*ppzBody null); -2 an
// attribute of the model ("model attribute"); 99 for null arguments
// ("pzElm != 0 && ppzBody != 0"), a handle of no element kind or another
// exception.
int ax_GetElementBody(AX_ELEMENT* pzElm, _AX_BODY** ppzBody);

// The body all nElement elements share: 0 and the body (null for none);
// -1 one of them has no body, -2 two bodies differ (*ppzBody null); 1 null
// output; 2 a look-up failed.
int ax_GetElementCommonBody(int nElement, AX_ELEMENT* const* apzElement, _AX_BODY** ppzBody);

#endif
