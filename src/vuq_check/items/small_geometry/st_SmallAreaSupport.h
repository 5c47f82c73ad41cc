// The mesh rounds of the tiny-area checks (165, 166, 171): a chord and an
// angle tolerance starting at (0.1, 5.0), each refinement taking an eighth
// of the chord and a quarter of the angle (not below one degree), at most
// three meshes.
#ifndef ST_SMALL_AREA_SUPPORT_H
#define ST_SMALL_AREA_SUPPORT_H

#include <algorithm>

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

#endif
