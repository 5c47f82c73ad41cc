// The analytic forms of a pair of surfaces, for the intersections that are
// served exactly until the general marching and subdivision exist: two
// planes, or a plane and a cylinder.
#ifndef INT_SSI_ANALYTIC_PAIR_H
#define INT_SSI_ANALYTIC_PAIR_H

#include "nurbs/zb/zb_types.h"

#include <functional>
#include <utility>
#include <vector>

enum IntSsiPairKind : int {
    INT_SSI_PAIR_OTHER = 0,
    INT_SSI_PAIR_PLANE_PLANE = 1,
    INT_SSI_PAIR_PLANE_CYLINDER = 2,
};

// The forms of the two surfaces in the caller's order, each a record of
// its own (freed with the pair). For a plane and a cylinder iPlane is the
// index of the plane.
struct IntSsiAnalyticPair {
    int iKind = INT_SSI_PAIR_OTHER;
    void* apForm[2] = {nullptr, nullptr};
    int aiType[2] = {-1, -1};
    int iPlane = 0;

    IntSsiAnalyticPair() = default;
    IntSsiAnalyticPair(const IntSsiAnalyticPair&) = delete;
    IntSsiAnalyticPair& operator=(const IntSsiAnalyticPair&) = delete;
    ~IntSsiAnalyticPair();
};

// Each surface's form: the one its type names (a plane or a cylinder), or
// the one recognised within the fitting tolerance adTol[2] for a surface of
// general type. 0 with the kind (INT_SSI_PAIR_OTHER for any other pair);
// 1 a null argument.
int int_SsiAnalyticPair(const double adTol[3], NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                        IntSsiAnalyticPair* pzPair);

// Whether a point on both surfaces is to be kept.
using IntSsiPointTest = std::function<bool(const double* adPoint)>;

// The exact intersection curves of a served pair (two planes, a plane and
// a cylinder), each cut to the parts within dTol of both surfaces and, with
// pfnKeep, to the points it keeps. The curves (nwFreNbs each) are appended
// to *pvpzCurve. 0; 90 for a pair not served (no record); throws with the
// failed step's name.
int int_SsiAnalyticCurves(const double adTol[3], double dTol, NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                          const IntSsiPointTest* pfnKeep, std::vector<NW_CURVE*>* pvpzCurve);

// The parts of [a, b] where fnIn holds: samples, then bisection at every
// change, by fnStrict where it holds at the inner side.
std::vector<std::pair<double, double>> int_SsiParameterIntervals(double a, double b,
                                                                 const std::function<bool(double)>& fnIn,
                                                                 const std::function<bool(double)>& fnStrict);
// Within dTol of each of the nSurf surfaces.
bool int_SsiPointOnSurfaces(double dTol, NF_SURFACE* const* apzSurf, int nSurf, const double adPoint[3]);

#endif
