// Kernel NURBS curves and surfaces into the evaluation records, their arrays
// from a given pool.
#ifndef TESSELLATOR_MESHING_QVCONVERT_H
#define TESSELLATOR_MESHING_QVCONVERT_H

#include "tessellator/evaluation/ev_records.h"

#include <cstdint>

struct NW_CURVE;
struct NF_SURFACE;

namespace QvTess {

// 1 on success. Error 2 when the kernel record cannot be read, 14 when the
// pool cannot supply the arrays. Non-rational only when every weight is 1.
int32_t ConvertNlibCurve(const NW_CURVE* pzCurve, EvCurve* pzOut, EvBlockPool* pzPool);
// true on success; errors as for curves.
bool ConvertNlibSurface(const NF_SURFACE* pzSurface, EvSurface* pzOut, EvBlockPool* pzPool);

}  // namespace QvTess

#endif
