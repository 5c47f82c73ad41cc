// Typed element properties of instances, assemblies, bodies and the model
// between legacy notes and format-3 properties.
#include "vuq_element/conversion/ax_CnvElementPropertyV3ToFromV2.h"

#include "vuq_element/conversion/PropertyOwnerTestSupport.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/scope/KxmPropertyType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

// Each test starts from the objects of the fixture: a body with its representation, an instance
// with its occurrence instance, an assembly with its tree, and the model. Notes are read and
// written through the element handle, format-3 values through the carrier object.
class ElementPropertyConversionTest : public axtest::PropertyOwnerFixture {
protected:
    static std::string Note(AX_ELEMENT* pzElement, const char* acName)
    {
        // Room for the longest text these tests expect, 256 bytes, and its terminator. A property
        // that cannot be read gives "-", so one string comparison covers both an absent note and a
        // wrong one.
        char acValue[260];
        return ax_GetElementProperty(pzElement, acName, acValue) == 0 ? std::string(acValue) : std::string("-");
    }
};

// The mass rows of bodies and the model, with the hand-worked sphere of
// radius 1 at (1, 2, 3) (V = 4 pi / 3, A = 4 pi) measured in metres
// (original) and in millimetres (converted).
struct MassRow {
    const char* acNote;
    const char* acKey;
    bool bPoint;
    // A scalar row fills the first slot only and leaves the other two zero; Formatted reads the
    // last two for points alone.
    double adValue[3];
};
// The round-trip test picks the rows by position (0 volume, 1 converted volume, up to 5 converted
// point), so a new row must not shift these. From metres to millimetres a length grows by 1e3, an
// area by 1e6 and a volume by 1e9: 4 pi / 3 becomes 4e9 pi / 3, and the x of 1 becomes 1000.
const MassRow kMassRows[] = {
    {"VOLUME_VOLUME", "$MassProperty/$Volume", false, {4 * kPi / 3}},
    {"VOLUME_VOLUME_CNV", "$MassProperty/$VolumeConverted", false, {4e9 * kPi / 3}},
    {"SURFACE_AREA", "$MassProperty/$SurfaceArea", false, {4 * kPi}},
    {"SURFACE_AREA_CNV", "$MassProperty/$SurfaceAreaConverted", false, {4e6 * kPi}},
    {"GRAVITY_POINT", "$MassProperty/$GravityPoint", true, {1, 2, 3}},
    {"GRAVITY_POINT_CNV", "$MassProperty/$GravityPointConverted", true, {1000, 2000, 3000}},
};

std::string Formatted(const MassRow& zRow)
{
    // One "%25.16E" field is 25 characters wide, so a point takes 75 and its terminator still
    // fits. One digit before the point and 16 after it make 17 significant digits, enough to bring
    // a double back bit for bit.
    char acText[100];
    if (zRow.bPoint)
        std::snprintf(acText, sizeof(acText), "%25.16E%25.16E%25.16E", zRow.adValue[0], zRow.adValue[1],
                      zRow.adValue[2]);
    else
        std::snprintf(acText, sizeof(acText), "%25.16E", zRow.adValue[0]);
    return acText;
}

TEST_F(ElementPropertyConversionTest, MassValuesOfBodiesAndTheModelRoundTripExactly)
{
    // Ties the handle that the mass functions and notes use to the format-3 element that stores
    // the values, so one loop can run the same checks on a body and on the model.
    struct Owner {
        const char* acName;
        AX_ELEMENT* pzHandle;
        mox::KxmElement* pzCarrier;
        int (*pfToV2)(AX_ELEMENT*);
        int (*pfToV3)(AX_ELEMENT*);
    };
    const Owner azOwners[] = {
        {"body", m_pzBody, m_pzRep.Get(), ax_CnvElementPropertyV3ToV2InBody, ax_CnvElementPropertyV2ToV3InBody},
        {"model", ax_GetModel(), ModelHolder(), ax_CnvElementPropertyV3ToV2InModel,
         ax_CnvElementPropertyV2ToV3InModel}};
    for (const Owner& zOwner : azOwners) {
        SCOPED_TRACE(zOwner.acName);
        ASSERT_EQ(0, ax_SetBodyVolume(zOwner.pzHandle, kMassRows[0].adValue[0]));
        ASSERT_EQ(0, ax_SetBodyConvertedVolume(zOwner.pzHandle, kMassRows[1].adValue[0]));
        ASSERT_EQ(0, ax_SetBodySurfaceArea(zOwner.pzHandle, kMassRows[2].adValue[0]));
        ASSERT_EQ(0, ax_SetBodyConvertedSurfaceArea(zOwner.pzHandle, kMassRows[3].adValue[0]));
        ASSERT_EQ(0, ax_SetBodyGravityPoint(zOwner.pzHandle, kMassRows[4].adValue));
        ASSERT_EQ(0, ax_SetBodyConvertedGravityPoint(zOwner.pzHandle, kMassRows[5].adValue));

        ASSERT_EQ(0, zOwner.pfToV2(zOwner.pzHandle));
        for (const MassRow& zRow : kMassRows) {
            EXPECT_EQ(Formatted(zRow), Note(zOwner.pzHandle, zRow.acNote)) << zRow.acNote;
            // "4.1887902047863905E+00" has 22 characters and is padded with three blanks to 25.
            // The length is checked separately because the point fields follow each other without
            // a separator, so the width alone keeps the columns apart.
            EXPECT_EQ(zRow.bPoint ? 75u : 25u, Note(zOwner.pzHandle, zRow.acNote).size()) << zRow.acNote;
        }
        // The format-3 values stay; dropped, they come back from the notes
        // with all their bits.
        for (const MassRow& zRow : kMassRows)
            zOwner.pzCarrier->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(zRow.acKey));
        ASSERT_EQ(0, zOwner.pfToV3(zOwner.pzHandle));
        double d = 0.0;
        EXPECT_EQ(0, ax_GetBodyConvertedVolume(zOwner.pzHandle, &d));
        // Exact comparison is intended: the value went through text and back, and 17 digits must
        // not lose a bit.
        EXPECT_EQ(kMassRows[1].adValue[0], d);
        EXPECT_EQ(0, ax_GetBodySurfaceArea(zOwner.pzHandle, &d));
        EXPECT_EQ(kMassRows[2].adValue[0], d);
        // Starts at 0, so the 1 expected below can only come from the getter.
        int bExist = 0;
        double adPoint[3];
        EXPECT_EQ(0, ax_GetBodyConvertedGravityPoint(zOwner.pzHandle, &bExist, adPoint));
        EXPECT_EQ(1, bExist);
        EXPECT_EQ(1000.0, adPoint[0]);
        EXPECT_EQ(3000.0, adPoint[2]);
        // A point, moved like one when the element is transformed.
        EXPECT_EQ(static_cast<uint32_t>(mox::KXM_PROPTYPE_3D_COORD),
                  zOwner.pzCarrier->GetPropertyType(mox::KxmPropertyKey("$MassProperty/$GravityPoint")).GetValue());
        for (const MassRow& zRow : kMassRows)
            EXPECT_EQ("-", Note(zOwner.pzHandle, zRow.acNote)) << zRow.acNote;
    }
}

TEST_F(ElementPropertyConversionTest, AFormat3ValueWinsAndTheNoteGoes)
{
    // The two sources disagree on purpose: 2.0 in format 3 against 3.0 in the note. The area
    // exists as a note only, so one call shows both the value that is kept and the value that is
    // taken over.
    ASSERT_EQ(0, ax_SetBodyVolume(m_pzBody, 2.0));
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "VOLUME_VOLUME", "3.0"));
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "SURFACE_AREA", "1.5E+03"));
    ASSERT_EQ(0, ax_CnvElementPropertyV2ToV3InBody(m_pzBody));
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyVolume(m_pzBody, &d));
    EXPECT_EQ(2.0, d);
    EXPECT_EQ(0, ax_GetBodySurfaceArea(m_pzBody, &d));
    // "1.5E+03" is shorter than the fixed-width form written by the other direction; reading
    // accepts it and gives 1500.
    EXPECT_EQ(1500.0, d);
    EXPECT_EQ("-", Note(m_pzBody, "VOLUME_VOLUME"));
    EXPECT_EQ("-", Note(m_pzBody, "SURFACE_AREA"));
}

TEST_F(ElementPropertyConversionTest, ABadPointStopsTheRowsAfterItAndKeepsItsNote)
{
    // These four rows are converted before the gravity point, so they are expected to be finished
    // when the bad point raises.
    const char* const aacBefore[] = {"VOLUME_VOLUME", "VOLUME_VOLUME_CNV", "SURFACE_AREA", "SURFACE_AREA_CNV"};
    for (const char* acNote : aacBefore)
        ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, acNote, "1.0"));
    // Two numbers where a point needs three: the scan count is 2 and the check "iRcF == 3" raises.
    // The converted point after it is well formed, which shows that its row was not reached.
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "GRAVITY_POINT", "1.0 2.0"));
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "GRAVITY_POINT_CNV", "1.0 2.0 3.0"));
    // Empties the record first, so that a hit in Raised comes from the call below and not from the
    // setup.
    m_zErrors.Clear();
    EXPECT_EQ(99, ax_CnvElementPropertyV2ToV3InBody(m_pzBody));
    EXPECT_TRUE(m_zErrors.Raised("iRcF == 3"));
    for (const char* acNote : aacBefore)
        EXPECT_EQ("-", Note(m_pzBody, acNote)) << acNote;
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyConvertedSurfaceArea(m_pzBody, &d));
    EXPECT_EQ(1.0, d);
    EXPECT_EQ("1.0 2.0", Note(m_pzBody, "GRAVITY_POINT"));
    EXPECT_EQ("1.0 2.0 3.0", Note(m_pzBody, "GRAVITY_POINT_CNV"));
    // Starts at 1 so that the 0 expected below must have been written. The getter returns 0 for a
    // missing point too; the flag alone tells the two cases apart.
    int bExist = 1;
    double adPoint[3];
    EXPECT_EQ(0, ax_GetBodyConvertedGravityPoint(m_pzBody, &bExist, adPoint));
    EXPECT_EQ(0, bExist);
}

TEST_F(ElementPropertyConversionTest, InstancesAndAssemblies)
{
    m_pzOccInst->SetIntegerProperty(mox::KxmPropertyKey("$OccInstChildSeqId"), 7);
    // 300 characters, longer than a note may be: the note gets the first 256 and the last 44 are
    // lost in version 2.
    m_pzOccInst->SetTextProperty(mox::KxmPropertyKey("$Id"), std::string(300, 'i'));
    m_pzTree->SetFloatingPointProperty(mox::KxmPropertyKey("$LengthUnit"), 25.4);
    ASSERT_EQ(0, ax_CnvElementPropertyV3ToV2InAsmInst(m_pzInstance));
    ASSERT_EQ(0, ax_CnvElementPropertyV3ToV2InAssembly(m_pzAssembly));
    // "%8d" turns 7 into seven blanks and the digit.
    EXPECT_EQ("       7", Note(m_pzInstance, "INST_CHILD_SEQ_ID"));
    EXPECT_EQ(std::string(256, 'i'), Note(m_pzInstance, "ID"));
    EXPECT_EQ("   2.5399999999999999E+01", Note(m_pzAssembly, "ASSEMBLY_ORG_UNIT"));

    // A note that holds another value stays; the conflict is only logged.
    m_pzOccInst->SetIntegerProperty(mox::KxmPropertyKey("$OccInstChildSeqId"), 8);
    // The value is now 8 and would be written as "       8", which differs from the note. A
    // conflict is no failure, so the return code stays 0.
    EXPECT_EQ(0, ax_CnvElementPropertyV3ToV2InAsmInst(m_pzInstance));
    EXPECT_EQ("       7", Note(m_pzInstance, "INST_CHILD_SEQ_ID"));

    // Back: the format-3 values there win, absent ones come from the notes.
    m_pzOccInst->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey("$Id"));
    m_pzTree->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey("$LengthUnit"));
    // The sequence number was not removed, so 8 in format 3 meets 7 in the note; the id and the
    // unit have only their notes left.
    ASSERT_EQ(0, ax_CnvElementPropertyV2ToV3InAsmInst(m_pzInstance));
    ASSERT_EQ(0, ax_CnvElementPropertyV2ToV3InAssembly(m_pzAssembly));
    int32_t iSeq = 0;
    EXPECT_TRUE(m_pzOccInst->GetIntegerProperty(mox::KxmPropertyKey("$OccInstChildSeqId"), &iSeq));
    EXPECT_EQ(8, iSeq);
    std::string strId;
    EXPECT_TRUE(m_pzOccInst->GetTextProperty(mox::KxmPropertyKey("$Id"), &strId));
    // The id comes back in its cut form, as the note held no more than 256 characters.
    EXPECT_EQ(std::string(256, 'i'), strId);
    double dUnit = 0.0;
    EXPECT_TRUE(m_pzTree->GetFloatingPointProperty(mox::KxmPropertyKey("$LengthUnit"), &dUnit));
    // "2.5399999999999999E+01" reads back as the same double as 25.4, so plain equality holds.
    EXPECT_EQ(25.4, dUnit);
    EXPECT_EQ("-", Note(m_pzInstance, "INST_CHILD_SEQ_ID"));
    EXPECT_EQ("-", Note(m_pzAssembly, "ASSEMBLY_ORG_UNIT"));
}

TEST_F(ElementPropertyConversionTest, NothingToConvertChangesNothing)
{
    EXPECT_EQ(0, ax_CnvElementPropertyV2ToV3InBody(m_pzBody));
    EXPECT_EQ(0, ax_CnvElementPropertyV3ToV2InBody(m_pzBody));
    EXPECT_EQ("-", Note(m_pzBody, "VOLUME_VOLUME"));
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyVolume(m_pzBody, &d));
    // The getter reports a missing volume as -1.0 with return code 0, so the code alone does not
    // tell whether a volume is there.
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(99, ax_CnvElementPropertyV2ToV3InBody(nullptr));
    // A legacy integer that does not parse.
    ASSERT_EQ(0, ax_SetElementProperty(m_pzInstance, "INST_CHILD_SEQ_ID", "seven"));
    m_zErrors.Clear();
    // "seven" yields no number, the count is 0 instead of 1, and the exception ends in 99. The
    // note must outlive the failed call, or its text would be lost without a format-3 value in its
    // place.
    EXPECT_EQ(99, ax_CnvElementPropertyV2ToV3InAsmInst(m_pzInstance));
    EXPECT_TRUE(m_zErrors.Raised("iRcF == 1"));
    EXPECT_EQ("seven", Note(m_pzInstance, "INST_CHILD_SEQ_ID"));
}

} // namespace
