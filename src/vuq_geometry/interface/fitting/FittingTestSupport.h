// The model the fitting tests share: the tolerances their hand-worked cases
// assume.
#ifndef FITTING_TEST_SUPPORT_H
#define FITTING_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

namespace fittest {

// A fresh model with the tolerances 0.01, 1e-6 and 1e-3, read back into
// m_adTol.
class FittingModelFixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-6));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-3));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

} // namespace fittest

#endif
