// The body family: where a body's data lie, its comp-rep properties, its
// preview facets and mesh, its lists and its neighbours in the model.
#include "vuq_access/model_data/ax_BodyData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileName.h"
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/TestDir.h"
#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

// Unloaded content whose file holds neutral-format-3 data (which keep the
// elements' persistent ids) or legacy body records (which cannot).
class TstUnloadedData : public mox::KxmCompRepUnloadedData {
public:
    // The flag is the one thing the two kinds of test data differ in: ax_GetBodyTempFileType is
    // expected to give 1 for false and 2 for true.
    explicit TstUnloadedData(bool bQox3) : m_bQox3(bQox3) {}
    bool CanKeepPersistId() const override { return m_bQox3; }
    // Loading and saving do nothing, because the test hands in paths at which no file is ever
    // created.
    void OnLoad(const KxmSmartPtr<mox::KxmCompRep>&) override {}
    void OnSave(const KxmSmartPtr<mox::KxmCompRep>&) override {}
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override { return nullptr; }

private:
    bool m_bQox3;
};

// Most tests here write the fields of the record directly and read them through the getters, or
// the reverse, so that a getter and its setter cannot agree on the same mistake. The file removal
// tests do without this fixture and build a bare record of their own.
class BodyDataTest : public axtest::AccessFixture {
protected:
    // Copies a name into a record field past the setters, which would refuse several of the names
    // the getter tests need. The array reference admits only a field of the full size.
    static void StoreName(char (&acField)[AX_FILE_NAME_SIZE], const std::string& strName)
    {
        // Strictly less, so that the terminator fits: 259 bytes is the longest name for a field of
        // 260. A failing ASSERT leaves just this helper; the calling test runs on.
        ASSERT_LT(strName.size(), sizeof(acField));
        // The extra byte is the terminator; without it the rest of a longer earlier name would
        // stay attached.
        std::memcpy(acField, strName.c_str(), strName.size() + 1);
    }
};

TEST_F(BodyDataTest, TheFileTypeDecidesBetweenSeekAndSeparatedName)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    // Position and name are both filled in for both directions, so the file type alone decides
    // which getter answers.
    pzBody->iInputFileSeek = 4711;
    StoreName(pzBody->acInputFileName, "part_3.qox_bdy");
    pzBody->iOutputFileSeek = 12;
    StoreName(pzBody->acOutputFileName, "out_3.qox_bdy");
    int32_t iSeek = -1;
    char acName[AX_FILE_NAME_SIZE];

    // Type 1: in the model's file at a position.
    pzBody->iInputFileType = 1;
    pzBody->iOutputFileType = 1;
    ASSERT_EQ(0, ax_GetBodyInputFileSeek(pzBody, &iSeek));
    EXPECT_EQ(4711, iSeek);
    ASSERT_EQ(0, ax_GetBodyOutputFileSeek(pzBody, &iSeek));
    EXPECT_EQ(12, iSeek);
    // The name is present in the record and still refused, because the type says the data lie in
    // the model's file.
    EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
    EXPECT_TRUE(log.Has("ax_GetBodyInputFileName", "The file is not separated."));
    EXPECT_EQ(99, ax_GetBodyOutputFileName(pzBody, acName));

    // Type 2: a file of its own.
    pzBody->iInputFileType = 2;
    pzBody->iOutputFileType = 2;
    log.Clear();
    // The seek getters refuse with 3 and the name getters with 99, although both record the same
    // text.
    EXPECT_EQ(3, ax_GetBodyInputFileSeek(pzBody, &iSeek));
    EXPECT_TRUE(log.Has("ax_GetBodyInputFileSeek", "The file is not separated."));
    ASSERT_EQ(0, ax_GetBodyInputFileName(pzBody, acName));
    EXPECT_STREQ("part_3.qox_bdy", acName);
    ASSERT_EQ(0, ax_GetBodyOutputFileName(pzBody, acName));
    EXPECT_STREQ("out_3.qox_bdy", acName);
    int32_t iType = 0;
    ASSERT_EQ(0, ax_GetBodyInputFileType(pzBody, &iType));
    EXPECT_EQ(2, iType);
    // Neither.
    pzBody->iInputFileType = 0;
    // Only the input type changes; the output type is still 2. The two directions are judged
    // separately, so the input getters alone are asked here.
    EXPECT_EQ(3, ax_GetBodyInputFileSeek(pzBody, &iSeek));
    EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
}

// Names and positions come from a file: they must stay beside the model's
// file and inside it.
TEST_F(BodyDataTest, SeparatedNamesAndSeeksFromAFileAreConfined)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    // Type 2 lets the getter get as far as the name check; with another type it would return the
    // same 99 earlier, for a different reason.
    pzBody->iInputFileType = 2;
    // A way up, an absolute path, a subdirectory, the two directory names, an empty name and a
    // drive path. The last one uses backslashes, which must count as separators on a platform with
    // slashes too.
    const char* aacBad[] = {"../outside.qox_bdy", "/etc/passwd", "sub/part.qox_bdy", "..", ".", "",
                            "c:\\temp\\part.qox_bdy"};
    for (const char* ac : aacBad) {
        SCOPED_TRACE(ac);
        StoreName(pzBody->acInputFileName, ac);
        char acName[AX_FILE_NAME_SIZE];
        // A known text in the buffer shows that a refusal writes nothing, not even an empty
        // string.
        std::strcpy(acName, "kept");
        log.Clear();
        EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
        // The code 99 also stands for a wrong file type, so the message is what proves that the
        // name was refused.
        EXPECT_TRUE(log.Has("ax_GetBodyInputFileName", "Invalid separated file name"));
        EXPECT_STREQ("kept", acName);
    }
    // Back to type 1, so that the call passes the type check (3) and is stopped by the sign of the
    // position (4).
    pzBody->iInputFileType = 1;
    pzBody->iInputFileSeek = -20;
    // The 5 must survive: the output is written only on success.
    int32_t iSeek = 5;
    EXPECT_EQ(4, ax_GetBodyInputFileSeek(pzBody, &iSeek));
    EXPECT_EQ(5, iSeek);
}

TEST_F(BodyDataTest, LongSeparatedNamesAreWarnedOrRefused)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    pzBody->iOutputFileType = 2;
    // 100 bytes: returned whole with a warning of 100 - 79 = 21.
    const std::string str100(100, 'p');
    StoreName(pzBody->acOutputFileName, str100);
    char acName[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_GetBodyOutputFileName(pzBody, acName));
    EXPECT_EQ(str100, acName);
    ASSERT_TRUE(log.Has("ax_GetBodyOutputFileName", "Warning: Check bytes owerwrite"));
    // Top() is read for the code of the warning, which carries the excess and not an error number;
    // the call itself has returned 0.
    EXPECT_EQ(21, static_cast<int>(QrvErrorLogScope::Top().iCode));

    // 130 characters of the ANSI code page that take two bytes each in UTF-8:
    // 260 bytes do not fit, and nothing is copied.
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // The stored name is 130 bytes and fits its field easily. It outgrows the buffer only in the
    // conversion, so the length must be checked after converting, not before.
    StoreName(pzBody->acOutputFileName, std::string(130, '\xE9'));
    std::strcpy(acName, "kept");
    log.Clear();
    EXPECT_EQ(99, ax_GetBodyOutputFileName(pzBody, acName));
    // The number is the excess with the terminator counted: 260 + 1 - 260 = 1.
    EXPECT_TRUE(log.Has("ax_GetBodyOutputFileName", "1Bytes_owerwrite"));
    EXPECT_STREQ("kept", acName);
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
}

TEST_F(BodyDataTest, TemporaryFileNameAndTypeFollowTheUnloadedData)
{
    _AX_BODY* pzBody = MakeBody();
    char acName[AX_FILE_NAME_SIZE];
    int32_t iType = -1;
    // Loaded, without a temporary file of its own: empty, type 0.
    std::strcpy(acName, "x");
    ASSERT_EQ(0, ax_GetBodyTempFileName(pzBody, acName));
    EXPECT_STREQ("", acName);
    ASSERT_EQ(0, ax_GetBodyTempFileType(pzBody, &iType));
    EXPECT_EQ(0, iType);

    // Unloaded: the data's file, its form by what the data keep.
    for (bool bQox3 : {false, true}) {
        SCOPED_TRACE(bQox3);
        _AX_BODY* pzUnloaded = MakeBody();
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzData(new TstUnloadedData(bQox3));
        pzData->SetFilePath(KxuString(bQox3 ? "/tmp/rep.qox3" : "/tmp/rep.qox2", KXU_CHARSET_ACP));
        // After this the comp rep counts as unloaded. The record's own temporary name is still
        // empty, so the getter has to take the path from the unloaded data.
        RepOf(pzUnloaded)->UnloadByUsingExistingDataForVuqInternalUse(pzData);
        ASSERT_EQ(0, ax_GetBodyTempFileName(pzUnloaded, acName));
        EXPECT_STREQ(bQox3 ? "/tmp/rep.qox3" : "/tmp/rep.qox2", acName);
        ASSERT_EQ(0, ax_GetBodyTempFileType(pzUnloaded, &iType));
        // The type follows from what the data can keep, not from the file's ending or contents:
        // true gives 2, false gives 1.
        EXPECT_EQ(bQox3 ? 2 : 1, iType);
    }

    // A temporary file of its own wins.
    StoreName(pzBody->acTempFileName, "own.tmp");
    ASSERT_EQ(0, ax_GetBodyTempFileName(pzBody, acName));
    EXPECT_STREQ("own.tmp", acName);
    ASSERT_EQ(0, ax_GetBodyTempFileType(pzBody, &iType));
    EXPECT_EQ(0, iType);

    QrvErrorLogScope log;
    // The type getter asserts a B-rep comp rep, so a body with another kind fails with 99 instead
    // of reporting 0.
    _AX_BODY* pzPolygon = MakeBody("PolygonRep");
    EXPECT_EQ(99, ax_GetBodyTempFileType(pzPolygon, &iType));
    EXPECT_TRUE(log.Raised("pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE"));
    // A body without any comp rep and without a temporary name of its own is a failure, not a
    // loaded body with an empty name.
    EXPECT_EQ(99, ax_GetBodyTempFileName(MakeBody(nullptr), acName));
}

// A body's units live on its comp rep: written through the body, read
// through the comp rep, and the other way round.
TEST_F(BodyDataTest, UnitsAreCompRepProperties)
{
    _AX_BODY* pzBody = MakeBody();
    // Each row ties a property key to the functions that must reach it. "$LengthUnit" stands twice
    // because the unit and the original unit share one value.
    const struct {
        const char* acKey;
        int (*pfGet)(const _AX_BODY*, double*);
        // Null where the header declares no setter, as for the original coincidence tolerance; the
        // loop then tests the reading side only.
        int (*pfSet)(_AX_BODY*, double);
    } aCase[] = {
        {"$LengthUnit", ax_GetBodyOrgUnit, ax_SetBodyOrgUnit},
        {"$LengthUnit", ax_GetBodyUnit, ax_SetBodyUnit},
        {"$WeightUnit", ax_GetBodyWeightUnit, ax_SetBodyWeightUnit},
        {"$MinCurveLen", ax_GetBodyShortestCurve, ax_SetBodyShortestCurve},
        {"$OrgCoincTol", ax_GetBodyTolCoincOrg, nullptr},
    };
    const KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzBody);
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKey);
        // Needed for the second "$LengthUnit" row: the first one leaves 3.5 under that key, and
        // the check for an absent property would fail.
        pzRep->RemoveProperty(c.acKey);
        // Any value other than -1.0 will do; it shows that the getter writes the -1.0 itself and
        // reports success for an absent property.
        double d = 5.0;
        ASSERT_EQ(0, c.pfGet(pzBody, &d));
        EXPECT_EQ(-1.0, d) << "absent";
        // 0.25 and 3.5 have exact binary forms, so plain equality is a fair comparison after the
        // round trip.
        pzRep->SetFloatingPointProperty(c.acKey, 0.25);
        ASSERT_EQ(0, c.pfGet(pzBody, &d));
        EXPECT_EQ(0.25, d);
        if (c.pfSet != nullptr) {
            ASSERT_EQ(0, c.pfSet(pzBody, 3.5));
            // Reading by key and not through the body's getter proves that the value reached the
            // comp rep and did not stay in the record.
            double dByKey = 0.0;
            ASSERT_TRUE(pzRep->GetFloatingPointProperty(c.acKey, &dByKey));
            EXPECT_EQ(3.5, dByKey);
        }
    }
    // A body without comp rep yet keeps them in its record.
    _AX_BODY* pzBare = MakeBody(nullptr);
    // Set as the unit and read back as the original unit: the two are one value in the record as
    // well.
    ASSERT_EQ(0, ax_SetBodyUnit(pzBare, 2.0));
    double d = 0.0;
    ASSERT_EQ(0, ax_GetBodyOrgUnit(pzBare, &d));
    EXPECT_EQ(2.0, d);
    // The record has no place for this one, so without a comp rep it reads as absent, with
    // success.
    ASSERT_EQ(0, ax_GetBodyTolCoincOrg(pzBare, &d));
    EXPECT_EQ(-1.0, d);
}

TEST_F(BodyDataTest, PreviewFacetsTypeDummiesAndTheConversionFlag)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    void* pFacet = pzBody;
    // Ten is a valid count but not a valid index: the slots run from 0 to 9.
    EXPECT_EQ(-1, ax_GetBodyPreviewFacet(pzBody, 10, &pFacet));
    EXPECT_TRUE(log.Has("ax_GetBodyPreviewFacet", "Out of Range"));
    EXPECT_EQ(-1, ax_GetBodyPreviewFacet(pzBody, -1, &pFacet));
    // The body's address serves merely as a recognisable pointer. Index 9 is the last slot.
    ASSERT_EQ(0, ax_SetBodyPreviewFacet(pzBody, 9, pzBody));
    ASSERT_EQ(0, ax_GetBodyPreviewFacet(pzBody, 9, &pFacet));
    EXPECT_EQ(static_cast<void*>(pzBody), pFacet);
    // A count from a file outside 0..10 is refused, never used to index.
    int32_t n = 0;
    // The setter refuses 11 with -1, while the getter answers a bad stored count with 3; callers
    // cannot test for one code in both directions.
    EXPECT_EQ(-1, ax_SetBodyPreviewFacetNum(pzBody, 11));
    ASSERT_EQ(0, ax_SetBodyPreviewFacetNum(pzBody, 10));
    ASSERT_EQ(0, ax_GetBodyPreviewFacetNum(pzBody, &n));
    EXPECT_EQ(10, n);
    // Written past the setter, as a damaged file could leave it. The getter must refuse it and
    // leave the 10 from the call before in the output.
    pzBody->nPreviewFacet = 1000;
    EXPECT_EQ(3, ax_GetBodyPreviewFacetNum(pzBody, &n));
    EXPECT_EQ(10, n);

    // The second and last of the two integers, so the next index, 2, is the first one refused.
    pzBody->aiDummy[1] = 42;
    int32_t iValue = 0;
    ASSERT_EQ(0, ax_GetBodyDummy(pzBody, 1, &iValue));
    EXPECT_EQ(42, iValue);
    EXPECT_EQ(2, ax_GetBodyDummy(pzBody, 2, &iValue));
    EXPECT_EQ(1, ax_GetBodyDummy(nullptr, 0, &iValue));
    ASSERT_EQ(0, ax_SetBodyType(pzBody, 3));
    ASSERT_EQ(0, ax_GetBodyType(pzBody, &iValue));
    EXPECT_EQ(3, iValue);

    int bRequire = -1;
    // The -1 beforehand shows that the 0 of a new body is really written.
    ASSERT_EQ(0, ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bRequire));
    EXPECT_EQ(0, bRequire);
    EXPECT_EQ(99, ax_IsBodyRequireToCnvAttributeToV2(pzBody, nullptr));
    EXPECT_TRUE(log.Raised("pbRequire != 0"));
}

TEST_F(BodyDataTest, TheMeshIsTheOnePolygonVolumeOfTheBrepCompRep)
{
    _AX_BODY* pzBody = MakeBody();
    // A non-null pattern that is never dereferenced; the call has to overwrite it with null when
    // the comp rep has no volume.
    mox::KxmPolygonVolume* pzMesh = reinterpret_cast<mox::KxmPolygonVolume*>(0x1);
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh) << "no volume";
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = Make<mox::KxmPolygonVolume>();
    // The getter looks for volumes in the scope of the comp rep, so adding one there is all that
    // ties it to the body.
    RepOf(pzBody)->GetCompRepScope()->AddChildElement(pzVolume);
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzMesh));
    // The very same object comes back, not a copy. The raw pointer holds no reference, so it is
    // good only as long as the comp rep keeps the volume.
    EXPECT_EQ(pzVolume.Get(), pzMesh);

    // Two volumes cannot be handed out as one mesh until they are combined.
    QrvErrorLogScope log;
    // Both volumes are empty, without a default or mesh set, so there is nothing to combine and
    // the call ends in 99.
    RepOf(pzBody)->GetCompRepScope()->AddChildElement(Make<mox::KxmPolygonVolume>());
    EXPECT_EQ(99, ax_GetBodyMeshN(pzBody, &pzMesh));
    // The output still held the first volume from the earlier call; it must be cleared on failure,
    // so that a caller ignoring the code does not use half of the mesh.
    EXPECT_EQ(nullptr, pzMesh);

    // Another kind of comp rep holds no mesh of the body; a body without one
    // fails.
    ASSERT_EQ(0, ax_GetBodyMeshN(MakeBody("PolygonRep"), &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    EXPECT_EQ(99, ax_GetBodyMeshN(MakeBody(nullptr), &pzMesh));
    EXPECT_EQ(2, ax_GetBodyMeshN(pzBody, nullptr));
}

TEST_F(BodyDataTest, NeighboursInTheModelEndWithNull)
{
    _AX_BODY* apzBody[3] = {MakeBody(), MakeBody(), MakeBody()};
    // List 31 keeps the order of insertion, and the expected neighbours below depend on it.
    for (_AX_BODY* pzBody : apzBody)
        ASSERT_EQ(0, ax_PushBack(pzBody, m_pzModel, 31));
    QrvErrorLogScope log;
    EXPECT_EQ(apzBody[1], ax_GetBodyNext(apzBody[0]));
    EXPECT_EQ(apzBody[2], ax_GetBodyNext(apzBody[1]));
    // The list closes on itself, and this function turns the step from the last body back to the
    // first into null.
    EXPECT_EQ(nullptr, ax_GetBodyNext(apzBody[2]));
    EXPECT_EQ(nullptr, ax_GetBodyPrev(apzBody[0]));
    EXPECT_EQ(apzBody[0], ax_GetBodyPrev(apzBody[1]));
    // A null body gives null without an error record, which the count below also covers.
    EXPECT_EQ(nullptr, ax_GetBodyNext(nullptr));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "the end of the list is no failure";
    AX_ELEMENT* pzOut = nullptr;
    // The lower-level function does not stop at the end: after the last body it gives the first. A
    // loop built on it must compare with its starting body, or it runs for ever.
    ASSERT_EQ(0, ax_GetNextBodyInModel(apzBody[2], &pzOut));
    EXPECT_EQ(apzBody[0], pzOut) << "the list itself is a ring";
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ax_GetModelFirstBody(m_pzModel, &pzFirst));
    EXPECT_EQ(apzBody[0], pzFirst);
    int n = 0;
    AX_ELEMENT** apzAll = nullptr;
    ASSERT_EQ(0, ax_GetModelAllBody(m_pzModel, &n, &apzAll));
    ASSERT_EQ(3, n);
    EXPECT_EQ(apzBody[2], apzAll[2]);
    // ax_free takes the address of a void pointer, hence the copy. Afterwards apzAll still holds
    // the old address and must not be used.
    void* pv = apzAll;
    ax_free(&pv);
    int fEmpty = 0;
    // The bodies leave the list again, so the model does not refer to them when the test ends.
    for (_AX_BODY* pzBody : apzBody)
        ASSERT_EQ(0, ax_RemoveFromList(pzBody, 31, &fEmpty));
}

TEST_F(BodyDataTest, CountsAndFirstsOfTheBodysLists)
{
    _AX_BODY* pzBody = MakeBody();
    int n = -1;
    // Starts as something other than null, to show that an empty list writes null and still
    // succeeds.
    AX_ELEMENT* pzFirst = pzBody;
    ASSERT_EQ(0, ax_GetBodyVertexNum(pzBody, &n));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetBodyFirstVertex(pzBody, &pzFirst));
    EXPECT_EQ(nullptr, pzFirst);
    // Holds a reference to each vertex, so that the raw handles compared below stay valid until
    // the vector is cleared.
    std::vector<KxmSmartPtr<mox::KxmBrepVertex>> vzVertex;
    for (int i = 0; i < 3; ++i) {
        vzVertex.push_back(Make<mox::KxmBrepVertex>());
        ASSERT_EQ(0, ax_PushBack(HandleOf(vzVertex.back().Get()), pzBody, 8));
    }
    ASSERT_EQ(0, ax_GetBodyVertexNum(pzBody, &n));
    EXPECT_EQ(3, n);
    ASSERT_EQ(0, ax_GetBodyFirstVertex(pzBody, &pzFirst));
    // ax_PushBack appends, so the first vertex added remains the first of the list.
    EXPECT_EQ(HandleOf(vzVertex[0].Get()), pzFirst);
    // Three vertices are in the body by now, yet the face count stays 0: each kind is counted in
    // its own list.
    ASSERT_EQ(0, ax_GetBodyFaceNum(pzBody, &n));
    EXPECT_EQ(0, n);

    // Attributes of the body's comp rep.
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    // The attribute is created on the comp rep and never put into a list by the test; the body
    // must find it through its comp rep.
    mox::MogCreateAttribute(26, RepOf(pzBody), &pzAttr);
    ASSERT_FALSE(pzAttr.IsNull());
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllAttribute(pzBody, &n, &apzAttr));
    ASSERT_EQ(1, n);
    EXPECT_EQ(HandleOf(pzAttr.Get()), apzAttr[0]);
    void* pv = apzAttr;
    // Frees the array alone. The attribute it pointed at lives on and is found again by the next
    // call.
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetBodyFirstAttribute(pzBody, &pzFirst));
    EXPECT_EQ(HandleOf(pzAttr.Get()), pzFirst);

    // The instances that place the body.
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, 38));
    // With a null array just the count is delivered, so there is nothing to free.
    ASSERT_EQ(0, ax_GetBodyInstances(pzBody, &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, ax_GetBodyFirstInstance(pzBody, &pzFirst));
    EXPECT_EQ(pzInstance, pzFirst);
    int fEmpty = 0;
    // The instance must leave the list before it is freed; otherwise the body's list would point
    // at released memory.
    ASSERT_EQ(0, ax_RemoveFromList(pzInstance, 38, &fEmpty));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
    pzAttr = nullptr;
    vzVertex.clear();

    QrvErrorLogScope log;
    // With a valid body and no output the code is 2; with no body it is 1.
    EXPECT_EQ(2, ax_GetBodyVertexNum(pzBody, nullptr));
    EXPECT_EQ(1, ax_GetBodyVertexNum(nullptr, &n));
}

TEST_F(BodyDataTest, TheFormat3OccurrenceOfTheBody)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    // A body with no paired occurrence is a success with null, not a failure.
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());
    const KxmSmartPtr<mox::KxmOccTree> pzTree = RepOf(pzBody)->GetOwnerComponent()->CreateOccTree(RepOf(pzBody));
    // Paired directly on the KxmBody, so that the getter is tested without relying on
    // ax_SetBodyQox3Occurrence.
    KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_EQ(pzTree->GetRootOccurrence().Get(), pzOcc.Get());
    // Unpaired again while pzTree is still in scope, so the body does not keep a link to an
    // occurrence of a tree that is going away.
    KxmBodyOf(pzBody)->SetPairOccurrence(nullptr);
    // The model is a genuine record of another kind. The type stored in the record has to give it
    // away before any body field is read.
    EXPECT_EQ(99, ax_GetBodyQox3Occurrence(reinterpret_cast<_AX_BODY*>(m_pzModel), &pzOcc));
    EXPECT_TRUE(log.Has("ax_GetBodyQox3Occurrence", "Invalid body"));
}

// The data files of a body are removed only inside the kernel's private
// directory; a name pointing anywhere else is refused and the file kept.
TEST(BodyDataFileRemoval, OnlyPrivateDataFilesGo)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // A zeroed record on the stack is enough here, since the removal needs only the type and the
    // two names.
    _AX_BODY zBody{};
    // Without this the zeroed record would not pass as a body, and the calls would be refused as
    // "Invalid body".
    zBody.m_eTypeSelf = AX_TYPE_BODY;

    // A victim outside, and names in the right form but the wrong place.
    const std::string strVictim = zDir.Write("CrvData_7.dat", "keep me");
    // The file name has the right form, but mode 0755 lets others enter the directory, so it does
    // not count as private.
    ASSERT_EQ(0, ::chmod(zDir.Path().c_str(), 0755));
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strVictim.c_str()));
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_RemoveBodyTempDataFiles(&zBody));
    EXPECT_TRUE(log.Has("ax_RemoveBodyTempDataFiles", "not a body data file"));
    EXPECT_EQ("keep me", QrvTestDir::Read(strVictim));
    // Now the other way round: the directory becomes private with 0700, but the name has the wrong
    // form. Name and directory must both fit before a file is removed.
    const std::string strOther = zDir.Write("notes.txt", "keep me too");
    ASSERT_EQ(0, ::chmod(zDir.Path().c_str(), 0700));
    // The surface name is still empty in these first cases, so the refusal comes from the curve
    // file alone.
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strOther.c_str()));
    EXPECT_EQ(99, ax_RemoveBodyTempDataFiles(&zBody));
    EXPECT_EQ("keep me too", QrvTestDir::Read(strOther));

    // In the private directory a link named like a data file goes itself;
    // what it points to stays.
    const std::string strLink = zDir.File("SrfData_7.dat");
    // The link has an acceptable name and place but leads to notes.txt, so removal must not follow
    // it.
    ASSERT_EQ(0, ::symlink(strOther.c_str(), strLink.c_str()));
    // The same file that was refused at first. It is accepted now because the directory has since
    // been closed to others.
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strVictim.c_str()));
    ASSERT_EQ(0, ax_SetBodySrfDataFileName(&zBody, strLink.c_str()));
    ASSERT_EQ(0, ax_RemoveBodyTempDataFiles(&zBody));
    struct stat zStat;
    // lstat looks at the link itself; failure means that its name is gone, whatever has become of
    // the target.
    EXPECT_NE(0, ::lstat(strLink.c_str(), &zStat));
    EXPECT_NE(0, ::lstat(strVictim.c_str(), &zStat));
    EXPECT_EQ("keep me too", QrvTestDir::Read(strOther));
}

// The seek setters serve a body in the main file (type 1), the name
// setters a body in a file of its own (type 2); a new body (types 0) is
// neither and refuses both.
TEST_F(BodyDataTest, SettersOfWhereTheDataLieCheckTheFileType)
{
    // One row for each file type, with the code expected from the seek setter (3 when refused) and
    // from the name setters (99 when refused).
    const struct {
        const char* acCase;
        int32_t iType;
        int iSeekRc, iNameRc;
    } aCase[] = {
        {"new body", 0, 3, 99},
        {"in the main file", 1, 0, 99},
        {"in a file of its own", 2, 3, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // A fresh log for each case, so that a refusal recorded in one row cannot satisfy the
        // check of the next.
        QrvErrorLogScope log;
        _AX_BODY* pzBody = MakeBody();
        ASSERT_EQ(0, ax_SetBodyInputFileType(pzBody, c.iType));
        ASSERT_EQ(0, ax_SetBodyOutputFileType(pzBody, c.iType));
        // The setter looks at the file type but not at the sign, so -7 is stored for type 1. The
        // output seek getter would refuse that value with 4.
        EXPECT_EQ(c.iSeekRc, ax_SetBodyOutputFileSeek(pzBody, -7));
        // When refused, the field keeps the 0 of a new body.
        EXPECT_EQ(c.iSeekRc == 0 ? -7 : 0, pzBody->iOutputFileSeek) << "any value is stored";
        EXPECT_EQ(c.iSeekRc != 0, log.Has("ax_SetBodyOutputFileSeek", "File type is not AX_SINGLE_FILE"));
        EXPECT_EQ(c.iNameRc, ax_SetBodyInputFileName(pzBody, "in_1.qox_bdy"));
        EXPECT_EQ(c.iNameRc, ax_SetBodyOutputFileName(pzBody, "out_1.qox_bdy"));
        EXPECT_EQ(c.iNameRc != 0, log.Has("ax_SetBodyInputFileName", "File type is not AX_SEPARATE_FILE"));
        EXPECT_EQ(c.iNameRc != 0, log.Has("ax_SetBodyOutputFileName", "File type is not AX_SEPARATE_FILE"));
        char acName[AX_FILE_NAME_SIZE] = "";
        if (c.iNameRc == 0) {
            ASSERT_EQ(0, ax_GetBodyInputFileName(pzBody, acName));
            EXPECT_STREQ("in_1.qox_bdy", acName);
            ASSERT_EQ(0, ax_GetBodyOutputFileName(pzBody, acName));
            EXPECT_STREQ("out_1.qox_bdy", acName);
        } else {
            // Read straight from the fields, because for these types the getters would refuse
            // before showing whether anything was stored.
            EXPECT_STREQ("", pzBody->acInputFileName);
            EXPECT_STREQ("", pzBody->acOutputFileName);
        }
    }
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_SetBodyOutputFileSeek(nullptr, 0));
    EXPECT_TRUE(log.Has("ax_SetBodyOutputFileSeek", "NULL pointer"));
    EXPECT_EQ(1, ax_SetBodyInputFileType(nullptr, 1));
    // This setter asserts its arguments, hence 99 for a null body where the two calls above return
    // 1.
    EXPECT_EQ(99, ax_SetBodyInputFileName(nullptr, "a"));
    EXPECT_TRUE(log.Raised("pzBody != 0"));
    _AX_BODY* pzBody = MakeBody();
    // Type 2 makes the name itself the reason for both refusals that follow.
    pzBody->iOutputFileType = 2;
    EXPECT_EQ(99, ax_SetBodyOutputFileName(pzBody, nullptr));
    EXPECT_TRUE(log.Raised("acName != 0"));
    // A per-body file lies beside the model's file.
    EXPECT_EQ(99, ax_SetBodyOutputFileName(pzBody, "../elsewhere.qox_bdy"));
    EXPECT_TRUE(log.Has("ax_SetBodyOutputFileName", "Invalid separated file name"));
    EXPECT_STREQ("", pzBody->acOutputFileName);
}

// Names are held in the ANSI code page in fields of 260 bytes: up to 79
// bytes quietly, 80 to 259 with a warning (code: the excess over 79), 260
// or more refused with the old name kept.
TEST_F(BodyDataTest, FileNameSettersWarnOrRefuseLongNames)
{
    // The lengths sit on either side of the two limits, 79/80 and 259/260. The warning codes
    // follow from the excess: 80 - 79 = 1 and 259 - 79 = 180.
    const struct {
        const char* acCase;
        size_t nLength;
        int iRc;
        int iWarning; // 0: none
    } aCase[] = {
        {"79 bytes", 79, 0, 0},
        {"80 bytes", 80, 0, 1},
        {"259 bytes", 259, 0, 180},
        {"260 bytes", 260, 99, 0},
    };
    const struct {
        // The third row differs from its function: ax_SetBodyTempFileName records its refusal
        // under ax_SetBodyTempFileName2, and that is the name to look for.
        const char* acSetter; // the name its refusal is recorded under
        int (*pfSet)(_AX_BODY*, const char*);
        // A pointer to the member array lets one loop check the field behind each setter,
        // independent of the getters.
        char (_AX_BODY::*pField)[AX_FILE_NAME_SIZE];
    } aSetter[] = {
        {"ax_SetBodyInputFileName", ax_SetBodyInputFileName, &_AX_BODY::acInputFileName},
        {"ax_SetBodyOutputFileName", ax_SetBodyOutputFileName, &_AX_BODY::acOutputFileName},
        {"ax_SetBodyTempFileName2", ax_SetBodyTempFileName, &_AX_BODY::acTempFileName},
    };
    for (const auto& zSetter : aSetter) {
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(zSetter.acSetter) + ", " + c.acCase);
            _AX_BODY* pzBody = MakeBody();
            // Type 2 in both directions is a precondition of the input and output setters; the
            // temporary name does not depend on it.
            pzBody->iInputFileType = 2;
            pzBody->iOutputFileType = 2;
            // Stored before the log is opened. It gives the refused case an old name to keep, and
            // its own records do not count.
            ASSERT_EQ(0, zSetter.pfSet(pzBody, "old"));
            QrvErrorLogScope log;
            const std::string strName(c.nLength, 'n');
            EXPECT_EQ(c.iRc, zSetter.pfSet(pzBody, strName.c_str()));
            EXPECT_EQ(c.iRc == 0 ? strName : std::string("old"), std::string(pzBody->*zSetter.pField));
            // The warning is recorded under the name of the shared helper
            // st_ConvertAndSetFileName, not under that of the setter.
            const bool bWarned = log.Has("st_ConvertAndSetFileName", "Warning: Check bytes owerwrite");
            EXPECT_EQ(c.iWarning != 0, bWarned);
            if (bWarned) {
                EXPECT_EQ(c.iWarning, static_cast<int>(QrvErrorLogScope::Top().iCode));
            }
            if (c.iRc != 0) {
                // A refusal leaves two records, one from the helper and one from the setter. The 1
                // in the text is 260 bytes plus the terminator, less the 260 of the field.
                EXPECT_TRUE(log.Has("st_ConvertAndSetFileName", "1Bytes_owerwrite"));
                EXPECT_TRUE(log.Has(zSetter.acSetter, "1Bytes_owerwrite"));
            } else if (c.iWarning == 0) {
                EXPECT_EQ(0, QrvErrorLogScope::Count());
            }
        }
    }
    // The temporary file is a path and takes any file type.
    _AX_BODY* pzBody = MakeBody();
    // A new body has file types 0, and the path contains separators: both would be refused by the
    // input name setter. The last argument is unused, so 7 has no effect.
    ASSERT_EQ(0, ax_SetBodyTempFileName2(pzBody, "/tmp/dir/body.tmp", 7));
    EXPECT_STREQ("/tmp/dir/body.tmp", pzBody->acTempFileName);
}

TEST_F(BodyDataTest, NamesDummiesAndPairingReachTheObjectModelBody)
{
    QrvErrorLogScope log;
    _AX_BODY* pzFirst = MakeBody();
    _AX_BODY* pzSecond = MakeBody();
    std::string strFirst, strSecond;
    // The counter is shared by the whole process, so the number itself depends on what ran before.
    // The test therefore compares two names drawn one after the other.
    ASSERT_EQ(0, ax_SetBodyName(pzFirst, nullptr));
    ASSERT_EQ(0, ax_SetBodyName(pzSecond, nullptr));
    ASSERT_TRUE(KxmBodyOf(pzFirst)->GetBodyName(strFirst));
    ASSERT_TRUE(KxmBodyOf(pzSecond)->GetBodyName(strSecond));
    // A search from the end limited to position 0 finds the text only at the start, which makes it
    // a prefix test. It is an ASSERT because std::stol below throws when no digits follow.
    ASSERT_EQ(0u, strFirst.rfind("Body", 0));
    ASSERT_EQ(0u, strSecond.rfind("Body", 0));
    // Skips the four letters of "Body" and compares the numbers: Body5 must be followed by Body6.
    EXPECT_EQ(std::stol(strFirst.substr(4)) + 1, std::stol(strSecond.substr(4)));
    ASSERT_EQ(0, ax_SetBodyName(pzFirst, "Bracket"));
    ASSERT_TRUE(KxmBodyOf(pzFirst)->GetBodyName(strFirst));
    EXPECT_EQ("Bracket", strFirst);
    EXPECT_EQ(1, ax_SetBodyName(nullptr, "x"));
    EXPECT_TRUE(log.Has("ax_SetBodyName", "NULL pointer"));

    // Dummies: index 0 and 1, anything else refused without a record.
    log.Clear();
    EXPECT_EQ(0, ax_SetBodyDummy(pzFirst, 1, 42));
    EXPECT_EQ(2, ax_SetBodyDummy(pzFirst, 2, 5));
    EXPECT_EQ(2, ax_SetBodyDummy(pzFirst, -1, 5));
    EXPECT_EQ(1, ax_SetBodyDummy(nullptr, 0, 5));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    int32_t iValue = 0;
    ASSERT_EQ(0, ax_GetBodyDummy(pzFirst, 1, &iValue));
    EXPECT_EQ(42, iValue);
    // The write to index 1, and the refused ones around it, have not touched index 0.
    EXPECT_EQ(0, pzFirst->aiDummy[0]);

    ASSERT_EQ(0, ax_SetBodyRequireToCnvAttributeToV2(pzFirst, 1));
    int bRequire = 0;
    ASSERT_EQ(0, ax_IsBodyRequireToCnvAttributeToV2(pzFirst, &bRequire));
    EXPECT_EQ(1, bRequire);

    // The same KxmBody again changes nothing; the record stays tied to it.
    const KxmSmartPtr<mox::KxmBody> pzKxmBody = KxmBodyOf(pzFirst);
    ASSERT_EQ(0, ax_SetBodyKxmBody(pzFirst, pzKxmBody));
    EXPECT_EQ(pzFirst, ax_GetKxmBodyRecord(pzKxmBody.Get()));
    EXPECT_EQ(pzKxmBody.Get(), KxmBodyOf(pzFirst).Get());

    // Pairing with a comp rep and an occurrence, and unpairing.
    const KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzFirst);
    ASSERT_EQ(0, ax_SetBodyQox3CompRep(pzFirst, nullptr));
    EXPECT_TRUE(pzKxmBody->GetPairCompRep().IsNull());
    ASSERT_EQ(0, ax_SetBodyQox3CompRep(pzFirst, pzRep));
    EXPECT_EQ(pzRep.Get(), pzKxmBody->GetPairCompRep().Get());
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    ASSERT_EQ(0, ax_SetBodyQox3Occurrence(pzFirst, pzTree->GetRootOccurrence()));
    EXPECT_EQ(pzTree->GetRootOccurrence().Get(), pzKxmBody->GetPairOccurrence().Get());
    // A null occurrence is the way to unpair and counts as success; it is not an invalid argument.
    ASSERT_EQ(0, ax_SetBodyQox3Occurrence(pzFirst, nullptr));
    EXPECT_TRUE(pzKxmBody->GetPairOccurrence().IsNull());
    EXPECT_EQ(99, ax_SetBodyQox3CompRep(nullptr, pzRep));
    EXPECT_TRUE(log.Raised("pzBody != 0"));
}

// A negative unit or length means "not known": the property goes (also
// when it was never there); 0.0 is a value.
TEST_F(BodyDataTest, NegativeUnitsRemoveTheirProperty)
{
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzBody);
    const struct {
        const char* acKey;
        int (*pfSet)(_AX_BODY*, double);
    } aCase[] = {
        {"$LengthUnit", ax_SetBodyOrgUnit},
        {"$LengthUnit", ax_SetBodyUnit},
        {"$WeightUnit", ax_SetBodyWeightUnit},
        {"$MinCurveLen", ax_SetBodyShortestCurve},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKey);
        double d = 9.0;
        // Removing a property that is absent succeeds. The second "$LengthUnit" row starts absent
        // too, because each row ends with a removal.
        EXPECT_EQ(0, c.pfSet(pzBody, -1.0)) << "absent";
        EXPECT_FALSE(pzRep->GetFloatingPointProperty(c.acKey, &d));
        // Zero is the boundary: it is stored like a positive value, so a test for "not positive"
        // in the setter would fail here.
        ASSERT_EQ(0, c.pfSet(pzBody, 0.0));
        ASSERT_TRUE(pzRep->GetFloatingPointProperty(c.acKey, &d));
        EXPECT_EQ(0.0, d);
        ASSERT_EQ(0, c.pfSet(pzBody, -1.0));
        EXPECT_FALSE(pzRep->GetFloatingPointProperty(c.acKey, &d));
    }
}

TEST_F(BodyDataTest, CleanUpFreesPreviewsAndIndexTablesOnce)
{
    // This body comes with its index tables, which the second half of the test needs in order to
    // have something to terminate.
    _AX_BODY* pzBody = MakeBodyWithTables();
    // The filled slots have gaps and the count is 3. A clean-up that trusted the count would look
    // at slots 0 to 2, free one facet and leak the other two.
    for (const int i : {0, 4, 9}) {
        void* pFacet = nullptr;
        // The facets come from ax_calloc because the body's clean-up releases them; from here on
        // they are not the test's to free.
        ASSERT_EQ(0, ax_calloc(8, sizeof(double), &pFacet));
        ASSERT_EQ(0, ax_SetBodyPreviewFacet(pzBody, i, pFacet));
    }
    ASSERT_EQ(0, ax_SetBodyPreviewFacetNum(pzBody, 3));
    // The sanitised build sees a double free or a leak.
    for (int iPass = 0; iPass < 2; ++iPass) {
        SCOPED_TRACE(iPass);
        ASSERT_EQ(0, ax_FreePreviewInBody(pzBody));
        int32_t n = -1;
        ASSERT_EQ(0, ax_GetBodyPreviewFacetNum(pzBody, &n));
        EXPECT_EQ(0, n);
        // Checks all the slots and not just the used ones, since each must read null after the
        // clean-up.
        for (int i = 0; i < AX_BODY_PREVIEW_FACET_NUM; ++i) {
            void* pFacet = pzBody;
            ASSERT_EQ(0, ax_GetBodyPreviewFacet(pzBody, i, &pFacet));
            EXPECT_EQ(nullptr, pFacet);
        }
    }
    QrvErrorLogScope log;
    // A null body shows up through the getter called inside: the code is 5, and the record names
    // ax_GetBodyPreviewFacet as the step that failed.
    EXPECT_EQ(5, ax_FreePreviewInBody(nullptr));
    EXPECT_TRUE(log.Has("ax_FreePreviewInBody", "ax_GetBodyPreviewFacet"));

    // The result is that of the last getter; the tables go, and again.
    EXPECT_EQ(0, ax_FreeIndexInBody(pzBody));
    // Calling it on tables already terminated must work, as the getters still succeed for them.
    EXPECT_EQ(0, ax_FreeIndexInBody(pzBody));
    // The getters fail one after another for a null body, and the 1 of the last one becomes the
    // result.
    EXPECT_EQ(1, ax_FreeIndexInBody(nullptr));
}

// On deletion the body's own data files go; files already gone, a
// directory of the name and files elsewhere stay, and nothing is reported.
TEST(BodyDataFileRemoval, RemovingTheDataFilesIsQuiet)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // Closed to others, so that the directory counts as private and the curve file may really be
    // removed.
    ASSERT_EQ(0, ::chmod(zDir.Path().c_str(), 0700));
    _AX_BODY zBody{};
    zBody.m_eTypeSelf = AX_TYPE_BODY;
    const std::string strCrv = zDir.Write("CrvData_3.dat", "c");
    const std::string strSrf = zDir.File("SrfData_3.dat");
    // A directory carrying the name of a surface data file: name and place are right, but it is
    // not a file to remove.
    ASSERT_EQ(0, ::mkdir(strSrf.c_str(), 0700));
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strCrv.c_str()));
    ASSERT_EQ(0, ax_SetBodySrfDataFileName(&zBody, strSrf.c_str()));
    QrvErrorLogScope log;
    // In the second pass the curve file is already gone, which must be as quiet as removing it.
    for (int iPass = 0; iPass < 2; ++iPass) {
        SCOPED_TRACE(iPass);
        EXPECT_EQ(0, ax_RemoveBodyDataFiles(&zBody));
        struct stat zStat;
        EXPECT_NE(0, ::lstat(strCrv.c_str(), &zStat));
        // An ASSERT, because the mode read next is meaningful only when lstat has filled the
        // structure.
        ASSERT_EQ(0, ::lstat(strSrf.c_str(), &zStat));
        EXPECT_TRUE(S_ISDIR(zStat.st_mode));
    }
    // A name outside the private directory: the file stays.
    QrvTestDir zOpen;
    // The name of the file below has the right form, so the open directory is the only reason to
    // leave it alone.
    ASSERT_EQ(0, ::chmod(zOpen.Path().c_str(), 0755));
    const std::string strVictim = zOpen.Write("CrvData_4.dat", "keep me");
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strVictim.c_str()));
    EXPECT_EQ(0, ax_RemoveBodyDataFiles(&zBody));
    EXPECT_EQ("keep me", QrvTestDir::Read(strVictim));
    // The same situations make ax_RemoveBodyTempDataFiles return 99 with a record; this function
    // stays at 0 and records nothing.
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    // rmdir succeeds only on an empty directory, so this both clears it away and shows that
    // nothing was put into it.
    EXPECT_EQ(0, ::rmdir(strSrf.c_str()));
}

// Each setter refuses a null body in its own style: a code with a record,
// a code alone, or 99 with the failed check.
TEST_F(BodyDataTest, SettersRefuseANullBodyInTheirStyle)
{
    const struct {
        const char* acSetter;
        // The setters differ in their parameters. Lambdas without captures convert to this one
        // pointer type, so all of them fit into a single table.
        int (*pfCall)();
        int iRc;
        const char* acRecord; // null: no record at all
    } aCase[] = {
        {"ax_SetBodyTolCoinc", [] { return ax_SetBodyTolCoinc(nullptr, 0.1); }, 1, "NULL pointer"},
        {"ax_SetBodyTolLen", [] { return ax_SetBodyTolLen(nullptr, 0.1); }, 1, "NULL pointer"},
        {"ax_SetBodyPreviewFacet", [] { return ax_SetBodyPreviewFacet(nullptr, 0, nullptr); }, 1, "NULL pointer"},
        {"ax_SetBodyPreviewFacetNum", [] { return ax_SetBodyPreviewFacetNum(nullptr, 0); }, 1, "NULL pointer"},
        {"ax_SetBodyOutputFileType", [] { return ax_SetBodyOutputFileType(nullptr, 2); }, 1, "NULL pointer"},
        {"ax_SetBodyType", [] { return ax_SetBodyType(nullptr, 4); }, 1, nullptr},
        {"ax_SetBodyLoadF", [] { return ax_SetBodyLoadF(nullptr, 1); }, 1, nullptr},
        {"ax_SetBodyDummy", [] { return ax_SetBodyDummy(nullptr, 0, 1); }, 1, nullptr},
        {"ax_SetBodyOrgUnit", [] { return ax_SetBodyOrgUnit(nullptr, 1.0); }, 99, "pzBody != 0"},
        {"ax_SetBodyShortestCurve", [] { return ax_SetBodyShortestCurve(nullptr, 1.0); }, 99, "pzBody != 0"},
        {"ax_SetBodyTempFileName2", [] { return ax_SetBodyTempFileName(nullptr, "a"); }, 99, "pzBody != 0"},
        {"ax_SetBodyRequireToCnvAttributeToV2", [] { return ax_SetBodyRequireToCnvAttributeToV2(nullptr, 1); },
         99, "pzBody != 0"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acSetter);
        QrvErrorLogScope log;
        EXPECT_EQ(c.iRc, c.pfCall());
        // Three styles, told apart by the row: no record at all, a failed check together with the
        // setter's name for 99, or a message recorded under that name.
        if (c.acRecord == nullptr)
            EXPECT_EQ(0, QrvErrorLogScope::Count());
        else if (c.iRc == 99)
            EXPECT_TRUE(log.Raised(c.acRecord) && log.HasName(c.acSetter));
        else
            EXPECT_TRUE(log.Has(c.acSetter, c.acRecord));
    }
    // Values are stored as passed.
    _AX_BODY* pzBody = MakeBody();
    // A negative tolerance is accepted and read back unchanged; these setters do no range check,
    // so that is left to the caller.
    ASSERT_EQ(0, ax_SetBodyTolCoinc(pzBody, -0.5));
    // 7 is neither of the two meaningful types. It is stored and returned, and the getters for
    // seek and name then treat the body as lying in neither place.
    ASSERT_EQ(0, ax_SetBodyInputFileType(pzBody, 7));
    double d = 0.0;
    int32_t i = 0;
    ASSERT_EQ(0, ax_GetBodyTolCoinc(pzBody, &d));
    EXPECT_EQ(-0.5, d);
    ASSERT_EQ(0, ax_GetBodyInputFileType(pzBody, &i));
    EXPECT_EQ(7, i);
}

} // namespace
