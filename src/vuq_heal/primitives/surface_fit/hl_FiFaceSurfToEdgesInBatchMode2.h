// A face's surface refitted to its edges under bounded fitting effort, with
// the keep-G1 mode of switch 160.
#ifndef HL_FI_FACE_SURF_TO_EDGES_IN_BATCH_MODE2_H
#define HL_FI_FACE_SURF_TO_EDGES_IN_BATCH_MODE2_H

#include "hdr/ax_ElementRecord.h"

// The fitter's trial limit comes from QRV_FIT_SURF_MAX (default 10; 0 or
// less keeps the current one) and its time limit from QRV_FIT_SURF_TIME in
// seconds (default 60; 0 or less: none); both are put back afterwards.
// Outputs as hl_FitFaceSurfToEdges. 0; -99 interrupted; 12 the fit failed.
int hl_FiFaceSurfToEdgesInBatchMode2(AX_ELEMENT* pzFace, int* pbChanged, double* pdGapBefore, double* pdGapAfter);

#endif
