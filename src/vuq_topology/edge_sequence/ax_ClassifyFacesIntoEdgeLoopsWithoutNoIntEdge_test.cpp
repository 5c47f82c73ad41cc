#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"

#include "vuq_topology/edge_sequence/ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using shapetest::FacePairKind;
using EdgeSets = std::multiset<std::set<AX_ELEMENT*>>;

const double kUp[3] = {0, 0, 1};

class FaceGroupLoops : public shapetest::ElementShapesFixture {
protected:
    // The loops of the faces as edge sets; consecutive edges of every loop
    // share a vertex.
    EdgeSets Loops(std::vector<AX_ELEMENT*> vFace)
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        EXPECT_EQ(0, ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(static_cast<int>(vFace.size()), vFace.data(), &n,
                                                                   &an, &aap));
        return Take(n, an, aap);
    }

    struct PlaneResult {
        EdgeSets setPositive, setOther;
    };
    PlaneResult PlaneLoops(std::vector<AX_ELEMENT*> vFace)
    {
        int nPositive = -1, nOther = -1;
        int *anPositive = nullptr, *anOther = nullptr;
        AX_ELEMENT ***aapPositive = nullptr, ***aapOther = nullptr;
        EXPECT_EQ(0, ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(
                         static_cast<int>(vFace.size()), vFace.data(), kUp, &nPositive, &anPositive, &aapPositive,
                         &nOther, &anOther, &aapOther));
        return {Take(nPositive, anPositive, aapPositive), Take(nOther, anOther, aapOther)};
    }

    EdgeSets Take(int n, int* an, AX_ELEMENT*** aap)
    {
        EdgeSets s;
        if (n == 0) {
            EXPECT_EQ(nullptr, an);
            EXPECT_EQ(nullptr, aap);
        }
        KtpEdgeLoopArrays zOwned;  // freed on the way out
        zOwned.n = n;
        zOwned.an = an;
        zOwned.aap = aap;
        for (int i = 0; i < n && an != nullptr && aap != nullptr; ++i) {
            s.insert(std::set<AX_ELEMENT*>(aap[i], aap[i] + an[i]));
            for (int k = 0; k < an[i]; ++k)
                EXPECT_TRUE(Touch(aap[i][k], aap[i][(k + 1) % an[i]]));
        }
        return s;
    }

    static bool Touch(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
        ax_GetEdgeVertices(a, &a0, &a1);
        ax_GetEdgeVertices(b, &b0, &b1);
        return a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1;
    }

    std::set<AX_ELEMENT*> EdgesOf(std::initializer_list<int> l) const
    {
        std::set<AX_ELEMENT*> s;
        for (int i : l)
            s.insert(m_zShape.vEdge.at(static_cast<size_t>(i)));
        return s;
    }

    // Square faces of the corners given counter-clockwise, each with edges
    // of its own unless a corner pair is listed in vShared.
    void BuildSquares(const std::vector<std::array<geotest::Point3, 4>>& vSquare)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        std::vector<std::pair<geotest::Point3, AX_ELEMENT*>> vVertex;
        auto vertex = [&](const geotest::Point3& p) {
            for (auto& v : vVertex)
                if (v.first == p)
                    return v.second;
            vVertex.emplace_back(p, b.AddVertex({p[0], p[1], p[2]}));
            return vVertex.back().second;
        };
        for (const auto& sq : vSquare) {
            std::vector<axtest::BrepEdgeUse> vUse;
            for (int i = 0; i < 4; ++i)
                vUse.push_back({b.AddLineEdge(vertex(sq[static_cast<size_t>(i)]), vertex(sq[(i + 1) % 4])), 1});
            b.AddPlanarFace(pShell, vUse);
        }
        m_zShape = b.Handles();
    }

    // Three pages round the spine (0, 0, 0) -> (0, 1, 0) (edge 0): in z = 0
    // towards +x, in x = 0 towards +z and in z = 0 towards -x; each page's
    // other edges are its own (edges 1-3, 4-6, 7-9).
    void BuildBook()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        AX_ELEMENT* s0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* s1 = b.AddVertex({0, 1, 0});
        AX_ELEMENT* pSpine = b.AddLineEdge(s0, s1);
        for (const geotest::Point3& d : {geotest::Point3{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}) {
            AX_ELEMENT* p0 = b.AddVertex({d[0], 0, d[2]});
            AX_ELEMENT* p1 = b.AddVertex({d[0], 1, d[2]});
            AX_ELEMENT* e0 = b.AddLineEdge(s1, p1);
            AX_ELEMENT* e1 = b.AddLineEdge(p1, p0);
            AX_ELEMENT* e2 = b.AddLineEdge(p0, s0);
            b.AddPlanarFace(pShell, {{pSpine, 1}, {e0, 1}, {e1, 1}, {e2, 1}});
        }
        m_zShape = b.Handles();
    }
};

TEST_F(FaceGroupLoops, BoundaryLoopsOfEachGroup)
{
    // Two faces on one side: the shared side drops out.
    BuildFacePair(FacePairKind::FLAT);
    EXPECT_EQ((EdgeSets{EdgesOf({0, 2, 3, 4, 5, 6})}), Loops(m_zShape.vFace));

    // A hole gives a loop of its own; a closed shell has no boundary.
    BuildPlateWithHole();
    EXPECT_EQ((EdgeSets{EdgesOf({0, 1, 2, 3}), EdgesOf({4, 5, 6, 7})}), Loops(m_zShape.vFace));
    BuildCube();
    EXPECT_EQ(EdgeSets{}, Loops(m_zShape.vFace));

    // Faces on one corner only, and the pages of a book (a spine of three
    // faces), are groups of their own: the spine bounds every page.
    BuildSquares({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, {{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}}}});
    EXPECT_EQ((EdgeSets{EdgesOf({0, 1, 2, 3}), EdgesOf({4, 5, 6, 7})}), Loops(m_zShape.vFace));
    BuildBook();
    EXPECT_EQ((EdgeSets{EdgesOf({0, 1, 2, 3}), EdgesOf({0, 4, 5, 6}), EdgesOf({0, 7, 8, 9})}),
              Loops(m_zShape.vFace));
    // A page alone bounds itself.
    EXPECT_EQ((EdgeSets{EdgesOf({0, 4, 5, 6})}), Loops({m_zShape.vFace.at(1)}));
}

TEST_F(FaceGroupLoops, TinyClosedBoundaryEdgeIsLeftOut)
{
    // A hole bounded by one circle edge far below model tolerance 0.
    for (double r : {0.001, 0.5}) {
        SCOPED_TRACE(r);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}),
                            b.AddVertex({0, 3, 0})};
        std::vector<axtest::BrepEdgeUse> vUse;
        for (int i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        AX_ELEMENT* pFace = b.AddPlanarFace(nullptr, vUse);
        AX_ELEMENT* pHoleVertex = b.AddVertex({1.5 + r, 1.5, 0});
        AX_ELEMENT* pCircle = b.AddLineEdge(pHoleVertex, pHoleVertex);
        fptest::SetEdgeCurve(pCircle, geotest::Arc({1.5, 1.5, 0}, r, 0, 2 * M_PI, 4));
        b.AddLoop(pFace, {{pCircle, -1}}, 1);
        m_zShape = b.Handles();
        EdgeSets setExpected{EdgesOf({0, 1, 2, 3})};
        if (r > 0.1)
            setExpected.insert({pCircle});
        EXPECT_EQ(setExpected, Loops({pFace}));
    }
}

TEST_F(FaceGroupLoops, OnlyWhatIsAskedIsHandedOut)
{
    BuildPlateWithHole();
    AX_ELEMENT** ap = m_zShape.vFace.data();
    int n = -1;
    AX_ELEMENT*** aap = reinterpret_cast<AX_ELEMENT***>(8);
    // Without sizes the edge arrays stay inside.
    EXPECT_EQ(0, ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(1, ap, &n, nullptr, &aap));
    EXPECT_EQ(2, n);
    EXPECT_EQ(nullptr, aap);
    EXPECT_EQ(99, ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(1, ap, nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(1, nullptr, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(0, nullptr, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);

    int nOther = -1;
    EXPECT_EQ(1, ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(1, ap, kUp, nullptr, nullptr, nullptr, &nOther,
                                                                      nullptr, nullptr));
    EXPECT_EQ(1, ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(1, ap, nullptr, &n, nullptr, nullptr, &nOther,
                                                                      nullptr, nullptr));
    EXPECT_EQ(0, ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(1, ap, kUp, &n, nullptr, nullptr, &nOther,
                                                                      nullptr, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ(2, nOther);
}

TEST_F(FaceGroupLoops, PlanarBoundaryRegions)
{
    // The pair's outline is one region, walked each way round.
    BuildFacePair(FacePairKind::FLAT);
    const std::set<AX_ELEMENT*> setOutline = EdgesOf({0, 2, 3, 4, 5, 6});
    PlaneResult r = PlaneLoops(m_zShape.vFace);
    EXPECT_EQ((EdgeSets{setOutline}), r.setPositive);
    EXPECT_EQ((EdgeSets{setOutline}), r.setOther);

    // The plate and its hole are two regions of the plane, each with an
    // outer walk.
    BuildPlateWithHole();
    const std::set<AX_ELEMENT*> setOuter = EdgesOf({0, 1, 2, 3}), setHole = EdgesOf({4, 5, 6, 7});
    r = PlaneLoops(m_zShape.vFace);
    EXPECT_EQ((EdgeSets{setOuter, setHole}), r.setPositive);
    EXPECT_EQ((EdgeSets{setOuter, setHole}), r.setOther);
}

} // namespace
