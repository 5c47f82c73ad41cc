// All assembly instances of the current model.
#ifndef AX_GET_ALL_ASM_INST_H
#define AX_GET_ALL_ASM_INST_H

#include "hdr/ax_ElementRecord.h"

// For every assembly of the model's list (35): the instances that place it,
// then its child instances and, depth first, those of every assembly they
// place; each instance once. When pppInstance is given it gets the array
// from ax_calloc (also when empty), freed by the caller with ax_free. 1 null
// count ("NULL Pointer"), 2 "ax_calloc", 3 "ax_DoForAllWithData" (also for
// an assembly that contains itself), 4 "st_AvoidDuplicateTable"; on failure
// *pnInstance is left as it was and no array is handed out.
int ax_GetAllAsmInst(int* pnInstance, AX_ELEMENT*** pppInstance);

#endif
