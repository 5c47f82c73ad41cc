/*
 * Drives the analytic-form healing steps on a body holding one cube, whose first surface or first
 * edge is given a net, type or circle that the step should react to. The geometry tests build the
 * cube in the fixture, swap in a shape with a Give helper or a bare type change, run the step on
 * the body or the element, and read the type, order or whole record back. The size-range tests
 * also go through QRV_SIZE_RANGE, which is shared by the whole process, so they unset it at the
 * end.
 */
#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using namespace axtest;

// Surface() looks the record up on each call instead of caching a pointer, so a test reads
// whatever the element holds after a step or an update has replaced its geometry.
class AnalyticFormStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        m_pTSur = m_zCube.vTSur[0];
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    NF_SURFACE* Surface() const
    {
        // EXPECT is used because a fatal ASSERT cannot sit in a function that returns a value. A
        // failed lookup is recorded and the pointer handed back as it stands.
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(m_pTSur, &pz));
        return pz;
    }
    // A cylinder net widened after its form was attached, so that the form
    // no longer describes it.
    void GiveWidenedCylinder()
    {
        NF_CYLINDER z{};
        z.type = NF_TYPE_CYLINDER;
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = 0.0, z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
        // Half a cylinder of radius 2, from angle 0 to pi and height 0 to 3.
        z.rad = 2.0, z.bgnang = 0.0, z.endang = M_PI, z.botheight = 0.0, z.topheight = 3.0;
        NF_SURFACE* pzNet = nullptr;
        ASSERT_EQ(0, gm_CnvCylinderToNURB(1, 1, &z, &pzNet));
        ASSERT_EQ(0, ax_UpdateTSurGeometry(m_pTSur, pzNet));
        nfFreNbf(&pzNet);
        NF_SURFACE* pz = Surface();
        ASSERT_EQ(NF_TYPE_CYLINDER, pz->type);
        void* pForm = nullptr;
        // The form is asked for while the net still is a true cylinder; the points move only
        // afterwards.
        ASSERT_EQ(0, ac_GetNbfAnalytic(pz, &pForm));
        // Points are stored as four numbers, x, y, z and weight. Scaling x and y by 1.5 and
        // leaving the weight alone takes the net's radius from 2 to 3, while the type still says
        // cylinder.
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
            pz->cpnt[4 * i] *= 1.5, pz->cpnt[4 * i + 1] *= 1.5;
    }
    // A short cone of the given half angle.
    void GiveCone(double dDegrees)
    {
        NF_CONE z{};
        z.type = NF_TYPE_CONE;
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = 0.0, z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
        // The angle is turned from degrees into radians. The height is only 0.01, because near 90
        // degrees the radius grows fast: at 89 degrees the tangent is about 57.3, so the radius
        // changes by about 0.57 over that height.
        z.apxang = dDegrees / 57.29577951308232, z.bgnang = 0.0, z.endang = M_PI, z.topheight = 0.02,
        z.botheight = 0.01;
        NF_SURFACE* pzCone = nullptr;
        ASSERT_EQ(0, gm_CnvConeToNURB(0, 1, &z, &pzCone));
        ASSERT_EQ(0, ax_UpdateTSurGeometry(m_pTSur, pzCone));
        nfFreNbf(&pzCone);
        // The net must start out typed as a cone, or a later general type would prove nothing
        // about the step.
        ASSERT_EQ(NF_TYPE_CONE, Surface()->type);
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pTSur = nullptr;
};

// A cylinder net widened after its form was attached: the form no longer
// describes it, and only a mask with the cylinder bit drops its type.
TEST_F(AnalyticFormStepTest, TheKindMaskChoosesWhatIsValidated)
{
    // Bit 1 is the cylinder bit, so 2 and 6 (2 + 4, cylinders and cones) reach the surface, while
    // 1, 16 and 8 select other kinds and must leave it typed.
    struct Case {
        int iMask;
        bool bDropped;
    } const aCase[] = {{2, true}, {6, true}, {1, false}, {16, false}, {8, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iMask);
        // The cylinder is built anew for each mask, since a case that drops the type leaves a
        // general net behind.
        GiveWidenedCylinder();
        EXPECT_EQ(0, ax_ValidateAnalyticSurfaceInBody(Body(), c.iMask));
        EXPECT_EQ(c.bDropped ? NF_TYPE_GENERAL : NF_TYPE_CYLINDER, Surface()->type);
    }
}

// A plain bilinear net is raised to order 3 in u; one typed as a plane is
// not touched.
TEST_F(AnalyticFormStepTest, LinearNetsAreRaisedUnlessPlanes)
{
    // The plane has to come first: the general case raises the order in u to 3, and the check for
    // order 2 would then fail on a following pass.
    for (int iType : {NF_TYPE_PLANE, NF_TYPE_GENERAL}) {
        SCOPED_TRACE(iType);
        ASSERT_EQ(0, ac_SetNbfType(Surface(), iType));
        ASSERT_EQ(2, Surface()->uord);
        EXPECT_EQ(0, st_CheckOneTSur(m_pTSur));
        EXPECT_EQ(iType == NF_TYPE_GENERAL ? 3 : 2, Surface()->uord);
        EXPECT_EQ(2, Surface()->vord);
    }
}

// A quarter circle of radius 1 about (cx, 0, 0) as the first edge's curve.
void GiveCircle(AX_ELEMENT* pEdge, double cx)
{
    // Cosine of 45 degrees, the middle weight of a quarter circle. The points are homogeneous, so
    // the corner (cx + 1, 1) is stored multiplied by w.
    const double w = std::sqrt(0.5);
    const double adCpnt[12] = {cx + 1, 0, 0, 1, (cx + 1) * w, w, 0, w, cx, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pz));
    ASSERT_EQ(0, ac_SetNbcType(pz, NW_TYPE_CIRCLE));
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
    nwFreNbs(&pz);
}

TEST_F(AnalyticFormStepTest, CirclesCentredOutOfRangeLoseTheirType)
{
    // With the default bound of 1000000 a centre at 2000000 is outside and one at 999999 inside. A
    // bound of 3000000 takes the first centre back in, and 100.5 puts even 200 outside.
    struct Case {
        const char* acRange;  // null: unset
        double cx;
        int iWant;
    } const aCase[] = {{nullptr, 2000000.0, NW_TYPE_GENERAL},
                       {nullptr, 999999.0, NW_TYPE_CIRCLE},
                       {"3000000", 2000000.0, NW_TYPE_CIRCLE},
                       {"100.5", 200.0, NW_TYPE_GENERAL}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.cx);
        // The body form takes no range argument, so the variable has to be in place before it is
        // called.
        if (c.acRange != nullptr)
            setenv("QRV_SIZE_RANGE", c.acRange, 1);
        else
            unsetenv("QRV_SIZE_RANGE");
        // A fresh circle for each case, because an earlier one may have lost its type.
        GiveCircle(m_zCube.vEdge[0], c.cx);
        EXPECT_EQ(0, ax_AvoidAnalyticDataOutOfRangeInBody(Body()));
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pz));
        EXPECT_EQ(c.iWant, pz->type);
    }
    unsetenv("QRV_SIZE_RANGE");
    EXPECT_DOUBLE_EQ(1000000.0, ax_GetAnalyticSizeRange());
}

// Only one positive finite number sets the range; anything else keeps the
// default, and a huge bound is clamped.
TEST_F(AnalyticFormStepTest, SizeRangeRefusesUnsafeValues)
{
    // Blanks around a number are accepted, trailing letters are not. "nan" and "inf" would parse
    // as numbers but are not finite, and 1e300 is finite yet lies above the 1e15 clamp.
    struct Case {
        const char* acValue;
        double dWant;
    } const aCase[] = {{"250", 250.0},     {" 2.5e3 ", 2500.0}, {"-5", 1000000.0}, {"0", 1000000.0},
                       {"nan", 1000000.0}, {"inf", 1000000.0},  {"abc", 1000000.0}, {"100abc", 1000000.0},
                       {"", 1000000.0},    {"1e300", 1.0e15}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acValue);
        setenv("QRV_SIZE_RANGE", c.acValue, 1);
        EXPECT_DOUBLE_EQ(c.dWant, ax_GetAnalyticSizeRange());
    }
    unsetenv("QRV_SIZE_RANGE");
}

// Half angles of 89 degrees are within the default 2 degrees of flat and
// lose the cone type; 87 degrees keep it.
TEST_F(AnalyticFormStepTest, NearlyFlatConesLoseTheirType)
{
    // 90 - 89 = 1 degree is inside the tolerance of 2, and 90 - 87 = 3 is outside it.
    struct Case {
        double dDegrees;
        bool bFlat;
    } const aCase[] = {{89.0, true}, {87.0, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dDegrees);
        GiveCone(c.dDegrees);
        st_AvoidFlatCone(m_pTSur);
        EXPECT_EQ(c.bFlat ? NF_TYPE_GENERAL : NF_TYPE_CONE, Surface()->type);
    }
}

// With every face, edge and vertex marked forbid-change, each step is given
// an element it would change and answers -100 with every record as it was;
// its body form walks on and reports 0.
TEST_F(AnalyticFormStepTest, ForbidChangeElementsAreLeftAlone)
{
    // The marks stop the healing steps, not the helpers: the Give functions still have to install
    // their geometry on marked elements.
    MarkAllForbidChange(m_zCube);
    // The inner closure holds iType by value because it runs later, when the call to Type has long
    // returned. It writes the type straight into the record and leaves the net alone.
    auto Type = [this](int iType) { return [this, iType] { Surface()->type = iType; }; };
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pFace = nullptr;
    // The helix step takes a face, so the face lying on the test surface is searched for instead
    // of trusting the two arrays to run in the same order.
    for (AX_ELEMENT* p : m_zCube.vFace) {
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(p, &pTSur));
        if (pTSur == m_pTSur)
            pFace = p;
    }
    ASSERT_NE(nullptr, pFace);
    // lRange carries the address of this variable as an integer, so it must outlive the calls
    // below.
    const double dRange = 1000000.0;
    const int64_t lRange = reinterpret_cast<int64_t>(&dRange);
    struct Case {
        const char* acName;
        std::function<void()> fnGive;
        std::function<int()> fnElement;  // empty: reached through the body form only
        std::function<int()> fnBody;
    } const aCase[] = {
        {"linear net", Type(NF_TYPE_GENERAL), [&] { return st_CheckOneTSur(m_pTSur); }, [&] { return ax_AvoidLinearNurbsInBody(Body()); }},
        {"widened cylinder", [&] { GiveWidenedCylinder(); }, nullptr,
         [&] { return ax_ValidateAnalyticSurfaceInBody(Body(), 31); }},
        {"flat cone", [&] { GiveCone(89.0); }, [&] { return st_AvoidFlatCone(m_pTSur); },
         [&] { return ax_AvoidFlatConeInBody(Body()); }},
        {"far circle", [&] { GiveCircle(pEdge, 2000000.0); },
         [&] { return st_AvoidAnalyticCurveOutOfRange(pEdge, lRange); },
         [&] { return ax_AvoidAnalyticDataOutOfRangeInBody(Body()); }},
        {"analytic surface", [&] { GiveCone(87.0); },
         [&] { return st_AvoidAnalyticSurfaceOutOfRange(m_pTSur, lRange); },
         [&] { return ax_AvoidAnalyticDataOutOfRangeInBody(Body()); }},
        {"helix", Type(NF_TYPE_HELIX), [&] { return st_RemoveHelixTypeInFace(pFace); },
         [&] { return ax_RemoveHelixTypeInBody(Body()); }},
        {"revolution", Type(NF_TYPE_REVOLUTION), [&] { return st_AvoidRationalRevProfile(m_pTSur); },
         [&] { return ax_AvoidRationalRevProfileInBody(Body()); }},
        {"plane", Type(NF_TYPE_PLANE), [&] { return st_AvoidAnalyticSurface(m_pTSur); },
         [&] { return ax_AvoidAnalyticSurfaceInBody(Body()); }},
    };
    // The cases share the same elements and nothing is restored between them. The linear net comes
    // first because it needs the cube's own bilinear surface, which the widened cylinder then
    // replaces; the helix, revolution and plane types are set on the cone net left by the case
    // before them.
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        c.fnGive();
        // Taken after fnGive, so the comparison is with the prepared shape and not with the
        // original cube.
        const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
        if (c.fnElement) {
            EXPECT_EQ(-100, c.fnElement());
        }
        EXPECT_EQ(0, c.fnBody());
        EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    }
}

}  // namespace
