// Repair of the faces next to a filled region, named by id.
#include "vuq_topology/edge_sequence/ax_CleanRelatedFaces.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class CleanRelatedFacesTest : public illegaltest::IllegalFaceFixture {
protected:
    int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    static std::vector<size_t> SortedLoopSizes(AX_ELEMENT* pzFace)
    {
        std::vector<size_t> v = LoopSizes(pzFace);
        std::sort(v.begin(), v.end());
        return v;
    }
};

// The figure eight is divided into its lobes; ids that name no face, also
// its own id once it is gone, pass without a message.
TEST_F(CleanRelatedFacesTest, TouchingLoopIsDividedAndMissingIdsPassQuietly)
{
    NewFigureEight();
    const int iId = IdOf(m_pFace);
    QrvErrorLogScope zLog;
    {
        QrvPrintedErrors zPrinted;
        const int aiMissing[2] = {iId + 1000, -7};
        EXPECT_EQ(0, ax_CleanRelatedFaces(2, aiMissing));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        EXPECT_EQ("", zPrinted.All());
        EXPECT_EQ(1u, Faces().size());
    }
    const int aiId[2] = {iId, iId};
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, ax_CleanRelatedFaces(2, aiId));
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(2u, vFace.size());
    for (AX_ELEMENT* pzFace : vFace)
        EXPECT_EQ((std::vector<size_t>{3}), SortedLoopSizes(pzFace));
    EXPECT_FALSE(zPrinted.Has("ax_CleanRelatedFaces"));
    EXPECT_EQ(0, ax_CleanRelatedFaces(0, nullptr));
}

// A face the vertex cleaning leaves alone (checked at level 2) still loses
// the cut to its hole: one face with the square and the hole remains.
TEST_F(CleanRelatedFacesTest, InnerSeamIsRemoved)
{
    NewCutToHole();
    ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, 2));
    const int iId = IdOf(m_pFace);
    EXPECT_EQ(0, ax_CleanRelatedFaces(1, &iId));
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(1u, vFace.size());
    EXPECT_EQ((std::vector<size_t>{4, 4}), SortedLoopSizes(vFace[0]));
}

} // namespace
