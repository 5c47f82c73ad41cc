/*
 * Checks what a model session sets up, shares and takes down again. A session made by CreateModel
 * has a runtime class table, an object family and a model, while a directly constructed one has
 * neither family nor model but already counts as live and holds the meaning-code singleton.
 * Meaning codes are common to the process; material colour ids and the temporary directory belong
 * to one session. Tests of shared state take a baseline first and compare against it, since other
 * holders may exist. Rejected calls are checked through both the exception and the method names in
 * the error log.
 */
#include "mox_model/object/KxmModelSession.h"

#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

using namespace mox;

namespace {

KxmModelSessionPtr NewSession()
{
    return QrvNewMoxSession();
}

// Asks the process-wide table directly, without a session, which gives the session's getters
// something independent to be compared with.
int32_t SingletonCode(int32_t eCategory, const char* acKey)
{
    return KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(
        eCategory, KxuString(acKey, KxuString::GetCurrentCharSetMode()));
}

// An element class that carries persistent ids.
class TstSessionIdElement : public KxmElement {
    // Pairs with the KXM_IMPLEMENT_DYNCREATE line below the class. The test also adds the class to
    // its own runtime class table before it creates elements of it.
    KXM_DECLARE_DYNCREATE(TstSessionIdElement)
public:
    // These elements stand alone, so the owner scope is a null pointer.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    // Opts in to persistent ids, which the duplicate test needs in order to give two elements the
    // same one.
    bool CanHavePersistId() const override { return true; }
};
KXM_IMPLEMENT_DYNCREATE(TstSessionIdElement, KxmElement)

struct DuplicateReport {
    // Counts the calls, while the other fields are overwritten by each call and so describe the
    // latest one.
    int nCall = 0;
    KxmElement* pElement = nullptr;
    std::string strFirst;
    std::string strSecond;
};

// pUserData is the DuplicateReport address given to SetDuplicatedPersistIdCallback. The ids are
// copied into strings, so the report stays readable whatever happens to the two character buffers
// after the call.
void RecordDuplicate(KxmElement* pElement, const char* acFirstId, const char* acSecondId, void* pUserData)
{
    auto* pReport = static_cast<DuplicateReport*>(pUserData);
    ++pReport->nCall;
    pReport->pElement = pElement;
    pReport->strFirst = acFirstId;
    pReport->strSecond = acSecondId;
}

} // namespace

TEST(KxmModelSession, CreateModelWiresTheFamilyBackToTheSession)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    // The built-in classes are registered before CreateModel, which makes a model object in the
    // new family from this table.
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    KxmModelSessionPtr pzSession = KxmModelSession::CreateModel(pzTable);
    ASSERT_FALSE(pzSession.IsNull());
    // The model is made in the session's own family.
    ASSERT_FALSE(pzSession->GetModel().IsNull());
    EXPECT_EQ(pzSession->GetModel()->GetObjectFamily(), pzSession->GetObjectFamily());
    // The model and the family refer back to the session without counting. If they held
    // references, the Reset below would not destroy the session and the table's count would stay
    // at 2.
    EXPECT_EQ(pzSession->GetRefCount(), 1u);
    KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
    ASSERT_NE(pzFamily, nullptr);
    EXPECT_EQ(pzFamily->GetModelSession(), pzSession.Get());
    EXPECT_EQ(pzFamily->GetRuntimeClassTable(), pzTable);
    EXPECT_NE(pzFamily->GetDefaultObjectPlugin(), nullptr);
    // The family holds the table for as long as the session lives.
    EXPECT_EQ(pzTable->GetRefCount(), 2u);
    pzSession.Reset();
    // One reference was the local pointer and the other the family's. Only the local one is left
    // once the session has taken its family down.
    EXPECT_EQ(pzTable->GetRefCount(), 1u);
}

TEST(KxmModelSession, NewSessionStartsEmpty)
{
    // Constructed directly and not through CreateModel, hence the null model and family further
    // down.
    KxmModelSession zSession;
    // The undo manager is the one listener, disabled, with the session's depth.
    EXPECT_EQ(zSession.GetModelEventDispatcher().GetListenerCount(), 1u);
    ASSERT_NE(zSession.GetUndoManager(), nullptr);
    EXPECT_TRUE(zSession.GetModelEventDispatcher().IsListener(zSession.GetUndoManager()));
    EXPECT_FALSE(zSession.GetUndoManager()->IsEnable());
    EXPECT_EQ(zSession.GetUndoManager()->GetMaxUndoCount(), 8);
    EXPECT_EQ(zSession.GetUndoManager()->GetModelSession(), &zSession);
    EXPECT_EQ(zSession.GetVuqElementOwnerEventDispatcher().GetListenerCount(), 0u);
    EXPECT_TRUE(zSession.GetModel().IsNull());
    EXPECT_EQ(zSession.GetObjectFamily(), nullptr);
    EXPECT_TRUE(zSession.GetGeometryArchiveFlag());
    EXPECT_FALSE(zSession.IsEventSuppressed());
    EXPECT_FALSE(zSession.IsLoadOnDemand());
    EXPECT_FALSE(zSession.IsPersistIdCopiable());
    EXPECT_EQ(zSession.GetCompRepBeingLoaded(), nullptr);
    EXPECT_EQ(zSession.GetPersistIdDuplicationCheckFlags(), 0);
    EXPECT_EQ(zSession.GetDuplicatedPersistIdCallback(), nullptr);
}

TEST(KxmModelSession, BuiltinGettersGiveTheProcessWideCodesOfTheirKeys)
{
    // A pointer to member lets one loop run the same checks over the whole table of getters.
    typedef int32_t (KxmModelSession::*Getter)();
    const struct {
        Getter pfGetter;
        const char* acKey;
        int32_t eCategory;
    } aCase[] = {
        {&KxmModelSession::GetPickMeaningCode, "$Pick", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetDisplayMeaningCode, "$Display", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetLayerMeaningCode, "$Layer", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetColorMeaningCode, "$Color", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetSymbolMeaningCode, "$Symbol", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetLineTypeMeaningCode, "$LineType", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetLineWidthMeaningCode, "$LineWidth", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetNameMeaningCode, "$Name", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetXformMeaningCode, "$Xform", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetPersistIdMeaningCode, "$PersistId", CODE_CATEGORY_PROPERTY},
        {&KxmModelSession::GetConnectOccinstAsminstMeaningCode, "$ConnectOccInstAsmInst", CODE_CATEGORY_RELATION},
        {&KxmModelSession::GetConnectOccurrenceAssemblyMeaningCode, "$ConnectOccurrenceAssembly",
         CODE_CATEGORY_RELATION},
        {&KxmModelSession::GetConnectComprepBodyMeaningCode, "$ConnectCompRepBody", CODE_CATEGORY_RELATION},
        {&KxmModelSession::GetConnectOcctreeBodyMeaningCode, "$ConnectOccTreeBody", CODE_CATEGORY_RELATION},
    };
    // Two sessions without a model are enough here, because the codes depend on neither a family
    // nor a model.
    KxmModelSessionPtr pzFirst(new KxmModelSession);
    KxmModelSessionPtr pzSecond(new KxmModelSession);
    for (const auto& c : aCase) {
        const int32_t iCode = (pzFirst.Get()->*c.pfGetter)();
        EXPECT_GT(iCode, 0) << c.acKey;
        EXPECT_EQ(iCode, SingletonCode(c.eCategory, c.acKey)) << c.acKey;
        // Asking again, or asking another session, must give the code already assigned and not a
        // fresh one.
        EXPECT_EQ((pzFirst.Get()->*c.pfGetter)(), iCode) << c.acKey;
        EXPECT_EQ((pzSecond.Get()->*c.pfGetter)(), iCode) << c.acKey;
        // The reverse lookup needs the category as well as the code, since properties and
        // relations are passed as separate categories.
        EXPECT_EQ(pzFirst->GetKeyFromMeaningCodeForMoxInternalUse(c.eCategory, iCode).GetUTF8String(), c.acKey);
    }
    // The wrappers reach the same table.
    const int32_t iNew = pzFirst->MakeNewMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION);
    // The code was made through the first session and is looked up through the second, so both
    // must reach one table.
    EXPECT_EQ(pzSecond->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, iNew).GetUTF8String(), "");
    EXPECT_EQ(pzSecond->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY,
                                                            KxuString("$Color", KXU_CHARSET_UTF8)),
              pzFirst->GetColorMeaningCode());
}

TEST(KxmModelSession, MeaningCodeWrappersLogTheirOwnNames)
{
    // Created ahead of the failing calls, so that it is in place when they log.
    KxmTestErrorStack log;
    KxmModelSession zSession;
    // The inputs break one argument each: 2 and -1 are not accepted as categories, and 0 is not
    // accepted as a code, in line with the getters' codes being above 0.
    EXPECT_THROW(zSession.PrepareMeaningCodeForMoxInternalUse(2, KxuString("$A", KXU_CHARSET_UTF8)),
                 KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxmModelSession::PrepareMeaningCodeForMoxInternalUse", ""));
    EXPECT_THROW(zSession.GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, 0), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxmModelSession::GetKeyFromMeaningCodeForMoxInternalUse", ""));
    EXPECT_THROW(zSession.MakeNewMeaningCodeForMoxInternalUse(-1), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxmModelSession::MakeNewMeaningCodeForMoxInternalUse", ""));
}

TEST(KxmModelSession, SessionsHoldTheSingletonForTheirWholeLife)
{
    KxmSingletonPtr pzSingleton = KxmSingleton::GetInstance();
    // The baseline already includes the reference held by pzSingleton itself and those of other
    // holders, so only differences from it are compared.
    const int32_t iHeld = pzSingleton->GetRefCount();
    {
        KxmModelSessionPtr pzSession(new KxmModelSession);
        // The constructor takes exactly one reference, before any getter is called, and the
        // destructor gives it back.
        EXPECT_EQ(pzSingleton->GetRefCount(), iHeld + 1);
        // The session's getters never take further references.
        pzSession->GetColorMeaningCode();
        EXPECT_EQ(pzSingleton->GetRefCount(), iHeld + 1);
    }
    EXPECT_EQ(pzSingleton->GetRefCount(), iHeld);
}

TEST(KxmModelSession, LiveSessionSetFollowsConstructionAndDestruction)
{
    // Sessions that are alive already stay in the set, so the test expects this size plus 2 and,
    // at the end, the very same list.
    const std::vector<KxmModelSession*> vecBefore = KxmModelSession::CollectLiveSessions();
    KxmModelSessionPtr pzA = NewSession();
    // A session without a model counts as live too, because membership starts with construction
    // and not with CreateModel.
    KxmModelSessionPtr pzB(new KxmModelSession);
    const std::vector<KxmModelSession*> vecDuring = KxmModelSession::CollectLiveSessions();
    EXPECT_EQ(vecDuring.size(), vecBefore.size() + 2);
    // The list holds raw pointers in ascending address order, so it need not match the order in
    // which the sessions were made.
    EXPECT_TRUE(std::is_sorted(vecDuring.begin(), vecDuring.end()));
    EXPECT_TRUE(KxmModelSession::IsLiveSession(pzA.Get()));
    EXPECT_TRUE(KxmModelSession::IsLiveSession(pzB.Get()));
    // The address has to be fetched before Reset clears the smart pointer. Afterwards it is only
    // looked up in the set and never dereferenced.
    const KxmModelSession* pzGone = pzA.Get();
    pzA.Reset();
    EXPECT_FALSE(KxmModelSession::IsLiveSession(pzGone));
    EXPECT_TRUE(KxmModelSession::IsLiveSession(pzB.Get()));
    pzB.Reset();
    EXPECT_EQ(KxmModelSession::CollectLiveSessions(), vecBefore);
}

TEST(KxmModelSession, MaterialColourIdsCountUpInOrderOfRegistration)
{
    // The session keeps only the instances' addresses.
    double adInstance[3] = {};
    // These are bare addresses inside the array, with no colour object behind them, so nothing
    // here may dereference them. The higher address is registered first: ids given by address
    // would come out as 2 and 1 instead of 1 and 2.
    const auto* pzFirst = reinterpret_cast<const KxmMaterialColor*>(&adInstance[2]);
    const auto* pzSecond = reinterpret_cast<const KxmMaterialColor*>(&adInstance[0]);
    const auto* pzNever = reinterpret_cast<const KxmMaterialColor*>(&adInstance[1]);
    KxmModelSession zSession;
    EXPECT_EQ(zSession.GetMaterialColorId(pzFirst), 0);
    zSession.RegisterMaterialColor(pzFirst);
    // Null is ignored and uses up no number, so the next new instance gets 2 and not 3.
    zSession.RegisterMaterialColor(nullptr);
    zSession.RegisterMaterialColor(pzSecond);
    // A repeated registration keeps the first id, 1.
    zSession.RegisterMaterialColor(pzFirst);
    EXPECT_EQ(zSession.GetMaterialColorId(pzFirst), 1);
    EXPECT_EQ(zSession.GetMaterialColorId(pzSecond), 2);
    // This address lies between the two registered ones but was never registered itself, so it
    // gives 0.
    EXPECT_EQ(zSession.GetMaterialColorId(pzNever), 0);
    EXPECT_EQ(zSession.GetMaterialColorId(nullptr), 0);
}

TEST(KxmModelSession, SetModelChecksTheCurrentModelFirst)
{
    KxmTestErrorStack log;
    KxmModelSession zSession;
    // Both null: the model would not change, and that check comes first.
    EXPECT_THROW(zSession.SetModelForMoxInternalUse(KxmSmartPtr<KxmModel>()), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxuRuntimeError", "m_pzModel != pzModel"));
    // The first failed check ends the call, so the second condition must not show up in the log.
    EXPECT_FALSE(log.Has("KxuRuntimeError", "!m_pzModel.IsNull()"));
    EXPECT_TRUE(log.Has("KxmModelSession::SetModelForMoxInternalUse", ""));
}

TEST(KxmModelSession, SwitchingTheToleranceOffResolvesDuplicatesOnce)
{
    // The test needs elements that really get ids, so it is skipped when the process runs without
    // them.
    if (MogIsPersistIdImplementationDisabled()) {
        GTEST_SKIP() << "persistent ids are disabled for this run";
    }
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstSessionIdElement));
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    KxmModelSessionPtr pzSession = KxmModelSession::CreateModel(pzTable);
    DuplicateReport zReport;
    pzSession->SetDuplicatedPersistIdCallback(&RecordDuplicate, &zReport);
    pzSession->SetPersistIdDuplicationCheckFlags(1);
    // Setting the flag a second time changes nothing. It does not nest: the single switch to 0
    // below is enough to end the tolerance.
    pzSession->SetPersistIdDuplicationCheckFlags(1);
    EXPECT_EQ(pzSession->GetPersistIdDuplicationCheckFlags(), 1);

    KxmSmartPtr<TstSessionIdElement> pzFirst = MogCreateObject<TstSessionIdElement>(pzSession->GetObjectFamily());
    KxmSmartPtr<TstSessionIdElement> pzSecond = MogCreateObject<TstSessionIdElement>(pzSession->GetObjectFamily());
    // The id is kept in its 16-byte binary form, so it can be given to the second element and
    // later compared with the reported text.
    const std::vector<uint8_t> vecId = pzFirst->GetPersistIdBinary();
    ASSERT_EQ(vecId.size(), 16u);
    bool bDuplicated = false;
    pzSecond->SetPersistId(vecId.data(), &bDuplicated);
    // Tolerated: both keep the id.
    ASSERT_EQ(pzSecond->GetPersistIdBinary(), vecId);
    // Giving the id to the second element may itself have caused a report, so later counts are
    // taken relative to this value.
    const int nBefore = zReport.nCall;

    // The change from 1 to 0 triggers the resolving. Two elements share one id, so one keeps it,
    // the other gets a new one, and the callback runs once.
    pzSession->SetPersistIdDuplicationCheckFlags(0);
    EXPECT_EQ(pzSession->GetPersistIdDuplicationCheckFlags(), 0);
    EXPECT_NE(pzFirst->GetPersistIdBinary(), pzSecond->GetPersistIdBinary());
    EXPECT_EQ(zReport.nCall, nBefore + 1);
    // The first string is the id that was shared and the second the replacement, both in text
    // form.
    EXPECT_EQ(zReport.strFirst, MogPersistIdFromBinary(vecId.data()));
    EXPECT_NE(zReport.strSecond, zReport.strFirst);

    // Off to off, and on again, resolve nothing.
    pzSession->SetPersistIdDuplicationCheckFlags(0);
    pzSession->SetPersistIdDuplicationCheckFlags(1);
    EXPECT_EQ(zReport.nCall, nBefore + 1);
    // The one that got a new id is reported with it.
    ASSERT_TRUE(zReport.pElement == pzFirst.Get() || zReport.pElement == pzSecond.Get());
    // Which of the two elements gives way is left open, so the test accepts either and then checks
    // that the reported one now carries the replacement id.
    EXPECT_EQ(zReport.pElement->GetPersistId(), zReport.strSecond);
}

TEST(KxmModelSession, TemporaryDirectoryIsMadeOnceAndGoesWithTheSession)
{
    // Declared outside the block, because the path is still needed after the session that made the
    // directory is gone.
    std::string strPath;
    {
        KxmModelSessionPtr pzSession(new KxmModelSession);
        strPath = pzSession->GetTemporaryDirectoryPath("VUQ_TEMP_DIR");
        ASSERT_FALSE(strPath.empty());
        struct stat zStat {};
        // The directory must exist on disk as soon as the path is returned. A call that only
        // composed a name would fail here.
        ASSERT_EQ(stat(strPath.c_str(), &zStat), 0) << strPath;
        EXPECT_TRUE(S_ISDIR(zStat.st_mode));
        // The name of a later call is ignored.
        EXPECT_EQ(pzSession->GetTemporaryDirectoryPath("SOME_OTHER_VARIABLE"), strPath);
        // A second session gets a directory of its own.
        KxmModelSession zOther;
        // Even with the same variable name, two live sessions must not share a directory, since
        // each one's is removed along with it.
        EXPECT_NE(zOther.GetTemporaryDirectoryPath("VUQ_TEMP_DIR"), strPath);
    }
    struct stat zStat {};
    // A non-zero result from stat means that the path can no longer be found.
    EXPECT_NE(stat(strPath.c_str(), &zStat), 0) << strPath;
}

TEST(KxmModelSession, ModelLevelOwnersAndTopTreesComeFromTheModel)
{
    KxmModelSessionPtr pzSession = NewSession();
    KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    ASSERT_FALSE(pzModel.IsNull());
    // The model component is made on first use and is the one owner of
    // model-level properties and attributes.
    KxmSmartPtr<KxmElement> pzOwner = pzSession->GetPropertyOwner();
    ASSERT_FALSE(pzOwner.IsNull());
    // The model and the session return component pointers here, so they are wrapped as element
    // pointers to be compared with the owner.
    EXPECT_EQ(KxmSmartPtr<KxmElement>(pzModel->GetModelComponentForVuqInternalUse()), pzOwner);
    EXPECT_EQ(pzOwner, pzSession->GetAttributeElement());
    EXPECT_EQ(pzOwner, KxmSmartPtr<KxmElement>(pzSession->GetModelComponent()));

    // The model component exists by now, yet the count is 0: it is not reported as a top tree. A
    // null vector asks for the count alone.
    EXPECT_EQ(0, pzSession->CollectTopComponentOccTree(nullptr));
    KxmSmartPtr<KxmComponent> pzPart = pzModel->CreateComponent(3);
    // The tree is created without a representation, and it shows up as a top tree once it is
    // attached to the model.
    KxmSmartPtr<KxmOccTree> pzTree = pzPart->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    pzModel->AttachOccTree(pzTree);
    std::vector<KxmSmartPtr<KxmOccTree>> vecTree;
    ASSERT_EQ(1, pzSession->CollectTopComponentOccTree(&vecTree));
    EXPECT_EQ(pzTree, vecTree[0]);

    // A session without a model has no owner, and no trees to give.
    KxmTestErrorStack zLog;
    KxmModelSessionPtr pzBare(new KxmModelSession);
    // Without a model the owner getters return null, whereas collecting trees throws. Callers
    // therefore have to test the pointer in one case and make sure there is a model in the other.
    EXPECT_TRUE(pzBare->GetPropertyOwner().IsNull());
    EXPECT_TRUE(pzBare->GetModelComponent().IsNull());
    EXPECT_THROW(pzBare->CollectTopComponentOccTree(&vecTree), KxuRuntimeError);
    EXPECT_TRUE(zLog.Has("KxmModelSession::CollectTopComponentOccTree", "KxuException"));
}
