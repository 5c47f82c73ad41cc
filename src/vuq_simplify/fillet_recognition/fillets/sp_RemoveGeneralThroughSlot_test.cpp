// The hole-removal entries: which getters the hole removal sees, before,
// during and after a slot entry, and which features a getter lists.
#include "vuq_simplify/fillet_recognition/fillets/sp_RemoveGeneralThroughSlot.h"

#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_removal/sp_GetGeneralThroughSlotRelatedFaces4Removal.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Getters of "another kind", told apart by address.
int st_OtherList(AX_ELEMENT*, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    *pnAttr = 0;
    *papzAttr = nullptr;
    return 0;
}

int st_OtherFaces(AX_ELEMENT*, int* pnFace, AX_ELEMENT*** papzFace)
{
    *pnFace = 0;
    *papzFace = nullptr;
    return 0;
}

class HoleRemovalEntryTest : public axtest::BrepBodyFixture {
protected:
    AX_ELEMENT* NewAttr(_AX_BODY* pzBody, int iType)
    {
        int iId = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(pzBody, &iId));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iId + 1, iType, pzBody, &pzAttr));
        return pzAttr;
    }
};

// The slot entries hand back what the removal answered and leave the
// getters of the enclosing call in place, whatever they are.
TEST_F(HoleRemovalEntryTest, SlotEntriesPutTheSavedGettersBack)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pzSlot = NewAttr(pzBody, 517);
    struct Case {
        const char* acName;
        SP_HOLE_FEATURE_LIST_GETTER pfList;
        SP_HOLE_FEATURE_FACE_GETTER pfFace;
    };
    const Case acCase[] = {
        {"defaults", sp_GetAllHoleAttrInBody, sp_GetHoleFacesOfHoleAttr},
        {"another kind installed", st_OtherList, st_OtherFaces},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SpHoleRemovalGetterScope zEnclosing(c.pfList, c.pfFace);
        QrvErrorLogScope zLog;
        // A slot without faces has nothing to remove: both entries succeed.
        EXPECT_EQ(0, sp_RemoveGeneralThroughSlot(pzSlot));
        EXPECT_FALSE(zLog.HasName("st_RemoveHole"));
        EXPECT_EQ(c.pfList, sp_GetHoleFeatureListGetter());
        EXPECT_EQ(c.pfFace, sp_GetHoleFeatureFaceGetter());
        EXPECT_EQ(0, sp_RemoveGeneralThroughSlotAllInBody(pzBody));
        EXPECT_FALSE(zLog.HasName("sp_RemoveHoleInBody"));
        EXPECT_EQ(c.pfList, sp_GetHoleFeatureListGetter());
        EXPECT_EQ(c.pfFace, sp_GetHoleFeatureFaceGetter());
    }
    EXPECT_EQ(&sp_GetAllHoleAttrInBody, sp_GetHoleFeatureListGetter());
    EXPECT_EQ(&sp_GetHoleFacesOfHoleAttr, sp_GetHoleFeatureFaceGetter());
}

// The getter scope is what the slot entries rely on for the way out by an
// exception: the saved pair comes back, the face getter first.
TEST_F(HoleRemovalEntryTest, GetterScopeRestoresOnAnException)
{
    try {
        SpHoleRemovalGetterScope zSlot(sp_GetAllGeneralThroughSlotAttrInBody,
                                       sp_GetGeneralThroughSlotRelatedFaces4Removal);
        EXPECT_EQ(&sp_GetAllGeneralThroughSlotAttrInBody, sp_GetHoleFeatureListGetter());
        EXPECT_EQ(&sp_GetGeneralThroughSlotRelatedFaces4Removal, sp_GetHoleFeatureFaceGetter());
        throw std::runtime_error("removal failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&sp_GetAllHoleAttrInBody, sp_GetHoleFeatureListGetter());
    EXPECT_EQ(&sp_GetHoleFacesOfHoleAttr, sp_GetHoleFeatureFaceGetter());
}

// Each list getter gives its own kind only, in the body's order.
TEST_F(HoleRemovalEntryTest, ListGettersTellTheKindsApart)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pzHole = NewAttr(pzBody, 504);
    AX_ELEMENT* pzSlot1 = NewAttr(pzBody, 517);
    NewAttr(pzBody, 512);
    AX_ELEMENT* pzSlot2 = NewAttr(pzBody, 517);
    struct Case {
        SP_HOLE_FEATURE_LIST_GETTER pfList;
        std::vector<AX_ELEMENT*> vExpected;
    };
    const Case acCase[] = {{sp_GetAllHoleAttrInBody, {pzHole}},
                           {sp_GetAllGeneralThroughSlotAttrInBody, {pzSlot1, pzSlot2}}};
    for (const Case& c : acCase) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, c.pfList(pzBody, &n, &apz));
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(c.vExpected, v);
    }
}

} // namespace
