#include "vuq_topology/edge_sequence/KtpElementDisjointSet.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using axtest::BrepCubeFixture;
using axtest::BrepIdOf;

class ElementDisjointSet : public BrepCubeFixture {
protected:
    using Ids = std::vector<std::vector<int>>;

    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(i); }

    static Ids IdsOf(const std::vector<std::vector<AX_ELEMENT*>>& vv)
    {
        Ids v;
        for (const auto& g : vv) {
            v.emplace_back();
            for (AX_ELEMENT* p : g)
                v.back().push_back(BrepIdOf(p));
        }
        return v;
    }
};

// Faces 0..5 of the cube carry ids 1..6.
TEST_F(ElementDisjointSet, GroupsInOrderOfTheirRoots)
{
    const struct {
        const char* acName;
        std::vector<std::pair<int, int>> vUnite;
        std::vector<int> vFind;
        Ids vvExpected;
    } azCase[] = {
        {"EmptySetHasNoGroup", {}, {}, {}},
        {"UnitingAnElementWithItself", {{0, 0}}, {}, {{1}}},
        {"FoundOnlyAreSingletons", {}, {3, 1}, {{2}, {4}}},
        {"ChainOfUnionsIsOneGroup", {{0, 1}, {2, 3}, {1, 3}}, {}, {{1, 2, 3, 4}}},
        // Roots 1 (second argument of the first union), 3 and 4: groups
        // follow the roots' ids, not their smallest member.
        {"OrderedByRootId", {{4, 0}, {1, 3}}, {2}, {{1, 5}, {3}, {2, 4}}},
        {"RepeatedUnionChangesNothing", {{5, 2}, {2, 5}, {5, 2}}, {0}, {{1}, {3, 6}}},
    };
    for (const auto& c : azCase) {
        KtpElementDisjointSet<> z;
        for (const auto& u : c.vUnite)
            z.Unite(Face(u.first), Face(u.second));
        for (int i : c.vFind)
            z.Find(Face(i));
        std::vector<std::vector<AX_ELEMENT*>> vv = {{nullptr}};
        z.GetGroups(vv);
        EXPECT_EQ(c.vvExpected, IdsOf(vv)) << c.acName;
    }
}

TEST_F(ElementDisjointSet, UnionByRankAndPathCompression)
{
    KtpElementDisjointSet<> z;
    EXPECT_EQ(Face(0), z.Find(Face(0)));
    // Equal ranks: the second argument's root becomes the root.
    z.Unite(Face(0), Face(1));
    EXPECT_EQ(Face(1), z.Find(Face(0)));
    z.Unite(Face(2), Face(3));
    EXPECT_EQ(Face(3), z.Find(Face(2)));
    // A lower-ranked root goes under the higher one, whichever side it is.
    z.Unite(Face(4), Face(0));
    EXPECT_EQ(Face(1), z.Find(Face(4)));
    z.Unite(Face(1), Face(5));
    EXPECT_EQ(Face(1), z.Find(Face(5)));
    // Two sets of rank 2: the second root wins and its rank grows.
    z.Unite(Face(2), Face(0));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Face(1), z.Find(Face(i))) << i;
    std::vector<std::vector<AX_ELEMENT*>> vv;
    z.GetGroups(vv);
    EXPECT_EQ(Ids({{1, 2, 3, 4, 5, 6}}), IdsOf(vv));
}

// Keys are element ids: another handle with the id of a known element
// (edge 1 beside face 1) is that element.
TEST_F(ElementDisjointSet, HandlesOfOneIdAreOneKey)
{
    ASSERT_EQ(BrepIdOf(Face(0)), BrepIdOf(m_zCube.vEdge.at(0)));
    KtpElementDisjointSet<> z;
    z.Unite(Face(0), Face(1));
    EXPECT_EQ(Face(1), z.Find(m_zCube.vEdge.at(0)));
    std::vector<std::vector<AX_ELEMENT*>> vv;
    z.GetGroups(vv);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Face(0), Face(1)}), vv[0]);
}

} // namespace
