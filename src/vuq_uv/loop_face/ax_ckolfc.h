// Whether a face's outer loop runs the wrong way in UV.
#ifndef AX_CKOLFC_H
#define AX_CKOLFC_H

#include "hdr/ax_ElementRecord.h"

// *pbWrong 1 when the signed UV area of the face's first outer loop is not
// positive (clockwise or no area), else 0. 0; 1 null argument, no outer
// loop or a failed area.
int ax_ckolfc(AX_ELEMENT* pFace, int* pbWrong);

#endif
