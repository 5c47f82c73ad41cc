// Each volume of a version-2 body made a body of its own, flat or under a
// new assembly, and the new bodies named by the name mode.
#ifndef ST_SEPARATE_BODY_FOR_VOLUME_ALL_H
#define ST_SEPARATE_BODY_FOR_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

// *ppzBody is the body holder: with bRemoveSource and new bodies the
// emptied source is removed through it (a failure there is a warning).
// Name mode 0 keeps the names the separation gave; 1 and 2 name new body i
// after the source, followed by i in mode 1 (cut to 79 bytes between
// whole characters). *pppzBody (may be null) the new bodies (ax_free). 0;
// 1 "NULL pointer"; 2 the pre-processing; 11 the flat separation; 12 the
// body's name, the assembly separation or giving the name back; 13 naming
// a new body.
int ax_SeparateBodyForVolume4(_AX_BODY** ppzBody, int bUseAssembly, int iNameMode, int bRemoveSource, int* pnBody,
                              _AX_BODY*** pppzBody);
// Every loaded body of the current model, then the emptied sources
// removed. 0 or the first failing code.
int st_SeparateBodyForVolumeAll(int bUseAssembly, int iNameMode);

#endif
