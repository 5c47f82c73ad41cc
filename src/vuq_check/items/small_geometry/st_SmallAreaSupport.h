// The mesh rounds of the tiny-area checks (165, 166, 171): a chord and an
// angle tolerance starting at (0.1, 5.0), each refinement taking an eighth
// of the chord and a quarter of the angle (not below one degree), at most
// three meshes.
#ifndef ST_SMALL_AREA_SUPPORT_H
#define ST_SMALL_AREA_SUPPORT_H

#include "hdr/ax_ElementRecord.h"

#include <algorithm>
#include <cstdint>

enum : int {
    ST_SMALL_AREA_ROUNDS = 3,
    ST_SMALL_AREA_POLYGONS = 1000,       // 165, 171: no further refining beyond
    ST_SMALL_PATCH_AREA_POLYGONS = 3000, // 166
};

struct StMeshRounds {
    double adMesh[2] = {0.1, 5.0};
    double Chord() const { return adMesh[0]; }
    void Refine()
    {
        adMesh[0] *= 0.125;
        adMesh[1] = std::max(1.0, adMesh[1] * 0.25);
    }
};

// An area this far above the threshold for the chord of its mesh cannot
// come down below it with finer meshes.
inline bool st_ClearlyLarge(double dArea, double dChord, double dThreshold, double dFactor)
{
    return dArea > (dChord * dChord + dThreshold) * dFactor;
}

// The quick tests before any mesh: the exact area of an analytic form, then
// the projected area less its error, clearly (a tenth) above dArea. Either
// test failing is logged under acName and passed over.
bool st_SurfaceClearlyLarge(const char* acName, const double adTol[3], double dArea, NF_SURFACE* pzSurface);

// The entry of the small-area checks of a surface use (iCheck): *ppzSurface
// its surface, or null when there is nothing to check (not to be checked,
// a threshold below the tolerance, an infinite plane); *pbFound 0 once the
// use is to be checked. Failures are logged under acName: 1 a null output
// ("NULL pointer") or the check selection; 2 the tolerances; 3 the surface;
// 4 its type.
int st_SmallAreaSurface(const char* acName, AX_ELEMENT* pzTSur, int32_t iCheck, double dArea, int* pbFound,
                        double adTol[3], NF_SURFACE** ppzSurface);

#endif
