// Base surfaces trimmed by their effective parameter range, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_TRIM_BASE_SRF_ALL2_H
#define AX_TRIM_BASE_SRF_ALL2_H

#include "hdr/ax_ElementRecord.h"

int st_TrimBaseSrfInBody(AX_ELEMENT* pzBody, int iMode, int iPoleFlag);
int ax_TrimBaseSrfAll2(int iMode, int iPoleFlag);
// ax_TrimBaseSrfAll2 with pole flag 0.
int ax_TrimBaseSrfAll(int iMode);

#endif
