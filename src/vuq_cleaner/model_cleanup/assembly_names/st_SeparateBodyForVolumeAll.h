// Each volume of a body made a body of its own.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef ST_SEPARATE_BODY_FOR_VOLUME_ALL_H
#define ST_SEPARATE_BODY_FOR_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

// The new bodies come back in *pppzBody (ax_calloc; the caller frees
// them); the original body is removed.
int ax_SeparateBodyForVolume4(_AX_BODY* pzBody, int iFlag, int iOption1, int iOption2, int* pnBody,
                              _AX_BODY*** pppzBody);
// Every loaded body of the current model.
int st_SeparateBodyForVolumeAll(int iMode, int iOption);

#endif
