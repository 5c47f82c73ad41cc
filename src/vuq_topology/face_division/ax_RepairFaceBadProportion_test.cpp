#include "vuq_topology/face_division/ax_RepairFaceBadProportion.h"
#include "vuq_topology/face_division/ax_RepairFaceBadProportion2.h"
#include "vuq_topology/face_division/ax_RepairTSurBadProportion.h"
#include "vuq_topology/face_division/st_RepairTSurBadProportionRecursive.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

class BadAspectTest : public shapetest::ElementShapesFixture {
protected:
    // x runs from 0 to dLength with u, by a quadratic whose middle control
    // column sits at dMiddle (dLength / 2: uniform speed), y from 0 to 1
    // with v; z = 0.
    static geotest::SurfacePtr Plate(double dLength, double dMiddle)
    {
        std::vector<double> vCpt;
        for (const double x : {0.0, dMiddle, dLength})
            for (const double y : {0.0, 1.0})
                vCpt.insert(vCpt.end(), {x, y, 0.0, 1.0});
        const double adU[6] = {0, 0, 0, 1, 1, 1};
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, vCpt.data(), adU, adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return geotest::SurfacePtr(pz);
    }

    // The quadratic through the three control points over [0, 1].
    static geotest::CurvePtr Quadratic(const geotest::Point3& a, const geotest::Point3& b, const geotest::Point3& c)
    {
        const double ad[12] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1, c[0], c[1], c[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
        return geotest::CurvePtr(pz);
    }

    // A face over u in [0, u1] of the surface, its corners on the surface
    // and its sides straight lines.
    AX_ELEMENT* BuildFace(geotest::SurfacePtr pzSurface, double u1 = 1.0)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P2> vCorner = {{0, 0}, {u1, 0}, {u1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& uv : vCorner) {
            double ad[3];
            EXPECT_EQ(0, ax_sfvect(m_adTol, 0, uv[0], uv[1], pzSurface.get(), ad, nullptr, nullptr));
            vVertex.push_back(b.AddVertex({ad[0], ad[1], ad[2]}));
        }
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const size_t j = (i + 1) % vCorner.size();
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[j]), 1, vCorner[i], vCorner[j], 0});
        }
        m_vEdge.clear();
        for (const fptest::UvcUse& u : vUse)
            m_vEdge.push_back(u.pEdge);
        return fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface), vUse);
    }

    // The x extent of a face's vertices.
    static P2 XRange(AX_ELEMENT* pFace)
    {
        P2 r = {1e300, -1e300};
        for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace))
            for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                for (int k = 0; k < 2; ++k) {
                    AX_ELEMENT* pVertex = nullptr;
                    EXPECT_EQ(0, k == 0 ? ax_GetEdgeStartVertex(pEdge, &pVertex) : ax_GetEdgeEndVertex(pEdge, &pVertex));
                    double ad[3];
                    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
                    r[0] = std::min(r[0], ad[0]);
                    r[1] = std::max(r[1], ad[0]);
                }
            }
        return r;
    }

    int BodyFaces() const
    {
        return static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    }

    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT**& pp)
    {
        std::vector<AX_ELEMENT*> v(pp, pp + (pp != nullptr ? n : 0));
        ax_free(reinterpret_cast<void**>(&pp));
        return v;
    }

    std::vector<AX_ELEMENT*> m_vEdge;
};

// The plate is (length) long and 1 wide, the limit 10: n = whole part of
// length / 10 cuts make n + 1 pieces, each of length / (n + 1) in x, also
// when the parameter does not run at uniform speed along the plate (a
// parameter split in equal steps would give unequal pieces).
TEST_F(BadAspectTest, PlateIsCutIntoPiecesOfEqualLength)
{
    const struct {
        const char* acName;
        double dLength, dMiddle;
        int nPiece;
    } azCase[] = {
        {"TwoPointNineTimesTheLimit", 29.0, 14.5, 3},
        {"TwoPointNineTimesTheLimitUneven", 29.0, 5.0, 3},
        {"FourPointFiveTimesTheLimit", 45.0, 30.0, 5},
        {"BelowTheLimit", 9.0, 4.5, 1},
    };
    for (const auto& c : azCase) {
        AX_ELEMENT* pFace = BuildFace(Plate(c.dLength, c.dMiddle));
        // The long sides run with the surface's parameter, as the UV
        // curves do.
        const double L = c.dLength, m = c.dMiddle;
        fptest::SetEdgeCurve(m_vEdge[0], Quadratic({0, 0, 0}, {m, 0, 0}, {L, 0, 0}));
        fptest::SetEdgeCurve(m_vEdge[2], Quadratic({L, 1, 0}, {m, 1, 0}, {0, 1, 0}));
        int n = -1;
        AX_ELEMENT** pp = nullptr;
        ASSERT_EQ(0, ax_RepairFaceBadAspect(pFace, 10.0, &n, &pp)) << c.acName;
        const std::vector<AX_ELEMENT*> vFace = Take(n, pp);
        ASSERT_EQ(c.nPiece, static_cast<int>(vFace.size())) << c.acName;
        EXPECT_EQ(c.nPiece, BodyFaces()) << c.acName;
        if (c.nPiece == 1) {
            EXPECT_EQ(pFace, vFace[0]) << c.acName;
        }
        std::vector<P2> vRange;
        for (AX_ELEMENT* p : vFace)
            vRange.push_back(XRange(p));
        std::sort(vRange.begin(), vRange.end());
        const double dPiece = c.dLength / c.nPiece;
        for (int i = 0; i < c.nPiece; ++i) {
            EXPECT_NEAR(i * dPiece, vRange[i][0], 1e-3) << c.acName << " piece " << i;
            EXPECT_NEAR((i + 1) * dPiece, vRange[i][1], 1e-3) << c.acName << " piece " << i;
        }
        // Each piece is good now: repairing it again changes nothing.
        for (AX_ELEMENT* p : vFace) {
            AX_ELEMENT* pzTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(p, &pzTSur));
            int iStatus = -1;
            EXPECT_EQ(0, ax_RepairTSurBadAspect(pzTSur, 10.0, &iStatus, nullptr, nullptr)) << c.acName;
            EXPECT_EQ(0, iStatus) << c.acName;
        }
    }
    erClear();
}

// The face uses only x in [0, 5] of a plate 29 long: the cuts at a third
// and two thirds of it miss the face, which stays whole (its surface cut
// down to it, a good one now) and is handed back.
TEST_F(BadAspectTest, FaceThatNoCutCrossesStaysAsItIs)
{
    for (const bool bFaceForm : {false, true}) {
        AX_ELEMENT* pFace = BuildFace(Plate(29.0, 14.5), 5.0 / 29.0);
        AX_ELEMENT* pzTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pzTSur));
        int iStatus = -1, n = -1;
        AX_ELEMENT** pp = nullptr;
        if (bFaceForm) {
            ASSERT_EQ(0, ax_RepairFaceBadAspect(pFace, 10.0, &n, &pp));
            const std::vector<AX_ELEMENT*> vFace = Take(n, pp);
            ASSERT_EQ(1u, vFace.size());
            EXPECT_EQ(pFace, vFace[0]);
        } else {
            ASSERT_EQ(0, ax_RepairTSurBadAspect(pzTSur, 10.0, &iStatus, &n, &pp));
            EXPECT_EQ(1, iStatus);
            const std::vector<AX_ELEMENT*> vTSur = Take(n, pp);
            ASSERT_EQ(1u, vTSur.size());
            AX_ELEMENT* pOn = nullptr;
            EXPECT_EQ(0, ax_GetTSurFirstFace(vTSur[0], &pOn));
            EXPECT_EQ(pFace, pOn);
        }
        EXPECT_EQ(1, BodyFaces());
        const P2 r = XRange(pFace);
        EXPECT_NEAR(0.0, r[0], 1e-9);
        EXPECT_NEAR(5.0, r[1], 1e-9);
    }
    erClear();
}

// With the knot gate a light surface is divided only for a face with an
// edge off its surface: a clean plate stays whole and is not handed out
// (left alone by the gate, not judged good), one whose far side lies 0.5
// above the plate is cut.
TEST_F(BadAspectTest, KnotGateDividesOnlyAFaceWithAnEdgeGap)
{
    for (const bool bGap : {false, true}) {
        AX_ELEMENT* pFace = BuildFace(Plate(29.0, 14.5));
        if (bGap) {
            // The side v = 1 from (29, 1) to (0, 1), lifted.
            fptest::SetEdgeCurve(m_vEdge[2], geotest::Line({29, 1, 0.5}, {0, 1, 0.5}));
        }
        int n = -1;
        AX_ELEMENT** pp = nullptr;
        ASSERT_EQ(0, ax_RepairFaceBadAspect2(pFace, 10.0, 1, &n, &pp)) << bGap;
        const std::vector<AX_ELEMENT*> vFace = Take(n, pp);
        EXPECT_EQ(bGap ? 3u : 0u, vFace.size()) << bGap;
        EXPECT_EQ(bGap ? 3 : 1, BodyFaces()) << bGap;
    }
    erClear();
}

TEST_F(BadAspectTest, RefusedInputsAndTheDepthLimit)
{
    AX_ELEMENT* pFace = BuildFace(Plate(29.0, 14.5));
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pzTSur));
    int iStatus = -1, n = 7;
    AX_ELEMENT* apJunk[1] = {pFace};
    AX_ELEMENT** pp = apJunk;

    EXPECT_EQ(2, ax_RepairTSurBadAspect(pzTSur, 1.5, &iStatus, &n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    EXPECT_EQ(1, ax_RepairTSurBadAspect(pzTSur, 10.0, nullptr, &n, &pp));
    n = 7;
    pp = apJunk;
    EXPECT_EQ(21, ax_RepairFaceBadAspect(pFace, 1.5, &n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    EXPECT_EQ(12, ax_RepairFaceBadAspect(nullptr, 10.0, &n, &pp));

    // No depth left: "Too many calls"; one level left: the pieces would
    // go a level deeper than allowed, which fails the level (42) and
    // leaves the pieces in the model.
    EXPECT_EQ(ST_BAD_PROPORTION_TOO_DEEP, st_RepairTSurBadAspectRecursive(pzTSur, 10.0, 0, &iStatus, &n, &pp, 0));
    EXPECT_EQ(0, iStatus);
    EXPECT_EQ(1, BodyFaces());
    EXPECT_EQ(42, st_RepairTSurBadAspectRecursive(pzTSur, 10.0, 0, &iStatus, &n, &pp, 1));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    EXPECT_EQ(3, BodyFaces());
    erClear();
}

// A plate whose width shrinks to nothing at its far end is bad but not to
// be divided (status 2, -1): the face stays whole and is handed back.
TEST_F(BadAspectTest, CollapsingPlateIsNotDivided)
{
    std::vector<double> vCpt;
    for (const double x : {0.0, 14.5, 29.0})
        for (const double y : {0.0, 1.0})
            vCpt.insert(vCpt.end(), {x, x == 29.0 ? 0.0 : y, 0.0, 1.0});
    const double adU[6] = {0, 0, 0, 1, 1, 1};
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, vCpt.data(), adU, adV, &pz));
    geotest::SetFlags(pz, 0);
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    axtest::BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface()->SetSurfaceForVuqInternalUse(pz);
    int iStatus = -1, n = 7;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(ST_BAD_PROPORTION_NOT_TO_DIVIDE, ax_RepairTSurBadAspect(pzTSur, 10.0, &iStatus, &n, &pp));
    EXPECT_EQ(2, iStatus);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
}

} // namespace
