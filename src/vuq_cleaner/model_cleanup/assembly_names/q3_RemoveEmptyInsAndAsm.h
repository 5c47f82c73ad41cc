// Removal of the empty components, comp reps, occurrence trees and
// occurrences of the neutral-format-3 model, from all top occurrence trees.
#ifndef Q3_REMOVE_EMPTY_INS_AND_ASM_H
#define Q3_REMOVE_EMPTY_INS_AND_ASM_H

#include "hdr/ax_ElementRecord.h"

// bLoadUnloadedReps: an unloaded comp rep is loaded for its emptiness test
// and unloaded again. 0; 99 (logged) when anything failed; a failure while
// collecting deletes nothing.
int st_RemoveEmptyBody(int bKeepMeaningfulAttributes, int bLoadUnloadedReps);
// st_RemoveEmptyBody without loading.
int q3_RemoveEmptyInsAndAsm(int bKeepMeaningfulAttributes);
// st_RemoveEmptyBody with loading.
int q3_RemoveEmptyInsAndAsmLoading(int bKeepMeaningfulAttributes);

#endif
