// Every family of the legacy accessors with a null handle, a handle of
// another kind and a handle whose element is gone: each call gets its
// error code and none reads the handle as what it is not.
#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"

#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

// A call that fails with a code the list layer chooses.
constexpr int kAnyFailure = -1000;

// One accessor call brought to a common shape. The lambda takes a plain element handle, casts it
// where needed and supplies the other arguments, so functions with different signatures can run
// through the same loop.
struct BadHandleCase {
    // Used only in the trace text, so it may carry a remark such as "(short)" to tell two
    // overloads apart.
    const char* acName;
    // The lambdas capture the test's locals by reference, so a case must not outlive the test body
    // that built it.
    std::function<int(AX_ELEMENT*)> fnCall;
    // For the null, the other-kind and the gone handle.
    int aiExpected[3];
    // Failures that the function answers without a record.
    bool bQuiet = false;
};

// Each family test builds a table of cases and two bad handles and passes them to Run, which adds
// the null handle itself. The fixture supplies the current model and frees the bodies, assemblies
// and pinned headers afterwards.
class BadHandleTest : public axtest::AccessFixture {
protected:
    // Runs every case with the three handles; a record of every failure.
    static void Run(const std::vector<BadHandleCase>& vzCase, AX_ELEMENT* pzOtherKind, AX_ELEMENT* pzGone)
    {
        // The order here, the order of the names below and the order of aiExpected must agree,
        // since one index reads all three. An expectation of {1, 1, 0} means 1 for null, 1 for the
        // other kind and success for the gone one.
        AX_ELEMENT* apzHandle[3] = {nullptr, pzOtherKind, pzGone};
        const char* aacHandle[3] = {"null", "other kind", "gone"};
        for (const BadHandleCase& c : vzCase) {
            for (int i = 0; i < 3; ++i) {
                // A failing check is reported with text such as "ax_GetBodyType with a null
                // handle", which singles out one row and one column of the table.
                SCOPED_TRACE(std::string(c.acName) + " with a " + aacHandle[i] + " handle");
                // A new log scope for each call keeps the record count below from including the
                // records of earlier calls.
                QrvErrorLogScope log;
                const int iRc = c.fnCall(apzHandle[i]);
                // The marker asks only for a nonzero code. It is never compared with the result
                // itself.
                if (c.aiExpected[i] == kAnyFailure) {
                    EXPECT_NE(0, iRc);
                } else {
                    EXPECT_EQ(c.aiExpected[i], iRc);
                }
                // A record is demanded only for real error codes. Success and -1 are exempt, and
                // so is a case marked quiet, for all three of its handles. A quiet case that does
                // write a record still passes.
                if (iRc != 0 && iRc != -1 && !c.bQuiet) {
                    EXPECT_GT(QrvErrorLogScope::Count(), 0) << "a failure is reported";
                }
            }
        }
    }
};

TEST_F(BadHandleTest, ModelFamily)
{
    // The other kind: a body record; gone: a model whose format-3 model has
    // been released, so that it has no property owner any more.
    _AX_BODY* pzBody = MakeBody();
    // Allocated here and not by the fixture, so this test also frees it. Its own fields can still
    // be read and written, which is why many cases expect 0 in the third column.
    _AX_MODEL* pzLone = nullptr;
    ASSERT_EQ(0, ax_AllocateModel(&pzLone));
    // The outputs are shared by the cases and their values are not checked; only return codes and
    // records count.
    double d = 0;
    double ad3[3];
    int32_t i1 = 0, i2 = 0;
    int n = 0;
    // One buffer serves the text readers in the table, so it has the file name size.
    char acText[AX_FILE_NAME_SIZE];
    AX_INDEX_TABLE* pzTable = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    FILE* pzFile = nullptr;
    mox::KxmModelSessionPtr pzSession;
    // A plain cast with no check, so a body record really does arrive as a model pointer and the
    // accessor has to find out by itself.
    auto M = [](AX_ELEMENT* p) { return reinterpret_cast<_AX_MODEL*>(p); };
    // Null and the other kind get the same code in each row: 1, 99 or 8, depending on the
    // function. The third column splits the functions: those that work on the model record give 0,
    // those that need the property owner give 99. The setters expected to succeed change only
    // pzLone, since the other two handles are refused, so the fixture's model keeps its values.
    const std::vector<BadHandleCase> vzCase = {
        {"ax_GetModelTolerance", [&](AX_ELEMENT* p) { return ax_GetModelTolerance(M(p), 0, &d); }, {1, 1, 0}},
        {"ax_SetModelTolerance", [&](AX_ELEMENT* p) { return ax_SetModelTolerance(M(p), 2, 0.1); }, {1, 1, 0}},
        {"ax_GetModelRawTolerance", [&](AX_ELEMENT* p) { return ax_GetModelRawTolerance(M(p), 5, &d); }, {1, 1, 0}},
        {"ax_GetModelCalcTolerances", [&](AX_ELEMENT* p) { return ax_GetModelCalcTolerances(M(p), ad3); }, {1, 1, 0}},
        {"ax_GetModelUVTolerance", [&](AX_ELEMENT* p) { return ax_GetModelUVTolerance(M(p), 0, &d); }, {1, 1, 0}},
        {"ax_GetModelExecutionTime",
         [&](AX_ELEMENT* p) { return ax_GetModelExecutionTime(M(p), &i1, &i2); }, {1, 1, 0}},
        {"ax_SetModelExecutionTime", [&](AX_ELEMENT* p) { return ax_SetModelExecutionTime(M(p), 1, 2); }, {1, 1, 0}},
        {"ax_GetModelExecutionTimeVUQ",
         [&](AX_ELEMENT* p) { return ax_GetModelExecutionTimeVUQ(M(p), &i1, &i2); }, {1, 1, 0}},
        {"ax_SetModelExecutionTimeVUQ",
         [&](AX_ELEMENT* p) { return ax_SetModelExecutionTimeVUQ(M(p), 1, 2); }, {1, 1, 0}},
        {"ax_GetModelInputNutFileVer",
         [&](AX_ELEMENT* p) { return ax_GetModelInputNutFileVer(M(p), &i1, nullptr, nullptr, nullptr); }, {1, 1, 0}},
        {"ax_SetModelKernelVer", [&](AX_ELEMENT* p) { return ax_SetModelKernelVer(M(p), 1, 2, 3, 4); }, {1, 1, 0}},
        {"ax_GetModelOrgCadId", [&](AX_ELEMENT* p) { return ax_GetModelOrgCadId(M(p), &i1); }, {1, 1, 0}},
        {"ax_SetModelDstCadId", [&](AX_ELEMENT* p) { return ax_SetModelDstCadId(M(p), 120); }, {1, 1, 0}},
        {"ax_GetModelUnit", [&](AX_ELEMENT* p) { return ax_GetModelUnit(M(p), &d); }, {1, 1, 0}},
        {"ax_SetModelFilePtrToRead", [&](AX_ELEMENT* p) { return ax_SetModelFilePtrToRead(M(p), nullptr); },
         {1, 1, 0}},
        {"ax_GetModelFilePtrToWrite", [&](AX_ELEMENT* p) { return ax_GetModelFilePtrToWrite(M(p), &pzFile); },
         {1, 1, 0}},
        {"ax_GetModelFileNameToRead", [&](AX_ELEMENT* p) { return ax_GetModelFileNameToRead(M(p), acText); },
         {99, 99, 0}},
        {"ax_SetModelFileNameToWrite", [&](AX_ELEMENT* p) { return ax_SetModelFileNameToWrite(M(p), "out"); },
         {99, 99, 0}},
        {"ax_GetModelTopFuncName", [&](AX_ELEMENT* p) { return ax_GetModelTopFuncName(M(p), acText); }, {99, 99, 0}},
        {"ax_GetModelKernelRecord", [&](AX_ELEMENT* p) { return ax_GetModelKernelRecord(M(p), 0, acText); },
         {99, 99, 0}},
        {"ax_GetModelNewTopAssemblyName",
         [&](AX_ELEMENT* p) { return ax_GetModelNewTopAssemblyName(M(p), acText); }, {99, 99, 0}},
        {"ax_GetModelQox3Model", [&](AX_ELEMENT* p) { return ax_GetModelQox3Model(M(p), &pzSession); }, {99, 99, 0}},
        {"ax_GetModelCachedPropertyMeaningCode",
         [&](AX_ELEMENT* p) { return ax_GetModelCachedPropertyMeaningCode(M(p), 1, &i1); }, {99, 99, 0}},
        // Properties: the model that lost its format-3 model has none.
        {"ax_GetModelOrgUnit", [&](AX_ELEMENT* p) { return ax_GetModelOrgUnit(M(p), &d); }, {99, 99, 99}},
        {"ax_GetModelNumExecution", [&](AX_ELEMENT* p) { return ax_GetModelNumExecution(M(p), &i1); },
         {99, 99, 99}},
        {"ax_GetModelTolCoincOrg", [&](AX_ELEMENT* p) { return ax_GetModelTolCoincOrg(M(p), &d); }, {99, 99, 99}},
        {"ax_SetModelTolCoincOrg", [&](AX_ELEMENT* p) { return ax_SetModelTolCoincOrg(M(p), 0.1); }, {99, 99, 99}},
        {"ax_GetModelOrgFileVer",
         [&](AX_ELEMENT* p) { return ax_GetModelOrgFileVer(M(p), &i1, nullptr, nullptr, nullptr); }, {99, 99, 99}},
        // The removers.
        {"ax_SetModelShortestCurve (removes)",
         [&](AX_ELEMENT* p) { return ax_SetModelShortestCurve(M(p), 1e20); }, {99, 99, 99}},
        {"ax_SetModelOrgCadVer (removes)", [&](AX_ELEMENT* p) { return ax_SetModelOrgCadVer(M(p), 0, 0, 0, 0); },
         {99, 99, 99}},
        {"ax_GetModelAttrIndex", [&](AX_ELEMENT* p) { return ax_GetModelAttrIndex(M(p), &pzTable); }, {1, 1, 0}},
        {"ax_GetModelElementIndexTable",
         [&](AX_ELEMENT* p) { return ax_GetModelElementIndexTable(M(p), AX_TYPE_ATTRIBUTE, &pzTable); }, {8, 8, 0}},
        {"ax_GetModelAllBody", [&](AX_ELEMENT* p) { return ax_GetModelAllBody(M(p), &n, nullptr); }, {1, 1, 0}},
        {"ax_GetModelFirstAssembly", [&](AX_ELEMENT* p) { return ax_GetModelFirstAssembly(M(p), &pzFirst); },
         {1, 1, 0}},
    };
    // The body stands for the other kind, the lone model for the gone one.
    Run(vzCase, pzBody, pzLone);
    // Freed only after Run, whose calls still use the record.
    EXPECT_EQ(0, ax_FreeModel(&pzLone));
}

TEST_F(BadHandleTest, BodyFamily)
{
    // Gone: a body whose comp rep has been deleted from its component.
    _AX_BODY* pzGone = MakeBody(nullptr);
    // This comp rep gets a type name and an id like a usable one, so that its being deleted is
    // what sets it apart.
    KxmSmartPtr<mox::KxmCompRep> pzDeleted = Make<mox::KxmCompRep>();
    pzDeleted->SetCompRepTypeName("brep");
    pzDeleted->SetElementIdForMoxInternalUse(3);
    // Checks the premise of the third column. If the comp rep counted as alive, the codes expected
    // for the gone body would say nothing about a deleted one.
    ASSERT_TRUE(pzDeleted->IsDeletedObject());
    // The body record itself stays intact; only what it is paired with is gone. Calls that stop at
    // the record therefore succeed, and calls that go on to the comp rep fail.
    KxmBodyOf(pzGone)->SetPairCompRep(pzDeleted);
    double d = 0;
    int32_t i = 0;
    int n = 0;
    char acText[AX_FILE_NAME_SIZE];
    void* pv = nullptr;
    AX_INDEX_TABLE* pzTable = nullptr;
    AX_ELEMENT* pzOut = nullptr;
    // Stays a plain pointer, since ax_GetBodyMeshN takes the address of one; the other object
    // outputs are smart pointers.
    mox::KxmPolygonVolume* pzMesh = nullptr;
    KxmSmartPtr<mox::KxmBody> pzKxmBody;
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    // Lets the model record be passed as a body, unchecked, as the model family does the reverse.
    auto B = [](AX_ELEMENT* p) { return reinterpret_cast<_AX_BODY*>(p); };
    // The refusal code depends on the function: 1, 99, 5 or 11. The gone body can have a code of
    // its own, as in ax_GetBodyOutputFileSeek, which gives 1 for the first two handles and 3 for
    // the third, or ax_GetBodyMaxElementIndex with 11 and then 2. The first three rows carry the
    // quiet flag. ax_GetBodyNext returns a pointer, which its lambda turns into 0 for null, so its
    // three zeros mean null each time.
    const std::vector<BadHandleCase> vzCase = {
        {"ax_GetBodyType", [&](AX_ELEMENT* p) { return ax_GetBodyType(B(p), &i); }, {1, 1, 0}, true},
        {"ax_SetBodyType", [&](AX_ELEMENT* p) { return ax_SetBodyType(B(p), 2); }, {1, 1, 0}, true},
        {"ax_GetBodyDummy", [&](AX_ELEMENT* p) { return ax_GetBodyDummy(B(p), 0, &i); }, {1, 1, 0}, true},
        {"ax_GetBodyInputFileType", [&](AX_ELEMENT* p) { return ax_GetBodyInputFileType(B(p), &i); }, {1, 1, 0}},
        {"ax_GetBodyOutputFileSeek", [&](AX_ELEMENT* p) { return ax_GetBodyOutputFileSeek(B(p), &i); }, {1, 1, 3}},
        {"ax_GetBodyInputFileName", [&](AX_ELEMENT* p) { return ax_GetBodyInputFileName(B(p), acText); },
         {99, 99, 99}},
        {"ax_GetBodyTempFileName", [&](AX_ELEMENT* p) { return ax_GetBodyTempFileName(B(p), acText); },
         {99, 99, 99}},
        {"ax_GetBodyTempFileType", [&](AX_ELEMENT* p) { return ax_GetBodyTempFileType(B(p), &i); }, {99, 99, 99}},
        {"ax_GetBodyCrvDataFileName", [&](AX_ELEMENT* p) { return ax_GetBodyCrvDataFileName(B(p), acText); },
         {99, 99, 0}},
        {"ax_SetBodySrfDataFileName", [&](AX_ELEMENT* p) { return ax_SetBodySrfDataFileName(B(p), ""); },
         {99, 99, 0}},
        {"ax_RemoveBodyTempDataFiles", [&](AX_ELEMENT* p) { return ax_RemoveBodyTempDataFiles(B(p)); }, {99, 99, 0}},
        {"ax_GetBodyPreviewFacetNum", [&](AX_ELEMENT* p) { return ax_GetBodyPreviewFacetNum(B(p), &i); }, {1, 1, 0}},
        {"ax_GetBodyPreviewFacet", [&](AX_ELEMENT* p) { return ax_GetBodyPreviewFacet(B(p), 0, &pv); }, {1, 1, 0}},
        {"ax_GetBodyTolCoinc", [&](AX_ELEMENT* p) { return ax_GetBodyTolCoinc(B(p), &d); }, {1, 1, 0}},
        {"ax_SetBodyTolFit", [&](AX_ELEMENT* p) { return ax_SetBodyTolFit(B(p), 0.1); }, {1, 1, 0}},
        {"ax_GetBodyOrgUnit", [&](AX_ELEMENT* p) { return ax_GetBodyOrgUnit(B(p), &d); }, {1, 1, 0}},
        {"ax_SetBodyWeightUnit", [&](AX_ELEMENT* p) { return ax_SetBodyWeightUnit(B(p), 1.0); }, {99, 99, 0}},
        {"ax_GetBodyTolCoincOrg", [&](AX_ELEMENT* p) { return ax_GetBodyTolCoincOrg(B(p), &d); }, {1, 1, 0}},
        {"ax_GetBodyMeshN", [&](AX_ELEMENT* p) { return ax_GetBodyMeshN(B(p), &pzMesh); }, {1, 1, 99}},
        {"ax_GetBodyKxmBody", [&](AX_ELEMENT* p) { return ax_GetBodyKxmBody(B(p), &pzKxmBody); }, {99, 99, 0}},
        {"ax_GetBodyQox3Occurrence", [&](AX_ELEMENT* p) { return ax_GetBodyQox3Occurrence(B(p), &pzOcc); },
         {99, 99, 0}},
        {"ax_IsBodyRequireToCnvAttributeToV2",
         [&](AX_ELEMENT* p) { return ax_IsBodyRequireToCnvAttributeToV2(B(p), &n); }, {99, 99, 0}},
        {"ax_GetBodyVertexIndex", [&](AX_ELEMENT* p) { return ax_GetBodyVertexIndex(B(p), &pzTable); }, {1, 1, 0}},
        {"ax_GetElementIndexTableStored",
         [&](AX_ELEMENT* p) { return ax_GetElementIndexTableStored(B(p), AX_TYPE_FACE, &pzTable); }, {5, 5, 0}},
        {"ax_FreeIndexInBody", [&](AX_ELEMENT* p) { return ax_FreeIndexInBody(B(p)); }, {1, 1, 0}},
        // The tables of the gone body are not alive.
        {"ax_GetBodyMaxElementIndex",
         [&](AX_ELEMENT* p) { return ax_GetBodyMaxElementIndex(B(p), AX_TYPE_EDGE, &i); }, {11, 11, 2}},
        {"ax_GetBodyMaxElementIndexStored",
         [&](AX_ELEMENT* p) { return ax_GetBodyMaxElementIndexStored(B(p), AX_TYPE_EDGE, &i); }, {1, 1, 0}},
        {"ax_GetBodyVertexNum", [&](AX_ELEMENT* p) { return ax_GetBodyVertexNum(B(p), &n); }, {1, 1, 0}},
        {"ax_GetBodyFirstFace", [&](AX_ELEMENT* p) { return ax_GetBodyFirstFace(B(p), &pzOut); }, {1, 1, 0}},
        {"ax_GetBodyAllAttribute", [&](AX_ELEMENT* p) { return ax_GetBodyAllAttribute(B(p), &n, nullptr); },
         {1, 1, 0}},
        {"ax_GetNextBodyInModel", [&](AX_ELEMENT* p) { return ax_GetNextBodyInModel(B(p), &pzOut); }, {1, 1, 0}},
        {"ax_GetBodyNext (null is the answer)",
         [&](AX_ELEMENT* p) { return ax_GetBodyNext(B(p)) == nullptr ? 0 : 1; }, {0, 0, 0}},
        {"ax_GetElementPropertyOwner",
         [&](AX_ELEMENT* p) {
             // The owner lives inside the lambda, so a reference obtained is released after each
             // call. This row and ax_setidx take any element, so the model is no wrong kind for
             // them and gives 0. A gone body has no property owner and gives 99, yet its index can
             // still be set.
             KxmSmartPtr<mox::KxmElement> pzOwner;
             return ax_GetElementPropertyOwner(p, &pzOwner);
         },
         {99, 0, 99}},
        {"ax_setidx", [&](AX_ELEMENT* p) { return ax_setidx(p, 7); }, {1, 0, 0}},
    };
    // The other kind: the model record.
    Run(vzCase, m_pzModel, pzGone);
    // Undoes the pairing before the fixture tears down, so the body does not go into its release
    // still paired with a deleted comp rep.
    KxmBodyOf(pzGone)->SetPairCompRep(nullptr);
}

TEST_F(BadHandleTest, AssemblyFamily)
{
    // Gone: an assembly that let go of its object-model twin.
    _AX_ASSEMBLY* pzGone = MakeAssembly();
    // Setting a null twin detaches the object the assembly was made with, while the record and its
    // attribute table remain. The fixture still frees the record: its TearDown skips the unpairing
    // when there is no twin.
    ASSERT_EQ(0, ax_SetAssemblyKxmAssembly(pzGone, KxmSmartPtr<mox::KxmAssembly>()));
    int32_t i = 0;
    int n = 0;
    char acText[AX_FILE_NAME_SIZE];
    // Receives the type of the parents in ax_GetAssemblyParentData; like the other outputs it is
    // not looked at.
    unsigned char ucType = 0;
    AX_INDEX_TABLE* pzTable = nullptr;
    AX_ELEMENT* pzOut = nullptr;
    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    KxmSmartPtr<mox::KxmComponent> pzComp;
    // The model record passes through this cast as the wrong kind of record.
    auto A = [](AX_ELEMENT* p) { return reinterpret_cast<_AX_ASSEMBLY*>(p); };
    // Without its twin the assembly still answers 0 where the record or its attribute table is
    // enough, and also for the twin and the occurrence themselves. The component, the names and
    // the dummy value give 99. The child, transformed and parent lists must fail, but with any
    // code. The two overloads of ax_GetAssemblyName differ for a null handle: the long one gives
    // 1, the short one 99.
    const std::vector<BadHandleCase> vzCase = {
        {"ax_GetAssemblyKxmAssembly", [&](AX_ELEMENT* p) { return ax_GetAssemblyKxmAssembly(A(p), &pzKxmAssembly); },
         {99, 99, 0}},
        {"ax_GetAssemblyQox3Occurrence",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyQox3Occurrence(A(p), &pzOcc); }, {99, 99, 0}},
        {"ax_GetAssemblyQox3Component",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyQox3Component(A(p), &pzComp); }, {99, 99, 99}},
        {"ax_GetAssemblyName", [&](AX_ELEMENT* p) { return ax_GetAssemblyName(A(p), 80, &n, acText); },
         {1, 1, 99}},
        {"ax_GetAssemblyName (short)", [&](AX_ELEMENT* p) { return ax_GetAssemblyName(A(p), acText); },
         {99, 99, 99}},
        {"ax_GetAssemblyDummy", [&](AX_ELEMENT* p) { return ax_GetAssemblyDummy(A(p), 0, &i); }, {1, 1, 99}},
        {"ax_GetAssemblyChildInstance",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyChildInstance(A(p), &n, nullptr); }, {1, 1, kAnyFailure}},
        {"ax_GetAssemblyTransformedInstance",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyTransformedInstance(A(p), &n, nullptr); },
         {1, 1, kAnyFailure}},
        {"ax_GetAssemblyChildData",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyChildData(A(p), &n, nullptr, nullptr); }, {1, 1, kAnyFailure}},
        {"ax_GetAssemblyParentData",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyParentData(A(p), &ucType, &n, nullptr); }, {1, 1, kAnyFailure}},
        {"ax_IsTopAssembly", [&](AX_ELEMENT* p) { return ax_IsTopAssembly(A(p), &n); }, {1, 1, 0}},
        {"ax_GetAssemblyAllAttribute",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyAllAttribute(A(p), &n, nullptr); }, {1, 1, 0}},
        {"ax_GetAssemblyFirstAttribute",
         [&](AX_ELEMENT* p) { return ax_GetAssemblyFirstAttribute(A(p), &pzOut); }, {1, 1, 0}},
        {"ax_GetAssemblyAttrIndex", [&](AX_ELEMENT* p) { return ax_GetAssemblyAttrIndex(A(p), &pzTable); },
         {1, 1, 0}},
        {"ax_GetAssyElementIndexTable",
         [&](AX_ELEMENT* p) { return ax_GetAssyElementIndexTable(A(p), AX_TYPE_ATTRIBUTE, &pzTable); }, {8, 8, 0}},
    };
    // The model record is the other kind here, as in the body family.
    Run(vzCase, m_pzModel, pzGone);
}

TEST_F(BadHandleTest, InstanceFamily)
{
    AX_ELEMENT* pzInstance = nullptr;
    // The handle comes back pinned, which Kill checks before it deletes the object. No extra lock
    // is needed here, unlike for the attribute in the next test.
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    // The pointer keeps its value but now names a header without an object. The fixture holds that
    // header until TearDown unlocks it, so both runs below can use it.
    AX_ELEMENT* pzGone = Kill(pzInstance);
    // Held to the end of the test so that the vertex and its header stay alive while the handle is
    // in use.
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    int32_t i = 0;
    int n = 0;
    // Sixteen numbers, enough for the 4 by 4 matrix; the shorter outputs such as the colour and
    // the opacity use the same array.
    double ad[16];
    char acText[AX_FILE_NAME_SIZE];
    unsigned char ucType = 0;
    AX_ELEMENT* pzOut = nullptr;
    // Has nothing to free afterwards, as ax_GetInstanceParents is expected to fail for each
    // handle.
    AX_ELEMENT** apzOut = nullptr;
    AX_MATERIAL_COLOR zColor{};
    KxmSmartPtr<mox::KxmOccInst> pzOccInst;
    // The three codes of a row are equal, unlike in the families before. An instance handle is an
    // object header, so once the object is gone no record is left to answer from. The code still
    // depends on the function: 1, 2, 3 or 99.
    const std::vector<BadHandleCase> vzCase = {
        {"ax_GetInstanceQox3OccInst", [&](AX_ELEMENT* p) { return ax_GetInstanceQox3OccInst(p, &pzOccInst); },
         {99, 99, 99}},
        {"ax_GetInstanceContent", [&](AX_ELEMENT* p) { return ax_GetInstanceContent(p, &ucType, &pzOut); },
         {1, 1, 1}},
        {"ax_GetInstanceParent", [&](AX_ELEMENT* p) { return ax_GetInstanceParent(p, &pzOut); }, {2, 2, 2}},
        {"ax_GetInstanceParents", [&](AX_ELEMENT* p) { return ax_GetInstanceParents(p, &n, &apzOut); }, {3, 3, 3}},
        {"ax_GetInstanceName", [&](AX_ELEMENT* p) { return ax_GetInstanceName(p, 80, &n, acText); }, {1, 1, 1}},
        {"ax_GetInstanceName (short)", [&](AX_ELEMENT* p) { return ax_GetInstanceName(p, acText); }, {99, 99, 99}},
        {"ax_GetInstanceMatrix44", [&](AX_ELEMENT* p) { return ax_GetInstanceMatrix44(p, ad); }, {1, 1, 1}},
        {"ax_GetInstanceMatrix", [&](AX_ELEMENT* p) { return ax_GetInstanceMatrix(p, ad); }, {1, 1, 1}},
        {"ax_GetInstanceData", [&](AX_ELEMENT* p) { return ax_GetInstanceData(p, &pzOut, acText, ad); }, {1, 1, 1}},
        {"ax_GetInstanceDispAttr", [&](AX_ELEMENT* p) { return ax_GetInstanceDispAttr(p, 0, &i); }, {1, 1, 1}},
        {"ax_GetInstanceDummy", [&](AX_ELEMENT* p) { return ax_GetInstanceDummy(p, 0, &i); }, {1, 1, 1}},
        {"ax_GetInstanceMaterialColor",
         [&](AX_ELEMENT* p) { return ax_GetInstanceMaterialColor(p, &zColor, &n); }, {99, 99, 99}},
        {"ax_GetInstanceMaterialColorRgb",
         [&](AX_ELEMENT* p) { return ax_GetInstanceMaterialColorRgb(p, ad, &n); }, {99, 99, 99}},
        {"ax_GetInstanceOpacity", [&](AX_ELEMENT* p) { return ax_GetInstanceOpacity(p, ad, &n); }, {99, 99, 99}},
    };
    // The other kind: a vertex's header, and the model's plain record.
    Run(vzCase, HandleOf(pzVertex.Get()), pzGone);
    // The first run used a true object header of another class. This one passes a record that is
    // no object header at all, so the accessor has to reject it before treating it as one. The
    // null and gone handles are simply repeated.
    Run(vzCase, m_pzModel, pzGone);
}

TEST_F(BadHandleTest, AttributeFamily)
{
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    mox::MogCreateAttribute(26, m_pzSession->GetModelComponent(), &pzAttr);
    // The return code of the creation is not looked at, so this check is what stops the test when
    // no attribute was made.
    ASSERT_FALSE(pzAttr.IsNull());
    AX_ELEMENT* pzHandle = HandleOf(pzAttr.Get());
    // The lock must come before the smart pointer lets go. It pins the header, which Kill expects
    // to be locked and which has to outlast the attribute. These are the steps of DeadHandle,
    // written out because the attribute comes from MogCreateAttribute and not from Make.
    reinterpret_cast<mox::KxmObjectHeader*>(pzHandle)->Lock();
    pzAttr = nullptr;
    // Deletes the attribute for good and leaves its header to the fixture, which unlocks it in
    // TearDown.
    AX_ELEMENT* pzGone = Kill(pzHandle);
    // A live object of another class, so a refusal of its handle can only be due to its kind.
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    int i = 0;
    int n = 0;
    char acText[AX_FILE_NAME_SIZE];
    // Starts as null so that the check at the end can tell whether a failed call wrote to it.
    char* acAll = nullptr;
    unsigned char ucType = 0;
    AX_ELEMENT* pzOut = nullptr;
    KxmSmartPtr<mox::KxmAttribute> pzQox3;
    mox::KxmGenericRUHListRelation* pzRelation = nullptr;
    // As with instances, a row has one code for all three handles, since nothing of the attribute
    // is left outside the deleted object. Type, lengths, owner and element list give 1; the data
    // readers, the attribute itself, its layer and its use relation give 99. The last two rows
    // accept any nonzero code.
    const std::vector<BadHandleCase> vzCase = {
        {"ax_GetAttrType", [&](AX_ELEMENT* p) { return ax_GetAttrType(p, &i); }, {1, 1, 1}},
        {"ax_GetAttrDataLen", [&](AX_ELEMENT* p) { return ax_GetAttrDataLen(p, &i); }, {1, 1, 1}},
        {"ax_GetAttrAllocLen", [&](AX_ELEMENT* p) { return ax_GetAttrAllocLen(p, &i); }, {1, 1, 1}},
        {"ax_CopyAttrData", [&](AX_ELEMENT* p) { return ax_CopyAttrData(p, 0, acText); }, {99, 99, 99}},
        {"ax_GetAttrData", [&](AX_ELEMENT* p) { return ax_GetAttrData(p, 0, &acAll); }, {99, 99, 99}},
        {"ax_GetAttrData2", [&](AX_ELEMENT* p) { return ax_GetAttrData2(p, 0, 10, acText); }, {99, 99, 99}},
        {"ax_GetAttrOwner", [&](AX_ELEMENT* p) { return ax_GetAttrOwner(p, &ucType, &pzOut); }, {1, 1, 1}},
        {"ax_GetAttrAllElements", [&](AX_ELEMENT* p) { return ax_GetAttrAllElements(p, &n, nullptr); }, {1, 1, 1}},
        {"ax_GetAttrQox3Attribute", [&](AX_ELEMENT* p) { return ax_GetAttrQox3Attribute(p, &pzQox3); },
         {99, 99, 99}},
        {"ax_GetAttrQOX3Layer", [&](AX_ELEMENT* p) { return ax_GetAttrQOX3Layer(p, &i, &n); }, {99, 99, 99}},
        {"ax_GetAtuQox3AttrUse", [&](AX_ELEMENT* p) { return ax_GetAtuQox3AttrUse(p, &pzRelation); },
         {99, 99, 99}},
        {"ax_GetAtuAttribute", [&](AX_ELEMENT* p) { return ax_GetAtuAttribute(p, &pzOut); },
         {kAnyFailure, kAnyFailure, kAnyFailure}},
        {"ax_GetAttrNextInModel", [&](AX_ELEMENT* p) { return ax_GetAttrNextInModel(p, &pzOut); },
         {kAnyFailure, kAnyFailure, kAnyFailure}},
    };
    Run(vzCase, HandleOf(pzVertex.Get()), pzGone);
    // Repeats the table with a plain record in place of an object header, as the instance family
    // does.
    Run(vzCase, m_pzModel, pzGone);
    // ax_GetAttrData ran six times, three handles in each of two runs, and none of the refused
    // calls may have set the pointer. A caller could otherwise take it for attribute data.
    EXPECT_EQ(nullptr, acAll);
}

} // namespace
