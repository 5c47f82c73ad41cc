// Log entity containers: found through their owner's relation, kept alive
// by it, copying and transforming their records.
#include "vuq_qox3/KelLogEntityContainer.h"

#include "vuq_env/KevTestSupport.h"

#include "mox_model/archive/KxmElementMap.h"

#include <memory>
#include <vector>

namespace {

using kevtest::ThrowsWith;
using mox::KxmSmartPtr;
using vuq::KelCompRepLogEntityContainer;
using vuq::KelDefaultLogEntityContainer;
using vuq::KelErrorInfoBase;
using vuq::KelLogEntityContainer;

// A record carrying one value, which transformations scale; it counts the
// live records so that leaks and double deletes show.
class TstErrorInfo : public KelErrorInfoBase {
public:
    explicit TstErrorInfo(double dValue) : m_dValue(dValue) { ++s_nLive; }
    // The destructor is virtual in the base class, so a delete through a base pointer is counted
    // too.
    ~TstErrorInfo() override { --s_nLive; }
    KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap* pzMap) const override
    {
        TstErrorInfo* pzCopy = new TstErrorInfo(m_dValue);
        // Remembers the map so that a test can see that the container handed it through.
        pzCopy->m_pzMap = pzMap;
        return pzCopy;
    }
    // Only the first matrix entry is used as the factor, which suffices for a uniform scale; the
    // tolerance is ignored.
    void TransformErrorInfo(double dZeroTol, const double* adMatrix) override { m_dValue *= adMatrix[0]; }

    double m_dValue;
    mox::KxmElementMap* m_pzMap = nullptr;
    static int s_nLive;
};
int TstErrorInfo::s_nLive = 0;

double ValueOf(const KelErrorInfoBase* pzInfo)
{
    // The static cast holds because these tests put nothing but TstErrorInfo records into
    // containers.
    return static_cast<const TstErrorInfo*>(pzInfo)->m_dValue;
}

class LogEntityContainerTest : public kevtest::VuqModelFixture {
protected:
    void TearDown() override
    {
        // The base tears the model down first. Only then must the count be 0: a positive count
        // means a leaked record, a negative one a double delete.
        kevtest::VuqModelFixture::TearDown();
        EXPECT_EQ(TstErrorInfo::s_nLive, 0);
    }
};

TEST_F(LogEntityContainerTest, OwnerFindsAndKeepsItsContainer)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzRep).IsNull());
    // Keeps the address without a reference, so that after the inner block the relation alone
    // holds the container.
    const KelLogEntityContainer* pzRaw = nullptr;
    {
        const KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = Make<KelCompRepLogEntityContainer>();
        KelLogEntityContainer::AttachTo(pzContainer, pzRep);
        pzRaw = pzContainer.Get();
        pzContainer->AddErrorInfo(new TstErrorInfo(1.0));
    }
    const KxmSmartPtr<KelLogEntityContainer> pzFound = KelLogEntityContainer::FindInstanceFor(pzRep);
    // The same address shows that the lookup returns the attached container itself.
    ASSERT_EQ(pzFound.Get(), pzRaw);
    // It sits in the scope of its owner's owner.
    EXPECT_EQ(pzFound->GetElementOwner().Get(), pzRep->GetOwnerComponent().Get());
    // One live record proves that the container was not destroyed when its smart pointer left the
    // block.
    EXPECT_EQ(TstErrorInfo::s_nLive, 1);

    // A null owner is a broken precondition and throws, unlike an owner without a container, which
    // gave null above.
    EXPECT_TRUE(ThrowsWith([] { KelLogEntityContainer::FindInstanceFor(KxmSmartPtr<mox::KxmElement>()); },
                           "!pzOwner.IsNull()", "KelLogEntityContainer::FindInstanceFor"));
    EXPECT_TRUE(ThrowsWith([&] { pzFound->AddErrorInfo(nullptr); }, "pzLogEntity != 0"));
}

TEST_F(LogEntityContainerTest, CopyAppendsCopiesOfBothListsAndTransformScalesThem)
{
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzSource = Make<KelDefaultLogEntityContainer>();
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzTarget = Make<KelDefaultLogEntityContainer>();
    pzSource->AddErrorInfo(new TstErrorInfo(1.0));
    pzSource->AddErrorInfo(new TstErrorInfo(2.0));
    pzSource->AddCacheErrorInfo(new TstErrorInfo(3.0));
    // The target starts with a record of its own, so the order afterwards tells appending from
    // replacing.
    pzTarget->AddErrorInfo(new TstErrorInfo(9.0));

    mox::KxmElementMap zMap;
    KelLogEntityContainer::CopyErrorInfoFrom(pzTarget, pzSource, &zMap);
    KelLogEntityContainer::ErrorInfoList vpzMain;
    KelLogEntityContainer::ErrorInfoList vpzCache;
    pzTarget->GetAllErrorInfo(&vpzMain);
    pzTarget->GetAllCacheErrorInfo(&vpzCache);
    // One record of its own plus two copies, 9 then 1 and 2; the cached 3 arrives in the other
    // list.
    ASSERT_EQ(vpzMain.size(), 3u);
    ASSERT_EQ(vpzCache.size(), 1u);
    EXPECT_EQ(ValueOf(vpzMain[0]), 9.0);
    EXPECT_EQ(ValueOf(vpzMain[1]), 1.0);
    EXPECT_EQ(ValueOf(vpzMain[2]), 2.0);
    EXPECT_EQ(static_cast<const TstErrorInfo*>(vpzMain[1])->m_pzMap, &zMap);
    EXPECT_EQ(ValueOf(vpzCache[0]), 3.0);
    KelLogEntityContainer::ErrorInfoList vpzSourceMain;
    pzSource->GetAllErrorInfo(&vpzSourceMain);
    EXPECT_EQ(vpzSourceMain.size(), 2u);
    // Equal value but a different address: the target holds a copy, so each container can delete
    // its own record.
    EXPECT_NE(vpzSourceMain[0], vpzMain[1]);

    // Copying a container into itself stops at the records it had.
    KelLogEntityContainer::CopyErrorInfoFrom(pzSource, pzSource, nullptr);
    pzSource->GetAllErrorInfo(&vpzSourceMain);
    // The two records double to four and no further. The null element map reaches the records
    // unchanged.
    EXPECT_EQ(vpzSourceMain.size(), 4u);

    // A scale by 2, of which the test record reads entry 0 only. The target's main records 9, 1, 2
    // become 18, 2, 4, and its cached 3 becomes 6.
    const double adScale[16] = {2.0, 0, 0, 0, 0, 2.0, 0, 0, 0, 0, 2.0, 0, 0, 0, 0, 1.0};
    KelLogEntityContainer::Transform(pzTarget, 1e-9, adScale);
    pzTarget->GetAllErrorInfo(&vpzMain);
    pzTarget->GetAllCacheErrorInfo(&vpzCache);
    EXPECT_EQ(ValueOf(vpzMain[2]), 4.0);
    EXPECT_EQ(ValueOf(vpzCache[0]), 6.0);

    pzTarget->ClearCacheErrorInfo();
    pzTarget->GetAllCacheErrorInfo(&vpzCache);
    EXPECT_TRUE(vpzCache.empty());
}

TEST_F(LogEntityContainerTest, DeletingTheContainerDropsItsRecords)
{
    const KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = Make<KelCompRepLogEntityContainer>();
    pzContainer->AddErrorInfo(new TstErrorInfo(1.0));
    pzContainer->AddCacheErrorInfo(new TstErrorInfo(2.0));
    // The smart pointer still holds the container here, so the count below drops to 0 through the
    // element's deletion and not through the destructor.
    pzContainer->DeleteElement();
    EXPECT_EQ(TstErrorInfo::s_nLive, 0);
}

} // namespace
