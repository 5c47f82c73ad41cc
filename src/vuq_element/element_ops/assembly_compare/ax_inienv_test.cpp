/*
 * Runs the kernel through its life cycle and checks what ax_inienv sets up, what ax_clrall frees
 * or keeps, and which codes come back when a step fails. The kernel state is global, so
 * KernelLifecycleTest isolates it: it clears the kernel, points the environment at a fresh
 * directory and puts the process-wide settings back afterwards. ContentListTest adds an
 * initialised kernel and a session handle on top, and checks the model's and the bodies' lists,
 * which are chosen by number (31 for the bodies of a model, 15 for the primitives of a body). The
 * tests of ax_CreateQox3Model and of the element type table need no initialised kernel and use no
 * fixture.
 */
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_env/list_types/KacAttributeList.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_CreateQox3Model.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Each test starts from a cleared kernel whose temporary directory and
// status file lie in a fresh directory, and leaves the kernel cleared.
class KernelLifecycleTest : public ::testing::Test {
protected:
    // Clears what an earlier test may have left before the environment changes. The directory is
    // asserted first, because the paths set below are built from it.
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        ax_clrall();
        m_zEnv.Set("DF_VUQ_TEMP_DIR", m_zDir.Path().string());
        m_zEnv.Set("AXSTATUS", m_zDir.File("axnut.stat"));
        // The error file that a debug level above 0 starts.
        m_zEnv.Set("ER_OUTFILE", m_zDir.File("erutil.stat"));
        // Both variables are unset so that values from the shell running the tests cannot change
        // the debug level or the thread count that the tests expect.
        m_zEnv.Unset("AXDBG");
        m_zEnv.Unset("QRV_VUQ_NUM_THREADS");
        // ax_clrall keeps the debug level, so it has to be remembered here and put back by hand in
        // TearDown.
        m_iSavedDebugLevel = ax_GetDebugLevel();
    }
    // Clearing alone is not enough: it keeps the less-memory mode, the debug level and the thread
    // count, so each of them is reset explicitly for the next test.
    void TearDown() override
    {
        ax_clrall();
        ax_CloseStatusFile();
        ax_SwitchLessMemoryMode(0);
        ax_SetDebugLevel(m_iSavedDebugLevel);
        ax_SetNumThreads(0);
    }
    // Calls a getter that fills a caller's buffer and returns the text. The buffer must hold
    // AX_FILE_NAME_SIZE characters; it starts zeroed, so a getter that writes nothing gives an
    // empty string. A non-zero code fails the test but the text is still returned.
    static std::string Text(int (*pfGet)(char*))
    {
        char acText[AX_FILE_NAME_SIZE] = {0};
        EXPECT_EQ(0, pfGet(acText));
        return acText;
    }
    // Needs an initialised kernel, since the body goes to the end of list 31 of the current model.
    // From then on clearing the kernel frees the body, unless a test takes it out of the list
    // first. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    _AX_BODY* NewBodyInModel()
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_AllocateBody(&pzBody));
        EXPECT_EQ(0, ax_InitializeBody(pzBody, 0));
        EXPECT_EQ(0, ax_PushBack(pzBody, ax_GetModel(), 31));
        return pzBody;
    }

    // Declared before m_zEnv and therefore destroyed after it, so the directory outlives the
    // object that set the variables naming paths in it.
    QrvTestDir m_zDir;
    axtest::ScopedEnvironment m_zEnv;
    int m_iSavedDebugLevel = 0;
};

TEST_F(KernelLifecycleTest, InitialisationGivesEveryDefault)
{
    // Values other than the defaults go in first, so that the checks below can tell a reset from
    // an untouched state: switch 17 and original switch 200 are set to 1 here and must read 0 in
    // the loop.
    ax_SetSwitch(17, 1);
    ax_SetOrgSwitch(200, 1);
    ax_SetCheckedModifyNum(5);
    ax_SetUndoBlocked(3, 1);
    ASSERT_EQ(0, ax_inienv());
    _AX_MODEL* pzModel = ax_GetModel();
    ASSERT_NE(nullptr, pzModel);
    EXPECT_EQ(1, ax_GetInitializedFlag());

    EXPECT_EQ(".armo", Text(ax_GetFileExtension));
    EXPECT_EQ(".qox_bdy", Text(ax_GetFileExtensionForBody));
    EXPECT_EQ("ifcprm", Text(ax_GetParamFileName));
    EXPECT_EQ(m_zDir.Path().string(), Text(ax_GetTempDirectory));

    int32_t iOrg = 0, iDst = 0, iProduct = 0;
    ax_GetModelOrgCadId(pzModel, &iOrg);
    ax_GetModelDstCadId(pzModel, &iDst);
    ax_GetModelProductId(pzModel, &iProduct);
    EXPECT_EQ(100, iOrg);
    EXPECT_EQ(100, iDst);
    // The product id is derived from the two CAD ids, so it is compared with the id made from 100
    // and 100 instead of a literal.
    EXPECT_EQ(ax_MakeProductID(100, 100), iProduct);

    int32_t aiVer[4] = {0};
    ax_GetModelInputNutFileVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]);
    // Comparing the four parts as one vector makes a failure print the whole version at once.
    EXPECT_EQ((std::vector<int32_t>{3, 4, 0, 0}), std::vector<int32_t>(aiVer, aiVer + 4));
    ax_GetModelOutputNutFileVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 0, 0}), std::vector<int32_t>(aiVer, aiVer + 4));
    ax_GetModelKernelVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]);
    EXPECT_EQ((std::vector<int32_t>{19, 0, 1, 0}), std::vector<int32_t>(aiVer, aiVer + 4));

    double d = 0.0;
    ax_GetModelUnit(pzModel, &d);
    EXPECT_EQ(1.0, d);
    ax_GetModelWeightUnit(pzModel, &d);
    EXPECT_EQ(1.0, d);
    ax_GetModelOrgUnit(pzModel, &d);
    EXPECT_EQ(1.0, d);
    ax_GetModelShortestCurve(pzModel, &d);
    EXPECT_EQ(1e20, d);
    ax_GetModelTolFitPreProcess(pzModel, &d);
    EXPECT_EQ(-1.0, d);
    ax_GetModelTolerance(pzModel, 0, &d);
    EXPECT_EQ(0.01, d);
    // The clock's value is not predictable, so only ranges are checked, on date and time packed as
    // decimals: 235959 would pass as a time, 240000 would not. The start values 0 and -1 fail the
    // checks if nothing is written.
    int32_t iDate = 0, iTime = -1;
    ax_GetModelExecutionTime(pzModel, &iDate, &iTime);
    EXPECT_GT(iDate, 20000101);
    EXPECT_GE(iTime, 0);
    EXPECT_LT(iTime, 240000);
    // Starts as a non-null pointer, so the null checked below can only come from the getter.
    FILE* pzFile = stdout;
    ax_GetModelFilePtrToRead(pzModel, &pzFile);
    EXPECT_EQ(nullptr, pzFile);

    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(pzModel, &pzSession));
    ASSERT_FALSE(pzSession.IsNull());

    // Asserted because the loop takes its bound from the same function: a smaller count would
    // silently check fewer switches.
    ASSERT_EQ(324, ax_GetNumSwitch());
    for (int i = 0; i < ax_GetNumSwitch(); ++i) {
        int iValue = -1, iOrgValue = -1;
        ax_GetSwitch(i, &iValue);
        ax_GetOrgSwitch(i, &iOrgValue);
        EXPECT_EQ(0, iValue) << i;
        EXPECT_EQ(0, iOrgValue) << i;
    }
    _AX_BODY* pzCurrent = nullptr;
    // Code 1 means that no body is current; with a current body the function answers 0.
    EXPECT_EQ(1, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(-1, *ax_GetCurrentBodyIdPtr());
    EXPECT_EQ(-1, ax_GetCheckedModifyNum());
    EXPECT_EQ(0u, ax_GetUndoBlockedMask());
    for (int iType : {15, 16, 29, 30, 31, 35, 41}) {
        vuq::KliListInterface* pInterface = nullptr;
        EXPECT_EQ(0, ax_GetListInterface(iType, &pInterface)) << iType;
        EXPECT_EQ(iType, pInterface->GetListType());
    }
    // Every list type has its interface, types 0 to 38 their check function.
    for (int iType = 0; iType < AX_LIST_TYPE_COUNT; ++iType) {
        vuq::KliListInterface* pInterface = nullptr;
        EXPECT_EQ(0, ax_GetListInterface(iType, &pInterface)) << iType;
        AX_LIST_CHECK_FUNC pfCheck = nullptr;
        QrvErrorLogScope zQuiet;
        // The border lies between 38 and 39: type 38 must give 0 and type 39 must give 3. The
        // failing lookups are expected, which is why a log scope is open around them.
        EXPECT_EQ(iType < 39 ? 0 : 3, ax_GetFncCheckIndex(iType, &pfCheck)) << iType;
    }
}

TEST_F(KernelLifecycleTest, SecondInitialisationChangesNothing)
{
    ASSERT_EQ(0, ax_inienv());
    _AX_MODEL* pzModel = ax_GetModel();
    _AX_BODY* pzBody = NewBodyInModel();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    ax_SetSwitch(5, 1);
    // A call on an initialised kernel answers 0 and resets nothing. Had it started afresh, the
    // current body would be gone (code 1 instead of 0) and switch 5 would read 0 instead of 1.
    EXPECT_EQ(0, ax_inienv());
    EXPECT_EQ(pzModel, ax_GetModel());
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzBody, pzCurrent);
    int iValue = 0;
    ax_GetSwitch(5, &iValue);
    EXPECT_EQ(1, iValue);
}

TEST_F(KernelLifecycleTest, ListFunctionsAnswer99UntilInitialisationRegistersThem)
{
    // The interfaces may still be registered from an earlier test in the same process, so every
    // type is unregistered by hand to get the state before the first initialisation.
    for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i)
        ax_SetListInterface(i, nullptr, nullptr);
    // Allocated directly instead of through ax_inienv, which would register the interfaces. This
    // gives the list functions a valid parent, so the 99 comes from the missing interface. The
    // kernel does not know this model, so the test frees it.
    _AX_MODEL* pzDetached = nullptr;
    ASSERT_EQ(0, ax_AllocateModel(&pzDetached));
    int nBody = -1;
    EXPECT_EQ(99, ax_GetAllElement(pzDetached, 31, &nBody, nullptr));
    AX_ELEMENT* pzFirst = nullptr;
    EXPECT_EQ(99, ax_GetFirstElement(pzDetached, 29, &pzFirst));
    ax_FreeModel(&pzDetached);

    ASSERT_EQ(0, ax_inienv());
    // With the interfaces registered an empty list is no error: the code is 0, the count 0 and the
    // first element null. Passing null for the array asks for the count alone.
    EXPECT_EQ(0, ax_GetAllElement(ax_GetModel(), 31, &nBody, nullptr));
    EXPECT_EQ(0, nBody);
    EXPECT_EQ(0, ax_GetFirstElement(ax_GetModel(), 29, &pzFirst));
    EXPECT_EQ(nullptr, pzFirst);
}

TEST_F(KernelLifecycleTest, ClearingThenInitialisingGivesAFreshModel)
{
    // Set before initialisation to show that ax_inienv resets it.
    ax_SwitchLessMemoryMode(1);
    ASSERT_EQ(0, ax_inienv());
    // inienv cleared the switches; the less-memory mode is set again.
    ax_SwitchLessMemoryMode(1);
    _AX_BODY* pzFirst = NewBodyInModel();
    _AX_BODY* pzSecond = NewBodyInModel();
    ASSERT_EQ(0, ax_SetCurrentBody(pzSecond));
    char acCrv1[AX_FILE_NAME_SIZE] = {0};
    char acCrv2[AX_FILE_NAME_SIZE] = {0};
    // The names must be read before clearing, because they come from the body records that
    // clearing frees. The two stat calls prove that the files exist now; without them the checks
    // after clearing would also pass for files that were never made.
    ax_GetBodyCrvDataFileName(pzFirst, acCrv1);
    ax_GetBodyCrvDataFileName(pzSecond, acCrv2);
    struct stat zStat;
    ASSERT_EQ(0, ::stat(acCrv1, &zStat));
    ASSERT_EQ(0, ::stat(acCrv2, &zStat));
    // The parent of a body's file is the private directory, which must vanish together with the
    // files.
    const std::string strPrivate = std::filesystem::path(acCrv1).parent_path().string();
    ax_SetNumThreads(3);
    ax_SetDebugLevel(2);

    EXPECT_EQ(0, ax_clrall());
    EXPECT_EQ(nullptr, ax_GetModel());
    EXPECT_EQ(0, ax_GetInitializedFlag());
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(1, ax_GetCurrentBody(&pzCurrent));
    // Each body's files went with it, then the private directory.
    EXPECT_NE(0, ::stat(acCrv1, &zStat));
    EXPECT_NE(0, ::stat(acCrv2, &zStat));
    EXPECT_NE(0, ::stat(strPrivate.c_str(), &zStat));
    // Clearing keeps the thread count, the debug level and the switches.
    EXPECT_EQ(3, ax_GetNumThreads());
    EXPECT_EQ(2, ax_GetDebugLevel());
    EXPECT_EQ(1, ax_GetSwitchLessMemoryMode());
    // Clearing a second time finds no model and answers 0 again.
    EXPECT_EQ(0, ax_clrall());

    ASSERT_EQ(0, ax_inienv());
    int nBody = -1;
    EXPECT_EQ(0, ax_GetAllElement(ax_GetModel(), 31, &nBody, nullptr));
    EXPECT_EQ(0, nBody);
    EXPECT_EQ(0, ax_GetAllElement(ax_GetModel(), 35, &nBody, nullptr));
    EXPECT_EQ(0, nBody);
    // Clearing kept this mode at 1 a few lines above; it is the new initialisation that sets it
    // back to 0.
    EXPECT_EQ(0, ax_GetSwitchLessMemoryMode());
}

TEST_F(KernelLifecycleTest, DebugLevelAndWorkerCountFromTheEnvironment)
{
    // One run: the values of the two variables, where null means unset, and the debug level and
    // thread count expected after initialisation.
    struct Case {
        const char* acAxdbg;
        const char* acThreads;
        int iDebugLevel;
        int nThread;
    };
    // Asked for at run time, since the fallback thread count depends on the machine.
    const int nCore = ax_GetNumberOfCpuCore();
    // Every run starts from debug level 7 and 9 threads. An empty AXDBG gives level 0, while an
    // unset one leaves the 7 in place. For the thread count, empty, not a number and unset all end
    // at the core count, so the 9 does not survive any row.
    const Case azCase[] = {
        {"3", "4", 3, 4},
        {"", "", 0, nCore},
        {nullptr, "many", 7, nCore},
        {nullptr, nullptr, 7, nCore},
    };
    for (const Case& c : azCase) {
        ax_SetDebugLevel(7);
        ax_SetNumThreads(9);
        if (c.acAxdbg != nullptr)
            m_zEnv.Set("AXDBG", c.acAxdbg);
        else
            m_zEnv.Unset("AXDBG");
        if (c.acThreads != nullptr)
            m_zEnv.Set("QRV_VUQ_NUM_THREADS", c.acThreads);
        else
            m_zEnv.Unset("QRV_VUQ_NUM_THREADS");
        ASSERT_EQ(0, ax_inienv());
        EXPECT_EQ(c.iDebugLevel, ax_GetDebugLevel());
        EXPECT_EQ(c.nThread, ax_GetNumThreads());
        // Clearing ends each run, because ax_inienv changes nothing on an initialised kernel and
        // the next row would then have no effect.
        ax_clrall();
    }
}

TEST_F(KernelLifecycleTest, InitialisationResetsTheNeighbouringState)
{
    // Each limit gets a value that differs from its default, so an ax_inienv that left one alone
    // would be noticed.
    gm_SetLimitTime4FittingSurface(180);
    gm_SetMaxIteration4FittingSurface(15);
    gm_SetMaxNumCntrl4FittingSurface(9000);
    gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60);
    gm_SetTimeLimit4FittingSurfaceToConstraintCurves(60);
    AX_REDNUT_ELEMENT_TABLE* pzEdges = ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE);
    void* pArray = nullptr;
    // The array is handed to the edge table and the test keeps no duty to free it. Initialisation
    // must leave the table with a null pointer, capacity 0 and count 0, although it held capacity
    // 4 and count 1 before.
    ASSERT_EQ(0, ax_calloc(4, sizeof(AX_ELEMENT*), &pArray));
    pzEdges->apzElement = static_cast<AX_ELEMENT**>(pArray);
    pzEdges->nCapacity = 4;
    pzEdges->nCount = 1;
    ax_SetRednutInvalidUvFlag(1);

    ASSERT_EQ(0, ax_inienv());
    // The two time limits and the control number go to -1, the iteration and trial limits to 200;
    // for example 180 becomes -1 and 15 becomes 200.
    int iValue = 0;
    gm_GetLimitTime4FittingSurface(&iValue);
    EXPECT_EQ(-1, iValue);
    gm_GetMaxIteration4FittingSurface(&iValue);
    EXPECT_EQ(200, iValue);
    gm_GetMaxNumCntrl4FittingSurface(&iValue);
    EXPECT_EQ(-1, iValue);
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&iValue);
    EXPECT_EQ(200, iValue);
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&iValue);
    EXPECT_EQ(-1, iValue);
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        EXPECT_EQ(0, pzTable->nCapacity);
        EXPECT_EQ(0, pzTable->nCount);
        EXPECT_EQ(nullptr, pzTable->apzElement);
    }
    EXPECT_EQ(0, ax_GetRednutInvalidUvFlag());
    const _AX_MODEL* pzModel = ax_GetModel();
    // One entry of each array stands for the rest: the first of the one, index 9 of the other.
    EXPECT_EQ(1, pzModel->aiPreProcessForAutoStitch[0]);
    EXPECT_EQ(1, pzModel->aiPostProcessForAutoStitch[9]);
}

TEST_F(KernelLifecycleTest, ClearingABodyFreesItsPreviewAndMesh)
{
    ASSERT_EQ(0, ax_inienv());
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
    _AX_BODY* pzBody = NewBodyInModel();
    // The mesh is found through the comp rep paired with the body, so component, comp rep, pairing
    // and mesh are built by hand here. Without the pairing the body would be the plain case tested
    // further down.
    const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(1);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    mox::MogCreateObject(pzRep, pzSession->GetObjectFamily());
    pzRep->SetCompRepTypeName("brep");
    pzComp->GetComponentScope()->AddRepresentation(pzRep);
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    pzKxmBody->SetPairCompRep(pzRep);
    mox::KxmSmartPtr<mox::KxmPolygonVolume> pzMesh;
    mox::MogCreateObject(pzMesh, pzSession->GetObjectFamily());
    pzRep->GetCompRepScope()->AddChildElement(pzMesh);
    void* pFacet = nullptr;
    // The buffer comes from ax_calloc because it passes to the body with ax_SetBodyPreviewFacet:
    // the body frees it when it is cleared, and the test must not.
    ASSERT_EQ(0, ax_calloc(3, sizeof(double), &pFacet));
    ax_SetBodyPreviewFacet(pzBody, 2, pFacet);
    ax_SetBodyPreviewFacetNum(pzBody, 1);

    EXPECT_EQ(0, ax_ClearBodyQox2Elements(pzBody));
    // The handle held here keeps the object in memory, so it can still be asked whether it was
    // marked as deleted.
    EXPECT_TRUE(pzMesh->IsDeletedObject());
    int32_t nFacet = -1;
    ax_GetBodyPreviewFacetNum(pzBody, &nFacet);
    EXPECT_EQ(0, nFacet);
    ax_GetBodyPreviewFacet(pzBody, 2, &pFacet);
    EXPECT_EQ(nullptr, pFacet);

    // A body without comp rep has no readable mesh; that is reported and
    // the rest is cleared. Its preview goes with the kernel clearing (the
    // leak check of the sanitised build sees it).
    _AX_BODY* pzPlain = NewBodyInModel();
    ASSERT_EQ(0, ax_calloc(3, sizeof(double), &pFacet));
    ax_SetBodyPreviewFacet(pzPlain, 0, pFacet);
    EXPECT_EQ(0, ax_ClearBodyQox2Elements(pzPlain));
    // Any non-null value will do here; it makes sure that the null below was written by the
    // getter.
    pFacet = this;
    ax_GetBodyPreviewFacet(pzPlain, 0, &pFacet);
    EXPECT_EQ(nullptr, pFacet);
    ASSERT_EQ(0, ax_calloc(3, sizeof(double), &pFacet));
    ax_SetBodyPreviewFacet(pzPlain, 5, pFacet);
    // The test lets go of its objects before the kernel is cleared. pzComp is still held, but it
    // was declared after pzSession and is therefore destroyed before it.
    pzKxmBody = nullptr;
    pzMesh = nullptr;
    pzRep = nullptr;
    EXPECT_EQ(0, ax_clrall());
}

TEST_F(KernelLifecycleTest, ClearingClosesTheModelsFiles)
{
    ASSERT_EQ(0, ax_inienv());
    FILE* pzRead = std::fopen(m_zDir.Write("input.txt", "in").c_str(), "r");
    FILE* pzWrite = std::fopen(m_zDir.File("output.txt").c_str(), "w");
    ASSERT_NE(pzRead, nullptr);
    ASSERT_NE(pzWrite, nullptr);
    // The descriptors are taken while the streams are open, since a FILE pointer must not be used
    // once it is closed. On a closed descriptor fcntl answers -1, which is what the checks after
    // clearing look for.
    const int fdRead = ::fileno(pzRead);
    const int fdWrite = ::fileno(pzWrite);
    ASSERT_EQ(0, ax_SetModelFilePtrToRead2(ax_GetModel(), pzRead));
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(ax_GetModel(), pzWrite));
    // The text may still sit in the stream's buffer. Finding it in the file afterwards shows that
    // clearing closes the stream properly and does not just drop it.
    ASSERT_GT(std::fputs("written", pzWrite), 0);
    EXPECT_EQ(0, ax_clrall());
    EXPECT_EQ(-1, ::fcntl(fdRead, F_GETFD)) << "the file to read is still open";
    EXPECT_EQ(-1, ::fcntl(fdWrite, F_GETFD)) << "the file to write is still open";
    EXPECT_EQ("written", QrvTestDir::Read(m_zDir.File("output.txt")));

    // Output that cannot reach the disk is a failure; clearing still ends.
    ASSERT_EQ(0, ax_inienv());
    // Writes to this device fail with a full disk. The short text fits into the stream's buffer,
    // so fputs still succeeds and the error appears only when clearing flushes and closes the
    // stream.
    FILE* pzFull = std::fopen("/dev/full", "w");
    // Platforms without the device skip the rest; the checks above have already run, and TearDown
    // clears the kernel initialised for this part.
    if (pzFull == nullptr)
        GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(ax_GetModel(), pzFull));
    ASSERT_GT(std::fputs("lost", pzFull), 0);
    // The failure is reported as 99, yet the model and the flag must be gone as after a clearing
    // that succeeds.
    EXPECT_EQ(99, ax_clrall());
    EXPECT_EQ(nullptr, ax_GetModel());
    EXPECT_EQ(0, ax_GetInitializedFlag());
}

TEST_F(KernelLifecycleTest, ClearingWithoutModelChangesNothing)
{
    // The flag is set without any model. Clearing finds nothing to do and answers 0 without
    // touching the flag, which tells this path from a full clearing, where the flag goes to 0.
    ax_SetInitializedFlag(1);
    EXPECT_EQ(0, ax_clrall());
    EXPECT_EQ(1, ax_GetInitializedFlag());
    // Must be undone by hand: the clearing in TearDown has no model either and would leave the
    // flag set for the next test.
    ax_ClearInitializedFlag();
}

// Global because the message callback is a plain function without user data. Each use empties it
// before installing the callback.
std::string s_strMessages;

// Joins kind, level and text with blanks and adds no line end of its own, so the expected string
// below starts with "3 1 " and ends with the line break of the message itself.
int KeepMessage(int iKind, int iLevel, const char* acText)
{
    s_strMessages += std::to_string(iKind) + " " + std::to_string(iLevel) + " " + acText;
    return 0;
}

TEST_F(KernelLifecycleTest, FailingFormat3ModelGives5001AndLeavesTheFlag)
{
    // A table without the assembly classes cannot take the plug-ins.
    mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    // Level 1 is the lowest at which the message is shown. AXDBG is unset by the fixture, so
    // ax_inienv keeps this level.
    ax_SetDebugLevel(1);
    QrvErrorLogScope zLog;
    s_strMessages.clear();
    const AX_MESSAGE_CALLBACK pfSaved = ax_SetMessageCallback(KeepMessage);
    EXPECT_EQ(5001, ax_inienv(pzTable));
    // The former callback goes back right after the call, so s_strMessages holds only what
    // ax_inienv itself showed.
    ax_SetMessageCallback(pfSaved);
    EXPECT_EQ(0, ax_GetInitializedFlag());
    EXPECT_TRUE(zLog.Has("ax_inienv", "st_InitializeModelData"));
    // The model record stays current until clearing frees it.
    EXPECT_NE(nullptr, ax_GetModel());
    // Needed before the second attempt as well: the failed call left its model record current, and
    // clearing is what frees it.
    EXPECT_EQ(0, ax_clrall());
    EXPECT_EQ(nullptr, ax_GetModel());
    EXPECT_EQ("3 1 (ax_inienv) Failed to allocate QOX3 Model !!\n", s_strMessages);

    // Below debug level 1 the message is not shown.
    ax_SetDebugLevel(0);
    s_strMessages.clear();
    ax_SetMessageCallback(KeepMessage);
    // Same failure and same code; only the message depends on the debug level. The record left by
    // this call is freed by the clearing in TearDown.
    EXPECT_EQ(5001, ax_inienv(pzTable));
    ax_SetMessageCallback(pfSaved);
    EXPECT_EQ("", s_strMessages);
}

TEST_F(KernelLifecycleTest, ClearingFreesBodiesAndAssemblies)
{
    ASSERT_EQ(0, ax_inienv());
    _AX_MODEL* pzModel = ax_GetModel();
    _AX_BODY* pzBody = NewBodyInModel();
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
    ASSERT_EQ(0, ax_PushBack(pzAssembly, pzModel, 35));
    // The session outlives the objects held here.
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(pzModel, &pzSession));
    // These handles keep the two objects alive beyond the clearing, so that their pointers back to
    // the kernel records can be read afterwards.
    mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = pzAssembly->pzKxmAssembly;
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    ASSERT_FALSE(pzKxmAssembly.IsNull());
    ASSERT_FALSE(pzKxmBody.IsNull());
    // Checked before clearing, so that the null found afterwards is a change and not the state
    // from the start.
    EXPECT_EQ(pzBody, pzKxmBody->GetQox2BodyForVuqInternalUse());

    EXPECT_EQ(0, ax_clrall());
    EXPECT_EQ(nullptr, ax_GetModel());
    // The kernel records let go of their objects.
    EXPECT_EQ(nullptr, pzKxmBody->GetQox2BodyForVuqInternalUse());
    EXPECT_EQ(nullptr, pzKxmAssembly->GetQox2AssemblyForVuqInternalUse());
}

TEST_F(KernelLifecycleTest, UndoIsBlockedOnlyWhileInitialised)
{
    // Expects the query itself to succeed in every state and returns the answer; the -1 would show
    // a call that wrote nothing.
    const auto fnBlocked = [] {
        int bBlocked = -1;
        EXPECT_EQ(0, ax_IsUndoBlocked(&bBlocked));
        return bBlocked;
    };
    ASSERT_EQ(0, ax_inienv());
    EXPECT_EQ(0, fnBlocked());
    // Each number is one bit of a 32-bit mask, so 31 is the last one accepted and 32 is refused
    // with 99. The mask then holds only bit 31, as the refused call added nothing.
    EXPECT_EQ(0, ax_SetUndoBlocked(31, 1));
    EXPECT_EQ(99, ax_SetUndoBlocked(32, 1));
    EXPECT_EQ(1, fnBlocked());
    EXPECT_EQ(uint32_t(1) << 31, ax_GetUndoBlockedMask());
    ax_clrall();
    EXPECT_EQ(0, fnBlocked());
    ASSERT_EQ(0, ax_inienv());
    // The block set before clearing must not come back with the next initialisation.
    EXPECT_EQ(0, fnBlocked());
}

// ---- format-3 model creation ----

TEST(CreateQox3Model, NewTableGetsTheKernelClassesAndEveryClassItsPlugin)
{
    mox::KxmModelSessionPtr pzSession;
    // A null table asks the function to build one itself; the next test passes tables of its own.
    ASSERT_EQ(0, ax_CreateQox3Model(mox::KxmRuntimeClassTablePtr(), &pzSession));
    ASSERT_FALSE(pzSession.IsNull());
    mox::KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
    for (mox::KxmRuntimeClass* pzClass :
         {KXM_RUNTIME_CLASS(mox::KxmAssembly), KXM_RUNTIME_CLASS(mox::KxmBody), KXM_RUNTIME_CLASS(mox::KxmAsmInst),
          KXM_RUNTIME_CLASS(vuq::KacQox2Element), KXM_RUNTIME_CLASS(vuq::KelCompRepLogEntityContainer),
          KXM_RUNTIME_CLASS(vuq::KelDefaultLogEntityContainer), KXM_RUNTIME_CLASS(mox::KxmBrepEdge)}) {
        EXPECT_NE(nullptr, pzFamily->GetRegisteredRuntimeClass(pzClass));
    }
    mox::KxmObjectPlugin* pzAttrPlugin = pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAttribute));
    mox::KxmObjectPlugin* pzEdgePlugin = pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmBrepEdge));
    mox::KxmObjectPlugin* pzBodyPlugin = pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmBody));
    // The cast gives null if a plug-in of another type was registered. Attributes need their own
    // plug-in type, and the check on the edge makes sure that it was not given to the other
    // classes too.
    EXPECT_NE(nullptr, dynamic_cast<vuq::KevAttributePlugin*>(pzAttrPlugin));
    EXPECT_NE(nullptr, dynamic_cast<vuq::KevObjectPlugin*>(pzEdgePlugin));
    EXPECT_EQ(nullptr, dynamic_cast<vuq::KevAttributePlugin*>(pzEdgePlugin));
    // One object plug-in serves all the other classes.
    EXPECT_EQ(pzEdgePlugin, pzBodyPlugin);
    EXPECT_EQ(pzEdgePlugin,
              pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(vuq::KelDefaultLogEntityContainer)));
}

TEST(CreateQox3Model, GivenTableMustHoldTheAssemblyClasses)
{
    QrvErrorLogScope zLog;
    mox::KxmModelSessionPtr pzKept;
    ASSERT_EQ(0, ax_CreateQox3Model(mox::KxmRuntimeClassTablePtr(), &pzKept));
    // Starts with a valid session, so that the check after the failing call shows that the output
    // is left as it was.
    mox::KxmModelSessionPtr pzOut = pzKept;
    mox::KxmRuntimeClassTablePtr pzBare(new mox::KxmRuntimeClassTable);
    // Registers the mox classes but not the assembly ones, which is why the call answers 99.
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzBare);
    EXPECT_EQ(99, ax_CreateQox3Model(pzBare, &pzOut));
    EXPECT_EQ(pzKept.Get(), pzOut.Get());
    EXPECT_TRUE(zLog.Has("ax_CreateQox3Model", ""));

    mox::KxmRuntimeClassTablePtr pzFull(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzFull);
    // With these three classes added the same call succeeds. The kernel's own classes need not be
    // in the table: KacQox2Element is not added here, yet the new session knows it.
    pzFull->AddRuntimeClass(KXM_RUNTIME_CLASS(mox::KxmAssembly));
    pzFull->AddRuntimeClass(KXM_RUNTIME_CLASS(mox::KxmBody));
    pzFull->AddRuntimeClass(KXM_RUNTIME_CLASS(mox::KxmAsmInst));
    EXPECT_EQ(0, ax_CreateQox3Model(pzFull, &pzOut));
    EXPECT_NE(pzKept.Get(), pzOut.Get());
    EXPECT_NE(nullptr, pzOut->GetObjectFamily()->GetRegisteredRuntimeClass(KXM_RUNTIME_CLASS(vuq::KacQox2Element)));
    EXPECT_EQ(99, ax_CreateQox3Model(pzFull, nullptr));
}

// ---- content lists ----

class ContentListTest : public KernelLifecycleTest {
protected:
    // The base runs first because it clears the kernel and sets the environment that ax_inienv
    // reads; the session exists only after initialisation.
    void SetUp() override
    {
        KernelLifecycleTest::SetUp();
        ASSERT_EQ(0, ax_inienv());
        ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &m_pzSession));
    }
    // Undoes SetUp in reverse: first the attributes, then the session handle, and the kernel last
    // through the base class.
    void TearDown() override
    {
        // Objects go before their session.
        m_vecAttr.clear();
        m_pzSession.Reset();
        KernelLifecycleTest::TearDown();
    }
    // Returns the attribute as the element pointer that the list functions take. That raw pointer
    // holds no reference, so m_vecAttr keeps the object alive until TearDown, even while it is in
    // no list.
    AX_ELEMENT* NewAttribute()
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
        mox::MogCreateObject(pzAttr, m_pzSession->GetObjectFamily());
        EXPECT_FALSE(pzAttr.IsNull());
        m_vecAttr.push_back(pzAttr);
        return vuq::KacAttributeList::GetLinkPtr(pzAttr);
    }
    // Removal from a list locks the element; the test lets it go again.
    static void Unlock(AX_ELEMENT* pzElement) { EXPECT_EQ(0, ax_UnlockAllElement(kliObjectOfHandle(pzElement))); }

    mox::KxmModelSessionPtr m_pzSession;
    std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> m_vecAttr;
};

TEST_F(ContentListTest, ModelAttributeListIsTheModelComponentsRing)
{
    AX_ELEMENT* pzModel = ax_GetModel();
    AX_ELEMENT* pzA = NewAttribute();
    AX_ELEMENT* pzB = NewAttribute();
    AX_ELEMENT* pzC = NewAttribute();
    // A and C are pushed first and B is inserted behind A, so the order read back is A, B, C.
    // Pushing alone could not show that ax_InsertAfter places an element in the middle.
    ASSERT_EQ(0, ax_PushBack(pzA, pzModel, 29));
    ASSERT_EQ(0, ax_PushBack(pzC, pzModel, 29));
    ASSERT_EQ(0, ax_InsertAfter(pzB, pzA, 29));
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(pzModel, 29, &nAttr, &apzAttr));
    ASSERT_EQ(3, nAttr);
    EXPECT_EQ(pzA, apzAttr[0]);
    EXPECT_EQ(pzB, apzAttr[1]);
    EXPECT_EQ(pzC, apzAttr[2]);
    // The array belongs to the caller and is freed through its address; the elements in it are
    // not.
    ax_free(reinterpret_cast<void**>(&apzAttr));
    AX_ELEMENT* pzOut = nullptr;
    // The list is a ring: the next of the last element C is A, and the one before A is C. A loop
    // over ax_GetNextElement must therefore stop at its start element and not wait for null.
    EXPECT_EQ(0, ax_GetNextElement(pzC, 29, &pzOut));
    EXPECT_EQ(pzA, pzOut);
    EXPECT_EQ(0, ax_GetPrevElement(pzA, 29, &pzOut));
    EXPECT_EQ(pzC, pzOut);
    EXPECT_EQ(0, ax_GetParentElement(pzB, 29, &pzOut));
    EXPECT_EQ(pzModel, pzOut);
    // Accepted with 0 but without effect on this list: the first element is still A afterwards.
    EXPECT_EQ(0, ax_SetFirstElement(pzModel, 29, pzC));
    EXPECT_EQ(0, ax_GetFirstElement(pzModel, 29, &pzOut));
    EXPECT_EQ(pzA, pzOut);

    // An attribute with an owner cannot be pushed again.
    EXPECT_EQ(99, ax_PushBack(pzA, pzModel, 29));
    ASSERT_EQ(0, ax_GetAllElement(pzModel, 29, &nAttr, nullptr));
    EXPECT_EQ(3, nAttr);

    int iEmpty = -1;
    // The last argument tells whether the list is empty after the removal. It is 0 while B and C
    // remain and 1 once C, the last one, has gone.
    EXPECT_EQ(0, ax_RemoveFromList(pzA, 29, &iEmpty));
    EXPECT_EQ(0, iEmpty);
    EXPECT_EQ(0, ax_RemoveFromList(pzB, 29, &iEmpty));
    EXPECT_EQ(0, ax_RemoveFromList(pzC, 29, &iEmpty));
    EXPECT_EQ(1, iEmpty);
    for (AX_ELEMENT* pzAttr : {pzA, pzB, pzC})
        Unlock(pzAttr);
    ASSERT_EQ(0, ax_GetAllElement(pzModel, 29, &nAttr, nullptr));
    EXPECT_EQ(0, nAttr);
}

// Counts visits for the walk functions. The user data is an integer, so the address of the counter
// travels as int64_t and is cast back; the 0 lets the walk go on.
int CountVisit(AX_ELEMENT*, int64_t lUserData)
{
    ++*reinterpret_cast<int*>(lUserData);
    return 0;
}

TEST_F(ContentListTest, BodyWithoutCompRepHasNoAttributeOwner)
{
    _AX_BODY* pzBody = NewBodyInModel();
    int nAttr = -1;
    // Reading and writing differ here. Without a comp rep the list counts as empty, with code 0
    // and no visits, but a push answers 99 because there is nothing that could own the attribute.
    EXPECT_EQ(0, ax_GetAllElement(pzBody, 30, &nAttr, nullptr));
    EXPECT_EQ(0, nAttr);
    int nVisit = 0;
    EXPECT_EQ(0, ax_DoForAllWithData(pzBody, 30, CountVisit, 1, reinterpret_cast<int64_t>(&nVisit)));
    EXPECT_EQ(0, nVisit);
    EXPECT_EQ(99, ax_PushBack(NewAttribute(), pzBody, 30));
}

TEST_F(ContentListTest, ModelBodyListKeepsItsRing)
{
    _AX_BODY* pzFirst = NewBodyInModel();
    _AX_BODY* pzSecond = NewBodyInModel();
    AX_ELEMENT* pzOut = nullptr;
    // Only two bodies are in the list, so the one after the second is the first again.
    EXPECT_EQ(0, ax_GetNextElement(pzSecond, 31, &pzOut));
    EXPECT_EQ(pzFirst, pzOut);
    int iEmpty = -1;
    EXPECT_EQ(0, ax_RemoveFromList(pzFirst, 31, &iEmpty));
    EXPECT_EQ(0, iEmpty);
    int nBody = 0;
    EXPECT_EQ(0, ax_GetAllElement(ax_GetModel(), 31, &nBody, nullptr));
    EXPECT_EQ(1, nBody);
    // Once out of the list the body is no longer reached by the kernel clearing, so the test frees
    // it. The index goes first, as it is freed through the body record.
    ax_FreeIndexInBody(pzFirst);
    ax_FreeBody(&pzFirst);
}

TEST_F(ContentListTest, PrimitiveWithoutFormat2ElementMovesBetweenBodies)
{
    _AX_BODY* pzFirst = NewBodyInModel();
    _AX_BODY* pzSecond = NewBodyInModel();
    _AX_PRIMITIVE* pzPlain = nullptr;
    ASSERT_EQ(0, ax_AllocatePrimitive(&pzPlain));
    // Without a format-2 element object nothing is attached.
    EXPECT_EQ(0, ax_PushBack(pzPlain, pzFirst, 15));
    int nPrimitive = 0;
    EXPECT_EQ(0, ax_GetAllElement(pzFirst, 15, &nPrimitive, nullptr));
    EXPECT_EQ(1, nPrimitive);

    // Moving it to another body keeps one ring per body.
    int iEmpty = 0;
    // An element is taken out of its old list before it is pushed to another; the parent and the
    // two counts below confirm that it belongs to the second body alone.
    ASSERT_EQ(0, ax_RemoveFromList(pzPlain, 15, &iEmpty));
    EXPECT_EQ(1, iEmpty);
    EXPECT_EQ(0, ax_PushBack(pzPlain, pzSecond, 15));
    AX_ELEMENT* pzParent = nullptr;
    EXPECT_EQ(0, ax_GetParentElement(pzPlain, 15, &pzParent));
    EXPECT_EQ(pzSecond, pzParent);
    EXPECT_EQ(0, ax_GetAllElement(pzFirst, 15, &nPrimitive, nullptr));
    EXPECT_EQ(0, nPrimitive);
    // Taken out before it is freed, or the second body's ring would keep a pointer to freed memory
    // for the clearing to follow.
    ax_RemoveFromList(pzPlain, 15, &iEmpty);
    ax_FreePrimitive(&pzPlain);
}

// Callback that disturbs the walk it is part of. On the first visit, known by the still empty
// vector, it detaches the attribute after the current one directly from its owner, then records
// the current one as on every visit.
int MoveNextAway(AX_ELEMENT* pzAttr, int64_t lUserData)
{
    auto* pvecSeen = reinterpret_cast<std::vector<AX_ELEMENT*>*>(lUserData);
    if (pvecSeen->empty()) {
        AX_ELEMENT* pzNext = nullptr;
        ax_GetNextElement(pzAttr, 29, &pzNext);
        vuq::KacAttributeList::GetAttribute(pzNext)->DetachFromElementOwner();
    }
    pvecSeen->push_back(pzAttr);
    return 0;
}

TEST_F(ContentListTest, TableWalkSkipsAnAttributeThatLeftTheOwner)
{
    AX_ELEMENT* pzModel = ax_GetModel();
    AX_ELEMENT* apzAttr[3] = {NewAttribute(), NewAttribute(), NewAttribute()};
    for (AX_ELEMENT* pzAttr : apzAttr)
        ASSERT_EQ(0, ax_PushBack(pzAttr, pzModel, 29));
    std::vector<AX_ELEMENT*> vecSeen;
    EXPECT_EQ(0, ax_DoForAllWithDataByTable(pzModel, 29, MoveNextAway, 1, reinterpret_cast<int64_t>(&vecSeen)));
    // With A, B and C in the list, the visit to A detaches B. The walk must then pass over B and
    // still reach C, so the vector holds A and C.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzAttr[0], apzAttr[2]}), vecSeen);
}

TEST_F(KernelLifecycleTest, ClearingGoesOnWhenTheBodyListCannotBeRead)
{
    ASSERT_EQ(0, ax_inienv());
    vuq::KliListInterface* pzBodyList = nullptr;
    // Kept so that it can be put back at the end, since the next line unregisters it and the
    // registration is global.
    ASSERT_EQ(0, ax_GetListInterface(31, &pzBodyList));
    ax_SetListInterface(31, nullptr, nullptr);
    QrvErrorLogScope zLog;
    // The list that cannot be read turns the code into 99, but the remaining steps still run:
    // model and flag are gone.
    EXPECT_EQ(99, ax_clrall());
    EXPECT_EQ(nullptr, ax_GetModel());
    EXPECT_EQ(0, ax_GetInitializedFlag());
    ax_SetListInterface(31, pzBodyList, nullptr);
    // Shows that the kernel can be initialised again after a clearing that reported a failure.
    ASSERT_EQ(0, ax_inienv());
}

// A body paired with a new comp rep of the given type in a new component;
// both keep the body record.
mox::KxmSmartPtr<mox::KxmCompRep> PairCompRep(const mox::KxmModelSessionPtr& pzSession, _AX_BODY* pzBody,
                                               const char* acType)
{
    const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(1);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    mox::MogCreateObject(pzRep, pzSession->GetObjectFamily());
    pzRep->SetCompRepTypeName(acType);
    pzComp->GetComponentScope()->AddRepresentation(pzRep);
    pzRep->GetCompRepScope();
    // The comp rep takes the body record only if its type name made it a B-rep; for "PolygonRep"
    // this step is left out. The component gets the record in both cases.
    if (pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
        pzRep->SetBodyForVuqInternalUse(pzBody, nullptr);
    pzComp->SetElementLayerRecord(pzBody);
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    // From here on the body's comp rep can be found through its KxmBody, which the attribute list
    // and the clearing functions depend on.
    pzKxmBody->SetPairCompRep(pzRep);
    return pzRep;
}

TEST_F(ContentListTest, BodyListAttachesTheBodysTreeToTheModel)
{
    _AX_BODY* pzBody = nullptr;
    // NewBodyInModel is not used, because the body must stay out of the list until its tree
    // exists; the push itself is what should attach the tree.
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    ASSERT_EQ(0, ax_InitializeBody(pzBody, 0));
    const auto pzRep = PairCompRep(m_pzSession, pzBody, "brep");
    const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    pzKxmBody->SetPairOccurrence(pzTree->GetRootOccurrence());
    const mox::KxmSmartPtr<mox::KxmModel> pzModel3 = m_pzSession->GetModel();
    // Passing null asks only for the number of top trees. It is still 0 although the tree exists,
    // then 1 with the body in list 31, 0 after removal and 1 again after ax_PushFront.
    EXPECT_EQ(0, pzModel3->CollectTopComponentOccTree(nullptr));

    ASSERT_EQ(0, ax_PushBack(pzBody, ax_GetModel(), 31));
    EXPECT_EQ(1, pzModel3->CollectTopComponentOccTree(nullptr));
    int iEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzBody, 31, &iEmpty));
    EXPECT_EQ(0, pzModel3->CollectTopComponentOccTree(nullptr));
    ASSERT_EQ(0, ax_PushFront(pzBody, ax_GetModel(), 31));
    EXPECT_EQ(1, pzModel3->CollectTopComponentOccTree(nullptr));

    // The root is its own original: the whole tree goes with the body.
    EXPECT_EQ(0, ax_DeleteBodyQox3Element(pzBody));
    EXPECT_TRUE(pzTree->IsDeletedObject());
    EXPECT_TRUE(pzRep->IsDeletedObject());
    mox::KxmSmartPtr<mox::KxmCompRep> pzLeft;
    // Having no comp rep left is no error: the code is 0 and the handle stays null.
    EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzLeft));
    EXPECT_TRUE(pzLeft.IsNull());
}

TEST_F(ContentListTest, PrimitiveMovedToANonBrepBodyIsRefused)
{
    _AX_BODY* pzBrepBody = NewBodyInModel();
    _AX_BODY* pzPolygonBody = NewBodyInModel();
    PairCompRep(m_pzSession, pzBrepBody, "brep");
    PairCompRep(m_pzSession, pzPolygonBody, "PolygonRep");
    _AX_PRIMITIVE* pzPrimitive = nullptr;
    ASSERT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
    ASSERT_EQ(0, ax_PushBack(pzPrimitive, pzBrepBody, 15));
    // Gives the primitive its format-2 element object. Without one nothing is attached and the
    // move to the other body would not reach the check of the comp rep type.
    ASSERT_FALSE(vuq::KacQox2Element::CreateForPrimitive(pzPrimitive, true).IsNull());
    int iEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzPrimitive, 15, &iEmpty));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_PushBack(pzPrimitive, pzPolygonBody, 15));
    EXPECT_TRUE(zLog.Has(nullptr, "pzRep->GetCompRepType() == KelCompRep::BREP_TYPE"));
    // Into a B-rep body it is attached again.
    ax_RemoveFromList(pzPrimitive, 15, &iEmpty);
    EXPECT_EQ(0, ax_PushBack(pzPrimitive, pzBrepBody, 15));
}

TEST_F(ContentListTest, BodyAttributeListIsItsCompRepsRing)
{
    _AX_BODY* pzBody = NewBodyInModel();
    const auto pzRep = PairCompRep(m_pzSession, pzBody, "brep");
    AX_ELEMENT* pzA = NewAttribute();
    AX_ELEMENT* pzB = NewAttribute();
    ASSERT_EQ(0, ax_PushBack(pzA, pzBody, 30));
    // B goes in front of A, so the first element must be B although A was added earlier.
    ASSERT_EQ(0, ax_PushFront(pzB, pzBody, 30));
    AX_ELEMENT* pzOut = nullptr;
    EXPECT_EQ(0, ax_GetFirstElement(pzBody, 30, &pzOut));
    EXPECT_EQ(pzB, pzOut);
    EXPECT_EQ(0, ax_GetParentElement(pzA, 30, &pzOut));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzBody), pzOut);
    // The object's owner is the comp rep, while the list functions report the body as the parent.
    // Both views have to agree for list 30.
    EXPECT_EQ(pzRep.Get(), vuq::KacAttributeList::GetAttribute(pzA)->GetElementOwner().Get());
    int iEmpty = 0;
    ax_RemoveFromList(pzA, 30, &iEmpty);
    ax_RemoveFromList(pzB, 30, &iEmpty);
    EXPECT_EQ(1, iEmpty);
    Unlock(pzA);
    Unlock(pzB);
}

TEST_F(ContentListTest, SpecificElementClearingKeepsConnectedElements)
{
    _AX_BODY* pzBody = NewBodyInModel();
    const auto pzRep = PairCompRep(m_pzSession, pzBody, "brep");
    mox::KxmSmartPtr<mox::KxmBrepShell> pzHeld;
    mox::KxmSmartPtr<mox::KxmBrepVolume> pzVolume;
    mox::MogCreateObject(pzHeld, m_pzSession->GetObjectFamily());
    mox::MogCreateObject(pzVolume, m_pzSession->GetObjectFamily());
    // Only the volume is added to the scope below, but the shell hangs on it and is counted in the
    // scope's shell list as well.
    pzVolume->AddShell(pzHeld);
    const auto pzScope = pzRep->GetCompRepScope();
    pzScope->AddChildElement(pzVolume);
    ASSERT_EQ(1u, pzScope->GetShellList().GetSize());

    // The shell is connected to a volume, so this clearing must leave it: it is not marked as
    // deleted and the count stays 1. Clearing all elements of the body further down removes it.
    EXPECT_EQ(0, ax_ClearVuqSpecificElement(pzRep));
    EXPECT_FALSE(pzHeld->IsDeletedObject());
    EXPECT_EQ(1u, pzScope->GetShellList().GetSize());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_ClearVuqSpecificElement(nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "!pzCompRep.IsNull()"));

    // Clearing the body through its B-rep comp rep empties the scope.
    EXPECT_EQ(0, ax_ClearBodyAllElements(pzBody));
    EXPECT_EQ(0u, pzScope->GetShellList().GetSize());
    EXPECT_EQ(0u, pzScope->GetVolumeList().GetSize());
}

// ---- element editing services ----

TEST(ElementAttrUseListType, TableByElementType)
{
    // Indexed by element type, with the expected list type as value; -1 marks a type without such
    // a list. Type 0 must give 17 and type 14 must give 32, while types 1 and 15 must answer 99.
    const int aiExpected[18] = {17, -1, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 33, 34, 32, -1, 39, 40};
    for (int iType = 0; iType < 18; ++iType) {
        mox::KxmQox2ElementHeadInfo zHead{static_cast<uint8_t>(iType)};
        // Starts with a value that is not in the table, so a call that reports 0 without writing
        // would be caught.
        int iListType = -7;
        const int iCode = ax_GetElementAttrUseListType(&zHead, &iListType);
        if (aiExpected[iType] < 0) {
            EXPECT_EQ(99, iCode) << iType;
        } else {
            EXPECT_EQ(0, iCode) << iType;
            EXPECT_EQ(aiExpected[iType], iListType) << iType;
        }
    }
    // A null element has its own code, 1, distinct from the 99 for a type without a list.
    EXPECT_EQ(1, ax_GetElementAttrUseListType(nullptr, nullptr));
}

} // namespace
