// Edge and vertex counts over the model's bodies: ring order from the
// current body for edges, from the first body for vertices.
#include "vuq_element/element_ops/properties/ax_cntedg.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepListOf;

class EdgeVertexCountTest : public axtest::BrepBodyFixture {
protected:
    // A body with n line edges between fresh vertices, and an edge-less body.
    _AX_BODY* BodyWithEdges(int nEdge)
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        // Every edge gets two vertices of its own, so n edges give 2n vertices.
        for (int i = 0; i < nEdge; ++i)
            b.AddLineEdge(b.AddVertex({double(i), 0, 0}), b.AddVertex({double(i), 1, 0}));
        return pzBody;
    }
    // Copies the block into a vector and frees it, so a result can be compared in one expression
    // without leaking.
    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** pp)
    {
        std::vector<AX_ELEMENT*> v(pp, pp + n);
        void* pv = pp;
        ax_free(&pv);
        return v;
    }
    static std::vector<AX_ELEMENT*> Concat(std::initializer_list<std::vector<AX_ELEMENT*>> l)
    {
        std::vector<AX_ELEMENT*> v;
        for (const auto& p : l)
            v.insert(v.end(), p.begin(), p.end());
        return v;
    }
};

TEST_F(EdgeVertexCountTest, NoBodiesCountNothingAndAllocateNothing)
{
    int n = -1;
    // The fixture's own address serves as a marker: it is not null, so both clearing and
    // allocating would show.
    AX_ELEMENT** pp = reinterpret_cast<AX_ELEMENT**>(this); // must stay untouched
    EXPECT_EQ(0, ax_cntedg(&n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(this), pp);
    n = -1;
    EXPECT_EQ(0, ax_cntvtx(&n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(this), pp);
    EXPECT_EQ(0, ax_cntedg());
    EXPECT_EQ(0, ax_cntvtx());
}

// The bodies are made in the order pz1, pzEmpty, pz2, pz3 and pz2 is current. Edges must therefore
// come from pz2, pz3, pz1, pzEmpty with 1 + 3 + 2 + 0 = 6, and vertices from pz1, pz2, pz3 with 4
// + 2 + 6 = 12.
TEST_F(EdgeVertexCountTest, EdgesStartAtTheCurrentBodyVerticesAtTheFirst)
{
    _AX_BODY* pz1 = BodyWithEdges(2);
    _AX_BODY* pzEmpty = BodyWithEdges(0);
    _AX_BODY* pz2 = BodyWithEdges(1);
    _AX_BODY* pz3 = BodyWithEdges(3);
    ASSERT_EQ(0, ax_SetCurrentBody(pz2));

    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ASSERT_EQ(0, ax_cntedg(&n, &pp));
    EXPECT_EQ(6, n);
    EXPECT_EQ(Concat({BrepListOf(pz2, AX_LIST_BODY_EDGE), BrepListOf(pz3, AX_LIST_BODY_EDGE),
                      BrepListOf(pz1, AX_LIST_BODY_EDGE), BrepListOf(pzEmpty, AX_LIST_BODY_EDGE)}),
              Take(n, pp));
    EXPECT_EQ(6, ax_cntedg());

    ASSERT_EQ(0, ax_cntvtx(&n, &pp));
    EXPECT_EQ(12, n);
    // The edge-less body has no vertices either, so leaving it out does not change the expected
    // order.
    EXPECT_EQ(Concat({BrepListOf(pz1, AX_LIST_BODY_VERTEX), BrepListOf(pz2, AX_LIST_BODY_VERTEX),
                      BrepListOf(pz3, AX_LIST_BODY_VERTEX)}),
              Take(n, pp));
    EXPECT_EQ(12, ax_cntvtx());

    int nOne = -1;
    EXPECT_EQ(0, ax_cntegb(pz3, &nOne));
    EXPECT_EQ(3, nOne);
    // A null body sets the count to 0, replacing the 3 from the call before.
    EXPECT_EQ(0, ax_cntegb(nullptr, &nOne));
    EXPECT_EQ(0, nOne);
}

TEST_F(EdgeVertexCountTest, NullCountIsRefused)
{
    BodyWithEdges(1);
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(1, ax_cntedg(nullptr, &pp));
    EXPECT_EQ(1, ax_cntvtx(nullptr, &pp));
    // The count pointer is tested before the null body, which would otherwise answer 0.
    EXPECT_EQ(1, ax_cntegb(nullptr, nullptr));
    EXPECT_EQ(nullptr, pp);
}

} // namespace
