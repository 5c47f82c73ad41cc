// Test support of the curve constructions and measurements: a current model
// with known tolerances, and the calculation tolerances they give.
//
//   model tolerance 0 = 0.01   ->  point coincidence 1e-4
//   model tolerance 1 = 1e-10  ->  underflow 1e-10
//   model tolerance 2 = 1e-3   ->  fitting 1e-3
#ifndef CURVE_FIT_TEST_SUPPORT_H
#define CURVE_FIT_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_types.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace fittest {

constexpr double kTol0 = 0.01, kTol1 = 1e-10, kTol2 = 1e-3;
constexpr double kCalcTol[3] = {1e-4, 1e-10, 1e-3};

class CurveFitFixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, kTol0));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, kTol1));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, kTol2));
    }
    QrvErrorLogScope m_zLog;
};

inline std::array<double, 3> Eval(const NW_CURVE* pz, double t, std::array<double, 3>* pD1 = nullptr)
{
    const ZB_TOL zTol{kCalcTol[0], kCalcTol[1], kCalcTol[2]};
    std::array<double, 3> p{}, d{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, pD1 != nullptr ? 1 : 0, t, pz, p.data(), d.data(), nullptr));
    if (pD1 != nullptr)
        *pD1 = d;
    return p;
}

inline double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The code of the first record pushed under acName, or -1.
inline int PushedCode(const char* acName)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        if (std::strncmp(QrvErrorLogScope::Entry(i).acName, acName, ER_NAME_SIZE - 1) == 0)
            return QrvErrorLogScope::Entry(i).iCode;
    return -1;
}

} // namespace fittest

#endif
