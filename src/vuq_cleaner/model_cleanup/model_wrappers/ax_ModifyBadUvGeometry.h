// The bad geometry of one UV curve repaired with every kind of repair, the
// NURBS library's parameterisation-method and passing-point mode flags set
// to 1 for the repair and given back afterwards.
#ifndef AX_MODIFY_BAD_UV_GEOMETRY_H
#define AX_MODIFY_BAD_UV_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

// *pbModified (may be null) 1 when a repaired curve was kept. The repair's
// code (st_ModifyBadUvGeometry, kinds 7, check mode 0).
int ax_ModifyBadUvGeometry(AX_ELEMENT* pzUvc, int* pbModified);

#endif
