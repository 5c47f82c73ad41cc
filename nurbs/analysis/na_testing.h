// Test fixtures of the projection tests: a plane, a half cylinder and a
// bicubic patch, each with parameters normalised to [0, 1], and the thread
// tolerances the tests run under.
#ifndef NA_TESTING_H
#define NA_TESTING_H

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>
#include <cstring>

namespace natest {

using namespace evaltest;

// Knots rescaled to [0, 1]: a linear reparameterisation keeps the shape.
inline void Normalise(double* K, int32_t n)
{
    const double a = K[0], b = K[n - 1];
    for (int32_t i = 0; i < n; ++i)
        K[i] = (K[i] - a) / (b - a);
}

inline void NormaliseSurface(NF_SURFACE* pz)
{
    Normalise(pz->uknot, pz->uord + pz->ucpnt);
    Normalise(pz->vknot, pz->vord + pz->vcpnt);
}

// Rectangle [0, 4] x [0, 2] in z = 0 with its plane form (form parameters
// are lengths along the unit axes).
inline SurfacePtr Plane(bool bWithForm = true)
{
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    if (bWithForm) {
        NF_PLANE* pz = static_cast<NF_PLANE*>(nfNewGeo(NF_TYPE_PLANE));
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        std::memcpy(pz->origin, o, sizeof(o));
        std::memcpy(pz->u_vec, u, sizeof(u));
        std::memcpy(pz->v_vec, v, sizeof(v));
        std::memcpy(pz->n_vec, n, sizeof(n));
        pz->ubgn = 0, pz->uend = 4, pz->vbgn = 0, pz->vend = 2;
        ac_SetNbfType(s.get(), NF_TYPE_PLANE);
        ac_SetNbfPlane(s.get(), pz);
    }
    return s;
}

// Half cylinder of radius 2 about the z axis, heights 0 to 3, angles 0 to pi:
// u runs up the profile line, v round the axis.
inline SurfacePtr HalfCylinder(bool bWithForm = true)
{
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, line.get(), &pz));
    SurfacePtr s(pz);
    NormaliseSurface(pz);
    if (bWithForm) {
        NF_CYLINDER* pc = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
        const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
        std::memcpy(pc->origin, o, sizeof(o));
        std::memcpy(pc->u_vec, u, sizeof(u));
        std::memcpy(pc->v_vec, v, sizeof(v));
        std::memcpy(pc->n_vec, z, sizeof(z));
        pc->rad = 2, pc->bgnang = 0, pc->endang = M_PI, pc->botheight = 0, pc->topheight = 3;
        ac_SetNbfType(pz, NF_TYPE_CYLINDER);
        ac_SetNbfCylinder(pz, pc);
        pz->rotprm = 1;
        pz->nrmdir = 0;
    }
    return s;
}

// Bicubic Bezier patch over [0, 3] x [0, 3], x = 3u and y = 3v, a gentle
// bowl z = 0.2 ((i - 1.5)^2 + (j - 1.5)^2) in the control net.
inline SurfacePtr Bicubic()
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({double(i), double(j), 0.2 * ((i - 1.5) * (i - 1.5) + (j - 1.5) * (j - 1.5)) - (i == 1 && j == 2 ? 0.3 : 0.0), 1});
    return MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

// Thread tolerances of the tests, restored afterwards.
class ProjectionTest : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        m_zTol = pz->zTol;
        m_adMore[0] = pz->prmtol, m_adMore[1] = pz->zerotol, m_adMore[2] = pz->poletol, m_adMore[3] = pz->seamtol;
        const double adPair[2] = {1e-6, 1e-12};
        ASSERT_EQ(0, nfSetTol(adPair, 1e-5));
    }
    void TearDown() override
    {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zTol;
        pz->prmtol = m_adMore[0], pz->zerotol = m_adMore[1], pz->poletol = m_adMore[2], pz->seamtol = m_adMore[3];
        EvalTest::TearDown();
    }
    ZB_TOL m_zTol{};
    double m_adMore[4] = {0, 0, 0, 0};
};

} // namespace natest

#endif
