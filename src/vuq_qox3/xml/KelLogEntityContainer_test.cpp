// Log entity containers: found through their owner's relation, kept alive
// by it, owning their records and entities, copying, moving and
// transforming the records, and keeping entity-number sets by type.
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "vuq_env/environment/KevTestSupport.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"

#include <memory>
#include <ostream>
#include <vector>

namespace {

using kevtest::ThrowsWith;
using mox::KxmElement;
using mox::KxmSmartPtr;
using vuq::KelApplicationLogEntity;
using vuq::KelCompRepLogEntityContainer;
using vuq::KelDefaultLogEntityContainer;
using vuq::KelEntityNumberSet;
using vuq::KelEntityNumberSetPtr;
using vuq::KelErrorInfoBase;
using vuq::KelLogEntityContainer;

// A record carrying one value, which transformations scale, and naming at
// most one element; it counts the live records, so that leaks and double
// deletes show, and the data recordings.
class TstErrorInfo : public KelErrorInfoBase {
public:
    explicit TstErrorInfo(double dValue, const KxmSmartPtr<KxmElement>& pzElement = nullptr)
        : m_dValue(dValue), m_pzElement(pzElement)
    {
        ++s_nLive;
    }
    ~TstErrorInfo() override { --s_nLive; }
    int32_t Serialize(std::ostream& os, const int32_t& /*iLogVersion*/) override
    {
        os << "<Error value=\"" << m_dValue << "\"/>";
        return 0;
    }
    void RecordEntityData() override { ++m_nRecorded; }
    void TransformErrorInfo(double /*dZeroTol*/, const double* adMatrix) override { m_dValue *= adMatrix[0]; }
    KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap* pzMap) const override
    {
        TstErrorInfo* pzCopy = new TstErrorInfo(m_dValue, m_pzElement);
        pzCopy->m_pzMap = pzMap;
        return pzCopy;
    }
    bool IsRelatedTo(const KxmSmartPtr<KxmElement>& pzElement) const override { return m_pzElement == pzElement; }

    double m_dValue;
    KxmSmartPtr<KxmElement> m_pzElement;
    mox::KxmElementMap* m_pzMap = nullptr;
    int m_nRecorded = 0;
    static int s_nLive;
};
int TstErrorInfo::s_nLive = 0;

// A mass-property or application entry that counts the live entries.
class TstLogEntity : public KelApplicationLogEntity {
public:
    TstLogEntity() { ++s_nLive; }
    ~TstLogEntity() override { --s_nLive; }
    int32_t Serialize(std::ostream& /*os*/, const int32_t& /*iLogVersion*/) override { return 0; }
    static int s_nLive;
};
int TstLogEntity::s_nLive = 0;

double ValueOf(const KelErrorInfoBase* pzInfo)
{
    return static_cast<const TstErrorInfo*>(pzInfo)->m_dValue;
}

std::vector<double> ValuesOf(const KelLogEntityContainer::ErrorInfoList& vpzList)
{
    std::vector<double> v;
    for (const KelErrorInfoBase* pzInfo : vpzList)
        v.push_back(ValueOf(pzInfo));
    return v;
}

class LogEntityContainerTest : public kevtest::VuqModelFixture {
protected:
    void TearDown() override
    {
        kevtest::VuqModelFixture::TearDown();
        EXPECT_EQ(TstErrorInfo::s_nLive, 0);
        EXPECT_EQ(TstLogEntity::s_nLive, 0);
    }
};

TEST_F(LogEntityContainerTest, OwnerFindsAndKeepsItsContainer)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzRep).IsNull());
    const KelLogEntityContainer* pzRaw = nullptr;
    {
        const KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = Make<KelCompRepLogEntityContainer>();
        KelLogEntityContainer::AttachTo(pzContainer, pzRep);
        pzRaw = pzContainer.Get();
        pzContainer->AddErrorInfo(new TstErrorInfo(1.0));
    }
    const KxmSmartPtr<KelLogEntityContainer> pzFound = KelLogEntityContainer::FindInstanceFor(pzRep);
    ASSERT_EQ(pzFound.Get(), pzRaw);
    // It sits in the scope of its owner's owner.
    EXPECT_EQ(pzFound->GetElementOwner().Get(), pzRep->GetOwnerComponent().Get());
    EXPECT_EQ(TstErrorInfo::s_nLive, 1);

    EXPECT_TRUE(ThrowsWith([] { KelLogEntityContainer::FindInstanceFor(KxmSmartPtr<mox::KxmElement>()); },
                           "!pzOwner.IsNull()", "KelLogEntityContainer::FindInstanceFor"));
    EXPECT_TRUE(ThrowsWith([&] { pzFound->AddErrorInfo(nullptr); }, "pzLogEntity != 0"));
    EXPECT_TRUE(ThrowsWith([&] { pzFound->GetAllErrorInfo(nullptr); }, "pvpzLogEntity != 0"));
}

TEST_F(LogEntityContainerTest, OnlyTheFirstRelationCounts)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<mox::KxmAttribute> pzAttribute = pzRep->CreateAttribute();
    const int32_t iCode = KelLogEntityContainer::GetRelationMeaningCode(pzRep.Get());
    ASSERT_NE(pzRep->AddGruhPair(KxmSmartPtr<KxmElement>(pzAttribute), iCode, 0, true), nullptr);
    KelLogEntityContainer::AttachTo(Make<KelDefaultLogEntityContainer>(), pzRep);
    EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzRep).IsNull());
}

TEST_F(LogEntityContainerTest, CopyAppendsCopiesOfBothListsAndTransformScalesThem)
{
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzSource = Make<KelDefaultLogEntityContainer>();
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzTarget = Make<KelDefaultLogEntityContainer>();
    pzSource->AddErrorInfo(new TstErrorInfo(1.0));
    pzSource->AddErrorInfo(new TstErrorInfo(2.0));
    pzSource->AddCacheErrorInfo(new TstErrorInfo(3.0));
    pzTarget->AddErrorInfo(new TstErrorInfo(9.0));

    mox::KxmElementMap zMap;
    KelLogEntityContainer::CopyErrorInfoFrom(pzTarget, pzSource, &zMap);
    KelLogEntityContainer::ErrorInfoList vpzMain;
    KelLogEntityContainer::ErrorInfoList vpzCache;
    pzTarget->GetAllErrorInfo(&vpzMain);
    pzTarget->GetAllCacheErrorInfo(&vpzCache);
    EXPECT_EQ(ValuesOf(vpzMain), (std::vector<double>{9.0, 1.0, 2.0}));
    EXPECT_EQ(ValuesOf(vpzCache), std::vector<double>{3.0});
    EXPECT_EQ(static_cast<const TstErrorInfo*>(vpzMain[1])->m_pzMap, &zMap);
    KelLogEntityContainer::ErrorInfoList vpzSourceMain;
    pzSource->GetAllErrorInfo(&vpzSourceMain);
    EXPECT_EQ(vpzSourceMain.size(), 2u);
    EXPECT_NE(vpzSourceMain[0], vpzMain[1]);

    // Copying a container into itself stops at the records it had.
    KelLogEntityContainer::CopyErrorInfoFrom(pzSource, pzSource, nullptr);
    pzSource->GetAllErrorInfo(&vpzSourceMain);
    EXPECT_EQ(vpzSourceMain.size(), 4u);

    const double adScale[16] = {2.0, 0, 0, 0, 0, 2.0, 0, 0, 0, 0, 2.0, 0, 0, 0, 0, 1.0};
    KelLogEntityContainer::Transform(pzTarget, 1e-9, adScale);
    EXPECT_EQ(ValuesOf(pzTarget->GetErrorInfoList()), (std::vector<double>{18.0, 2.0, 4.0}));
    EXPECT_EQ(ValuesOf(pzTarget->GetCacheErrorInfoList()), std::vector<double>{6.0});

    pzTarget->RecordErrorInfoEntityData();
    for (const KelErrorInfoBase* pzInfo : pzTarget->GetErrorInfoList())
        EXPECT_EQ(static_cast<const TstErrorInfo*>(pzInfo)->m_nRecorded, 1);
    EXPECT_EQ(static_cast<const TstErrorInfo*>(pzTarget->GetCacheErrorInfoList()[0])->m_nRecorded, 1);

    pzTarget->ClearCacheErrorInfo();
    pzTarget->GetAllCacheErrorInfo(&vpzCache);
    EXPECT_TRUE(vpzCache.empty());
}

TEST_F(LogEntityContainerTest, ImmigrationMovesTheRecordsWithoutCopies)
{
    KxmSmartPtr<KelDefaultLogEntityContainer> pzSource = Make<KelDefaultLogEntityContainer>();
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzTarget = Make<KelDefaultLogEntityContainer>();
    pzSource->AddErrorInfo(new TstErrorInfo(1.0));
    pzSource->AddErrorInfo(new TstErrorInfo(2.0));
    pzSource->AddCacheErrorInfo(new TstErrorInfo(3.0));
    pzTarget->AddErrorInfo(new TstErrorInfo(9.0));
    const KelLogEntityContainer::ErrorInfoList vpzSourceMain = pzSource->GetErrorInfoList();

    KelLogEntityContainer::ErrorInfoList vpzMoved;
    KelLogEntityContainer::ErrorInfoList vpzMovedCache;
    pzTarget->ImmigrateErrorInfoFrom(pzSource, &vpzMoved, &vpzMovedCache);
    EXPECT_EQ(TstErrorInfo::s_nLive, 4);
    EXPECT_TRUE(pzSource->GetErrorInfoList().empty());
    EXPECT_TRUE(pzSource->GetCacheErrorInfoList().empty());
    EXPECT_EQ(vpzMoved, vpzSourceMain);
    EXPECT_EQ(ValuesOf(vpzMovedCache), std::vector<double>{3.0});
    EXPECT_EQ(ValuesOf(pzTarget->GetErrorInfoList()), (std::vector<double>{9.0, 1.0, 2.0}));
    EXPECT_EQ(pzTarget->GetErrorInfoList()[1], vpzSourceMain[0]);

    // The source no longer owns them.
    pzSource->DeleteElement();
    pzSource.Release();
    EXPECT_EQ(TstErrorInfo::s_nLive, 4);
    EXPECT_EQ(ValueOf(pzTarget->GetErrorInfoList()[2]), 2.0);

    // Into itself nothing moves and nothing is lost.
    pzTarget->ImmigrateErrorInfoFrom(pzTarget);
    EXPECT_EQ(pzTarget->GetErrorInfoList().size(), 3u);
    EXPECT_EQ(pzTarget->GetCacheErrorInfoList().size(), 1u);
}

TEST_F(LogEntityContainerTest, RelatedRecordsReplaceWhatTheOutputHeld)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<KxmElement> pzFirst(pzRep->CreateAttribute());
    const KxmSmartPtr<KxmElement> pzSecond(pzRep->CreateAttribute());
    const KxmSmartPtr<KelDefaultLogEntityContainer> pzContainer = Make<KelDefaultLogEntityContainer>();
    pzContainer->AddErrorInfo(new TstErrorInfo(1.0, pzFirst));
    pzContainer->AddErrorInfo(new TstErrorInfo(2.0, pzSecond));
    pzContainer->AddErrorInfo(new TstErrorInfo(3.0, pzFirst));

    const KelLogEntityContainer::ErrorInfoList& vpzList = pzContainer->GetErrorInfoList();
    KelLogEntityContainer::ErrorInfoList vpzRelated;
    vpzRelated.push_back(vpzList[1]);
    vpzRelated.push_back(vpzList[1]);
    EXPECT_EQ(vpzList.GetRelatedErrorInfo(pzFirst, &vpzRelated), 2);
    EXPECT_EQ(ValuesOf(vpzRelated), (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(vpzList.GetRelatedErrorInfo(pzSecond), 1);
    EXPECT_EQ(vpzList.GetRelatedErrorInfo(KxmSmartPtr<KxmElement>(pzRep), &vpzRelated), 0);
    EXPECT_TRUE(vpzRelated.empty());

    EXPECT_TRUE(ThrowsWith([&] { vpzList.GetRelatedErrorInfo(KxmSmartPtr<KxmElement>()); },
                           "!pzElement.IsNull()",
                           "KelLogEntityContainer::ErrorInfoList::GetRelatedErrorInfo"));
    pzSecond->DeleteElement();
    EXPECT_TRUE(ThrowsWith([&] { vpzList.GetRelatedErrorInfo(pzSecond); },
                           "!pzElement.IsNull()"));
}

TEST_F(LogEntityContainerTest, EntityNumberSetsByType)
{
    // Reached from the owner, as the processing log reaches them.
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    KelLogEntityContainer::AttachTo(Make<KelCompRepLogEntityContainer>(), pzRep);
    const KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzRep);
    ASSERT_FALSE(pzContainer.IsNull());
    EXPECT_TRUE(pzContainer->FindFirstEntityNumberSet(1).IsNull());
    EXPECT_EQ(pzContainer->GetAllEntityNumberSet(), 0);

    const KelEntityNumberSetPtr pzFaces(new KelEntityNumberSet(1));
    pzFaces->AddEntityNumber("faces removed", 6, 10);
    const KelEntityNumberSetPtr pzEdges(new KelEntityNumberSet(2));
    const KelEntityNumberSetPtr pzMoreFaces(new KelEntityNumberSet(1));
    KelLogEntityContainer::EntityNumberSetList& vpzSets = pzContainer->GetEntityNumberSetListForVuqInternalUse();
    vpzSets = {pzFaces, pzEdges, pzMoreFaces, pzFaces};
    EXPECT_EQ(pzContainer->FindFirstEntityNumberSet(1), pzFaces);
    EXPECT_EQ(pzContainer->FindFirstEntityNumberSet(2), pzEdges);
    EXPECT_EQ(pzFaces->GetRefCount(), 3u);

    KelLogEntityContainer::EntityNumberSetList vpzAll{pzEdges};
    EXPECT_EQ(pzContainer->GetAllEntityNumberSet(&vpzAll), 4);
    EXPECT_EQ(vpzAll, vpzSets);
    vpzAll.clear();

    // Both occurrences of the first set of the type go; the rest keep their order.
    pzContainer->EraseEntityNumberSet(1);
    EXPECT_EQ(vpzSets, (KelLogEntityContainer::EntityNumberSetList{pzEdges, pzMoreFaces}));
    EXPECT_EQ(pzFaces->GetRefCount(), 1u);
    pzContainer->EraseEntityNumberSet(7);
    EXPECT_EQ(pzContainer->GetAllEntityNumberSet(), 2);
    EXPECT_EQ(pzContainer->FindFirstEntityNumberSet(1), pzMoreFaces);
}

TEST_F(LogEntityContainerTest, ClearingTheCacheOfACompRepContainerKeepsItsErrorInformation)
{
    const KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = Make<KelCompRepLogEntityContainer>();
    TstLogEntity* pzMass = new TstLogEntity;
    TstLogEntity* pzApplication = new TstLogEntity;
    pzContainer->AddMassPropertyLogEntity(pzMass);
    pzContainer->AddApplicationLogEntity(pzApplication);
    pzContainer->AddErrorInfo(new TstErrorInfo(1.0));
    pzContainer->AddCacheErrorInfo(new TstErrorInfo(2.0));
    KelCompRepLogEntityContainer::LogEntityList vpzEntities;
    pzContainer->GetMassPropertyLogEntityList(&vpzEntities);
    EXPECT_EQ(vpzEntities, KelCompRepLogEntityContainer::LogEntityList{pzMass});
    pzContainer->GetApplicationLogEntityList(&vpzEntities);
    EXPECT_EQ(vpzEntities, KelCompRepLogEntityContainer::LogEntityList{pzApplication});

    pzContainer->OnClearCacheLogEntities();
    EXPECT_EQ(TstLogEntity::s_nLive, 0);
    EXPECT_EQ(ValuesOf(pzContainer->GetErrorInfoList()), std::vector<double>{1.0});
    EXPECT_TRUE(pzContainer->GetCacheErrorInfoList().empty());
    pzContainer->GetMassPropertyLogEntityList(&vpzEntities);
    EXPECT_TRUE(vpzEntities.empty());

    EXPECT_TRUE(ThrowsWith([&] { pzContainer->AddMassPropertyLogEntity(nullptr); }, "pzLogEntity != 0",
                           "KelCompRepLogEntityContainer::AddMassPropertyLogEntity"));
    EXPECT_TRUE(ThrowsWith([&] { pzContainer->GetApplicationLogEntityList(nullptr); }, "pvpzLogEntity != 0",
                           "KelCompRepLogEntityContainer::GetApplicationLogEntityList"));
}

TEST_F(LogEntityContainerTest, DeletingTheContainerDropsItsRecordsAndEntities)
{
    const KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = Make<KelCompRepLogEntityContainer>();
    pzContainer->AddErrorInfo(new TstErrorInfo(1.0));
    pzContainer->AddCacheErrorInfo(new TstErrorInfo(2.0));
    pzContainer->AddMassPropertyLogEntity(new TstLogEntity);
    pzContainer->AddApplicationLogEntity(new TstLogEntity);
    pzContainer->DeleteElement();
    EXPECT_EQ(TstErrorInfo::s_nLive, 0);
    EXPECT_EQ(TstLogEntity::s_nLive, 0);

    // Destroyed without being deleted as an element.
    {
        KxmSmartPtr<KelCompRepLogEntityContainer> pzLoose = Make<KelCompRepLogEntityContainer>();
        pzLoose->AddErrorInfo(new TstErrorInfo(1.0));
        pzLoose->AddApplicationLogEntity(new TstLogEntity);
    }
    EXPECT_EQ(TstErrorInfo::s_nLive, 0);
    EXPECT_EQ(TstLogEntity::s_nLive, 0);
}

} // namespace
