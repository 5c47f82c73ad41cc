// The binding of version-2 bodies to B-rep comp reps, seen from the comp
// rep's side: what its life cycle (creation, deletion, cloning, attribute
// creation, unloading and loading, swapping, transformation) does to the
// body it keeps.
#include "vuq_element/brep_edit/body_marks/BodyOperation.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileSeek.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/ax_wrtall2.h"

#include "hdr/testing/TestDir.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;
using vuq::BodyOperation;
using vuq::KelCompRepImpl;

namespace {

class BodyOperationTest : public KernelBodyFixture {
protected:
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    static bool InModel(_AX_BODY* pzBody)
    {
        const std::vector<_AX_BODY*> v = ModelBodies();
        return std::find(v.begin(), v.end(), pzBody) != v.end();
    }
    // Children of the comp rep's scope of one class.
    template <class T>
    static int ChildCount(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        int n = 0;
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pz :
             pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            if (!pz.IsNull() && pz->IsKindOf(T::GetThisClass()))
                ++n;
        return n;
    }
    // Gives the body a mesh of two triangles.
    static void AddMesh(_AX_BODY* pzBody)
    {
        static const double adPoint[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
        static const double adTol[2] = {0.001, 0.5};
        const int anVertex[2] = {3, 3};
        const int aiVertex[6] = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, adTol, 4, adPoint, nullptr, nullptr, 2, anVertex, aiVertex, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    }
};

TEST_F(BodyOperationTest, CreateBrepBindsANewLoadedBodyOfTheNextIdToTheSharedOperation)
{
    QrvErrorLogScope zLog;
    const KxmSmartPtr<KxmCompRep> pzFirst = KelCompRepImpl::CreateBrep(0);
    const KxmSmartPtr<KxmCompRep> pzGiven = KelCompRepImpl::CreateBrep(7);
    const KxmSmartPtr<KxmCompRep> pzNext = KelCompRepImpl::CreateBrep(-3);
    for (const KxmSmartPtr<KxmCompRep>& pzRep : {pzFirst, pzGiven, pzNext}) {
        ASSERT_FALSE(pzRep.IsNull());
        EXPECT_EQ(KxmCompRep::BREP_TYPE, pzRep->GetCompRepType());
        EXPECT_EQ(BodyOperation::Instance(), pzRep->GetBodyOperationForVuqInternalUse());
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        ASSERT_NE(nullptr, pzBody);
        EXPECT_TRUE(InModel(pzBody));
        EXPECT_EQ(RepOf(pzBody), pzRep) << "the body knows its comp rep";
        int iLoadF = -1;
        ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
        EXPECT_EQ(1, iLoadF);
        EXPECT_TRUE(pzRep->IsLoadedInVuq());
        EXPECT_TRUE(pzRep->GetOwnerComponent().IsNull());
    }
    EXPECT_EQ(1, BrepIdOf(vuq::KelElementCast::GetQox2Body(pzFirst)));
    EXPECT_EQ(7, BrepIdOf(vuq::KelElementCast::GetQox2Body(pzGiven)));
    EXPECT_EQ(8, BrepIdOf(vuq::KelElementCast::GetQox2Body(pzNext)));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

TEST_F(BodyOperationTest, SetBodyAndBodyOperationBindsThroughTheOneInstance)
{
    const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
    _AX_BODY* pzBody = NewKernelBody();
    KelCompRepImpl::SetBodyAndBodyOperation(pzRep, pzBody);
    EXPECT_EQ(pzBody, pzRep->GetBodyForVuqInternalUse());
    EXPECT_EQ(BodyOperation::Instance(), pzRep->GetBodyOperationForVuqInternalUse());
    // Unbound again, so that only the body's own comp rep deletes it.
    pzRep->SetBodyForVuqInternalUse(nullptr, nullptr);
    QrvErrorLogScope zLog;
    EXPECT_THROW(KelCompRepImpl::SetBodyAndBodyOperation(nullptr, pzBody), KxuException);
}

// Deleting the comp rep's component takes the body, its elements and its
// place in the model's body list along.
TEST_F(BodyOperationTest, DeletingTheComponentDeletesTheBody)
{
    _AX_BODY* pzKept = NewCubeBody({5, 0, 0});
    _AX_BODY* pzBody = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    ASSERT_FALSE(pzComponent.IsNull());
    QrvErrorLogScope zLog;
    pzComponent->DeleteElement();
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_TRUE(pzRep->IsDeletedObject());
    EXPECT_EQ(nullptr, pzRep->GetBodyForVuqInternalUse()) << "the comp rep forgets the freed body";
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    // The deleted body was current: the first remaining one is.
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzKept, pzCurrent);
    EXPECT_EQ(BodyCounts(pzKept), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(pzKept));
}

// A body an assembly instance places is not freed with its comp rep: the
// refusal is logged, nothing is thrown, and the body stays in the model.
TEST_F(BodyOperationTest, ABodyPlacedByAnInstanceOutlivesItsCompRep)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, AX_LIST_BODY_ASMINST));
    EXPECT_NO_THROW(BodyOperation::Instance()->DeleteBody(pzBody));
    EXPECT_TRUE(InModel(pzBody));
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

TEST_F(BodyOperationTest, OperationsRefuseWhatIsNoBody)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzVertex = BrepListOf(pzBody, AX_LIST_BODY_VERTEX).at(0);
    QrvErrorLogScope zLog;
    BodyOperation* pzOp = BodyOperation::Instance();
    EXPECT_THROW(pzOp->DeleteBody(nullptr), KxuException);
    EXPECT_THROW(pzOp->IsLoaded(pzVertex), KxuException);
    EXPECT_THROW(pzOp->SetBodyLoadOn(nullptr), KxuException);
    EXPECT_THROW(pzOp->CopyBodyAllElements(pzBody, pzVertex, nullptr), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "pzBody != 0"));
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
}

// Unloading clears the body (load flag 2) through the operation; loading
// resets it, lets the data build it again and sets the flag back to 1,
// without asking the original neutral file.
TEST_F(BodyOperationTest, UnloadingAndLoadingTheCompRepEmptiesAndRefillsTheBody)
{
    _AX_BODY* pzBody = NewCubeBody({2, 0, 0}, 1.5);
    const auto vPoint = VertexPoints(pzBody);
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    QrvErrorLogScope zLog;
    UnloadCubes(pzBody);
    int iLoadF = -1;
    ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
    EXPECT_EQ(2, iLoadF);
    EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
    EXPECT_FALSE(BodyOperation::Instance()->IsLoaded(pzBody));
    EXPECT_EQ(1, TstCubeData::s_nSave);

    pzRep->LoadTemporaryFile(nullptr);
    ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
    EXPECT_EQ(1, iLoadF);
    EXPECT_EQ(1, TstCubeData::s_nLoad);
    EXPECT_TRUE(pzRep->IsLoadedInVuq());
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    EXPECT_EQ(VertexPoints(pzBody), vPoint);
    EXPECT_TRUE(CheckClosedShell(pzBody));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

TEST_F(BodyOperationTest, ALoadThatFailsLeavesTheCompRepUnloaded)
{
    _AX_BODY* pzBody = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    UnloadCubes(pzBody);
    TstCubeData::s_bFailLoad = true;
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(pzRep->LoadTemporaryFile(nullptr), KxuException);
    }
    EXPECT_FALSE(pzRep->IsLoadedInVuq());
    EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
    TstCubeData::s_bFailLoad = false;
    pzRep->LoadTemporaryFile(nullptr);
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
}

// Only a body not read yet (load flag 0) is read from the original neutral
// file; whatever the outcome, the model's units stay as they were.
TEST_F(BodyOperationTest, ReadingFromTheOriginalFileKeepsTheUnitsAndTellsEachFailure)
{
    QrvTestDir zDir;
    const std::string strFile = zDir.Write("model.qox", "HEADER\n");
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 1.0));
    _AX_BODY* pzBody = NewKernelBody();
    const struct {
        const char* acCase;
        const char* acFile;
        int32_t iFileType;
        int32_t iSeek;
        int iOuter;
        const char* acInner;
        const char* acText;
    } azCase[] = {
        {"offset 0 in the master file", strFile.c_str(), 1, 0, 22, "st_ReadBodyDataFromMasterFile",
         "Invalid offset value"},
        {"negative offset", strFile.c_str(), 1, -5, 22, "st_ReadBodyDataFromMasterFile", "ax_GetBodyInputFileSeek"},
        {"master file missing", "", 1, 10, 22, "st_ReadBodyDataFromMasterFile", "Failed to open the file"},
        {"records that cannot be read", strFile.c_str(), 1, 3, 22, "st_ReadBodyDataFromMasterFile",
         "ax_ReadBodyHeaderAndData"},
        {"separated file", strFile.c_str(), 2, 0, 21, "st_ReadBodyDataFromOriginalQox",
         "ax_ReadOneBodyDataFromSeparatedFile"},
        {"unknown file type", strFile.c_str(), 7, 0, 23, "st_ReadBodyDataFromOriginalQox", "Invalid file type"},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        ASSERT_EQ(0, ax_SetModelFilePtrToRead(m_pzModel, nullptr));
        ASSERT_EQ(0, ax_SetModelFileNameToRead(m_pzModel, zCase.acFile));
        pzBody->iInputFileType = zCase.iFileType;
        pzBody->iInputFileSeek = zCase.iSeek;
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, 0));
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iOuter, vuq::st_ReadBodyDataFromOriginalQox(pzBody));
        EXPECT_TRUE(zLog.Has(zCase.acInner, zCase.acText)) << ErrorStackText();
        double dUnit = 0.0, dOrgUnit = 0.0;
        ASSERT_EQ(0, ax_GetModelUnit(m_pzModel, &dUnit));
        ASSERT_EQ(0, ax_GetModelOrgUnit(m_pzModel, &dOrgUnit));
        EXPECT_EQ(25.4, dUnit);
        EXPECT_EQ(1.0, dOrgUnit);
        // The master file, once open, stays the model's read file.
        FILE* pzFile = nullptr;
        ASSERT_EQ(0, ax_GetModelFilePtrToRead(m_pzModel, &pzFile));
        EXPECT_EQ(zCase.iFileType == 1 && zCase.acFile[0] != '\0', pzFile != nullptr);
        // The operation throws the failure.
        EXPECT_THROW(BodyOperation::Instance()->ReadBodyDataFromOriginalQox(pzBody), KxuException);
    }
    ASSERT_EQ(0, ax_SetModelFilePtrToRead(m_pzModel, nullptr));

    // A body in memory or cleared for unloading is not read again.
    for (int iLoadF : {1, 2}) {
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, iLoadF));
        QrvErrorLogScope zLog;
        EXPECT_NO_THROW(BodyOperation::Instance()->ReadBodyDataFromOriginalQox(pzBody));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    }
    ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, 1));
}

// A clone of the comp rep copies the body's elements through the version-2
// copy and clones the scope's other elements; the body's mesh is neither
// lost nor doubled.
TEST_F(BodyOperationTest, ACloneCopiesTheBodyAndClonesTheOtherElementsOnce)
{
    _AX_BODY* pzBody = NewCubeBody({1, 2, 3});
    AddMesh(pzBody);
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    const double adPoint[3] = {4, 5, 6};
    mox::MogCreateMultiPoint(pzRep)->AddPoint(adPoint);
    ASSERT_EQ(1, ChildCount<mox::KxmPolygonVolume>(pzRep));

    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    const KxmCompRep::CloningPolicy zPolicy;
    const KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(pzComponent, &zPolicy, nullptr);
    ASSERT_FALSE(pzClone.IsNull());
    _AX_BODY* pzNew = vuq::KelElementCast::GetQox2Body(pzClone);
    ASSERT_NE(nullptr, pzNew);
    ASSERT_NE(pzBody, pzNew);
    EXPECT_EQ(BodyOperation::Instance(), pzClone->GetBodyOperationForVuqInternalUse());
    EXPECT_EQ(BodyCounts(pzNew), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(pzNew));
    EXPECT_EQ(VertexPoints(pzNew), VertexPoints(pzBody));
    EXPECT_EQ(1, ChildCount<mox::KxmMultiPoint>(pzClone));
    EXPECT_EQ(1, ChildCount<mox::KxmPolygonVolume>(pzClone));
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzNew, &pzMesh));
    EXPECT_NE(nullptr, pzMesh);
    // The original keeps all it had.
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    EXPECT_EQ(1, ChildCount<mox::KxmMultiPoint>(pzRep));
    EXPECT_EQ(1, ChildCount<mox::KxmPolygonVolume>(pzRep));
}

TEST_F(BodyOperationTest, ANewAttributeOfTheCompRepIsInTheBodysIdTableWithoutId)
{
    _AX_BODY* pzBody = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    QrvErrorLogScope zLog;
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = pzRep->CreateAttribute();
    ASSERT_FALSE(pzAttr.IsNull());
    AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
    ASSERT_NE(nullptr, pzHandle);
    EXPECT_EQ(-1, BrepIdOf(pzHandle));
    AX_INDEX_TABLE* pzTable = nullptr;
    ASSERT_EQ(0, ax_GetElementIndexTableOwner(pzBody, AX_TYPE_ATTRIBUTE, &pzTable));
    ASSERT_NE(nullptr, pzTable->pzUnnumberedSet);
    EXPECT_EQ(1u, pzTable->pzUnnumberedSet->count(pzHandle));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

// The comp rep's transformation reaches the body's entities.
TEST_F(BodyOperationTest, TransformingTheCompRepMovesTheBody)
{
    _AX_BODY* pzBody = NewCubeBody();
    const auto vBefore = VertexPoints(pzBody);
    const double adMove[16] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, -2, 0, 0, 0, 1};
    const auto vMoved = VertexPoints(pzBody, adMove);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_TransformCompRep(RepOf(pzBody).Get(), adMove, 0)) << ErrorStackText();
    EXPECT_TRUE(CheckClosedShell(pzBody));
    EXPECT_EQ(VertexPoints(pzBody), vMoved);
    // The inverse brings the original points back.
    const double adBack[16] = {0, 1, 0, 0, -1, 0, 0, 10, 0, 0, 1, 2, 0, 0, 0, 1};
    ASSERT_EQ(0, q3_TransformCompRep(RepOf(pzBody).Get(), adBack, 0)) << ErrorStackText();
    EXPECT_EQ(VertexPoints(pzBody), vBefore);
}

// Swapping two comp reps exchanges their bodies; each body then names the
// comp rep that holds it, and swapping back restores both.
TEST_F(BodyOperationTest, SwappingCompRepsExchangesTheirBodies)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({0, 0, 4}, 2.0);
    const KxmSmartPtr<KxmCompRep> pzRepA = RepOf(pzA), pzRepB = RepOf(pzB);
    QrvErrorLogScope zLog;
    pzRepA->SwapCompRepContents(pzRepB);
    EXPECT_EQ(pzB, vuq::KelElementCast::GetQox2Body(pzRepA));
    EXPECT_EQ(pzA, vuq::KelElementCast::GetQox2Body(pzRepB));
    EXPECT_EQ(pzRepA, RepOf(pzB));
    EXPECT_EQ(pzRepB, RepOf(pzA));
    pzRepA->SwapCompRepContents(pzRepB);
    EXPECT_EQ(pzA, vuq::KelElementCast::GetQox2Body(pzRepA));
    EXPECT_EQ(pzRepA, RepOf(pzA));
    EXPECT_EQ(pzRepB, RepOf(pzB));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

// Clearing the comp rep's scope clears the body's version-2 elements.
TEST_F(BodyOperationTest, ClearingTheScopeClearsTheBody)
{
    _AX_BODY* pzBody = NewCubeBody();
    QrvErrorLogScope zLog;
    RepOf(pzBody)->ClearScope();
    EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

// Data of a neutral format of version 3 or more keep the comp rep's own
// contents, and the comp rep is prepared for unloading; the legacy body
// records are not. Either way the aliases let go of the cleared elements
// and the body loads back whole.
TEST_F(BodyOperationTest, BothKindsOfDataUnloadAndLoadTheBodyWhole)
{
    const struct {
        const char* acCase;
        KutVersionInfo zVersion;
    } azCase[] = {{"version 2", KutVersionInfo(2, 0, 0, 0)}, {"version 3.4", KutVersionInfo(3, 4, 0, 0)}};
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        const KxmSmartPtr<mox::KxmElementAlias> pzAlias =
            BrepObjectOf<mox::KxmBrepVertex>(zCube.vVertex[0])->PrepareElementAlias();
        ASSERT_FALSE(pzAlias.IsNull());
        QrvErrorLogScope zLog;
        UnloadCubes(pzBody, zCase.zVersion);
        EXPECT_EQ(nullptr, pzAlias->GetScopeRUHForMoxInternalUse().GetPairRUH());
        RepOf(pzBody)->LoadTemporaryFile(nullptr);
        EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
        EXPECT_TRUE(CheckClosedShell(pzBody));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    }
}

// Unloading through the operation writes the body's records to a temporary
// file of the scratch directory in the version switches 200 and 203 name;
// the switches, the temporary directory and the model's output version are
// put back after the test.
class BodyOperationUnloadTest : public BodyOperationTest {
protected:
    void SetUp() override
    {
        BodyOperationTest::SetUp();
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &m_iMajor);
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &m_iMinor);
        char ac[AX_FILE_NAME_SIZE] = {0};
        ax_GetTempDirectory(ac);
        m_strSavedTemp = ac;
        m_strTemp = m_zDir.File("tmp");
        std::filesystem::create_directory(m_strTemp);
        ASSERT_EQ(0, ax_SetTempDirectory(m_strTemp.c_str()));
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, 2);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 7);
    }
    void TearDown() override
    {
        ax_SetTempDirectory(m_strSavedTemp.c_str());
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, m_iMajor);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, m_iMinor);
        BodyOperationTest::TearDown();
    }
    // A unit cube whose edges are lines, as the record reader makes them.
    _AX_BODY* NewLineCube()
    {
        BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        for (AX_ELEMENT* pzEdge : zCube.vEdge)
            ac_SetNbcType(BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
        return pzBody;
    }
    // The body's header and data records of version 2.7; empty when the
    // writer failed.
    std::string Records(_AX_BODY* pzBody)
    {
        EXPECT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 7, 0, 0));
        const std::string strPath = m_zDir.File("records" + std::to_string(++m_nRecords));
        FILE* pzFile = std::fopen(strPath.c_str(), "wb");
        EXPECT_NE(nullptr, pzFile);
        if (pzFile == nullptr)
            return std::string();
        const int iRc = ax_WriteBodyHeaderAndData(pzBody, pzFile);
        EXPECT_EQ(0, std::fclose(pzFile));
        EXPECT_EQ(0, iRc) << ErrorStackText();
        return iRc == 0 ? QrvTestDir::Read(strPath) : std::string();
    }
    static std::string FileOf(_AX_BODY* pzBody)
    {
        mox::KxmCompRepUnloadedData* pzData = RepOf(pzBody)->GetUnloadedBrepDataForVuqInternalUse();
        if (pzData == nullptr)
            return std::string();
        KxuString strPath = pzData->GetFilePath();
        return strPath.GetString();
    }

    QrvTestDir m_zDir;
    std::string m_strTemp;

private:
    std::string m_strSavedTemp;
    int m_iMajor = 0;
    int m_iMinor = 0;
    int m_nRecords = 0;
};

// A body unloaded through its operation and loaded back is the same body:
// its records are the same bytes, twice over.
TEST_F(BodyOperationUnloadTest, ABodyUnloadedAndLoadedBackWritesTheSameRecords)
{
    _AX_BODY* pzBody = NewLineCube();
    const std::string strBefore = Records(pzBody);
    ASSERT_FALSE(strBefore.empty());
    BodyOperation* pzOperation = BodyOperation::Instance();
    for (int iRound = 1; iRound <= 2; ++iRound) {
        SCOPED_TRACE("round " + std::to_string(iRound));
        QrvErrorLogScope zLog;
        ASSERT_NO_THROW(pzOperation->SaveBodyToTemporaryFile(pzBody)) << ErrorStackText();
        EXPECT_FALSE(pzOperation->IsLoaded(pzBody));
        EXPECT_FALSE(RepOf(pzBody)->IsLoadedInVuq());
        EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
        const std::string strFile = FileOf(pzBody);
        EXPECT_EQ(0u, strFile.rfind(m_strTemp + "/", 0)) << strFile;
        EXPECT_EQ(strBefore, QrvTestDir::Read(strFile)) << "the temporary file holds the records";
        ASSERT_NO_THROW(pzOperation->LoadBodyData(pzBody)) << ErrorStackText();
        EXPECT_TRUE(pzOperation->IsLoaded(pzBody));
        EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
        EXPECT_TRUE(CheckClosedShell(pzBody));
        EXPECT_EQ(strBefore, Records(pzBody));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    }
    // Loading a loaded body changes nothing.
    EXPECT_NO_THROW(pzOperation->LoadBodyData(pzBody));
    EXPECT_EQ(strBefore, Records(pzBody));
}

// A temporary file that is gone, or a directory in its place, makes the
// load fail at the open; the operation throws it and the body
// stays unloaded, not loaded empty.
TEST_F(BodyOperationUnloadTest, ALoadFromAMissingOrUnreadableFileIsReported)
{
    const struct {
        const char* acCase;
        bool bDirectory;
        const char* acText;
    } azCase[] = {
        {"file removed", false, "Error in File Open"},
        {"directory in place of the file", true, "Error in File Open"},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        _AX_BODY* pzBody = NewLineCube();
        ASSERT_NO_THROW(BodyOperation::Instance()->SaveBodyToTemporaryFile(pzBody)) << ErrorStackText();
        const std::string strFile = FileOf(pzBody);
        ASSERT_FALSE(strFile.empty());
        ASSERT_TRUE(std::filesystem::remove(strFile));
        if (zCase.bDirectory) {
            ASSERT_TRUE(std::filesystem::create_directory(strFile));
        }
        QrvErrorLogScope zLog;
        EXPECT_THROW(BodyOperation::Instance()->LoadBodyData(pzBody), KxuException);
        EXPECT_TRUE(zLog.Has("st_ReadBodyDataFromTemporaryFileForQox1Qox2", zCase.acText)) << ErrorStackText();
        EXPECT_TRUE(zLog.Has("BodyOperation::LoadBodyData", "ax_LoadBodyData")) << ErrorStackText();
        EXPECT_FALSE(BodyOperation::Instance()->IsLoaded(pzBody));
        EXPECT_FALSE(RepOf(pzBody)->IsLoadedInVuq());
        if (zCase.bDirectory)
            std::filesystem::remove(strFile);
    }
}

// A save that cannot create its temporary file is thrown and leaves the
// body loaded and whole.
TEST_F(BodyOperationUnloadTest, ASaveWithoutATemporaryDirectoryIsReportedAndKeepsTheBody)
{
    _AX_BODY* pzBody = NewLineCube();
    const std::string strBefore = Records(pzBody);
    ASSERT_EQ(0, ax_SetTempDirectory(m_zDir.File("no such directory").c_str()));
    QrvErrorLogScope zLog;
    EXPECT_THROW(BodyOperation::Instance()->SaveBodyToTemporaryFile(pzBody), KxuException);
    EXPECT_TRUE(zLog.Has("BodyOperation::SaveBodyToTemporaryFile", "ax_SaveBodyToTemporaryFile")) << ErrorStackText();
    EXPECT_TRUE(BodyOperation::Instance()->IsLoaded(pzBody));
    EXPECT_TRUE(RepOf(pzBody)->IsLoadedInVuq());
    EXPECT_EQ(strBefore, Records(pzBody));
}

// A body not read yet is read from the master file at its offset or from
// its own file beside the master file; either way it writes the records it
// was read from.
TEST_F(BodyOperationUnloadTest, ABodyNotReadYetIsReadFromTheOriginalFile)
{
    _AX_BODY* pzBody = NewLineCube();
    const std::string strRecords = Records(pzBody);
    ASSERT_FALSE(strRecords.empty());
    const std::string strHeader = "HEADER\n";
    const std::string strMaster = m_zDir.Write("original.qox", strHeader + strRecords);
    m_zDir.Write("BODY_PART", strRecords);
    const struct {
        const char* acCase;
        int32_t iFileType;
    } azCase[] = {{"master file", 1}, {"separated file", 2}};
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        // Emptied as an unloaded body is before it is read again.
        ASSERT_EQ(0, ax_ClearBodyAllElements(pzBody));
        ASSERT_EQ(0, ax_ResetBodyElements(pzBody));
        ASSERT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
        ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0));
        ASSERT_EQ(0, ax_SetModelFilePtrToRead(m_pzModel, nullptr));
        ASSERT_EQ(0, ax_SetModelFileNameToRead(m_pzModel, strMaster.c_str()));
        ASSERT_EQ(0, ax_SetBodyInputFileType(pzBody, zCase.iFileType));
        ASSERT_EQ(0, ax_SetBodyInputFileSeek(pzBody, static_cast<int32_t>(strHeader.size())));
        std::snprintf(pzBody->acInputFileName, sizeof pzBody->acInputFileName, "%s", "BODY_PART");
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, 0));
        QrvErrorLogScope zLog;
        ASSERT_NO_THROW(BodyOperation::Instance()->ReadBodyDataFromOriginalQox(pzBody)) << ErrorStackText();
        EXPECT_TRUE(BodyOperation::Instance()->IsLoaded(pzBody));
        EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
        EXPECT_EQ(strRecords, Records(pzBody));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
        FILE* pzFile = nullptr;
        ASSERT_EQ(0, ax_GetModelFilePtrToRead(m_pzModel, &pzFile));
        EXPECT_EQ(zCase.iFileType == 1, pzFile != nullptr) << "only the master file stays open";
        ASSERT_EQ(0, ax_SetModelFilePtrToRead(m_pzModel, nullptr)); // closes it
    }
}

// Cloning an unloaded comp rep loads its body through the operation, copies
// it, and unloads both bodies again; each loads back to the same records.
TEST_F(BodyOperationUnloadTest, ACloneOfAnUnloadedCompRepLeavesBothBodiesUnloadedAndWhole)
{
    _AX_BODY* pzBody = NewLineCube();
    const std::string strBefore = Records(pzBody);
    ASSERT_NO_THROW(BodyOperation::Instance()->SaveBodyToTemporaryFile(pzBody)) << ErrorStackText();
    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    const KxmCompRep::CloningPolicy zPolicy;
    QrvErrorLogScope zLog;
    const KxmSmartPtr<KxmCompRep> pzClone = RepOf(pzBody)->CreateClone(pzComponent, &zPolicy, nullptr);
    ASSERT_FALSE(pzClone.IsNull()) << ErrorStackText();
    _AX_BODY* pzNew = vuq::KelElementCast::GetQox2Body(pzClone);
    ASSERT_NE(nullptr, pzNew);
    for (_AX_BODY* p : {pzBody, pzNew}) {
        EXPECT_FALSE(BodyOperation::Instance()->IsLoaded(p));
        EXPECT_EQ(BodyCounts(p), (std::array<int, 7>{}));
        ASSERT_NO_THROW(BodyOperation::Instance()->LoadBodyData(p)) << ErrorStackText();
        EXPECT_EQ(BodyCounts(p), CubeCounts());
    }
    EXPECT_EQ(strBefore, Records(pzBody));
    EXPECT_EQ(VertexPoints(pzNew), VertexPoints(pzBody));
    EXPECT_NE(FileOf(pzBody), FileOf(pzNew)) << "each body has its own temporary file";
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

} // namespace
