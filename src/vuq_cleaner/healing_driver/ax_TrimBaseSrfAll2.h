// Base surfaces trimmed to their faces' effective parameter range.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_TRIM_BASE_SRF_ALL2_H
#define AX_TRIM_BASE_SRF_ALL2_H

#include "hdr/ax_ElementRecord.h"

int st_TrimBaseSrfInBody(AX_ELEMENT* pzBody, int iMode, int iPoleFlag);
int ax_TrimBaseSrfAll2(int iMode, int iPoleFlag);
int ax_TrimBaseSrfAll(int iMode);

#endif
