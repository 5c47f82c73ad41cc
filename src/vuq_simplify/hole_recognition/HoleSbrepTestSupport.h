// Test support of the face-group, mark and fringe queries: SharedEdge, the
// edge two faces share; the unit cube of
// the S-brep tests (faces 0 bottom, 1 top, 2 front y = 0, 3 right x = 1,
// 4 back, 5 left; edges 0-3 the bottom ring, 4-7 the top ring, 8-11 the
// uprights from the bottom corners (0,0), (1,0), (1,1), (0,1)) with S-brep
// elements laid over it by hand: SFaces on faces, degenerate SFaces, and
// fillet SEdges whose "strips" are cube faces, so that every walk of the
// queries can be set up exactly.
#ifndef HOLE_SBREP_TEST_SUPPORT_H
#define HOLE_SBREP_TEST_SUPPORT_H

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

#include <algorithm>

#include <initializer_list>

namespace holetest {

// The first edge of the first face that the second face has too.
inline AX_ELEMENT* SharedEdge(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
{
    int n0 = 0, n1 = 0;
    AX_ELEMENT** apz0 = nullptr;
    AX_ELEMENT** apz1 = nullptr;
    EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace0, &n0, &apz0));
    EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace1, &n1, &apz1));
    const std::vector<AX_ELEMENT*> v0 = sbreptest::Take(n0, apz0);
    const std::vector<AX_ELEMENT*> v1 = sbreptest::Take(n1, apz1);
    for (AX_ELEMENT* pzEdge : v0)
        if (std::find(v1.begin(), v1.end(), pzEdge) != v1.end())
            return pzEdge;
    ADD_FAILURE() << "the faces share no edge";
    return nullptr;
}

class HoleSbrepFixture : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace[static_cast<size_t>(i)]; }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge[static_cast<size_t>(i)]; }

    // The uv-curve of the cube's edge that lies on the face.
    AX_ELEMENT* UvcOn(int iEdge, int iFace) const
    {
        for (AX_ELEMENT* pzUvc : UvcsOfEdge(iEdge)) {
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
            if (pzFace == Face(iFace))
                return pzUvc;
        }
        ADD_FAILURE() << "no uv-curve of edge " << iEdge << " on face " << iFace;
        return nullptr;
    }

    // An SFace on the faces, or a degenerate one for none.
    AX_ELEMENT* NewSFace(std::initializer_list<int> liFace) const
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        std::vector<AX_ELEMENT*> vFace;
        for (int i : liFace)
            vFace.push_back(Face(i));
        if (vFace.empty()) {
            EXPECT_EQ(0, ax_UpdateSFaceDegenerate(pzSFace));
        } else {
            const std::vector<int> vDir(vFace.size(), AX_SBREP_DIR_ALONG);
            EXPECT_EQ(0, ax_UpdateSFaceBrep(pzSFace, static_cast<int>(vFace.size()), vFace.data(), vDir.data()));
        }
        AX_ELEMENT* pzSLoop = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
        return pzSFace;
    }

    // A side or terminal trim: the uv-curve of the edge on the face.
    struct Trim {
        int iEdge, iFace;
    };

    // A fillet SEdge on the faces with the trims and the convexity.
    AX_ELEMENT* NewStrip(std::initializer_list<int> liFace, std::initializer_list<Trim> liSide0,
                         std::initializer_list<Trim> liSide1, std::initializer_list<Trim> liTerm0,
                         std::initializer_list<Trim> liTerm1, int eConvexity) const
    {
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzSEdge));
        std::vector<AX_ELEMENT*> vFace;
        for (int i : liFace)
            vFace.push_back(Face(i));
        const std::vector<int> vDir(vFace.size(), AX_SBREP_DIR_ALONG);
        auto uvcs = [&](std::initializer_list<Trim> li) {
            std::vector<AX_ELEMENT*> v;
            for (const Trim& t : li)
                v.push_back(UvcOn(t.iEdge, t.iFace));
            return v;
        };
        const std::vector<AX_ELEMENT*> avList[4] = {uvcs(liSide0), uvcs(liSide1), uvcs(liTerm0), uvcs(liTerm1)};
        auto n = [&](int k) { return static_cast<int>(avList[k].size()); };
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pzSEdge, static_cast<int>(vFace.size()), vFace.data(),
                                                             vDir.data(), n(0), avList[0].data(), n(1),
                                                             avList[1].data(), n(2), avList[2].data(), n(3),
                                                             avList[3].data()));
        EXPECT_EQ(0, ax_SetSEdgeConvexityType(pzSEdge, eConvexity));
        return pzSEdge;
    }

    // A use of the SEdge in the SFace's (first) SLoop, following the
    // uv-curves of the trims.
    AX_ELEMENT* Use(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSEdge, int eDir = AX_SBREP_DIR_ALONG,
                    std::initializer_list<Trim> liUvc = {}) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apz));
        const std::vector<AX_ELEMENT*> vSLoop = sbreptest::Take(n, apz);
        if (vSLoop.empty())
            return nullptr;
        AX_ELEMENT* pzSTEdge = nullptr;
        EXPECT_EQ(0, ax_AddSLoopSEdge(vSLoop[0], pzSEdge, eDir, &pzSTEdge));
        std::vector<AX_ELEMENT*> vUvc;
        for (const Trim& t : liUvc)
            vUvc.push_back(UvcOn(t.iEdge, t.iFace));
        if (!vUvc.empty()) {
            const std::vector<int> vDir(vUvc.size(), AX_SBREP_DIR_ALONG);
            EXPECT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, static_cast<int>(vUvc.size()), vUvc.data(),
                                                           vDir.data()));
        }
        return pzSTEdge;
    }
};

// A chain A(top) -E0- D1 -E1- D2 -E2- B(bottom) of fillet strips front
// (edges 4 | 9), right (9 | 10) and back (10 | 2) through the degenerate
// SFaces D1 and D2: consecutive strips share one upright. A and B follow
// the strips along the top's edge 4 and the bottom's edge 2. With bCycle
// E2 leads back into D1 instead of B.
class DegenerateChainFixture : public HoleSbrepFixture {
protected:
    void Build(int eConvexityE1, bool bCycle)
    {
        m_pzA = NewSFace({1});
        m_pzB = NewSFace({0});
        m_pzD1 = NewSFace({});
        m_pzD2 = NewSFace({});
        m_pzE0 = NewStrip({2}, {{4, 2}}, {{9, 2}}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
        m_pzE1 = NewStrip({3}, {{9, 3}}, {{10, 3}}, {}, {}, eConvexityE1);
        m_pzE2 = NewStrip({4}, {{10, 4}}, {{2, 4}}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
        m_pzStart = Use(m_pzA, m_pzE0, AX_SBREP_DIR_ALONG, {{4, 1}});
        Use(m_pzD1, m_pzE0, AX_SBREP_DIR_AGAINST);
        Use(m_pzD1, m_pzE1);
        Use(m_pzD2, m_pzE1, AX_SBREP_DIR_AGAINST);
        Use(m_pzD2, m_pzE2);
        if (bCycle)
            m_pzEnd = Use(m_pzD1, m_pzE2, AX_SBREP_DIR_AGAINST);
        else
            m_pzEnd = Use(m_pzB, m_pzE2, AX_SBREP_DIR_AGAINST, {{2, 0}});
    }

    AX_ELEMENT *m_pzA = nullptr, *m_pzB = nullptr, *m_pzD1 = nullptr, *m_pzD2 = nullptr;
    AX_ELEMENT *m_pzE0 = nullptr, *m_pzE1 = nullptr, *m_pzE2 = nullptr;
    AX_ELEMENT *m_pzStart = nullptr, *m_pzEnd = nullptr;
};

} // namespace holetest

#endif
