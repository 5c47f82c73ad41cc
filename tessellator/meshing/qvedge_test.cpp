// The 3D edge: the order of its uses through adds and replacements, the
// seam test, the most subdivided use, the skip-stitch marks, and the edge
// bound to kernel edges of a cylinder face: its uv curves mapped in the
// body, its curve converted, its ends, closest points and snapping.
#include "tessellator/meshing/qvedge.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using QvTess::CQvEdge;
using QvTess::CQvUvEdge;

// Exercises the 3D edge in two layers. The plain tests build edges and uses on the stack and need
// no kernel model, while the fixture tests bind edges to the three kernel edges of a cylinder
// face. The fixture makes a body before any edge is bound, because binding registers the uv curves
// there, and lets go of the edges before the body. Geometric results are compared with the
// kernel's own evaluation or with points worked out by hand, and failures are checked as return
// values, thrown codes or log entries.
std::vector<CQvUvEdge*> Uses(const CQvEdge& zEdge)
{
    return zEdge.GetUvEdges();
}

// Numbering starts again at 0 with each call, so two calls give repeated numbers; the tests here
// depend only on how many points a use has.
void AddPoints(CQvUvEdge& zUse, int n)
{
    for (int i = 0; i < n; ++i)
        zUse.m_tessPoints.push_back(QvTess::TessPoint{i, &zUse, {}});
}

TEST(QvEdgeUses, LaterUsesGoRightAfterTheFirst)
{
    CQvUvEdge a, b, c, d;
    CQvEdge zEdge;
    EXPECT_TRUE(zEdge.m_bSkipStitch);
    EXPECT_EQ(nullptr, zEdge.m_pzEdge);
    zEdge.AddUvEdge(&a);
    zEdge.AddUvEdge(&b);
    zEdge.AddUvEdge(&c);
    // c was added last yet stands before b, as each later use is put directly behind the first.
    EXPECT_EQ((std::vector<CQvUvEdge*>{&a, &c, &b}), Uses(zEdge));
    // Starts at -1 so that the count is seen to be written by the call.
    int32_t n = -1;
    CQvUvEdge** ap = zEdge.GetUvEdges(&n);
    // The array form belongs to the caller; the holder frees it with delete[] even when the ASSERT
    // below leaves the test early.
    const std::unique_ptr<CQvUvEdge*[]> pHolder(ap);
    ASSERT_EQ(3, n);
    EXPECT_EQ(&a, ap[0]);
    EXPECT_EQ(&c, ap[1]);
    EXPECT_EQ(&b, ap[2]);

    // A replaced use leaves an empty slot; only the inline slot is refilled.
    zEdge.ReplaceUvEdge(&b, nullptr);
    EXPECT_EQ((std::vector<CQvUvEdge*>{&a, &c}), Uses(zEdge));
    zEdge.AddUvEdge(&d);
    // Had d refilled the slot that b left at the end, the order would be a, c, d.
    EXPECT_EQ((std::vector<CQvUvEdge*>{&a, &d, &c}), Uses(zEdge));
    zEdge.ReplaceUvEdge(&a, nullptr);
    zEdge.AddUvEdge(&b);
    // Emptying a freed the inline slot, so b becomes the first use instead of going behind one.
    EXPECT_EQ((std::vector<CQvUvEdge*>{&b, &d, &c}), Uses(zEdge));

    // An old use not in the list: the new one is added, a null changes nothing.
    CQvUvEdge e, f;
    zEdge.ReplaceUvEdge(&e, nullptr);
    EXPECT_EQ(3u, Uses(zEdge).size());
    zEdge.ReplaceUvEdge(&e, &f);
    // f is added like any later use, behind the first one, and does not go to the end.
    EXPECT_EQ((std::vector<CQvUvEdge*>{&b, &f, &d, &c}), Uses(zEdge));

    CQvEdge zEmpty;
    n = -1;
    EXPECT_EQ(nullptr, zEmpty.GetUvEdges(&n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zEmpty.GetMostSubdividedUvEdge());
    EXPECT_FALSE(zEmpty.Repeated());
}

TEST(QvEdgeUses, TheMostSubdividedUseAndTheSeamTest)
{
    QvTess::CQvLoop zLoop1, zLoop2;
    CQvUvEdge a, b, c;
    // The seam test turns on two uses lying in the same loop: a and c share one, b lies in
    // another.
    a.m_pLoop = &zLoop1;
    b.m_pLoop = &zLoop2;
    c.m_pLoop = &zLoop1;
    CQvEdge zEdge;
    zEdge.AddUvEdge(&a);
    zEdge.AddUvEdge(&b);
    EXPECT_FALSE(zEdge.Repeated());
    EXPECT_EQ(&a, zEdge.GetMostSubdividedUvEdge());  // 0 and 0: the first
    AddPoints(a, 5);
    AddPoints(b, 5);
    EXPECT_EQ(&a, zEdge.GetMostSubdividedUvEdge());  // a tie: the first
    // Now b has 6 points against 5, so the later use wins only by a strictly larger count.
    AddPoints(b, 1);
    EXPECT_EQ(&b, zEdge.GetMostSubdividedUvEdge());

    CQvEdge zSeam;
    zSeam.AddUvEdge(&a);
    zSeam.AddUvEdge(&c);
    EXPECT_TRUE(zSeam.Repeated());
    // The emptied slot must not count as a use: a alone is no seam, though c was in its loop.
    zSeam.ReplaceUvEdge(&c, nullptr);
    EXPECT_FALSE(zSeam.Repeated());
    EXPECT_EQ(&a, zSeam.GetMostSubdividedUvEdge());
    zSeam.ReplaceUvEdge(&a, nullptr);
    EXPECT_EQ(nullptr, zSeam.GetMostSubdividedUvEdge());
}

class QvEdgeKernel : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        m_pBody = std::make_unique<QvTess::CQvBody>();
    }
    void TearDown() override
    {
        // The edges go first because the body maps uv curves to their addresses; the kernel model
        // goes last because the edges hold handles and curves of it. The slot is cleared so that
        // the next test does not find a pointer to a dead body.
        m_pEdges.reset();
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
        UvFaceFixture::TearDown();
    }
    // The cylinder face of radius 2 and height 3: edges bottom circle, seam
    // line, top circle, each bound to a CQvEdge.
    void NewCylinder()
    {
        NewCylinderFace(2.0, 3.0);
        // The circles carry the kernel's closed mark.
        for (size_t i : {0u, 2u}) {
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[i], &pzCurve));
            // Set before the edges are bound below; the binding test expects m_bClosed on edges 0
            // and 2 and not on the seam line.
            pzCurve->clsflg = 2;
        }
        // Allocated once at full size, since the body's map holds the addresses of these edges and
        // they must not move after Init.
        m_pEdges = std::make_unique<CQvEdge[]>(m_vEdge.size());
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            m_pEdges[i].Init(m_vEdge[i]);
    }
    std::unique_ptr<QvTess::CQvBody> m_pBody;
    std::unique_ptr<CQvEdge[]> m_pEdges;
};

TEST_F(QvEdgeKernel, TheSkipStitchMarksClearOnceAnotherUseIsTessellated)
{
    CQvUvEdge a, b;
    CQvEdge zEdge;
    zEdge.AddUvEdge(&a);
    zEdge.AddUvEdge(&b);
    AddPoints(b, 1);
    // One tessellated point and one temporary point do not yet make b a tessellated use; the
    // second tessellated point added further down does.
    b.m_tempPoints.push_back({0, 0.0, 0.0});
    // The caller itself is not what counts: the call asks whether another use, here b, has been
    // tessellated.
    zEdge.DoNotSkipStitch(&a);
    EXPECT_TRUE(zEdge.m_bSkipStitch);
    EXPECT_TRUE(m_pBody->m_bSkipStitch);
    zEdge.DoNotSkipStitch(&b);  // a has nothing yet
    EXPECT_TRUE(zEdge.m_bSkipStitch);
    AddPoints(b, 1);
    zEdge.DoNotSkipStitch(&a);
    EXPECT_FALSE(zEdge.m_bSkipStitch);
    EXPECT_FALSE(m_pBody->m_bSkipStitch);

    // Without a caller at once; once clear, the body's mark set again is
    // cleared by any call.
    CQvEdge zOther;
    zOther.DoNotSkipStitch(nullptr);
    EXPECT_FALSE(zOther.m_bSkipStitch);
    // The edge's own mark is already clear here, so this shows that the call still reaches the
    // body's mark.
    m_pBody->m_bSkipStitch = true;
    zOther.DoNotSkipStitch(nullptr);
    EXPECT_FALSE(m_pBody->m_bSkipStitch);
}

TEST_F(QvEdgeKernel, ANullHandleIsAFailedCheckLoggedUnderInit)
{
    const QrvErrorLogScope zLog;
    CQvEdge zEdge;
    // A failed check comes out as KxuRuntimeError, not as one of the _eTessError codes that the
    // other failures throw.
    EXPECT_THROW(zEdge.Init(nullptr), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pzEdge != nullptr"));
    EXPECT_TRUE(QrvErrorLogScope::Has("CQvEdge::Init", ""));
}

TEST_F(QvEdgeKernel, BoundEdgesMapTheirUvCurvesAndCarryTheirCurve)
{
    NewCylinder();
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    for (size_t i = 0; i < m_vEdge.size(); ++i) {
        SCOPED_TRACE(i);
        const CQvEdge& zEdge = m_pEdges[i];
        EXPECT_EQ(m_vEdge[i], zEdge.m_pzEdge);
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_vEdge[i], AX_LIST_EDGE_UVC);
        // The seam line bounds the same face on both sides and so has two uv curves; both must
        // lead back to the one edge.
        EXPECT_EQ(i == 1 ? 2u : 1u, vUvc.size());
        for (AX_ELEMENT* pzUvc : vUvc)
            EXPECT_EQ(&zEdge, m_pBody->GetEdge(pzUvc));
        const NW_CURVE* pzKernel = zEdge.m_pCurve;
        ASSERT_NE(nullptr, pzKernel);
        EXPECT_EQ(pzKernel->mord, zEdge.m_nOrder);
        EXPECT_EQ(pzKernel->ncpnt, zEdge.m_nNumCpt);
        EXPECT_EQ(i != 1, zEdge.m_bClosed);
        for (int k = 0; k <= 16; ++k) {
            // A curve has ncpnt + mord knots, so the last index is one less: nine points of order
            // 3 give 12 knots and index 11. The 17 samples include both ends.
            const double t = pzKernel->knot[0] + (pzKernel->knot[pzKernel->ncpnt + pzKernel->mord - 1] - pzKernel->knot[0]) * k / 16.0;
            double ad[3];
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, pzKernel, ad, nullptr, nullptr));
            EvPoint3 z{};
            ASSERT_EQ(0, N_CUREVN(&zEdge.m_nlibCurve, t, 1, &z));
            EXPECT_NEAR(ad[0], z.x, 1e-12);
            EXPECT_NEAR(ad[1], z.y, 1e-12);
            EXPECT_NEAR(ad[2], z.z, 1e-12);
        }
        // A copy into another pool describes the same curve.
        EvScopedPool zPool;
        // Declared after the pool that holds its arrays, so the pool outlives it.
        EvCurve zCopy;
        zEdge.CopyNlibCurve(&zCopy, zPool.Get());
        EvPoint3 a{}, b{};
        ASSERT_EQ(0, N_CUREVN(&zCopy, 0.3, 1, &a));
        ASSERT_EQ(0, N_CUREVN(&zEdge.m_nlibCurve, 0.3, 1, &b));
        // Compared exactly, because a copy with the same knots and points must evaluate to the
        // same bits.
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.z, b.z);
    }
    // The seam edge runs from (2, 0, 0) up to (2, 0, 3).
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    m_pEdges[1].GetVUQStartEndVtxPtr(&pzStart, &pzEnd);
    EXPECT_NE(nullptr, pzStart);
    EXPECT_NE(pzStart, pzEnd);
    EvPoint3 zStart{}, zEnd{};
    m_pEdges[1].GetStartEndXyz(&zStart, &zEnd);
    EXPECT_EQ(2.0, zStart.x);
    EXPECT_EQ(0.0, zStart.z);
    EXPECT_EQ(3.0, zEnd.z);
}

TEST_F(QvEdgeKernel, ArcInformationOnlyForArcs)
{
    NewCylinder();
    CQvEdge& zCircle = m_pEdges[0];
    double r = -1, a = -1;
    // Binding may leave another curve type on the circle. GetArcInfo must then refuse it, and the
    // type is set by hand so that the measuring is tested either way.
    if (zCircle.m_nCurveType != 3) {
        EXPECT_THROW(zCircle.GetArcInfo(nullptr, &r, &a), _eTessError);
        zCircle.m_nCurveType = 3;  // as the kernel marks a circle
    }
    zCircle.GetArcInfo(nullptr, &r, &a);
    EXPECT_NEAR(2.0, r, 1e-9);
    // In degrees, and a full turn must give 360, not 0, although its start and end coincide.
    EXPECT_NEAR(360.0, a, 1e-6);
    EXPECT_THROW(m_pEdges[1].GetArcInfo(nullptr, &r, &a), _eTessError);
}

TEST_F(QvEdgeKernel, ClosestPointsLocallyAndGlobally)
{
    NewCylinder();
    const CQvEdge& zCircle = m_pEdges[0];
    const double dAngle = 2.0;  // radians; the circle runs over [0, 1] in four quarters
    // Raised by 0.5 and 1 outside the circle, so the foot has the same angle at radius 2 and z =
    // 0, about 1.12 away.
    const EvPoint3 zP = {3.0 * std::cos(dAngle), 3.0 * std::sin(dAngle), 0.5};
    const EvPoint3 zExpect = {2.0 * std::cos(dAngle), 2.0 * std::sin(dAngle), 0.0};
    struct Case {
        const char* acName;
        double t0;
    };
    // A negative start searches at once; a start outside the curve fails
    // locally and falls back to the search.
    for (const Case& c :
         std::vector<Case>{{"global", -1.0}, {"local", 0.3}, {"far start", 0.8}, {"start outside", 5.0}}) {
        SCOPED_TRACE(c.acName);
        // t goes in as the start and comes back as the parameter of the foot.
        double t = c.t0;
        EvPoint3 zFoot{};
        // The negative distance means no limit.
        EXPECT_EQ(0, zCircle.FindClosest(nullptr, nullptr, -1.0, zP, &t, &zFoot, nullptr));
        // Within the body's projection tolerance (coincidence / 100).
        EXPECT_NEAR(zExpect.x, zFoot.x, 1e-4);
        EXPECT_NEAR(zExpect.y, zFoot.y, 1e-4);
        EXPECT_NEAR(zExpect.z, zFoot.z, 1e-9);
        EvPoint3 zAt{};
        // The parameter and the point returned must describe the same place on the curve.
        ASSERT_EQ(0, N_CUREVN(&zCircle.m_nlibCurve, t, 1, &zAt));
        EXPECT_NEAR(zFoot.x, zAt.x, 1e-9);
        EXPECT_NEAR(zFoot.y, zAt.y, 1e-9);
    }
    // Nothing within a distance limit: no point, the outputs untouched.
    {
        double t = -1.0;
        EvPoint3 zFoot = {7, 7, 7};
        // The foot is about 1.12 away, well beyond the limit of 0.1.
        EXPECT_NE(0, zCircle.FindClosest(nullptr, nullptr, 0.1, zP, &t, &zFoot, nullptr));
        EXPECT_EQ(7.0, zFoot.x);
    }
    // A given curve comes with the caller's cache and pool.
    EvScopedPool zPool;
    EvCurveSampleCache zCache;
    EvInitCurveSampleCache(&zCache);
    double t = -1.0;
    EvPoint3 zFoot{};
    // The top circle is passed to the bottom edge, so a foot at z = 3 proves that the given curve
    // is searched and not the edge's own.
    EXPECT_EQ(0, zCircle.FindClosest(&m_pEdges[2].m_nlibCurve, &zCache, -1.0, zP, &t, &zFoot, zPool.Get()));
    EXPECT_NEAR(3.0, zFoot.z, 1e-9);
    EXPECT_NEAR(zExpect.x, zFoot.x, 1e-4);
}

TEST_F(QvEdgeKernel, SnappingProjectsOntoTheEdgeAndKeepsAGuessThatWouldJump)
{
    NewCylinder();
    QvTess::CQvFace zFace;
    NF_SURFACE* pzSurface = uvtest::FullCylinder(2.0, 3.0);
    // The converted surface has its arrays in the body's pool, so the kernel's surface can be
    // freed at once.
    QvTess::ConvertNlibSurface(pzSurface, &zFace.m_surface, &m_pBody->m_pool);
    nfFreNbf(&pzSurface);
    const CQvEdge& zCircle = m_pEdges[0];
    struct Case {
        const char* acName;
        double dAngle;     // of the 3D point
        double adGuess[2];
        bool bGuess;  // the clamped guess stands in u
    };
    // In the last case the foot lies just before the end of the period while the guess stands at
    // its start. Taking the projected u would jump across the seam, so u stays at 0.
    const std::vector<Case> vCase = {
        {"on the near side", 1.0, {0.9, 0.2}, false},
        {"a guess outside the range is clamped first", 0.05, {-1.0, -1.0}, false},
        {"across the seam", -0.05, {0.0, 0.0}, true},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        // Lies 0.1 outside the circle and slightly above it, so returning the point unchanged
        // would fail the checks.
        const EvPoint3 zP = {2.1 * std::cos(c.dAngle), 2.1 * std::sin(c.dAngle), 0.01};
        double adUv[2] = {-7, -7};
        EvPoint3 zOut{};
        EXPECT_TRUE(zCircle.SnapToBoundary(&zFace, nullptr, -1.0, c.adGuess, zP, adUv, &zOut));
        EXPECT_NEAR(2.0 * std::cos(c.dAngle), zOut.x, 1e-6);
        EXPECT_NEAR(2.0 * std::sin(c.dAngle), zOut.y, 1e-6);
        EXPECT_NEAR(0.0, zOut.z, 1e-9);
        EXPECT_NEAR(0.0, adUv[1], 1e-6);
        // Here u is the guess and not the foot's own: the surface at u = 0 is about 2 * 0.05 = 0.1
        // from the foot, so the comparison below cannot hold.
        if (c.bGuess) {
            EXPECT_EQ(0.0, adUv[0]);
            continue;
        }
        // The uv lies on the foot.
        EvPoint3 zAt{};
        ASSERT_EQ(0, N_SUREVN(&zFace.m_surface, adUv[0], adUv[1], 1, 1, &zAt));
        EXPECT_NEAR(zOut.x, zAt.x, 1e-5);
        EXPECT_NEAR(zOut.y, zAt.y, 1e-5);
    }
    // Beyond the distance limit nothing is snapped.
    const double adGuess[2] = {0.3, 0.4};
    // The nearest point of the circle is (2, 0, 0), about 3.6 away, against a limit of 0.5.
    const EvPoint3 zFar = {5.0, 0.0, 2.0};
    double adUv[2] = {-7, -7};
    EvPoint3 zOut{};
    EXPECT_FALSE(zCircle.SnapToBoundary(&zFace, nullptr, 0.5, adGuess, zFar, adUv, &zOut));
    // Unlike FindClosest, a failed snap does write its outputs: the guess as uv and the 3D point
    // as it came in.
    EXPECT_EQ(0.3, adUv[0]);
    EXPECT_EQ(0.4, adUv[1]);
    EXPECT_EQ(5.0, zOut.x);
    EXPECT_EQ(2.0, zOut.z);
}

TEST_F(QvEdgeKernel, FailuresComeBackWithTheirCodes)
{
    NewCylinder();
    // Never given to Init, so it has no kernel handle.
    CQvEdge zUnbound;
    EvPoint3 a{}, b{};
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    double r = 0, w = 0;
    EvScopedPool zPool;
    EvCurve zCopy;
    struct Case {
        const char* acName;
        std::function<void()> fnRun;
        _eTessError eCode;
    };
    // The lambdas capture the locals above by reference, so those must stay alive until the loop
    // has run.
    const std::vector<Case> vCase = {
        {"ends of an unbound edge", [&] { zUnbound.GetStartEndXyz(&a, &b); }, QV_ERR_KERNEL},
        {"vertices of an unbound edge", [&] { zUnbound.GetVUQStartEndVtxPtr(&pzStart, &pzEnd); }, QV_ERR_KERNEL},
        {"arc information of a line", [&] { m_pEdges[1].GetArcInfo(nullptr, &r, &w); }, QV_ERR_INTERNAL},
        {"a copy from an exhausted pool",
         [&] {
             // Armed directly before the call under test, so that no other allocation uses up the
             // count.
             EvFailAllocationAfter(1);
             m_pEdges[0].CopyNlibCurve(&zCopy, zPool.Get());
         },
         QV_ERR_EV_RECORD},
        {"a binding whose conversion finds the pool exhausted",
         [&] {
             // Local to the lambda, so the edge is destroyed while the error travels out, which
             // also covers the end of a half-bound edge.
             CQvEdge zEdge;
             EvFailAllocationAfter(1);
             zEdge.Init(m_vEdge[0]);
         },
         QV_ERR_EV_RECORD},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        try {
            c.fnRun();
            // Without this a case that returns normally would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (_eTessError e) {
            EXPECT_EQ(c.eCode, e);
        }
        // Reached whether or not the case threw; it disarms the failure before the next case and
        // the teardown allocate.
        EvFailAllocationAfter(0);
    }
}

}  // namespace
