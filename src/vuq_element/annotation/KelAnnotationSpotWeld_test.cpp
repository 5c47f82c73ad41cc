// Spot welds: the position is a point and the three vectors are
// directions, as the model's transformations and unit changes see them;
// values are stored as given and no accessor checks the kind.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/q3_GetAnnType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stores a spot weld's position, vectors and diameter, applies a move and a unit change to the
// element's properties, and reads everything back. The stored type word decides how a value
// reacts, so it is checked before the properties are transformed. A second test uses a note to
// show that the accessors accept another kind and unusual values, and leave the output alone when
// the key is absent.
class AnnotationSpotWeldTest : public anntest::AnnotationFixture {
protected:
    uint32_t StoredType(_AX_ATTRIBUTE* pzAn, const char* acKey)
    {
        return Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey(acKey)).GetValue();
    }
};

using Set3 = int (*)(_AX_ATTRIBUTE*, const double*);
using Get3 = int (*)(_AX_ATTRIBUTE*, double*, int32_t*);

// Type word 0x10004 marks a point and 0x20004 a direction. A vector stored with the point's word
// would be shifted and scaled along with the position.
const struct {
    const char* acKey;
    Set3 pfnSet;
    Get3 pfnGet;
    uint32_t uType;
    bool bPoint;
} s_aVector[] = {
    {"$spwld/xyz", q3_SetSpotWeldXYZ, q3_GetSpotWeldXYZ, 0x10004u, true},
    {"$spwld/normal-vec", q3_SetSpotWeldNormalVec, q3_GetSpotWeldNormalVec, 0x20004u, false},
    {"$spwld/approach-vec", q3_SetSpotWeldApproachVec, q3_GetSpotWeldApproachVec, 0x20004u, false},
    {"$spwld/clamp-vec", q3_SetSpotWeldClampingVec, q3_GetSpotWeldClampingVec, 0x20004u, false},
};

TEST_F(AnnotationSpotWeldTest, ThePositionMovesAndScalesWhileTheVectorsOnlyTurn)
{
    _AX_ATTRIBUTE* pzWeld = NewAnnotation(KEL_AN_SPOT_WELD);
    const double ad[3] = {1, 2, 3};
    for (const auto& c : s_aVector) {
        ASSERT_EQ(0, c.pfnSet(pzWeld, ad)) << c.acKey;
        EXPECT_EQ(c.uType, StoredType(pzWeld, c.acKey)) << c.acKey;
    }
    ASSERT_EQ(0, q3_SetSpotWeldDiameter(pzWeld, 6.0));
    // The translation 10, 20, 30 stands in the fourth column of a row-wise matrix. The rotation
    // part is the identity, so directions must come back unchanged.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    Attr(pzWeld)->TransformProperties(1e-9, adMove);
    // The order matters: moving first gives (1 + 10) * 2 = 22, while scaling first would give 1 *
    // 2 + 10 = 12.
    Attr(pzWeld)->ScalePropertiesToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    for (const auto& c : s_aVector) {
        double adGot[3] = {};
        int32_t bOK = 0;
        ASSERT_EQ(0, c.pfnGet(pzWeld, adGot, &bOK)) << c.acKey;
        EXPECT_EQ(1, bOK) << c.acKey;
        const std::vector<double> vdWant = c.bPoint ? std::vector<double>{22, 44, 66} : std::vector<double>{1, 2, 3};
        EXPECT_EQ(vdWant, std::vector<double>(adGot, adGot + 3)) << c.acKey;
    }
    double d = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetSpotWeldDiameter(pzWeld, &d, &bOK));
    // The unit factor of 2 would have made it 12.
    EXPECT_EQ(6.0, d) << "a plain double is no length the unit change knows";
    // The legacy-handle form the comparison log calls reads the same point.
    double adLog[3] = {};
    int bLog = 0;
    ASSERT_EQ(0, q3_GetSpotWeldXYZ(reinterpret_cast<AX_ELEMENT*>(pzWeld), adLog, &bLog));
    EXPECT_EQ(1, bLog);
    EXPECT_EQ((std::vector<double>{22, 44, 66}), std::vector<double>(adLog, adLog + 3));
}

TEST_F(AnnotationSpotWeldTest, ValuesAreStoredAsGivenOnAnnotationsOfAnyKind)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    // The -1 values show that a getter finding no key returns 0 without touching the first
    // coordinate.
    double ad[3] = {-1, -1, -1};
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetSpotWeldNormalVec(pzNote, ad, &bOK));
    EXPECT_EQ(0, bOK) << "no kind error on a note without the key";
    EXPECT_EQ(-1, ad[0]);
    // A zero vector has no direction, yet it is neither refused nor normalised. The negative
    // diameter and the arbitrary shape type below are likewise returned unchanged.
    const double adZero[3] = {0, 0, 0};
    ASSERT_EQ(0, q3_SetSpotWeldNormalVec(pzNote, adZero));
    ASSERT_EQ(0, q3_SetSpotWeldDiameter(pzNote, -2.5));
    ASSERT_EQ(0, q3_SetSpotWeldShapeType(pzNote, 123456));
    ASSERT_EQ(0, q3_GetSpotWeldNormalVec(pzNote, ad, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<double>{0, 0, 0}), std::vector<double>(ad, ad + 3));
    double d = 0;
    ASSERT_EQ(0, q3_GetSpotWeldDiameter(pzNote, &d, &bOK));
    EXPECT_EQ(-2.5, d);
    int32_t e = 0;
    ASSERT_EQ(0, q3_GetSpotWeldShapeType(pzNote, &e, &bOK));
    EXPECT_EQ(123456, e);
}

} // namespace
