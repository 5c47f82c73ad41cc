// Small deviations from orthonormality of the occurrence instances' "$Xform"
// repaired.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_MAKE_MATRIX_ORTHOGONAL_H
#define Q3_MAKE_MATRIX_ORTHOGONAL_H

#include "hdr/ax_ElementRecord.h"

int q3_MakeMatrixOrthogonal();

#endif
