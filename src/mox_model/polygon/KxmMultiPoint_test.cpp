/*
 * Tests the multi-point element through its public interface: creation, both archive forms,
 * conversion between array and cloud, copying, transformation and the listing of a
 * representation's children. The fixture builds a session, a component and one representation for
 * each test. Stored bytes are compared or edited directly to check the archive layout, and a
 * counting hook shows when a cloud operation fails. Tests that only read the implementation go
 * through a const reference where the changing getter is not wanted.
 */
#include "mox_model/polygon/KxmMultiPoint.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmPointCloud.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPointArrayWithAttr.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace mox {
namespace {

// Counts out-of-core failure-hook calls for its life.
int s_nEpHookCalls = 0;
// The hook is a plain function, so its count has to live in a static variable. Every
// QrvEpHookCounter shares that variable and sets it to 0 when built.
void CountEpHook()
{
    ++s_nEpHookCalls;
}
// Installs the counting hook for the life of the object and puts the previous hook back in the
// destructor, even when a fatal assertion leaves the test early.
struct QrvEpHookCounter {
    QrvEpHookCounter() : pfnPrevious(KxmEpSetErrorHook(&CountEpHook)) { s_nEpHookCalls = 0; }
    ~QrvEpHookCounter() { KxmEpSetErrorHook(pfnPrevious); }
    int Calls() const { return s_nEpHookCalls; }
    KxmEpErrorHookFunc pfnPrevious;
};

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

const uint32_t s_nMementoStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
const uint32_t s_nMementoLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;

class KxmMultiPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class table must be registered before the session is created from it, since the
        // session and the objects made after it depend on it.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzComponent = MogCreateObject<KxmComponent>(m_pzSession->GetObjectFamily());
        m_pzRep = MakeRep();
    }
    void TearDown() override
    {
        // Releases in reverse order of creation, so the objects go before the session that
        // supplied their family.
        m_pzRep.Release();
        m_pzComponent.Release();
        m_pzSession.Reset();
    }
    KxmSmartPtr<KxmCompRep> MakeRep()
    {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        // Hooks the representation into the component's scope, so that it belongs to the model
        // like a real one.
        m_pzComponent->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(
            &pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }
    // An element in no representation, used as a target for loading.
    KxmMultiPointPtr Fresh() { return MogCreateObject<KxmMultiPoint>(m_pzSession->GetObjectFamily()); }
    static std::vector<double> Points(const KxmMultiPoint& z)
    {
        // Asks for the count first, then fetches: two points give a vector of 6, and 6 / 3 is
        // passed back as the maximum.
        std::vector<double> v(static_cast<size_t>(3 * z.GetAllPoint(0, nullptr)));
        if (!v.empty())
            z.GetAllPoint(v.size() / 3, v.data());
        return v;
    }

    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    KxmSmartPtr<KxmCompRep> m_pzRep;
};

void AddXyz(KxmMultiPoint& z, double x, double y, double w)
{
    const double a[3] = {x, y, w};
    z.AddPoint(a);
}

} // namespace

TEST_F(KxmMultiPointTest, NewPointsAndImplementations)
{
    KxmMultiPointPtr pz = MogCreateMultiPoint(m_pzRep);
    EXPECT_EQ(m_pzRep->GetCompRepScope().Get(), pz->FindBelongingCompRepScope().Get());
    EXPECT_EQ(KxmMultiPoint::ARRAY_ATTR_TYPE, pz->GetMultiPointType());
    EXPECT_EQ(0u, pz->GetAllPoint(0, nullptr));
    // The const reference selects the getter that does not announce a change.
    const KxmMultiPoint& zConst = *pz;
    ASSERT_NE(nullptr, zConst.GetPointArrayWithAttr());
    EXPECT_FALSE(zConst.GetPointArrayWithAttr()->HasColor() || zConst.GetPointArrayWithAttr()->HasIntensity() ||
                 zConst.GetPointArrayWithAttr()->HasNormal());
    AddXyz(*pz, 1, 2, 3);
    AddXyz(*pz, 4, 5, 6);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6}), Points(*pz));
    // The count 2 is binary 10, which takes two bits.
    EXPECT_EQ(2u, pz->GetRequiredIndexSizeForVuqInternalUse());

    // Replacing the implementation discards the two points added above, so the count below is 0
    // again.
    KxmPointArrayWithAttr* pArray = pz->InitializeMultiPointByPointArray(true, false, false);
    EXPECT_EQ(pArray, pz->GetPointArrayWithAttr());
    EXPECT_EQ(0u, pz->GetAllPoint(0, nullptr));
    EXPECT_TRUE(pArray->HasColor());
    // The element already holds an array, so this must leave the type as it is.
    pz->ConvertToArrayType();
    EXPECT_EQ(KxmMultiPoint::ARRAY_ATTR_TYPE, pz->GetMultiPointType());
}

TEST_F(KxmMultiPointTest, ArchiveFormsAndTypes)
{
    KxmMultiPointPtr pz = MogCreateMultiPoint(m_pzRep);
    KxmPointArrayWithAttr* pArray = pz->InitializeMultiPointByPointArray(false, true, false);
    const double adP[3] = {1, 2, 3};
    pArray->AddPointWithAttr(adP, nullptr, 0.5f, nullptr);

    // Undo mementos carry the typed form: type 2, then the array.
    const Bytes v = Store(true, [&](KxmArchive& ar) { pz->SerializeContents(ar); }, s_nMementoStore);
    Bytes vTail = {2, 1};
    for (double d : {1.0, 2.0, 3.0}) {
        // Copies the doubles' own memory bytes, so the comparison expects the archive to hold them
        // in the same byte order.
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&d);
        vTail.insert(vTail.end(), p, p + 8);
    }
    vTail.insert(vTail.end(), {0, 1, 0, 0, 1, 0x00, 0x00, 0x00, 0x3F, 0});
    ASSERT_GE(v.size(), vTail.size());
    // Only the end of the stored bytes is compared. What comes before is the element part, which
    // this test does not spell out.
    EXPECT_EQ(vTail, Bytes(v.end() - static_cast<std::ptrdiff_t>(vTail.size()), v.end()));
    KxmMultiPointPtr pzBack = Fresh();
    Load(v, true, [&](KxmArchive& ar) { pzBack->SerializeContents(ar); }, s_nMementoLoad);
    ASSERT_NE(nullptr, pzBack->GetPointArrayWithAttr());
    EXPECT_EQ(0.5f, pzBack->GetPointArrayWithAttr()->GetIntensity(0));

    // A stored plain array (type 0) loads as an array with attributes; an
    // unknown type 7 as an empty one.
    Bytes vPlain(v.begin(), v.end() - static_cast<std::ptrdiff_t>(vTail.size()));
    // The element part alone, kept as a prefix for the hand-made archives that follow.
    const Bytes vHead = vPlain;
    // Takes 2 + 24 bytes from the tail: the type, the count byte and three doubles of 8 bytes. The
    // next line then changes the type from 2 to 0, which turns it into a stored plain array.
    vPlain.insert(vPlain.end(), vTail.begin(), vTail.begin() + 2 + 24);
    vPlain[vHead.size()] = 0;
    // Loads into an element that already has an array with intensity, so the check below also
    // shows that the old array is replaced and not reused.
    Load(vPlain, true, [&](KxmArchive& ar) { pzBack->SerializeContents(ar); }, s_nMementoLoad);
    EXPECT_EQ(KxmMultiPoint::ARRAY_ATTR_TYPE, pzBack->GetMultiPointType());
    EXPECT_EQ((std::vector<double>{1, 2, 3}), Points(*pzBack));
    EXPECT_FALSE(pzBack->GetPointArrayWithAttr()->HasIntensity());
    Bytes vSeven = vHead;
    // Nothing follows the type byte, so loading must manage without reading a body.
    vSeven.push_back(7);
    Load(vSeven, true, [&](KxmArchive& ar) { pzBack->SerializeContents(ar); }, s_nMementoLoad);
    EXPECT_EQ(KxmMultiPoint::ARRAY_ATTR_TYPE, pzBack->GetMultiPointType());
    EXPECT_EQ(0u, pzBack->GetAllPoint(0, nullptr));

    // A file archive without a schema of 50 or more holds the first form:
    // element part and the points only; attributes are lost.
    const Bytes vOld = Store(true, [&](KxmArchive& ar) { pz->SerializeContents(ar); });
    // The old form has no type byte, so the comparison skips the first byte of the tail: one count
    // byte and 24 coordinate bytes make 25.
    EXPECT_EQ(Bytes(vTail.begin() + 1, vTail.begin() + 2 + 24), Bytes(vOld.end() - 25, vOld.end()));
    KxmMultiPointPtr pzOld = Fresh();
    // Starts with all attributes switched on, so that their absence after loading must come from
    // the archive form.
    pzOld->InitializeMultiPointByPointArray(true, true, true);
    Load(vOld, true, [&](KxmArchive& ar) { pzOld->SerializeContents(ar); });
    EXPECT_EQ((std::vector<double>{1, 2, 3}), Points(*pzOld));
    EXPECT_FALSE(pzOld->GetPointArrayWithAttr()->HasColor());

}

TEST_F(KxmMultiPointTest, CloudConversionsAndArchive)
{
    KxmMultiPointPtr pz = MogCreateMultiPoint(m_pzRep);
    // Ten distinct points from (0, 0, 0) to (9, 18, -9). Small whole numbers pass through float
    // unchanged, so exact comparison works after the round trip.
    for (int i = 0; i < 10; ++i)
        AddXyz(*pz, i, 2 * i, -i);
    std::vector<double> vBefore = Points(*pz);
    pz->ConvertToCloudType();
    EXPECT_EQ(KxmMultiPoint::CLOUD_TYPE, pz->GetMultiPointType());
    ASSERT_NE(nullptr, pz->GetPointCloud());
    // The conversion has replaced the array, so the getter for the other type must now give null.
    EXPECT_EQ(nullptr, pz->GetPointArrayWithAttr());
    EXPECT_EQ(10u, pz->GetAllPoint(0, nullptr));

    // The cloud form in an undo memento and back.
    const Bytes v = Store(true, [&](KxmArchive& ar) { pz->SerializeContents(ar); }, s_nMementoStore);
    KxmMultiPointPtr pzBack = Fresh();
    Load(v, true, [&](KxmArchive& ar) { pzBack->SerializeContents(ar); }, s_nMementoLoad);
    EXPECT_EQ(KxmMultiPoint::CLOUD_TYPE, pzBack->GetMultiPointType());
    EXPECT_EQ(10u, pzBack->GetAllPoint(0, nullptr));

    // Back to an array: the same points (in the cloud's order), no attributes.
    pz->ConvertToArrayType();
    EXPECT_EQ(KxmMultiPoint::ARRAY_ATTR_TYPE, pz->GetMultiPointType());
    const KxmPointArrayWithAttr* pArray = static_cast<const KxmMultiPoint&>(*pz).GetPointArrayWithAttr();
    ASSERT_NE(nullptr, pArray);
    EXPECT_FALSE(pArray->HasColor() || pArray->HasIntensity() || pArray->HasNormal());
    // Groups the coordinates by point and sorts both sides, because a cloud may return its points
    // in another order than they went in.
    std::vector<std::vector<double>> vvBefore, vvAfter;
    const std::vector<double> vAfter = Points(*pz);
    for (size_t i = 0; i + 2 < vBefore.size(); i += 3) {
        vvBefore.push_back({vBefore[i], vBefore[i + 1], vBefore[i + 2]});
        vvAfter.push_back({vAfter[i], vAfter[i + 1], vAfter[i + 2]});
    }
    std::sort(vvBefore.begin(), vvBefore.end());
    std::sort(vvAfter.begin(), vvAfter.end());
    EXPECT_EQ(vvBefore, vvAfter);

    // Coloured points keep their colours without the fourth byte.
    KxmMultiPointPtr pzColour = MogCreateMultiPoint(m_pzRep);
    KxmPointArrayWithAttr* pColoured = pzColour->InitializeMultiPointByPointArray(true, false, false);
    const double adP[3] = {1, 1, 1};
    const uint8_t aucRgb[3] = {10, 20, 30};
    // All three points share position and colour, so reading index 2 after the round trip gives
    // the same answer whatever order the cloud uses.
    for (int i = 0; i < 3; ++i)
        pColoured->AddPointWithAttr(adP, aucRgb, 1.0f, nullptr);
    pzColour->ConvertToCloudType();
    pzColour->ConvertToArrayType();
    const KxmPointArrayWithAttr* pBack = static_cast<const KxmMultiPoint&>(*pzColour).GetPointArrayWithAttr();
    ASSERT_NE(nullptr, pBack);
    EXPECT_TRUE(pBack->HasColor());
    EXPECT_FALSE(pBack->HasIntensity() || pBack->HasNormal());
    uint8_t auc[3] = {0, 0, 0};
    pBack->GetColor(2, auc);
    EXPECT_EQ((std::vector<uint8_t>{10, 20, 30}), std::vector<uint8_t>(auc, auc + 3));
}

TEST_F(KxmMultiPointTest, CloneDuplicateAndTransform)
{
    KxmMultiPointPtr pz = MogCreateMultiPoint(m_pzRep);
    AddXyz(*pz, 1, 0, 0);
    AddXyz(*pz, 0, 1, 0);
    // Set only to show that a clone carries over properties as well as points.
    pz->SetIntegerProperty("$Tag", 5);
    KxmSmartPtr<KxmCompRep> pzOther = MakeRep();
    KxmElementMap zMap;
    KxmCompRepChildElementPtr pzClone = pz->CreateCloneInto(pzOther, &zMap);
    KxmMultiPointPtr pzCopy;
    // CreateCloneInto returns the base child type, so the copy has to be cast before its points
    // can be read.
    pzClone.DynamicCast(pzCopy);
    ASSERT_FALSE(pzCopy.IsNull());
    EXPECT_EQ(pzOther->GetCompRepScope().Get(), pzCopy->GetOwnerCompRepScopePointer());
    // The map leads from the original element to its copy.
    EXPECT_EQ(pzCopy.Get(), zMap.FindElement(KxmElementPtr(pz.Get())).Get());
    EXPECT_EQ(Points(*pz), Points(*pzCopy));
    int32_t iTag = 0;
    EXPECT_TRUE(pzCopy->GetIntegerProperty("$Tag", &iTag));
    EXPECT_EQ(5, iTag);

    // Without a session the copy is made in this element's own family, and without a map nothing
    // is recorded. It belongs to no representation, so its owner scope is null.
    KxmMultiPointPtr pzDup = pz->Duplicate(nullptr, nullptr);
    EXPECT_EQ(nullptr, pzDup->GetOwnerCompRepScopePointer());
    EXPECT_EQ(Points(*pz), Points(*pzDup));

    // The 10 in the fourth place moves x by 10, so (1, 0, 0) becomes (11, 0, 0) and (0, 1, 0)
    // becomes (10, 1, 0).
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pzCopy->Transform(1e-12, adMove);
    EXPECT_EQ((std::vector<double>{11, 0, 0, 10, 1, 0}), Points(*pzCopy));
    // The source keeps its coordinates, which shows that the clone has its own points.
    EXPECT_EQ((std::vector<double>{1, 0, 0, 0, 1, 0}), Points(*pz));
}

// A cloud without points cannot be cloned: the failure reaches the hook
// and the target representation keeps no half-made element.
TEST_F(KxmMultiPointTest, AFailedCloneLeavesNothingInTheTarget)
{
    KxmMultiPointPtr pz = MogCreateMultiPoint(m_pzRep);
    ASSERT_NE(nullptr, pz->InitializeMultiPointByPointCloud());
    KxmSmartPtr<KxmCompRep> pzOther = MakeRep();
    EXPECT_EQ(0u, MogGetCompRepAllMultiPoint(pzOther, nullptr));
    // Created after the cloud and the target, so only calls made by the copy attempts are counted.
    QrvEpHookCounter zHook;
    KxmElementMap zMap;
    EXPECT_TRUE(pz->CreateCloneInto(pzOther, &zMap).IsNull());
    EXPECT_GT(zHook.Calls(), 0);
    EXPECT_EQ(0u, MogGetCompRepAllMultiPoint(pzOther, nullptr));
    // The failure comes before the step that fills the map, so no entry may exist for the source.
    EXPECT_TRUE(zMap.FindElement(KxmElementPtr(pz.Get())).IsNull());
    // The number of hook calls per failure is not fixed, so the test only requires the count to
    // rise again for Duplicate.
    const int nAfterClone = zHook.Calls();
    EXPECT_TRUE(pz->Duplicate(nullptr, nullptr).IsNull());
    EXPECT_GT(zHook.Calls(), nAfterClone);
    // The source is untouched.
    EXPECT_EQ(1u, MogGetCompRepAllMultiPoint(m_pzRep, nullptr));
    EXPECT_NE(nullptr, static_cast<const KxmMultiPoint&>(*pz).GetPointCloud());
}

TEST_F(KxmMultiPointTest, ChildCreationAndLists)
{
    EXPECT_TRUE(ThrowsWith([&] { MogCreateMultiPoint(KxmSmartPtr<KxmCompRep>()); }, "!pzOwner.IsNull()"));
    // The multi-points are created with a polyline and a volume between them, so the lists must
    // pick by kind and still keep the order of creation.
    KxmMultiPointPtr pzA = MogCreateMultiPoint(m_pzRep);
    KxmMultiPolylinePtr pzLine = MogCreateMultiPolyline(m_pzRep, KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
    KxmMultiPointPtr pzB = MogCreateMultiPoint(m_pzRep);
    EXPECT_EQ(KXM_POLYLINE_SET_TYPE_INDEX_ARRAY, pzLine->GetPolylineSetType());
    EXPECT_EQ(0, pzLine->GetAllVertexIndex(0, nullptr));

    // Filled in advance with three polyline pointers, to show that listing replaces the old
    // content: two multi-points must leave a size of 2.
    std::vector<KxmElementPtr> vz(3, KxmElementPtr(pzLine.Get()));
    EXPECT_EQ(2u, MogGetCompRepAllMultiPoint(m_pzRep, &vz));
    ASSERT_EQ(2u, vz.size());
    EXPECT_EQ(pzA.Get(), vz[0].Get());
    EXPECT_EQ(pzB.Get(), vz[1].Get());
    EXPECT_EQ(1u, MogGetCompRepAllMultiPolyline(m_pzRep, &vz));
    EXPECT_EQ(pzLine.Get(), vz[0].Get());
    // With a null list the functions only count.
    EXPECT_EQ(1u, MogGetCompRepAllPolygonVolume(m_pzRep, nullptr));
    EXPECT_EQ(0u, MogGetCompRepAllPolygonVolume(MakeRep(), nullptr));
    EXPECT_TRUE(ThrowsWith([&] { MogGetCompRepAllMultiPoint(KxmSmartPtr<KxmCompRep>(), nullptr); },
                           "!pzOwner.IsNull()"));
}

} // namespace mox
