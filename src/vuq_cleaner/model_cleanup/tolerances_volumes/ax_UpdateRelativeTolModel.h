// Tolerances for merging small faces and connecting short edges taken from
// the size of a body or of the model, so that large models are cleaned with
// proportionally larger tolerances. Switch 220 CHECK_RELATIVE_TOL says where
// they go: 1 the model's special tolerances, 2 model tolerances 6 and 5.
#ifndef AX_UPDATE_RELATIVE_TOL_MODEL_H
#define AX_UPDATE_RELATIVE_TOL_MODEL_H

#include "hdr/ax_ElementRecord.h"

// The body's box diagonal times RelativeTolScale. 0; 2 the size cannot be
// computed; 3 the tolerances cannot be set.
int ax_UpdateRelativeTolInBody(AX_ELEMENT* pzBody);
// The largest size of the loaded bodies (a body that cannot be measured is
// logged and left out). 0; 2 the walk failed; 3 as above.
int ax_UpdateRelativeTolModel();

#endif
