// The body family: where a body's data lie, its comp-rep properties, its
// preview facets and mesh, its lists and its neighbours in the model.
#include "vuq_access/ax_BodyData.h"

#include "vuq_access/ax_AccessTestSupport.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/ax_ModelData.h"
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
    // The flag comes back through CanKeepPersistId, which is how a test chooses between temporary
    // file type 2 (true) and type 1 (false).
    explicit TstUnloadedData(bool bQox3) : m_bQox3(bQox3) {}
    bool CanKeepPersistId() const override { return m_bQox3; }
    // Loading and saving do nothing, so the data can carry a path to a file that the test never
    // creates.
    void OnLoad(const KxmSmartPtr<mox::KxmCompRep>&) override {}
    void OnSave(const KxmSmartPtr<mox::KxmCompRep>&) override {}
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override { return nullptr; }

private:
    bool m_bQox3;
};

// Fixture for the body tests. Its helper writes names straight into a record's field, past the
// setters, which lets a test plant names as they might arrive from a file.
class BodyDataTest : public axtest::AccessFixture {
protected:
    // Taking the array by reference keeps its size, so sizeof gives the full field length and not
    // that of a pointer.
    static void StoreName(char (&acField)[AX_FILE_NAME_SIZE], const std::string& strName)
    {
        // The strict comparison leaves one byte for the terminator. A failed ASSERT here returns
        // from this helper only; the calling test goes on.
        ASSERT_LT(strName.size(), sizeof(acField));
        std::memcpy(acField, strName.c_str(), strName.size() + 1);
    }
};

TEST_F(BodyDataTest, TheFileTypeDecidesBetweenSeekAndSeparatedName)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    // Positions and names are all filled in before the first call, so the file type is the one
    // thing that can make a getter answer or refuse.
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
    // With type 1 the name getters must refuse although a usable name is stored in the record.
    EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
    EXPECT_TRUE(log.Has("ax_GetBodyInputFileName", "The file is not separated."));
    EXPECT_EQ(99, ax_GetBodyOutputFileName(pzBody, acName));

    // Type 2: a file of its own.
    pzBody->iInputFileType = 2;
    pzBody->iOutputFileType = 2;
    log.Clear();
    // The seek getter refuses with 3 where the name getters use 99, so a caller cannot test both
    // for one common code. The message is the same.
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
    // Type 0 makes both getters refuse, which shows that neither one treats every value but its
    // opposite as its own.
    EXPECT_EQ(3, ax_GetBodyInputFileSeek(pzBody, &iSeek));
    EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
}

// Names and positions come from a file: they must stay beside the model's
// file and inside it.
TEST_F(BodyDataTest, SeparatedNamesAndSeeksFromAFileAreConfined)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    pzBody->iInputFileType = 2;
    // The list includes a step to the parent, an absolute path, a subdirectory and the dot
    // entries. The drive path uses backslashes, which POSIX treats as ordinary characters, so
    // looking for a forward slash alone would let it through.
    const char* aacBad[] = {"../outside.qox_bdy", "/etc/passwd", "sub/part.qox_bdy", "..", ".", "",
                            "c:\\temp\\part.qox_bdy"};
    for (const char* ac : aacBad) {
        SCOPED_TRACE(ac);
        StoreName(pzBody->acInputFileName, ac);
        char acName[AX_FILE_NAME_SIZE];
        // A known text in the buffer makes a write visible: a refused name must leave the caller's
        // buffer untouched.
        std::strcpy(acName, "kept");
        log.Clear();
        EXPECT_EQ(99, ax_GetBodyInputFileName(pzBody, acName));
        EXPECT_TRUE(log.Has("ax_GetBodyInputFileName", "Invalid separated file name"));
        EXPECT_STREQ("kept", acName);
    }
    pzBody->iInputFileType = 1;
    // The type is right this time and the position is wrong, so the expected code is 4 and not the
    // 3 for a wrong type. The output keeps its earlier 5.
    pzBody->iInputFileSeek = -20;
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
    // The warning must not shorten the result; all 100 bytes arrive and the return value is still
    // 0.
    EXPECT_EQ(str100, acName);
    ASSERT_TRUE(log.Has("ax_GetBodyOutputFileName", "Warning: Check bytes owerwrite"));
    EXPECT_EQ(21, static_cast<int>(QrvErrorLogScope::Top().iCode));

    // 130 characters of the ANSI code page that take two bytes each in UTF-8:
    // 260 bytes do not fit, and nothing is copied.
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    // The character-set mode is global state, saved above and put back on the last line of the
    // test. The checks in between are EXPECT and not ASSERT, so a failure there cannot skip the
    // restore.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // The stored form is 130 bytes and fits its field easily. Conversion makes it 260 bytes, and
    // with the terminator 261 are needed, one more than the buffer has.
    StoreName(pzBody->acOutputFileName, std::string(130, '\xE9'));
    std::strcpy(acName, "kept");
    log.Clear();
    EXPECT_EQ(99, ax_GetBodyOutputFileName(pzBody, acName));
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
    // The buffer held other text before the call, so the empty result has to be written by the
    // getter.
    EXPECT_STREQ("", acName);
    ASSERT_EQ(0, ax_GetBodyTempFileType(pzBody, &iType));
    EXPECT_EQ(0, iType);

    // Unloaded: the data's file, its form by what the data keep.
    for (bool bQox3 : {false, true}) {
        SCOPED_TRACE(bQox3);
        // A new body for each pass keeps the first pass's unloaded data from influencing the
        // second.
        _AX_BODY* pzUnloaded = MakeBody();
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzData(new TstUnloadedData(bQox3));
        pzData->SetFilePath(KxuString(bQox3 ? "/tmp/rep.qox3" : "/tmp/rep.qox2", KXU_CHARSET_ACP));
        // Puts the comp rep into the unloaded state with the prepared data, which makes the data's
        // path and flag the source for the two getters below.
        RepOf(pzUnloaded)->UnloadByUsingExistingDataForVuqInternalUse(pzData);
        ASSERT_EQ(0, ax_GetBodyTempFileName(pzUnloaded, acName));
        EXPECT_STREQ(bQox3 ? "/tmp/rep.qox3" : "/tmp/rep.qox2", acName);
        ASSERT_EQ(0, ax_GetBodyTempFileType(pzUnloaded, &iType));
        EXPECT_EQ(bQox3 ? 2 : 1, iType);
    }

    // A temporary file of its own wins.
    StoreName(pzBody->acTempFileName, "own.tmp");
    ASSERT_EQ(0, ax_GetBodyTempFileName(pzBody, acName));
    EXPECT_STREQ("own.tmp", acName);
    ASSERT_EQ(0, ax_GetBodyTempFileType(pzBody, &iType));
    // A name of its own changes which file is reported, but the type stays 0 for this loaded body.
    EXPECT_EQ(0, iType);

    QrvErrorLogScope log;
    _AX_BODY* pzPolygon = MakeBody("PolygonRep");
    EXPECT_EQ(99, ax_GetBodyTempFileType(pzPolygon, &iType));
    // The log is searched for the text of the failed condition, so rewording that assertion also
    // means changing this line.
    EXPECT_TRUE(log.Raised("pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE"));
    // A body made without a comp rep has nothing to ask for unloaded data, and the name getter is
    // expected to fail.
    EXPECT_EQ(99, ax_GetBodyTempFileName(MakeBody(nullptr), acName));
}

// A body's units live on its comp rep: written through the body, read
// through the comp rep, and the other way round.
TEST_F(BodyDataTest, UnitsAreCompRepProperties)
{
    _AX_BODY* pzBody = MakeBody();
    // The length unit has two rows because two accessor pairs are tried on one key. The last row
    // has no setter, and its null pointer makes the loop skip the writing half.
    const struct {
        const char* acKey;
        int (*pfGet)(const _AX_BODY*, double*);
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
        // Two rows share a key, so without this removal the second would start with the value left
        // by the first.
        pzRep->RemoveProperty(c.acKey);
        // The start value 5.0 is none of the values expected later, so a getter that returned 0
        // without writing would be noticed.
        double d = 5.0;
        ASSERT_EQ(0, c.pfGet(pzBody, &d));
        EXPECT_EQ(-1.0, d) << "absent";
        pzRep->SetFloatingPointProperty(c.acKey, 0.25);
        ASSERT_EQ(0, c.pfGet(pzBody, &d));
        EXPECT_EQ(0.25, d);
        if (c.pfSet != nullptr) {
            ASSERT_EQ(0, c.pfSet(pzBody, 3.5));
            double dByKey = 0.0;
            ASSERT_TRUE(pzRep->GetFloatingPointProperty(c.acKey, &dByKey));
            EXPECT_EQ(3.5, dByKey);
        }
    }
    // A body without comp rep yet keeps them in its record.
    _AX_BODY* pzBare = MakeBody(nullptr);
    // Written through one unit accessor and read back through the other, which shows that both
    // names lead to a single value.
    ASSERT_EQ(0, ax_SetBodyUnit(pzBare, 2.0));
    double d = 0.0;
    ASSERT_EQ(0, ax_GetBodyOrgUnit(pzBare, &d));
    EXPECT_EQ(2.0, d);
    ASSERT_EQ(0, ax_GetBodyTolCoincOrg(pzBare, &d));
    EXPECT_EQ(-1.0, d);
}

TEST_F(BodyDataTest, PreviewFacetsTypeDummiesAndTheConversionFlag)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    void* pFacet = pzBody;
    // The refused indexes lie just outside the range on both sides, 10 and -1; the pair of calls
    // that must succeed uses 9, the last slot.
    EXPECT_EQ(-1, ax_GetBodyPreviewFacet(pzBody, 10, &pFacet));
    EXPECT_TRUE(log.Has("ax_GetBodyPreviewFacet", "Out of Range"));
    EXPECT_EQ(-1, ax_GetBodyPreviewFacet(pzBody, -1, &pFacet));
    // The body's own address is merely a handy pointer value; the accessors store it and hand it
    // back without looking behind it.
    ASSERT_EQ(0, ax_SetBodyPreviewFacet(pzBody, 9, pzBody));
    ASSERT_EQ(0, ax_GetBodyPreviewFacet(pzBody, 9, &pFacet));
    EXPECT_EQ(static_cast<void*>(pzBody), pFacet);
    // A count from a file outside 0..10 is refused, never used to index.
    int32_t n = 0;
    EXPECT_EQ(-1, ax_SetBodyPreviewFacetNum(pzBody, 11));
    ASSERT_EQ(0, ax_SetBodyPreviewFacetNum(pzBody, 10));
    ASSERT_EQ(0, ax_GetBodyPreviewFacetNum(pzBody, &n));
    EXPECT_EQ(10, n);
    pzBody->nPreviewFacet = 1000;
    EXPECT_EQ(3, ax_GetBodyPreviewFacetNum(pzBody, &n));
    EXPECT_EQ(10, n);

    pzBody->aiDummy[1] = 42;
    int32_t iValue = 0;
    ASSERT_EQ(0, ax_GetBodyDummy(pzBody, 1, &iValue));
    EXPECT_EQ(42, iValue);
    // The same getter that read slot 1 refuses index 2. A null body has its own code, 1, so the
    // two failures can be told apart.
    EXPECT_EQ(2, ax_GetBodyDummy(pzBody, 2, &iValue));
    EXPECT_EQ(1, ax_GetBodyDummy(nullptr, 0, &iValue));
    ASSERT_EQ(0, ax_SetBodyType(pzBody, 3));
    ASSERT_EQ(0, ax_GetBodyType(pzBody, &iValue));
    EXPECT_EQ(3, iValue);

    // Starting from -1 makes the expected 0 a value that the call has to write.
    int bRequire = -1;
    ASSERT_EQ(0, ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bRequire));
    EXPECT_EQ(0, bRequire);
    EXPECT_EQ(99, ax_IsBodyRequireToCnvAttributeToV2(pzBody, nullptr));
    EXPECT_TRUE(log.Raised("pbRequire != 0"));
}

TEST_F(BodyDataTest, TheMeshIsTheOnePolygonVolumeOfTheBrepCompRep)
{
    _AX_BODY* pzBody = MakeBody();
    // An address that is neither null nor a real object shows that the getter itself writes null
    // when there is no volume. It is never dereferenced.
    mox::KxmPolygonVolume* pzMesh = reinterpret_cast<mox::KxmPolygonVolume*>(0x1);
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh) << "no volume";
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = Make<mox::KxmPolygonVolume>();
    RepOf(pzBody)->GetCompRepScope()->AddChildElement(pzVolume);
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzMesh));
    // The getter hands out the address of the volume placed in the comp rep's scope, not of a
    // copy.
    EXPECT_EQ(pzVolume.Get(), pzMesh);

    // Two volumes cannot be handed out as one mesh until they are combined.
    QrvErrorLogScope log;
    RepOf(pzBody)->GetCompRepScope()->AddChildElement(Make<mox::KxmPolygonVolume>());
    EXPECT_EQ(99, ax_GetBodyMeshN(pzBody, &pzMesh));
    // pzMesh still held the first volume before this call, so the null proves that the output is
    // cleared on failure too.
    EXPECT_EQ(nullptr, pzMesh);

    // Another kind of comp rep holds no mesh of the body; a body without one
    // fails.
    ASSERT_EQ(0, ax_GetBodyMeshN(MakeBody("PolygonRep"), &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    // A missing comp rep is an error, while a comp rep of another kind is a normal answer with a
    // null mesh. A null output has its own code, 2.
    EXPECT_EQ(99, ax_GetBodyMeshN(MakeBody(nullptr), &pzMesh));
    EXPECT_EQ(2, ax_GetBodyMeshN(pzBody, nullptr));
}

TEST_F(BodyDataTest, NeighboursInTheModelEndWithNull)
{
    // Three bodies are the fewest that give a first, a middle and a last one, so both ends and a
    // step in each direction can be checked.
    _AX_BODY* apzBody[3] = {MakeBody(), MakeBody(), MakeBody()};
    for (_AX_BODY* pzBody : apzBody)
        ASSERT_EQ(0, ax_PushBack(pzBody, m_pzModel, 31));
    QrvErrorLogScope log;
    EXPECT_EQ(apzBody[1], ax_GetBodyNext(apzBody[0]));
    EXPECT_EQ(apzBody[2], ax_GetBodyNext(apzBody[1]));
    EXPECT_EQ(nullptr, ax_GetBodyNext(apzBody[2]));
    EXPECT_EQ(nullptr, ax_GetBodyPrev(apzBody[0]));
    EXPECT_EQ(apzBody[0], ax_GetBodyPrev(apzBody[1]));
    EXPECT_EQ(nullptr, ax_GetBodyNext(nullptr));
    // The count covers the call with a null body as well, so that call must also return null
    // without leaving an error.
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "the end of the list is no failure";
    AX_ELEMENT* pzOut = nullptr;
    // This function wraps from the last body to the first, where ax_GetBodyNext stops with null. A
    // loop built on it must end when it meets its starting body again.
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
    // The array belongs to the caller and is released with ax_free, which takes the address of a
    // void pointer; hence the copy into pv.
    void* pv = apzAll;
    ax_free(&pv);
    int fEmpty = 0;
    // Takes the bodies out again under the list number they were added with, so the model no
    // longer lists them when the test ends.
    for (_AX_BODY* pzBody : apzBody)
        ASSERT_EQ(0, ax_RemoveFromList(pzBody, 31, &fEmpty));
}

TEST_F(BodyDataTest, CountsAndFirstsOfTheBodysLists)
{
    _AX_BODY* pzBody = MakeBody();
    int n = -1;
    // A non-null start value means that the null for an empty list has to come from the getter.
    AX_ELEMENT* pzFirst = pzBody;
    ASSERT_EQ(0, ax_GetBodyVertexNum(pzBody, &n));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetBodyFirstVertex(pzBody, &pzFirst));
    EXPECT_EQ(nullptr, pzFirst);
    // The vector holds a smart pointer to each vertex, so the objects stay alive while the body's
    // list refers to their handles.
    std::vector<KxmSmartPtr<mox::KxmBrepVertex>> vzVertex;
    for (int i = 0; i < 3; ++i) {
        vzVertex.push_back(Make<mox::KxmBrepVertex>());
        ASSERT_EQ(0, ax_PushBack(HandleOf(vzVertex.back().Get()), pzBody, 8));
    }
    ASSERT_EQ(0, ax_GetBodyVertexNum(pzBody, &n));
    EXPECT_EQ(3, n);
    ASSERT_EQ(0, ax_GetBodyFirstVertex(pzBody, &pzFirst));
    // The first vertex pushed is also the first one returned, so adding at the back keeps the
    // order of insertion.
    EXPECT_EQ(HandleOf(vzVertex[0].Get()), pzFirst);
    ASSERT_EQ(0, ax_GetBodyFaceNum(pzBody, &n));
    // Three vertices leave the face count at 0, which shows that the element kinds are counted
    // separately.
    EXPECT_EQ(0, n);

    // Attributes of the body's comp rep.
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    // The attribute is created on the comp rep and never added to the body directly, yet the
    // body's getters below must find it.
    mox::MogCreateAttribute(26, RepOf(pzBody), &pzAttr);
    ASSERT_FALSE(pzAttr.IsNull());
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllAttribute(pzBody, &n, &apzAttr));
    ASSERT_EQ(1, n);
    EXPECT_EQ(HandleOf(pzAttr.Get()), apzAttr[0]);
    void* pv = apzAttr;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetBodyFirstAttribute(pzBody, &pzFirst));
    EXPECT_EQ(HandleOf(pzAttr.Get()), pzFirst);

    // The instances that place the body.
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, 38));
    // The array argument may be null when only the number is wanted; here that also leaves nothing
    // to free.
    ASSERT_EQ(0, ax_GetBodyInstances(pzBody, &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, ax_GetBodyFirstInstance(pzBody, &pzFirst));
    EXPECT_EQ(pzInstance, pzFirst);
    int fEmpty = 0;
    // The instance must leave the body's list before it is freed, or the list would keep a
    // reference to a freed record.
    ASSERT_EQ(0, ax_RemoveFromList(pzInstance, 38, &fEmpty));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
    pzAttr = nullptr;
    vzVertex.clear();

    QrvErrorLogScope log;
    // The codes follow the argument positions: 2 for the null output, 1 for the null body.
    EXPECT_EQ(2, ax_GetBodyVertexNum(pzBody, nullptr));
    EXPECT_EQ(1, ax_GetBodyVertexNum(nullptr, &n));
}

TEST_F(BodyDataTest, TheFormat3OccurrenceOfTheBody)
{
    QrvErrorLogScope log;
    _AX_BODY* pzBody = MakeBody();
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    // A body without a pair is a normal case: the call succeeds and the output is null.
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());
    // The tree is created by the component that owns the body's comp rep, and its root occurrence
    // is what the body gets paired with.
    const KxmSmartPtr<mox::KxmOccTree> pzTree = RepOf(pzBody)->GetOwnerComponent()->CreateOccTree(RepOf(pzBody));
    KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_EQ(pzTree->GetRootOccurrence().Get(), pzOcc.Get());
    KxmBodyOf(pzBody)->SetPairOccurrence(nullptr);
    // A model record is passed under a body pointer. The function is expected to notice the wrong
    // kind of record and fail instead of reading it as a body.
    EXPECT_EQ(99, ax_GetBodyQox3Occurrence(reinterpret_cast<_AX_BODY*>(m_pzModel), &pzOcc));
    EXPECT_TRUE(log.Has("ax_GetBodyQox3Occurrence", "Invalid body"));
}

// The data files of a body are removed only inside the kernel's private
// directory; a name pointing anywhere else is refused and the file kept.
TEST(BodyDataFileRemoval, OnlyPrivateDataFilesGo)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    _AX_BODY zBody{};
    // The record is a zeroed local variable, not one made by the fixture, so its type has to be
    // set by hand.
    zBody.m_eTypeSelf = AX_TYPE_BODY;

    // A victim outside, and names in the right form but the wrong place.
    const std::string strVictim = zDir.Write("CrvData_7.dat", "keep me");
    ASSERT_EQ(0, ::chmod(zDir.Path().c_str(), 0755));
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strVictim.c_str()));
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_RemoveBodyTempDataFiles(&zBody));
    EXPECT_TRUE(log.Has("ax_RemoveBodyTempDataFiles", "not a body data file"));
    EXPECT_EQ("keep me", QrvTestDir::Read(strVictim));
    const std::string strOther = zDir.Write("notes.txt", "keep me too");
    ASSERT_EQ(0, ::chmod(zDir.Path().c_str(), 0700));
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strOther.c_str()));
    EXPECT_EQ(99, ax_RemoveBodyTempDataFiles(&zBody));
    EXPECT_EQ("keep me too", QrvTestDir::Read(strOther));

    // In the private directory a link named like a data file goes itself;
    // what it points to stays.
    const std::string strLink = zDir.File("SrfData_7.dat");
    ASSERT_EQ(0, ::symlink(strOther.c_str(), strLink.c_str()));
    // The curve name holds an ordinary file and the surface name a link, so a single call covers
    // both fields and both kinds of directory entry.
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody, strVictim.c_str()));
    ASSERT_EQ(0, ax_SetBodySrfDataFileName(&zBody, strLink.c_str()));
    ASSERT_EQ(0, ax_RemoveBodyTempDataFiles(&zBody));
    struct stat zStat;
    // lstat looks at the link itself. With stat, a link left behind after its target was removed
    // would look the same as a link that is gone.
    EXPECT_NE(0, ::lstat(strLink.c_str(), &zStat));
    EXPECT_NE(0, ::lstat(strVictim.c_str(), &zStat));
    // Reading the target's text back shows that the file behind the link is still there with its
    // content unchanged.
    EXPECT_EQ("keep me too", QrvTestDir::Read(strOther));
}

} // namespace
