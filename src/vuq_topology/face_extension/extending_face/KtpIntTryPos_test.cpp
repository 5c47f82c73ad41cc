// Try positions of extending faces: the unit box without its front face
// (faces on planes larger than themselves), two faces folded by a small
// angle, and single faces whose neighbouring edge is free. The try curves
// are checked against the lines worked by hand.
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "nurbs/nw/nw_eval.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using axtest::BrepPoint3;
using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

// Until the one-direction surface intersection is joined, a try curve that
// needs it is refused with a record naming it; the refusal is what these
// cases can check then.
bool Refused(int iRc)
{
    // Both conditions count: a 99 with any other record goes on to the EXPECT_EQ(0, iRc) of the
    // case and fails it there.
    return iRc == 99 && QrvErrorLogScope::Has(nullptr, "not available yet");
}

// Runs f and hands back the message of the KxuException it throws. Empty text means that none was
// thrown; an exception of another type passes through to the test framework.
template <class F>
std::string ThrownText(F&& f)
{
    try {
        f();
    } catch (KxuException& e) {
        return e.GetMessage();
    }
    return std::string();
}

class IntTryPosTest : public fetest::FaceExtensionFixture {
protected:
    // The box [0, 1]^3 without its front face (y = 0): bottom, top, right,
    // back, left; v[0..7] and e[0..11] as in the cube of the B-rep tests.
    void BuildOpenBox()
    {
        // v[0..3] run round the bottom, counterclockwise seen from above, and v[i + 4] lies
        // straight above v[i]. The edge loops below rely on this numbering.
        const BrepPoint3 p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (const BrepPoint3& q : p)
            v.push_back(Vertex(q));
        // e[i] runs from v[i] to v[i + 1]; the modulo closes the ring, so e[3] runs from v[3] back
        // to v[0].
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[i], v[(i + 1) % 4]));
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[4 + i], v[4 + (i + 1) % 4]));
        // The uprights all point up: e[8] runs from v[0] to v[4].
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[i], v[4 + i]));
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        // Each loop runs counterclockwise seen from outside the box, hence the bottom takes its
        // edges reversed: v[0], v[3], v[2], v[1]. Two faces that share an edge use it with
        // opposite signs. e[0], e[4], e[8] and e[9] are used once each, which makes them the free
        // edges round the open front.
        pBottom = PlanarFace({{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, pShell);
        pTop = PlanarFace({{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}}, pShell);
        pRight = PlanarFace({{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}}, pShell);
        PlanarFace({{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}, pShell);
        pLeft = PlanarFace({{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}}, pShell);
    }

    static BrepPoint3 At(const NW_CURVE* pz, double t)
    {
        // A failed evaluation is reported by the EXPECT but does not stop the test; the origin is
        // returned then.
        BrepPoint3 p{0, 0, 0};
        const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    // The try curve starts at p0 and runs along the unit direction d.
    static ::testing::AssertionResult RunsFrom(const NW_CURVE* pz, const BrepPoint3& p0, const BrepPoint3& d)
    {
        // The tests pass the curve on unchecked, so a missing one has to end here as a plain
        // failure.
        if (pz == nullptr)
            return ::testing::AssertionFailure() << "no try curve";
        double t0 = 0, t1 = 0;
        EXPECT_EQ(0, gm_GetCurveParamRange(pz, &t0, &t1));
        const BrepPoint3 a = At(pz, t0);
        if (std::hypot(a[0] - p0[0], a[1] - p0[1], a[2] - p0[2]) > 1e-4)
            return ::testing::AssertionFailure() << "starts at " << a[0] << " " << a[1] << " " << a[2];
        // The start is left out because the distance along d is 0 there, which the test below
        // would reject. Since that distance need only be positive, the length of the try curve is
        // not checked.
        for (double s : {0.25, 0.5, 1.0}) {
            const BrepPoint3 q = At(pz, t0 + s * (t1 - t0));
            const BrepPoint3 w{q[0] - p0[0], q[1] - p0[1], q[2] - p0[2]};
            const double dAlong = w[0] * d[0] + w[1] * d[1] + w[2] * d[2];
            // Distance from the line by Pythagoras, which needs d to have length 1. With w = (0.3,
            // -0.4, 0) and d = (0, -1, 0), dAlong is 0.4 and dOff is sqrt(0.25 - 0.16) = 0.3.
            // Rounding can push the difference just below zero for points on the line, so it is
            // clamped before the root.
            const double dOff = std::sqrt(std::max(0.0, w[0] * w[0] + w[1] * w[1] + w[2] * w[2] - dAlong * dAlong));
            if (dAlong <= 0 || dOff > 1e-4)
                return ::testing::AssertionFailure() << "at " << s << ": along " << dAlong << ", off " << dOff;
        }
        return ::testing::AssertionSuccess();
    }

    // Filled by BuildOpenBox, which appends to the vectors: call it once per test, or the indices
    // no longer match the faces.
    std::vector<AX_ELEMENT*> v, e;
    AX_ELEMENT *pBottom = nullptr, *pTop = nullptr, *pRight = nullptr, *pLeft = nullptr;
};

// Checks the links of a position between two faces first, then the try curve at the same corner,
// then an open end of the chain, and last the removal of the attribute.
TEST_F(IntTryPosTest, PositionBetweenTwoFacesOfTheOpenBox)
{
    BuildOpenBox();
    KtpExtendingFace zBottom(pBottom), zLeft(pLeft);
    zBottom.AddEdge(KtpDirectedEdge(e[0], -1));  // v2 -> v1
    zLeft.AddEdge(KtpDirectedEdge(e[8], 1));     // v1 -> v5
    KtpIntTryPos zPos(&zBottom, &zLeft);
    // e[0] reversed ends at v[0] and e[8] starts there, so both runs meet at that corner. It is
    // the v1 of the edge comments above, which count vertices from 1.
    EXPECT_EQ(zPos.GetVertex(), v[0]);
    EXPECT_EQ(zPos.GetExtendingFace(0), &zBottom);
    EXPECT_EQ(zPos.GetExtendingFace(1), &zLeft);
    EXPECT_EQ(zPos.GetPrevRefEdge(), e[0]);
    EXPECT_EQ(zPos.GetNextRefEdge(), e[8]);
    EXPECT_EQ(zPos.GetIntEdge(), nullptr);
    EXPECT_EQ(zPos.GetVtxInFace(), nullptr);
    // 7 is no status of the class, so reading STATUS_NONE shows that the output was really
    // written.
    int32_t iStatus = 7;
    NW_CURVE* pzCurve = nullptr;
    zPos.GetIntTryCurve(&iStatus, &pzCurve);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_NONE);
    EXPECT_EQ(pzCurve, nullptr);
    // Comparing the whole list also shows that the vertex carries no second mark of this kind.
    EXPECT_EQ(axtest::MarksOf(v[0], AX_ATTR_INT_TRY_POS), std::vector<AX_ELEMENT*>{zPos.GetAttr()});

    // Bottom and left meet at 90 degrees along e3: the curve is their
    // intersection, continuing e3 beyond v1 (towards -y).
    QrvErrorLogScope zLog;
    const int iRc = zPos.CalculateIntTryCurve(true, nullptr, 0, nullptr, -1.0, 0);
    // A refusal must also name the method and the call that was refused. The rest of the test
    // needs the curves, so it is skipped then, with the checks of the open end and of DeleteAttr.
    if (Refused(iRc)) {
        EXPECT_TRUE(zLog.Has("KtpIntTryPos::CalculateIntTryCurve", "ax_CalculateSSICurveFromPointAndVector"));
        return;
    }
    EXPECT_EQ(0, iRc);
    zPos.GetIntTryCurve(&iStatus, &pzCurve);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_SURFACE_INTERSECTION);
    EXPECT_TRUE(RunsFrom(pzCurve, {0, 0, 0}, {0, -1, 0}));
    // The flag is expected with the smooth section of the fold test below, not with a true surface
    // intersection such as this one.
    EXPECT_FALSE(zLeft.GetTryCurveFlag());

    // Open ends of the chain: the bottom alone, its neighbouring edge e1
    // shared with the right face.
    KtpIntTryPos zEnd(nullptr, &zBottom);
    // Without a face 0 the vertex is the start of face 1's run: e[0] reversed starts at v[1].
    EXPECT_EQ(zEnd.GetVertex(), v[1]);
    EXPECT_EQ(zEnd.GetPrevRefEdge(), nullptr);
    // The stop at free edges is switched on here but must not act, since e[1] also belongs to the
    // right face. The planes z = 0 and x = 1 meet in a line through (1, 0, 0), which leaves the
    // box towards -y.
    EXPECT_EQ(0, zEnd.CalculateIntTryCurve(false, nullptr, 0, nullptr, -1.0, 1));
    zEnd.GetIntTryCurve(&iStatus, &pzCurve);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_SURFACE_INTERSECTION);
    EXPECT_TRUE(RunsFrom(pzCurve, {1, 0, 0}, {0, -1, 0}));
    EXPECT_FALSE(zEnd.GetFreeEdgeStopFlag());
    // zEnd sits at v[1], so v[0] is left without any mark once this one is gone.
    zPos.DeleteAttr();
    EXPECT_EQ(zPos.GetAttr(), nullptr);
    EXPECT_TRUE(axtest::MarksOf(v[0], AX_ATTR_INT_TRY_POS).empty());
}

TEST_F(IntTryPosTest, AFoldBelowTheAngleToleranceGivesAPlaneSection)
{
    // P: the unit square at z = 0; Q: beyond x = 1, rising by 1 degree.
    const double c1 = std::cos(M_PI / 180), s1 = std::sin(M_PI / 180);
    // b2 and c2 lie one unit from b and c at a slope of 1 degree, about 0.99985 across and 0.01745
    // up, so Q is a unit square as well.
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1, 1, 0});
    AX_ELEMENT* d = Vertex({0, 1, 0});
    AX_ELEMENT* b2 = Vertex({1 + c1, 0, s1});
    AX_ELEMENT* c2 = Vertex({1 + c1, 1, s1});
    AX_ELEMENT *ab = Edge(a, b), *bc = Edge(b, c), *cd = Edge(c, d), *da = Edge(d, a);
    AX_ELEMENT *bb2 = Edge(b, b2), *b2c2 = Edge(b2, c2), *c2c = Edge(c2, c);
    AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    // bc is shared: P uses it forwards and Q backwards, so their normals differ by just the 1
    // degree of the fold.
    AX_ELEMENT* pP = PlanarFace({{ab, 1}, {bc, 1}, {cd, 1}, {da, 1}}, pShell);
    AX_ELEMENT* pQ = PlanarFace({{bb2, 1}, {b2c2, 1}, {c2c, 1}, {bc, -1}}, pShell);
    // The fold of 1 degree lies between the two tolerances: under 2.0 it counts as smooth, over
    // 0.5 as a real corner. Both cases expect the same line and differ in status and flag.
    const struct {
        double dAngleTol;
        int32_t iStatus;
        bool bFlag;
    } aCase[] = {{2.0, KtpIntTryPos::STATUS_SMOOTH_SECTION, true},
                 {0.5, KtpIntTryPos::STATUS_SURFACE_INTERSECTION, false}};
    for (const auto& t : aCase) {
        SCOPED_TRACE(t.dAngleTol);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, t.dAngleTol));
        KtpExtendingFace zQ(pQ), zP(pP);
        // Q's run goes from c2 to c and P's from c to d, which puts the position at c.
        zQ.AddEdge(KtpDirectedEdge(c2c, 1));
        zP.AddEdge(KtpDirectedEdge(cd, 1));
        KtpIntTryPos zPos(&zQ, &zP);
        QrvErrorLogScope zLog;
        const int iRc = zPos.CalculateIntTryCurve(false, nullptr, 0, nullptr, -1.0, 0);
        if (Refused(iRc))
            continue;
        EXPECT_EQ(0, iRc);
        int32_t iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        zPos.GetIntTryCurve(&iStatus, &pzCurve);
        EXPECT_EQ(iStatus, t.iStatus);
        // Both ways the line through b and c, on beyond c.
        EXPECT_TRUE(RunsFrom(pzCurve, {1, 1, 0}, {0, 1, 0}));
        // Face 1 of the position, here P, is the one whose flag tells the two cases apart.
        EXPECT_EQ(zP.GetTryCurveFlag(), t.bFlag);
        // The attribute outlives its try position, so it is removed by hand before the next case
        // works on the same vertex and faces.
        zPos.DeleteAttr();
        zQ.DeleteTrimInfoAttr();
        zP.DeleteTrimInfoAttr();
    }
}

TEST_F(IntTryPosTest, OneFaceBesideAFreeEdge)
{
    // One face leaves the other slot of the position empty, and the neighbouring edge at the
    // corner is free. The try curve then continues that edge backwards out of the face: for a run
    // ending at (1, 0, 0), the next edge climbs along +y, so the curve leaves along -y. In the
    // L-shape the run ends at the inner corner (1, 1, 0), where the same step along -y leads
    // through the face down to (1, 0, 0), hence no curve.
    const struct {
        const char* acName;
        std::vector<BrepPoint3> vp;
        bool bAtStart;  // the face's run starts at the position
        int iStop;
        bool bTraced;  // the status comes after a trace
        int32_t iStatus;
        bool bStopFlag;
        BrepPoint3 p0, d;  // the try curve, when there is one
    } aCase[] = {
        {"square, run ending at the corner", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false, 0, true,
         KtpIntTryPos::STATUS_FREE_EDGE_SECTION, false, {1, 0, 0}, {0, -1, 0}},
        {"square, run starting at the corner", {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, true, 0, true,
         KtpIntTryPos::STATUS_FREE_EDGE_SECTION, false, {1, 0, 0}, {1, 0, 0}},
        {"stopped at the free edge", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false, 1, false,
         KtpIntTryPos::STATUS_NONE, true, {}, {}},
        {"the free edge continues the run", {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false, 0, false,
         KtpIntTryPos::STATUS_NONE, false, {}, {}},
        {"the section cuts through an L-shaped face",
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, false, 0, true,
         KtpIntTryPos::STATUS_NONE, false, {}, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const PolygonFace z = Polygon(c.vp);
        KtpExtendingFace zFace(z.pFace);
        // The run: the last edge before the position, or the first after it.
        const size_t iRun = c.bAtStart ? 0 : (c.vp.size() == 6 ? 2 : 0);
        // Edge 2 of the L-shape runs from (2, 1, 0) to the inner corner (1, 1, 0); the other
        // shapes use their edge 0.
        zFace.AddEdge(KtpDirectedEdge(z.vEdge[iRun], 1));
        // A run that ends at the position belongs in slot 0, one that starts there in slot 1.
        KtpIntTryPos zPos(c.bAtStart ? nullptr : &zFace, c.bAtStart ? &zFace : nullptr);
        QrvErrorLogScope zLog;
        const int iRc = zPos.CalculateIntTryCurve(false, nullptr, 0, nullptr, -1.0, c.iStop);
        // Cases settled before any trace get no such excuse: they must return 0 even while the
        // trace is refused.
        if (c.bTraced && Refused(iRc))
            continue;
        EXPECT_EQ(0, iRc);
        int32_t iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        zPos.GetIntTryCurve(&iStatus, &pzCurve);
        EXPECT_EQ(iStatus, c.iStatus);
        EXPECT_EQ(zPos.GetFreeEdgeStopFlag(), c.bStopFlag);
        // These rows leave p0 and d at zero, so there is no line to compare with.
        if (c.iStatus == KtpIntTryPos::STATUS_NONE) {
            EXPECT_EQ(pzCurve, nullptr);
        } else {
            EXPECT_TRUE(RunsFrom(pzCurve, c.p0, c.d));
        }
    }
}

TEST_F(IntTryPosTest, CurvesLinksAndStatesSetByTheCaller)
{
    const PolygonFace z = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    KtpExtendingFace zFace(z.pFace);
    zFace.AddEdge(KtpDirectedEdge(z.vEdge[0], 1));
    KtpIntTryPos zPos(&zFace, nullptr);
    // Starts at (1, 0, 0), the end of the run on edge 0, and points away from the face.
    geotest::CurvePtr pzLine = geotest::Line({1, 0, 0}, {1, -2, 0});
    zPos.SetIntTryCurve(pzLine.get());
    zPos.SetStatus(KtpIntTryPos::STATUS_GIVEN);
    NW_CURVE* pzHeld = nullptr;
    int32_t iStatus = 0;
    zPos.GetIntTryCurve(&iStatus, &pzHeld);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_GIVEN);
    ASSERT_NE(pzHeld, nullptr);
    EXPECT_NE(pzHeld, pzLine.get());  // a copy; the caller keeps its own
    EXPECT_TRUE(RunsFrom(pzHeld, {1, 0, 0}, {0, -1, 0}));

    // Moving hands the curve over.
    KtpIntTryPos zMoved(std::move(zPos));
    // Null for the status is allowed when just the curve is wanted.
    zMoved.GetIntTryCurve(nullptr, &pzHeld);
    EXPECT_NE(pzHeld, nullptr);
    // pzHeld still holds the address of the moved curve, so null afterwards shows two things: the
    // source gave its curve up, and the output is written even when there is none.
    zPos.GetIntTryCurve(nullptr, &pzHeld);
    EXPECT_EQ(pzHeld, nullptr);

    const size_t nEdgeBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    AX_ELEMENT* pzNew = zMoved.CreateEdgeFromIntTryCurve();
    ASSERT_NE(pzNew, nullptr);
    EXPECT_EQ(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(), nEdgeBefore + 1);
    RenewBuilder();

    zMoved.SetResolvedByIntEdge(pzNew);
    zMoved.GetIntTryCurve(&iStatus, nullptr);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE);
    EXPECT_EQ(zMoved.GetIntEdge(), pzNew);
    // Resolving a second time changes the status and adds the vertex, while the link to the edge
    // stays, as the checks below show.
    zMoved.SetResolvedByVtxInFace(z.vVertex[2]);
    zMoved.GetIntTryCurve(&iStatus, nullptr);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE);
    EXPECT_EQ(zMoved.GetVtxInFace(), z.vVertex[2]);
    EXPECT_EQ(zMoved.GetIntEdge(), pzNew);

    // Takes the curve away together with the status; after that no edge can be made until a new
    // curve is set.
    zMoved.Invalidate();
    zMoved.GetIntTryCurve(&iStatus, &pzHeld);
    EXPECT_EQ(iStatus, KtpIntTryPos::STATUS_NONE);
    EXPECT_EQ(pzHeld, nullptr);
    EXPECT_EQ(zMoved.CreateEdgeFromIntTryCurve(), nullptr);
    zMoved.SetIntTryCurve(pzLine.get());
    // Null drops the held curve and puts none in its place.
    zMoved.SetIntTryCurve(nullptr);
    zMoved.GetIntTryCurve(nullptr, &pzHeld);
    EXPECT_EQ(pzHeld, nullptr);
}

TEST_F(IntTryPosTest, RefusalsAreLogged)
{
    QrvErrorLogScope zLog;
    // With neither face there is no vertex to carry the attribute, so the constructor itself
    // throws.
    EXPECT_EQ(ThrownText([] { KtpIntTryPos zNone(nullptr, nullptr); }), "ax_CreateIntTryPosAttr");
    EXPECT_TRUE(zLog.Has("KtpIntTryPos::KtpIntTryPos", "ax_CreateIntTryPosAttr"));
    const PolygonFace z = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    KtpExtendingFace zFace(z.pFace);
    zFace.AddEdge(KtpDirectedEdge(z.vEdge[0], 1));
    KtpIntTryPos zPos(&zFace, nullptr);
    EXPECT_EQ(ThrownText([&] { zPos.GetExtendingFace(2); }), "i == 0 || i == 1");
    // This record's name has no Ktp in front, unlike the constructor's, and has to be matched as
    // it is written.
    EXPECT_TRUE(zLog.Has("IntTryPos::GetExtendingFace", "i == 0 || i == 1"));
}

} // namespace
