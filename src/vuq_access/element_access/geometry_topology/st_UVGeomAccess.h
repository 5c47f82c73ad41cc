// Private to the uv-geometry accessors.
#ifndef ST_UV_GEOM_ACCESS_H
#define ST_UV_GEOM_ACCESS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepUVGeom;
}

namespace st_uvgeom {

// The holder behind a handle; null for null and for a header whose object
// is gone; raises "Invalid Type" for another kind.
mox::KxmSmartPtr<mox::KxmBrepUVGeom> HolderOf(AX_ELEMENT* pzUVGeom);
// Reads the curve's dimension and rational flag: 0, or the code of the
// failing query (short record under acName).
int QueryLayout(const char* acName, const NW_CURVE* pzCurve);

} // namespace st_uvgeom

#endif
