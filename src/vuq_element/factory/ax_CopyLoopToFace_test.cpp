#include "vuq_element/factory/ax_CopyLoopToFace.h"

#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

class CopyLoopToFaceTest : public shapetest::ElementShapesFixture {};

// The plate's hole copied into a face of its own: new UV curves on the
// same edges, in the same order and with the same flags and geometry.
TEST_F(CopyLoopToFaceTest, HoleBecomesALoopOfAnotherFace)
{
    BuildPlateWithHole();
    AX_ELEMENT* pPlate = m_zShape.vFace.at(0);
    AX_ELEMENT* pHole = shapetest::LoopsOf(pPlate).at(1);
    vuq::KelBrepFactory f;
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {3, 0, 0}, {0, 3, 0})),
                                                  nullptr, nullptr);
    const int iMaxLoopId = BrepIdOf(pHole);

    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_CopyLoopToFace2(pFace, pHole, &pNew));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(iMaxLoopId + 1, BrepIdOf(pNew));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pNew}, shapetest::LoopsOf(pFace));
    const std::vector<AX_ELEMENT*> vOld = shapetest::UvcsOf(pHole), vNew = shapetest::UvcsOf(pNew);
    ASSERT_EQ(4u, vNew.size());
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(vOld[i], vNew[i]);
        const bftest::UvcLook a = bftest::LookAt(vOld[i]), b = bftest::LookAt(vNew[i]);
        EXPECT_EQ(a.pEdge, b.pEdge);
        EXPECT_EQ(a.iDirection, b.iDirection);
        EXPECT_EQ(a.iBoundary, b.iBoundary);
        EXPECT_EQ(a.adEnds, b.adEnds);
        EXPECT_EQ(2u, BrepListOf(a.pEdge, AX_LIST_EDGE_UVC).size()); // the hole and its copy
    }
    EXPECT_EQ(4u, shapetest::UvcsOf(pHole).size()); // the source keeps its own

    // The short form.
    ASSERT_EQ(0, ax_CopyLoopToFace(pFace, shapetest::LoopsOf(pPlate).at(0)));
    EXPECT_EQ(2u, shapetest::LoopsOf(pFace).size());
}

} // namespace
