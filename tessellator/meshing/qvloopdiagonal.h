// The search for an internal diagonal of a loop polygon behind the loop's
// interior point. The polygon is vertex k = adUv[aiIdx[k]], k < n, of the
// nFace points of the face; the outer loop runs counter-clockwise, an inner
// one (bInner) clockwise.
#ifndef TESSELLATOR_MESHING_QVLOOPDIAGONAL_H
#define TESSELLATOR_MESHING_QVLOOPDIAGONAL_H

#include <cstdint>

namespace QvTess {
namespace LoopDiagonal {

// The end points of the first internal diagonal; error 18 below four
// vertices or when there is none.
void st_GetDiagonal(int32_t nFace, const double (*adUv)[2], int32_t n, const int32_t* aiIdx, bool bInner,
                    double adP1[2], double adP2[2]);
// Error 4 without the index array.
bool st_IsDiagonal(int32_t nFace, const double (*adUv)[2], int32_t j, int32_t i, bool bInner, int32_t n,
                   const int32_t* aiIdx, double dConeTol);
bool st_IsInCone(int32_t nFace, const double (*adUv)[2], int32_t j, int32_t i, bool bInner, double dTol,
                 int32_t n, const int32_t* aiIdx);
bool st_IsInternalDiagonal(const double (*adUv)[2], int32_t a, int32_t b, bool bInner, int32_t n,
                           const int32_t* aiIdx);
bool st_IsIntersectDiagonal(const double (*adUv)[2], int32_t a, int32_t b, double dTol, int32_t n,
                            const int32_t* aiIdx);

}  // namespace LoopDiagonal
}  // namespace QvTess

#endif
