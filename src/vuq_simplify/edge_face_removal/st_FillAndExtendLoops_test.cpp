// Closing the loops of a face removal before its hole loops are extended,
// and the clean-up of cap faces that extension made unnecessary, on bodies
// from the B-rep builder.
#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FillAndExtendLoopsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    size_t Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size(); }
    _AX_BODY* m_pzBody = nullptr;
};

// New faces (after the first cube's six) form groups with their neighbours:
// a group with no boundary at all goes, one bounded by ordinary edges stays,
// and without new faces nothing happens.
TEST_F(FillAndExtendLoopsTest, CapGroupsBoundedOnlyByCutsGo)
{
    struct Case {
        const char* acName;
        unsigned uNewFaces;  // faces of the second box; 0 none
        size_t nAfter;
    };
    const Case aCase[] = {
        {"a closed group of new faces", axtest::BREP_CUBE_ALL, 6},
        {"new faces bounded by ordinary edges", axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP, 11},
        {"no new face", 0, 6},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
        if (c.uNewFaces != 0)
            axtest::AddCube(b, {3, 0, 0}, 1.0, c.uNewFaces);
        EXPECT_EQ(0, st_CleanUnnecessaryCapFaceInHole(Body(), 0, 6));
        EXPECT_EQ(c.nAfter, Faces());
    }
}

// The closing of the loops is fatal to the step: while the filling of free
// edges is not there, an open box's rim stays open, nothing is extended
// and the step fails naming it.
TEST_F(FillAndExtendLoopsTest, AFailedClosingEndsTheStep)
{
    QrvErrorLogScope zLog;
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    std::vector<AX_ELEMENT*> vRim(z.vEdge.begin() + 4, z.vEdge.begin() + 8);
    AX_ELEMENT* apzLoop[1] = {nullptr};
    int bOpen = 1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vRim.data(), &apzLoop[0], &bOpen));
    EXPECT_EQ(99, st_FillAndExtendLoops(adTol, Body(), 1, apzLoop, {apzLoop[0]}, 0, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_FillAndExtendLoops", "ax_FillFreeEdges4"));
    EXPECT_EQ(5u, Faces());
    EXPECT_EQ(0, ax_dellop(1, apzLoop[0]));
    // A pair with nothing left to close has nothing to extend either.
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    EXPECT_EQ(0, st_Connect2LoopsAndExtend(adTol, Body(), apzPair, {}, 0, 0));
}

}  // namespace
