// The element correspondence function that the caller of a model comparison
// registers for the face-geometry correspondence writer of the comparison
// log. Process-wide, null at start; the comparison log's entry clears it
// when it returns, so one comparison never calls the function of another.
#ifndef AX_SET_RKD_ELEM_CORRE_FUNC_H
#define AX_SET_RKD_ELEM_CORRE_FUNC_H

#include "hdr/ax_ElementRecord.h"

// (face count, faces, result array of 2 * count + 1 handles) -> 0 on success.
typedef int (*AX_RKD_ELEM_CORRE_FUNC)(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT** apzResult);

// Stores the function (null clears) and gives the one set before.
AX_RKD_ELEM_CORRE_FUNC ax_SetRkdElemCorreFunc(AX_RKD_ELEM_CORRE_FUNC pfn);
// Null when none is set.
AX_RKD_ELEM_CORRE_FUNC ax_GetRkdElemCorreFunc();

#endif
