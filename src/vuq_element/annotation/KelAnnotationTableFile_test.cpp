// Tables, reference planes, balloons, balloon stacks and spot welds written
// to a neutral file and read into another model: every property, the cell
// grid, the ordered balloons and the stored point and direction types come
// back unchanged.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationBalloon.h"
#include "vuq_element/annotation/KelAnnotationTable.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A representation of its own session; its annotations are named by an
// integer tag so that they can be found again after reading.
struct TaggedRep {
    // Declared before pzRep because members are initialised in this order and destroyed in
    // reverse: the constructor body needs the session, and pzRep is released before it.
    mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    mox::KxmCompRepPtr pzRep;

    // The representation is made from the session's own object family and then added to the scope
    // of a new part component, so it hangs in the model of pzSession and not of another session.
    TaggedRep()
    {
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    // The kind goes in directly as the "$ann/typeof" property next to the attribute type. The tag
    // is an ordinary integer property, so it has to travel through the file like the other
    // properties for Find to work on the model that was read.
    _AX_ATTRIBUTE* Create(int32_t iKind, int32_t iTag)
    {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = pzRep->CreateAttribute();
        pz->SetAttributeType(KEL_AN_ATTRIBUTE_TYPE);
        pz->SetIntegerProperty("$ann/typeof", iKind);
        pz->SetIntegerProperty("test/tag", iTag);
        return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
    }
    // Scans all annotation attributes of the representation and returns the first that has the
    // tag, so a tag must be used once per representation. Attributes without a tag are passed
    // over, and nullptr means no match.
    _AX_ATTRIBUTE* Find(int32_t iTag) const
    {
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &v);
        for (const auto& pz : v) {
            int32_t i = 0;
            if (pz->GetIntegerProperty("test/tag", &i) && i == iTag)
                return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
        }
        return nullptr;
    }
};

// Numbering starts at 1 and runs to 9 for WELD, so no tag equals the 0 that Find starts from or
// the -1 that TagOf gives for a null handle.
enum Tag : int32_t { TABLE = 1, CELL_A, CELL_B, PLANE, LEADER, BALLOON_1, BALLOON_2, STACK, WELD };

// A null handle gives -1 instead of being dereferenced, so a relation that was not found shows as
// a failed comparison of tags.
int32_t TagOf(_AX_ATTRIBUTE* pzAn)
{
    int32_t i = -1;
    if (pzAn != nullptr)
        vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn))->GetIntegerProperty("test/tag", &i);
    return i;
}

// Reads the type word stored with the property, which the value getters do not return. The handle
// must not be null.
uint32_t TypeWordOf(_AX_ATTRIBUTE* pzAn, const char* acKey)
{
    return vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn))
        ->GetPropertyType(mox::KxmPropertyKey(acKey))
        .GetValue();
}

// Works for any getter with the text, length and found-flag outputs. The return code is tested
// with EXPECT_EQ because the ASSERT macros can only be used in functions that return void.
template <class Get>
std::string TextOf(Get pfnGet, _AX_ATTRIBUTE* pzAn)
{
    char* pc = nullptr;
    int32_t n = 0;
    int32_t bOK = 0;
    EXPECT_EQ(0, pfnGet(pzAn, &pc, &n, &bOK));
    return anntest::TakeText(pc);
}

// Starting from -1, -1, -1 shows up a getter that returns 0 without writing the array, since no
// point or direction expected below has these values.
std::vector<double> PointOf(int (*pfnGet)(_AX_ATTRIBUTE*, double*, int32_t*), _AX_ATTRIBUTE* pzAn)
{
    double ad[3] = {-1, -1, -1};
    int32_t bOK = 0;
    EXPECT_EQ(0, pfnGet(pzAn, ad, &bOK));
    return std::vector<double>(ad, ad + 3);
}

TEST(AnnotationTableFileTest, TablesBalloonsAndSpotWeldsReadBackFromANeutralFile)
{
    TaggedRep zFirst;
    _AX_ATTRIBUTE* pzTable = zFirst.Create(KEL_AN_TABLE, TABLE);
    _AX_ATTRIBUTE* pzCellA = zFirst.Create(KEL_AN_TABLE_CELL, CELL_A);
    _AX_ATTRIBUTE* pzCellB = zFirst.Create(KEL_AN_TABLE_CELL, CELL_B);
    _AX_ATTRIBUTE* pzPlane = zFirst.Create(KEL_AN_REF_PLANE, PLANE);
    _AX_ATTRIBUTE* pzLeader = zFirst.Create(KEL_AN_LEADER, LEADER);
    _AX_ATTRIBUTE* apzBalloon[] = {zFirst.Create(KEL_AN_BALLOON_ELEMENT, BALLOON_1),
                                   zFirst.Create(KEL_AN_BALLOON_ELEMENT, BALLOON_2)};
    _AX_ATTRIBUTE* pzStack = zFirst.Create(KEL_AN_BALLOON_STACK, STACK);
    _AX_ATTRIBUTE* pzWeld = zFirst.Create(KEL_AN_SPOT_WELD, WELD);

    // The cell at (2, 3) raises the counts to 3 rows and 4 columns, and the one at (0, 0) leaves
    // them. The height of row 4 then raises the rows to 5, while the width of column 1 is already
    // covered by 4 columns.
    ASSERT_EQ(0, q3_SetTableCell(pzTable, pzCellA, 2, 3));
    ASSERT_EQ(0, q3_SetTableCell(pzTable, pzCellB, 0, 0));
    ASSERT_EQ(0, q3_SetTableRowHeight(pzTable, 7.5, 4));
    ASSERT_EQ(0, q3_SetTableColWidth(pzTable, 12.25, 1));
    ASSERT_EQ(0, q3_SetTableLeader(pzTable, &pzLeader, 1));
    ASSERT_EQ(0, q3_SetTableCellString(pzCellA, "M6 x 1"));
    ASSERT_EQ(0, q3_SetTableCellColSpan(pzCellA, 2));
    const double adO[3] = {1, 2, 3};
    // Length 2 on purpose of the comparison below: the vector must come back as given, not scaled
    // to unit length.
    const double adU[3] = {0, 0, 2};
    const double adV[3] = {0, 1, 0};
    ASSERT_EQ(0, q3_SetRefPlaneOrigin(pzPlane, adO));
    ASSERT_EQ(0, q3_SetRefPlaneU(pzPlane, adU));
    ASSERT_EQ(0, q3_SetRefPlaneV(pzPlane, adV));
    ASSERT_EQ(0, q3_SetRefPlaneScale(pzPlane, 0.5));
    ASSERT_EQ(0, q3_SetBalloonElemFrame(apzBalloon[0], 3));
    ASSERT_EQ(0, q3_SetBalloonElemSizeMm(apzBalloon[0], 8.0));
    ASSERT_EQ(0, q3_SetBalloonElem1stLabelText(apzBalloon[0], "12"));
    ASSERT_EQ(0, q3_SetBalloonElem2ndLabelUserProperty(apzBalloon[0], "qty"));
    // This setter takes the element pointer itself and not an annotation handle, hence the
    // conversion of pzCellB.
    ASSERT_EQ(0, q3_SetBalloonElem1stLabelElement3(apzBalloon[0], vuq::KelElementCast::GetQox3Attribute(
                                                                      reinterpret_cast<AX_ELEMENT*>(pzCellB))
                                                                      .Get()));
    // The reverse of the order of creation, so that a stack read back in creation order would fail
    // the check on its balloons.
    _AX_ATTRIBUTE* apzOrder[] = {apzBalloon[1], apzBalloon[0]};
    ASSERT_EQ(0, q3_SetBalloonStackBalloonElement(pzStack, apzOrder, 2));
    ASSERT_EQ(0, q3_SetBalloonStackDirection(pzStack, 2));
    ASSERT_EQ(0, q3_SetBalloonStackLeader(pzStack, &pzLeader, 1));
    const double adXyz[3] = {10, -20, 30};
    const double adNormal[3] = {0, 0, 1};
    ASSERT_EQ(0, q3_SetSpotWeldXYZ(pzWeld, adXyz));
    ASSERT_EQ(0, q3_SetSpotWeldClampingVec(pzWeld, adNormal));
    ASSERT_EQ(0, q3_SetSpotWeldDiameter(pzWeld, 5.5));
    ASSERT_EQ(0, q3_SetSpotWeldProcess(pzWeld, "resistance"));
    ASSERT_EQ(0, q3_SetSpotWeldCritical(pzWeld, 1));

    TaggedRep zSecond;
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(zFirst.pzRep, zSecond.pzSession, zSecond.pzRep, "tables.rep_xml"));

    // The handles are looked up again because the old ones belong to the first model. pzCellB,
    // pzLeader and apzBalloon[1] are not renewed and still point there, so later checks must not
    // use them.
    pzTable = zSecond.Find(TABLE);
    pzCellA = zSecond.Find(CELL_A);
    pzPlane = zSecond.Find(PLANE);
    apzBalloon[0] = zSecond.Find(BALLOON_1);
    pzStack = zSecond.Find(STACK);
    pzWeld = zSecond.Find(WELD);
    // Stops the test before a null handle reaches the getters and helpers below.
    for (_AX_ATTRIBUTE* pz : {pzTable, pzCellA, pzPlane, apzBalloon[0], pzStack, pzWeld})
        ASSERT_NE(nullptr, pz);
    int32_t bOK = 0;
    int32_t i = 0;
    double d = 0;

    _AX_ATTRIBUTE* pzGot = nullptr;
    // A return of 0 is not enough here, as an empty position also returns 0 with a null handle;
    // the tag proves that the right cell was found.
    ASSERT_EQ(0, q3_GetTableCell(pzTable, &pzGot, 2, 3, &bOK));
    EXPECT_EQ(CELL_A, TagOf(pzGot));
    ASSERT_EQ(0, q3_GetTableCell(pzTable, &pzGot, 0, 0, &bOK));
    EXPECT_EQ(CELL_B, TagOf(pzGot));
    ASSERT_EQ(0, q3_GetTableNumRows(pzTable, &i, &bOK));
    EXPECT_EQ(5, i) << "raised by the row height at 4";
    ASSERT_EQ(0, q3_GetTableNumCols(pzTable, &i, &bOK));
    EXPECT_EQ(4, i) << "raised by the cell in column 3";
    ASSERT_EQ(0, q3_GetTableRowHeight(pzTable, &d, 4, &bOK));
    // Exact comparison works because 7.5, like the other doubles in this test, has an exact binary
    // form.
    EXPECT_EQ(7.5, d);
    ASSERT_EQ(0, q3_GetTableColWidth(pzTable, &d, 1, &bOK));
    EXPECT_EQ(12.25, d);
    _AX_ATTRIBUTE** apz = nullptr;
    int32_t n = 0;
    ASSERT_EQ(0, q3_GetTableLeader(pzTable, &apz, &n, &bOK));
    std::vector<_AX_ATTRIBUTE*> v = anntest::TakeArray(apz, n);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(LEADER, TagOf(v[0]));
    EXPECT_EQ("M6 x 1", TextOf(q3_GetTableCellString, pzCellA));
    ASSERT_EQ(0, q3_GetTableCellColSpan(pzCellA, &i, &bOK));
    EXPECT_EQ(2, i);

    EXPECT_EQ(std::vector<double>(adO, adO + 3), PointOf(q3_GetRefPlaneOrigin, pzPlane));
    EXPECT_EQ(std::vector<double>(adU, adU + 3), PointOf(q3_GetRefPlaneU, pzPlane));
    EXPECT_EQ(std::vector<double>(adV, adV + 3), PointOf(q3_GetRefPlaneV, pzPlane));
    // The origin and the two directions have different type words, 0x10004 and 0x20004. Comparing
    // coordinates alone would not notice if the file had turned one type into the other.
    EXPECT_EQ(0x10004u, TypeWordOf(pzPlane, "$refplane/o"));
    EXPECT_EQ(0x20004u, TypeWordOf(pzPlane, "$refplane/u"));
    EXPECT_EQ(0x20004u, TypeWordOf(pzPlane, "$refplane/v"));
    ASSERT_EQ(0, q3_GetRefPlaneScale(pzPlane, &d, &bOK));
    EXPECT_EQ(0.5, d);

    ASSERT_EQ(0, q3_GetBalloonElemFrame(apzBalloon[0], &i, &bOK));
    EXPECT_EQ(3, i);
    ASSERT_EQ(0, q3_GetBalloonElemSizeMm(apzBalloon[0], &d, &bOK));
    EXPECT_EQ(8.0, d);
    EXPECT_EQ("12", TextOf(q3_GetBalloonElem1stLabelText, apzBalloon[0]));
    EXPECT_EQ("qty", TextOf(q3_GetBalloonElem2ndLabelUserProperty, apzBalloon[0]));
    mox::KxmElement* pzLabel = nullptr;
    ASSERT_EQ(0, q3_GetBalloonElem1stLabelElement3(apzBalloon[0], &pzLabel, &bOK));
    ASSERT_EQ(1, bOK);
    // Compares addresses, so the label must refer to the cell of the second model itself; a copy
    // of the cell or the one in the first session would fail.
    EXPECT_EQ(static_cast<mox::KxmElement*>(
                  vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(zSecond.Find(CELL_B))).Get()),
              pzLabel);
    ASSERT_EQ(0, q3_GetBalloonStackBalloonElement(pzStack, &apz, &n, &bOK));
    v = anntest::TakeArray(apz, n);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(BALLOON_2, TagOf(v[0]));
    EXPECT_EQ(BALLOON_1, TagOf(v[1]));
    ASSERT_EQ(0, q3_GetBalloonStackDirection(pzStack, &i, &bOK));
    EXPECT_EQ(2, i);
    ASSERT_EQ(0, q3_GetBalloonStackLeader(pzStack, &apz, &n, &bOK));
    EXPECT_EQ(1, n);
    // Called only to take over the array that the getter returned; the number of leaders was
    // checked through n.
    anntest::TakeArray(apz, n);

    EXPECT_EQ(std::vector<double>(adXyz, adXyz + 3), PointOf(q3_GetSpotWeldXYZ, pzWeld));
    EXPECT_EQ(std::vector<double>(adNormal, adNormal + 3), PointOf(q3_GetSpotWeldClampingVec, pzWeld));
    EXPECT_EQ(0x10004u, TypeWordOf(pzWeld, "$spwld/xyz"));
    EXPECT_EQ(0x20004u, TypeWordOf(pzWeld, "$spwld/clamp-vec"));
    ASSERT_EQ(0, q3_GetSpotWeldDiameter(pzWeld, &d, &bOK));
    EXPECT_EQ(5.5, d);
    EXPECT_EQ("resistance", TextOf(q3_GetSpotWeldProcess, pzWeld));
    ASSERT_EQ(0, q3_GetSpotWeldCritical(pzWeld, &i, &bOK));
    EXPECT_EQ(1, i);
}

} // namespace
