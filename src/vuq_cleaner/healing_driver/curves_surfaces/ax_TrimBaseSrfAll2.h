// Base surfaces trimmed by their effective parameter range, in a body or in
// all loaded bodies; with a non-zero mode and switch 63 NON_SEAM_SPHERE set
// the sphere poles are then moved out of the faces.
#ifndef AX_TRIM_BASE_SRF_ALL2_H
#define AX_TRIM_BASE_SRF_ALL2_H

#include "hdr/ax_ElementRecord.h"

// iMode modulo 10 is the trim mode of ax_CheckAndTrimBaseSurf, iPoleFlag its
// type flags. 0; 11 the trimming pass; 12 the pole avoidance.
int st_TrimBaseSrfInBody(AX_ELEMENT* pzBody, int iMode, int iPoleFlag);
int ax_TrimBaseSrfAll2(int iMode, int iPoleFlag);
// ax_TrimBaseSrfAll2 with pole flag 0.
int ax_TrimBaseSrfAll(int iMode);

#endif
