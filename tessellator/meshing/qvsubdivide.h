// Shared pieces of the uv-edge subdivision and the reuse of mate points.
#ifndef TESSELLATOR_MESHING_QVSUBDIVIDE_H
#define TESSELLATOR_MESHING_QVSUBDIVIDE_H

#include "tessellator/evaluation/ev_records.h"

namespace QvTess {

// True when the straight uv segment a-b maps within dLimit of the 3D chord
// A-B at the fractions 1/6, 1/2 and 5/6.
bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3* pzA, const EvPoint3* pzB);
bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3& zA, const EvPoint3& zB);

}  // namespace QvTess

#endif
