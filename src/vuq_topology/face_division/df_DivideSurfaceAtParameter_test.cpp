// Dividing a faceless trimmed surface of the cylinder of radius 1 about z
// (u the angle over [0, 2 pi], v the height over [0, 2]): each half lies on
// its side of the dividing line and reaches it, the original goes, and
// every refusal leaves the body as it was.
#include "vuq_topology/face_division/df_DivideSurfaceAtParameter.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using uvtest::PI;

// The lowest and highest y and z over a grid of the trimmed surface's
// surface, and the largest distance of a grid point from the z axis off 1.
struct Extent {
    double dYMin = 1e300, dYMax = -1e300, dZMin = 1e300, dZMax = -1e300, dRadiusOff = 0.0;
};

Extent ExtentOf(AX_ELEMENT* pzTSur)
{
    Extent z;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
    if (pz == nullptr)
        return z;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    const int n = 24;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double p[3] = {0, 0, 0};
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, pz, p, nullptr,
                                  nullptr));
            z.dYMin = std::min(z.dYMin, p[1]);
            z.dYMax = std::max(z.dYMax, p[1]);
            z.dZMin = std::min(z.dZMin, p[2]);
            z.dZMax = std::max(z.dZMax, p[2]);
            z.dRadiusOff = std::max(z.dRadiusOff, std::fabs(std::hypot(p[0], p[1]) - 1.0));
        }
    return z;
}

// Whether the error stack holds a record of the function with the code and
// the text at the start of its comment.
bool Logged(const char* acName, int iCode, const char* acText)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        if (std::string(e.acName) == acName && e.iCode == iCode &&
            std::string(e.acComment).compare(0, std::strlen(acText), acText) == 0)
            return true;
    }
    return false;
}

class DivideSurfaceTest : public uvtest::UvFaceFixture {
protected:
    // A body holding one trimmed surface on the cylinder and no face.
    AX_ELEMENT* NewBareCylinder()
    {
        m_pzBody = NewRecordBody();
        m_pzOwned = uvtest::FullCylinder(1.0, 2.0);
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, m_pzOwned, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        return pzTSur;
    }
    void TearDown() override
    {
        UvFaceFixture::TearDown();
        if (m_pzOwned != nullptr)
            nfFreNbf(&m_pzOwned);
    }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR); }

    _AX_BODY* m_pzBody = nullptr;
    NF_SURFACE* m_pzOwned = nullptr;
};

TEST_F(DivideSurfaceTest, HalvesLieOnTheirSideOfTheLine)
{
    const double e = 1e-6;
    struct Case {
        const char* acName;
        int iDir;
        double dPar;
        Extent zFirst, zSecond;  // y and z ranges expected (dRadiusOff unused)
    } const kCases[] = {
        {"u at pi", 1, PI, {0, 1, 0, 2, 0}, {-1, 0, 0, 2, 0}},
        {"v at 0.5", 2, 0.5, {-1, 1, 0, 0.5, 0}, {-1, 1, 0.5, 2, 0}},
        {"any other direction is v", 7, 1.5, {-1, 1, 0, 1.5, 0}, {-1, 1, 1.5, 2, 0}},
    };
    double adTol[3];
    for (const Case& c : kCases) {
        AX_ELEMENT* pzTSur = NewBareCylinder();
        ASSERT_EQ(0, ax_GetTol(adTol));
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        ASSERT_EQ(0, df_DivideSurfaceAtParameter(adTol, pzTSur, c.iDir, c.dPar, &apz[0], &apz[1])) << c.acName;
        ASSERT_NE(nullptr, apz[0]);
        ASSERT_NE(nullptr, apz[1]);
        const std::vector<AX_ELEMENT*> v = TSurs();
        ASSERT_EQ(2u, v.size()) << c.acName;
        EXPECT_TRUE((v[0] == apz[0] && v[1] == apz[1]) || (v[0] == apz[1] && v[1] == apz[0])) << c.acName;
        const Extent* apzWant[2] = {&c.zFirst, &c.zSecond};
        for (int k = 0; k < 2; ++k) {
            const Extent z = ExtentOf(apz[k]);
            EXPECT_LT(z.dRadiusOff, e) << c.acName << k;
            EXPECT_NEAR(apzWant[k]->dYMin, z.dYMin, e) << c.acName << k;
            EXPECT_NEAR(apzWant[k]->dYMax, z.dYMax, e) << c.acName << k;
            EXPECT_NEAR(apzWant[k]->dZMin, z.dZMin, e) << c.acName << k;
            EXPECT_NEAR(apzWant[k]->dZMax, z.dZMax, e) << c.acName << k;
            // Normalised: both parameter ranges are [0, 1].
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(apz[k], &pz));
            double u0 = -1, u1 = -1, v0 = -1, v1 = -1;
            ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
            EXPECT_DOUBLE_EQ(0.0, u0) << c.acName << k;
            EXPECT_DOUBLE_EQ(1.0, u1) << c.acName << k;
            EXPECT_DOUBLE_EQ(0.0, v0) << c.acName << k;
            EXPECT_DOUBLE_EQ(1.0, v1) << c.acName << k;
        }
    }
}

// Refusals: the trimmed surface stays, with its geometry, and no copy is
// left behind; the record names the failing step.
TEST_F(DivideSurfaceTest, RefusalsLeaveTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        int iDir;
        double dPar;
        int iStepCode;
        const char* acText;
    } const kCases[] = {
        {"u below the range", 1, -1e-3, 3, "Parameter is out of rangee"},
        {"u above the range", 1, 2 * PI + 1e-3, 4, "Parameter is out of rangee"},
        {"v below the range", 2, -1e-3, 5, "Parameter is out of rangee"},
        {"v above the range", 2, 2.0 + 1e-3, 6, "Parameter is out of rangee"},
        // The range end passes the range test; its half has no width, and
        // the trim refuses it.
        {"v at its end", 2, 2.0, 9, "st_TrimTSurByParameter"},
        {"u at its start", 1, 0.0, 9, "st_TrimTSurByParameter"},
    };
    double adTol[3];
    for (const Case& c : kCases) {
        AX_ELEMENT* pzTSur = NewBareCylinder();
        ASSERT_EQ(0, ax_GetTol(adTol));
        const QrvErrorLogScope zLog;
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        EXPECT_EQ(3, df_DivideSurfaceAtParameter(adTol, pzTSur, c.iDir, c.dPar, &apz[0], &apz[1])) << c.acName;
        EXPECT_TRUE(Logged("st_DivideTSurAtParameter", c.iStepCode, c.acText)) << c.acName;
        EXPECT_TRUE(Logged("df_DivideSurfaceAtParameter", 3, "st_DivideTSurAtParameter")) << c.acName;
        EXPECT_EQ(nullptr, apz[0]) << c.acName;
        EXPECT_EQ(nullptr, apz[1]) << c.acName;
        const std::vector<AX_ELEMENT*> v = TSurs();
        ASSERT_EQ(1u, v.size()) << c.acName;
        EXPECT_EQ(pzTSur, v[0]) << c.acName;
        const Extent z = ExtentOf(pzTSur);
        EXPECT_NEAR(-1.0, z.dYMin, 1e-6) << c.acName;
        EXPECT_NEAR(2.0, z.dZMax, 1e-6) << c.acName;
    }

    // A trimmed surface with a face is left to the face division.
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    const QrvErrorLogScope zLog;
    EXPECT_EQ(2, df_DivideSurfaceAtParameter(adTol, m_pTSur, 1, PI, &apz[0], &apz[1]));
    EXPECT_TRUE(Logged("df_DivideSurfaceAtParameter", 2, "Number of Face >= 1"));
    EXPECT_EQ(nullptr, apz[0]);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetTSurFirstFace(m_pTSur, &pzFace));
    EXPECT_EQ(m_pFace, pzFace);
}

} // namespace
