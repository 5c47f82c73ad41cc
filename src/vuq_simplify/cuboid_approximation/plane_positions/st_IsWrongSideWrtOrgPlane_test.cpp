// The wrong-side test of two parallel planes against the original shape:
// the top and bottom of a box and of a box tilted by 30 degrees about y,
// their approximating planes of axis z put in and out of order.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsWrongSideWrtOrgPlane.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSEdge.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pptest::Box;

const double ST_PI = 3.14159265358979323846;

class WrongSideTest : public steptest::StepFixture {
protected:
    // [0, 3] x [0, 2] x [0, 1] turned by dDeg about the y axis.
    void Build(double dDeg)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron z = pptest::Block({0, 0, 0, 3, 2, 1});
        const double c = std::cos(dDeg * ST_PI / 180), s = std::sin(dDeg * ST_PI / 180);
        for (auto& p : z.vCorner)
            p = {p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c};
        m_z = pptest::AddPlanar(b, z);
        steptest::BuildSbrep(m_z.zBody);
    }
    // An item of axis z for face i at position dPos, its boxes the face's.
    std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SFACE> Item(size_t i, double dPos)
    {
        auto p = std::make_unique<vuq::ST_PLANE_VALIDATION_DATA_SFACE>(steptest::SFaceOf(m_z.Face(i)));
        const Box b = m_z.FaceBox(i);
        p->m_eAxis = 2;
        p->m_iSign = pptest::BlockFaceSign(i);
        for (int k = 0; k < 3; ++k) {
            p->m_adPnt[k] = (b[k] + b[3 + k]) / 2;
            p->m_adOrgPnt[k] = p->m_adPnt[k];
            p->m_aadBndBox[0][k] = p->m_aadOrgBndBox[0][k] = b[k];
            p->m_aadBndBox[1][k] = p->m_aadOrgBndBox[1][k] = b[3 + k];
        }
        p->m_adPnt[2] = dPos;
        p->m_pzFace = m_z.Face(i);
        p->m_vecOrgFace.push_back(m_z.Face(i));
        return p;
    }
    pptest::BuiltBlock m_z;
};

// Faces 2 (top) and 0 (bottom) of the block.
TEST_F(WrongSideTest, PlanesOutOfTheOriginalOrderAreOnTheWrongSide)
{
    struct Case {
        const char* acName;
        double dDeg;
        uint32_t nMode;
        double dTopPos, dBottomPos;
        bool bNoTopFaces;
        double dTopRefZ;
        bool bExpect;
    };
    // Tilted by 30 degrees the original boxes overlap; upright they touch
    // nowhere (top z = 1, bottom z = 0), so mode 1 refuses to judge.
    const Case aCase[] = {
        {"upright, in order", 0, 2, 1.0, 0.0, false, 0, false},
        {"upright, the top below the bottom", 0, 2, -0.5, 0.0, false, 0, true},
        {"upright, both at one position", 0, 2, 0.0, 0.0, false, 0, false},
        {"upright, mode 1: the boxes do not overlap", 0, 1, -0.5, 0.0, false, 0, false},
        {"upright, no top faces: its reference point z = 1", 0, 2, -0.5, 0.0, true, 1.0, true},
        {"upright, no top faces: its reference point z = -1", 0, 2, -0.5, 0.0, true, -1.0, false},
        {"tilted, in order", 30, 1, 0.116, -0.75, false, 0, false},
        {"tilted, the top below the bottom", 30, 1, -1.0, -0.75, false, 0, true},
        {"tilted, mode 2, the top below the bottom", 30, 2, -1.0, -0.75, false, 0, true},
    };
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.dDeg);
        zOpt.m_nParamD = c.nMode;
        auto pzTop = Item(2, c.dTopPos);
        auto pzBottom = Item(0, c.dBottomPos);
        if (c.bNoTopFaces) {
            pzTop->m_vecOrgFace.clear();
            pzTop->m_adOrgPnt[2] = c.dTopRefZ;
        }
        EXPECT_EQ(c.bExpect, st_IsWrongSideWrtOrgPlane(&zOpt, pzTop.get(), pzBottom.get(), nullptr));
        EXPECT_EQ(c.bExpect, st_IsWrongSideWrtOrgPlane(&zOpt, pzBottom.get(), pzTop.get(), nullptr))
            << "the order of the two planes does not count";
    }
}

// Tilted by 30 degrees: the original boxes overlap in x [sin 30, 3 cos 30],
// y [0, 2], z [cos 30 - 3 sin 30, 0]. Along z from the overlap's centre X =
// 1.549 the top lies at (1 - X sin 30) / cos 30, the bottom at -X tan 30.
// The projection runs only approximately along the axis (two rounds of
// refinement), hence the looser tolerance of the foot points.
TEST_F(WrongSideTest, TheTiltedBoxIsJudgedAtTheCentreOfTheOverlap)
{
    Build(30);
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_nParamD = 1;
    auto pzTop = Item(2, 0.116);
    auto pzBottom = Item(0, -0.75);
    double adBox[6];
    EXPECT_FALSE(st_IsWrongSideWrtOrgPlane(&zOpt, pzTop.get(), pzBottom.get(), adBox));
    const double s = 0.5, c = std::sqrt(3.0) / 2;
    const double adExpect[6] = {s, 0, c - 3 * s, 3 * c, 2, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adExpect[k], adBox[k], 1e-9) << k;
    const double X = (s + 3 * c) / 2;
    const double adCentre[3] = {X, 1, (c - 3 * s) / 2};
    double adFoot[3];
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, st_ProjectPointToSFace(pzTop.get(), adCentre, adFoot, nullptr, &pzFace, nullptr));
    EXPECT_EQ(m_z.Face(2), pzFace);
    EXPECT_NEAR(X, adFoot[0], 0.01);
    EXPECT_NEAR(1, adFoot[1], 1e-9);
    EXPECT_NEAR((1 - X * s) / c, adFoot[2], 0.01);
    ASSERT_EQ(0, st_ProjectPointToSFace(pzBottom.get(), adCentre, adFoot, nullptr, nullptr, nullptr));
    EXPECT_NEAR(-X * s / c, adFoot[2], 0.01);
    pzTop->m_vecOrgFace.clear();
    EXPECT_EQ(-1, st_ProjectPointToSFace(pzTop.get(), adCentre, adFoot, nullptr, nullptr, nullptr));
}

// The S-edge between the upright block's top and its side x = 3 is the
// line (3, y, 1); a wall plane of axis x stands for it at x = 3.
TEST_F(WrongSideTest, APointProjectsOntoTheEdgesOfAnSEdge)
{
    Build(0);
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(steptest::STEdgeToward(steptest::SFaceOf(m_z.Face(2)), m_z.Face(1)), &pzSEdge));
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zWall(pzSEdge);
    zWall.m_eAxis = 0;
    const double adBox[6] = {3, 0, 0.5, 3, 2, 1.5};
    for (int k = 0; k < 3; ++k)
        zWall.m_aadBndBox[0][k] = adBox[k], zWall.m_aadBndBox[1][k] = adBox[3 + k];
    struct Case {
        double adPoint[3], adExpect[3];
    };
    const Case aCase[] = {
        {{5, 1, 0.5}, {3, 1, 1}},
        {{-4, 0.25, 7}, {3, 0.25, 1}},
    };
    for (const Case& c : aCase) {
        double adOut[3];
        ASSERT_EQ(0, st_ProjectPointToSEdge(&zWall, c.adPoint, adOut));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.adExpect[k], adOut[k], 1e-7) << k;
    }
}

} // namespace
