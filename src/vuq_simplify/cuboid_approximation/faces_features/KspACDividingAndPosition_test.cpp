// Dividing parameters snapped to vertices and planar faces moved along
// their axis, on bodies built with the kernel's creators.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACDividingAndPosition.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// With these values the distance limit of the snapping is min(0.2, 0.5 * 1.0) = 0.2. Tests that
// need another limit overwrite the two fields it is made from.
SP_APPROXIMATE_CUBOID_OPTION DividingOptions()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.1;
    z.m_dParamA = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dParamB = 0.1;
    return z;
}

// Holds a plain box for the snapping and revolution tests and the model tolerances. Tests that
// move a face build their own cuboid, because they need faces that are typed as planes.
class DividingAndPositionTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A 3 x 2 x 1 cuboid of the kernel's creator, whose faces are planes;
    // its top lies at z = 1.
    AX_ELEMENT* CuboidTop()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        EXPECT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        return pzTop;
    }
    // Reads the position back from the face's surface, so a test sees what was really stored in
    // the model and not what was asked for.
    static double OriginOnAxis(AX_ELEMENT* pzFace, int eAxis)
    {
        double adOrigin[3] = {};
        EXPECT_EQ(0, GetFacePlaneDataFromNbf(pzFace, nullptr, nullptr, adOrigin));
        return adOrigin[eAxis];
    }
    // The pointer is the model's own, not a copy. Comparing it before and after a call shows
    // whether the surface was exchanged.
    static NF_SURFACE* Surface(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &p));
        return p;
    }
    steptest::PlainBox m_zBox;
    double m_adTol[3] = {};
};

// First a wrong axis, which must leave the top at z = 1, then a real move along z to 1.5.
TEST_F(DividingAndPositionTest, PlanarFaceMovesAlongItsOwnAxisOnly)
{
    AX_ELEMENT* const pzTop = CuboidTop();
    ASSERT_NE(nullptr, pzTop);
    QrvErrorLogScope zLog;
    const double adOther[3] = {5, 5, 5};
    EXPECT_EQ(-1, st_AdjustFacePlanePos(pzTop, 0, adOther)) << "the top's axis is z";
    EXPECT_NEAR(1.0, OriginOnAxis(pzTop, 2), 1e-12);

    // The values 9 on x and y lie far outside the cuboid, so any use of them would show up in the
    // result.
    const double adTarget[3] = {9, 9, 1.5};
    const int iRc = st_AdjustFacePlanePos(pzTop, 2, adTarget);
    EXPECT_NEAR(1.5, OriginOnAxis(pzTop, 2), 1e-12) << "only the coordinate on the axis is used";
    int eAxis = -1;
    ASSERT_EQ(0, GetFacePlaneDataFromNbf(pzTop, &eAxis, nullptr, nullptr));
    EXPECT_EQ(2, eAxis);
    // The edges and vertices follow once their cleaning is built; until
    // then the move is never reported as done.
    if (QrvErrorLogScope::Has("st_CleanEdgeAndVertexPosOnFace", "not available")) {
        EXPECT_EQ(99, iRc);
    } else {
        EXPECT_EQ(0, iRc);
    }
}

// Half a tolerance away counts as in place: the surface pointer must stay the same and the origin
// must stay at 1. The result code is left unchecked, since the cleaning of edges runs in this case
// too and has its own outcome.
TEST_F(DividingAndPositionTest, FaceAlreadyInPlaceKeepsItsSurface)
{
    AX_ELEMENT* const pzTop = CuboidTop();
    ASSERT_NE(nullptr, pzTop);
    NF_SURFACE* const pzBefore = Surface(pzTop);
    const double adTarget[3] = {0, 0, 1 + 0.5 * m_adTol[1]};
    QrvErrorLogScope zLog;
    st_AdjustFacePlanePos(pzTop, 2, adTarget);
    EXPECT_EQ(pzBefore, Surface(pzTop));
    EXPECT_NEAR(1.0, OriginOnAxis(pzTop, 2), 1e-12);
}

// Asking for 99 instead of -1 pins down that a curved face ends in a raised and logged failure,
// not in the quiet refusal given for another axis.
TEST_F(DividingAndPositionTest, CurvedFaceIsNoPlaneToMove)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::GroovedShaft z = steptest::AddGroovedShaft(b);
    QrvErrorLogScope zLog;
    const double adTarget[3] = {0, 0, 0};
    EXPECT_EQ(99, st_AdjustFacePlanePos(z.pzBottom, 0, adTarget));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AdjustFacePlanePos", ""));
}

// On the plane bottom face the normals never turn, so a parameter within a
// third of the range (fourteen threes) of a vertex takes the vertex's.
TEST_F(DividingAndPositionTest, ParametersSnapToNearVerticesOfAPlaneAndAreSorted)
{
    AX_ELEMENT* const pzFace = m_zBox.Face(0);
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = DividingOptions();
    // Both directions are run, so that mixing up u and v in the callee would show.
    for (int eDir : {0, 1}) {
        SCOPED_TRACE(eDir);
        double dMin = 0, dMax = 0;
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(m_adTol, pzFace, eDir, nullptr, &dMin, &dMax));
        const double R = dMax - dMin;
        ASSERT_GT(R, 0.5);
        // The vertices of the rectangle lie on both ends of the range.
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
        std::vector<double> vComp;
        for (AX_ELEMENT* pzVertex : TakeArray(nVertex, apzVertex)) {
            double dGap = 0, adUv[2] = {};
            ASSERT_EQ(0, ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv));
            vComp.push_back(adUv[eDir]);
        }
        // Four vertices at the two ends of the range are what the expected values below rest on;
        // these checks stop the test early if the box is ever built differently.
        ASSERT_EQ(4u, vComp.size());
        const double dLow = *std::min_element(vComp.begin(), vComp.end());
        const double dHigh = *std::max_element(vComp.begin(), vComp.end());
        ASSERT_NEAR(dMin, dLow, 1e-6);
        ASSERT_NEAR(dMax, dHigh, 1e-6);

        // As shares of the range, the input is 0.5, 0.9, 0.2 and 0.34. The second is 0.1 from the
        // upper end and snaps to 1, the third is 0.2 from the lower end and snaps to 0. The others
        // are 0.5 and 0.34 from their nearest end, beyond the reach of 0.3333, and stay. Sorted,
        // this gives 0, 0.34, 0.5 and 1.
        double adParam[] = {dLow + 0.5 * R, dHigh - 0.1 * R, dLow + 0.2 * R, dLow + 0.34 * R};
        ASSERT_EQ(0, st_AdjustDividingParameter(pzFace, &zOpt, eDir, 4, adParam));
        const double adWant[] = {dLow, dLow + 0.34 * R, dLow + 0.5 * R, dHigh};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(adWant[i], adParam[i], 1e-9) << i;
    }
}

// A box has no surface of revolution: the adjustment cuts and merges
// nothing and keeps its six faces.
TEST_F(DividingAndPositionTest, RevolutionEdgesLeaveABoxAlone)
{
    // Besides the unchanged face count, a null body must come back as 99 and not crash.
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = DividingOptions();
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzBody = BodyElement(m_zBox);
    EXPECT_EQ(0, st_AdjustDividingEdgeOfRevolutionSurfAllInBody(pzBody, &zOpt));
    EXPECT_EQ(6u, axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(99, st_AdjustDividingEdgeOfRevolutionSurfAllInBody(nullptr, &zOpt));
}

} // namespace

namespace {

// On the groove's cylinder (radius 1.5) the normals turn with the angle:
// a parameter whose normal is off the vertex's by less than 2.5 degrees
// snaps; up to 20 degrees only when the two points are nearer than the
// distance limit (the chord 2 r sin(a / 2)); beyond, it stays.
TEST_F(DividingAndPositionTest, ParametersOnACylinderSnapByNormalAngleAndDistance)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::GroovedShaft z = steptest::AddGroovedShaft(b);
    AX_ELEMENT* const pzFace = z.pzBottom;
    ASSERT_NE(nullptr, pzFace);
    NF_SURFACE* const pzSurface = Surface(pzFace);
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
    std::vector<std::array<double, 2>> vUv;
    for (AX_ELEMENT* pzVertex : TakeArray(nVertex, apzVertex)) {
        double dGap = 0;
        std::array<double, 2> adUv{};
        ASSERT_EQ(0, ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv.data()));
        vUv.push_back(adUv);
    }
    ASSERT_FALSE(vUv.empty());
    // Evaluates the point and the normal at a parameter pair. The lambda returns nothing because a
    // fatal assertion needs a void function.
    auto Normal = [&](const double adUv[2], double adPoint[3], double adNormal[3]) {
        ASSERT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurface, adUv, adPoint, nullptr, nullptr, adNormal));
    };
    // The cosine is clamped to [-1, 1], since rounding can push it slightly outside for equal
    // normals, where acos would give NaN.
    auto Angle = [&](const double a[3], const double c[3]) {
        const double d = (a[0] * c[0] + a[1] * c[1] + a[2] * c[2]) /
                         std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
        return std::acos(std::max(-1.0, std::min(1.0, d)));
    };
    // The angular direction is the one along which the normal turns.
    double adP[3], adN0[3], adN1[3];
    // The first vertex is the reference: the angles below are measured from its normal, and a
    // snapped parameter must equal its value.
    Normal(vUv[0].data(), adP, adN0);
    int eDir = -1;
    double dMin = 0, dMax = 0;
    // Tries each direction with a step of 5 percent of the range, taken towards the farther end so
    // that it stays on the face. Along the cylinder's axis the normal does not change, so that
    // direction fails the test. The loop stops at the first hit, which leaves dMin and dMax
    // holding the range of the direction found.
    for (int k = 0; k < 2 && eDir < 0; ++k) {
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(m_adTol, pzFace, k, nullptr, &dMin, &dMax));
        double adUv[2] = {vUv[0][0], vUv[0][1]};
        adUv[k] += (adUv[k] - dMin < dMax - adUv[k] ? 0.05 : -0.05) * (dMax - dMin);
        Normal(adUv, adP, adN1);
        if (Angle(adN0, adN1) > 1e-3)
            eDir = k;
    }
    ASSERT_GE(eDir, 0);
    const double dBase = vUv[0][static_cast<size_t>(eDir)];
    // Points from the reference vertex into the range, so that the parameters built from it lie on
    // the face.
    const double dSense = dBase - dMin < dMax - dBase ? 1.0 : -1.0;
    // Slightly less than the third of the range that the callee allows, so a case that stays does
    // so because of its angle or distance and not because the vertex is out of reach.
    const double dReach = (dMax - dMin) * 0.33;
    // The parameter whose normal is off by dDeg from the vertex's.
    auto ParamAt = [&](double dDeg) {
        // Bisection for the wanted angle. It relies on the angle growing steadily from 0 across
        // the bracket and on dDeg being reached within it. Sixty halvings shrink the bracket below
        // what a double can resolve.
        double lo = 0, hi = dReach;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            double adUv[2] = {vUv[0][0], vUv[0][1]};
            adUv[eDir] = dBase + dSense * mid;
            Normal(adUv, adP, adN1);
            (Angle(adN0, adN1) < dDeg * M_PI / 180 ? lo : hi) = mid;
        }
        return dBase + dSense * 0.5 * (lo + hi);
    };
    // The straight distance between two points 10 degrees apart on radius 1.5.
    const double dChord10 = 2 * 1.5 * std::sin(5 * M_PI / 180); // 0.2615
    struct Case {
        double dDeg, dLimit;
        bool bSnaps;
    };
    // At 1 degree the chord is about 0.026, more than the limit of 0.01, so the angle alone
    // decides. At 10 degrees the limit lies 0.01 above and then 0.01 below the chord of 0.2615,
    // which flips the result. At 25 degrees the chord is about 0.65, far inside the limit of 10,
    // and the parameter still stays.
    const Case aCase[] = {
        {1, 0.01, true}, {10, dChord10 + 0.01, true}, {10, dChord10 - 0.01, false}, {25, 10, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dDeg);
        SCOPED_TRACE(c.dLimit);
        SP_APPROXIMATE_CUBOID_OPTION zOpt = DividingOptions();
        zOpt.m_dFilletParam1 = c.dLimit;
        // Half of 100 is larger than the limits used here, so the case's own limit is the one that
        // takes effect.
        zOpt.m_dParamA = 100;
        const double t = ParamAt(c.dDeg);
        double adParam[1] = {t};
        ASSERT_EQ(0, st_AdjustDividingParameter(pzFace, &zOpt, eDir, 1, adParam));
        EXPECT_NEAR(c.bSnaps ? dBase : t, adParam[0], 1e-12);
    }
}

} // namespace
