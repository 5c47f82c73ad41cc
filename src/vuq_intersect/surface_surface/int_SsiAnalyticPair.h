// The analytic forms of a pair of surfaces, for the intersections that are
// served exactly until the general marching and subdivision exist: two
// planes, or a plane and a cylinder.
#ifndef INT_SSI_ANALYTIC_PAIR_H
#define INT_SSI_ANALYTIC_PAIR_H

#include "nurbs/zb/zb_types.h"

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

#endif
