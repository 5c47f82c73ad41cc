// Entity number sets kept per owner, the isolated-element collections that
// feed them, and the name tables of the processing log.
#include "vuq_element/conversion/ax_HandleEntityNumberSet.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/conversion/ax_CollectIsolateVertex.h"
#include "vuq_element/element_ops/brep_records/ax_GetErrorTypeDefaultDescription.h"
#include "vuq_element/conversion/ax_VuqEntityUtil.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelEntityNumberSet.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/rep/KxmCompRep.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class EntityNumberSetTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        vuq::ax_RegisterLogEntityContainerClasses(Family()->GetRuntimeClassTable());
        m_iActive = ax_GetLogActiveFlag();
        ax_SetLogActiveFlag(1);
    }
    void TearDown() override
    {
        ax_SetLogActiveFlag(m_iActive);
        BrepCubeFixture::TearDown();
    }
    QrvErrorLogScope m_zErrors;

private:
    int m_iActive = 0;
};

TEST_F(EntityNumberSetTest, NumbersOfOneEntryAddUp)
{
    vuq::KelEntityNumberSet* pzSet = nullptr;
    ASSERT_EQ(0, ax_StoreEntityNumber(m_pzBody, 3, "Face", 6, 2, &pzSet));
    ASSERT_EQ(0, ax_StoreEntityNumber(m_pzBody, 3, "Face", 6, 3, nullptr));
    ASSERT_EQ(0, ax_StoreEntityNumber(m_pzBody, 3, "Face", 2, 1, nullptr));
    int iType = -1, n = 0;
    char** ppcTitle = nullptr;
    char* pcType = nullptr;
    int* piNumber = nullptr;
    ASSERT_EQ(0, ax_GetInfoEntityNumberSetAttr(pzSet, &iType, &n, &ppcTitle, &pcType, &piNumber));
    EXPECT_EQ(3, iType);
    ASSERT_EQ(2, n);
    EXPECT_STREQ("Face", ppcTitle[0]);
    EXPECT_EQ(6, pcType[0]);
    EXPECT_EQ(5, piNumber[0]);
    EXPECT_EQ(2, pcType[1]);
    EXPECT_EQ(1, piNumber[1]);
    for (int i = 0; i < n; ++i) {
        void* pv = ppcTitle[i];
        ax_free(&pv);
    }
    for (void* pv : {static_cast<void*>(ppcTitle), static_cast<void*>(pcType), static_cast<void*>(piNumber)})
        ax_free(&pv);
    vuq::KelEntityNumberSet* pzFound = nullptr;
    EXPECT_EQ(0, ax_FindFirstEntityNumberSetOfTypeInOwner(m_pzBody, 3, &pzFound));
    EXPECT_EQ(pzSet, pzFound);
    EXPECT_EQ(-1, ax_FindFirstEntityNumberSetOfTypeInOwner(m_pzBody, 2, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    int iIndex = 7, iNumber = 0;
    EXPECT_EQ(0, ax_FindEntityNumberSetAttrDataByTitleAndType(pzSet, "Face", 6, &iIndex, &iNumber));
    EXPECT_EQ(0, iIndex);
    EXPECT_EQ(5, iNumber);
    EXPECT_EQ(0, ax_FindEntityNumberSetAttrDataByTitleAndType(pzSet, "Edge", 6, &iIndex, &iNumber));
    EXPECT_EQ(-1, iIndex);
    EXPECT_EQ(0, ax_ClearEntityNumberSetOfTypeInOwner(m_pzBody, 3));
    int nSet = -1;
    EXPECT_EQ(0, ax_GetAllEntityNumberSetAttr(m_pzBody, &nSet, nullptr));
    EXPECT_EQ(0, nSet);
}

// Clearing one owner takes every type of its sets; clearing the model takes
// the sets of every owner.
TEST_F(EntityNumberSetTest, ClearingAnOwnerOrTheModelTakesEverySet)
{
    auto Count = [](AX_ELEMENT* pzOwner) {
        int n = -1;
        EXPECT_EQ(0, ax_GetAllEntityNumberSetAttr(pzOwner, &n, nullptr));
        return n;
    };
    for (AX_ELEMENT* pzOwner : {static_cast<AX_ELEMENT*>(m_pzBody), static_cast<AX_ELEMENT*>(ax_GetModel())})
        for (int iType : {1, 2, 3})
            ASSERT_EQ(0, ax_StoreEntityNumber(pzOwner, iType, "Face", 6, 1, nullptr));
    ASSERT_EQ(3, Count(m_pzBody));
    ASSERT_EQ(3, Count(ax_GetModel()));
    EXPECT_EQ(0, ax_ClearEntityNumberSetInOwner(m_pzBody));
    EXPECT_EQ(0, Count(m_pzBody));
    EXPECT_EQ(3, Count(ax_GetModel()));
    ASSERT_EQ(0, ax_StoreEntityNumber(m_pzBody, 2, "Edge", 2, 4, nullptr));
    EXPECT_EQ(0, ax_ClearEntityNumberSetAll(ax_GetModel()));
    EXPECT_EQ(0, Count(m_pzBody));
    EXPECT_EQ(0, Count(ax_GetModel()));
    EXPECT_EQ(99, ax_ClearEntityNumberSetInOwner(nullptr));
}

TEST_F(EntityNumberSetTest, OnlyBodiesAndTheModelKeepNumbersAndOnlyWhileTheLogIsActive)
{
    EXPECT_EQ(99, ax_StoreEntityNumber(m_zCube.vFace[0], 2, "Face", 6, 1, nullptr));
    EXPECT_TRUE(m_zErrors.Has("ax_StoreEntityNumber", "Invalid element type"));
    ax_SetLogActiveFlag(0);
    EXPECT_EQ(0, ax_StoreEntityNumber(ax_GetModel(), 2, "Face", 6, 1, nullptr));
    int nSet = -1;
    EXPECT_EQ(0, ax_GetAllEntityNumberSetAttr(ax_GetModel(), &nSet, nullptr));
    EXPECT_EQ(0, nSet);
    EXPECT_EQ(99, ax_GetAllEntityNumberSetAttr(ax_GetModel(), nullptr, nullptr));
}

TEST_F(EntityNumberSetTest, WireEdgesAndLooseVerticesAreIsolated)
{
    int n = -1;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(0, ax_CollectIsolateEdgeInBody(m_pzBody, &n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* p0 = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* p1 = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pzWire = zBuilder.AddLineEdge(p0, p1);
    AX_ELEMENT* pzPoint = zBuilder.AddVertex({7, 0, 0});
    ASSERT_EQ(0, ax_CollectIsolateEdgeInBody(m_pzBody, &n, &pp));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzWire, pp[0]);
    void* pv = pp;
    ax_free(&pv);
    // A vertex that ends a wire edge is not isolated.
    ASSERT_EQ(0, ax_CollectIsolateVertexInBody(m_pzBody, &n, &pp));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzPoint, pp[0]);
    pv = pp;
    ax_free(&pv);
    EXPECT_EQ(2, ax_CollectIsolateVertexInBody(m_pzBody, nullptr, &pp));
}

// The model-wide collections go through every body in model order.
TEST_F(EntityNumberSetTest, TheModelCollectsTheIsolatedElementsOfEveryBody)
{
    axtest::BrepBodyBuilder zFirst(m_pzBody);
    AX_ELEMENT* pzLoose1 = zFirst.AddVertex({9, 0, 0});
    _AX_BODY* pzSecond = NewBody();
    axtest::BrepBodyBuilder zSecond(pzSecond);
    AX_ELEMENT* pzWire = zSecond.AddLineEdge(zSecond.AddVertex({0, 0, 0}), zSecond.AddVertex({1, 0, 0}));
    AX_ELEMENT* pzLoose2 = zSecond.AddVertex({2, 0, 0});
    int n = -1;
    AX_ELEMENT** pp = nullptr;
    ASSERT_EQ(0, ax_CollectIsolateVertex(&n, &pp));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pzLoose1, pp[0]);
    EXPECT_EQ(pzLoose2, pp[1]);
    void* pv = pp;
    ax_free(&pv);
    ASSERT_EQ(0, ax_CollectIsolateEdge(&n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, ax_CollectIsolateEdge(&n, &pp));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzWire, pp[0]);
    pv = pp;
    ax_free(&pv);
    EXPECT_EQ(2, ax_CollectIsolateEdge(nullptr, &pp));
}

TEST_F(EntityNumberSetTest, NameTables)
{
    const char* const aacMass[] = {"Volume", "SurfaceArea", "GravityPoint", "AxisAlignedMinMaxBox"};
    for (int i = 0; i < 4; ++i) {
        char ac[33] = {0};
        EXPECT_EQ(0, ax_ConvertMassPropertyType2TypeString(i, ac));
        EXPECT_STREQ(aacMass[i], ac);
    }
    char ac[33] = "kept";
    EXPECT_EQ(-1, ax_ConvertMassPropertyType2TypeString(4, ac));
    EXPECT_STREQ("kept", ac);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    char acKind[17] = {0};
    EXPECT_EQ(0, q3_ConvertEntity2TypeString(pzRep, acKind));
    EXPECT_STREQ("Representation", acKind);
    EXPECT_EQ(0, q3_ConvertEntity2TypeString(pzRep->GetOwnerComponent(), acKind));
    EXPECT_STREQ("Component", acKind);
}

TEST_F(EntityNumberSetTest, DefaultDescriptionsOfErrorTypes)
{
    const struct {
        int iType;
        const char* acText;
    } azCase[] = {{0, "Cannot open the input file"},
                  {5, "Cannot open the output file"},
                  {9, "stitch failure"},
                  {14, "a component or an instance was lost."},
                  {24, "Unknown error"},
                  {26, "Unknown error"},
                  {30, "a Kinematics conversion was skipped"},
                  {-3, "Unknown error"},
                  {99, "Unknown error"}};
    for (const auto& c : azCase) {
        std::string str = "old";
        EXPECT_EQ(0, ax_GetErrorTypeDefaultDescription(c.iType, &str));
        EXPECT_EQ(c.acText, str) << c.iType;
    }
    EXPECT_EQ(99, ax_GetErrorTypeDefaultDescription(9, nullptr));
}

} // namespace
