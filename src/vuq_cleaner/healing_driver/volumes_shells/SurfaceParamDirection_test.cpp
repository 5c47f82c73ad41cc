#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckRevSurfaceAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_FixNormalDirectionOfRevolutionAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ModifyParamOfSurfAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxrtdr.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxswdrAll.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace srfdir_test {
namespace {

using namespace axtest;
using P3 = std::array<double, 3>;

AX_ELEMENT* El(_AX_BODY* p)
{
    return reinterpret_cast<AX_ELEMENT*>(p);
}

NF_SURFACE* GeomOf(AX_ELEMENT* pzTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
    return pz;
}

P3 At(const NF_SURFACE* pz, double u, double v)
{
    P3 a{}, du{}, dv{};
    EXPECT_EQ(0, nfSfVect(pz, u, v, 0, a.data(), du.data(), dv.data()));
    return a;
}

// The 3D points of every uv-curve of the body's faces at three of its
// parameters, through the surface: a change of parametrisation keeps them.
std::vector<P3> UvcPointsOnSurface(_AX_BODY* pzBody)
{
    std::vector<P3> v;
    for (AX_ELEMENT* pzFace : BrepListOf(El(pzBody), AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pzLoop : BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                NF_SURFACE* pzSurf = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D));
                EXPECT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf));
                if (pz2D == nullptr || pzSurf == nullptr)
                    continue;
                double t0 = 0, t1 = 0;
                EXPECT_EQ(0, ac_GetNbcParamRange(pz2D, &t0, &t1));
                for (double f : {0.0, 0.37, 1.0}) {
                    double uv[3] = {0, 0, 0}, d[3];
                    EXPECT_EQ(0, nwCvVect(pz2D, t0 + f * (t1 - t0), 0, uv, d));
                    v.push_back(At(pzSurf, uv[0], uv[1]));
                }
            }
    return v;
}

void ExpectSamePoints(const std::vector<P3>& a, const std::vector<P3>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[i][k], b[i][k], 1e-9) << i;
}

class SurfaceDirectionTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // One face on the full cylinder of radius 2 about z (u the angle over
    // [0, 1], v the height 0 to 1), of the given form and rotation
    // parameter.
    AX_ELEMENT* NewCylinder(int iForm, int iRot, _AX_BODY** ppzBody = nullptr)
    {
        _AX_BODY* pzBody = NewKernelBody();
        BrepBodyBuilder zBuilder(pzBody);
        fptest::AddSeamCylinder(zBuilder, 2.0);
        const std::vector<AX_ELEMENT*> v = BrepListOf(El(pzBody), AX_LIST_BODY_TSUR);
        EXPECT_EQ(1u, v.size());
        NF_SURFACE* pz = GeomOf(v[0]);
        EXPECT_EQ(0, ac_SetNbfType(pz, iForm));
        pz->rotprm = iRot;
        if (ppzBody != nullptr)
            *ppzBody = pzBody;
        return v[0];
    }
    double m_adTol[3] = {0, 0, 0};
};

// The cylinder turns about the axis along u (rotation parameter 0). Codes
// 2 and 9 want it along v: u and v are swapped, so that S(0.5, 0) moves
// from the angle pi at height 0, (-2, 0, 0), to the angle 0 at height 0.5,
// (2, 0, 0.5); the uv-curves follow. Codes 1 and 7 want u: nothing changes.
TEST_F(SurfaceDirectionTest, CylinderRotationParameterByCode)
{
    struct Case {
        int iCode;
        bool bSwapped;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{7, false}, Case{9, true}}) {
        SCOPED_TRACE(c.iCode);
        _AX_BODY* pzBody = nullptr;
        AX_ELEMENT* pzTSur = NewCylinder(2, 0, &pzBody);
        const std::vector<P3> vBefore = UvcPointsOnSurface(pzBody);
        const P3 a = At(GeomOf(pzTSur), 0.5, 0.0);
        EXPECT_NEAR(-2.0, a[0], 1e-9);
        EXPECT_NEAR(0.0, a[2], 1e-9);
        ASSERT_EQ(0, ax_fxrtdrInBody(m_adTol, El(pzBody), c.iCode));
        const P3 b = At(GeomOf(pzTSur), 0.5, 0.0);
        EXPECT_NEAR(c.bSwapped ? 2.0 : -2.0, b[0], 1e-9);
        EXPECT_NEAR(c.bSwapped ? 0.5 : 0.0, b[2], 1e-9);
        int iRot = -5;
        ASSERT_EQ(0, ac_GetNbfRotationParam(GeomOf(pzTSur), &iRot));
        EXPECT_EQ(c.bSwapped ? 1 : 0, iRot);
        ExpectSamePoints(vBefore, UvcPointsOnSurface(pzBody));
    }
}

// Code 3 is unknown: the surface's failure (25) is logged, the walk goes
// on, and the cylinder stays; a free-form surface and a clean cube are
// never touched.
TEST_F(SurfaceDirectionTest, UnknownCodeAndOtherFormsLeftAlone)
{
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzTSur = NewCylinder(2, 0, &pzBody);
    {
        QrvErrorLogScope log;
        EXPECT_EQ(0, ax_fxrtdrInBody(m_adTol, El(pzBody), 3));
        int bReverse = -1;
        const AX_SURF_DIR_DATA zData{{m_adTol[0], m_adTol[1], m_adTol[2]}, 3};
        EXPECT_EQ(25, st_SurfShouldBeReversed(pzTSur, &zData, &bReverse));
        EXPECT_EQ(0, bReverse);
        EXPECT_EQ(1, st_SurfShouldBeReversed(nullptr, &zData, &bReverse));
    }
    EXPECT_NEAR(-2.0, At(GeomOf(pzTSur), 0.5, 0.0)[0], 1e-9);

    _AX_BODY* pzFree = nullptr;
    AX_ELEMENT* pzFreeTSur = NewCylinder(0, 0, &pzFree);
    ASSERT_EQ(0, ax_fxrtdrInBody(m_adTol, El(pzFree), 2));
    EXPECT_NEAR(-2.0, At(GeomOf(pzFreeTSur), 0.5, 0.0)[0], 1e-9);

    _AX_BODY* pzCube = NewCubeBody({5, 0, 0});
    const std::vector<P3> vBefore = UvcPointsOnSurface(pzCube);
    ASSERT_EQ(0, ax_fxrtdr(m_adTol, 2));
    ASSERT_EQ(0, ax_fxswdrAll(2));
    ASSERT_EQ(0, ax_CheckRevSurfaceAll());
    ASSERT_EQ(0, ax_ModifyParamOfSurfAll(m_adTol));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzCube));
    ExpectSamePoints(vBefore, UvcPointsOnSurface(pzCube));
}

// A surface of revolution whose profile is a segment parallel to the axis
// becomes a cylinder.
TEST_F(SurfaceDirectionTest, RevolutionWithStraightProfileBecomesCylinder)
{
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzTSur = NewCylinder(6, -1, &pzBody);
    ASSERT_EQ(0, ax_CheckRevSurfaceInBody(El(pzBody)));
    int iForm = -5;
    ASSERT_EQ(0, ac_GetNbfType(GeomOf(pzTSur), &iForm));
    EXPECT_EQ(2, iForm);
}

// The box 2 x 3 x 1's faces run over [0, 1] x [0, 1]; their control
// polygons ask for [0, side] x [0, side]: the knots change, the surfaces'
// points under the uv-curves do not. Run again, nothing changes.
TEST_F(SurfaceDirectionTest, ParameterRangeByControlNet)
{
    _AX_BODY* pzBody = NewKernelBody();
    {
        BrepBodyBuilder zBuilder(pzBody);
        AddBox(zBuilder, {0, 0, 0}, {2, 3, 1});
    }
    const std::vector<P3> vBefore = UvcPointsOnSurface(pzBody);
    ASSERT_EQ(0, ax_ModifyParamOfSurfInBody(m_adTol, El(pzBody)));
    std::vector<double> vSpan;
    for (AX_ELEMENT* pzTSur : BrepListOf(El(pzBody), AX_LIST_BODY_TSUR)) {
        const NF_SURFACE* pz = GeomOf(pzTSur);
        const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
        const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
        EXPECT_NEAR(0.0, u0, 1e-12);
        EXPECT_NEAR(0.0, v0, 1e-12);
        // Each span is the length of the side it runs along.
        const P3 a = At(pz, u0, v0), b = At(pz, u1, v0), c = At(pz, u0, v1);
        EXPECT_NEAR(std::hypot(std::hypot(b[0] - a[0], b[1] - a[1]), b[2] - a[2]), u1, 1e-9);
        EXPECT_NEAR(std::hypot(std::hypot(c[0] - a[0], c[1] - a[1]), c[2] - a[2]), v1, 1e-9);
        vSpan.push_back(u1 * v1);
    }
    std::sort(vSpan.begin(), vSpan.end());
    const std::vector<double> vArea = {2, 2, 3, 3, 6, 6};
    ASSERT_EQ(vArea.size(), vSpan.size());
    for (size_t i = 0; i < vArea.size(); ++i)
        EXPECT_NEAR(vArea[i], vSpan[i], 1e-9);
    ExpectSamePoints(vBefore, UvcPointsOnSurface(pzBody));
    EXPECT_TRUE(CheckClosedShell(pzBody));
    ASSERT_EQ(0, ax_ModifyParamOfSurfInBody(m_adTol, El(pzBody)));
    ExpectSamePoints(vBefore, UvcPointsOnSurface(pzBody));
}

// A tabulated cylinder of unknown sweep: the cylinder's straight lines run
// along v, so the sweep is found along v and stored; code 1 (along u)
// swaps u and v, code 2 leaves it.
TEST_F(SurfaceDirectionTest, TabulatedCylinderSweepDirection)
{
    for (int iCode : {1, 2}) {
        SCOPED_TRACE(iCode);
        _AX_BODY* pzBody = nullptr;
        AX_ELEMENT* pzTSur = NewCylinder(7, -1, &pzBody);
        const std::vector<P3> vBefore = UvcPointsOnSurface(pzBody);
        ASSERT_EQ(0, ax_fxswdrInBody(El(pzBody), iCode));
        const P3 b = At(GeomOf(pzTSur), 0.5, 0.0);
        EXPECT_NEAR(iCode == 1 ? 2.0 : -2.0, b[0], 1e-9);
        EXPECT_NEAR(iCode == 1 ? 0.5 : 0.0, b[2], 1e-9);
        int iRot = -5;
        ASSERT_EQ(0, ac_GetNbfRotationParam(GeomOf(pzTSur), &iRot));
        EXPECT_EQ(iCode == 1 ? 0 : 1, iRot);
        ExpectSamePoints(vBefore, UvcPointsOnSurface(pzBody));
    }
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_fxswdr(nullptr, nullptr));
}

// The normal fix leaves the cylinder with normal direction 1 and keeps the
// surface's points under the uv-curves; a second run changes nothing.
TEST_F(SurfaceDirectionTest, NormalDirectionOfCylinder)
{
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzTSur = NewCylinder(2, 0, &pzBody);
    const std::vector<P3> vBefore = UvcPointsOnSurface(pzBody);
    ASSERT_EQ(0, ax_FixNormalDirectionOfRevolutionInBody(El(pzBody)));
    ExpectSamePoints(vBefore, UvcPointsOnSurface(pzBody));
    int iNormal = -5;
    ASSERT_EQ(0, ac_GetNbfNormalDirection(GeomOf(pzTSur), &iNormal));
    EXPECT_EQ(1, iNormal);
    const P3 a = At(GeomOf(pzTSur), 0.3, 0.4);
    ASSERT_EQ(0, ax_FixNormalDirectionOfRevolutionAll());
    const P3 b = At(GeomOf(pzTSur), 0.3, 0.4);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_FixNormalDirectionOfRevolutionInBody(nullptr));
}

// A body that was not loaded is loaded for the normal fix and saved back.
TEST_F(SurfaceDirectionTest, UnloadedBodyLoadedAndSavedBack)
{
    _AX_BODY* pzBody = NewCubeBody();
    UnloadCubes(pzBody);
    const int nLoad = TstCubeData::s_nLoad;
    ASSERT_EQ(0, ax_FixNormalDirectionOfRevolutionInBody(El(pzBody)));
    EXPECT_EQ(nLoad + 1, TstCubeData::s_nLoad);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    EXPECT_FALSE(pzRep->IsLoadedInVuq());
}

} // namespace
} // namespace srfdir_test
