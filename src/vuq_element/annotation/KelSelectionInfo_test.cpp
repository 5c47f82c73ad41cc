// Selection-info records: created with their pick type, their surface type
// and picked points written and read back (alone or with an instance path)
// and compared with what the object model stores, the refused inputs, and
// a record through a neutral file and back.
#include "vuq_element/annotation/KelSelectionInfo.h"

#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmPropertyType.h"

#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using mox::KxmAttribute;
using mox::KxmSmartPtr;

std::vector<double> TakeDoubles(double* pd, int n)
{
    std::vector<double> v(pd, pd + (pd != nullptr ? n : 0));
    void* pv = pd;
    ax_free(&pv);
    return v;
}

std::string TakeText(char* pc)
{
    const std::string str = pc != nullptr ? pc : "<null>";
    void* pv = pc;
    ax_free(&pv);
    return str;
}

// The stored array and its type word; an empty vector and 0 when none.
std::pair<std::vector<double>, uint32_t> Stored(KxmAttribute* pAttr, const char* acKey)
{
    double* pd = nullptr;
    int32_t n = 0;
    mox::KxmEnumPropertyType eType;
    if (!pAttr->GetFloatingPointArrayProperty(acKey, &pd, &n, &eType))
        return {{}, 0};
    return {TakeDoubles(pd, n), eType.GetValue()};
}

bool Has(KxmAttribute* pAttr, const char* acKey)
{
    return pAttr->OnGetPropertyTypeForVuqInternalUse(mox::KxmPropertyKey(acKey)).GetValue() != 0;
}

const std::vector<double> SIX = {1, 2, 3, 4.5, -5, 6e-9};

class SelectionInfoTest : public q3test::Q3ModelFixture {
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart();
    }
    void ReleaseElements() override { m_zPart = q3test::Part(); }
    mox::KxmElementOwner* Owner() const { return m_zPart.pzRep.Get(); }
    KxmAttribute* New(int iType = 3)
    {
        KxmAttribute* p = nullptr;
        EXPECT_EQ(0, q3_CreateSelectionInfo(Owner(), static_cast<KelSelPickType>(iType), &p));
        EXPECT_NE(nullptr, p);
        return p;
    }
    int LiveRecords() const
    {
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        Owner()->GetAllAttributeOfType(KEL_SELECTION_INFO_ATTRIBUTE_TYPE, &v);
        int n = 0;
        for (const auto& pz : v)
            n += pz->IsDeletedObject() ? 0 : 1;
        return n;
    }

    q3test::Part m_zPart;
};

TEST_F(SelectionInfoTest, ARecordKeepsItsPickTypeWithinTheBounds)
{
    const struct {
        int iType;
        int iRc;
    } aCase[] = {{-1, 99}, {0, 0}, {1, 0}, {8, 0}, {9, 99}, {100, 99}};
    int nMade = 0;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iType);
        KxmAttribute* p = reinterpret_cast<KxmAttribute*>(this);
        QrvErrorLogScope zLog;
        ASSERT_EQ(c.iRc, q3_CreateSelectionInfo(Owner(), static_cast<KelSelPickType>(c.iType), &p));
        if (c.iRc != 0) {
            EXPECT_EQ(nullptr, p);
            EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzOwner3 && ppzAttr3 && (eType >= KEL_SEL_UNKNOWN)"));
            EXPECT_TRUE(zLog.Has("q3_CreateSelectionInfo", ""));
            continue;
        }
        ++nMade;
        EXPECT_EQ(KEL_SELECTION_INFO_ATTRIBUTE_TYPE, p->GetAttributeType());
        EXPECT_EQ(Owner(), p->GetElementOwner().Get());
        EXPECT_FALSE(Has(p, "$ann/typeof"));
        KelSelPickType e = KEL_SEL_PICK_TYPE_END;
        EXPECT_EQ(0, q3_GetSelectionInfoType(p, &e));
        EXPECT_EQ(c.iType, static_cast<int>(e));
    }
    EXPECT_EQ(nMade, LiveRecords());

    KxmAttribute* p = nullptr;
    EXPECT_EQ(99, q3_CreateSelectionInfo(nullptr, KEL_SEL_UNKNOWN, &p));
    EXPECT_EQ(99, q3_CreateSelectionInfo(Owner(), KEL_SEL_UNKNOWN, nullptr));
    EXPECT_EQ(99, q3_CreateSelectionInfo(q3test::WrongKind<mox::KxmElementOwner>(NoElement()), KEL_SEL_UNKNOWN, &p));
    EXPECT_EQ(nMade, LiveRecords());

    // A record read from elsewhere may lack its type.
    const KxmSmartPtr<KxmAttribute> pzBare = Owner()->CreateAttribute();
    KelSelPickType e = KEL_SEL_PICK_TYPE_END;
    EXPECT_EQ(-1, q3_GetSelectionInfoType(pzBare.Get(), &e));
    EXPECT_EQ(KEL_SEL_UNKNOWN, e);
}

// A plug-in that refuses the record's attribute type.
class RefuseTypePlugin : public axtest::TstLinkAllPlugin {
public:
    void OnPostSetAttributeType(KxmAttribute* pAttribute) override
    {
        if (pAttribute->GetAttributeType() == KEL_SELECTION_INFO_ATTRIBUTE_TYPE)
            throw KxuRuntimeErrorWithMsg("refused", __FILE__, __LINE__);
    }
};

TEST_F(SelectionInfoTest, ACreationThatFailsLeavesNothingBehind)
{
    const mox::KxmObjectPluginPtr pzOld(Family()->GetDefaultObjectPlugin());
    Family()->SetDefaultObjectPlugin(new RefuseTypePlugin);
    KxmAttribute* p = reinterpret_cast<KxmAttribute*>(this);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_CreateSelectionInfo(Owner(), KEL_SEL_UNKNOWN, &p));
        EXPECT_TRUE(zLog.Has(nullptr, "refused"));
    }
    Family()->SetDefaultObjectPlugin(pzOld.Get());
    EXPECT_EQ(nullptr, p);
    for (int32_t iType : {0, KEL_SELECTION_INFO_ATTRIBUTE_TYPE}) {
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        Owner()->GetAllAttributeOfType(iType, &v);
        for (const auto& pz : v)
            EXPECT_TRUE(pz->IsDeletedObject());
    }
}

TEST_F(SelectionInfoTest, SurfaceTypeIsPresetToMinusOne)
{
    KxmAttribute* p = New();
    int i = 77;
    EXPECT_EQ(-1, q3_GetSelectionInfoSurfaceType(p, &i));
    EXPECT_EQ(-1, i);
    ASSERT_EQ(0, q3_SetSelectionInfoSurfaceType(p, 12));
    EXPECT_EQ(0, q3_GetSelectionInfoSurfaceType(p, &i));
    EXPECT_EQ(12, i);
    ASSERT_EQ(0, q3_SetSelectionInfoSurfaceType(p, -4));
    EXPECT_EQ(0, q3_GetSelectionInfoSurfaceType(p, &i));
    EXPECT_EQ(-4, i);
}

TEST_F(SelectionInfoTest, PointsAreWrittenAsThreeDPointsOrRemoved)
{
    KxmAttribute* p = New();
    const double* pdSix = SIX.data();
    const struct {
        const char* acName;
        const double* pd;
        int n;
        int iRc;
        std::vector<double> vStored;
    } aCase[] = {
        {"six values", pdSix, 6, 0, SIX},
        {"not a multiple of three", pdSix, 4, 99, SIX},
        {"a count without points", nullptr, 3, 99, SIX},
        {"points without a count", pdSix, 0, 99, SIX},
        {"a negative count", pdSix, -3, 99, SIX},
        {"three values replace", pdSix + 3, 3, 0, {4.5, -5, 6e-9}},
        {"no points and no count remove", nullptr, 0, 0, {}},
        {"removing again", nullptr, 0, 0, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iRc, q3_SetSelectionInfoPointArray(p, c.pd, c.n));
        const auto zStored = Stored(p, "$sel-info/pnt-ary");
        EXPECT_EQ(c.vStored, zStored.first);
        EXPECT_EQ(c.vStored.empty() ? 0u : 131080u, zStored.second);
        double* pd = reinterpret_cast<double*>(this);
        int n = -7;
        EXPECT_EQ(c.vStored.empty() ? -1 : 0, q3_GetSelectionInfoPointArray(p, &pd, &n));
        EXPECT_EQ(static_cast<int>(c.vStored.size()), n);
        EXPECT_EQ(c.vStored, TakeDoubles(pd, n));
    }
}

TEST_F(SelectionInfoTest, PointsWithAnInstancePathGoTogether)
{
    KxmAttribute* p = New();
    const auto fnRead = [&](int* piRc) {
        double* pd = reinterpret_cast<double*>(this);
        int n = -7;
        char* pc = reinterpret_cast<char*>(this);
        *piRc = q3_GetSelectionInfoPointArrayWithInstancePath(p, &pd, &n, &pc);
        const std::vector<double> v = TakeDoubles(pd, n);
        EXPECT_EQ(static_cast<int>(v.size()), n);
        return std::make_pair(v, TakeText(pc));
    };
    int iRc = 0;
    EXPECT_EQ(std::make_pair(std::vector<double>{}, std::string("<null>")), fnRead(&iRc));
    EXPECT_EQ(-1, iRc);

    ASSERT_EQ(0, q3_SetSelectionInfoPointArrayWithInstancePath(p, SIX.data(), 6, "/asm/bolt.2"));
    EXPECT_EQ(std::make_pair(SIX, 8u), Stored(p, "$sel-info/pnt-ary-wi"));
    EXPECT_FALSE(Has(p, "$sel-info/pnt-ary"));
    EXPECT_EQ(std::make_pair(SIX, std::string("/asm/bolt.2")), fnRead(&iRc));
    EXPECT_EQ(0, iRc);

    const struct {
        const char* acName;
        const double* pd;
        int n;
        const char* acPath;
    } aRefused[] = {{"no path", SIX.data(), 6, nullptr},
                    {"only a path", nullptr, 0, "/asm"},
                    {"not a multiple of three", SIX.data(), 5, "/asm"},
                    {"points without a count", SIX.data(), 0, nullptr}};
    for (const auto& c : aRefused) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(99, q3_SetSelectionInfoPointArrayWithInstancePath(p, c.pd, c.n, c.acPath));
        EXPECT_EQ(std::make_pair(SIX, std::string("/asm/bolt.2")), fnRead(&iRc));
    }

    // Either part alone is found.
    p->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey("$sel-info/pnt-ary-wi"));
    EXPECT_EQ(std::make_pair(std::vector<double>{}, std::string("/asm/bolt.2")), fnRead(&iRc));
    EXPECT_EQ(0, iRc);

    ASSERT_EQ(0, q3_SetSelectionInfoPointArrayWithInstancePath(p, SIX.data(), 3, "/a"));
    ASSERT_EQ(0, q3_SetSelectionInfoPointArrayWithInstancePath(p, nullptr, 0, nullptr));
    EXPECT_FALSE(Has(p, "$sel-info/pnt-ary-wi"));
    EXPECT_FALSE(Has(p, "$sel-info/inst-path"));
    EXPECT_EQ(std::make_pair(std::vector<double>{}, std::string("<null>")), fnRead(&iRc));
    EXPECT_EQ(-1, iRc);
}

TEST_F(SelectionInfoTest, AFailedReadHandsOutNothing)
{
    // The path is found, then the points are of another kind.
    KxmAttribute* p = New();
    p->SetTextProperty("$sel-info/inst-path", "/asm");
    p->SetTextProperty("$sel-info/pnt-ary-wi", "not numbers");
    double* pd = reinterpret_cast<double*>(this);
    int n = -7;
    char* pc = reinterpret_cast<char*>(this);
    EXPECT_EQ(99, q3_GetSelectionInfoPointArrayWithInstancePath(p, &pd, &n, &pc));
    EXPECT_EQ(nullptr, pc);
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(0, n);
    p->SetTextProperty("$sel-info/surf-type", "2");
    int i = 0;
    EXPECT_EQ(99, q3_GetSelectionInfoSurfaceType(p, &i));
}

TEST_F(SelectionInfoTest, EveryFunctionRefusesMissingArgumentsAndDeletedRecords)
{
    KxmAttribute* p = New();
    const KxmSmartPtr<KxmAttribute> pzGone = Deleted(KxmSmartPtr<KxmAttribute>(New()));
    KxmAttribute* pGone = pzGone.Get();
    KxmAttribute* pWrong = q3test::WrongKind<KxmAttribute>(NoElement());
    KelSelPickType e = KEL_SEL_UNKNOWN;
    double* pd = nullptr;
    int n = 0;
    char* pc = nullptr;
    const struct {
        const char* acName;
        std::function<int()> fn;
        const char* acCheck;
    } aCase[] = {
        {"type: no record", [&] { return q3_GetSelectionInfoType(nullptr, &e); }, "pzAttr3 && peType"},
        {"type: no output", [&] { return q3_GetSelectionInfoType(p, nullptr); }, "pzAttr3 && peType"},
        {"type: deleted", [&] { return q3_GetSelectionInfoType(pGone, &e); }, "pzAttr3 is deleted"},
        {"type: no attribute", [&] { return q3_GetSelectionInfoType(pWrong, &e); }, "pzAttr3 is no"},
        {"surface: no output", [&] { return q3_GetSelectionInfoSurfaceType(p, nullptr); }, "pzAttr3 && peType"},
        {"surface set: no record", [&] { return q3_SetSelectionInfoSurfaceType(nullptr, 1); }, "pzAttr3"},
        {"surface set: deleted", [&] { return q3_SetSelectionInfoSurfaceType(pGone, 1); }, "pzAttr3 is deleted"},
        {"points: no array output", [&] { return q3_GetSelectionInfoPointArray(p, nullptr, &n); },
         "pzAttr3 && ppdPointArray && piArrayLength"},
        {"points: no count output", [&] { return q3_GetSelectionInfoPointArray(p, &pd, nullptr); },
         "pzAttr3 && ppdPointArray && piArrayLength"},
        {"points set: no record", [&] { return q3_SetSelectionInfoPointArray(nullptr, nullptr, 0); },
         "pzAttr3 && ((iArrayLength % 3) == 0)"},
        {"points set: deleted", [&] { return q3_SetSelectionInfoPointArray(pGone, SIX.data(), 3); },
         "pzAttr3 is deleted"},
        {"path: no path output", [&] { return q3_GetSelectionInfoPointArrayWithInstancePath(p, &pd, &n, nullptr); },
         "pzAttr3 && ppdPointArray && piArrayLength && ppcInstancePath"},
        {"path: no record", [&] { return q3_GetSelectionInfoPointArrayWithInstancePath(nullptr, &pd, &n, &pc); },
         "pzAttr3 && ppdPointArray && piArrayLength && ppcInstancePath"},
        {"path set: no record",
         [&] { return q3_SetSelectionInfoPointArrayWithInstancePath(nullptr, SIX.data(), 3, "/a"); },
         "pzAttr3 && ((iArrayLength % 3) == 0)"},
        {"path set: deleted",
         [&] { return q3_SetSelectionInfoPointArrayWithInstancePath(pGone, SIX.data(), 3, "/a"); },
         "pzAttr3 is deleted"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, c.fn());
        EXPECT_TRUE(zLog.Has(nullptr, c.acCheck)) << q3test::StackText();
    }
}

// ---- Through a neutral file ----

TEST(SelectionInfoFile, ARecordComesBackFromANeutralFile)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    {
        const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
        const mox::KxmComponentPtr pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        KxmAttribute* p = nullptr;
        ASSERT_EQ(0, q3_CreateSelectionInfo(pzTop.Get(), static_cast<KelSelPickType>(8), &p));
        ASSERT_EQ(0, q3_SetSelectionInfoSurfaceType(p, 5));
        ASSERT_EQ(0, q3_SetSelectionInfoPointArray(p, SIX.data(), 6));
        ASSERT_EQ(0, q3_SetSelectionInfoPointArrayWithInstancePath(p, SIX.data() + 3, 3, "/top/a & <b>"));
        vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
        zWriter.WriteQox3(pzSession, zDir.File("data.xml"));
    }
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    mox::KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3(pzSession, zDir.File("data.xml"));
    EXPECT_EQ(0, zLog.Count()) << q3test::StackText();
    const KxmSmartPtr<KxmAttribute> pzRead = pzSession->GetModel()->GetModelComponentForVuqInternalUse()
                                                 ->GetFirstAttributeOfType(KEL_SELECTION_INFO_ATTRIBUTE_TYPE);
    ASSERT_FALSE(pzRead.IsNull());
    KelSelPickType e = KEL_SEL_UNKNOWN;
    EXPECT_EQ(0, q3_GetSelectionInfoType(pzRead.Get(), &e));
    EXPECT_EQ(8, static_cast<int>(e));
    int i = 0;
    EXPECT_EQ(0, q3_GetSelectionInfoSurfaceType(pzRead.Get(), &i));
    EXPECT_EQ(5, i);
    EXPECT_EQ(std::make_pair(SIX, 131080u), Stored(pzRead.Get(), "$sel-info/pnt-ary"));
    EXPECT_EQ(std::make_pair(std::vector<double>(SIX.begin() + 3, SIX.end()), 8u),
              Stored(pzRead.Get(), "$sel-info/pnt-ary-wi"));
    double* pd = nullptr;
    int n = 0;
    char* pc = nullptr;
    EXPECT_EQ(0, q3_GetSelectionInfoPointArrayWithInstancePath(pzRead.Get(), &pd, &n, &pc));
    EXPECT_EQ("/top/a & <b>", TakeText(pc));
    EXPECT_EQ(3, n);
    TakeDoubles(pd, n);
}

} // namespace
