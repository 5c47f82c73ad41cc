// The part names of the neutral-format-3 model chosen from their candidates.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_CHOOSE_PART_NAME_H
#define Q3_CHOOSE_PART_NAME_H

#include "hdr/ax_ElementRecord.h"

int q3_ChoosePartName(int iMode);

#endif
