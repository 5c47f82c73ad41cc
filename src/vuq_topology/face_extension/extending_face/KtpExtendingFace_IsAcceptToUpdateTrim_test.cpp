// Acceptance of trimming edges on the unit square face (model tolerance 0
// = 0.01): the trim status, the gap from the surface at 20 times the
// tolerance, loop crossings and reversed loops by their flags, the side
// edge to a resolving vertex and refusal on a failure.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepPoint3;
using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

class AcceptTrimTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        m_zSquare = Square({0, 0, 0}, 1.0, false);
        // A group of one edge away from the face.
        AX_ELEMENT* pzAway = Edge(Vertex({20, 20, 0}), Vertex({21, 20, 0}));
        ASSERT_EQ(0, ax_CreateGroup(1, &pzAway, nullptr, &m_pzGroup));
    }
    AX_ELEMENT* Corner(int i) const { return m_zSquare.vVertex.at(i); }
    // Directed edges from corner 1 through the points to corner 2.
    std::vector<KtpDirectedEdge> Chain(const std::vector<BrepPoint3>& vp)
    {
        std::vector<AX_ELEMENT*> vV{Corner(1)};
        for (const BrepPoint3& p : vp)
            vV.push_back(Vertex(p));
        vV.push_back(Corner(2));
        std::vector<KtpDirectedEdge> vz;
        for (size_t i = 1; i < vV.size(); ++i)
            vz.emplace_back(Edge(vV[i - 1], vV[i]), 1);
        return vz;
    }
    // An extending face on the square, extended across its side 1 (from
    // corner 1 to corner 2), with the trimming edges and status.
    KtpExtendingFace Extending(const std::vector<KtpDirectedEdge>& vzTrim, int32_t iStatus)
    {
        KtpExtendingFace z(m_zSquare.pFace);
        z.AddEdge(KtpDirectedEdge(m_zSquare.vEdge.at(1), 1));
        z.SetTrimEdges(vzTrim);
        z.SetTrimStatus(iStatus);
        return z;
    }
    int GroupSize() const
    {
        int n = 0;
        EXPECT_EQ(0, ax_GetAttrAllElements(m_pzGroup, &n, nullptr));
        return n;
    }

    SquareFace m_zSquare;
    AX_ELEMENT* m_pzGroup = nullptr;
};

TEST_F(AcceptTrimTest, ChecksDecideByTheirFlags)
{
    const std::vector<BrepPoint3> vOutwards = {{2, 0.5, 0}};
    const std::vector<BrepPoint3> vAcross = {{-0.5, 0.5, 0}};
    const std::vector<BrepPoint3> vRoundFarSide = {{1, -1, 0}, {-1, -1, 0}, {-1, 2, 0}, {1, 2, 0}};
    struct Case {
        const char* acName;
        std::vector<BrepPoint3> vp; // empty: no trimming edges
        int32_t iStatus;
        bool bIntersection, bReversal;
        bool bAccept;
    };
    const std::vector<Case> vCase = {
        {"not determined", {{2, 0.5, 5}}, KtpExtendingFace::TRIM_STATUS_UNDETERMINED, true, true, true},
        {"keeps its boundary", {{2, 0.5, 5}}, KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY, true, true, true},
        {"no trimming edges", {}, KtpExtendingFace::TRIM_STATUS_TO_TRIM, true, true, true},
        {"outwards, all checks", vOutwards, KtpExtendingFace::TRIM_STATUS_TO_TRIM, true, true, true},
        {"within 20 tol of the surface", {{2, 0.5, 0.1}}, KtpExtendingFace::TRIM_STATUS_TO_TRIM, true, true, true},
        {"beyond 20 tol of the surface", {{2, 0.5, 0.3}}, KtpExtendingFace::TRIM_STATUS_TO_TRIM, false, false,
         false},
        {"across the loop, checked", vAcross, KtpExtendingFace::TRIM_STATUS_TO_TRIM, true, false, false},
        {"across the loop, unchecked", vAcross, KtpExtendingFace::TRIM_STATUS_TO_TRIM, false, false, true},
        {"reversed, checked", vRoundFarSide, KtpExtendingFace::TRIM_STATUS_TO_TRIM, false, true, false},
        {"reversed, unchecked", vRoundFarSide, KtpExtendingFace::TRIM_STATUS_TO_TRIM, false, false, true},
    };
    for (const Case& c : vCase) {
        const std::vector<KtpDirectedEdge> vzTrim = c.vp.empty() ? std::vector<KtpDirectedEdge>() : Chain(c.vp);
        KtpExtendingFace z = Extending(vzTrim, c.iStatus);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.bAccept, z.IsAcceptToUpdateTrim(m_pzGroup, c.bIntersection, false, c.bReversal)) << c.acName;
        // Decided by the checks, not refused by a failure.
        EXPECT_FALSE(zLog.Has("KtpExtendingFace::IsAcceptToUpdateTrim", "")) << c.acName;
        z.DeleteTrimInfoAttr();
    }
    EXPECT_EQ(1, GroupSize()) << "no try position: nothing attached";
}

TEST_F(AcceptTrimTest, SideEdgeToTheResolvingVertexJoinsTheGroup)
{
    // The run starts at corner 1; its try position was resolved by corner 0,
    // which the square's side 0 joins to it.
    KtpExtendingFace z = Extending({}, KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    vuq::KtpIntTryPos zTryPos(nullptr, &z);
    z.SetIntTryPos(0, &zTryPos);
    ASSERT_EQ(Corner(1), zTryPos.GetVertex());
    zTryPos.SetResolvedByVtxInFace(Corner(0));
    EXPECT_TRUE(z.IsAcceptToUpdateTrim(m_pzGroup, true, false, true));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAttrAllElements(m_pzGroup, &n, &apz));
    ASSERT_EQ(2, n);
    EXPECT_EQ(m_zSquare.vEdge.at(0), apz[1]);
    void* pv = apz;
    ax_free(&pv);

    // Resolved by its own vertex: nothing to attach.
    zTryPos.SetResolvedByVtxInFace(Corner(1));
    EXPECT_TRUE(z.IsAcceptToUpdateTrim(m_pzGroup, true, false, true));
    EXPECT_EQ(2, GroupSize());

    // A status other than 1 looks at nothing, not even the try positions.
    zTryPos.SetResolvedByVtxInFace(Corner(0));
    z.SetTrimStatus(KtpExtendingFace::TRIM_STATUS_UNDETERMINED);
    EXPECT_TRUE(z.IsAcceptToUpdateTrim(nullptr, true, false, true));

    // The side edge cannot be attached to a missing group: refused.
    QrvErrorLogScope zLog;
    z.SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    EXPECT_FALSE(z.IsAcceptToUpdateTrim(nullptr, true, false, true));
    EXPECT_TRUE(zLog.Has("KtpExtendingFace::IsAcceptToUpdateTrim", "ax_AttachAttribute"));
    z.SetIntTryPos(0, nullptr);
    zTryPos.DeleteAttr();
    z.DeleteTrimInfoAttr();
}

} // namespace
