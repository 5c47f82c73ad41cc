/*
 * Checks a polygon volume with each kind of set it can hold, default, mesh-N and triangle, from
 * making faces and swapping or converting sets to transforming, copying, archiving and deleting.
 * The fixture sets up a new session, component and rep per test, and the free helpers fill the set
 * that a volume then holds. The polygon-set interface counts vertices, polygons and groups from 1,
 * while the raw mesh-N arrays count from 0, so the same corner is 1 in one helper and 0 in
 * another. The archive tests store a volume to bytes, load them into a second volume, and compare
 * contents or the bytes of a second store.
 */
#include "mox_model/rep/KxmPolygonVolume.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuMemory.h"
#include "testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;

const char* const s_acPoint = "$Point";

// Four vertices of the unit square, triangles (1 2 3) and (1 3 4), each in
// a group of its own.
void FillSquare(KxmDefaultPolygonSet* pSet)
{
    pSet->AddVertex({0, 0, 0});
    pSet->AddVertex({1, 0, 0});
    pSet->AddVertex({1, 1, 0});
    pSet->AddVertex({0, 1, 0});
    // Indices start at 1 in the order of the AddVertex calls, so both triangles share the diagonal
    // from vertex 1 (0, 0, 0) to vertex 3 (1, 1, 0).
    const int64_t a1[] = {1, 2, 3};
    const int64_t a2[] = {1, 3, 4};
    pSet->AddPolygon(3, a1, nullptr, nullptr);
    pSet->AddPolygon(3, a2, nullptr, nullptr);
    // Groups list polygons by index, so the polygons are added first. Group 1 holds only the first
    // triangle and group 2 only the second, which lets a test tell the groups apart by the faces
    // made for them.
    pSet->AddPolygonGroup(std::vector<int64_t>{1});
    pSet->AddPolygonGroup(std::vector<int64_t>{2});
}

// A mesh-N set of one polygon with the given loop sizes over four vertices.
KxmMeshNPolygonSet* MakeMeshN(const std::vector<int32_t>& vLoopSize)
{
    KxmMeshNPolygonSet* pSet = new KxmMeshNPolygonSet(2);
    // Twelve doubles are four vertices with x, y and z one after another. They are the corners
    // that FillSquare uses, but the loops below name them 0 to 3.
    double* ad = static_cast<double*>(MogCallocMemory(12, sizeof(double)));
    const double adXyz[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    std::copy(adXyz, adXyz + 12, ad);
    pSet->SetVertexData(ad);
    pSet->SetVertexCount(4);
    // The set is built from the outside in: the polygon array, then the loops of polygon 0, then
    // the indices of each loop. The later setters address a polygon or loop inside an array that
    // the earlier ones put in place.
    pSet->SetPolygonData(static_cast<KxmMeshNPolygon*>(MogCallocMemory(1, sizeof(KxmMeshNPolygon))));
    pSet->SetPolygonCount(1);
    pSet->SetLoopData(0, static_cast<KxmMeshNLoop*>(MogCallocMemory(vLoopSize.size(), sizeof(KxmMeshNLoop))));
    pSet->SetLoopCount(0, static_cast<int32_t>(vLoopSize.size()));
    // A loop of size n runs over vertices 0 to n - 1, so a size may be at most 4. {4} gives one
    // quad 0 1 2 3, and {3, 3} gives one polygon whose two loops both name 0 1 2.
    for (size_t l = 0; l < vLoopSize.size(); ++l) {
        int32_t* ai = static_cast<int32_t*>(MogCallocMemory(static_cast<uint64_t>(vLoopSize[l]), sizeof(int32_t)));
        for (int32_t k = 0; k < vLoopSize[l]; ++k)
            ai[k] = k;
        pSet->SetVertexIndexArrayInLoop(0, static_cast<int32_t>(l), ai);
        pSet->SetLoopVertexCount(0, static_cast<int32_t>(l), vLoopSize[l]);
    }
    return pSet;
}

// Owns one session with one component and one rep. Volumes made from m_pzRep land in the scope of
// that rep, and a test that needs a second scope calls MakeRep again.
class KxmPolygonVolumeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is filled before the model is created from it, and the model has to exist
        // before Family() can be asked for the component and the rep.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzComponent = MogCreateObject<KxmComponent>(Family());
        m_pzRep = MakeRep();
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, so the rep and the component are let go while
        // the session whose family made them still exists.
        m_pzRep.Release();
        m_pzComponent.Release();
        m_pzSession.Reset();
    }

    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    KxmSmartPtr<KxmCompRep> MakeRep()
    {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(Family());
        pzRep->SetCompRepTypeName("PolygonRep");
        // Creating the rep only places it in the object family. This call hooks it into the
        // component's scope, so m_pzComponent has to be set before MakeRep is called.
        m_pzComponent->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(
            &pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }
    // A volume of the square with one face per group.
    KxmPolygonVolumePtr MakeSquareVolume()
    {
        KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
        // The set is filled before the faces are made, because CreateFace refuses a group index
        // that the set does not have.
        FillSquare(pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2));
        pzVolume->CreateFace(1);
        pzVolume->CreateFace(2);
        return pzVolume;
    }
    // Lists the group index of each face in the order CollectFaces gives, so comparing with {1, 2}
    // checks the order of the faces as well as their number.
    static std::vector<uint64_t> Groups(const KxmPolygonVolumePtr& pzVolume)
    {
        std::vector<uint64_t> v;
        for (const KxmPolygonFacePtr& pzFace : pzVolume->CollectFaces())
            v.push_back(pzFace->GetPolygonGroupIndex());
        return v;
    }

    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    KxmSmartPtr<KxmCompRep> m_pzRep;
};

} // namespace

TEST_F(KxmPolygonVolumeTest, FacesAreCreatedPerPolygonGroup)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    EXPECT_EQ(KxmPolygonVolume::DEFAULT_TYPE, pzVolume->GetPolygonSetType());
    EXPECT_EQ((std::vector<uint64_t>{1, 2}), Groups(pzVolume));
    // The volume was created with m_pzRep as owner, so the scope it finds is the one of that rep.
    EXPECT_EQ(m_pzRep->GetCompRepScope().Get(), pzVolume->FindBelongingCompRepScope().Get());
    // Faces reach the scope through the volume and get ids from it.
    for (const KxmPolygonFacePtr& pzFace : pzVolume->CollectFaces()) {
        EXPECT_EQ(pzVolume.Get(), pzFace->GetPolygonVolumePointer());
        EXPECT_EQ(pzVolume->FindBelongingCompRepScope().Get(), pzFace->FindBelongingCompRepScope().Get());
        // A greater id means that the face was numbered after its volume.
        EXPECT_GT(pzFace->GetElementId(), pzVolume->GetElementId());
    }
    // A group the set does not have leaves the ring as it was.
    EXPECT_THROW(pzVolume->CreateFace(3), KxuException);
    EXPECT_EQ(2u, pzVolume->GetFaceCount());

    KxmPolygonVolumePtr pzEmpty = MogCreatePolygonVolume(m_pzRep);
    // The two strings name the function and the check that must fail, so an exception from
    // somewhere else does not satisfy the test. This volume has no set yet, and that is caught
    // before any group index matters.
    EXPECT_TRUE(FailsWith([&] { pzEmpty->CreateFace(1); }, "KxmPolygonVolume::CreateFace", "pzSet != NULL"));
    // A placeholder volume skips the checks.
    pzEmpty->SetUnloadedFlagForMoxInternalUse(7);
    // The volume still has no set and group 9 exists nowhere, yet a face is returned.
    EXPECT_FALSE(pzEmpty->CreateFace(9).IsNull());
}

TEST_F(KxmPolygonVolumeTest, ReplacingKeepsFacesOnlyForDefaultSets)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    // The extra reference keeps this face alive after the volume drops it, so that its back
    // pointer can still be read further down.
    KxmPolygonFacePtr pzKept = pzVolume->CollectFaces()[0];
    KxmDefaultPolygonSet* pzNew = new KxmDefaultPolygonSet(2, 2);
    FillSquare(pzNew);
    // The new set also has groups 1 and 2, so the group indices of both faces still name something
    // in it.
    pzVolume->ReplacePolygonSetByDefaultPolygonSet(pzNew);
    EXPECT_EQ(2u, pzVolume->GetFaceCount());
    EXPECT_EQ(pzNew, pzVolume->GetPolygonSet());

    // Changing to a mesh-N set empties the face ring. A dropped face that is still referenced must
    // no longer point to the volume.
    pzVolume->ReplacePolygonSetByMeshNPolygonSet(MakeMeshN({3}));
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    EXPECT_EQ(KxmPolygonVolume::MESH_N_TYPE, pzVolume->GetPolygonSetType());
    EXPECT_EQ(nullptr, pzKept->GetPolygonVolumePointer());
    // The typed getters answer null when the set is of another kind, so a caller can use them to
    // ask for the kind.
    EXPECT_EQ(nullptr, pzVolume->GetDefaultPolygonSet());
    EXPECT_NE(nullptr, pzVolume->GetMeshNPolygonSet());

    pzVolume->DeletePolygonSet();
    EXPECT_EQ(KxmPolygonVolume::NULL_TYPE, pzVolume->GetPolygonSetType());
    EXPECT_EQ(nullptr, pzVolume->GetPolygonSet());
}

TEST_F(KxmPolygonVolumeTest, ConversionToTrianglesAndBack)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    pzVolume->ConvertToTriangleSetType();
    EXPECT_EQ(KxmPolygonVolume::TRIANGLE_TYPE, pzVolume->GetPolygonSetType());
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    const KxmTriangleSet* pzTri = pzVolume->GetTriangleSetReadOnly();
    ASSERT_NE(nullptr, pzTri);
    EXPECT_EQ(pzVolume.Get(), pzTri->GetPolygonVolume());
    // Passing room for 0 entries and a null array asks only for the count. The index queries in
    // the tests below use the same form wherever the numbers themselves do not matter.
    EXPECT_EQ(2, pzTri->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(4, pzTri->GetAllVertexIndex(0, nullptr));

    // The way to triangles dropped both faces, so a new one is made to see what the way back does.
    // It names group 5, though the square had only two groups, and it must still be there after
    // the conversion.
    pzVolume->CreateFace(5);
    pzVolume->ConvertTriangleSetTypeToDefaultPolygonSetType();
    EXPECT_EQ(1u, pzVolume->GetFaceCount());
    KxmDefaultPolygonSet* pzBack = pzVolume->GetDefaultPolygonSet();
    ASSERT_NE(nullptr, pzBack);
    // The same triangles over the same corners. The triangle storage groups
    // vertices by place, so numbering and order may differ: compare corners.
    EXPECT_EQ(4, pzBack->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(2, pzBack->GetAllPolygonIndex(0, nullptr));
    using Corner = std::array<double, 3>;
    // The inner set forgets the order of the corners and the multiset the order of the triangles,
    // but a triangle that came back twice would still show.
    std::multiset<std::set<Corner>> zGot;
    for (int64_t p = 1; p <= 2; ++p) {
        int64_t aiT[3];
        // The polygon index doubles as the loop index: each triangle has a single loop, so loop p
        // belongs to polygon p. The assertion keeps the corner loop from reading an array that was
        // not filled.
        ASSERT_EQ(3, pzBack->GetAllTVertexIndexInLoop(p, p, 3, aiT));
        std::set<Corner> zCorners;
        for (int k = 0; k < 3; ++k) {
            // A corner leads to its vertex index and that to the coordinates, so the comparison
            // does not depend on how the vertices are numbered.
            const KxmPolygonSetPoint c = pzBack->GetVertexCoord(pzBack->GetTVertexVertexIndex(p, p, aiT[k]));
            zCorners.insert(Corner{c[0], c[1], c[2]});
        }
        zGot.insert(zCorners);
    }
    const std::multiset<std::set<Corner>> zExpected = {{Corner{0, 0, 0}, Corner{1, 0, 0}, Corner{1, 1, 0}},
                                                       {Corner{0, 0, 0}, Corner{1, 1, 0}, Corner{0, 1, 0}}};
    // The comparison is exact, without tolerance: the coordinates are 0 and 1, which a double
    // holds exactly and which the conversion must not alter.
    EXPECT_EQ(zExpected, zGot);
    // The volume now holds a default set again, so a second way back has no triangle set to start
    // from and fails.
    EXPECT_TRUE(FailsWith([&] { pzVolume->ConvertTriangleSetTypeToDefaultPolygonSetType(); },
                          "KxmPolygonVolume::ConvertTriangleSetTypeToDefaultPolygonSetType", "pzTriSet != NULL"));

    KxmPolygonVolumePtr pzEmpty = MogCreatePolygonVolume(m_pzRep);
    // A set without polygons has nothing that could be refused, so the conversion gives an empty
    // triangle set and no error.
    pzEmpty->InitializePolygonSetByDefaultPolygonSet(2, 2);
    pzEmpty->ConvertToTriangleSetType();
    EXPECT_EQ(KxmPolygonVolume::TRIANGLE_TYPE, pzEmpty->GetPolygonSetType());
    EXPECT_EQ(0, pzEmpty->GetTriangleSetReadOnly()->GetAllPolygonIndex(0, nullptr));
}

TEST_F(KxmPolygonVolumeTest, ConversionRefusesWhatIsNoTriangleAndKeepsTheVolume)
{
    // The loop sizes of the single polygon, and the text of the check that the conversion has to
    // fail on.
    struct Case {
        std::vector<int32_t> vLoops;
        const char* acCheck;
    };
    // {4} has the one loop that is asked for but four corners in it. {3, 3} has loops of three
    // corners but two of them.
    const Case aCase[] = {{{4}, "nAllTVertexNum == 3"}, {{3, 3}, "nAllLoopNum == 1"}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acCheck);
        KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
        KxmMeshNPolygonSet* pzSet = MakeMeshN(c.vLoops);
        pzVolume->ReplacePolygonSetByMeshNPolygonSet(pzSet);
        // The face is here so that it could be lost. A conversion that emptied the ring before
        // checking the polygons would leave a count of 0 after the failure.
        pzVolume->CreateFace(1);
        EXPECT_TRUE(FailsWith([&] { pzVolume->ConvertToTriangleSetType(); },
                              "KxmPolygonVolume::ConvertToTriangleSetType", c.acCheck));
        EXPECT_EQ(pzSet, pzVolume->GetPolygonSet());
        EXPECT_EQ(1u, pzVolume->GetFaceCount());
    }
    KxmPolygonVolumePtr pzQuad = MogCreatePolygonVolume(m_pzRep);
    KxmDefaultPolygonSet* pzDefault = pzQuad->InitializePolygonSetByDefaultPolygonSet(2, 2);
    FillSquare(pzDefault);
    const int64_t aQuad[] = {1, 2, 3, 4};
    // The two triangles stay in the set. One quad beside them is enough for its data type to be no
    // longer triangulated, and that type is what the check for default sets looks at.
    pzDefault->AddPolygon(4, aQuad, nullptr, nullptr);
    EXPECT_TRUE(FailsWith([&] { pzQuad->ConvertToTriangleSetType(); }, "KxmPolygonVolume::ConvertToTriangleSetType",
                          "pzSet->GetDataType() == KXM_POLYGON_SET_TYPE_TRIANGULATED"));
    // The check covers two states, a volume without a set and one that already holds triangles.
    // This volume is in the first.
    KxmPolygonVolumePtr pzNone = MogCreatePolygonVolume(m_pzRep);
    EXPECT_TRUE(FailsWith([&] { pzNone->ConvertToTriangleSetType(); }, "KxmPolygonVolume::ConvertToTriangleSetType",
                          "NULL_TYPE != m_ePolygonSetType.Get() && TRIANGLE_TYPE != m_ePolygonSetType.Get()"));
}

TEST_F(KxmPolygonVolumeTest, TransformMovesSetAndFacePropertiesOnce)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    // The property is stored as a 3D coordinate and has to move with the geometry. Scaled once,
    // the point becomes (2, 4, 6); a face transformed twice would give 4 and 12 in the values read
    // below.
    const double adPoint[3] = {1.0, 2.0, 3.0};
    for (const KxmPolygonFacePtr& pzFace : pzVolume->CollectFaces())
        pzFace->SetFloatingPoint3Property(s_acPoint, adPoint, KXM_PROPTYPE_3D_COORD);
    // Scaling by 2 reads the same in either matrix convention.
    const double adScale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    pzVolume->Transform(0.0, adScale);
    for (const KxmPolygonFacePtr& pzFace : pzVolume->CollectFaces()) {
        double ad[3] = {0, 0, 0};
        ASSERT_TRUE(pzFace->GetFloatingPoint3Property(s_acPoint, ad));
        EXPECT_DOUBLE_EQ(2.0, ad[0]);
        EXPECT_DOUBLE_EQ(6.0, ad[2]);
    }
    // Vertex 3 was (1, 1, 0), so one scaling by 2 gives (2, 2, 0).
    const KxmPolygonSetPoint p = pzVolume->GetPolygonSet()->GetVertexCoord(3);
    EXPECT_DOUBLE_EQ(2.0, p[0]);
    EXPECT_DOUBLE_EQ(2.0, p[1]);
    EXPECT_DOUBLE_EQ(0.0, p[2]);

    // A translation in the column convention moves the triangle set too.
    pzVolume->ConvertToTriangleSetType();
    // The offsets stand at indices 3, 7 and 11, the last column when the array is read row by row.
    // Unlike the scaling, this matrix would give another result if it were read in the other
    // convention.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    pzVolume->Transform(0.0, adMove);
    const KxmTriangleSet* pzTri = pzVolume->GetTriangleSetReadOnly();
    int64_t aiVertex[4];
    // With room for 4 the query fills the array as well as returning the count. The assertion
    // stops the test before the loop could read entries that were not written.
    ASSERT_EQ(4, pzTri->GetAllVertexIndex(4, aiVertex));
    // The scaled square (0..2) moved by (10, 20, 30), in whatever vertex order.
    std::set<std::array<double, 3>> zMoved;
    for (int64_t i : aiVertex) {
        const KxmPolygonSetPoint q = pzTri->GetVertexCoord(i);
        zMoved.insert({q[0], q[1], q[2]});
    }
    // As an example, corner (2, 2, 0) of the scaled square becomes (12, 22, 30).
    const std::set<std::array<double, 3>> zExpected = {{10, 20, 30}, {12, 20, 30}, {12, 22, 30}, {10, 22, 30}};
    EXPECT_EQ(zExpected, zMoved);
}

TEST_F(KxmPolygonVolumeTest, DuplicateAndCloneCopyFacesInOrder)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    // The tags differ, 41 on the volume and 7 on its second face, so a copy that mixed up the
    // owners of the properties would be noticed.
    pzVolume->SetIntegerProperty("$Tag", 41);
    std::vector<KxmPolygonFacePtr> vzFaces = pzVolume->CollectFaces();
    vzFaces[1]->SetIntegerProperty("$Tag", 7);

    KxmElementMap zMap;
    // With a null session the copy stays in the family of its source. It belongs to no rep scope
    // yet, which the owner check below confirms.
    KxmPolygonVolumePtr pzCopy = pzVolume->Duplicate(KxuRefCountPtr<KxmModelSession>(), &zMap);
    EXPECT_EQ(pzVolume->GetObjectFamily(), pzCopy->GetObjectFamily());
    EXPECT_EQ(nullptr, pzCopy->GetOwnerCompRepScopePointer());
    EXPECT_EQ((std::vector<uint64_t>{1, 2}), Groups(pzCopy));
    // The copy holds a set of its own and does not share the one of the source.
    EXPECT_NE(pzVolume->GetPolygonSet(), pzCopy->GetPolygonSet());
    int32_t iTag = 0;
    EXPECT_TRUE(pzCopy->GetIntegerProperty("$Tag", &iTag));
    EXPECT_EQ(41, iTag);
    EXPECT_TRUE(pzCopy->CollectFaces()[1]->GetIntegerProperty("$Tag", &iTag));
    EXPECT_EQ(7, iTag);
    // The map leads from an original to its copy, for the faces as well as for the volume itself.
    EXPECT_EQ(pzCopy->CollectFaces()[1].Get(), zMap.FindElement(KxmElementPtr(vzFaces[1].Get())).Get());
    EXPECT_EQ(pzCopy.Get(), zMap.FindElement(KxmElementPtr(pzVolume.Get())).Get());

    KxmSmartPtr<KxmCompRep> pzOther = MakeRep();
    // Unlike Duplicate, this puts the copy into the scope of the given rep. No element map is
    // wanted here, so null is passed.
    KxmCompRepChildElementPtr pzClone = pzVolume->CreateCloneInto(pzOther, nullptr);
    ASSERT_FALSE(pzClone.IsNull());
    EXPECT_EQ(pzOther->GetCompRepScope().Get(), pzClone->GetOwnerCompRepScopePointer());
}

TEST_F(KxmPolygonVolumeTest, MementoRoundTripKeepsTheSetByteForByte)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    const Bytes v = Store(true, [&](KxmArchive& ar) { pzVolume->SerializeContents(ar); }, nStore);

    // Element part, kind 0, the set in its own form, flag 0.
    Bytes vExpected = Store(true, [&](KxmArchive& ar) { pzVolume->KxmElement::SerializeContents(ar); }, nStore);
    vExpected.push_back(0);
    // The set is written to an archive of its own and its bytes are spliced into the expected
    // ones. That holds only as long as its form does not depend on what was written before it.
    const Bytes vSet = Store(true, [&](KxmArchive& ar) { ar << *pzVolume->GetDefaultPolygonSet(); }, nStore);
    vExpected.insert(vExpected.end(), vSet.begin(), vSet.end());
    vExpected.push_back(0);
    EXPECT_EQ(vExpected, v);

    KxmPolygonVolumePtr pzRead = MogCreateObject<KxmPolygonVolume>(Family());
    Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad);
    EXPECT_EQ(KxmPolygonVolume::DEFAULT_TYPE, pzRead->GetPolygonSetType());
    // The copy has an id of its own; what follows the element part is the same.
    const Bytes vAgain = Store(true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nStore);
    // The two extra bytes are the kind in front of the set and the flag after it.
    const size_t nTail = vSet.size() + 2;
    // Keeps the iterator arithmetic below from stepping in front of the first byte of vAgain.
    ASSERT_GE(vAgain.size(), nTail);
    EXPECT_EQ(Bytes(v.end() - static_cast<std::ptrdiff_t>(nTail), v.end()),
              Bytes(vAgain.end() - static_cast<std::ptrdiff_t>(nTail), vAgain.end()));
    EXPECT_EQ(4, pzRead->GetPolygonSet()->GetAllVertexIndex(0, nullptr));
    // Group 2 came through with its one triangle, so the grouping was stored as well as the
    // polygons.
    EXPECT_EQ(1, pzRead->GetPolygonSet()->GetAllPolygonIndexInPolygonGroup(2, 0, nullptr));
    // Loading does not replace a set: pzRead already has one from the first load, so reading the
    // same bytes again fails.
    EXPECT_TRUE(FailsWith([&] { Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad); },
                          "KxmPolygonVolume::SerializeContents", "m_pzPolygonSet.Get() == NULL"));

    // A triangle set travels too, and comes back attached; in a memento its
    // section contents travel with the section elements, not with the set.
    pzVolume->ConvertToTriangleSetType();
    const Bytes vTri = Store(true, [&](KxmArchive& ar) { pzVolume->SerializeContents(ar); }, nStore);
    KxmPolygonVolumePtr pzTri = MogCreateObject<KxmPolygonVolume>(Family());
    Load(vTri, true, [&](KxmArchive& ar) { pzTri->SerializeContents(ar); }, nLoad);
    ASSERT_NE(nullptr, pzTri->GetTriangleSetReadOnly());
    EXPECT_EQ(pzVolume->GetTriangleSetReadOnly()->GetSectionCount(), pzTri->GetTriangleSetReadOnly()->GetSectionCount());
    // The loaded triangle set must point to the volume that read it and not to the one that was
    // stored.
    EXPECT_EQ(pzTri.Get(), pzTri->GetTriangleSetReadOnly()->GetPolygonVolume());
}

// Five vertices with normals; a triangle and a polygon with a hole share
// colour 7, a quad has colour 3: two groups, the quad's first.
KxmMeshNPolygonSet* MakeMeshNWithGroups()
{
    KxmMeshNPolygonSet* pSet = new KxmMeshNPolygonSet(KXM_NORM_VEC_MODE_PER_VERTEX);
    const double adXyz[15] = {0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 1.5, 2, 2, -0.25};
    double* adCoord = static_cast<double*>(MogCallocMemory(15, sizeof(double)));
    std::copy(adXyz, adXyz + 15, adCoord);
    pSet->SetVertexData(adCoord);
    // The z values are 1, 0.875, 0.75, 0.625 and 0.5, one per vertex, so swapped or shifted
    // normals would show. A double holds them exactly, which allows comparing without tolerance.
    double* adNormal = static_cast<double*>(MogCallocMemory(15, sizeof(double)));
    for (int i = 0; i < 5; ++i)
        adNormal[3 * i + 2] = 1.0 - 0.125 * i;
    pSet->SetNormalVectorData(adNormal);
    pSet->SetVertexCount(5);
    // Nested as polygon, loop and 0-based vertex index. The last polygon has the square as its
    // first loop and the hole 4 2 1 as its second.
    const std::vector<std::vector<std::vector<int32_t>>> vvvLoops = {
        {{0, 1, 4}}, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 2, 1}}};
    // In the 1-based numbers of the interface, group 1 then holds polygon 2, and group 2 holds
    // polygons 1 and 3, although the triangle is stored first.
    const int32_t aiColour[3] = {7, 3, 7};
    pSet->SetPolygonData(static_cast<KxmMeshNPolygon*>(MogCallocMemory(3, sizeof(KxmMeshNPolygon))));
    pSet->SetPolygonCount(3);
    for (int32_t p = 0; p < 3; ++p) {
        const std::vector<std::vector<int32_t>>& vvLoop = vvvLoops[static_cast<size_t>(p)];
        pSet->SetLoopData(p, static_cast<KxmMeshNLoop*>(MogCallocMemory(vvLoop.size(), sizeof(KxmMeshNLoop))));
        pSet->SetLoopCount(p, static_cast<int32_t>(vvLoop.size()));
        for (int32_t l = 0; l < static_cast<int32_t>(vvLoop.size()); ++l) {
            const std::vector<int32_t>& vLoop = vvLoop[static_cast<size_t>(l)];
            int32_t* ai = static_cast<int32_t*>(MogCallocMemory(vLoop.size(), sizeof(int32_t)));
            std::copy(vLoop.begin(), vLoop.end(), ai);
            pSet->SetVertexIndexArrayInLoop(p, l, ai);
            pSet->SetLoopVertexCount(p, l, static_cast<int32_t>(vLoop.size()));
        }
        // The groups are not set anywhere in this helper: they follow from the colour given to
        // each polygon here.
        pSet->SetPolygonAttrData(p, 4, aiColour[p]);
    }
    return pSet;
}

// What the polygon-set interface tells of a set, in one comparable value.
std::vector<double> Contents(const KxmPolygonSet& zSet)
{
    // Lists go in with their length in front, so two sets of different structure do not become
    // equal because their numbers happen to line up.
    std::vector<double> v = {double(zSet.GetNormalVectorMode()), double(zSet.GetDataType())};
    const int64_t nVertex = zSet.GetAllVertexIndex(0, nullptr);
    v.push_back(double(nVertex));
    for (int64_t i = 1; i <= nVertex; ++i) {
        for (double d : zSet.GetVertexCoord(i))
            v.push_back(d);
        // A normal is looked up only if the set has vectors at all, so a set without normals can
        // be listed too.
        if (zSet.GetAllVectorIndex(0, nullptr) > 0)
            for (double d : zSet.GetVector(zSet.GetVertexNormalVectorIndex(i)))
                v.push_back(d);
    }
    const int64_t nPolygon = zSet.GetAllPolygonIndex(0, nullptr);
    v.push_back(double(nPolygon));
    for (int64_t p = 1; p <= nPolygon; ++p) {
        const int64_t nLoop = zSet.GetAllLoopIndexInPolygon(p, 0, nullptr);
        v.push_back(double(nLoop));
        // Loops are counted from 1 again within each polygon, which is how the mesh-N sets passed
        // to this helper are addressed.
        for (int64_t l = 1; l <= nLoop; ++l) {
            const int64_t nTVertex = zSet.GetAllTVertexIndexInLoop(p, l, 0, nullptr);
            v.push_back(double(nTVertex));
            for (int64_t t = 1; t <= nTVertex; ++t)
                v.push_back(double(zSet.GetTVertexVertexIndex(p, l, t)));
        }
    }
    const int64_t nGroup = zSet.GetAllPolygonGroupIndex(0, nullptr);
    v.push_back(double(nGroup));
    for (int64_t g = 1; g <= nGroup; ++g) {
        // The first call gives the number of members, the second fills a vector of just that size.
        const int64_t n = zSet.GetAllPolygonIndexInPolygonGroup(g, 0, nullptr);
        std::vector<int64_t> vMember(static_cast<size_t>(n));
        zSet.GetAllPolygonIndexInPolygonGroup(g, n, vMember.data());
        v.push_back(double(n));
        v.insert(v.end(), vMember.begin(), vMember.end());
    }
    return v;
}

// Through an undo memento and through a file, a mesh-N set comes back as a
// mesh-N set with the same contents, and writing it again gives the same bytes.
TEST_F(KxmPolygonVolumeTest, AMeshNSetKeepsItsKindThroughAnArchive)
{
    KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
    pzVolume->ReplacePolygonSetByMeshNPolygonSet(MakeMeshNWithGroups());
    pzVolume->CreateFace(1);
    pzVolume->CreateFace(2);
    // Taken before anything is archived, as the one reference for both ways through an archive.
    const std::vector<double> vContents = Contents(*pzVolume->GetPolygonSet());
    ASSERT_EQ(2, pzVolume->GetPolygonSet()->GetAllPolygonGroupIndex(0, nullptr));
    ASSERT_EQ(1, pzVolume->GetPolygonSet()->GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));

    // A failed ASSERT inside a lambda leaves only the lambda and not the test, so a caller that
    // goes on using pzRead has to check it for null again.
    auto fnCheck = [&](const KxmPolygonVolumePtr& pzRead) {
        ASSERT_FALSE(pzRead.IsNull());
        EXPECT_EQ(KxmPolygonVolume::MESH_N_TYPE, pzRead->GetPolygonSetType());
        ASSERT_NE(nullptr, pzRead->GetMeshNPolygonSet());
        EXPECT_EQ(vContents, Contents(*pzRead->GetPolygonSet()));
        EXPECT_EQ(5, pzRead->GetMeshNPolygonSet()->GetVertexCount());
        EXPECT_EQ(3, pzRead->GetMeshNPolygonSet()->GetPolygonCount());
    };
    {
        SCOPED_TRACE("memento");
        const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
        const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
        const Bytes v = Store(true, [&](KxmArchive& ar) { pzVolume->SerializeContents(ar); }, nStore);
        KxmPolygonVolumePtr pzRead = MogCreateObject<KxmPolygonVolume>(Family());
        Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad);
        fnCheck(pzRead);
        // The copy has an id of its own: what follows the element part is the same.
        auto fnTail = [&](const KxmPolygonVolumePtr& pzOf, const Bytes& vAll) {
            // Writes the element part alone to learn its length, separately for each volume, so
            // the comparison does not assume that both parts are equally long.
            const Bytes vHead = Store(true, [&](KxmArchive& ar) { pzOf->KxmElement::SerializeContents(ar); }, nStore);
            return Bytes(vAll.begin() + static_cast<std::ptrdiff_t>(vHead.size()), vAll.end());
        };
        const Bytes vAgain = Store(true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nStore);
        EXPECT_EQ(fnTail(pzVolume, v), fnTail(pzRead, vAgain));
    }
    {
        SCOPED_TRACE("file");
        const Bytes v = QrvWriteSessionArchive(m_pzSession, true, [&](KxmArchive& ar) { ar << pzVolume; });
        // Reading into a second session means that the volume cannot lean on objects of the first
        // one.
        KxmModelSessionPtr pzOther = QrvNewMoxSession();
        KxmPolygonVolumePtr pzRead;
        QrvReadSessionArchive(pzOther, v, [&](KxmArchive& ar) { ar >> pzRead; });
        fnCheck(pzRead);
        ASSERT_FALSE(pzRead.IsNull());
        // The faces still name groups of the set.
        EXPECT_EQ((std::vector<uint64_t>{1, 2}), Groups(pzRead));
        // Here the whole archive is compared, the element part included.
        EXPECT_EQ(v, QrvWriteSessionArchive(pzOther, true, [&](KxmArchive& ar) { ar << pzRead; }));
        pzRead.Release();
    }
}

TEST_F(KxmPolygonVolumeTest, OldFormWritesEveryKindAsADefaultSet)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    pzVolume->ConvertToTriangleSetType();
    // A file archive without class schemas has schema 0: the old form.
    const Bytes v = Store(false, [&](KxmArchive& ar) { pzVolume->SerializeContents(ar); });
    // Writing the old form must not convert the volume that is being stored.
    EXPECT_EQ(KxmPolygonVolume::TRIANGLE_TYPE, pzVolume->GetPolygonSetType());
    KxmPolygonVolumePtr pzRead = MogCreateObject<KxmPolygonVolume>(Family());
    // The reader is opened with the same first argument as the writer, so that both use the same
    // form.
    Load(v, false, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ(KxmPolygonVolume::DEFAULT_TYPE, pzRead->GetPolygonSetType());
    EXPECT_EQ(2, pzRead->GetPolygonSet()->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(4, pzRead->GetPolygonSet()->GetAllVertexIndex(0, nullptr));
}

TEST_F(KxmPolygonVolumeTest, DeletingTheVolumeTakesItsFaces)
{
    KxmPolygonVolumePtr pzVolume = MakeSquareVolume();
    // Deleting a single face takes just that one out of the ring, so one face is left for the
    // deletion of the volume to remove.
    KxmPolygonFacePtr pzFace = pzVolume->CollectFaces()[0];
    pzFace->DeleteElement();
    EXPECT_EQ(1u, pzVolume->GetFaceCount());
    pzVolume->DeleteElement();
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    EXPECT_EQ(nullptr, pzVolume->GetPolygonSet());
    EXPECT_EQ(nullptr, pzVolume->GetOwnerCompRepScopePointer());
}

TEST_F(KxmPolygonVolumeTest, PolygonSetPointerOperatorsAlwaysFail)
{
    KxmPolygonSet* pzSet = nullptr;
    // The expected check text is a bare 0, a condition that fails whatever the pointer or the
    // archive holds.
    EXPECT_TRUE(FailsWith([&] { Store(true, [&](KxmArchive& ar) { ar << pzSet; }); }, "<< KxmPolygonSetPtr", "0"));
    EXPECT_TRUE(FailsWith([&] { Load(Bytes{0}, true, [&](KxmArchive& ar) { ar >> pzSet; }); }, ">> KxmPolygonSetPtr",
                          "0"));
    // A volume cannot be created without an owner: a null rep is refused by the function itself.
    EXPECT_TRUE(FailsWith([&] { MogCreatePolygonVolume(KxmSmartPtr<KxmCompRep>()); }, "MogCreatePolygonVolume",
                          "!pzOwner.IsNull()"));
}

} // namespace mox
