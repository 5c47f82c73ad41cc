// Sweep direction of the tabulated cylinders set by the sweep code (1 along
// u, 2 along v).
#ifndef AX_FXSWDR_ALL_H
#define AX_FXSWDR_ALL_H
#include "hdr/ax_ElementRecord.h"
// 0 (also for other forms, and for a sweep that cannot be decided: the
// surface becomes free form); 1 null input; or the failing callee's code.
int ax_fxswdr(AX_ELEMENT* pzTSur, const int* piSweep);
// Every trimmed surface, progress 0 to 100.
int ax_fxswdrInBody(AX_ELEMENT* pzBody, int iSweep);
int ax_fxswdrAll(int iSweep);
#endif
