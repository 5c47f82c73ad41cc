/*
 * Checks the reader's element tables on their own, with direct calls and made-up handles, and then
 * whole reads, by writing a file from one model and reading it into a second. The table tests work
 * on process-wide state, so they look at it through the pointer that ax_GetRednutElementTable
 * gives and release the arrays before they end. The read tests build data in the first model,
 * write it, call EnterSecondModel and read; what they inspect afterwards is then the second model.
 * Several write that model once more and compare the bytes, which catches whatever the reader
 * lost, doubled or renumbered.
 */
#include "vuq_file/entry_point/ax_rednut.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/object/KxmOccurrence.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

// Fills the tables by hand, not through ax_AllocateRednutElementTable, to stand for a read that
// stopped half way.
TEST(RednutStateTest, ResetEmptiesEveryTableAndTheFlag)
{
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        ASSERT_NE(nullptr, pzTable) << iKind;
        void* pArray = nullptr;
        // The array has to come from ax_calloc, because the reset releases it as a block of that
        // allocator.
        ASSERT_EQ(0, ax_calloc(8, sizeof(AX_ELEMENT*), &pArray));
        pzTable->apzElement = static_cast<AX_ELEMENT**>(pArray);
        pzTable->nCapacity = 8;
        // The count is below the capacity and the counted slots hold no elements; the reset has to
        // clear both numbers whatever the slots contain.
        pzTable->nCount = 3;
    }
    ax_SetRednutInvalidUvFlag(1);
    // The arrays left by an unfinished read are released (the leak check
    // of the sanitised build sees it).
    ax_ResetRednutState();
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        EXPECT_EQ(0, pzTable->nCapacity) << iKind;
        EXPECT_EQ(0, pzTable->nCount) << iKind;
        EXPECT_EQ(nullptr, pzTable->apzElement) << iKind;
    }
    EXPECT_EQ(0, ax_GetRednutInvalidUvFlag());
    // A second reset meets tables without arrays, so it must not release the first arrays again.
    ax_ResetRednutState();
}

TEST(RednutStateTest, KindsOutsideTheFourHaveNoTable)
{
    // -1 and 4 are the nearest values on either side of the valid range 0 to 3.
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(-1));
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(AX_REDNUT_TABLE_NUM));
    // Compares the first and the last kind, so that two kinds sharing one table would show.
    EXPECT_NE(ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX), ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE));
}

TEST(RednutStateTest, ANewTableReplacesTheOldOneWithoutLeavingIt)
{
    // These addresses are no real elements. That works only while the table functions store and
    // compare handles without reading what they point to.
    AX_ELEMENT* apz[3] = {reinterpret_cast<AX_ELEMENT*>(0x10), reinterpret_cast<AX_ELEMENT*>(0x20),
                          reinterpret_cast<AX_ELEMENT*>(0x30)};
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, 3));
    for (int i = 0; i < 3; ++i)
        ax_SetRednutElement(AX_REDNUT_TABLE_EDGE, i, apz[i]);
    // A slot beyond the table is no slot.
    ax_SetRednutElement(AX_REDNUT_TABLE_EDGE, 3, apz[0]);
    // The pointer is taken once and used again after the next allocation and the release: the
    // table structure stays where it is and only its contents change.
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE);
    // Slots 0 to 2 give a count of 3. The write to slot 3 is beyond the capacity of 3 and must not
    // raise the count to 4.
    EXPECT_EQ(3, pzTable->nCount);
    // The old array is released (the leak check of the sanitised build).
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, 2));
    // The count starts again at 0 although the old table had 3 filled slots; a count carried over
    // would exceed the new capacity of 2.
    EXPECT_EQ(0, pzTable->nCount);
    EXPECT_EQ(2, pzTable->nCapacity);
    // Each call breaks one rule only: a valid kind with a negative capacity, then a valid capacity
    // with kind 4, the first one past the range.
    EXPECT_EQ(1, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, -1));
    EXPECT_EQ(1, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_NUM, 1));
    ax_FreeRednutElementTables();
    EXPECT_EQ(nullptr, pzTable->apzElement);
}

// Covers the case in which one element sits in several slots, so that emptying the first match is
// not enough.
TEST(RednutStateTest, AForgottenElementIsInNoSlot)
{
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(0x40);
    AX_ELEMENT* pzOther = reinterpret_cast<AX_ELEMENT*>(0x50);
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_VERTEX, 4));
    // Slot 1 is skipped on purpose: slots may be filled with gaps, and the table must cope with an
    // empty one between filled ones.
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 0, pzOther);
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 2, pz);
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 3, pz);
    // The hint names another slot: every slot that holds it is emptied.
    ax_ForgetRednutElement(AX_REDNUT_TABLE_VERTEX, pz, 1);
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX);
    // Hints count from 1, so hint 1 means slot 0, which holds the other element. A hint that does
    // not match must leave its slot alone and the search must still reach slots 2 and 3.
    EXPECT_EQ(pzOther, pzTable->apzElement[0]);
    EXPECT_EQ(nullptr, pzTable->apzElement[2]);
    EXPECT_EQ(nullptr, pzTable->apzElement[3]);
    // Made on the heap so that its destructor runs at a chosen point, after which the table can
    // still be examined.
    KelRednutTableScope* pzScope = new KelRednutTableScope;
    delete pzScope;
    EXPECT_EQ(nullptr, pzTable->apzElement) << "the scope releases the tables";
}

} // namespace

namespace {

// Version-2 files with assemblies: attributes of assemblies (written among
// the model's with 100000 added to their type) go back to their assembly,
// and an additional read keeps the indices of the assemblies and instances
// that were there.
class RednutAssemblyTest : public nftest::NeutralFileFixture {
protected:
    // Assemblies are freed for the current model, so each model is made current in turn. The first
    // model comes last and is the current one when the base class tears down.
    void TearDown() override
    {
        if (m_pzSecond != nullptr) {
            ax_SetModel(m_pzSecond);
            EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        }
        ax_SetModel(m_pzModel);
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        // The version switches go back to 0, while the attribute switch goes back to the value
        // that SetUp found.
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, 0);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    void SetUp() override
    {
        // The base class sets up first; the switch is then saved before a test can change it.
        NeutralFileFixture::SetUp();
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
    }

    // Two cubes placed by an assembly that carries an attribute, written as
    // version 2.7; the file's path and bytes.
    std::string WriteAssemblyModel(std::string* pstrBytes)
    {
        _AX_BODY* pzFirst = NewCubeBody();
        TypeCubeEdgesAsLines();
        _AX_BODY* pzSecond = NewCubeBody(2.0);
        TypeCubeEdgesAsLines();
        // The instances get the indices 1 and 2 and the assembly gets 1; the additional-read test
        // relies on these small numbers clashing with those already in the model.
        AX_ELEMENT* apzInstance[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_CreateAssemblyInstance(1, reinterpret_cast<AX_ELEMENT*>(pzFirst), "first", nullptr,
                                               &apzInstance[0]));
        EXPECT_EQ(0, ax_CreateAssemblyInstance(2, reinterpret_cast<AX_ELEMENT*>(pzSecond), "second", nullptr,
                                               &apzInstance[1]));
        AX_ELEMENT* pzAssembly = nullptr;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CreateAssembly(1, 2, apzInstance, "top", &pzAssembly)) << readtest::ErrorText();
        AX_ELEMENT* pzAttr = nullptr;
        // The assembly owns this attribute of type 1234. In the file it stands among the model's
        // attributes as 100000 + 1234 = 101234.
        EXPECT_EQ(0, ax_CreateAttribute(1, 1234, pzAssembly, &pzAttr));
        SetVersionSwitches(2, 7);
        // Both this switch and the version stay set on return, so a later write in the same test
        // uses the same form and its bytes can be compared.
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        int iRc = -1;
        std::string strPath;
        *pstrBytes = WriteQoxFile(&iRc, &strPath);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        return strPath;
    }

    // Lists the assemblies of the current model that are not placed in another one: for a
    // sub-assembly inside a top assembly it gives 1.
    static std::vector<AX_ELEMENT*> Assemblies()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetModelAllAssembly(ax_GetModel(), &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        // The caller owns the returned array. Its handles are copied into the vector first, and
        // ax_free takes the address of a void pointer, hence the extra variable.
        void* p = apz;
        ax_free(&p);
        return v;
    }

    // Unlike Assemblies, this counts the instances of every level of the current model, so nested
    // placements are included.
    static std::vector<AX_ELEMENT*> Instances()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAsmInst(&n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* p = apz;
        ax_free(&p);
        return v;
    }

    // Gives the attribute types in list order, duplicates included, so a comparison with a whole
    // vector also proves that nothing else is in the list.
    static std::vector<int> TypesOf(int iList, AX_ELEMENT* pzOwner)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(pzOwner, iList)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(p, &iType));
            v.push_back(iType);
        }
        return v;
    }

    static int IndexOf(AX_ELEMENT* p)
    {
        // Starts at -1, a value no test expects, so a call that fails without setting it cannot
        // pass for a valid index.
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }

    // Value of the attribute switch before the test, kept from SetUp to TearDown.
    int m_iWriteAttribute = 0;
};

TEST_F(RednutAssemblyTest, AnAssemblyAttributeReadsBackOnItsAssembly)
{
    std::string strFirst;
    const std::string strPath = WriteAssemblyModel(&strFirst);
    ASSERT_NE(std::string::npos, strFirst.find("  101234")) << "written among the model's attributes";
    // From here on ax_GetModel gives the second model, so the helpers below see only what the read
    // produced.
    EnterSecondModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vAssembly = Assemblies();
    ASSERT_EQ(1u, vAssembly.size());
    EXPECT_EQ(std::vector<int>{1234}, TypesOf(AX_LIST_ASSEMBLY_ATTRIBUTE, vAssembly[0]));
    // The attribute must be moved, not copied: one left here would be written a second time.
    EXPECT_EQ(std::vector<int>{}, TypesOf(AX_LIST_MODEL_ATTRIBUTE, reinterpret_cast<AX_ELEMENT*>(ax_GetModel())));
    // Starts at -1 so that the expected 0 has to come from the call.
    int nRelated = -1;
    char* acTypes = nullptr;
    AX_ELEMENT** apzRelated = nullptr;
    AX_ELEMENT* pzAttr = axtest::BrepListOf(vAssembly[0], AX_LIST_ASSEMBLY_ATTRIBUTE).front();
    ASSERT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &nRelated, &acTypes, &apzRelated));
    EXPECT_EQ(0, nRelated) << "the assembly is its owner, not a related element";
    void* pv = acTypes;
    ax_free(&pv);
    pv = apzRelated;
    ax_free(&pv);

    int iRc = -1;
    // Equal bytes also show that the writer adds the 100000 and the assembly again, after the
    // reader had taken both away.
    const std::string strSecond = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strFirst, strSecond);
}

// Reads one file twice into the same model, so every index in the second read clashes with an
// index range already in use.
TEST_F(RednutAssemblyTest, AnAdditionalReadNumbersTheNewAssembliesAndInstancesAfterTheOldOnes)
{
    std::string strFirst;
    const std::string strPath = WriteAssemblyModel(&strFirst);
    EnterSecondModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vOldAssembly = Assemblies();
    const std::vector<AX_ELEMENT*> vOldInstance = Instances();
    ASSERT_EQ(1u, vOldAssembly.size());
    ASSERT_EQ(2u, vOldInstance.size());
    // The numbers have gaps and are out of order, so that numbering from the count (3) or from the
    // last instance (4) would differ from numbering after the largest (8).
    ASSERT_EQ(0, ax_setidx(vOldAssembly[0], 5));
    ASSERT_EQ(0, ax_setidx(vOldInstance[0], 7));
    ASSERT_EQ(0, ax_setidx(vOldInstance[1], 3));

    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vAssembly = Assemblies();
    const std::vector<AX_ELEMENT*> vInstance = Instances();
    ASSERT_EQ(2u, vAssembly.size());
    ASSERT_EQ(4u, vInstance.size());
    // The old elements are recognised by their handles, which stay valid through the second read,
    // and must keep the indices set above.
    EXPECT_EQ(5, IndexOf(vOldAssembly[0]));
    EXPECT_EQ(7, IndexOf(vOldInstance[0]));
    EXPECT_EQ(3, IndexOf(vOldInstance[1]));
    std::vector<int> viNew;
    for (AX_ELEMENT* p : vInstance)
        if (p != vOldInstance[0] && p != vOldInstance[1])
            viNew.push_back(IndexOf(p));
    // The largest old instance index is 7, so the file's instances 1 and 2 become 7 + 1 = 8 and 7
    // + 2 = 9, in that order.
    EXPECT_EQ((std::vector<int>{8, 9}), viNew);
    for (AX_ELEMENT* p : vAssembly)
        if (p != vOldAssembly[0]) {
            // Assemblies are numbered apart from instances: the largest old index here is 5, so
            // the new one is 6, not 8.
            EXPECT_EQ(6, IndexOf(p));
        }
}


// An assembly of a sub-assembly of two placed cubes, shown in the model:
// written as version 2.7 with both assemblies and the three instances
// that the writer builds from the trees, converted again without a second
// structure, and read back into a model
// that writes the same bytes.
TEST_F(RednutAssemblyTest, AssembliesOfEveryLevelAreWrittenAndReadBack)
{
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    const mox::KxmCompRepPtr pzCubeRep = CompRepOf(pzCube);
    // The part's own tree, placed by the sub-assembly only.
    const mox::KxmOccTreePtr pzCubeTree = pzCubeRep->GetOwnerComponent()->GetFirstOccTree();
    // Without this the cube would also stand in the model by itself, beside the two placements
    // made below through the same tree.
    m_pzSession->GetModel()->DetachOccTree(pzCubeTree);
    // Builds an empty assembly and returns its tree. The representation is created in the
    // session's object family and added to the component before the tree is made from it.
    const auto fnAssembly = [&](const char* acName) {
        const mox::KxmComponentPtr pz = m_pzSession->GetModel()->CreateComponent(2);
        pz->SetTextProperty("$Name", acName);
        const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pz->GetComponentScope()->AddRepresentation(pzRep);
        return pz->CreateOccTree(pzRep);
    };
    const mox::KxmOccTreePtr pzSub = fnAssembly("sub");
    const mox::KxmOccTreePtr pzTop = fnAssembly("top");
    // An identity matrix except for the 5 in its fourth place, a shift by 5 along x, so the two
    // placements of the cube can be told apart.
    const double adShift[] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Two cubes under the sub-assembly and the sub-assembly under the top one make the three
    // instances expected below.
    pzSub->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzCubeTree);
    pzSub->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzCubeTree)->SetTransformationProperty("$Xform", adShift);
    pzTop->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzSub);
    const mox::KxmComponentPtr pzModelComponent = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    // Placing the top assembly in the model's own tree is what shows it; this placement adds no
    // fourth instance.
    pzModelComponent->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzTop);
    m_pzSession->GetModel()->SetCurrentOccTree(pzModelComponent->GetFirstOccTree());

    SetVersionSwitches(2, 7);
    QrvErrorLogScope zLog;
    // The version-2 writer builds the assemblies from the trees itself.
    int iRc = -1;
    std::string strPath;
    const std::string strFirst = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(1u, Assemblies().size()) << "the top assembly; the sub-assembly is placed";
    EXPECT_EQ(3u, Instances().size());
    // Converted again: the structure is the one made before.
    ASSERT_EQ(0, ax_CnvOccTreeToV2AssemblyAll());
    // A conversion that built the structure anew would leave 6 instances here.
    EXPECT_EQ(3u, Instances().size());
    EXPECT_EQ(strFirst, WriteQoxFile(&iRc));

    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    EXPECT_EQ(3u, Instances().size());
    // The path still names the first file, so this compares a write after the read with the write
    // made straight from the trees.
    const std::string strSecond = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strFirst, strSecond);
}


// The line that names a referred element is the writer's: a file read
// back writes it once again, not twice.
TEST_F(RednutAssemblyTest, AReferringAttributeWritesItsReferenceLineOnce)
{
    // Called for the model and the switches it leaves behind; its file is of no use, because the
    // attribute below is added afterwards.
    std::string strIgnored;
    WriteAssemblyModel(&strIgnored);
    AX_ELEMENT* pzAttr = nullptr;
    // Index 2, since the assembly's attribute already has index 1. Type 29 is the one for which
    // the writer adds a reference line.
    ASSERT_EQ(0, ax_CreateAttribute(2, 29, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzAttr));
    ASSERT_EQ(0, ax_SetAttrData(pzAttr, 0, "assembly element"));
    QrvErrorLogScope zLog;
    int iRc = -1;
    std::string strPath;
    const std::string strFirst = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // Without the line in the first file the comparison below would pass without testing anything.
    ASSERT_NE(std::string::npos, strFirst.find("REFERRED_ELEMENT_IN_BODY"));
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::string strSecond = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // If the reader kept the line as attribute data, the writer would add another one and the
    // second text would be longer.
    EXPECT_EQ(strFirst, strSecond);
}


// The line of a referring attribute names an element of the body by its
// type and reference id: read back, that element gets the attribute. (The
// writer used to write -1 for the id, so the element was lost.)
TEST_F(RednutAssemblyTest, AReferredElementGetsItsAssemblyElementAttribute)
{
    _AX_BODY* pzBody = NewCubeBody();
    TypeCubeEdgesAsLines();
    const std::vector<AX_ELEMENT*> vFaces = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
    // The test uses the faces at 1 and 2, so the list needs at least three.
    ASSERT_GE(vFaces.size(), 3u);
    ASSERT_EQ(0, ax_ResetReferenceId());
    int32_t iFirst = 0;
    int32_t iSecond = 0;
    // Another face gets an id first, so the id looked for later is not simply the first one handed
    // out.
    ASSERT_EQ(0, ax_SetReferenceId(vFaces[1], &iFirst));
    ASSERT_EQ(0, ax_SetReferenceId(vFaces[2], &iSecond));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(2, 29, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzAttr));
    ASSERT_EQ(0, ax_SetAttrData(pzAttr, 0, "assembly element"));
    // The model owns the attribute; it is related to the body and then to one face, and that face
    // is the element the line has to name.
    ASSERT_EQ(0, ax_AttachAttribute(reinterpret_cast<AX_ELEMENT*>(pzBody), pzAttr));
    ASSERT_EQ(0, ax_ForceToAttachAttribute(vFaces[2], pzAttr));
    SetVersionSwitches(2, 7);
    ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
    QrvErrorLogScope zLog;
    int iRc = -1;
    std::string strNamed;
    const std::string strText = WriteQoxFile(&iRc, &strNamed);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    char acNamed[64];
    // Both numbers are padded to eight columns, so an id of 2 appears as seven blanks and the
    // digit. The text takes 25 + 8 + 1 + 8 = 42 characters and fits the buffer.
    std::snprintf(acNamed, sizeof(acNamed), "REFERRED_ELEMENT_IN_BODY %8d,%8d", int(AX_TYPE_FACE), int(iSecond));
    ASSERT_NE(std::string::npos, strText.find(acNamed)) << strText;

    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strNamed)) << readtest::ErrorText();
    // Collects the ids of the marked faces over all bodies, so a mark on a wrong or an additional
    // face shows up too.
    std::vector<int32_t> viMarkedIds;
    for (AX_ELEMENT* pzReadBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzReadBody, AX_LIST_BODY_FACE)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzFace, 29, &n, &apz));
            // Released before the count is tested, so that faces without the attribute leave no
            // array behind either.
            void* pv = apz;
            ax_free(&pv);
            if (n == 0)
                continue;
            int32_t iId = -1;
            EXPECT_EQ(0, ax_GetReferenceId(pzFace, &iId));
            viMarkedIds.push_back(iId);
        }
    // Exactly one face is marked, and it still has the reference id it was written with.
    EXPECT_EQ(std::vector<int32_t>{iSecond}, viMarkedIds);
}

// A package read part by part counts in the session (the writer repairs
// persistent ids from the second on).
TEST_F(RednutAssemblyTest, APackageReadPartByPartIsCountedInTheSession)
{
    _AX_BODY* pzBody = NewCubeBody();
    (void)pzBody;
    const std::string strPath = NewPath();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
    // The version is passed in directly, so the switches that steer WriteQoxFile play no part in
    // this file.
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strPath.c_str(), KutVersionInfo(3, 4, 0, 0)))
        << readtest::ErrorText();
    int iSaved = 0;
    ax_GetSwitch(AX_SW_PART_WISE_CNV, &iSaved);
    EnterSecondModel();
    std::vector<_AX_BODY*> vBodies;
    // The second session starts at 0, so the 1 at the end can only come from this read.
    EXPECT_EQ(0, m_pzSecondSession->GetFileReadCount());
    ax_SetSwitch(AX_SW_PART_WISE_CNV, 1);
    // Kind 2 reads without a conversion between the version-2 and version-3 forms. The switch is
    // on for this call only and is restored before the result is checked, so a failure does not
    // carry it into other tests.
    const int iRc = ReadQoxFile(strPath, [&] { return ax_ReadQoxBeforePreProcessForVuqInternalUse(2, &vBodies); });
    ax_SetSwitch(AX_SW_PART_WISE_CNV, iSaved);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(1, m_pzSecondSession->GetFileReadCount());
}

// Reading a package into a model that has an input/output option keeps
// that one, drops the one the file brought, and numbers the attributes the
// file brought after the model's largest.
TEST_F(RednutAssemblyTest, AnAdditionalPackageReadKeepsTheModelsOptionAndNumbersTheNewAttributesAfterItsOwn)
{
    // The first model gets an option of its own, so the file and the model read into both have
    // one.
    mox::KxmSmartPtr<mox::KxmAttribute> pzFileOption;
    ASSERT_EQ(0, ax_CreateQox3IOOptionFromAxModel(&pzFileOption));
    AX_ELEMENT* pzAttr = nullptr;
    // Indices 3 and 4 are below the 7 used in the second model, so keeping them unchanged would
    // show in the final checks.
    ASSERT_EQ(0, ax_CreateAttribute(3, 1234, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzAttr));
    ASSERT_EQ(0, ax_CreateAttribute(4, 1235, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzAttr));
    const std::string strPath = NewPath();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strPath.c_str(), KutVersionInfo(3, 4, 0, 0)))
        << readtest::ErrorText();

    EnterSecondModel();
    mox::KxmSmartPtr<mox::KxmAttribute> pzOwnOption;
    ASSERT_EQ(0, ax_CreateQox3IOOptionFromAxModel(&pzOwnOption));
    AX_ELEMENT* pzOwn = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(7, 999, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzOwn));
    std::vector<_AX_BODY*> vBodies;
    ASSERT_EQ(0, ReadQoxFile(strPath, [&] { return ax_ReadQoxBeforePreProcessForVuqInternalUse(2, &vBodies); }))
        << readtest::ErrorText();
    int nOptions = 0;
    // Keyed by type, which works because the three types checked below differ; of a repeated type
    // only the last index would remain.
    std::map<int, int32_t> mapIndexByType;
    for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ATTRIBUTE)) {
        int iType = 0;
        ASSERT_EQ(0, ax_GetAttrType(p, &iType));
        // The comparison counts as 1 or 0, so this adds up the options in the model's list.
        nOptions += iType == AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE;
        mapIndexByType[iType] = IndexOf(p);
    }
    EXPECT_EQ(1, nOptions);
    mox::KxmSmartPtr<mox::KxmAttribute> pzKept;
    ASSERT_EQ(0, ax_GetQox3IOOptionFromAxModel(&pzKept));
    // One option alone could still be the file's; this checks that the one left is the model's
    // own.
    EXPECT_TRUE(pzKept == pzOwnOption);
    // The model's attribute keeps 7, and the file's 3 and 4 become 8 and 9, in their old order.
    EXPECT_EQ(7, mapIndexByType[999]);
    EXPECT_EQ(8, mapIndexByType[1234]);
    EXPECT_EQ(9, mapIndexByType[1235]);
}
} // namespace
