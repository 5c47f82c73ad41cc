// The B-rep elements of S-edges on the S-brep of a plain box: every sharp
// S-edge brings its own edge, and together they are the box's twelve.
#include "vuq_simplify/cuboid_approximation/KspACLineEdges.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_sbrep/ax_HandleSEdge.h"

#include <gtest/gtest.h>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

class SEdgeGroupTest : public steptest::StepFixture {};

TEST_F(SEdgeGroupTest, SharpSEdgesBringTheirEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    steptest::BuildSbrep(z);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(z), &n, &apz));
    const std::vector<AX_ELEMENT*> vSEdge = TakeArray(n, apz);
    ASSERT_EQ(12u, vSEdge.size());
    ST_ELEMENT_ID_SET setAll;
    // A fresh set for each S-edge shows that it brings exactly one edge; the shared set shows that
    // no two bring the same one, since a repeat would leave fewer than twelve.
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        ST_ELEMENT_ID_SET setOne;
        ASSERT_EQ(0, st_AddBrepElementRelated2SEdge2Group(pzSEdge, setOne));
        ASSERT_EQ(1u, setOne.size());
        // The element must also be one of the edges the builder made, not just any single element.
        EXPECT_EQ(1, std::count(z.zHandles.vEdge.begin(), z.zHandles.vEdge.end(), *setOne.begin()));
        ASSERT_EQ(0, st_AddBrepElementRelated2SEdge2Group(pzSEdge, setAll));
    }
    EXPECT_EQ(12u, setAll.size());

    QrvErrorLogScope zLog;
    ST_ELEMENT_ID_SET setNone;
    // The type query fails on a face before anything is collected, so the call gives 99, the set
    // stays empty and the log names the failing callee.
    EXPECT_EQ(99, st_AddBrepElementRelated2SEdge2Group(z.Face(0), setNone)) << "a face is no S-edge";
    EXPECT_TRUE(setNone.empty());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddBrepElementRelated2SEdge2Group", "ax_GetSEdgeType"));
    EXPECT_EQ(0, sp_DebugSBRep());
}

} // namespace
