// Marks kept as properties of B-rep elements go with their elements through
// the B-rep archive: written with a body, read into another, read back.
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/factory/ax_GetFaceSampleUvProperty.h"
#include "vuq_element/heal_helper/ax_HandleApproximatedInfo.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class MarkArchive : public shapetest::ElementShapesFixture {};

// Gives v.size() when p is not in the list, which is why the callers assert that the index is less
// than the size.
size_t IndexOf(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return static_cast<size_t>(std::find(v.begin(), v.end(), p) - v.begin());
}

// The target body has its own elements, so source pointers are of no use after the load. The
// position in the body's lists is the only link between a marked element and its copy.
TEST_F(MarkArchive, PropertyMarksSurviveAStoreAndALoad)
{
    BuildSeamCylinder();
    _AX_BODY* pzSource = m_pzBody;
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(pzSource, AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pzSource, AX_LIST_BODY_FACE);
    const std::vector<AX_ELEMENT*> vTSur = axtest::BrepListOf(pzSource, AX_LIST_BODY_TSUR);
    const size_t iSeam = IndexOf(vEdge, m_pShared);
    const size_t iSide = IndexOf(vFace, m_pSide);
    ASSERT_LT(iSeam, vEdge.size());
    ASSERT_LT(iSide, vFace.size());
    // Each property gets a different value, so a value read back under the wrong property would
    // show.
    ASSERT_EQ(0, ax_SetEdgeGeometryOrigin(m_pShared, 21));
    ASSERT_EQ(0, ax_SetTSurGeometryOrigin(vTSur[0], 4));
    ASSERT_EQ(0, ax_SetEdgeSurvivePriorityForStitch(m_pShared, 10));
    ASSERT_EQ(0, ax_SetApproximatedInfoOfEdge(m_pShared, 1));
    ASSERT_EQ(0, ax_MarkFaceTessellationError(m_pSide, 3));
    // Both numbers are exact binary fractions (1/8 and 5/8), so the exact comparisons at the end
    // are valid for doubles.
    const double adUv[2] = {0.125, 0.625};
    ASSERT_EQ(0, ax_SetFaceSampleUvProperty(m_pSide, adUv));

    mox::KxmPointerSymbolTablePtr pzSymbols;
    // The store fills the symbol table and the load below needs the same one, so it must outlive
    // both calls.
    const axtest::BrepArchiveBytes v = axtest::StoreBrepArchive(CompRepOf(pzSource), &pzSymbols);
    _AX_BODY* pzTarget = NewBody();
    axtest::LoadBrepArchive(v, CompRepOf(pzTarget), pzSymbols);
    vuq::KelMoxBrepToVuqAdapter zAdapter;
    // Runs after the load and before the target's lists are first read.
    zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzTarget));

    const std::vector<AX_ELEMENT*> vEdgeRead = axtest::BrepListOf(pzTarget, AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> vFaceRead = axtest::BrepListOf(pzTarget, AX_LIST_BODY_FACE);
    const std::vector<AX_ELEMENT*> vTSurRead = axtest::BrepListOf(pzTarget, AX_LIST_BODY_TSUR);
    // Equal sizes are asserted first because the loops below compare by source position, and
    // vTSurRead[0] needs an entry.
    ASSERT_EQ(vEdge.size(), vEdgeRead.size());
    ASSERT_EQ(vFace.size(), vFaceRead.size());
    ASSERT_EQ(vTSur.size(), vTSurRead.size());
    // Read back by position: the marked elements and only they carry marks.
    for (size_t i = 0; i < vEdgeRead.size(); ++i) {
        SCOPED_TRACE(i);
        const bool bSeam = i == iSeam;
        // The -1 start values show whether a getter wrote anything: for an unmarked edge the
        // origin getter is expected to set bExist to 0 and leave iValue at -1.
        int bExist = -1, iValue = -1;
        ASSERT_EQ(0, ax_GetEdgeGeometryOrigin(vEdgeRead[i], &bExist, &iValue));
        EXPECT_EQ(bSeam ? 1 : 0, bExist);
        EXPECT_EQ(bSeam ? 21 : -1, iValue);
        // Reset so that the 21 read from the seam edge cannot pass for a result of the next
        // getter.
        iValue = -1;
        ASSERT_EQ(0, ax_GetEdgeSurvivePriorityForStitch(vEdgeRead[i], &iValue, &bExist));
        EXPECT_EQ(bSeam ? 1 : 0, bExist);
        EXPECT_EQ(bSeam ? 10 : -1, iValue);
        ASSERT_EQ(0, ax_ApproximatedInfoOfEdgeIsMarked(vEdgeRead[i], &bExist, &iValue));
        // Unlike the two getters above, this one is expected to write 0 for an unmarked edge and
        // not leave the old value.
        EXPECT_EQ(bSeam ? 1 : 0, iValue);
    }
    int bExist = -1, iValue = -1;
    ASSERT_EQ(0, ax_GetTSurGeometryOrigin(vTSurRead[0], &bExist, &iValue));
    EXPECT_EQ(4, iValue);
    for (size_t i = 0; i < vFaceRead.size(); ++i) {
        SCOPED_TRACE(i);
        int bError = -1;
        ASSERT_EQ(0, ax_IsTessellationErrorFace(vFaceRead[i], &bError));
        EXPECT_EQ(i == iSide ? 1 : 0, bError);
        double ad[2] = {-1, -1};
        // Here the return code itself tells whether the property exists: 0 for the marked face, -1
        // for the others.
        EXPECT_EQ(i == iSide ? 0 : -1, ax_GetFaceSampleUvProperty(vFaceRead[i], ad));
        if (i == iSide) {
            EXPECT_EQ(0.125, ad[0]);
            EXPECT_EQ(0.625, ad[1]);
        }
    }
}

} // namespace
