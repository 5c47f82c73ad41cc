/*
 * Checks the allocators and releases against a kernel test model: what a new element or record
 * holds, which code a bad argument gives, and who still owns what after a release. Most tests
 * share the fixture's current model and its session, so a test that takes the model away has to
 * put it back before it ends. Object-model elements are watched through a second smart pointer,
 * which keeps them alive so that lock, count and back link can be read after the release. The
 * listener test at the end builds its own model, because the listener maker must be set before the
 * model is allocated.
 */
#include "vuq_env/environment/ax_AllocateElement.h"

#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_ElementType.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace mox;

namespace {

// Supplies m_pzModel and Family() to the tests below. The tests that clear the current model set
// it back to m_pzModel.
class AllocateElementTest : public axtest::KernelModelFixture {};

// The handle of an object-model element answers its type code and id.
template <class T>
void ExpectFreshHandle(const KxmSmartPtr<T>& pzObject, int iType)
{
    // A fatal assertion here leaves only this helper, not the calling test, which goes on with its
    // next statement.
    ASSERT_FALSE(pzObject.IsNull());
    KxmObjectHeader* pzHeader = pzObject.GetObjectHeader();
    char cType = 0;
    ASSERT_EQ(0, ax_GetElementType(pzHeader, &cType));
    // The type comes back in a plain char, which may be signed. Without the cast a code of 255
    // could read as -1 and fail the comparison.
    EXPECT_EQ(iType, static_cast<uint8_t>(cType));
    // Starts at a value no fresh element should have, so a getter that returned 0 without writing
    // the id would be noticed.
    int32_t iId = -5;
    ASSERT_EQ(0, ax_getidx(pzHeader, &iId));
    EXPECT_EQ(0, iId);
    EXPECT_FALSE(pzHeader->IsLocked());
}

TEST_F(AllocateElementTest, FreshModelAnswersItsDefaults)
{
    EXPECT_EQ(AX_TYPE_MODEL, m_pzModel->m_eTypeSelf);
    EXPECT_EQ(0, m_pzModel->iId);
    char acName[80] = "x";
    ASSERT_EQ(0, ax_GetModelNewTopAssemblyName(m_pzModel, acName));
    EXPECT_STREQ("Assembly-1", acName);
    // The buffer still holds "Assembly-1" from the call before, so an empty result shows that the
    // getter really wrote to it.
    ASSERT_EQ(0, ax_GetModelNameToAvoid(m_pzModel, sizeof(acName), acName));
    EXPECT_STREQ("", acName);
    for (int i = 0; i < 10; ++i) {
        char acRecord[88] = "x";
        ASSERT_EQ(0, ax_GetModelKernelRecord(m_pzModel, i, acRecord));
        EXPECT_STREQ("", acRecord);
        // The kernel record call has just left an empty string. The buffer is filled again so that
        // the CAD record getter must clear it itself.
        std::strcpy(acRecord, "x");
        ASSERT_EQ(0, ax_GetModelCadRecord(m_pzModel, i, acRecord));
        EXPECT_STREQ("", acRecord);
    }
    ASSERT_NE(nullptr, m_pzModel->pzWarningCallback);
    EXPECT_EQ(nullptr, m_pzModel->pzWarningCallback->pfCallback);
    EXPECT_EQ(nullptr, m_pzModel->pzWarningCallback->pUserData);
    ASSERT_NE(nullptr, m_pzModel->pzModifyCallbackLists);
    for (const auto& list : m_pzModel->pzModifyCallbackLists->azList)
        EXPECT_TRUE(list.empty());

    // Three cached keys, each its own code; nothing beyond them.
    std::set<int32_t> setCode;
    for (int i = 0; i < 3; ++i) {
        // Reset on each pass. A getter that wrote nothing would leave 0 and fail the check for a
        // positive code, instead of passing with the code of the previous key.
        int32_t iCode = 0;
        ASSERT_EQ(0, ax_GetModelCachedPropertyMeaningCode(m_pzModel, i, &iCode));
        EXPECT_GT(iCode, 0);
        setCode.insert(iCode);
    }
    // The set drops duplicates, so its size is 3 only if no two keys share a code; codes such as
    // 5, 6, 5 would give 2.
    EXPECT_EQ(3u, setCode.size());
    QrvErrorLogScope log;
    int32_t iCode = 0;
    // Indices 0 to 2 are valid, so 3 is the first one past the end and comes back as an error, not
    // as a zero code.
    EXPECT_EQ(99, ax_GetModelCachedPropertyMeaningCode(m_pzModel, 3, &iCode));
    // The codes are the session's codes for the keys.
    int32_t iOrg = 0;
    ax_GetModelCachedPropertyMeaningCode(m_pzModel, 0, &iOrg);
    int32_t iAgain = 0;
    ax_GetModelCachedPropertyMeaningCode(m_pzModel, 0, &iAgain);
    EXPECT_EQ(iOrg, iAgain);
}

TEST_F(AllocateElementTest, ModelAllocatorRefusesNullAndFreeModelChecksItsArgument)
{
    QrvErrorLogScope log;
    // A null out pointer is refused with its own code 1 and a log entry. ax_FreeModel treats two
    // kinds of null differently: a null address gives 99, while the address of a null model
    // pointer is a harmless 0.
    EXPECT_EQ(1, ax_AllocateModel(nullptr));
    EXPECT_TRUE(log.Has("ax_AllocateModel", "NULL pointer"));
    EXPECT_EQ(99, ax_FreeModel(nullptr));
    _AX_MODEL* pzNone = nullptr;
    EXPECT_EQ(0, ax_FreeModel(&pzNone));
}

TEST_F(AllocateElementTest, EdgeAllocatorReplacesTheHeldEdge)
{
    KxmSmartPtr<KxmBrepEdge> pzEdge;
    ASSERT_EQ(0, ax_AllocateEdge(&pzEdge));
    ExpectFreshHandle(pzEdge, AX_TYPE_EDGE);

    KxmSmartPtr<KxmBrepEdge> pzOld = pzEdge;
    // Two smart pointers, pzEdge and pzOld, hold the edge at this point. Each such reference adds
    // 2 to the header's count, so losing one lowers it by 2: with no other holder, from 4 to 2.
    // pzOld also keeps the first edge alive, so its header can still be read after the
    // replacement.
    const uint32_t nCountBefore = pzOld.GetObjectHeader()->GetCount();
    ASSERT_EQ(0, ax_AllocateEdge(&pzEdge));
    ExpectFreshHandle(pzEdge, AX_TYPE_EDGE);
    EXPECT_NE(pzOld, pzEdge);
    // The out pointer's reference to the old edge is gone.
    EXPECT_EQ(nCountBefore - 2, pzOld.GetObjectHeader()->GetCount());
}

TEST_F(AllocateElementTest, EveryObjectKindTakesItsClassTypeCode)
{
    KxmSmartPtr<KxmBrepPoint> pzPoint;
    KxmSmartPtr<KxmBrepCurve> pzCurve;
    KxmSmartPtr<KxmBrepVertex> pzVertex;
    KxmSmartPtr<KxmBrepTVertex> pzVtxEdg;
    KxmSmartPtr<KxmBrepUVGeom> pzUVGeom;
    KxmSmartPtr<KxmBrepTEdge> pzUVCrv;
    KxmSmartPtr<KxmBrepLoop> pzLoop;
    KxmSmartPtr<KxmBrepFace> pzFace;
    KxmSmartPtr<KxmBrepTFace> pzTFace;
    KxmSmartPtr<KxmBrepShell> pzShell;
    KxmSmartPtr<KxmBrepVolume> pzVolume;
    KxmSmartPtr<KxmBrepSurface> pzSurface;
    KxmSmartPtr<KxmBrepTSurface> pzTSur;
    ASSERT_EQ(0, ax_AllocatePoint(&pzPoint));
    ASSERT_EQ(0, ax_AllocateCurve(&pzCurve));
    ASSERT_EQ(0, ax_AllocateVertex(&pzVertex));
    ASSERT_EQ(0, ax_AllocateVtxEdg(&pzVtxEdg));
    ASSERT_EQ(0, ax_AllocateUVGeom(&pzUVGeom));
    ASSERT_EQ(0, ax_AllocateUVCrv(&pzUVCrv));
    ASSERT_EQ(0, ax_AllocateLoop(&pzLoop));
    ASSERT_EQ(0, ax_AllocateFace(&pzFace));
    ASSERT_EQ(0, ax_AllocateTFace(&pzTFace));
    ASSERT_EQ(0, ax_AllocateShell(&pzShell));
    ASSERT_EQ(0, ax_AllocateVolume(&pzVolume));
    ASSERT_EQ(0, ax_AllocateSurface(&pzSurface));
    ASSERT_EQ(0, ax_AllocateTSur(&pzTSur));
    // The headers are raw pointers that hold no reference. They stay valid because the smart
    // pointers above live to the end of the test. Point, curve, UV geometry and surface all answer
    // 255, so the type code alone cannot tell these four apart.
    const struct {
        KxmObjectHeader* pzHeader;
        int iType;
    } aCase[] = {
        {pzPoint.GetObjectHeader(), 255},  {pzCurve.GetObjectHeader(), 255},  {pzVertex.GetObjectHeader(), 0},
        {pzVtxEdg.GetObjectHeader(), 1},   {pzUVGeom.GetObjectHeader(), 255}, {pzUVCrv.GetObjectHeader(), 3},
        {pzLoop.GetObjectHeader(), 5},     {pzFace.GetObjectHeader(), 6},     {pzTFace.GetObjectHeader(), 7},
        {pzShell.GetObjectHeader(), 8},    {pzVolume.GetObjectHeader(), 9},   {pzSurface.GetObjectHeader(), 255},
        {pzTSur.GetObjectHeader(), 4},
    };
    for (const auto& c : aCase) {
        ASSERT_NE(nullptr, c.pzHeader);
        EXPECT_EQ(c.iType, c.pzHeader->GetTypeCode());
        EXPECT_FALSE(c.pzHeader->IsLocked());
    }
    QrvErrorLogScope log;
    // The object kinds answer a null out pointer with 99, where the model and body allocators
    // answer 1.
    EXPECT_EQ(99, ax_AllocateEdge(nullptr));
}

TEST_F(AllocateElementTest, ObjectAllocatorsNeedTheModelSession)
{
    QrvErrorLogScope log;
    // Between this call and the one that restores the model only EXPECT checks are used. An ASSERT
    // that failed here would leave the test early, and the current model would stay null.
    ax_SetModel(nullptr);
    KxmSmartPtr<KxmBrepEdge> pzEdge;
    EXPECT_EQ(99, ax_AllocateEdge(&pzEdge));
    EXPECT_TRUE(pzEdge.IsNull());
    // The entry is logged under the allocator's name but quotes the inner call that failed, here
    // the lookup of the session.
    EXPECT_TRUE(log.Has("ax_AllocateEdge", "ax_GetModelQox3Model"));
    ax_SetModel(m_pzModel);
}

TEST_F(AllocateElementTest, InstanceIsLockedAndItsReleaseUnlocksIt)
{
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    ASSERT_NE(nullptr, pzInstance);
    KxmObjectHeader* pzHeader = ax_HeaderOfHandle(pzInstance);
    EXPECT_EQ(AX_TYPE_ASMINST, pzInstance->m_eTypeSelf);
    EXPECT_TRUE(pzHeader->IsLocked());
    KxmSmartPtr<KxmAsmInst> pzHold;
    // Takes a counted reference of the test's own, and shows by the cast that the object behind
    // the handle is a KxmAsmInst. Without this reference the lock could not be read once
    // ax_FreeInstance has dropped the caller's hold.
    KxmSmartPtr<KxmObject>(pzHeader).DynamicCast(pzHold);
    ASSERT_FALSE(pzHold.IsNull());

    ASSERT_EQ(0, ax_FreeInstance(&pzInstance));
    EXPECT_EQ(nullptr, pzInstance);
    EXPECT_FALSE(pzHold.GetObjectHeader()->IsLocked());

    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_FreeInstance(&pzInstance)) << "a null instance reaches the unlock, which refuses it";
    EXPECT_EQ(99, ax_FreeInstance(nullptr));
}

TEST_F(AllocateElementTest, BrepReleasesAcceptNullHandlesAndDropTheLock)
{
    // The ten releases share one signature, so one table can run them all through the same two
    // null cases: a null handle gives 0 and a null address gives 99.
    typedef int (*FreeFn)(AX_ELEMENT**);
    const FreeFn afn[] = {ax_FreeEdge,  ax_FreeFace,   ax_FreeLoop,   ax_FreeShell,  ax_FreeTFace,
                          ax_FreeTSur,  ax_FreeUVCrv,  ax_FreeVertex, ax_FreeVolume, ax_FreeVtxEdg};
    QrvErrorLogScope log;
    for (FreeFn fn : afn) {
        AX_ELEMENT* pzNone = nullptr;
        EXPECT_EQ(0, fn(&pzNone));
        EXPECT_EQ(99, fn(nullptr));
    }
    EXPECT_TRUE(log.Has("KxuRuntimeError", "ppzEdge != 0"));

    KxmSmartPtr<KxmBrepEdge> pzEdge;
    ASSERT_EQ(0, ax_AllocateEdge(&pzEdge));
    // ax_AllocateEdge leaves the edge unlocked, while ax_FreeEdge drops a lock its caller holds.
    // The test therefore takes that lock itself before the release, and pzEdge keeps the edge
    // alive for the last check.
    pzEdge.GetObjectHeader()->Lock();
    AX_ELEMENT* pzHandle = ax_HandleOfHeader(pzEdge.GetObjectHeader());
    ASSERT_EQ(0, ax_FreeEdge(&pzHandle));
    EXPECT_EQ(nullptr, pzHandle);
    EXPECT_FALSE(pzEdge.GetObjectHeader()->IsLocked());
}

TEST_F(AllocateElementTest, BodyAllocationMakesAndTiesItsKxmBody)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    ASSERT_NE(nullptr, pzBody);
    EXPECT_EQ(AX_TYPE_BODY, pzBody->m_eTypeSelf);
    EXPECT_EQ(0, pzBody->iId);
    EXPECT_STREQ("", pzBody->acInputFileName);
    KxmSmartPtr<KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    ASSERT_FALSE(pzKxmBody.IsNull());
    EXPECT_EQ(AX_TYPE_BODY, pzKxmBody.GetObjectHeader()->GetTypeCode());
    // The tie runs both ways: the record gives its KxmBody, and the KxmBody gives its record. Code
    // that changes one direction must keep the other in step.
    EXPECT_EQ(pzBody, ax_GetKxmBodyRecord(pzKxmBody.Get()));
    EXPECT_EQ(0, pzBody->pzQox3Entity->iRequireToCnvAttributeToV2);

    ASSERT_EQ(0, ax_FreeBody(&pzBody));
    EXPECT_EQ(nullptr, pzBody);
    // The KxmBody lives on with its other references, without a record.
    EXPECT_FALSE(pzKxmBody.IsNull());
    // The KxmBody outlives the record because pzKxmBody still refers to it. Its back link must be
    // cleared by the release, or it would point to freed memory.
    EXPECT_EQ(nullptr, ax_GetKxmBodyRecord(pzKxmBody.Get()));
}

TEST_F(AllocateElementTest, BodyAllocationWithAnExistingKxmBodyCreatesNoObject)
{
    KxmSmartPtr<KxmBody> pzExisting = MogCreateObject<KxmBody>(Family());
    _AX_BODY* pzFirst = nullptr;
    ASSERT_EQ(0, ax_AllocateBody2(pzExisting, &pzFirst));
    EXPECT_EQ(pzFirst, ax_GetKxmBodyRecord(pzExisting.Get()));

    // Undo makes a new record for the surviving object: the object follows.
    _AX_BODY* pzSecond = nullptr;
    // Two records now refer to one KxmBody, but the object names only one record, so the latest
    // allocation takes over the back link. Releasing a record may therefore clear that link only
    // if it still names the record being released.
    ASSERT_EQ(0, ax_AllocateBody2(pzExisting, &pzSecond));
    KxmSmartPtr<KxmBody> pzTied;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzSecond, &pzTied));
    EXPECT_EQ(pzExisting, pzTied);
    EXPECT_EQ(pzSecond, ax_GetKxmBodyRecord(pzExisting.Get()));

    // Freeing the stale record leaves the link of the live one alone.
    ASSERT_EQ(0, ax_FreeBody(&pzFirst));
    EXPECT_EQ(pzSecond, ax_GetKxmBodyRecord(pzExisting.Get()));
    ASSERT_EQ(0, ax_FreeBody(&pzSecond));

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_AllocateBody(nullptr));
    EXPECT_EQ(99, ax_FreeBody(nullptr));
}

TEST_F(AllocateElementTest, BodyAllocationFailsWholeWithoutSession)
{
    QrvErrorLogScope log;
    ax_SetModel(nullptr);
    _AX_BODY* pzBody = nullptr;
    // The result is 99, the code for an exception, and not the 3 that stands for a KxmBody that
    // could not be made. The current model is gone here too, so the checks up to its return are
    // again EXPECT only.
    EXPECT_EQ(99, ax_AllocateBody(&pzBody));
    EXPECT_EQ(nullptr, pzBody) << "the half-built record is freed";
    ax_SetModel(m_pzModel);
}

TEST_F(AllocateElementTest, AssemblyAllocationTiesItsKxmAssembly)
{
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
    EXPECT_EQ(AX_TYPE_ASSEMBLY, pzAssembly->m_eTypeSelf);
    EXPECT_EQ(nullptr, pzAssembly->zModelLink.pzParent);
    EXPECT_EQ(0, pzAssembly->zData.aiValue[2]);
    // Copied into a smart pointer of the test's own, so the KxmAssembly can be handed to the
    // second record and does not depend on either record for its life.
    KxmSmartPtr<KxmAssembly> pzKxmAssembly = pzAssembly->pzKxmAssembly;
    ASSERT_FALSE(pzKxmAssembly.IsNull());
    EXPECT_EQ(AX_TYPE_ASSEMBLY, pzKxmAssembly.GetObjectHeader()->GetTypeCode());

    _AX_ASSEMBLY* pzAgain = nullptr;
    // Both records hold the same KxmAssembly and are released one after the other, so a release
    // may give up only its own record's hold.
    ASSERT_EQ(0, ax_AllocateAssembly2(pzKxmAssembly, &pzAgain));
    EXPECT_EQ(pzKxmAssembly, pzAgain->pzKxmAssembly);

    ASSERT_EQ(0, ax_FreeAssembly(&pzAssembly));
    ASSERT_EQ(0, ax_FreeAssembly(&pzAgain));
    EXPECT_EQ(nullptr, pzAgain);
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_FreeAssembly(nullptr));
    // A null out pointer gives 99 here, unlike the model and body allocators, which return 1.
    EXPECT_EQ(99, ax_AllocateAssembly(nullptr));
}

TEST_F(AllocateElementTest, HistoryAndPrimitiveRecordsStartZeroed)
{
    _AX_HISTORY* pzHistory = nullptr;
    ASSERT_EQ(0, ax_AllocateHistory(&pzHistory));
    EXPECT_EQ(AX_TYPE_HISTORY, pzHistory->m_eTypeSelf);
    EXPECT_EQ(0, pzHistory->iId);
    EXPECT_EQ(nullptr, pzHistory->apzOperand[1]);
    // With no format-3 element set, the release that follows has nothing to delete from the object
    // model and frees only the record. The case with an element has its own test further down.
    EXPECT_TRUE(pzHistory->pzQox3Element.IsNull());
    ASSERT_EQ(0, ax_FreeHistory(&pzHistory));
    EXPECT_EQ(nullptr, pzHistory);

    _AX_PRIMITIVE* pzPrimitive = nullptr;
    ASSERT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
    EXPECT_EQ(AX_TYPE_PRIMITIVE, pzPrimitive->m_eTypeSelf);
    // In a 4 by 4 identity matrix index 15 (3 * 4 + 3) would hold 1.0. The 0.0 shows that a new
    // primitive has no usable transformation until the caller fills it in.
    EXPECT_EQ(0.0, pzPrimitive->adMatrix[15]);
    _AX_PRM_CONE* pzCone = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmCone(&pzCone));
    EXPECT_EQ(nullptr, pzCone->pzPrimitive);
    // The data is hung on the primitive before the release, and the test makes no separate call to
    // free the cone.
    pzPrimitive->pzPrimitiveData = pzCone;
    ASSERT_EQ(0, ax_FreePrimitive(&pzPrimitive));
    EXPECT_EQ(nullptr, pzPrimitive);

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_AllocateHistory(nullptr));
    EXPECT_EQ(1, ax_AllocatePrimitive(nullptr));
    EXPECT_EQ(1, ax_AllocatePrmVolume(nullptr));
    EXPECT_TRUE(log.Has("ax_AllocatePrmVolume", "NULL pointer"));
    EXPECT_EQ(99, ax_FreeHistory(nullptr));
}

TEST_F(AllocateElementTest, InitializeAttributeSetsIdAndType)
{
    KxmSmartPtr<KxmAttribute> pzAttribute = MogCreateObject<KxmAttribute>(Family());
    // Gives the attribute an id other than 0 first. Otherwise the later check for 0 could pass
    // even if ax_InitializeAttribute left the id alone.
    pzAttribute->SetElementIdForMoxInternalUse(42);
    AX_ELEMENT* pzHandle = ax_HandleOfHeader(pzAttribute.GetObjectHeader());
    ASSERT_EQ(0, ax_InitializeAttribute(pzHandle));
    EXPECT_EQ(AX_TYPE_ATTRIBUTE, pzHandle->m_eTypeSelf);
    EXPECT_EQ(0, pzAttribute->GetElementId());
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_InitializeAttribute(nullptr));
}

TEST_F(AllocateElementTest, AttributeUseReleaseDeletesHooksOnlyWhenEmpty)
{
    KxmSmartPtr<KxmAttribute> pzAttribute = MogCreateObject<KxmAttribute>(Family());
    KxmSmartPtr<KxmBrepEdge> pzEdge1 = MogCreateObject<KxmBrepEdge>(Family());
    KxmSmartPtr<KxmBrepEdge> pzEdge2 = MogCreateObject<KxmBrepEdge>(Family());
    // The code is prepared through the attribute, yet the same number finds the hooks on the edges
    // as well, so both ends of a relation are looked up with it.
    const int32_t iCode = pzAttribute->PrepareGruhMeaningCode("$RelElem");
    // One attribute is tied to two edges, so its hook holds two relations while each edge's hook
    // holds one. Freeing the first use brings the attribute to 1 and edge 1 to 0, so only edge 1
    // loses its hook; freeing the second brings the attribute and edge 2 to 0 together.
    KxmGenericRUHListRelation* pzUse1 = pzAttribute->AddGruhPair(pzEdge1, iCode, 0, false);
    KxmGenericRUHListRelation* pzUse2 = pzAttribute->AddGruhPair(pzEdge2, iCode, 0, false);
    ASSERT_NE(nullptr, pzUse1);
    ASSERT_NE(nullptr, pzUse2);

    AX_ELEMENT* pzHandle = ax_GetAttrUseHandleOfRelation(pzUse1);
    EXPECT_EQ(AX_TYPE_ATTRUSE, pzHandle->m_eTypeSelf);
    // Handle and relation must convert into each other without loss, since ax_FreeAttrUse is given
    // only the handle. After that call pzUse1 points to a deleted relation and must not be used.
    EXPECT_EQ(pzUse1, ax_GetRelationOfAttrUseHandle(pzHandle));

    // The attribute keeps its hook for the remaining use; edge 1 loses its own.
    ASSERT_EQ(0, ax_FreeAttrUse(&pzHandle));
    EXPECT_EQ(nullptr, pzHandle);
    EXPECT_EQ(1, pzAttribute->GetGruhListSize(iCode, true, true));
    EXPECT_NE(nullptr, pzAttribute->GetGenericRUHListPointer()->FindRelationHook(iCode));
    EXPECT_EQ(nullptr, pzEdge1->GetGenericRUHListPointer()->FindRelationHook(iCode));
    EXPECT_NE(nullptr, pzEdge2->GetGenericRUHListPointer()->FindRelationHook(iCode));

    // The last use takes both hooks with it.
    pzHandle = ax_GetAttrUseHandleOfRelation(pzUse2);
    ASSERT_EQ(0, ax_FreeAttrUse(&pzHandle));
    EXPECT_EQ(nullptr, pzAttribute->GetGenericRUHListPointer()->FindRelationHook(iCode));
    EXPECT_EQ(nullptr, pzEdge2->GetGenericRUHListPointer()->FindRelationHook(iCode));

    QrvErrorLogScope log;
    // The handle was cleared by the release before. A null attribute use is an error with 99,
    // whereas the B-rep releases accept a null handle with 0.
    EXPECT_EQ(99, ax_FreeAttrUse(&pzHandle));
    EXPECT_TRUE(log.Has("ax_FreeAttrUse", "*ppzAtu != 0"));
    EXPECT_EQ(99, ax_FreeAttrUse(nullptr));
}

} // namespace

namespace {

TEST_F(AllocateElementTest, HistoryReleaseDeletesItsFormat3Element)
{
    // Any element stands in for the history's format-3 element here: the
    // release only needs the element behind the header. Its pin stands for
    // the hold of the body's B-rep, which deletion drops.
    KxmSmartPtr<KxmBrepEdge> pzStandIn = MogCreateObject<KxmBrepEdge>(Family());
    KxmObjectHeader* pzHeader = pzStandIn.GetObjectHeader();
    pzHeader->Lock();
    _AX_HISTORY* pzHistory = nullptr;
    ASSERT_EQ(0, ax_AllocateHistory(&pzHistory));
    // The pointer is typed for KacQox2Element although the header belongs to an edge, so it may
    // serve to reach the header but not members of that class. It adds a second reference beside
    // pzStandIn, which the release has to give back along with the lock.
    pzHistory->pzQox3Element = KxmSmartPtr<vuq::KacQox2Element>(pzHeader);
    ASSERT_EQ(0, ax_FreeHistory(&pzHistory));
    EXPECT_EQ(nullptr, pzHistory);
    EXPECT_FALSE(pzHeader->IsLocked());
    EXPECT_EQ(2u, pzHeader->GetCount()) << "only the test's own reference is left";
}

} // namespace

namespace {

// The new listener is handed over by raw pointer and ends up in the model entity's
// pzEventListener, so nothing here deletes it.
mox::KxmVuqElementOwnerEventListener* MakePlainListener()
{
    return new mox::KxmVuqElementOwnerEventListener;
}

TEST(ModelEventListener, MadeWithTheModelAndRegisteredWithItsSession)
{
    // The maker is set without naming a model and is used while ax_AllocateModel runs, so it has
    // to be in place first. It is cleared right after, so that models allocated later do not get a
    // listener from it.
    ax_SetModelEventListenerMaker(MakePlainListener);
    _AX_MODEL* pzModel = nullptr;
    ASSERT_EQ(0, ax_AllocateModel(&pzModel));
    ax_SetModelEventListenerMaker(nullptr);
    mox::KxmVuqElementOwnerEventListener* pzListener = pzModel->pzQox3Entity->pzEventListener.get();
    ASSERT_NE(nullptr, pzListener);
    mox::KxmModelSessionPtr pzSession = axtest::NewKernelSession();
    ASSERT_EQ(0, ax_SetModelQox3Model(pzModel, pzSession));
    // The listener exists from the allocation on, but it can be registered only once the model
    // receives a session, because the dispatcher belongs to the session.
    EXPECT_TRUE(pzSession->GetVuqElementOwnerEventDispatcher().IsListener(pzListener));
    ASSERT_EQ(0, ax_SetModelQox3Model(pzModel, pzSession)) << "a second registration changes nothing";
    EXPECT_EQ(1u, pzSession->GetVuqElementOwnerEventDispatcher().GetListenerCount());
    ASSERT_EQ(0, ax_FreeModel(&pzModel));
    // The session outlives the model through pzSession, so the model's release must take its
    // listener out of the dispatcher, or the session would keep a pointer to a deleted object.
    // From here on pzListener must not be dereferenced.
    EXPECT_EQ(0u, pzSession->GetVuqElementOwnerEventDispatcher().GetListenerCount());
}

} // namespace
