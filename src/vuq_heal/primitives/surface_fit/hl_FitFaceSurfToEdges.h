// hl_FitFaceSurfToEdges3 without a projected edge.
#ifndef HL_FIT_FACE_SURF_TO_EDGES_H
#define HL_FIT_FACE_SURF_TO_EDGES_H

#include "hdr/ax_ElementRecord.h"

int hl_FitFaceSurfToEdges(AX_ELEMENT* pzFace, int iKeepG1, int* pbChanged, double* pdGapBefore,
                          double* pdGapAfter);
// Without the gaps.
int hl_FitFaceSurfToEdges(AX_ELEMENT* pzFace, int iKeepG1, int* pbChanged);

#endif
