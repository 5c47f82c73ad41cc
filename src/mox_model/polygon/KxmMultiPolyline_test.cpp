/*
 * Exercises the polyline set through its public interface, in both layouts. The fixture builds a
 * session, a component and a representation to own the sets. The first test builds sets by hand
 * and checks numbering, coordinate lookup and refused calls. The second takes one small set
 * through storing, loading, cloning and transforming, and compares the stored bytes exactly.
 */
#include "mox_model/polygon/KxmMultiPolyline.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::ThrowsWith;

// Holds the object tree that a polyline set needs as its owner: a session, a component created in
// its object family, and a representation attached to the component.
class KxmMultiPolylineTest : public ::testing::Test {
protected:
    // The order is fixed: the class table is registered before the session is created from it, and
    // the component must exist before MakeRep attaches a representation to it.
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzComponent = MogCreateObject<KxmComponent>(m_pzSession->GetObjectFamily());
        m_pzRep = MakeRep();
    }
    // Releases in reverse order of creation, so neither object handle of the fixture outlives the
    // session.
    void TearDown() override
    {
        m_pzRep.Release();
        m_pzComponent.Release();
        m_pzSession.Reset();
    }
    // Also called within a test when a second owner is needed, as for the clone.
    KxmSmartPtr<KxmCompRep> MakeRep()
    {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        m_pzComponent->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(
            &pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }
    // Uses the two-call pattern: the first call, without a buffer, returns the count that sizes
    // the vector for the second.
    static std::vector<int64_t> Vertices(const KxmMultiPolylinePtr& pz, int64_t p)
    {
        std::vector<int64_t> v(static_cast<size_t>(pz->GetAllVertexIndexInPolyline(p, 0, nullptr)));
        pz->GetAllVertexIndexInPolyline(p, static_cast<int64_t>(v.size()), v.data());
        return v;
    }

    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    KxmSmartPtr<KxmCompRep> m_pzRep;
};

} // namespace

TEST_F(KxmMultiPolylineTest, BothLayoutsListTheirPolylines)
{
    KxmMultiPolylinePtr pzPoint = MogCreateMultiPolyline(m_pzRep, KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    EXPECT_EQ(m_pzRep->GetCompRepScope().Get(), pzPoint->FindBelongingCompRepScope().Get());
    pzPoint->AddPolyline();
    pzPoint->AddVertexForLastPolyline(KxmPolygonSetPoint{0, 0, 0});
    pzPoint->AddVertexForLastPolyline(KxmPolygonSetPoint{1, 0, 0});
    pzPoint->AddPolyline();
    pzPoint->AddVertexForLastPolyline(KxmPolygonSetPoint{2, 0, 0});
    // The begins are now {0, 1, 3}; the placeholder is not counted, which leaves 2.
    EXPECT_EQ(2, pzPoint->GetAllPolylineIndex(0, nullptr));
    EXPECT_EQ((std::vector<int64_t>{1, 2}), Vertices(pzPoint, 1));
    EXPECT_EQ((std::vector<int64_t>{3}), Vertices(pzPoint, 2));
    // A call meant for the other layout throws, and the message carries the text of the failed
    // condition.
    EXPECT_TRUE(ThrowsWith([&] { pzPoint->AddVertex(KxmPolygonSetPoint{0, 0, 0}); },
                           "GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY"));

    KxmMultiPolylinePtr pzIndex = MogCreateMultiPolyline(m_pzRep, KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    // Pool vertices may precede AddPolyline here, because in this layout a begin counts
    // vertex-index entries and not coordinates.
    pzIndex->AddVertex(KxmPolygonSetPoint{0, 0, 0});
    pzIndex->AddVertex(KxmPolygonSetPoint{0, 5, 0});
    pzIndex->AddPolyline();
    pzIndex->AddVertexForLastPolyline(uint64_t(2));
    pzIndex->AddVertexForLastPolyline(uint64_t(1));
    pzIndex->AddVertexForLastPolyline(uint64_t(2));
    // Order and repetition are kept, so a polyline may return to a vertex it has already used.
    EXPECT_EQ((std::vector<int64_t>{2, 1, 2}), Vertices(pzIndex, 1));
    KxmPolygonSetPoint aPoint[3];
    EXPECT_EQ(3, pzIndex->GetAllCoordInPolyline(1, 3, aPoint));
    // The third entry refers to pool vertex 2, whose y is 5.
    EXPECT_DOUBLE_EQ(5.0, aPoint[2][1]);
    // Polyline 0 is the placeholder and is refused even for a mere count.
    EXPECT_TRUE(ThrowsWith([&] { pzIndex->GetAllVertexIndexInPolyline(0, 0, nullptr); }, "iPolyline > 0"));
    // Four vertex-index entries, the placeholder included, need three bits.
    EXPECT_EQ(3u, pzIndex->GetRequiredIndexSizeForVuqInternalUse());
}

TEST_F(KxmMultiPolylineTest, ArchiveCloneAndTransform)
{
    KxmMultiPolylinePtr pz = MogCreateMultiPolyline(m_pzRep, KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    pz->AddVertex(KxmPolygonSetPoint{1, 2, 3});
    pz->AddPolyline();
    pz->AddVertexForLastPolyline(uint64_t(1));
    const Bytes v = test::Store(true, [&](KxmArchive& ar) { pz->SerializeContents(ar); });
    // Tail: type 1; 2 points; indices (0, 1); begins (0, 1).
    Bytes vTail = {1, 2};
    // Six doubles for two points: the zero placeholder and then (1, 2, 3), 48 bytes in all.
    for (double d : {0.0, 0.0, 0.0, 1.0, 2.0, 3.0}) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&d);
        vTail.insert(vTail.end(), p, p + 8);
    }
    // Each index array is a count of 2 followed by its entries 0 and 1. The tail thus has 2 + 48 +
    // 6 = 56 bytes.
    vTail.insert(vTail.end(), {2, 0, 1, 2, 0, 1});
    // Must stop the test on failure, since the next line steps back that many bytes from the end.
    // Only the tail is compared because the element part precedes it.
    ASSERT_GE(v.size(), vTail.size());
    EXPECT_EQ(vTail, Bytes(v.end() - static_cast<std::ptrdiff_t>(vTail.size()), v.end()));

    // The new object starts in the point layout; the polyline reads back correctly only if loading
    // also replaces the type.
    KxmMultiPolylinePtr pzRead = MogCreateObject<KxmMultiPolyline>(m_pzSession->GetObjectFamily());
    test::Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ((std::vector<int64_t>{1}), Vertices(pzRead, 1));
    EXPECT_DOUBLE_EQ(3.0, pzRead->GetVertexCoord(1)[2]);

    KxmSmartPtr<KxmCompRep> pzOther = MakeRep();
    KxmElementMap zMap;
    KxmCompRepChildElementPtr pzClone = pz->CreateCloneInto(pzOther, &zMap);
    KxmMultiPolylinePtr pzCopy;
    pzClone.DynamicCast(pzCopy);
    ASSERT_FALSE(pzCopy.IsNull());
    EXPECT_EQ(pzOther->GetCompRepScope().Get(), pzCopy->GetOwnerCompRepScopePointer());
    EXPECT_EQ(pzCopy.Get(), zMap.FindElement(KxmElementPtr(pz.Get())).Get());

    // The fourth entry of the first row is the x translation, so x goes from 1 to 1 + 10 = 11.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pzCopy->Transform(0.0, adMove);
    EXPECT_DOUBLE_EQ(11.0, pzCopy->GetVertexCoord(1)[0]);
    // The original keeps its x, which shows that the clone has its own coordinates.
    EXPECT_DOUBLE_EQ(1.0, pz->GetVertexCoord(1)[0]);
}

} // namespace mox
