// Extension of a cube face's whole surface: the plane grows past the face
// on all sides and the face is marked untrimmed; the flags not built yet
// and null arguments refuse and leave the surface alone.
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

class ExtendWholeSurfaceTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_pzFace = m_zCube.vFace.at(0);
    }
    NF_SURFACE* Surface() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzFace, &pz));
        return pz;
    }
    // The extent of the surface's corners in each coordinate.
    std::array<double, 3> Extent() const
    {
        NF_SURFACE* pz = Surface();
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        double a[3], b[3];
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pz, a, nullptr, nullptr));
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u1, v1, pz, b, nullptr, nullptr));
        return {std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]), std::fabs(b[2] - a[2])};
    }
    double m_adTol[3] = {0, 0, 0};
    AX_ELEMENT* m_pzFace = nullptr;
};

TEST_F(ExtendWholeSurfaceTest, GrowsOnAllSidesAndUntrimsTheFace)
{
    const std::array<double, 3> aBefore = Extent();
    ASSERT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(m_adTol, m_pzFace, 1.0, 0, 1, 1, 0));
    const std::array<double, 3> aAfter = Extent();
    int nGrown = 0;
    for (int k = 0; k < 3; ++k) {
        if (aBefore[k] < 1e-9) {
            EXPECT_LT(aAfter[k], 1e-9) << "stays in its plane";
        } else {
            EXPECT_GT(aAfter[k], aBefore[k] + 1.0) << k;
            ++nGrown;
        }
    }
    EXPECT_EQ(2, nGrown);
    int iStatus = -1;
    ASSERT_EQ(0, ax_GetFaceTrimStatus(m_pzFace, &iStatus));
    EXPECT_EQ(0, iStatus);
}

TEST_F(ExtendWholeSurfaceTest, RefusalsLeaveTheSurface)
{
    const NF_SURFACE* pzBefore = Surface();
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        bool bTol;
        int bTrim, bAbsolute;
        int iRc;
    };
    const Case aCase[] = {
        {"null face", nullptr, true, 0, 1, 1},
        {"null tolerances", m_pzFace, false, 0, 1, 1},
        {"trimmed to the face first", m_pzFace, true, 1, 1, AX_RC_NOT_AVAILABLE},
        {"relative length", m_pzFace, true, 0, 0, AX_RC_NOT_AVAILABLE},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(c.iRc, ax_ExtendUnderlyingSurfaceOfFaceEnough(c.bTol ? m_adTol : nullptr, c.pzFace, 1.0, c.bTrim,
                                                                c.bAbsolute, 1, 0))
            << c.acName;
        EXPECT_EQ(pzBefore, Surface()) << c.acName;
    }
}

} // namespace
