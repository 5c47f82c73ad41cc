// The name that the same-name step keeps every new name away from, kept by
// the current model until it is set again; empty: none.
#ifndef AX_SET_NAME_STRING_TO_AVOID_H
#define AX_SET_NAME_STRING_TO_AVOID_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 for a null name ("pcStr != 0") or when the model refuses it.
int ax_SetNameStringToAvoid(const char* pcStr);

#endif
