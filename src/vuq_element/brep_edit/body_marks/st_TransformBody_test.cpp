// Transforming a body: vertices, edge curves and surfaces move together,
// the cube stays a closed shell whose uv-curves still fit their surfaces,
// and a mirroring matrix keeps every face's normal pointing out of the body.
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;
using axtest::BrepPoint3;

// Largest distance at which two points count as equal. Coordinates here stay near 30 at most,
// where rounding errors are many orders smaller.
const double kTol = 1e-9;

// The evaluators' tolerances, in the order the transformation uses too: point coincidence,
// underflow, fitting.
const ZB_TOL& Tol()
{
    static const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    return zTol;
}

BrepPoint3 PointOfVertex(AX_ELEMENT* pVertex)
{
    const double* ad = BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint()->GetCoord();
    return {ad[0], ad[1], ad[2]};
}

// Also used for uv-curves, of which callers read the first two entries only. A failed evaluation
// marks the test as failed but does not stop it.
BrepPoint3 CurvePoint(const NW_CURVE* pz, double t)
{
    BrepPoint3 p{};
    EXPECT_EQ(0, nwGtPtVc(&Tol(), 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

// Computes both derivatives in each call and hands out those the caller gave a pointer for.
BrepPoint3 SurfacePoint(const NF_SURFACE* pz, double u, double v, BrepPoint3* pDu = nullptr,
                        BrepPoint3* pDv = nullptr)
{
    BrepPoint3 p{}, du{}, dv{};
    EXPECT_EQ(0, nfGtPtVc(&Tol(), 3, u, v, pz, p.data(), du.data(), dv.data()));
    if (pDu != nullptr)
        *pDu = du;
    if (pDv != nullptr)
        *pDv = dv;
    return p;
}

double Distance(const BrepPoint3& a, const BrepPoint3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The order of the arguments sets the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), swapped they
// give (0, 0, -1). Sides relies on du coming before dv.
BrepPoint3 Cross(const BrepPoint3& a, const BrepPoint3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Adds to the cube fixture the measurements the tests take before and after a transformation: the
// side each normal points to, the fit of curves to vertices and surfaces, and the ids.
class TransformBodyTest : public axtest::BrepCubeFixture {
protected:
    const NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace) const
    {
        return BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    // Reads the first use of the face, so the face must have at least one.
    int TFaceDirection(AX_ELEMENT* pFace) const
    {
        return BrepObjectOf<mox::KxmBrepTFace>(axtest::BrepListOf(pFace, AX_LIST_FACE_TFACE).front())
            ->GetDirectionForVuqInternalUse();
    }

    // The side every face's normal (with its face use's direction) points
    // to, seen from the body's centre: +1 away, -1 towards it.
    std::vector<int> Sides(const BrepPoint3& zCentre) const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pFace : m_zCube.vFace) {
            BrepPoint3 du{}, dv{};
            // The middle of the face, given that the cube's surfaces have the parameter range 0 to
            // 1 in u and v.
            const BrepPoint3 p = SurfacePoint(SurfaceOf(pFace), 0.5, 0.5, &du, &dv);
            const BrepPoint3 n = Cross(du, dv);
            // For the face x = 1 of the unit cube, p minus the centre is (0.5, 0, 0), so a normal
            // (1, 0, 0) gives 0.5 and (-1, 0, 0) gives -0.5.
            const double dOut = n[0] * (p[0] - zCentre[0]) + n[1] * (p[1] - zCentre[1]) + n[2] * (p[2] - zCentre[2]);
            const double dSide = dOut * TFaceDirection(pFace);
            // 0 marks a face without a side: a vanishing normal or a use whose direction is 0.
            v.push_back(dSide > 1e-9 ? 1 : (dSide < -1e-9 ? -1 : 0));
        }
        return v;
    }

    // The geometry agrees with the topology: every edge's curve runs from
    // its start to its end vertex and every uv-curve's 2D curve lies on its
    // face's surface along the edge.
    ::testing::AssertionResult CheckGeometry() const
    {
        // Failures are collected, so one run names every edge that is off.
        std::string strFail;
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            auto pzEdge = BrepObjectOf<mox::KxmBrepEdge>(pEdge);
            const NW_CURVE* pz = pzEdge->GetCurve()->GetCurveForVuqInternalUse();
            // The ends of the curve's valid range. Order 2 with two control points and knots 0, 0,
            // 1, 1 gives knot[1] = 0 and knot[2] = 1.
            const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
            // Start and end are compared separately, so a curve running backwards between the
            // right vertices fails as well.
            if (Distance(CurvePoint(pz, t0), PointOfVertex(axtest::BrepHandleOf(pzEdge->GetStartVertex()))) > kTol ||
                Distance(CurvePoint(pz, t1), PointOfVertex(axtest::BrepHandleOf(pzEdge->GetEndVertex()))) > kTol)
                strFail += "edge " + std::to_string(axtest::BrepIdOf(pEdge)) + " off its vertices\n";
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
                auto pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
                const NW_CURVE* pz2D = pzUvc->GetUVGeom()->GetUVCurveForVuqInternalUse();
                const NF_SURFACE* pzSurface = pzUvc->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
                // s is the parameter of the 2D curve itself, while the edge curve's range is
                // scaled to it. This needs uv-curves with the range 0 to 1 that run in the edge's
                // own direction.
                for (double s : {0.0, 0.5, 1.0}) {
                    const BrepPoint3 uv = CurvePoint(pz2D, s);
                    if (Distance(SurfacePoint(pzSurface, uv[0], uv[1]), CurvePoint(pz, t0 + s * (t1 - t0))) > kTol)
                        strFail += "a uv-curve of edge " + std::to_string(axtest::BrepIdOf(pEdge)) + " off its edge\n";
                }
            }
        }
        if (strFail.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << strFail;
    }

    std::vector<int32_t> Ids(const std::vector<AX_ELEMENT*>& v) const
    {
        std::vector<int32_t> vId;
        for (AX_ELEMENT* p : v)
            vId.push_back(axtest::BrepIdOf(p));
        return vId;
    }

    QrvErrorLogScope m_zLog;
};

// Establishes what the other tests build on. Which side the normals point to is left open; it only
// has to be the same, and not 0, for all six faces.
TEST_F(TransformBodyTest, TheCubeFixtureHasConsistentNormalsAndFittingUvCurves)
{
    EXPECT_TRUE(CheckGeometry());
    const std::vector<int> vSides = Sides({0.5, 0.5, 0.5});
    EXPECT_NE(vSides.front(), 0);
    EXPECT_EQ(vSides, std::vector<int>(6, vSides.front())) << "all faces to one side";
}

// Rotation by 90 degrees about z, then translation by (10, 20, 30):
// (x, y, z) -> (10 - y, 20 + x, 30 + z); vertex 2 (1, 0, 0) goes to
// (10, 21, 30), vertex 7 (1, 1, 1) to (9, 21, 31).
TEST_F(TransformBodyTest, ARigidMotionMovesEveryEntityAndKeepsTheClosedShell)
{
    const double adM[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    const std::vector<int> vSides = Sides({0.5, 0.5, 0.5});
    // A uv geometry that keeps the 3D side of its edge.
    auto pzEdge3 = BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[3]);
    auto pzUVGeom = BrepObjectOf<mox::KxmBrepTEdge>(axtest::BrepListOf(m_zCube.vEdge[3], AX_LIST_EDGE_UVC).front())
                        ->GetUVGeom();
    NW_CURVE* pz3D = nullptr;
    // The uv geometry gets a copy of its own: if it held the edge's curve itself, the edge step
    // would apply the matrix to that curve twice.
    ASSERT_EQ(0, nwCpyNbs(pzEdge3->GetCurve()->GetCurveForVuqInternalUse(), &pz3D));
    pzUVGeom->Set3DCurveForVuqInternalUse(pz3D);
    // The 1e-10 has no influence, since the zero tolerance is ignored.
    ASSERT_EQ(0, st_TransformBody(m_pzBody, 1e-10, adM));
    for (double t : {0.0, 1.0})
        EXPECT_LT(Distance(CurvePoint(pzUVGeom->Get3DCurveForVuqInternalUse(), t),
                           CurvePoint(pzEdge3->GetCurve()->GetCurveForVuqInternalUse(), t)),
                  kTol)
            << "the kept 3D side moved with the edge";
    // The handles count from 0, so index 1 is vertex 2 and index 6 is vertex 7.
    const BrepPoint3 p1 = PointOfVertex(m_zCube.vVertex[1]);
    EXPECT_NEAR(p1[0], 10.0, kTol);
    EXPECT_NEAR(p1[1], 21.0, kTol);
    EXPECT_NEAR(p1[2], 30.0, kTol);
    const BrepPoint3 p6 = PointOfVertex(m_zCube.vVertex[6]);
    EXPECT_NEAR(p6[0], 9.0, kTol);
    EXPECT_NEAR(p6[1], 21.0, kTol);
    EXPECT_NEAR(p6[2], 31.0, kTol);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(CheckGeometry());
    // The centre has to move along: (0.5, 0.5, 0.5) goes to (10 - 0.5, 20 + 0.5, 30 + 0.5).
    EXPECT_EQ(Sides({9.5, 20.5, 30.5}), vSides);
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(TFaceDirection(pFace), 1) << "no mirror: the face uses are not visited";
}

// x -> 5 - x: the body is mirrored in the plane x = 2.5.
TEST_F(TransformBodyTest, AMirrorTurnsEverySurfaceAndKeepsNormalsOutwardAndFaceUses)
{
    const double adM[16] = {-1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::vector<int> vSides = Sides({0.5, 0.5, 0.5});
    // Taken before the call, because turning a surface reorders loops and the ids must come
    // through that unchanged.
    const std::vector<int32_t> vVertexIds = Ids(m_zCube.vVertex), vEdgeIds = Ids(m_zCube.vEdge);
    ASSERT_EQ(0, st_TransformBody(m_pzBody, 1e-10, adM));
    // Vertex 2 at (1, 0, 0) goes to (5 - 1, 0, 0).
    const BrepPoint3 p1 = PointOfVertex(m_zCube.vVertex[1]);
    EXPECT_NEAR(p1[0], 4.0, kTol);
    EXPECT_NEAR(p1[1], 0.0, kTol);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(CheckGeometry());
    // The centre's x goes from 0.5 to 5 - 0.5 = 4.5. Without the turn in u the normals would have
    // changed sides against the values taken before.
    EXPECT_EQ(Sides({4.5, 0.5, 0.5}), vSides) << "the mirrored normals are turned back out";
    EXPECT_EQ(Ids(m_zCube.vVertex), vVertexIds) << "reordering the loops keeps the ids";
    EXPECT_EQ(Ids(m_zCube.vEdge), vEdgeIds);
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(TFaceDirection(pFace), 1) << "negated by the surface turn and again by the shell step";
}

TEST_F(TransformBodyTest, AMirrorKeepsAnUndeterminedFaceUseDirection)
{
    AX_ELEMENT* pTFace = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_TFACE).front();
    // 0 is neither 1 nor -1, so the shell step has to leave it alone.
    BrepObjectOf<mox::KxmBrepTFace>(pTFace)->SetDirectionForVuqInternalUse(0);
    // The mirror z -> -z, which is enough to make the surface turns and the shell step run.
    const double adM[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    ASSERT_EQ(0, st_TransformBody(m_pzBody, 1e-10, adM));
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetDirectionForVuqInternalUse(), 0);
    // A face use with a determined direction goes from 1 to -1 and back to 1 in the same call.
    EXPECT_EQ(TFaceDirection(m_zCube.vFace[1]), 1);
}

// The last row (1, 0, 0, -1) gives W = x - 1, which is 0 at x = 1.
TEST_F(TransformBodyTest, AVanishingWeightIsRaisedAndTheResultStaysFinite)
{
    const double adM[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, -1};
    const double adIn[3] = {1.0, 2.0, 3.0};
    double adOut[3] = {0, 0, 0};
    st_TransformCoord(1e-12, adM, adIn, adOut);
    // W := 3 x 1e-12 from the largest coordinate; each result within 1e12.
    for (double d : adOut) {
        EXPECT_TRUE(std::isfinite(d));
        // The factor leaves room for rounding, as the largest coordinate lands right on the limit.
        EXPECT_LE(std::fabs(d), 1e12 * (1.0 + 1e-12));
    }
    // 3 / 3e-12 = 1e12; the margin of 1.0 is a relative error of 1e-12.
    EXPECT_NEAR(adOut[2], 1e12, 1.0);
    // The smaller coordinate is divided by the same raised weight, so the ratio 1 : 3 of x to z is
    // kept.
    EXPECT_NEAR(adOut[0], 1.0 / 3e-12, 1.0);
}

// The last row (0, 0, 0, 1) gives W = 1, so no weight is raised and the results are the plain sums
// 1 + 1.5, 1 - 2 and 1 + 0.25. These are exact in binary.
TEST_F(TransformBodyTest, ATranslationKeepsTheWeightOne)
{
    const double adM[16] = {1, 0, 0, 1.5, 0, 1, 0, -2, 0, 0, 1, 0.25, 0, 0, 0, 1};
    const double adIn[3] = {1.0, 1.0, 1.0};
    double adOut[3];
    st_TransformCoord(1e-12, adM, adIn, adOut);
    EXPECT_DOUBLE_EQ(adOut[0], 2.5);
    EXPECT_DOUBLE_EQ(adOut[1], -1.0);
    EXPECT_DOUBLE_EQ(adOut[2], 1.25);
}

TEST_F(TransformBodyTest, NullBodyOrMatrixIsRefused)
{
    const double adM[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Drops what was logged before, so the messages found below come from the two refused calls.
    m_zLog.Clear();
    EXPECT_EQ(99, st_TransformBody(nullptr, 1e-10, adM));
    EXPECT_TRUE(m_zLog.Has("st_TransformBody", "pzBody != 0"));
    // The log still holds the first refusal; the check stays meaningful because it looks for the
    // matrix condition by its own text.
    EXPECT_EQ(99, st_TransformBody(m_pzBody, 1e-10, nullptr));
    EXPECT_TRUE(m_zLog.Has("st_TransformBody", "adMatrix != 0"));
}

} // namespace
