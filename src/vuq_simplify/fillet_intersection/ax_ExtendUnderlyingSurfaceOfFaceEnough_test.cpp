// Extension of a cube face's whole surface: the plane grows past the face
// on all sides and the face is marked untrimmed; null arguments refuse and
// leave the surface alone.
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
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
    NF_SURFACE* Surface(AX_ELEMENT* pzFace = nullptr) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace ? pzFace : m_pzFace, &pz));
        return pz;
    }
    // The extent of the surface's corners in each coordinate.
    std::array<double, 3> Extent(AX_ELEMENT* pzFace) const
    {
        NF_SURFACE* pz = Surface(pzFace);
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

// Every flag form grows the plane on all four sides by about the length
// and untrims the face; the three-argument form is the trimmed, relative one.
// Each case takes its own face of the cube.
TEST_F(ExtendWholeSurfaceTest, EveryFlagFormGrowsOnAllSidesAndUntrimsTheFace)
{
    struct Case {
        const char* acName;
        int bTrim, bAbsolute;  // -1: the three-argument form
    };
    const Case aCase[] = {
        {"at least the length, untrimmed", 0, 1},
        {"trimmed to the face first", 1, 1},
        {"relative to the margin", 0, 0},
        {"three-argument form", -1, -1},
    };
    size_t iFace = 0;
    for (const Case& c : aCase) {
        AX_ELEMENT* pzFace = m_zCube.vFace.at(iFace++);
        const std::array<double, 3> aBefore = Extent(pzFace);
        const int iRc = c.bTrim < 0 ? ax_ExtendUnderlyingSurfaceOfFaceEnough(m_adTol, pzFace, 1.0)
                                    : ax_ExtendUnderlyingSurfaceOfFaceEnough(m_adTol, pzFace, 1.0, c.bTrim,
                                                                             c.bAbsolute, 1, 1);
        ASSERT_EQ(0, iRc) << c.acName;
        const std::array<double, 3> aAfter = Extent(pzFace);
        int nGrown = 0;
        for (int k = 0; k < 3; ++k) {
            if (aBefore[k] < 1e-9) {
                EXPECT_LT(aAfter[k], 1e-9) << c.acName << ": stays in its plane";
            } else {
                EXPECT_GT(aAfter[k], aBefore[k] + 1.0) << c.acName << " " << k;
                ++nGrown;
            }
        }
        EXPECT_EQ(2, nGrown) << c.acName;
        int iStatus = -1;
        ASSERT_EQ(0, ax_GetFaceTrimStatus(pzFace, &iStatus));
        EXPECT_EQ(0, iStatus) << c.acName;
    }
}

TEST_F(ExtendWholeSurfaceTest, RefusalsLeaveTheSurface)
{
    const NF_SURFACE* pzBefore = Surface();
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        bool bTol;
    };
    const Case aCase[] = {
        {"null face", nullptr, true},
        {"null tolerances", m_pzFace, false},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(1, ax_ExtendUnderlyingSurfaceOfFaceEnough(c.bTol ? m_adTol : nullptr, c.pzFace, 1.0, 0, 1, 1, 0))
            << c.acName;
        EXPECT_EQ(pzBefore, Surface()) << c.acName;
    }
}

} // namespace
