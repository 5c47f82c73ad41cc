/*
 * Checks the controller from the caller's side: its defaults, its callback setters and getters,
 * the answers to null arguments, and the serializer that the library table or the map flag brings
 * about. Controllers come from NewController, whose smart pointer gives them back through the ax_
 * delete function at the end of the test, so no state passes from one test to the next. Failures
 * of the ax_ functions are seen as 99 and those of the member functions as a KxuException; a
 * QrvErrorLogScope opened before the failing call then shows which condition failed. The resolver
 * test alone works on a model session, which its fixture supplies.
 */
#include "vuq_file/entry_point/KfiComponentFileController.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Releases the handle through the ax_ function that pairs with its creation. That function clears
// the pointer it is given, which here is the local parameter p.
struct ControllerDeleter {
    void operator()(KfiComponentFileController* p) const { ax_DeleteComponentFileController(&p); }
};
using ControllerPtr = std::unique_ptr<KfiComponentFileController, ControllerDeleter>;

ControllerPtr NewController()
{
    KfiComponentFileController* p = nullptr;
    // EXPECT, not ASSERT, because the gtest ASSERT macros need a function returning void. A failed
    // creation is therefore recorded, but the test goes on with a null handle.
    EXPECT_EQ(0, ax_CreateComponentFileController(&p));
    return ControllerPtr(p);
}

// Serves by its address, which the tests compare with what the getter returns. The -1 would mean
// "not handled here".
int32_t Resolver(void*, mox::KxmModelSession*, const char*, mox::KxmSmartPtr<mox::KxmComponent>*)
{
    return -1;
}

// Its nonzero result makes OnPostWriteSubFile throw. It also serves as a non-null start value
// where a getter is expected to write null.
int32_t PostWrite(void*, mox::KxmComponent*, const char*)
{
    return 1;
}

TEST(ComponentFileController, AFreshControllerHoldsTheDefaults)
{
    const ControllerPtr pz = NewController();
    // The variable's own address is a handy non-null start value: the null seen afterwards must
    // have been written by the getter.
    void* pUserData = &pUserData;
    EXPECT_EQ(0, ax_GetComponentFileControllerUserData(pz.get(), &pUserData));
    EXPECT_EQ(nullptr, pUserData);
    int32_t iProductId = 7;
    // The -1 is an answer, not an error: a fresh controller has read no file, so its stored id of
    // -1 is no valid product id. An error would be 99.
    EXPECT_EQ(-1, ax_GetComponentFileControllerLastFileProductId(pz.get(), &iProductId));
    EXPECT_EQ(-1, iProductId);
    int bMap = 5;
    EXPECT_EQ(0, ax_GetComponentFileControllerMapComponentsForDefaultCompRepSerialization(pz.get(), &bMap));
    EXPECT_EQ(0, bMap);

    KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK pfnMake = nullptr;
    KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK pfnSkip = nullptr;
    KFI_RESOLVE_COMPONENT_REF_CALLBACK pfnResolve = nullptr;
    // Starts non-null, unlike the three above, because here the expected answer is null.
    KFI_ON_POST_WRITE_SUB_FILE_CALLBACK pfnPost = &PostWrite;
    EXPECT_EQ(0, ax_GetComponentFileControllerMakeComponentFileNameCallback(pz.get(), &pfnMake));
    EXPECT_EQ(0, ax_GetComponentFileControllerSkipWritingComponentFileCallback(pz.get(), &pfnSkip));
    EXPECT_EQ(0, ax_GetComponentFileControllerResolveComponentReferenceCallback(pz.get(), &pfnResolve));
    EXPECT_EQ(0, ax_GetComponentFileControllerOnPostWriteSubFileCallback(pz.get(), &pfnPost));
    EXPECT_EQ(&KfiComponentFileController::MakeComponentFileNameDefault, pfnMake);
    EXPECT_EQ(&KfiComponentFileController::SkipWritingComponentFileDefault, pfnSkip);
    EXPECT_EQ(&KfiComponentFileController::ResolveComponentRefDefault, pfnResolve);
    EXPECT_EQ(nullptr, pfnPost);
    EXPECT_FALSE(pz->IsDefaultSerializationWanted());
    // The caller owns the result, so the unique_ptr frees the serializer even if one is returned
    // against expectation.
    EXPECT_EQ(nullptr, std::unique_ptr<vuq::KelMoxCompRepSerializer>(pz->CreateMoxCompRepSerializerForDefaultCompRepIO()));
    EXPECT_EQ(0, pz->OnPostWriteSubFile(nullptr, "x"));
}

TEST(ComponentFileController, ANullCallbackRestoresTheDefaultButANullAfterWritingCallbackIsNone)
{
    const ControllerPtr pz = NewController();
    KFI_RESOLVE_COMPONENT_REF_CALLBACK pfnResolve = nullptr;
    ASSERT_EQ(0, ax_SetComponentFileControllerResolveComponentReferenceCallback(pz.get(), &Resolver));
    EXPECT_EQ(0, ax_GetComponentFileControllerResolveComponentReferenceCallback(pz.get(), &pfnResolve));
    EXPECT_EQ(&Resolver, pfnResolve);
    // A different callback was set first, so the default found next comes from the null setter and
    // not from construction.
    ASSERT_EQ(0, ax_SetComponentFileControllerResolveComponentReferenceCallback(pz.get(), nullptr));
    EXPECT_EQ(0, ax_GetComponentFileControllerResolveComponentReferenceCallback(pz.get(), &pfnResolve));
    EXPECT_EQ(&KfiComponentFileController::ResolveComponentRefDefault, pfnResolve);

    ASSERT_EQ(0, ax_SetComponentFileControllerOnPostWriteSubFileCallback(pz.get(), &PostWrite));
    QrvErrorLogScope zLog;
    // PostWrite ignores the null component and returns 1, and that failure reaches the caller as
    // an exception rather than as a return code.
    EXPECT_THROW(pz->OnPostWriteSubFile(nullptr, "x"), KxuException);
    EXPECT_TRUE(zLog.Has("KfiComponentFileController::OnPostWriteSubFile", "pfnOnPostWrite"));
    ASSERT_EQ(0, ax_SetComponentFileControllerOnPostWriteSubFileCallback(pz.get(), nullptr));
    KFI_ON_POST_WRITE_SUB_FILE_CALLBACK pfnPost = &PostWrite;
    EXPECT_EQ(0, ax_GetComponentFileControllerOnPostWriteSubFileCallback(pz.get(), &pfnPost));
    EXPECT_EQ(nullptr, pfnPost);
}

// A refused id gives -1 both as return code and as answer. 100005 is refused although it lies
// between the accepted 100001 and 499994, so a plain range check would not pass this table.
TEST(ComponentFileController, OnlyAValidProductIdIsAnswered)
{
    const struct {
        int32_t iStored;
        int iRc;
        int32_t iAnswer;
    } aCase[] = {{100001, 0, 100001}, {100005, -1, -1}, {99999, -1, -1}, {-1, -1, -1}, {499994, 0, 499994}};
    const ControllerPtr pz = NewController();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iStored);
        // The header declares a getter but no setter for this id, so the field is written
        // directly, as a read would leave it.
        pz->m_iLastFileProductId = c.iStored;
        // Zero is none of the expected answers, so an output left untouched fails in all five
        // cases.
        int32_t iAnswer = 0;
        EXPECT_EQ(c.iRc, ax_GetComponentFileControllerLastFileProductId(pz.get(), &iAnswer));
        EXPECT_EQ(c.iAnswer, iAnswer);
    }
}

TEST(ComponentFileController, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateComponentFileController(nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzController != 0"));
    EXPECT_EQ(99, ax_DeleteComponentFileController(nullptr));
    KfiComponentFileController* pzNone = nullptr;
    // A pointer to a null handle is valid input and deletes nothing; a null pointer to the handle,
    // as above, is an error.
    EXPECT_EQ(0, ax_DeleteComponentFileController(&pzNone));
    EXPECT_EQ(99, ax_SetComponentFileControllerUserData(nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_SetComponentFileControllerUserData", "pzController != 0"));
    const ControllerPtr pz = NewController();
    // From here the controller is real, so the failure has to come from the other argument.
    EXPECT_EQ(99, ax_AddComponentFileControllerMoxLibInfo(pz.get(), nullptr, 1));
    EXPECT_TRUE(zLog.Has(nullptr, "pcLibName != 0"));
    EXPECT_EQ(99, ax_GetComponentFileControllerLastFileProductId(pz.get(), nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "piProductId != 0"));
    EXPECT_EQ(99, ax_GetComponentFileControllerResolveComponentReferenceCallback(pz.get(), nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetComponentFileControllerResolveComponentReferenceCallback", "ppfnCallback != 0"));
    // Null user data and a null component are accepted by this default; the missing output is what
    // it reports.
    EXPECT_EQ(99, KfiComponentFileController::SkipWritingComponentFileDefault(nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "peSkip != 0"));
}

TEST(ComponentFileController, TheLibraryTableWantsDefaultSerialization)
{
    const ControllerPtr pz = NewController();
    ASSERT_EQ(0, ax_AddComponentFileControllerMoxLibInfo(pz.get(), "Lib", 3));
    // Adding the same name again replaces the version: 3 and then 5 leave the single entry 5.
    ASSERT_EQ(0, ax_AddComponentFileControllerMoxLibInfo(pz.get(), "Lib", 5));
    EXPECT_EQ((KfiComponentFileController::LibInfoTable{{"Lib", 5u}}), pz->m_zLibInfoTable);
    EXPECT_TRUE(pz->IsDefaultSerializationWanted());
    std::unique_ptr<vuq::KelMoxCompRepSerializer> pzSerializer(pz->CreateMoxCompRepSerializerForDefaultCompRepIO());
    ASSERT_NE(nullptr, pzSerializer);

    // A library of the caller's table and one the file version names both:
    // the serialization cannot say which version holds.
    QrvErrorLogScope zLog;
    // "Lib" arrives twice, as 5 from the controller and as 1 from the argument. Inserting a key
    // that is already there returns false, and the check turns that into the exception.
    EXPECT_THROW(pzSerializer->OnCreateCompRepScopeSerializer(mox::KxmLibInfoTable{{"Lib", 1}}), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "zLibInfoTableMod.insert( *it ).second"));

    const ControllerPtr pzZero = NewController();
    // A zero version is accepted when it is added and fails later, when a scope serializer is
    // created. The empty table passed there rules out a name clash as the cause.
    ASSERT_EQ(0, ax_AddComponentFileControllerMoxLibInfo(pzZero.get(), "Zero", 0));
    std::unique_ptr<vuq::KelMoxCompRepSerializer> pzZeroSerializer(
        pzZero->CreateMoxCompRepSerializerForDefaultCompRepIO());
    EXPECT_THROW(pzZeroSerializer->OnCreateCompRepScopeSerializer(mox::KxmLibInfoTable{}), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "0 < it->second"));

    const ControllerPtr pzMap = NewController();
    // Any nonzero value sets the flag, but 7 reads back as 1. The library table is empty here, so
    // the flag alone makes default serialization wanted.
    ASSERT_EQ(0, ax_SetComponentFileControllerMapComponentsForDefaultCompRepSerialization(pzMap.get(), 7));
    int bMap = 0;
    EXPECT_EQ(0, ax_GetComponentFileControllerMapComponentsForDefaultCompRepSerialization(pzMap.get(), &bMap));
    EXPECT_EQ(1, bMap);
    EXPECT_TRUE(pzMap->IsDefaultSerializationWanted());
}

TEST(ComponentFileController, TheDefaultFileNameIsACopyTheCallerFrees)
{
    char* pcName = nullptr;
    ASSERT_EQ(0, KfiComponentFileController::MakeComponentFileNameDefault(nullptr, nullptr, "part one.tbk", &pcName));
    ASSERT_NE(nullptr, pcName);
    EXPECT_STREQ("part one.tbk", pcName);
    // ax_free takes the address of a void pointer, and a char** does not convert to void**, hence
    // the extra variable. pcName must not be used after the call.
    void* pv = pcName;
    EXPECT_EQ(0, ax_free(&pv));
    // Starts at 9 so that the 0, meaning the component is written, is seen to come from the
    // default callback.
    int32_t eSkip = 9;
    EXPECT_EQ(0, KfiComponentFileController::SkipWritingComponentFileDefault(nullptr, nullptr, &eSkip));
    EXPECT_EQ(0, eSkip);
}

class ComponentFileResolverTest : public axtest::KernelModelFixture {};

TEST_F(ComponentFileResolverTest, TheFirstCollectedComponentWithTheIdAnswers)
{
    const mox::KxmSmartPtr<mox::KxmComponent> pzFirst = m_pzSession->GetModel()->CreateComponent(3);
    const mox::KxmSmartPtr<mox::KxmComponent> pzSecond = m_pzSession->GetModel()->CreateComponent(3);
    const mox::KxmSmartPtr<mox::KxmComponent> pzOther = m_pzSession->GetModel()->CreateComponent(3);
    pzFirst->SetTextProperty("$PermanentId", "P-1");
    // Both components carry the same id on purpose: a duplicate is no error, and the one created
    // first is expected to win.
    pzSecond->SetTextProperty("$PermanentId", "P-1");
    std::string strPersistId;
    // The test does not set this id; it reads the one the component already has and searches for
    // it below.
    ASSERT_TRUE(pzOther->GetTextProperty("$PersistId", &strPersistId));
    mox::KxmSmartPtr<mox::KxmComponent> pzFound;
    EXPECT_EQ(0, KfiComponentFileController::ResolveComponentRefDefault(nullptr, m_pzSession.Get(), "P-1", &pzFound));
    EXPECT_TRUE(pzFound == pzFirst);
    // Same length and bytes: a prefix is no match.
    EXPECT_EQ(0, KfiComponentFileController::ResolveComponentRefDefault(nullptr, m_pzSession.Get(), "P-", &pzFound));
    // pzFound still held pzFirst from the call before, so null proves that a search without a
    // match clears the output. The return code stays 0, since finding nothing is not a failure.
    EXPECT_TRUE(pzFound.IsNull());
    EXPECT_EQ(0, KfiComponentFileController::ResolveComponentRefByPersistId(nullptr, m_pzSession.Get(),
                                                                           strPersistId.c_str(), &pzFound));
    EXPECT_TRUE(pzFound == pzOther);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, KfiComponentFileController::ResolveComponentRefDefault(nullptr, m_pzSession.Get(), "P-1", nullptr));
    EXPECT_TRUE(zLog.Has("KfiComponentFileController::ResolveComponentRefDefault", "ppzComponent != 0"));
}

} // namespace
