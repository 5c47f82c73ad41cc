// Test support of the surface-element entries: a current model with the
// usual tolerances and loose surface holders that own the records given
// to them, kept for the test's life.
#ifndef SURFACE_ELEMENT_TEST_SUPPORT_H
#define SURFACE_ELEMENT_TEST_SUPPORT_H

#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace geotest {

class SurfaceElementFixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    void TearDown() override
    {
        m_vpzKeep.clear();
        axtest::KernelModelFixture::TearDown();
    }
    // A holder that takes the record over.
    AX_ELEMENT* Holder(NF_SURFACE* pzSurface)
    {
        mox::KxmSmartPtr<mox::KxmBrepSurface> pz;
        EXPECT_EQ(0, ax_AllocateSurface(&pz));
        pz->SetSurfaceForVuqInternalUse(pzSurface);
        m_vpzKeep.push_back(pz);
        return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
    }
    // The holder's own record.
    static NF_SURFACE* Geometry(AX_ELEMENT* p)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(p, &pz));
        return pz;
    }

    QrvErrorLogScope m_zLog;
    std::vector<mox::KxmSmartPtr<mox::KxmBrepSurface>> m_vpzKeep;
};

} // namespace geotest

#endif
