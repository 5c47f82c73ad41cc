#include "vuq_topology/offset_intersection/ax_ClassifyFacesIntoManifoldFaceShells.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace {

using P3 = axtest::BrepPoint3;
using Polygon = std::vector<P3>;

class ManifoldShellTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        m_pBuilder.reset(new axtest::BrepBodyBuilder(m_pzBody));
        m_pShell = m_pBuilder->AddShell(m_pBuilder->AddVolume());
    }
    void TearDown() override
    {
        m_pBuilder.reset();
        ElementShapesFixture::TearDown();
    }

    // Planar faces over corner lists; corners of equal coordinates are one
    // vertex and the sides between the same two vertices one edge.
    std::vector<AX_ELEMENT*> Faces(const std::vector<Polygon>& vFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (const Polygon& vCorner : vFace) {
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t i = 0; i < vCorner.size(); ++i) {
                AX_ELEMENT* a = Vertex(vCorner[i]);
                AX_ELEMENT* b = Vertex(vCorner[(i + 1) % vCorner.size()]);
                auto it = m_mEdge.find({b, a});
                if (it != m_mEdge.end()) {
                    vUse.push_back({it->second, -1});
                } else {
                    auto& pEdge = m_mEdge[{a, b}];
                    if (pEdge == nullptr)
                        pEdge = m_pBuilder->AddLineEdge(a, b);
                    vUse.push_back({pEdge, 1});
                }
            }
            v.push_back(m_pBuilder->AddPlanarFace(m_pShell, vUse));
        }
        return v;
    }

    static Polygon Quad(const P3& a, const P3& b, const P3& c, const P3& d) { return {a, b, c, d}; }

    // The six sides of the box [o, o + s], each counter-clockwise seen
    // from outside.
    static std::vector<Polygon> Box(const P3& o, const P3& s)
    {
        auto P = [&](int i, int j, int k) { return P3{o[0] + i * s[0], o[1] + j * s[1], o[2] + k * s[2]}; };
        return {Quad(P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(1, 0, 0)), Quad(P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)),
                Quad(P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)), Quad(P(0, 1, 0), P(0, 1, 1), P(1, 1, 1), P(1, 1, 0)),
                Quad(P(0, 0, 0), P(0, 0, 1), P(0, 1, 1), P(0, 1, 0)), Quad(P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1))};
    }

    struct Result {
        int iRc = -100;
        std::vector<std::vector<int>> vvId;  // face ids per group
    };
    static Result Classify(const std::vector<AX_ELEMENT*>& vFace, int bCheck)
    {
        Result z;
        int nShell = -1;
        int* anFace = nullptr;
        AX_ELEMENT*** aapzFace = nullptr;
        z.iRc = ax_ClassifyFacesIntoManifoldFaceShells(static_cast<int>(vFace.size()), vFace.data(), bCheck, &nShell,
                                                       &anFace, &aapzFace);
        if (z.iRc != 0) {
            EXPECT_EQ(nullptr, anFace);
            EXPECT_EQ(nullptr, aapzFace);
            return z;
        }
        EXPECT_TRUE(nShell == 0 || (anFace != nullptr && aapzFace != nullptr));
        for (int s = 0; s < nShell; ++s) {
            z.vvId.emplace_back();
            for (int f = 0; f < anFace[s]; ++f)
                z.vvId.back().push_back(axtest::BrepIdOf(aapzFace[s][f]));
            void* pv = aapzFace[s];
            ax_free(&pv);
        }
        void* pv = anFace;
        ax_free(&pv);
        MogFreeMemory(&aapzFace);
        return z;
    }

    static std::vector<int> Ids(const std::vector<AX_ELEMENT*>& v, std::vector<int> vIndex)
    {
        for (int& i : vIndex)
            i = axtest::BrepIdOf(v.at(static_cast<size_t>(i)));
        return vIndex;
    }

    std::unique_ptr<axtest::BrepBodyBuilder> m_pBuilder;
    AX_ELEMENT* m_pShell = nullptr;

private:
    AX_ELEMENT* Vertex(const P3& p)
    {
        auto& pVertex = m_mVertex[p];
        if (pVertex == nullptr)
            pVertex = m_pBuilder->AddVertex(p);
        return pVertex;
    }
    std::map<P3, AX_ELEMENT*> m_mVertex;
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> m_mEdge;
};

// Faces fall into groups through edges used by exactly two of them; faces
// at an edge of three or more fall apart unless other edges join them.
TEST_F(ManifoldShellTest, GroupsThroughManifoldEdges)
{
    const P3 o = {0, 0, 0}, x = {1, 0, 0}, y = {0, 1, 0}, z = {0, 0, 1}, xz = {1, 0, 1}, yz = {0, 1, 1};
    const struct {
        const char* acName;
        std::vector<Polygon> vFace;
        std::vector<std::vector<int>> vvGroup;  // face indices
    } azCase[] = {
        {"ShareAnEdge", {Quad(o, x, {1, 1, 0}, y), Quad(x, o, {0, -1, 0}, {1, -1, 0})}, {{0, 1}}},
        {"ShareAVertex", {Quad(o, x, {1, 1, 0}, y), Quad(o, {-1, 0, 0}, {-1, -1, 0}, {0, -1, 0})}, {{0}, {1}}},
        {"ThreeAtOneEdge",
         {Quad(o, x, xz, z), Quad(z, yz, y, o), Quad(o, z, {-1, 0, 1}, {-1, 0, 0})},
         {{0}, {1}, {2}}},
        {"ClosedBox", Box(o, {1, 1, 1}), {{0, 1, 2, 3, 4, 5}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vFace = Faces(c.vFace);
        std::vector<std::vector<int>> vvExpected;
        for (const auto& v : c.vvGroup)
            vvExpected.push_back(Ids(vFace, v));
        const Result z0 = Classify(vFace, 0);
        EXPECT_EQ(0, z0.iRc);
        EXPECT_EQ(vvExpected, z0.vvId);
        const Result z1 = Classify(vFace, 1);
        EXPECT_EQ(0, z1.iRc);
        EXPECT_EQ(vvExpected, z1.vvId);
    }
}

// Two boxes on one common edge: that edge has four faces and joins
// nothing, so each box is a group of its own and passes the check.
TEST_F(ManifoldShellTest, BoxesOnACommonEdge)
{
    std::vector<Polygon> v = Box({0, 0, 0}, {1, 1, 1});
    const std::vector<Polygon> vSecond = Box({1, 1, 0}, {1, 1, 1});
    v.insert(v.end(), vSecond.begin(), vSecond.end());
    const std::vector<AX_ELEMENT*> vFace = Faces(v);
    const Result z = Classify(vFace, 1);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ((std::vector<std::vector<int>>{Ids(vFace, {0, 1, 2, 3, 4, 5}), Ids(vFace, {6, 7, 8, 9, 10, 11})}),
              z.vvId);
}

// Groups are ordered by the id of their root, which is the second face of
// the first union on equal ranks; members by id.
TEST_F(ManifoldShellTest, GroupsInRootOrder)
{
    // Faces 0 and 3 share an edge, and so do 1 and 2: the roots are 3 and
    // 2, so the group of 1 and 2 comes first.
    const P3 a = {0, 0, 0}, b = {1, 0, 0}, c = {5, 0, 0}, d = {6, 0, 0};
    const std::vector<AX_ELEMENT*> vFace =
        Faces({Quad(a, b, {1, 1, 0}, {0, 1, 0}), Quad(c, d, {6, 1, 0}, {5, 1, 0}),
               Quad(d, c, {5, -1, 0}, {6, -1, 0}), Quad(b, a, {0, -1, 0}, {1, -1, 0})});
    const Result z = Classify(vFace, 0);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ((std::vector<std::vector<int>>{Ids(vFace, {1, 2}), Ids(vFace, {0, 3})}), z.vvId);
}

// A group that holds all faces of an edge of three: faces 0 and 1 also
// share a second edge and 0 and 2 a third, so all three are one group and
// the check refuses it with -1 and no output.
TEST_F(ManifoldShellTest, CheckRefusesANonManifoldGroup)
{
    const P3 p0 = {0, 0, 0}, p1 = {1, 0, 0}, p2 = {1, 1, 0}, p3 = {0, 1, 0};
    const std::vector<AX_ELEMENT*> vFace =
        Faces({Quad(p0, p1, p2, p3), Quad(p0, p1, p2, {0.5, 2, 0}), Quad(p1, p0, p3, {1, -1, 0})});
    EXPECT_EQ((std::vector<std::vector<int>>{Ids(vFace, {0, 1, 2})}), Classify(vFace, 0).vvId);
    int nShell = -7;
    int* anFace = nullptr;
    AX_ELEMENT*** aapzFace = nullptr;
    EXPECT_EQ(-1, ax_ClassifyFacesIntoManifoldFaceShells(3, vFace.data(), 1, &nShell, &anFace, &aapzFace));
    EXPECT_EQ(-7, nShell);
    EXPECT_EQ(nullptr, anFace);
    EXPECT_EQ(nullptr, aapzFace);
    // Without outputs it only classifies.
    EXPECT_EQ(0, ax_ClassifyFacesIntoManifoldFaceShells(3, vFace.data(), 0, nullptr, nullptr, nullptr));
}

} // namespace
