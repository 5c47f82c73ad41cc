/*
 * Clips a line against a box by cutting its parameter interval with one slab per axis; what
 * remains is the stretch inside the box. One template does the work for space and plane, and the
 * exported functions only choose the dimension and the lower bound of the interval. That bound is
 * given by the caller, minus infinity for a whole line or 0 for a ray.
 */
#include "nurbs/it/hxLinBoxClpInf.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

template <int N>
int st_Clip(double dTol, const double* adBox, const double* adPnt, const double* adDir, double s0, double* pdEntry,
            double* adEntry, double* pdExit, double* adExit)
{
    if (adBox == nullptr || adPnt == nullptr || adDir == nullptr)
        return 0;
    double e[3];
    // Normalising makes the parameters distances and lets dTol act on the components of a unit
    // vector.
    if ((N == 3 ? hxVecUnt(dTol, adDir, e) : hxVecUnt2D(dTol, adDir, e)) != 0)
        return 0;
    double smin = s0, smax = std::numeric_limits<double>::infinity();
    for (int i = 0; i < N; ++i) {
        const double lo = adBox[i], hi = adBox[N + i];
        // An exact zero counts as parallel whatever the tolerance (no 0 / 0).
        if (std::fabs(e[i]) < dTol || e[i] == 0.0) {
            // A parallel line does not cross this slab, so it lies inside for its whole length or
            // misses the box.
            if (adPnt[i] < lo || adPnt[i] > hi)
                return 0;
            continue;
        }
        double s1 = (lo - adPnt[i]) / e[i], s2 = (hi - adPnt[i]) / e[i];
        // With a negative component the line reaches the upper bound first, so the two values
        // change places.
        if (s1 > s2)
            std::swap(s1, s2);
        smin = std::max(smin, s1);
        smax = std::min(smax, s2);
        // Equality is kept, so touching a corner counts as a hit. For the box [0, 1] x [0, 1], the
        // point (-1, 0.5) and the direction (2, 0), the interval is [1, 2].
        if (smin > smax)
            return 0;
    }
    // Outputs are written only after every axis has passed, so a miss leaves them untouched.
    if (pdEntry != nullptr)
        *pdEntry = smin;
    if (pdExit != nullptr)
        *pdExit = smax;
    for (int i = 0; i < N; ++i) {
        if (adEntry != nullptr)
            adEntry[i] = adPnt[i] + smin * e[i];
        if (adExit != nullptr)
            adExit[i] = adPnt[i] + smax * e[i];
    }
    return 1;
}

// As a lower bound it gives way to the first slab that is not parallel.
constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

} // namespace

extern "C" {

int hxLinBoxClp(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double s0,
                double* pdEntry, double adEntry[3], double* pdExit, double adExit[3])
{
    return st_Clip<3>(dTol, adBox, adPnt, adDir, s0, pdEntry, adEntry, pdExit, adExit);
}

int hxLinBoxClp2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2], double s0,
                  double* pdEntry, double adEntry[2], double* pdExit, double adExit[2])
{
    return st_Clip<2>(dTol, adBox, adPnt, adDir, s0, pdEntry, adEntry, pdExit, adExit);
}

int hxLinBoxClpInf(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3], double* pdExit, double adExit[3])
{
    return hxLinBoxClp(dTol, adBox, adPnt, adDir, kMinusInf, pdEntry, adEntry, pdExit, adExit);
}

int hxLinBoxClpInf2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2],
                     double* pdEntry, double adEntry[2], double* pdExit, double adExit[2])
{
    return hxLinBoxClp2D(dTol, adBox, adPnt, adDir, kMinusInf, pdEntry, adEntry, pdExit, adExit);
}

// With the bound at 0, a start inside the box is its own entry, and a box wholly behind the start
// is missed because its exit is negative.
int hxLinBoxClpRay(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3])
{
    return hxLinBoxClp(dTol, adBox, adPnt, adDir, 0.0, pdEntry, adEntry, nullptr, nullptr);
}

int hxLinBoxClpRay2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2],
                     double* pdEntry, double adEntry[2])
{
    return hxLinBoxClp2D(dTol, adBox, adPnt, adDir, 0.0, pdEntry, adEntry, nullptr, nullptr);
}

} // extern "C"
