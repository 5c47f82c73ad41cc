// The scale factors of u and v for the triangulation, from the grid
// counts, the control polygon sizes and the ranges of the domain; the
// surface reduced to the outer loop, and a face too small to cover.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace QvTess;

TEST(QvFaceUvScale, FactorsFromGridCountsSizesAndRanges)
{
    const double dPi = 3.14159265358979323846;
    struct Case {
        const char* acName;
        int32_t iType, nu, nv;
        double su, sv, ru, rv;
        double dScaleU, dScaleV;
    } aCases[] = {
        {"two by forty", NF_TYPE_GENERAL, 2, 40, 1, 1, 2, 4, 1, 50},  // (1 / 2) : (100 / 4)
        {"two by two takes the sizes", NF_TYPE_GENERAL, 2, 2, 3, 1, 1, 1, 3, 1},
        {"forty by two", NF_TYPE_GENERAL, 40, 2, 1, 1, 1, 1, 100, 1},
        {"sphere ignores the sizes", NF_TYPE_SPHERE, 10, 5, 100, 1, 2 * dPi, dPi, 1, 1},
        {"torus ignores the sizes", NF_TYPE_TORUS, 10, 5, 1, 100, 1, 1, 2, 1},
        {"size ratio beyond the count ratio", NF_TYPE_GENERAL, 10, 5, 8, 1, 1, 1, 4, 1},
        {"size ratio below both", NF_TYPE_GENERAL, 10, 5, 1.5, 1, 1, 1, 3, 1},
        {"size ratio capped at 3", NF_TYPE_GENERAL, 40, 5, 5, 1, 1, 1, 24, 1},
        {"the same along v", NF_TYPE_GENERAL, 5, 10, 1, 8, 1, 1, 1, 4},
        {"counts and sizes disagree", NF_TYPE_GENERAL, 10, 5, 1, 2, 1, 1, 2, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        CQvFace zFace;
        zFace.m_nSurfaceType = c.iType;
        zFace.m_nGridU = c.nu;
        zFace.m_nGridV = c.nv;
        zFace.m_dSizeU = c.su;
        zFace.m_dSizeV = c.sv;
        zFace.m_dRangeU = c.ru;
        zFace.m_dRangeV = c.rv;
        zFace.SetUVScale();
        EXPECT_NEAR(c.dScaleU, zFace.m_dUvScaleU, 1e-12);
        EXPECT_NEAR(c.dScaleV, zFace.m_dUvScaleV, 1e-12);
        EXPECT_EQ(1.0, std::min(zFace.m_dUvScaleU, zFace.m_dUvScaleV));
        // Counts were only borrowed for the test.
        zFace.m_nGridU = zFace.m_nGridV = 0;
    }
}

}  // namespace

namespace {

class QvFacePatchesTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        m_pzRun.reset();
        BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    CQvFace& Run(double dChord)
    {
        m_pzRun.reset();
        m_pzRun = std::make_unique<CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
        const QvTessOption zOpt{};
        const QvTessCrit zCrit{dChord, 30.0, dChord, -1.0};
        m_pzRun->Tessellate(&zOpt, &zCrit);
        for (int32_t i = 0; i < m_pzRun->m_nFaces; ++i)
            if (m_pzRun->m_pFaces[static_cast<size_t>(i)].m_pzFace == m_pSide)
                return m_pzRun->m_pFaces[static_cast<size_t>(i)];
        return m_pzRun->m_pFaces[0];
    }
    std::unique_ptr<CQvBody> m_pzRun;
};

// The side of the closed cylinder, marked as a cylinder: its outer loop
// covers the whole domain, so the surface stays whole and closed; a loop box
// inside the range by more than 1 % cuts the surface there.
TEST_F(QvFacePatchesTest, TheSurfaceIsReducedToTheOuterLoopBeyondOnePercent)
{
    BuildSeamCylinder();
    NF_SURFACE* pzSide = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pSide, &pzSide));
    pzSide->type = NF_TYPE_CYLINDER;
    CQvFace& zSide = Run(0.01);
    ASSERT_GT(zSide.m_nTris, 0);
    EvScopedPool zPool;
    struct Case {
        const char* acName;
        double dUMax;
        int32_t iKind;
        double dRangeU;
    } aCases[] = {
        {"whole loop", -1.0, QV_KIND_CYLINDER_CLOSED_U, 1.0},
        {"within 1 %", 0.995, QV_KIND_CYLINDER_CLOSED_U, 1.0},
        {"half the circle", 0.5, QV_KIND_CYLINDER, 0.5},
    };
    double* adBox = zSide.m_pLoops[0].m_uvBox;
    const double dUMax = adBox[2];
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        adBox[2] = c.dUMax > 0 ? c.dUMax : dUMax;
        EvSurface zReduced;
        U_SUREMK(&zReduced);
        int32_t iKind = -1;
        const double dSize = zSide.GetReducedSurface(&zReduced, &iKind, zPool.Get());
        EXPECT_EQ(c.iKind, iKind);
        EXPECT_NEAR(c.dRangeU, zSide.m_dRangeU, 1e-12);
        EXPECT_NEAR(1.0, zSide.m_dRangeV, 1e-12);
        double adRange[4];
        U_SURRNG(&zReduced, adRange);
        EXPECT_NEAR(c.dRangeU, adRange[1] - adRange[0], 1e-12);
        EXPECT_GT(dSize, 0.0);
    }
    adBox[2] = dUMax;
}

// A face whose control net is too small against the coincidence tolerance
// ends without triangles and without failing.
TEST_F(QvFacePatchesTest, ATooSmallFaceGetsNoTrianglesAndNoFailure)
{
    BuildPlateWithHole();
    m_pzRun = std::make_unique<CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
    ASSERT_EQ(1, m_pzRun->m_nFaces);
    CQvFace& zFace = m_pzRun->m_pFaces[0];
    const QvTessOption zOpt{};
    const QvTessCrit zCrit{0.01, 30.0, 0.01, -1.0};
    m_pzRun->Tessellate(&zOpt, &zCrit);
    ASSERT_GT(zFace.m_nTris, 0);
    zFace.CleanUp(true);
    // 9 (the net's size) <= 10^2 / 10.
    m_pzRun->m_dTolCoinc = 10.0;
    m_pzRun->m_dTolZero = 1e-12;
    QvTriangleList vTri;
    zFace.Tessellate(&zOpt, false, vTri);
    EXPECT_TRUE(vTri.empty());
    EXPECT_EQ(0, zFace.m_nTris);
    EXPECT_EQ(0, zFace.m_nStatus);
}

}  // namespace
