/*
 * Exercises the surface approximation from three sides: the decision alone on synthetic nets, the
 * top-level entry on flat surfaces that must come back unchanged, and the colouring of a face
 * after a net was really replaced. The fixture clears the switches and sets model tolerance 0
 * before each test, because the decision reads both. The tests that go through the top-level entry
 * keep their surface in a body and fetch its pointer again after the call, so that they look at
 * whatever net it holds by then.
 */
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_apx/surface_approximation/st_DecideToApproximateSurface.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace axtest;

// A gently curved order-k net of nu x nv points over uniform clamped knots;
// iDouble > 0 doubles the interior u knot of that index, dSqueeze > 0 moves
// point (1, 1) next to point (0, 1).
NF_SURFACE* Net(int k, int nu, int nv, int iDouble = 0, double dSqueeze = 0.0)
{
    // Returns n + k knots: k zeros, n - k evenly spaced interior values, k ones. For k = 4 and n =
    // 10 the interior runs 1/7 to 6/7 and the vector has 14 entries.
    auto Knots = [k](int n, int iDbl) {
        std::vector<double> v(k, 0.0);
        const int nInner = n - k;
        std::vector<double> inner;
        for (int i = 1; i <= nInner; ++i)
            inner.push_back(static_cast<double>(i) / (nInner + 1));
        // Doubling overwrites a knot instead of inserting one, so the count still fits the net.
        // With index 3 of six interior knots, 4/7 becomes a second 3/7. Index 0 means no doubling,
        // and an index past the end is ignored.
        if (iDbl > 0 && iDbl < static_cast<int>(inner.size()))
            inner[iDbl] = inner[iDbl - 1];
        v.insert(v.end(), inner.begin(), inner.end());
        v.insert(v.end(), k, 1.0);
        return v;
    };
    // The u index runs fastest, so point (i, j) starts at (i + j * nu) * 4. The weights are 1, so
    // the homogeneous coordinates equal the plain ones.
    std::vector<double> vdCpnt;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i)
            vdCpnt.insert(vdCpnt.end(), {static_cast<double>(i), static_cast<double>(j),
                                         0.1 * std::sin(0.3 * i) * std::cos(0.2 * j), 1.0});
    if (dSqueeze > 0.0) {
        // Point (0, 1) lies at (0, 1, 0) because sin(0) is 0, so the moved point is exactly
        // dSqueeze away from it. Its other neighbours stay at least about one unit off, which
        // leaves a single close pair in the net.
        double* q = &vdCpnt[(1 + 1 * nu) * 4];
        q[0] = dSqueeze, q[1] = 1.0, q[2] = 0.0;
    }
    const std::vector<double> vdU = Knots(nu, iDouble), vdV = Knots(nv, 0);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(k, k, nu, nv, vdCpnt.data(), vdU.data(), vdV.data(), &pz));
    // All weights are 1, so both directions are flagged as not rational.
    pz->uratflg = pz->vratflg = 0;
    // The caller owns the net and releases it with nfFreNbf.
    return pz;
}

class SurfaceApproximationTest : public BrepBodyFixture {
protected:
    QrvSwitchScope m_zSwitches;
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ax_ClearAllSwitch();
        // This is the distance the decision uses for coincident control points. The squeezes of
        // 0.0005 and 0.002 in the table lie on either side of it.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
    }
};

TEST_F(SurfaceApproximationTest, TheDecisionFollowsTheSwitchesAndTheNet)
{
    // nu sets the points in u, while v gets at most 10. iDouble and dSqueeze go straight to Net,
    // and the switches listed are the ones set for that row.
    struct Case {
        const char* acName;
        int k, nu, iDouble;
        double dSqueeze;
        std::vector<std::pair<int, int>> vSwitch;
        int iWant;
    };
    // At order 4 an interior knot may occur 4 - 3 = 1 time by default, so a double knot requires
    // approximation. With required continuity 1 it may occur 4 - 1 - 1 = 2 times and passes. The
    // row without switches combines a heavy net, a double knot and a close pair to show that none
    // of them counts while the decision is off.
    const Case aCase[] = {
        {"plain cubic net", 4, 10, 0, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_NOT_NEEDED},
        {"51 points in u", 4, 51, 0, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_MANY_CPT},
        {"51 points, many ignored", 4, 51, 0, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}, {AX_SW_IGNORE_MANY_CPT, 1}},
         ST_APX_NOT_NEEDED},
        {"double knot, C2 required", 4, 10, 3, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_REQUIRED},
        {"double knot, C1 required", 4, 10, 3, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}, {AX_SW_REQUIRED_SRF_CONTINUITY, 1}},
         ST_APX_NOT_NEEDED},
        {"double knot, knot test off", 4, 10, 3, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}, {AX_SW_NO_CHK_KNOT_DUP, 1}},
         ST_APX_NOT_NEEDED},
        {"double knot, only the curve bit", 4, 10, 3, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}, {AX_SW_NO_CHK_KNOT_DUP, 2}},
         ST_APX_REQUIRED},
        {"no switch, no limit: never", 4, 51, 3, 0.0005, {}, ST_APX_NOT_NEEDED},
        {"order above the limit", 4, 10, 0, 0.0, {{AX_SW_APX_LMT_SRF_ORD, 3}}, ST_APX_REQUIRED},
        {"order at the limit", 4, 10, 0, 0.0, {{AX_SW_APX_LMT_SRF_ORD, 4}}, ST_APX_NOT_NEEDED},
        {"coincident points", 4, 10, 0, 0.0005, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_REQUIRED},
        {"coincident points, test off", 4, 10, 0, 0.0005, {{AX_SW_APPROXIMATE_SRF, 1}, {AX_SW_NO_CHK_CPT_DUP, 1}},
         ST_APX_NOT_NEEDED},
        {"points apart by more than the tolerance", 4, 10, 0, 0.002, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_NOT_NEEDED},
        {"a single Bezier patch skips the knot test", 4, 4, 0, 0.0, {{AX_SW_APPROXIMATE_SRF, 1}}, ST_APX_NOT_NEEDED},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Switches left from the row before would change the outcome, so each row starts from
        // none.
        ax_ClearAllSwitch();
        for (const auto& s : c.vSwitch)
            ax_SetSwitch(s.first, s.second);
        // The v count is capped at nu so that the 4-point row is 4 x 4 and has no interior knots
        // in either direction.
        NF_SURFACE* pz = Net(c.k, c.nu, 10 > c.nu ? c.nu : 10, c.iDouble, c.dSqueeze);
        // No decision has the value -1, so an output that was not written shows up as a mismatch.
        int iDecision = -1;
        EXPECT_EQ(0, DecideToApproximateSurface(pz, &iDecision));
        EXPECT_EQ(c.iWant, iDecision);
        nfFreNbf(&pz);
    }
    EXPECT_EQ(1, DecideToApproximateSurface(nullptr, nullptr));
}

TEST_F(SurfaceApproximationTest, PlanesAreLeftAsTheyAre)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    // The type is set on the record itself, so that the surface counts as an analytic plane and
    // not as a plain net.
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_PLANE));
    // A copy of the 2 x 2 points with four values each. It is taken before the call because the
    // net may be replaced, and it is compared exactly, without a tolerance.
    const std::vector<double> vdBefore(pz->cpnt, pz->cpnt + 16);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int iMode : {0, 1}) {
        // With this switch on, an unchanged net cannot be put down to the approximation being
        // turned off.
        ax_SetSwitch(AX_SW_APPROXIMATE_SRF, 1);
        EXPECT_EQ(0, ax_ApproximateSurface(adTol, iMode, pTSur));
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        EXPECT_EQ(vdBefore, std::vector<double>(pz->cpnt, pz->cpnt + 16));
    }
    EXPECT_EQ(1, ax_ApproximateSurface(adTol, 0, nullptr));
    EXPECT_EQ(1, ax_ApproximateCreasedSurface(pTSur, nullptr));
}

// A plain net that needs nothing in repair mode keeps its net when the
// segment removal finds nothing; without the net approximations linked the
// path refuses with a code and still changes nothing.
TEST_F(SurfaceApproximationTest, APlainNetWithoutNeedKeepsItsGeometry)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    // The same flat geometry as in the plane test, but typed as general, so it takes the path of
    // the plain nets.
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const int iRc = ax_ApproximateSurface(adTol, 0, pTSur);
    EXPECT_EQ(0, iRc);
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(2, pz->ucpnt);
    EXPECT_EQ(2, pz->vcpnt);
}

}  // namespace

namespace {

// A flat 51 x 10 cubic net: far more points than its plane needs, so the
// approximation is taken; the colour variable then marks the first face.
TEST_F(SurfaceApproximationTest, TheColourVariableMarksTheApproximatedFace)
{
    // Only a positive number marks the face. An unset variable, zero and a negative number must
    // leave its colour alone.
    struct Case {
        const char* acValue;  // null: unset
        bool bMarked;
    };
    const Case aCase[] = {{"7", true}, {nullptr, false}, {"0", false}, {"-3", false}};
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "unset");
        ax_ClearAllSwitch();
        ax_SetSwitch(AX_SW_APPROXIMATE_SRF, 1);
        // Set for every row, so the rows differ in the colour variable alone.
        ax_SetSwitch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS, 1);
        // The variable changes between rows within one process, so the expectations hold only if
        // its value is read afresh for each approximation.
        if (c.acValue != nullptr)
            setenv("JQ_CHANGE_COL_OF_APX_FACE", c.acValue, 1);
        else
            unsetenv("JQ_CHANGE_COL_OF_APX_FACE");
        // Each row builds its own cube, since the row before has already approximated and perhaps
        // coloured its face.
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        AX_ELEMENT* pTSur = zCube.vTSur[0];
        // The plane (u, v, 0) itself as a dense net, so two points a side
        // hold it exactly.
        const geotest::SurfacePtr pNet = geotest::DensePlaneNet();
        ASSERT_NE(nullptr, pNet);
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pNet.get()));
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        // Set on the stored surface after the update, so that the dense flat net is handled as a
        // plain net.
        pz->type = NF_TYPE_GENERAL;
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_GetTSurFirstFace(pTSur, &pFace));
        // The colour before the call is what the unmarked rows must still read afterwards.
        int iBefore = -1;
        ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 4, &iBefore));

        EXPECT_EQ(0, ax_ApproximateSurface(adTol, 0, pTSur));
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        // 51 points lie just above the decision's limit of 50, so the net counts as heavy even in
        // repair mode.
        EXPECT_LT(pz->ucpnt, 51) << "the flat net is approximated";
        int iAfter = -1;
        ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 4, &iAfter));
        // What colour 7 reads back as, from a face given it directly.
        AX_ELEMENT* pOther = zCube.vFace[0] != pFace ? zCube.vFace[0] : zCube.vFace[1];
        ASSERT_EQ(0, ax_SetFaceDispAttr(pOther, 4, 7));
        int iSeven = -1;
        ASSERT_EQ(0, ax_GetFaceDispAttr(pOther, 4, &iSeven));
        // The read-back value is compared instead of a literal 7, so the test does not depend on
        // how a colour is stored.
        EXPECT_EQ(c.bMarked ? iSeven : iBefore, iAfter);
    }
    // The environment outlives the test, so the variable is removed for whatever runs next in the
    // process.
    unsetenv("JQ_CHANGE_COL_OF_APX_FACE");
}

}  // namespace
