// Geometry values that no model holds: NaN, infinities and magnitudes
// beyond AX_GEOMETRY_VALUE_BOUND. Entries that walk a whole body refuse
// such a body once, before any work, since the searches and the integer
// conversions below them are not made for such numbers (a NaN box never
// shrinks, a NaN length turns into an undefined grid count).
#ifndef AX_FIND_NON_FINITE_GEOMETRY_H
#define AX_FIND_NON_FINITE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/ac/ac_finite.h"
#include "nurbs/zb/zb_types.h"

#include <cstddef>

// One bound for the whole kernel: the NURBS layer's.
constexpr double AX_GEOMETRY_VALUE_BOUND = AC_GEOMETRY_VALUE_BOUND;

// False for NaN too, which fails every comparison.
inline bool ax_IsSaneGeometryValue(double d)
{
    return ac_IsGeometryValueFinite(d) != 0;
}

inline bool ax_AreSaneGeometryValues(const double* ad, size_t n)
{
    return ac_AreGeometryValuesFinite(ad, n) != 0;
}

// The control points (weights included) and knots of the record are all
// sane; a null record counts as sane (nothing to walk).
inline bool ax_IsSaneNbc(const NW_CURVE* pzCurve)
{
    return pzCurve == nullptr || ac_IsNbcFinite(pzCurve) != 0;
}
inline bool ax_IsSaneNbf(const NF_SURFACE* pzSurface)
{
    return pzSurface == nullptr || ac_IsNbfFinite(pzSurface) != 0;
}

// Walks the body once: vertex positions, edge curves, the surfaces of the
// trimmed surfaces, and the 2D and cached 3D curves of every uv-curve of
// the edges, each kind in list order. *ppzFound is the first element whose
// geometry is not sane (the vertex, edge, trimmed surface or uv-curve),
// null when all is. The records are read without announcing a change, so
// the walk records nothing for undo.
// 0; 1 null argument; 11 the vertices, 21 the edges, 31 the trimmed
// surfaces, 41 an edge's uv-curves cannot be listed; 99 an exception.
int ax_FindNonFiniteGeometryInBody(AX_ELEMENT* pzBody, AX_ELEMENT** ppzFound);

// The rule of the body entries: 0 when the body's geometry is sane; else
// an error record under acCaller naming the element ("non-finite geometry
// in <kind> [id]") and iCode (not 0), which is returned. A walk that fails is
// reported under acCaller with iCode too.
int ax_RefuseNonFiniteBody(const char* acCaller, AX_ELEMENT* pzBody, int iCode);

#endif
