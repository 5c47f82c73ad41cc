// The name of every part of the current model chosen from its candidate
// names.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_CHOOSE_PART_NAME_H
#define AX_CHOOSE_PART_NAME_H

#include "hdr/ax_ElementRecord.h"

int ax_ChoosePartName(int iMode);

#endif
