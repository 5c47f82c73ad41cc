// The entries of the separation of version-2 bodies by volume: mode 1 one
// body per volume, 2 under a new assembly with a group body for the rest,
// 3 one body per top-level element, 4 named after the source with an
// index, 5 named after the source; other modes nothing.
#ifndef AX_SEPARATE_BODY_FOR_VOLUME_ALL_H
#define AX_SEPARATE_BODY_FOR_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model. 0 or the first failing code.
int ax_SeparateBodyForVolumeAll(int iMode);
// One body through its holder, the mode from switch 133, the emptied
// source removed; the second argument is not read. 0 or the code of
// ax_SeparateBodyForVolume4 or ax_SeparateBodyForElement.
int ax_SeparateBodyForVolumeInBody(_AX_BODY** ppzBody, void* pUnused);

#endif
