// Whether an element is kept out of simplification (it uses a type-1000068
// attribute), and whether that is a strong constraint (pbStrong may be
// null). Its full form comes with the feature marks; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_IS_NON_TARGET_ELEMENT_H
#define SP_IS_NON_TARGET_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

int sp_IsNonTargetElement(AX_ELEMENT* pzElement, int* pbNonTarget, int* pbStrong);

#endif
