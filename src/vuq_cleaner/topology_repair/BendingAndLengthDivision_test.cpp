// Division of edges of one special length, and breaks of bending edges and
// surfaces, on factory bodies under the model's own tolerances (0.01 gap).
//
// The hooked edge replaces the cube's edge 0 (a to b on the bottom face
// z = 0): a polyline a, a + 0.02 d + 0.04 n, a + 0.04 d, b over the knots
// 0, 0, 0.02, 0.04, 1, 1 (d along the edge, n across it in the bottom
// face). Its legs turn by acos(-0.6) = 126.87 degrees at the hook, and the
// piece from a to t = 0.04 is the first that bends over 45 degrees while
// the rest, a line, bends 0: the break point is a + 0.04 d.
//
// The bending sheet is swept along y over [0, 1] from a quadratic profile
// in x and z of 13 control points over the knots 0 0 0, 0.05, 0.052, nine
// even spans to 1: x = 20 t on the straight part (its control points at
// 20 times their Greville abscissae, z = 0), and a bend from (0.5, 0, 0.3)
// round (0.5, 0, 0) to (1, 0, 0) in the first span. The narrow second span
// (0.04 long, between spans of 0.6 and 2.1) names the knot 0.05, where the
// bent strip ends: the break there leaves the flat piece x in [1, 20] of
// area 19.
#include "vuq_cleaner/topology_repair/ax_BreakBendingEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideEdgeOfGivenLengthInBody.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
using foldtest::P2;

P3 Add(const P3& a, const P3& b, double s = 1.0)
{
    return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
}

double Dist(const P3& a, const P3& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

class LengthAndBendTest : public foldtest::FoldedSurfaceFixture {
protected:
    void SetUp() override
    {
        FoldedSurfaceFixture::SetUp();
        m_dLength = ax_GetLength4DivideEdge(ax_GetModel());
        m_dLengthTol = ax_GetTolDivideSpecificLenEdge(ax_GetModel());
    }
    void TearDown() override
    {
        ax_SetLength4DivideEdge(ax_GetModel(), m_dLength);
        ax_SetTolDivideSpecificLenEdge(ax_GetModel(), m_dLengthTol);
        FoldedSurfaceFixture::TearDown();
    }

    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE); }
    std::vector<P3> VertexPoints() const
    {
        std::vector<P3> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX))
            v.push_back(At(p));
        return v;
    }
    bool HasVertexAt(const P3& p) const
    {
        const std::vector<P3> v = VertexPoints();
        return std::any_of(v.begin(), v.end(), [&](const P3& q) { return Dist(p, q) < 1e-9; });
    }

    // The measured length of the first edge of the box as long as d.
    double MeasuredLength(double d) const
    {
        for (AX_ELEMENT* p : Edges()) {
            const P3 a = At(axtest::BrepBodyBuilder::StartOf(p)), b = At(axtest::BrepBodyBuilder::EndOf(p));
            if (std::fabs(Dist(a, b) - d) < 1e-12) {
                AX_ELEMENT* pCurve = nullptr;
                double dLength = -1.0;
                EXPECT_EQ(0, ax_GetEdgeCurve(p, &pCurve));
                EXPECT_EQ(0, ax_clcvln(pCurve, &dLength));
                return dLength;
            }
        }
        return -1.0;
    }

    // A box of the given sides at the origin in a body of its own.
    void NewBox(const P3& d)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddBox(b, {0, 0, 0}, {d[0], d[1], d[2]});
    }

    // The cube's edge 0 turned into the hooked polyline; hooks at the
    // start, the end or both, bent by the given rise over 0.02.
    AX_ELEMENT* HookedCube(bool bStart, bool bEnd, double dRise = 0.04)
    {
        axtest::BrepHandles& z = CleanCube();
        AX_ELEMENT* pEdge = z.vEdge.at(0);
        m_a = At(axtest::BrepBodyBuilder::StartOf(pEdge));
        m_b = At(axtest::BrepBodyBuilder::EndOf(pEdge));
        const double L = Dist(m_a, m_b);
        m_d = {(m_b[0] - m_a[0]) / L, (m_b[1] - m_a[1]) / L, (m_b[2] - m_a[2]) / L};
        // Across the edge, inside the bottom face.
        const P3 n = {-m_d[1], m_d[0], 0.0};
        const P3 c = {0.5, 0.5, 0.0};
        const double s = (c[0] - m_a[0]) * n[0] + (c[1] - m_a[1]) * n[1] > 0 ? 1.0 : -1.0;
        std::vector<shapetest::Point3> vPoint;
        std::vector<double> vKnot = {0.0, 0.0};
        vPoint.push_back(m_a);
        if (bStart) {
            vPoint.push_back(Add(Add(m_a, m_d, 0.02), n, s * dRise));
            vPoint.push_back(Add(m_a, m_d, 0.04));
            vKnot.insert(vKnot.end(), {0.02, 0.04});
        }
        if (bEnd) {
            vPoint.push_back(Add(m_b, m_d, -0.04));
            vPoint.push_back(Add(Add(m_b, m_d, -0.02), n, s * dRise));
            vKnot.insert(vKnot.end(), {0.96, 0.98});
        }
        vPoint.push_back(m_b);
        vKnot.insert(vKnot.end(), {1.0, 1.0});
        fptest::SetEdgeCurve(pEdge, shapetest::Curve(2, vPoint, vKnot));
        return pEdge;
    }

    // The bending sheet described above (a larger first control point
    // height bends it more).
    AX_ELEMENT* BendingSheet()
    {
        std::vector<double> vInterior = {0.05, 0.052};
        for (int i = 1; i < 9; ++i)
            vInterior.push_back(0.052 + (1.0 - 0.052) * i / 9);
        const std::vector<double> vKnot = patchtest::Knots(3, vInterior);
        const int n = static_cast<int>(vKnot.size()) - 3;
        std::vector<P2> vProfile;
        for (int i = 0; i < n; ++i)
            vProfile.push_back({20.0 * (vKnot[i + 1] + vKnot[i + 2]) / 2, 0.0});
        vProfile[0] = {vProfile[1][0], 0.3};
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        geotest::SurfacePtr pzSurface = patchtest::Net(3, 2, vKnot, patchtest::Knots(2, {}), [&](int i, int j) {
            return geotest::Point3{vProfile[i][0], static_cast<double>(j), vProfile[i][1]};
        });
        auto row = [&](double y, bool bReverse) {
            std::vector<shapetest::Point3> v;
            for (const P2& p : vProfile)
                v.push_back({p[0], y, p[1]});
            std::vector<double> vk = vKnot;
            if (bReverse) {
                std::reverse(v.begin(), v.end());
                for (double& d : vk)
                    d = 1.0 - d;
                std::reverse(vk.begin(), vk.end());
            }
            return shapetest::Curve(3, v, vk);
        };
        const P2& p0 = vProfile.front();
        const P2& p1 = vProfile.back();
        const axtest::BrepPoint3 aCorner[4] = {{p0[0], 0, p0[1]}, {p1[0], 0, p1[1]}, {p1[0], 1, p1[1]}, {p0[0], 1, p0[1]}};
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = b.AddVertex(aCorner[i]);
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        fptest::SetEdgeCurve(e[0], row(0.0, false));
        fptest::SetEdgeCurve(e[2], row(1.0, true));
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                           {{e[0], 1, {0, 0}, {1, 0}, 1},
                                            {e[1], 1, {1, 0}, {1, 1}, 4},
                                            {e[2], 1, {1, 1}, {0, 1}, 2},
                                            {e[3], 1, {0, 1}, {0, 0}, 3}});
        return m_pFace;
    }

    double m_dLength = 0.0, m_dLengthTol = 0.0;
    P3 m_a{}, m_b{}, m_d{};
};

// ---- Edges of one special length ----

TEST_F(LengthAndBendTest, EdgesOfTheSpecialLengthAreHalved)
{
    struct Case {
        const char* acName;
        double dLength, dTol;
        P3 aSide;
        int nDivided;
    };
    // Sides and tolerances exact in binary, so that the bound is met exactly.
    const Case aCase[] = {
        {"the default 0.1 on the short sides", -1.0, -1.0, {0.1, 1.0, 2.0}, 4},
        // The special length set 0.125 below the measured length.
        {"exactly the tolerance away", -2.0, 0.125, {0.625, 1.0, 2.0}, 4},
        {"just beyond the tolerance", 0.5, 0.125, {0.626, 1.0, 2.0}, 0},
        {"two lengths in reach", 1.5, 0.6, {0.1, 1.0, 2.0}, 8},
        {"the length not above twice tolerance 5", 0.02, 0.5, {0.1, 1.0, 2.0}, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ax_SetTolDivideSpecificLenEdge(ax_GetModel(), c.dTol > 0 ? c.dTol : m_dLengthTol);
        NewBox(c.aSide);
        double dLength = c.dLength > 0 ? c.dLength : m_dLength;
        if (c.dLength == -2.0) {
            // Exact in binary: the measured length in [0.5, 1) less 0.125.
            dLength = MeasuredLength(c.aSide[0]) - c.dTol;
            ASSERT_EQ(c.dTol, std::fabs(MeasuredLength(c.aSide[0]) - dLength));
        }
        ax_SetLength4DivideEdge(ax_GetModel(), dLength);
        const auto vBefore = Archive();
        std::vector<P3> vMiddle;
        for (AX_ELEMENT* p : Edges()) {
            const P3 a = At(axtest::BrepBodyBuilder::StartOf(p)), b = At(axtest::BrepBodyBuilder::EndOf(p));
            const double L = Dist(a, b);
            const double dWant = ax_GetLength4DivideEdge(ax_GetModel());
            if (std::fabs(L - dWant) <= ax_GetTolDivideSpecificLenEdge(ax_GetModel()) + 1e-9)
                vMiddle.push_back(Add(a, Add(b, a, -1.0), 0.5));
        }
        EXPECT_EQ(0, ax_DivideSpecificLengthEdgeInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(12 + c.nDivided, static_cast<int>(Edges().size()));
        EXPECT_EQ(8 + c.nDivided, static_cast<int>(VertexPoints().size()));
        if (c.nDivided == 0) {
            EXPECT_TRUE(vBefore == Archive());
        } else {
            // The new vertices at the middles; the box stays closed.
            EXPECT_EQ(c.nDivided, static_cast<int>(vMiddle.size()));
            for (const P3& p : vMiddle)
                EXPECT_TRUE(HasVertexAt(p)) << p[0] << " " << p[1] << " " << p[2];
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
    }
}

// Edges whose halves would be shorter than tolerance 5 are tried ten times
// and given up: unchanged, logged once, named at debug level 3.
TEST_F(LengthAndBendTest, AnEdgeTooShortToHalveIsLeftAndNamed)
{
    ax_SetLength4DivideEdge(ax_GetModel(), 0.05);
    ax_SetTolDivideSpecificLenEdge(ax_GetModel(), 0.04);
    NewBox({0.011, 1.0, 2.0});
    const auto vBefore = Archive();
    msgtest::MessageCapture zMessages(3);
    EXPECT_EQ(0, ax_DivideSpecificLengthEdgeInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(4, zMessages.Count("cannot break edge id = "));
}

TEST_F(LengthAndBendTest, TheModelEntryAndANullBody)
{
    EXPECT_EQ(99, ax_DivideSpecificLengthEdgeInBody(nullptr));
    EXPECT_GE(TakeErrors(), 1);
    ax_SetLength4DivideEdge(ax_GetModel(), 1.0);
    CleanCube();
    EXPECT_EQ(0, ax_DivideSpecificLengthEdgeAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(24, static_cast<int>(Edges().size()));
}

// ---- Bending edges ----

TEST_F(LengthAndBendTest, BendAnglesOfControlPolygons)
{
    struct Case {
        const char* acName;
        std::vector<shapetest::Point3> vPoint;
        double dAngle;
    };
    const Case aCase[] = {
        {"two points", {{0, 0, 0}, {1, 0, 0}}, 0.0},
        {"a straight polygon", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 0.0},
        {"a roof: chord from P0 to the last point", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 45.0},
        {"the hook: chord along its first leg", {{0, 0, 0}, {0.02, 0.04, 0}, {0.04, 0, 0}}, 180.0 - 53.13010235415598},
        {"out and back: the tie keeps the first pair", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 180.0},
        {"a leg of zero length is skipped", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pz = shapetest::Curve(2, c.vPoint);
        double d = -1.0;
        EXPECT_EQ(0, st_CheckNbcBendAngle(m_adTol, pz.get(), &d));
        EXPECT_NEAR(c.dAngle, d, 1e-9);
    }
    EXPECT_EQ(1, st_CheckNbcBendAngle(m_adTol, nullptr, nullptr));
    EXPECT_EQ(1, TakeErrors());
}

TEST_F(LengthAndBendTest, AHookIsBrokenOffWhereItEnds)
{
    struct Case {
        const char* acName;
        bool bStart, bEnd;
        double dRise, dTol0;
        int bBroken;
        double dAt;  // the new vertex at a + dAt d
    };
    const Case aCase[] = {
        {"a hook at the start", true, false, 0.04, 0.01, 1, 0.04},
        // Each search sees the other hook in the piece that must be straight.
        {"hooks at both ends", true, true, 0.04, 0.01, 0, 0.0},
        {"a hook at the end", false, true, 0.04, 0.01, 1, 0.96},
        {"a gentle hook of 36.9 degrees", true, false, 0.015, 0.01, 0, 0.0},
        {"an edge shorter than 100 times tolerance 0", true, false, 0.04, 0.011, 0, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, c.dTol0));
        AX_ELEMENT* pEdge = HookedCube(c.bStart, c.bEnd, c.dRise);
        const auto vBefore = Archive();
        int bBroken = -1;
        EXPECT_EQ(0, st_BreakBendingEdge(pEdge, &bBroken));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.bBroken, bBroken);
        if (c.bBroken) {
            EXPECT_EQ(13, static_cast<int>(Edges().size()));
            EXPECT_TRUE(HasVertexAt(Add(m_a, m_d, c.dAt)));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        } else {
            EXPECT_TRUE(vBefore == Archive());
        }
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    }
}

// Through the faces: only faces on planes break their edges; the clean cube
// and a cube whose faces are all general keep their archives.
TEST_F(LengthAndBendTest, OnlyPlanarFacesBreakTheirBendingEdges)
{
    HookedCube(true, false);
    EXPECT_EQ(0, ax_BreakBendingEdgeInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(13, static_cast<int>(Edges().size()));
    EXPECT_TRUE(HasVertexAt(Add(m_a, m_d, 0.04)));

    HookedCube(true, false);
    for (AX_ELEMENT* pFace : Faces()) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 0));
    }
    auto vBefore = Archive();
    EXPECT_EQ(0, ax_BreakBendingEdgeAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());

    CleanCube();
    vBefore = Archive();
    EXPECT_EQ(0, ax_BreakBendingEdgeInBody(Body()));
    EXPECT_EQ(0, ax_BreakBendingSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(LengthAndBendTest, AForbiddenEdgeOrFaceKeepsItsHook)
{
    AX_ELEMENT* pEdge = HookedCube(true, false);
    ASSERT_EQ(0, ax_MarkForbidChangeEdge(pEdge));
    const auto vBefore = Archive();
    int bBroken = -1;
    EXPECT_EQ(-100, st_BreakBendingEdge(pEdge, &bBroken));
    EXPECT_EQ(0, bBroken);
    EXPECT_EQ(0, ax_BreakBendingEdgeInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// ---- Bending surfaces ----

TEST_F(LengthAndBendTest, TheBentStripOfALongSheetIsBrokenOff)
{
    BendingSheet();
    const double dArea = SurfaceArea(m_pFace);
    EXPECT_EQ(0, ax_BreakBendingSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(2u, Faces().size());
    ASSERT_EQ(2u, TSurs().size());
    const std::vector<double> v = SortedAreas();
    EXPECT_NEAR(19.0, v[1], 1e-6);
    // The midpoint rule over the whole face has ten steps on the strip.
    EXPECT_NEAR(dArea, v[0] + v[1], 1e-3);
    // The strip: the bend from (0.5, 0.3) round to (1, 0), longer than the
    // chord 0.58 and shorter than the polygon 0.8.
    EXPECT_GT(v[0], 0.58);
    EXPECT_LT(v[0], 0.8);
}

TEST_F(LengthAndBendTest, ABreakTooNearAVertexOrForbiddenIsNotMade)
{
    // Ten times tolerance 0 reaches the corner (0.5, 0, 0.3) from the cut
    // line x = 1, z = 0, 0.58 away.
    // The checks decide the surface's open and pole flags; the face and
    // its surface stay whole.
    BendingSheet();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.06));
    EXPECT_EQ(0, ax_BreakBendingSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1u, Faces().size());
    EXPECT_EQ(1u, TSurs().size());
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));

    AX_ELEMENT* pFace = BendingSheet();
    ASSERT_EQ(0, ax_MarkForbidChangeFace(pFace));
    const auto vBefore = Archive();
    EXPECT_EQ(0, ax_BreakBendingSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(1u, Faces().size());
}

}  // namespace
