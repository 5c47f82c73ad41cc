// Edge and connection of a vertex-edge use.
#include "vuq_list/ax_VertexEdgeUse.h"

#include "vuq_env/environment/KevTestSupport.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

class VtxEdgDataTest : public kevtest::VuqModelFixture {};

TEST_F(VtxEdgDataTest, UsesGiveTheirEdgeAndEnd)
{
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    // The end asked of PrepareTVertex must come back as the connection: 1 gives 1, 2 gives 2.
    for (int iEnd : {1, 2}) {
        const KxmSmartPtr<mox::KxmBrepTVertex> pzUse = pzEdge->PrepareTVertex(iEnd);
        ASSERT_FALSE(pzUse.IsNull());
        AX_ELEMENT* pzOut = nullptr;
        EXPECT_EQ(0, ax_GetVxeEdge(HandleOf(pzUse.Get()), &pzOut));
        EXPECT_EQ(pzOut, HandleOf(pzEdge.Get()));
        int iConnection = 0;
        EXPECT_EQ(0, ax_GetVxeConnection(HandleOf(pzUse.Get()), &iConnection));
        EXPECT_EQ(iConnection, iEnd);
    }
    // A use of no edge: no edge, connection unknown.
    const KxmSmartPtr<mox::KxmBrepTVertex> pzLoose = Make<mox::KxmBrepTVertex>();
    // Starts as a real handle, so the null expected below shows that the getter wrote it and did
    // not merely leave the output alone.
    AX_ELEMENT* pzOut = HandleOf(pzEdge.Get());
    EXPECT_EQ(0, ax_GetVxeEdge(HandleOf(pzLoose.Get()), &pzOut));
    EXPECT_EQ(pzOut, nullptr);
    // Starts at 0, which differs from the expected -1, so the getter has to write the value.
    int iConnection = 0;
    EXPECT_EQ(0, ax_GetVxeConnection(HandleOf(pzLoose.Get()), &iConnection));
    EXPECT_EQ(iConnection, -1);
}

TEST_F(VtxEdgDataTest, BadArgumentsLeaveOneRecord)
{
    const KxmSmartPtr<mox::KxmBrepTVertex> pzUse = Make<mox::KxmBrepTVertex>();
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    AX_ELEMENT* pzOut = nullptr;
    int iConnection = 0;
    // A body is a second wrong kind of handle, beside the edge, for the "Invalid Type" rows.
    _AX_BODY* pzBody = MakeBody();
    // Opened after the objects are made and just before the calls, so that entry 0 is meant to be
    // the record of the first row.
    QrvErrorLogScope zLog;
    // The calls run while the array is being filled, and a braced list is evaluated from top to
    // bottom, so row i and log entry i belong to the same call.
    const struct {
        int iRc, iExpected;
        const char* acName;
        const char* acComment;
    } aCase[] = {
        {ax_GetVxeEdge(nullptr, &pzOut), 1, "ax_GetVxeEdge", "NULL pointer"},
        {ax_GetVxeEdge(HandleOf(pzUse.Get()), nullptr), 2, "ax_GetVxeEdge", "NULL pointer"},
        {ax_GetVxeEdge(HandleOf(pzEdge.Get()), &pzOut), 3, "ax_GetVxeEdge", "Invalid Type"},
        {ax_GetVxeEdge(pzBody, &pzOut), 3, "ax_GetVxeEdge", "Invalid Type"},
        {ax_GetVxeConnection(nullptr, &iConnection), 1, "ax_GetVxeConnection", "NULL pointer"},
        {ax_GetVxeConnection(HandleOf(pzUse.Get()), nullptr), 2, "ax_GetVxeConnection", "NULL pointer"},
        {ax_GetVxeConnection(HandleOf(pzEdge.Get()), &iConnection), 3, "ax_GetVxeConnection", "Invalid Type"},
    };
    // Seven failing calls must give exactly one record each; the assertion stops the test here,
    // before the loop reads entries that might not exist.
    ASSERT_EQ(QrvErrorLogScope::Count(), 7);
    for (int i = 0; i < 7; ++i) {
        const auto& c = aCase[i];
        EXPECT_EQ(c.iRc, c.iExpected) << i;
        EXPECT_STREQ(QrvErrorLogScope::Entry(i).acName, c.acName) << i;
        // Compares only as many characters as the expected text has, so a record may carry more
        // text after "NULL pointer" and still match.
        EXPECT_EQ(std::strncmp(QrvErrorLogScope::Entry(i).acComment, c.acComment, std::strlen(c.acComment)), 0)
            << i << ": " << QrvErrorLogScope::Entry(i).acComment;
    }
    // Both outputs still hold their initial values, because a failed call writes nothing to them.
    EXPECT_EQ(pzOut, nullptr);
    EXPECT_EQ(iConnection, 0);
}

} // namespace
