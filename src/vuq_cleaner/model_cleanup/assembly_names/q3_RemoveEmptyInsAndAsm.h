// Removal of the empty components, occurrences and bodies of the
// neutral-format-3 model, from all top occurrence trees.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_REMOVE_EMPTY_INS_AND_ASM_H
#define Q3_REMOVE_EMPTY_INS_AND_ASM_H

#include "hdr/ax_ElementRecord.h"

int st_RemoveEmptyBody(int bKeepMeaningfulAttributes, int bLoadUnloadedReps);
// st_RemoveEmptyBody without loading.
int q3_RemoveEmptyInsAndAsm(int bKeepMeaningfulAttributes);

#endif
