/*
 * Runs one set of tests over both NURBS holders, the curve and the surface one. A traits struct
 * per kind supplies the holder type, the record type and the library calls, so that the test
 * bodies name neither kind. The tests cover deep copying and self-assignment, the silencing of
 * detached records, and the archive form. Change reports are gathered in a global vector through
 * the library's hook.
 */
#include "mox_model/scope/KxmNwCurveValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/scope/KxmNfSurfaceValue.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

using test::Bytes;

// Builds a curve of two control points with the knots 0, 0, 1, 1. For dX = 5 it runs from (5, 0,
// 0) to (6, 2, 0), so the first stored coordinate is dX and tells records apart. The caller owns
// the result.
NW_CURVE* NewCurve(double dX)
{
    const double adPoints[8] = {dX, 0, 0, 1, dX + 1, 2, 0, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &p));
    p->clsflg = 0;
    p->type = 0;
    p->plnflg = 1;
    return p;
}

// Builds a patch of two by two control points, with the same knots in both directions. For dX = 5
// the corners have x = 5, 5, 6, 6 and y = 0, 1, 0, 1.
NF_SURFACE* NewSurface(double dX)
{
    const double adPoints[16] = {dX, 0, 0, 1, dX, 1, 0, 1, dX + 1, 0, 0, 1, dX + 1, 1, 0, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adPoints, adKnots, adKnots, &p));
    p->type = 0;
    return p;
}

// The two holders differ only in the record and library calls they use.
struct CurveTraits {
    using Holder = KxmNwCurveValue;
    using Record = NW_CURVE;
    static Record* New(double dX) { return NewCurve(dX); }
    static void Free(Record* p) { nwFreNbs(&p); }
    static double FirstX(const Record* p) { return p->cpnt[0]; }
    static double* FirstXRef(Record* p) { return &p->cpnt[0]; }
};
struct SurfaceTraits {
    using Holder = KxmNfSurfaceValue;
    using Record = NF_SURFACE;
    static Record* New(double dX) { return NewSurface(dX); }
    static void Free(Record* p) { nfFreNbf(&p); }
    static double FirstX(const Record* p) { return p->cpnt[0]; }
    static double* FirstXRef(Record* p) { return &p->cpnt[0]; }
};

// The hook is a plain function pointer and can carry no state, so the reports go to a global that
// the test clears first.
std::vector<ZB_CHANGE_HEADER*> g_vNotified;
void RecordChange(ZB_CHANGE_HEADER* pzHeader)
{
    g_vNotified.push_back(pzHeader);
}

template <class T>
class KxmNurbsValueHolderTest : public ::testing::Test {};
using HolderKinds = ::testing::Types<CurveTraits, SurfaceTraits>;
TYPED_TEST_SUITE(KxmNurbsValueHolderTest, HolderKinds);

TYPED_TEST(KxmNurbsValueHolderTest, AssignmentCopiesDeeplyExceptOntoItself)
{
    using H = typename TypeParam::Holder;
    H zHolder;
    zHolder.Attach(TypeParam::New(5));
    auto* pHeld = zHolder.Get();

    H& rzSelf = zHolder;  // self-assignment, through a second name
    zHolder = rzSelf;
    zHolder = static_cast<const typename TypeParam::Record*>(pHeld);
    // An unchanged address shows that neither assignment went through a copy.
    EXPECT_EQ(pHeld, zHolder.Get());

    H zCopy(zHolder);
    ASSERT_NE(nullptr, zCopy.Get());
    EXPECT_NE(pHeld, zCopy.Get());
    EXPECT_EQ(5.0, TypeParam::FirstX(zCopy.Get()));

    auto* pOther = TypeParam::New(9);
    zCopy = static_cast<const typename TypeParam::Record*>(pOther);
    EXPECT_NE(pOther, zCopy.Get());
    EXPECT_EQ(9.0, TypeParam::FirstX(zCopy.Get()));
    // Assignment from a record only copies it, so the test still owns pOther.
    TypeParam::Free(pOther);

    // Attaching the held record again frees nothing.
    zHolder.Attach(pHeld);
    EXPECT_EQ(pHeld, zHolder.Get());
    EXPECT_EQ(nullptr, H().MakeCopy());
}

TYPED_TEST(KxmNurbsValueHolderTest, DetachedRecordsReportToNobody)
{
    using H = typename TypeParam::Holder;
    g_vNotified.clear();
    ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(&RecordChange);
    int iOwner = 0;
    H zHolder;
    zHolder.Attach(TypeParam::New(1));
    zHolder.SetOwner(&iOwner);
    zHolder.SetDirty(false);
    EXPECT_EQ(&iOwner, zHolder.Get()->chghdr.owner);
    EXPECT_EQ(0, zHolder.Get()->chghdr.dirty);

    auto* pDetached = zHolder.Detach();
    EXPECT_TRUE(zHolder.IsEmpty());
    ASSERT_NE(nullptr, pDetached);
    EXPECT_EQ(nullptr, pDetached->chghdr.owner);
    EXPECT_EQ(1, pDetached->chghdr.dirty);
    // The write goes through the change header; with the flag at 1 and no owner, the hook must
    // stay uncalled.
    zbSetDoubleField(&pDetached->chghdr, TypeParam::FirstXRef(pDetached), 42.0);
    EXPECT_TRUE(g_vNotified.empty());
    TypeParam::Free(pDetached);

    // On an empty holder these do nothing.
    zHolder.SetDirty(false);
    zHolder.SetOwner(&iOwner);
    EXPECT_EQ(nullptr, zHolder.Detach());
    // The hook is global to the library, so the previous one is put back for later tests.
    zbSetGeomChangeHook(pfOld);
}

TYPED_TEST(KxmNurbsValueHolderTest, ArchiveFormIsAFlagByteAndTheRecord)
{
    using H = typename TypeParam::Holder;
    const H zEmpty;
    EXPECT_EQ(Bytes{0x00}, test::Store(true, [&](KxmArchive& ar) { ar << zEmpty; }));
    H zRead;
    test::Load(Bytes{0x00}, true, [&](KxmArchive& ar) { ar >> zRead; });
    EXPECT_TRUE(zRead.IsEmpty());

    H zFull;
    zFull.Attach(TypeParam::New(3));
    const Bytes v = test::Store(true, [&](KxmArchive& ar) { ar << zFull; });
    ASSERT_GT(v.size(), 1u);
    EXPECT_EQ(0x01, v[0]);
    // The record follows the flag directly, and its first byte is 5 for both kinds.
    EXPECT_EQ(0x05, v[1]);
    test::Load(v, true, [&](KxmArchive& ar) { ar >> zRead; });
    ASSERT_FALSE(zRead.IsEmpty());
    EXPECT_EQ(3.0, TypeParam::FirstX(zRead.Get()));

    // A flag byte other than 1 leaves the holder unchanged.
    auto* pBefore = zRead.Get();
    // One byte is enough input here, since nothing is read after a flag other than 1.
    test::Load(Bytes{0x02}, true, [&](KxmArchive& ar) { ar >> zRead; });
    EXPECT_EQ(pBefore, zRead.Get());
}

} // namespace
} // namespace mox
