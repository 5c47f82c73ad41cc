// A surface element of the current model built from raw NURBS arrays.
#ifndef FS_CREATE_SURF_ELEMENT_H
#define FS_CREATE_SURF_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Control points as nfStNURB takes them: (w x, w y, w z, w), the v index
// fastest. The element keeps its own copy of the surface, unscaled: the
// fitted data are in model units already. The temporary record is freed
// on every path. 0 and the element; 1 the NURBS record cannot be built
// (also a null array or out pointer); 3 the element cannot be created.
int fs_CreateSurfElement(int32_t iOrderU, int32_t iOrderV, int32_t nCtrlU, int32_t nCtrlV, const double* adKnotU,
                         const double* adKnotV, const double* adCtrl, AX_ELEMENT** ppzElement);

#endif
