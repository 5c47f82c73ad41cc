// The version-1 assembly structure written as attributes and read back
// with the legacy readers; version-2 assemblies deleted only when nothing
// refers to them.
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_access/model_data/axo_GetGroupData.h"
#include "vuq_access/model_data/axo_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A null pointer gives an empty vector whatever n says. The template serves arrays of type bytes
// as well as element arrays.
template <typename T>
std::vector<T> Take(int n, T* p)
{
    std::vector<T> v(p, p + (p != nullptr ? n : 0));
    void* pv = p;
    ax_free(&pv);
    return v;
}

// Field 0 holds the name, because the creating functions pass it as the first text.
std::string Name(AX_ELEMENT* pzAttr)
{
    char* ac = nullptr;
    EXPECT_EQ(0, ax_GetAttrData(pzAttr, 0, &ac));
    std::string s = ac != nullptr ? ac : "";
    void* pv = ac;
    ax_free(&pv);
    return s;
}

// The start value -100 is negative and cannot be mistaken for an id numbered by the creation.
int IdOf(AX_ELEMENT* pz)
{
    int32_t i = -100;
    EXPECT_EQ(0, ax_getidx(pz, &i));
    return i;
}

class VersionOneStructureTest : public shapetest::ElementShapesFixture {};

// Builds two levels: a group placed by an instance in an assembly, and that assembly placed by a
// second instance in a top assembly.
TEST_F(VersionOneStructureTest, GroupsAssembliesAndInstancesReadBack)
{
    BuildCube();
    AX_ELEMENT* apzMember[2] = {m_zShape.vFace[0], m_zShape.vEdge[0]};
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, axo_CreateGroup(-1, 2, apzMember, nullptr, &pzGroup));
    EXPECT_EQ("Assembly" + std::to_string(IdOf(pzGroup)), Name(pzGroup)) << "named by its new id";
    int n = 0;
    unsigned char* pcType = nullptr;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, axo_gtgrdt(pzGroup, nullptr, &n, &pcType, &ppz));
    EXPECT_EQ((std::vector<unsigned char>{AX_TYPE_FACE, AX_TYPE_EDGE}), Take(n, pcType));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzMember[0], apzMember[1]}), Take(n, ppz));

    // The unit must be set before the instance is created, since the creation reads it to scale
    // the translation.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 2.0));
    // Nine rotation values in rows, a quarter turn about z, then the translation 10, 0, 0.
    const double adTransform[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, axo_CreateAssemblyInstance(-1, pzGroup, "bolt", adTransform, &pzInstance));
    AX_ELEMENT* pzAssembly = nullptr;
    ASSERT_EQ(0, axo_CreateAssembly(-1, 1, &pzInstance, nullptr, &pzAssembly));
    EXPECT_EQ("Assembly-1", Name(pzAssembly)) << "named by the id as given";

    AX_ELEMENT* pzReferenced = nullptr;
    char acName[80] = {};
    double adPlacement[12] = {};
    ASSERT_EQ(0, axo_GetInstanceData(pzInstance, &pzReferenced, acName, adPlacement));
    EXPECT_EQ(pzGroup, pzReferenced);
    EXPECT_STREQ("bolt", acName);
    // Only the tenth value differs from adTransform: 10 times the unit 2.0 is 20. The values can
    // be compared exactly because the stored text keeps enough digits.
    const double adStored[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 20, 0, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(adStored[i], adPlacement[i]) << i;
    ASSERT_EQ(0, axo_GetAssemblyInstance(pzAssembly, &n, &ppz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzInstance}, Take(n, ppz));

    // A second level: an instance of the assembly in a top assembly.
    AX_ELEMENT* pzOuter = nullptr;
    ASSERT_EQ(0, axo_CreateAssemblyInstance(-1, pzAssembly, nullptr, adTransform, &pzOuter));
    AX_ELEMENT* pzTop = nullptr;
    // Created without members, so the instance reaches it through axo_AttachAssemblyInstance and
    // not through the creation.
    ASSERT_EQ(0, axo_CreateAssembly(-1, 0, nullptr, "top", &pzTop));
    ASSERT_EQ(0, axo_AttachAssemblyInstance(pzTop, pzOuter));
    // pzAssembly is now placed by pzOuter and no longer counts as top; pzTop is placed by nothing.
    ASSERT_EQ(0, axo_CollectTopAssembly(&n, &ppz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzTop}, Take(n, ppz));

    int nGroup = 0;
    ASSERT_EQ(0, ax_GetAllBodyGroup(&nGroup, &ppz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzGroup}, Take(nGroup, ppz));
    ASSERT_EQ(0, ax_GetAllBodyGroupInModel(&nGroup, &ppz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzGroup}, Take(nGroup, ppz));
}

TEST_F(VersionOneStructureTest, MembersComeAndGo)
{
    BuildCube();
    int n = -1;
    AX_ELEMENT** ppz = nullptr;
    // A model without assemblies is a success with a null array, not an error.
    ASSERT_EQ(0, axo_CollectTopAssembly(&n, &ppz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ppz);

    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, axo_CreateGroup(-1, 0, nullptr, "g", &pzGroup));
    ASSERT_EQ(0, axo_AttachElementToGroup(pzGroup, m_zShape.vFace[1]));
    ASSERT_EQ(0, axo_AttachElementToGroup(pzGroup, m_zShape.vVertex[0]));
    QrvErrorLogScope log;
    // This face was never attached, so the answer is -1 and both members must still be there
    // afterwards.
    EXPECT_EQ(-1, axo_DetouchElementFromGroup(pzGroup, m_zShape.vFace[2]));
    unsigned char* pcType = nullptr;
    ASSERT_EQ(0, axo_gtgrdt(pzGroup, nullptr, &n, &pcType, &ppz));
    EXPECT_EQ(2, n);
    // The contents do not matter here; Take is called to free the blocks.
    Take(n, pcType);
    Take(n, ppz);
    ASSERT_EQ(0, axo_DetouchElementFromGroup(pzGroup, m_zShape.vFace[1]));
    ASSERT_EQ(0, axo_gtgrdt(pzGroup, nullptr, &n, &pcType, &ppz));
    Take(n, pcType);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zShape.vVertex[0]}, Take(n, ppz));

    // A member that cannot take the attribute: nothing of the group stays.
    int nBefore = 0;
    ASSERT_EQ(0, ax_GetAllBodyGroup(&nBefore, &ppz));
    Take(nBefore, ppz);
    AX_ELEMENT* apzBad[1] = {nullptr};
    // A non-null start value proves that the failing call cleared the pointer.
    AX_ELEMENT* pzBad = reinterpret_cast<AX_ELEMENT*>(this);
    // 5 is the group's code for a failed attachment; by then the attribute exists and has its
    // name, so its deletion is what the equal counts check.
    EXPECT_EQ(5, axo_CreateGroup(-1, 1, apzBad, nullptr, &pzBad));
    EXPECT_EQ(nullptr, pzBad);
    int nAfter = 0;
    ASSERT_EQ(0, ax_GetAllBodyGroup(&nAfter, &ppz));
    Take(nAfter, ppz);
    EXPECT_EQ(nBefore, nAfter);
}

class DeleteAssemblyTest : public axtest::KernelBodyFixture {
protected:
    // Version-2 assemblies are freed before the base fixture is torn down.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
};

// pzInstance ties two assemblies together: it is a child of pzTop and shows pzSub, so neither can
// go while it exists.
TEST_F(DeleteAssemblyTest, OnlyWhatNothingRefersToGoes)
{
    int32_t iMax = -1;
    ASSERT_EQ(0, ax_MaxAssemblyId(&iMax));
    EXPECT_EQ(0, iMax);

    AX_ELEMENT* pzSub = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "sub", &pzSub));
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, pzSub, "i", nullptr, &pzInstance));
    AX_ELEMENT* pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &pzInstance, "top", &pzTop));

    // A copy is passed because a successful deletion sets the pointer to null; a refusal must
    // leave it unchanged.
    AX_ELEMENT* pz = pzTop;
    EXPECT_EQ(-1, ax_DeleteAssembly(&pz)) << "a child instance";
    EXPECT_EQ(pzTop, pz);
    pz = pzSub;
    EXPECT_EQ(-2, ax_DeleteAssembly(&pz)) << "an instance shows it";
    EXPECT_EQ(pzSub, pz);

    // Deleting the instance removes both obstacles, so the two deletions that were refused now
    // succeed.
    ASSERT_EQ(0, ax_DeleteAssemblyInstance(&pzInstance));
    ASSERT_EQ(0, ax_DeleteAssembly(&pzSub));
    EXPECT_EQ(nullptr, pzSub);
    ASSERT_EQ(0, ax_DeleteAssembly(&pzTop));
    EXPECT_EQ(nullptr, pzTop);
    // With no assembly left the maximum is 0 again, as at the start.
    ASSERT_EQ(0, ax_MaxAssemblyId(&iMax));
    EXPECT_EQ(0, iMax);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_DeleteAssembly(nullptr));
}

} // namespace
