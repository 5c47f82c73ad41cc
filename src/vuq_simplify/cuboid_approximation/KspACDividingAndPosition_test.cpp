// Dividing parameters snapped to vertices and planar faces moved along
// their axis, on bodies built with the kernel's creators.
#include "vuq_simplify/cuboid_approximation/KspACDividingAndPosition.h"
#include "vuq_simplify/cuboid_approximation/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// Shared by the snapping test and the revolution test. The braces initialise the whole structure,
// so members not set here are not left indeterminate.
SP_APPROXIMATE_CUBOID_OPTION DividingOptions()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.1;
    z.m_dParamA = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dParamB = 0.1;
    return z;
}

// Each test starts with a plain box in the body and the model's tolerances in m_adTol. Tests that
// need a plane at a known height or a curved face add their own solid to that body.
class DividingAndPositionTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // tolerances that were not read.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A 3 x 2 x 1 cuboid of the kernel's creator, whose faces are planes;
    // its top lies at z = 1.
    AX_ELEMENT* CuboidTop()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        // EXPECT is used because ASSERT cannot return from a function that has a result; the
        // callers therefore test the returned face for null themselves.
        EXPECT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        return pzTop;
    }
    // Reads the origin from the face's present surface at each call, so it shows where a move has
    // left the plane. The axis is used as an index and must be 0, 1 or 2.
    static double OriginOnAxis(AX_ELEMENT* pzFace, int eAxis)
    {
        double adOrigin[3] = {};
        EXPECT_EQ(0, GetFacePlaneDataFromNbf(pzFace, nullptr, nullptr, adOrigin));
        return adOrigin[eAxis];
    }
    // Gives the address of the surface, so that a test can tell a surface left alone from one that
    // was replaced.
    static NF_SURFACE* Surface(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &p));
        return p;
    }
    steptest::PlainBox m_zBox;
    double m_adTol[3] = {};
};

TEST_F(DividingAndPositionTest, PlanarFaceMovesAlongItsOwnAxisOnly)
{
    AX_ELEMENT* const pzTop = CuboidTop();
    ASSERT_NE(nullptr, pzTop);
    QrvErrorLogScope zLog;
    // Each component differs from the top's height of 1, so a move made in spite of the wrong axis
    // would show in the check of z below.
    const double adOther[3] = {5, 5, 5};
    EXPECT_EQ(-1, st_AdjustFacePlanePos(pzTop, 0, adOther)) << "the top's axis is z";
    EXPECT_NEAR(1.0, OriginOnAxis(pzTop, 2), 1e-12);

    // Along z the top goes from 1 to 1.5; the two 9s stand in the components of the other axes.
    const double adTarget[3] = {9, 9, 1.5};
    const int iRc = st_AdjustFacePlanePos(pzTop, 2, adTarget);
    // The position is checked ahead of the return code, because the plane is expected at 1.5 even
    // when the call ends with 99.
    EXPECT_NEAR(1.5, OriginOnAxis(pzTop, 2), 1e-12) << "only the coordinate on the axis is used";
    int eAxis = -1;
    // The axis is read again to show that the moved plane still faces along z.
    ASSERT_EQ(0, GetFacePlaneDataFromNbf(pzTop, &eAxis, nullptr, nullptr));
    EXPECT_EQ(2, eAxis);
    // The edges and vertices follow once their cleaning is built; until
    // then the move is never reported as done.
    if (QrvErrorLogScope::Has("st_CleanEdgeAndVertexPosOnFace", "not available")) {
        EXPECT_EQ(99, iRc);
    } else {
        // With the cleaning at hand the same move has to succeed, so the test holds in either
        // state.
        EXPECT_EQ(0, iRc);
    }
}

TEST_F(DividingAndPositionTest, FaceAlreadyInPlaceKeepsItsSurface)
{
    AX_ELEMENT* const pzTop = CuboidTop();
    ASSERT_NE(nullptr, pzTop);
    NF_SURFACE* const pzBefore = Surface(pzTop);
    // The target is off by half of m_adTol[1], a difference small enough to count as being in
    // place.
    const double adTarget[3] = {0, 0, 1 + 0.5 * m_adTol[1]};
    QrvErrorLogScope zLog;
    st_AdjustFacePlanePos(pzTop, 2, adTarget);
    // Comparing addresses is stricter than comparing heights: a new surface built at z = 1 would
    // pass the next check but not this one.
    EXPECT_EQ(pzBefore, Surface(pzTop));
    EXPECT_NEAR(1.0, OriginOnAxis(pzTop, 2), 1e-12);
}

TEST_F(DividingAndPositionTest, CurvedFaceIsNoPlaneToMove)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::GroovedShaft z = steptest::AddGroovedShaft(b);
    QrvErrorLogScope zLog;
    const double adTarget[3] = {0, 0, 0};
    // A face that is no plane is an error with a log entry, whereas a plane with another axis gave
    // just -1 above.
    EXPECT_EQ(99, st_AdjustFacePlanePos(z.pzBottom, 0, adTarget));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AdjustFacePlanePos", ""));
}

// On the plane bottom face the normals never turn, so a parameter within a
// third of the range (fourteen threes) of a vertex takes the vertex's.
TEST_F(DividingAndPositionTest, ParametersSnapToNearVerticesOfAPlaneAndAreSorted)
{
    AX_ELEMENT* const pzFace = m_zBox.Face(0);
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = DividingOptions();
    // Both parameter directions are tried, as the range and the vertex component used depend on
    // eDir.
    for (int eDir : {0, 1}) {
        SCOPED_TRACE(eDir);
        double dMin = 0, dMax = 0;
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(m_adTol, pzFace, eDir, nullptr, &dMin, &dMax));
        const double R = dMax - dMin;
        // The range must be wide enough for the fractions of R used below to stand well apart from
        // the 1e-9 allowed in the comparison.
        ASSERT_GT(R, 0.5);
        // The vertices of the rectangle lie on both ends of the range.
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
        std::vector<double> vComp;
        for (AX_ELEMENT* pzVertex : TakeArray(nVertex, apzVertex)) {
            // Each vertex is expressed in the face's own uv parameters, and only the component
            // along eDir is kept. The four corners thus give two values at each end of the range.
            double dGap = 0, adUv[2] = {};
            ASSERT_EQ(0, ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv));
            vComp.push_back(adUv[eDir]);
        }
        ASSERT_EQ(4u, vComp.size());
        const double dLow = *std::min_element(vComp.begin(), vComp.end());
        const double dHigh = *std::max_element(vComp.begin(), vComp.end());
        // The expected results are built from the vertex values, so these must first be shown to
        // agree with the range that R was taken from.
        ASSERT_NEAR(dMin, dLow, 1e-6);
        ASSERT_NEAR(dMax, dHigh, 1e-6);

        // With dLow = 0 and R = 3 the input is 1.5, 2.7, 0.6, 1.02 and the reach just under 1. So
        // 0.6 goes to 0 and 2.7 to 3, while 1.02 lies barely out of reach and stays, as does 1.5.
        // Sorted, this gives 0, 1.02, 1.5, 3.
        double adParam[] = {dLow + 0.5 * R, dHigh - 0.1 * R, dLow + 0.2 * R, dLow + 0.34 * R};
        ASSERT_EQ(0, st_AdjustDividingParameter(pzFace, &zOpt, eDir, 4, adParam));
        const double adWant[] = {dLow, dLow + 0.34 * R, dLow + 0.5 * R, dHigh};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(adWant[i], adParam[i], 1e-9) << i;
    }
}

TEST_F(DividingAndPositionTest, RevolutionEdgesRefuseUntilTheirStepsExist)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = DividingOptions();
    QrvErrorLogScope zLog;
    const int iRc = st_AdjustDividingEdgeOfRevolutionSurfAllInBody(BodyElement(m_zBox), &zOpt);
    // The first return code is judged only while the dividing step reports itself as not
    // available; it must then be passed on as 99.
    if (QrvErrorLogScope::Has("st_DivideRevolutionSurfAtFixedAngleAllInBody", "not available")) {
        EXPECT_EQ(99, iRc);
    }
    // A null body has to fail whether or not that step is available, so this check stands outside
    // the condition.
    EXPECT_EQ(99, st_AdjustDividingEdgeOfRevolutionSurfAllInBody(nullptr, &zOpt));
}

} // namespace
