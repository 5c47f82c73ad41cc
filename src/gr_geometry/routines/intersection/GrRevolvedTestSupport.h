// Surfaces of revolution built exactly as NURBS: a profile in the xz plane
// turned a full turn about z.
#ifndef GR_REVOLVED_TEST_SUPPORT_H
#define GR_REVOLVED_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "nurbs/ac/ac_surface.h"

#include <cmath>
#include <vector>

namespace grrevtest {

using namespace grtest;

struct Profile {
    int nOrd;
    std::vector<V4> vP; // (x, unused, z, w) in the xz plane
    std::vector<double> vdKnot;
};

// The profile turned a full turn about z (exact rational quadratic circle
// of nine points). bRotInU: the rotation runs in u, the profile in v.
inline SurfacePtr Revolve(const Profile& p, bool bRotInU, int iType)
{
    const double w = std::sqrt(0.5);
    const double ax[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ay[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    const std::vector<double> vdCircle{0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    const int nP = static_cast<int>(p.vP.size());
    const auto Point = [&](int i, int j) {
        const double wi = i % 2 == 1 ? w : 1.0;
        const V4& q = p.vP[j];
        return V4{q[0] * ax[i], q[0] * ay[i], q[2], wi * q[3]};
    };
    std::vector<V4> v;
    SurfacePtr s;
    if (bRotInU) {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < nP; ++j)
                v.push_back(Point(i, j));
        s = MakeSurface(3, p.nOrd, 9, nP, v, vdCircle, p.vdKnot);
    } else {
        for (int j = 0; j < nP; ++j)
            for (int i = 0; i < 9; ++i)
                v.push_back(Point(i, j));
        s = MakeSurface(p.nOrd, 3, nP, 9, v, p.vdKnot, vdCircle);
    }
    EXPECT_EQ(0, ac_SetNbfType(s.get(), iType));
    return s;
}

inline const double c_dW = std::sqrt(0.5);

inline Profile LineProfile(int nOrd)
{
    Profile p{nOrd, {}, {}};
    for (int k = 0; k < nOrd; ++k)
        p.vP.push_back({2.0, 0.0, 3.0 * k / (nOrd - 1), 1.0});
    p.vdKnot.assign(nOrd, 0.0);
    p.vdKnot.insert(p.vdKnot.end(), nOrd, 1.0);
    return p;
}

// Half circle of radius dR about (dX, 0, 0) from below to above.
inline Profile HalfCircle(double dR, double dX)
{
    return {3,
            {{dX, 0, -dR, 1}, {dX + dR, 0, -dR, c_dW}, {dX + dR, 0, 0, 1}, {dX + dR, 0, dR, c_dW}, {dX, 0, dR, 1}},
            {0, 0, 0, 0.5, 0.5, 1, 1, 1}};
}

} // namespace grrevtest

#endif
