// The rough intersection test by penetrating edges, on an L-shaped block
// and on blocks built into one body so that their edges run through each
// other's faces.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingAroundPlanesRough.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

namespace {

using pptest::Box;

class PenetratingEdgeTest : public steptest::StepFixture {
protected:
    // The L, and with bPost a post C = [1.5, 2.5] x [0.5, 1.5] x [0.5, 1.5]
    // through its lower top.
    void Build(bool bPost)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zL = pptest::AddPlanar(b, pptest::LBlock());
        if (bPost)
            m_zC = pptest::AddBlock(b, {1.5, 0.5, 0.5, 2.5, 1.5, 1.5});
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
    }
    AX_ELEMENT* Edge(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceFaceCommonEdges(pzFace0, pzFace1, &n, &apz));
        const std::vector<AX_ELEMENT*> v = steptest::TakeArray(n, apz);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v.front();
    }
    pptest::BuiltBlock m_zL, m_zC;
    double m_adTol[3] = {0, 0, 0};
    double m_dTol0 = 0;
};

// The plane is the L's lower top z = 1, x in [1, 3], y in [0, 2].
TEST_F(PenetratingEdgeTest, AnEdgePenetratesWhenItCrossesInsideTheFace)
{
    Build(true);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzEdge;
        double dTol;
        bool bExpect;
    };
    const Case aCase[] = {
        {"the post's edge at (1.5, 0.5), z 0.5 to 1.5", Edge(m_zC.Face(3), m_zC.Face(4)), m_dTol0, true},
        {"the L's edge at (3, 0) ends on the face's corner", Edge(m_zL.Face(1), m_zL.Face(6)), m_dTol0, false},
        {"the post's top edge 0.5 above", Edge(m_zC.Face(2), m_zC.Face(4)), m_dTol0, false},
        {"the post's top edge exactly the tolerance 0.5 away", Edge(m_zC.Face(2), m_zC.Face(4)), 0.5, true},
        {"the L's edge at (0, 0) crosses z = 1 beside the face", Edge(m_zL.Face(5), m_zL.Face(6)), m_dTol0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_NE(nullptr, c.pzEdge);
        EXPECT_EQ(c.bExpect, st_EdgeIsPenetratingPlane(m_adTol, c.dTol, c.pzEdge, 2, 1.0, m_zL.Face(2)));
    }
}

TEST_F(PenetratingEdgeTest, InternalEdgesAreTheOnesTwoFacesOfTheSetShare)
{
    Build(false);
    struct Case {
        const char* acName;
        std::vector<size_t> vFace;
        int nExpect;
    };
    const Case aCase[] = {
        {"x = 3, the lower top, the wall", {1, 2, 3}, 2},
        {"the front alone", {6}, 0},
        {"x = 3, the lower top, the wall and the front", {1, 2, 3, 6}, 5},
        {"the whole L", {0, 1, 2, 3, 4, 5, 6, 7}, 18},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vFace;
        for (size_t i : c.vFace)
            vFace.push_back(m_zL.Face(i));
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, st_GetInternalEdgeOfFaces(static_cast<int>(vFace.size()), vFace.data(), &n, &apz));
        const std::vector<AX_ELEMENT*> v = steptest::TakeArray(n, apz);
        EXPECT_EQ(c.nExpect, n);
        for (AX_ELEMENT* pzEdge : v) {
            int nUse = 0;
            for (AX_ELEMENT* pzFace : vFace) {
                int nCommon = 0;
                AX_ELEMENT** apzCommon = nullptr;
                ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(pzFace, pzFace, &nCommon, &apzCommon));
                for (AX_ELEMENT* pz : steptest::TakeArray(nCommon, apzCommon))
                    nUse += pz == pzEdge;
            }
            EXPECT_EQ(2, nUse);
        }
    }
    QrvErrorLogScope zLog;
    int n = 0;
    AX_ELEMENT* pzFace = m_zL.Face(0);
    EXPECT_EQ(99, st_GetInternalEdgeOfFaces(1, &pzFace, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetInternalEdgeOfFaces", "pnInternalEdge && papzInternalEdge"));
}

// Plane 0: the top z = 1 of A = [0, 3] x [0, 2] x [0, 1] (or the L's lower
// top); plane 1: a face of a second block B of the same body.
class RoughTest : public steptest::StepFixture {
protected:
    struct Result {
        bool bIntersecting = false, bTouching = false;
        std::vector<std::pair<int32_t, int32_t>> vPair;
    };
    Result Run(const pptest::BuiltBlock& z0, size_t i0, const pptest::BuiltBlock& z1, size_t i1)
    {
        auto p0 = pptest::FaceItem(z0, i0, steptest::SFaceOf(z0.Face(i0)));
        auto p1 = pptest::FaceItem(z1, i1, steptest::SFaceOf(z1.Face(i1)));
        Result r;
        r.bIntersecting = st_IsIntersectingAroundPlanesRough(p0.get(), p1.get(), 2, r.vPair, &r.bTouching);
        return r;
    }
    static int32_t Id(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
};

TEST_F(RoughTest, BlocksRunningThroughEachOtherIntersect)
{
    struct Case {
        const char* acName;
        Box boxB;
        size_t iFaceB;
        bool bIntersecting, bTouching, bPair;
    };
    const Case aCase[] = {
        // A's edge at (3, 2) pierces B's bottom, B's edge at (2, 1) A's top.
        {"B's bottom z = 0.5 over A's corner", {2, 1, 0.5, 4, 3, 3}, 0, true, false, true},
        {"B's edges pierce A's top only", {1, 0.5, 0.5, 2, 1.5, 3}, 2, false, false, false},
        {"B standing on A's top, z = 1", {1, 0.5, 1, 2, 1.5, 3}, 0, true, true, false},
        {"B apart from A", {5, 0, 0.5, 6, 2, 3}, 0, false, false, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const pptest::BuiltBlock zA = pptest::AddBlock(b, {0, 0, 0, 3, 2, 1});
        const pptest::BuiltBlock zB = pptest::AddBlock(b, c.boxB);
        steptest::BuildSbrep(zA.zBody);
        const Result r = Run(zA, 2, zB, c.iFaceB);
        EXPECT_EQ(c.bIntersecting, r.bIntersecting);
        EXPECT_EQ(c.bTouching, r.bTouching);
        ASSERT_EQ(c.bPair ? 1u : 0u, r.vPair.size());
        if (c.bPair) {
            EXPECT_EQ(Id(zA.Face(2)), r.vPair[0].first);
            EXPECT_EQ(Id(zB.Face(c.iFaceB)), r.vPair[0].second);
        }
    }
}

// The two tops of a sound L share their neighbours the wall and the front
// and back: nothing runs through anything.
TEST_F(RoughTest, TheTopsOfASoundLDoNotIntersect)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const pptest::BuiltBlock zL = pptest::AddPlanar(b, pptest::LBlock());
    steptest::BuildSbrep(zL.zBody);
    const Result r = Run(zL, 2, zL, 4);
    EXPECT_FALSE(r.bIntersecting);
    EXPECT_FALSE(r.bTouching);
    EXPECT_TRUE(r.vPair.empty());
    QrvErrorLogScope zLog;
    auto p0 = pptest::FaceItem(zL, 2, steptest::SFaceOf(zL.Face(2)));
    std::vector<std::pair<int32_t, int32_t>> vPair;
    EXPECT_FALSE(st_IsIntersectingAroundPlanesRough(p0.get(), p0.get(), 2, vPair, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsIntersectingAroundPlanesRough", "pbIsTouching"));
}

} // namespace
