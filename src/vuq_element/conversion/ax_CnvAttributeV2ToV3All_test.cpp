/*
 * Runs the attribute conversions on small live models and reads the results back as lists of
 * attribute type numbers, edge marks and occurrence properties. The first fixture works on cube
 * bodies: reference ids, continuity marks and the model-wide runs. The second builds a two-level
 * assembly and follows display settings between the body's occurrence and an instance path on the
 * top assembly. The round-trip tests call the legacy direction first and the version-3 direction
 * second, and look at the state in between, so a setting that was copied instead of moved is
 * noticed.
 */
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/element_ops/properties/ax_AddInstancePathProperty.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3InBody.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInBody.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInModelAndAssembly.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInBody.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pmitest::TypeOf;

class CnvAttributeTest : public pmitest::PmiFixture {
protected:
    // Gives the type numbers in list order. The tests compare the whole vector, so a surplus
    // attribute fails as surely as a missing one.
    std::vector<int> TypesOf(AX_ELEMENT* pzOwner) const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : AttributesOf(pzOwner))
            v.push_back(TypeOf(pz));
        return v;
    }
    // The edges of cube A that carry two uv-curves (those that hold a mark).
    std::vector<AX_ELEMENT*> MarkableEdges() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzEdge : m_zCubeA.vEdge) {
            // Finds the edges by trying: a mark is written and must read back as G1. The probe
            // leaves G1 on every edge returned, so a caller has to set its own marks before it
            // counts them.
            if (ax_MarkEdgeOfGXContinuousFaces(pzEdge, AX_CONTINUITY_G1) != 0)
                continue;
            int i = -1;
            if (ax_GetEdgeOfGXContinuousFaces(pzEdge, &i) == 0 && i == AX_CONTINUITY_G1)
                v.push_back(pzEdge);
        }
        return v;
    }
    // Uses EXPECT, not ASSERT, because a function that returns a value cannot contain the plain
    // return of a gtest ASSERT. After a failed read the test goes on with whatever i holds.
    static int Mark(AX_ELEMENT* pzEdge)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pzEdge, &i));
        return i;
    }
};

TEST_F(CnvAttributeTest, BodyConversionDropsOnlyReferenceIds)
{
    AX_ELEMENT* pz = nullptr;
    // The reference ids (type 30) stand on both sides of the type 23 attribute, so the conversion
    // has to delete more than one entry and step over one it must keep: 30, 23, 30 becomes 23.
    ASSERT_EQ(0, ax_CreateAttribute(900, 30, BodyA(), &pz));
    ASSERT_EQ(0, ax_CreateAttribute(901, 23, BodyA(), &pz));
    ASSERT_EQ(0, ax_CreateAttribute(902, 30, BodyA(), &pz));
    ASSERT_EQ(0, ax_CnvAttributeV2ToV3InBody(m_pzBodyA));
    EXPECT_EQ(std::vector<int>{23}, TypesOf(BodyA()));
    QrvErrorLogScope zLog;
    // A null body is refused with 1 before any attribute is touched.
    EXPECT_EQ(1, ax_CnvAttributeV2ToV3InBody(nullptr));
}

// Prepared for a legacy write, the continuity marks are attributes of type
// 44; terminated, they are marks again and the attributes are gone.
TEST_F(CnvAttributeTest, ContinuityMarksRoundTripThroughLegacyAttributes)
{
    const std::vector<AX_ELEMENT*> vEdge = MarkableEdges();
    // One edge is needed for G2 and one for NONE; the loop below takes whatever is left.
    ASSERT_GE(vEdge.size(), 2u);
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(vEdge[0], AX_CONTINUITY_G2));
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(vEdge[1], AX_CONTINUITY_NONE));
    // Clears the G1 that MarkableEdges left behind. The list of exactly two attributes expected
    // below counts on G2 and NONE being the remaining marks.
    for (size_t i = 2; i < vEdge.size(); ++i)
        ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(vEdge[i], AX_CONTINUITY_UNKNOWN));

    ASSERT_EQ(0, ax_PrepareV2AttributeInBody(m_pzBodyA));
    // NONE is a mark in its own right and gets an attribute like G2, while UNKNOWN gets none.
    EXPECT_EQ((std::vector<int>{AX_ATTR_TYPE_CONTINUITY, AX_ATTR_TYPE_CONTINUITY}), TypesOf(BodyA()));
    // The mark moves into the attribute; while prepared, the edge itself reads as unmarked.
    EXPECT_EQ(AX_CONTINUITY_UNKNOWN, Mark(vEdge[0]));

    ASSERT_EQ(0, ax_TerminatePreparedV2AttributeInBody(m_pzBodyA));
    EXPECT_TRUE(TypesOf(BodyA()).empty());
    EXPECT_EQ(AX_CONTINUITY_G2, Mark(vEdge[0]));
    // NONE has to come back as NONE; falling back to UNKNOWN would lose the statement that the
    // faces are not continuous.
    EXPECT_EQ(AX_CONTINUITY_NONE, Mark(vEdge[1]));
    for (size_t i = 2; i < vEdge.size(); ++i)
        EXPECT_EQ(AX_CONTINUITY_UNKNOWN, Mark(vEdge[i]));
}

TEST_F(CnvAttributeTest, ModelRunsSucceedOnAModelWithBodies)
{
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(903, 30, BodyB(), &pz));
    // Prepare and terminate belong together and run first; the conversion then works on a model
    // that is out of its prepared state.
    ASSERT_EQ(0, ax_PrepareV2AttributeInModelAndAssembly());
    ASSERT_EQ(0, ax_TerminatePreparedV2AttributeInModelAndAssembly());
    ASSERT_EQ(0, ax_CnvAttributeV2ToV3All());
    // A loaded body loses its reference ids.
    EXPECT_TRUE(TypesOf(BodyB()).empty());
}

// A top assembly T with an instance I1 of a sub-assembly S, whose instance
// I2 places a cube body.
class CnvInstancePathTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        // The index table is a member of the model, so it can be set up only after the base
        // fixture has made the model.
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        // Built from the bottom up, because an instance takes its content and an assembly takes
        // its instances: body, I2, S, I1, T.
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(m_pzBody), "I2", nullptr, &m_pzI2));
        ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &m_pzI2, "S", &m_pzSub));
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, m_pzSub, "I1", nullptr, &m_pzI1));
        ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &m_pzI1, "T", &m_pzTop));
    }
    void TearDown() override
    {
        // Undone in reverse: the assemblies go first, then the model's index table, and the base
        // fixture last because the table lives in its model.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        KernelBodyFixture::TearDown();
    }
    // The occurrence of the body below T through I1 and I2.
    mox::KxmSmartPtr<mox::KxmOccurrence> BodyOccurrence() const
    {
        // Takes the first child at both levels, which is enough because S and T have one instance
        // each. A missing level gives a null pointer, which the caller has to check.
        mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot;
        EXPECT_EQ(0, ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(m_pzTop), &pzRoot));
        if (pzRoot.IsNull() || pzRoot->GetFirstChildOccInst().IsNull())
            return {};
        const auto pzSubOcc = pzRoot->GetFirstChildOccInst()->GetChildOccurrence();
        if (pzSubOcc.IsNull() || pzSubOcc->GetFirstChildOccInst().IsNull())
            return {};
        return pzSubOcc->GetFirstChildOccInst()->GetChildOccurrence();
    }
    // Same idea as in the body fixture, but read from the attribute list of an assembly.
    std::vector<int> TypesOf(AX_ELEMENT* pzOwner) const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzOwner, AX_LIST_ASSEMBLY_ATTRIBUTE))
            v.push_back(TypeOf(pz));
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT* m_pzI1 = nullptr;
    AX_ELEMENT* m_pzI2 = nullptr;
    AX_ELEMENT* m_pzSub = nullptr;
    AX_ELEMENT* m_pzTop = nullptr;
};

TEST_F(CnvInstancePathTest, DisplaySettingsMoveToTheOccurrenceAndThePathGoes)
{
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    // The path is given top first, I1 then I2. The values after it are layer 3, display 1, colour
    // number 100 + 100 * 10201 = 1020200, then 0, and -1 for an unset pick.
    ASSERT_EQ(0, ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 3, 1, 100 + 100 * 10201, 0, -1));
    // 28 is the type number under which an instance path appears in the assembly's list.
    ASSERT_EQ(std::vector<int>{28}, TypesOf(m_pzTop));
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = BodyOccurrence();
    ASSERT_FALSE(pzOcc.IsNull());

    ASSERT_EQ(0, ax_CnvAttributeV2ToV3All());
    // Starts at a value that no setting here uses, so a getter that reports success without
    // writing is caught by the comparison.
    int32_t i = -9;
    EXPECT_TRUE(pzOcc->GetIntegerProperty("$Layer", &i));
    EXPECT_EQ(3, i);
    EXPECT_TRUE(pzOcc->GetIntegerProperty("$Display", &i));
    EXPECT_EQ(1, i);
    EXPECT_FALSE(pzOcc->GetIntegerProperty("$Pick", &i)) << "a negative value is not set";
    mox::KxmMaterialColor* pzColor = nullptr;
    EXPECT_TRUE(pzOcc->GetMaterialColorProperty("$Color", &pzColor));
    EXPECT_NE(nullptr, pzColor);
    EXPECT_TRUE(TypesOf(m_pzTop).empty());
}

// A path whose display text cannot be read keeps its information: it
// stays in place (the failure is recorded with ax_ErrorClear) and
// nothing of it reaches the occurrence.
TEST_F(CnvInstancePathTest, AFailedPathIsKept)
{
    AX_ELEMENT* pzPath = nullptr;
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    ASSERT_EQ(0, ax_CreateInstancePath(-1, m_pzTop, 2, apz, &pzPath));
    // The display text holds just two numbers. The run must still return 0, since a path that
    // fails is recorded and does not end the conversion.
    ASSERT_EQ(0, ax_AddInstancePathProperty(pzPath, "PATH_DISP_ATTR", "3 1"));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvAttributeV2ToV3All());
    EXPECT_EQ(std::vector<int>{28}, TypesOf(m_pzTop));
    int32_t i = -9;
    EXPECT_FALSE(BodyOccurrence()->GetIntegerProperty("$Layer", &i));
}

// Display settings of a placement survive the legacy form: occurrence
// properties become an instance path of the top assembly and come back.
TEST_F(CnvInstancePathTest, OccurrenceSettingsRoundTripThroughAnInstancePath)
{
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = BodyOccurrence();
    ASSERT_FALSE(pzOcc.IsNull());
    // Display and colour stay unset on purpose, to show that gaps survive the round trip as gaps.
    pzOcc->SetIntegerProperty("$Layer", 7);
    pzOcc->SetIntegerProperty("$Pick", 1);

    ASSERT_EQ(0, ax_CnvAttributeV3ToV2All());
    int32_t i = -9;
    // The setting has left the occurrence, so it now exists in the path alone.
    EXPECT_FALSE(pzOcc->GetIntegerProperty("$Layer", &i));
    ASSERT_EQ(std::vector<int>{28}, TypesOf(m_pzTop));
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    int bFound = 0;
    // Prefilled with -7 to tell an unwritten output from the -1 that stands for an unset value.
    // Layer is v[0], display v[1] and pick v[4].
    std::vector<int> v(5, -7);
    ASSERT_EQ(0, ax_GetInstancePathDispAttr(m_pzTop, 2, apz, &bFound, &v[0], &v[1], &v[2], &v[3], &v[4]));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(7, v[0]);
    EXPECT_EQ(-1, v[1]);
    EXPECT_EQ(1, v[4]);

    ASSERT_EQ(0, ax_CnvAttributeV2ToV3All());
    EXPECT_TRUE(TypesOf(m_pzTop).empty());
    EXPECT_TRUE(pzOcc->GetIntegerProperty("$Layer", &i));
    EXPECT_EQ(7, i);
    EXPECT_TRUE(pzOcc->GetIntegerProperty("$Pick", &i));
    EXPECT_EQ(1, i);
    // The -1 of the legacy form must not turn into a display property.
    EXPECT_FALSE(pzOcc->GetIntegerProperty("$Display", &i));
    mox::KxmMaterialColor* pzColor = nullptr;
    EXPECT_FALSE(pzOcc->GetMaterialColorProperty("$Color", &pzColor)) << "no colour was set";

    // A colour goes the same way and comes back as the same shared colour.
    mox::KxmMaterialColor* pzRed = m_pzSession->GetMaterialColorInstanceForRGB(1.0, 0.0, 0.0);
    ASSERT_NE(nullptr, pzRed);
    // Layer 7 and pick 1 are back on the occurrence from the first round, so this second round
    // carries them together with the colour.
    pzOcc->SetMaterialColorProperty("$Color", pzRed);
    ASSERT_EQ(0, ax_CnvAttributeV3ToV2All());
    EXPECT_FALSE(pzOcc->GetMaterialColorProperty("$Color", &pzColor));
    ASSERT_EQ(0, ax_CnvAttributeV2ToV3All());
    ASSERT_TRUE(pzOcc->GetMaterialColorProperty("$Color", &pzColor));
    ASSERT_NE(nullptr, pzColor);
    int bEqual = 0;
    // Compares the colour values, not the pointers.
    ASSERT_EQ(0, ax_IsEqualMaterialColor(pzColor->GetValue(), pzRed->GetValue(), &bEqual));
    EXPECT_EQ(1, bEqual);
    EXPECT_TRUE(pzOcc->GetIntegerProperty("$Layer", &i));
    EXPECT_EQ(7, i);
}

} // namespace
