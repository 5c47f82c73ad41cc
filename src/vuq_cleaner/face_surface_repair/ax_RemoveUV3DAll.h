// The 3D curves kept beside the UV curves (UV3D) dropped, for healing that
// does not use them.
#ifndef AX_REMOVE_UV3D_ALL_H
#define AX_REMOVE_UV3D_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RemoveUV3DAll();
// Every UV curve of every loop of every face of the body, progress 0 to 100
// over the faces, error mode 0 at each level. 0; 1 "NULL pointer"; else the
// face walk's own code.
int ax_RemoveUV3DInBody(AX_ELEMENT* pzBody);

#endif
