// The local-modification frame on two unit squares in the plane z = 0 that
// share the edge x = 1, in one shell, built with the kernel's creators.
#include "vuq_simplify/face_merge/KspLocalModificationWithResultMergence.h"

#include "vuq_simplify/face_merge/sp_CheckAllMergeableFaceAroundFaces.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

class st_Modification : public KspLocalModificationWithResultMergence {
public:
    std::function<void(st_Modification&)> fnChange;
    void ModifyGeometry() override
    {
        if (fnChange)
            fnChange(*this);
    }
};

class LocalModificationTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        AX_ELEMENT* a = Vertex({0, 0, 0});
        AX_ELEMENT* b = Vertex({1, 0, 0});
        AX_ELEMENT* c = Vertex({1, 1, 0});
        AX_ELEMENT* d = Vertex({0, 1, 0});
        AX_ELEMENT* e = Vertex({2, 0, 0});
        AX_ELEMENT* f = Vertex({2, 1, 0});
        m_pShared = Edge(b, c);
        m_vLeftFree = {Edge(a, b), Edge(c, d), Edge(d, a)};
        AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        m_pLeft = PlanarFace({{m_vLeftFree[0], 1}, {m_pShared, 1}, {m_vLeftFree[1], 1}, {m_vLeftFree[2], 1}}, pShell);
        m_pRight = PlanarFace({{Edge(b, e), 1}, {Edge(e, f), 1}, {Edge(f, c), 1}, {m_pShared, -1}}, pShell);
    }

    std::vector<AX_ELEMENT*> Faces()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllFaceInBody(m_pzBody, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    double Area()
    {
        const double adMeshTol[2] = {0.1, 20.0};
        double dSum = 0.0;
        for (AX_ELEMENT* pz : Faces()) {
            double d = 0.0;
            EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pz, &d));
            dSum += d;
        }
        return dSum;
    }
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT *pzTFace = nullptr, *pzShell = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
        EXPECT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
        return pzShell;
    }
    static bool Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
    {
        return std::find(v.begin(), v.end(), p) != v.end();
    }

    AX_ELEMENT* m_pShared = nullptr;
    std::vector<AX_ELEMENT*> m_vLeftFree;
    AX_ELEMENT* m_pLeft = nullptr;
    AX_ELEMENT* m_pRight = nullptr;
};

TEST_F(LocalModificationTest, FixtureIsTwoUnitSquaresSharingOneEdge)
{
    EXPECT_EQ(2u, Faces().size());
    EXPECT_NEAR(2.0, Area(), 1e-6);
    EXPECT_EQ(2, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(m_pShared, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }());
}

TEST_F(LocalModificationTest, FreeEdgeRegistersNothingWhileMerging)
{
    st_Modification z;
    EXPECT_EQ(m_vLeftFree[0], z.GetCorrespondingEdge(m_vLeftFree[0], m_pLeft));
    EXPECT_TRUE(z.GetRegistry().empty());
    EXPECT_EQ(2u, Faces().size());
}

TEST_F(LocalModificationTest, EdgesOfOneFaceShareOneTwin)
{
    st_Modification z;
    AX_ELEMENT* const pSharedCopy = z.GetCorrespondingEdge(m_pShared, m_pLeft);
    EXPECT_NE(m_pShared, pSharedCopy);
    ASSERT_EQ(1u, z.GetRegistry().size());
    EXPECT_EQ(m_pLeft, z.GetRegistry().begin()->second.pzFace);
    // The free edge of the same face now answers the twin's copy.
    AX_ELEMENT* const pFreeCopy = z.GetCorrespondingEdge(m_vLeftFree[0], m_pLeft);
    EXPECT_NE(m_vLeftFree[0], pFreeCopy);
    EXPECT_EQ(pSharedCopy, z.GetCorrespondingEdge(m_pShared, m_pLeft));
    EXPECT_EQ(1u, z.GetRegistry().size());
    EXPECT_EQ(3u, Faces().size());
}

TEST_F(LocalModificationTest, WithoutMergeEveryFaceGivenIsRegisteredOnce)
{
    st_Modification z;
    z.SetMergeAroundResult(false);
    z.GetCorrespondingEdge(m_vLeftFree[0], m_pLeft);
    z.GetCorrespondingEdge(m_vLeftFree[1], m_pLeft);
    z.GetCorrespondingEdge(m_pShared, m_pRight);
    EXPECT_EQ(2u, z.GetRegistry().size());
    EXPECT_EQ(4u, Faces().size());
}

// A change that does nothing: each registered face is rebuilt from itself
// and its twin, the originals go and the area stays.
class UnchangedTwinTest : public LocalModificationTest, public ::testing::WithParamInterface<bool> {};

// The left face is rebuilt from itself and its unchanged twin. Without the
// merge the right face stays beside it; with the merge the rebuilt face and
// its coplanar neighbour become one face of area 2 in the same shell (once
// the detection of mergeable faces is built; before, nothing is found).
TEST_P(UnchangedTwinTest, RebuildsTheFace)
{
    bool bDetection = false;
    {
        AX_ELEMENT* apzProbe[1] = {m_pRight};
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_CheckAllMergeableFaceAroundFaces(3.0, 3.0, 1, apzProbe, &nAttr, &apzAttr);
        bDetection = iRc != AX_RC_NOT_AVAILABLE;
        for (int i = 0; i < nAttr; ++i)
            ax_delatr(&apzAttr[i]);
        void* pv = apzAttr;
        ax_free(&pv);
        erClear();
    }
    const bool bMerged = GetParam() && bDetection;
    AX_ELEMENT* const pShell = ShellOf(m_pRight);
    // The rebuilt face must not be taken for the left one when it comes to
    // lie where the deleted left face was: its record is held meanwhile.
    const mox::KxmSmartPtr<mox::KxmObject> zKeepLeft(reinterpret_cast<mox::KxmObjectHeader*>(m_pLeft));
    QrvErrorLogScope zLog;
    {
        st_Modification z;
        z.SetMergeAroundResult(GetParam());
        z.fnChange = [&](st_Modification& m) { m.GetCorrespondingEdge(m_pShared, m_pLeft); };
        ASSERT_EQ(0, z.DoAllProcess());
        const std::vector<AX_ELEMENT*> vFace = Faces();
        EXPECT_EQ(bMerged ? 1u : 2u, vFace.size());
        EXPECT_FALSE(Contains(vFace, m_pLeft));
        EXPECT_EQ(!bMerged, Contains(vFace, m_pRight));
        EXPECT_NEAR(2.0, Area(), 1e-6);
        for (AX_ELEMENT* pz : vFace)
            EXPECT_EQ(pShell, ShellOf(pz));
    }
    EXPECT_EQ(bMerged ? 1u : 2u, Faces().size());
}

INSTANTIATE_TEST_SUITE_P(MergeFlag, UnchangedTwinTest, ::testing::Bool());

TEST_F(LocalModificationTest, FailedChangeLeavesTheBodyAsItWas)
{
    QrvErrorLogScope zLog;
    {
        st_Modification z;
        z.fnChange = [&](st_Modification& m) {
            m.GetCorrespondingEdge(m_pShared, m_pLeft);
            AX_RAISE("change");
        };
        EXPECT_EQ(99, z.DoAllProcess());
        EXPECT_TRUE(zLog.Has("KspLocalModificationWithResultMergence::DoAllProcess", "change"));
        // The merge-back did not run: the original is there beside its twin.
        EXPECT_TRUE(Contains(Faces(), m_pLeft));
        EXPECT_EQ(3u, Faces().size());
    }
    const std::vector<AX_ELEMENT*> vFace = Faces();
    EXPECT_EQ(2u, vFace.size());
    EXPECT_TRUE(Contains(vFace, m_pLeft));
    EXPECT_TRUE(Contains(vFace, m_pRight));
    EXPECT_NEAR(2.0, Area(), 1e-6);
}

} // namespace
