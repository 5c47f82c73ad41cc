/*
 * Drives every getter, setter and remover of the property interface from one table and then checks
 * the special rules by hand. Row builders bind a property's key and three functions into two
 * closures, one for a full write, read and remove cycle and one for refused owners. The table
 * tests run these closures against the fixture, which supplies a live, a holding and a deleted
 * object for each owner type. The raw property layer is read beside the getters, so the key and
 * value type are checked as well as the round trip.
 */
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"

#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace mox;
using q3test::Part;
using q3test::WrongKind;

namespace {

// Holds two sets of objects: a live part with an assembly that places it once, and deleted
// counterparts whose handles are still kept. Row closures reach both through overloads picked by
// owner type, which is why those members are public.
class Q3ComponentPropertyTest : public q3test::Q3ModelFixture {
protected:
    // The order matters. Handles to the doomed root and instance are taken while their component
    // still exists, then the component is deleted, and last of all the extra session is made and
    // dropped.
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart();
        m_zAssembly = MakeAssembly({m_zPart});
        m_pzInst = m_zAssembly.Root()->GetFirstChildOccInst();
        m_zGone = MakePart();
        // The smart pointer keeps a reference to the root occurrence beyond the deletion of its
        // component below, giving Gone() a real deleted occurrence to hand out.
        m_pzGoneRoot = m_zGone.Root();
        m_pzGoneInst = Deleted(MakeAssembly({m_zGone}).Root()->GetFirstChildOccInst());
        // Its comp rep, tree and root occurrence go with it.
        Deleted(m_zGone.pzComponent);
        // No session is made after this one has gone, so none takes its place.
        m_pzGoneSession = axtest::NewKernelSession().Get();
    }
    // Drops every element handle the fixture holds, live and deleted. A new smart pointer or Part
    // member needs a line here too. m_pzGoneSession is a raw pointer and holds nothing, so it is
    // left out.
    void ReleaseElements() override
    {
        m_zPart = m_zAssembly = m_zGone = Part();
        m_pzInst = m_pzGoneInst = nullptr;
        m_pzGoneRoot = nullptr;
    }

public:
    using Q3ModelFixture::NoElement;

    // The handle each owner word's functions take, and the element that
    // holds its values.
    KxmComponent* Owner(KxmComponent*) { return m_zPart.pzComponent.Get(); }
    // The argument is a tag whose value is never read: callers pass a null pointer cast to the
    // wanted type, and overload resolution picks the handle. KxmComponent* matches its own
    // overload exactly and so does not fall to the KxmElement* one.
    KxmModelSession* Owner(KxmModelSession*) { return Session(); }
    KxmOccTree* Owner(KxmOccTree*) { return m_zPart.pzTree.Get(); }
    KxmOccInst* Owner(KxmOccInst*) { return m_pzInst.Get(); }
    KxmOccurrence* Owner(KxmOccurrence*) { return m_pzInst->GetChildOccurrence().Get(); }
    KxmElement* Owner(KxmElement*) { return m_zPart.pzRep.Get(); }
    // A session is no element, so its values are looked for on its property owner. For a session
    // pointer this plain function wins over the template below, which matches equally well.
    KxmElement* Holder(KxmModelSession*) { return m_pzSession->GetPropertyOwner().Get(); }
    // For every other owner type the handle holds its own values. The parameter passes on its type
    // to select the right Owner overload.
    template <class T>
    KxmElement* Holder(T* p)
    {
        return Owner(p);
    }
    // An element of the kind that was deleted while still referenced.
    KxmComponent* Gone(KxmComponent*) { return m_zGone.pzComponent.Get(); }
    KxmOccTree* Gone(KxmOccTree*) { return m_zGone.pzTree.Get(); }
    KxmOccInst* Gone(KxmOccInst*) { return m_pzGoneInst.Get(); }
    // The root occurrence of the deleted part, which went with the component and was not deleted
    // by a call of its own.
    KxmOccurrence* Gone(KxmOccurrence*) { return m_pzGoneRoot.Get(); }
    KxmElement* Gone(KxmElement*) { return m_zGone.pzRep.Get(); }
    // A session that has gone.
    KxmModelSession* Gone(KxmModelSession*) { return m_pzGoneSession; }

    // The live part whose component, tree and comp rep serve as owners in the rows.
    Part m_zPart;
    // Has m_zPart as its child; kept so that m_pzInst and its child occurrence have a living
    // parent.
    Part m_zAssembly;
    Part m_zGone;
    KxmSmartPtr<KxmOccInst> m_pzInst;
    KxmSmartPtr<KxmOccurrence> m_pzGoneRoot;
    KxmSmartPtr<KxmOccInst> m_pzGoneInst;
    // A stale address. It may be passed to the functions under test but must not be dereferenced
    // here.
    KxmModelSession* m_pzGoneSession = nullptr;
};

using Fixture = Q3ComponentPropertyTest;

// One row of the property table, with its three
// functions: fnRoundTrip writes through the setter, checks the value under
// the key in the holder, reads it back and removes it; fnBad calls all
// three with a bad owner.
struct Row {
    // Owner and property joined, such as "ComponentPartName". It labels failures, and with q3_Get,
    // q3_Set or q3_Remove in front it gives the function's full name.
    std::string strName;
    // The ASSERT macros inside return from this closure alone, so a row that fails does not keep
    // the later rows from running.
    std::function<void(Fixture&)> fnRoundTrip;
    std::function<void(Fixture&)> fnBad;
};

// Makes nine calls: three functions for each of three bad owners. Owner must be named by the
// caller, because it selects the WrongKind cast and the Gone overload; the function and value
// types are deduced.
template <class Owner, class Get, class Set, class Remove, class Value>
void ExpectRefused(Fixture& f, const std::string& strName, Get pfGet, Set pfSet, Remove pfRemove, Value value)
{
    std::vector<std::pair<const char*, Owner*>> vecBad = {{"null", nullptr},
                                                          {"no element", WrongKind<Owner>(f.NoElement())},
                                                          {"deleted", f.Gone(static_cast<Owner*>(nullptr))}};
    for (const auto& zBad : vecBad) {
        // Each call is reported under its own function's name and the kind of bad owner, so a
        // failure points at one case out of the nine.
        q3test::ExpectAllRefused(("q3_Get" + strName).c_str(), {{zBad.first, [&] { return pfGet(zBad.second); }}});
        q3test::ExpectAllRefused(("q3_Set" + strName).c_str(),
                                 {{zBad.first, [&] { return pfSet(zBad.second, value); }}});
        q3test::ExpectAllRefused(("q3_Remove" + strName).c_str(),
                                 {{zBad.first, [&] { return pfRemove(zBad.second); }}});
    }
}

// Owner is deduced from the function pointers. The closures capture by value because they outlive
// this call; acKey is copied as a pointer, so it has to be a string literal or something else that
// lives as long as the row.
template <class Owner>
Row TextRow(const char* acName, const char* acKey, int (*pfGet)(Owner*, int, int*, char*),
            int (*pfSet)(Owner*, const char*), int (*pfRemove)(Owner*))
{
    const std::string strName = acName;
    auto fnRoundTrip = [=](Fixture& f) {
        Owner* pOwner = f.Owner(static_cast<Owner*>(nullptr));
        KxmElement* pHolder = f.Holder(static_cast<Owner*>(nullptr));
        // Built from the row's name, so text that came from another property would not match. The
        // longest, for ComponentNativeExecutedCADSystem, is 41 bytes and fits the 64-byte buffer
        // with its NUL.
        const std::string strValue = "value of " + strName;
        ASSERT_EQ(0, pfSet(pOwner, strValue.c_str()));
        std::string strRaw;
        // Reads the key directly, without the getter. If setter and getter shared the same wrong
        // key, a round trip alone would still pass.
        ASSERT_TRUE(pHolder->GetTextProperty(acKey, &strRaw)) << acKey;
        EXPECT_EQ(strValue, strRaw);
        int nLength = 0;
        char acBuffer[64] = {};
        ASSERT_EQ(0, pfGet(pOwner, sizeof(acBuffer), &nLength, acBuffer));
        EXPECT_EQ(static_cast<int>(strValue.size()), nLength);
        EXPECT_EQ(strValue, acBuffer);
        ASSERT_EQ(0, pfRemove(pOwner));
        EXPECT_FALSE(pHolder->GetTextProperty(acKey, nullptr));
        EXPECT_EQ(-1, pfGet(pOwner, sizeof(acBuffer), &nLength, acBuffer));
        EXPECT_EQ(0, pfRemove(pOwner)) << "removing an absent value";
    };
    auto fnBad = [=](Fixture& f) {
        // Size 0 with both outputs null is a valid request on a good owner, so a refusal can come
        // only from the owner.
        ExpectRefused<Owner>(
            f, strName, [&](Owner* p) { return pfGet(p, 0, nullptr, nullptr); }, pfSet, pfRemove, "x");
    };
    return {strName, fnRoundTrip, fnBad};
}

// 32-bit, 64-bit and time values: -1 reads leave the output alone.
template <class Owner, class T>
Row NumberRow(const char* acName, const char* acKey, int (*pfGet)(Owner*, T*), int (*pfSet)(Owner*, T),
              int (*pfRemove)(Owner*), T value, bool (KxmElement::*pfRaw)(const KxmPropertyKey&, T*) const)
{
    // pfRaw is the typed reader of the property layer that matches T. Reading through it shows
    // that the value was stored in that type, for instance as a 64-bit and not a 32-bit integer.
    const std::string strName = acName;
    auto fnRoundTrip = [=](Fixture& f) {
        Owner* pOwner = f.Owner(static_cast<Owner*>(nullptr));
        KxmElement* pHolder = f.Holder(static_cast<Owner*>(nullptr));
        ASSERT_EQ(0, pfSet(pOwner, value));
        T raw = T();
        ASSERT_TRUE((pHolder->*pfRaw)(acKey, &raw)) << acKey;
        // Compared exactly even for the double row: 25.4 is stored and read without conversion, so
        // no tolerance is needed.
        EXPECT_EQ(value, raw);
        T read = T();
        ASSERT_EQ(0, pfGet(pOwner, &read));
        EXPECT_EQ(value, read);
        ASSERT_EQ(0, pfRemove(pOwner));
        EXPECT_FALSE((pHolder->*pfRaw)(acKey, &raw));
        // 11 is not the value of any row. After the removal it would reveal a getter that writes
        // the old value, or a zero, before answering -1.
        read = T(11);
        EXPECT_EQ(-1, pfGet(pOwner, &read));
        EXPECT_EQ(T(11), read);
    };
    auto fnBad = [=](Fixture& f) {
        T read = T();
        ExpectRefused<Owner>(
            f, strName, [&](Owner* p) { return pfGet(p, &read); }, pfSet, pfRemove, value);
    };
    return {strName, fnRoundTrip, fnBad};
}

template <class Owner>
Row ColorRow(const char* acName, const char* acKey, int (*pfGet)(Owner*, AX_MATERIAL_COLOR*),
             int (*pfSet)(Owner*, const AX_MATERIAL_COLOR*), int (*pfRemove)(Owner*))
{
    const std::string strName = acName;
    // Static, so that the address captured uses of it in both closures stay valid after the
    // builder returns. The three values are exact in binary, which makes the bytewise comparison
    // below reliable.
    static const AX_MATERIAL_COLOR s_zColor = {MATERIAL_COLOR_RGB, {0.25, 0.5, 0.75}};
    auto fnRoundTrip = [=](Fixture& f) {
        Owner* pOwner = f.Owner(static_cast<Owner*>(nullptr));
        KxmElement* pHolder = f.Holder(static_cast<Owner*>(nullptr));
        ASSERT_EQ(0, pfSet(pOwner, &s_zColor));
        KxmMaterialColor* pzRaw = nullptr;
        // Must be an ASSERT: pzRaw stays null when the key is missing, and the next line
        // dereferences it.
        ASSERT_TRUE(pHolder->GetMaterialColorProperty(acKey, &pzRaw)) << acKey;
        EXPECT_EQ(MATERIAL_COLOR_RGB, pzRaw->GetValue().nType);
        AX_MATERIAL_COLOR zRead = {};
        ASSERT_EQ(0, pfGet(pOwner, &zRead));
        EXPECT_EQ(0, std::memcmp(s_zColor.adValue, zRead.adValue, 3 * sizeof(double)));
        ASSERT_EQ(0, pfRemove(pOwner));
        EXPECT_EQ(-1, pfGet(pOwner, &zRead));
    };
    auto fnBad = [=](Fixture& f) {
        AX_MATERIAL_COLOR zRead = {};
        ExpectRefused<Owner>(
            f, strName, [&](Owner* p) { return pfGet(p, &zRead); }, pfSet, pfRemove, &s_zColor);
    };
    return {strName, fnRoundTrip, fnBad};
}

// Absent reads as the identity, with 0.
Row TransformRow(const char* acName, const char* acKey, int (*pfGet)(KxmOccInst*, double*),
                 int (*pfSet)(KxmOccInst*, const double*), int (*pfRemove)(KxmOccInst*))
{
    const std::string strName = acName;
    auto fnRoundTrip = [=](Fixture& f) {
        KxmOccInst* pOwner = f.Owner(static_cast<KxmOccInst*>(nullptr));
        // A move by (5, 6, 7), with the offsets at indices 3, 7 and 11. The matrix is not
        // symmetric, so a transposed copy would fail the comparison.
        double adMove[16] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
        ASSERT_EQ(0, pfSet(pOwner, adMove));
        double adRaw[16] = {};
        ASSERT_TRUE(pOwner->GetTransformationProperty(acKey, adRaw)) << acKey;
        EXPECT_EQ(0, std::memcmp(adMove, adRaw, sizeof(adRaw)));
        double adRead[16] = {};
        ASSERT_EQ(0, pfGet(pOwner, adRead));
        EXPECT_EQ(0, std::memcmp(adMove, adRead, sizeof(adRead)));
        ASSERT_EQ(0, pfRemove(pOwner));
        // adRead still holds the move from the earlier read, so the loop below passes only if the
        // getter really writes the identity.
        ASSERT_EQ(0, pfGet(pOwner, adRead)) << "never -1";
        // The diagonal of a 4 by 4 matrix lies at indices 0, 5, 10 and 15, the multiples of 5.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(i % 5 == 0 ? 1.0 : 0.0, adRead[i]) << i;
        EXPECT_EQ(0, pfGet(pOwner, nullptr));
    };
    auto fnBad = [=](Fixture& f) {
        const double adMove[16] = {};
        // The null output is accepted on a good instance, as the round trip shows, so it cannot be
        // the cause of the refusal.
        ExpectRefused<KxmOccInst>(
            f, strName, [&](KxmOccInst* p) { return pfGet(p, nullptr); }, pfSet, pfRemove, adMove);
    };
    return {strName, fnRoundTrip, fnBad};
}

// Any element: the text comes as a new copy.
Row ElementTextRow(const char* acName, const char* acKey, int (*pfGet)(KxmElement*, char**),
                   int (*pfSet)(KxmElement*, const char*), int (*pfRemove)(KxmElement*))
{
    const std::string strName = acName;
    auto fnRoundTrip = [=](Fixture& f) {
        KxmElement* pOwner = f.Owner(static_cast<KxmElement*>(nullptr));
        ASSERT_EQ(0, pfSet(pOwner, "owner 7"));
        std::string strRaw;
        ASSERT_TRUE(pOwner->GetTextProperty(acKey, &strRaw)) << acKey;
        EXPECT_EQ("owner 7", strRaw);
        char* acText = nullptr;
        ASSERT_EQ(0, pfGet(pOwner, &acText));
        EXPECT_STREQ("owner 7", acText);
        // A char** does not convert to void**, so the address of a void* copy is passed. acText
        // keeps the old address and must not be read again; the last getter call merely offers it
        // as an output.
        void* pv = acText;
        ax_free(&pv);
        ASSERT_EQ(0, pfRemove(pOwner));
        EXPECT_EQ(-1, pfGet(pOwner, &acText));
    };
    auto fnBad = [=](Fixture& f) {
        char* acText = nullptr;
        ExpectRefused<KxmElement>(
            f, strName, [&](KxmElement* p) { return pfGet(p, &acText); }, pfSet, pfRemove, "x");
    };
    return {strName, fnRoundTrip, fnBad};
}

// TEXT_ROW(Component, Name, "$Name") becomes TextRow("ComponentName", "$Name",
// q3_GetComponentName, q3_SetComponentName, q3_RemoveComponentName). One pair of words thus gives
// both the label and the functions, and they cannot drift apart.
#define TEXT_ROW(owner, name, key)                                                                                     \
    TextRow(#owner #name, key, q3_Get##owner##name, q3_Set##owner##name, q3_Remove##owner##name)
// Owner and T are given explicitly, so a plain literal such as 17 converts to T instead of taking
// part in deduction. raw names the KxmElement member that reads that type.
#define NUMBER_ROW(owner, name, key, T, value, raw)                                                          \
    NumberRow<Q3_TEST_OWNER_##owner, T>(#owner #name, key, q3_Get##owner##name, q3_Set##owner##name,         \
                                        q3_Remove##owner##name, value, &KxmElement::raw)
// These turn the owner word into its class for NUMBER_ROW. They are looked up where the row is
// written, so standing after the macro is fine; a number row for a further owner needs its own
// line here.
#define Q3_TEST_OWNER_Component KxmComponent
#define Q3_TEST_OWNER_Model KxmModelSession
#define Q3_TEST_OWNER_OccTree KxmOccTree
#define Q3_TEST_OWNER_OccInst KxmOccInst

// The property table: owner, name, key and value type of every row.
std::vector<Row> PropertyTable()
{
    // Above 4294967296, so a path that kept just 32 bits would return 705032704 and fail.
    const int64_t iSize = INT64_C(5000000000);
    // Negative and wider than 32 bits, which catches both a lost sign and a shortened value.
    const int64_t iTime = INT64_C(-1234567890123);
    // 23 component rows, 6 model, 2 tree, 8 instance, 1 occurrence and 1 element row. Several keys
    // occur under more than one owner; they do not collide, because the values sit on different
    // elements.
    return {
        TEXT_ROW(Component, NativeFileName, "$NFName"),
        NUMBER_ROW(Component, NativeFileSize, "$NFSize", int64_t, iSize, GetInteger64Property),
        TEXT_ROW(Component, TargetFileName, "$TFName"),
        TEXT_ROW(Component, Description, "$Description"),
        TEXT_ROW(Component, Name, "$Name"),
        TEXT_ROW(Component, ConfigName, "$ConfigName"),
        TEXT_ROW(Component, PartComment, "$PartComment"),
        TEXT_ROW(Component, PartDefinition, "$PartDefinition"),
        TEXT_ROW(Component, PartName, "$PartName"),
        TEXT_ROW(Component, PartNumber, "$PartNumber"),
        TEXT_ROW(Component, PartVersion, "$PartVersion"),
        TEXT_ROW(Component, PartRevision, "$PartRevision"),
        TEXT_ROW(Component, PartSource, "$PartSource"),
        TEXT_ROW(Component, PartLayer, "$PartLayer"),
        TEXT_ROW(Component, ChangeHistory, "$ChangeHistory"),
        TEXT_ROW(Component, Material, "$Material"),
        TEXT_ROW(Component, BinName, "$BinName"),
        TEXT_ROW(Component, NativeCADSystem, "$NativeCADSystem"),
        TEXT_ROW(Component, NativeExecutedCADSystem, "$NativeExecutedCADSystem"),
        TEXT_ROW(Component, PermanentId, "$PermanentId"),
        TEXT_ROW(Component, OrgCadInternalRevision, "$OrgCadInternalRevision"),
        NUMBER_ROW(Component, NativeFileCreatedTime, "$NFCreatedTime", int64_t, iTime, GetInteger64Property),
        NUMBER_ROW(Component, NativeFileLastWriteTime, "$NFLastWriteTime", int64_t, iTime, GetInteger64Property),
        TEXT_ROW(Model, NativeFileName, "$NFName"),
        NUMBER_ROW(Model, NativeFileSize, "$NFSize", int64_t, iSize, GetInteger64Property),
        TEXT_ROW(Model, TargetFileName, "$TFName"),
        TEXT_ROW(Model, Description, "$Description"),
        NUMBER_ROW(Model, NativeFileCreatedTime, "$NFCreatedTime", int64_t, iTime, GetInteger64Property),
        NUMBER_ROW(Model, NativeFileLastWriteTime, "$NFLastWriteTime", int64_t, iTime, GetInteger64Property),
        NUMBER_ROW(OccTree, LengthUnit, "$LengthUnit", double, 25.4, GetFloatingPointProperty),
        ColorRow("OccTreeColor", "$Color", q3_GetOccTreeColor, q3_SetOccTreeColor, q3_RemoveOccTreeColor),
        TEXT_ROW(OccInst, Name, "$Name"),
        TEXT_ROW(OccInst, Identification, "$Id"),
        NUMBER_ROW(OccInst, Display, "$Display", int, 1, GetIntegerProperty),
        NUMBER_ROW(OccInst, ChildSeqId, "$OccInstChildSeqId", int, 17, GetIntegerProperty),
        ColorRow("OccInstColor", "$Color", q3_GetOccInstColor, q3_SetOccInstColor, q3_RemoveOccInstColor),
        NUMBER_ROW(OccInst, Suppress, "$Suppress", int, 1, GetIntegerProperty),
        TEXT_ROW(OccInst, Description, "$Description"),
        TransformRow("OccInstTransform", "$Xform", q3_GetOccInstTransform, q3_SetOccInstTransform,
                     q3_RemoveOccInstTransform),
        TEXT_ROW(Occurrence, OrgCadElementId, "$OrgCadElemId"),
        ElementTextRow("ElementOrgCadOwnerId", "$orgCadOwnerId", q3_GetElementOrgCadOwnerId,
                       q3_SetElementOrgCadOwnerId, q3_RemoveElementOrgCadOwnerId),
    };
}

// Rows share one fixture, but each removes its value before the next starts, so their order does
// not matter.
TEST_F(Q3ComponentPropertyTest, EveryRowKeepsItsValueUnderItsKey)
{
    const std::vector<Row> vecRow = PropertyTable();
    // Guards the table itself: a row dropped by mistake would otherwise go unnoticed. Raise the
    // number when a property is added.
    EXPECT_EQ(41u, vecRow.size());
    for (const Row& zRow : vecRow) {
        SCOPED_TRACE(zRow.strName);
        zRow.fnRoundTrip(*this);
    }
}

// 41 rows with nine calls each, 369 in all.
TEST_F(Q3ComponentPropertyTest, EveryRowRefusesNullWrongKindAndDeletedOwners)
{
    for (const Row& zRow : PropertyTable()) {
        SCOPED_TRACE(zRow.strName);
        zRow.fnBad(*this);
    }
}

TEST_F(Q3ComponentPropertyTest, ComponentSettersWriteOnlyToOrdinaryComponents)
{
    // The component types the setters accept. 4 is left out because it is the type of the model's
    // own component, checked below.
    for (int eType : {1, 2, 3, 5}) {
        const KxmSmartPtr<KxmComponent> pzComponent = Model()->CreateComponent(eType);
        EXPECT_EQ(0, q3_SetComponentName(pzComponent.Get(), "n")) << eType;
        EXPECT_EQ(0, q3_SetComponentNativeFileSize(pzComponent.Get(), 3)) << eType;
    }
    // WrongKind serves here as a plain cast: the property owner really is a component, and the
    // check of its type confirms that before the setters are tried.
    KxmComponent* pzOwn = WrongKind<KxmComponent>(m_pzSession->GetPropertyOwner().Get());
    ASSERT_EQ(4, pzOwn->GetType());
    EXPECT_EQ(1, q3_SetComponentName(pzOwn, "refused"));
    EXPECT_EQ(1, q3_SetComponentNativeFileCreatedTime(pzOwn, 5));
    // An occurrence seen through a component pointer gets 1, the answer for a component that is
    // not ordinary, and not the 99 of a foreign object.
    KxmComponent* pzOccAsComponent = WrongKind<KxmComponent>(Owner(static_cast<KxmOccurrence*>(nullptr)));
    EXPECT_EQ(1, q3_SetComponentDescription(pzOccAsComponent, "refused"));
    int nLength = -1;
    // Absence after the refused setter proves that the check comes before any write.
    EXPECT_EQ(-1, q3_GetComponentName(pzOwn, 0, &nLength, nullptr)) << "nothing was written";
    EXPECT_EQ(-1, q3_GetComponentDescription(pzOccAsComponent, 0, &nLength, nullptr));

    // The model's values go to that same component.
    ASSERT_EQ(0, q3_SetModelDescription(Session(), "the model"));
    char acBuffer[16] = {};
    // Component getters do not ask for an ordinary component, so they can read what the model
    // setter stored.
    ASSERT_EQ(0, q3_GetComponentDescription(pzOwn, sizeof(acBuffer), &nLength, acBuffer));
    EXPECT_STREQ("the model", acBuffer);
    ASSERT_EQ(0, q3_SetModelNativeFileName(Session(), "model.tbx"));
    char acModel[16] = {};
    char acComponent[16] = {};
    ASSERT_EQ(0, q3_GetModelNativeFileName(Session(), sizeof(acModel), nullptr, acModel));
    ASSERT_EQ(0, q3_GetComponentNativeFileName(pzOwn, sizeof(acComponent), nullptr, acComponent));
    EXPECT_STREQ(acModel, acComponent);
}

TEST_F(Q3ComponentPropertyTest, NamesAreAskedForTheirLengthFirst)
{
    // 28 bytes long, which gives the figures used below.
    const std::string strName = "a rather long component name";
    ASSERT_EQ(0, q3_SetComponentName(m_zPart.pzComponent.Get(), strName.c_str()));
    int nLength = 0;
    ASSERT_EQ(0, q3_GetComponentName(m_zPart.pzComponent.Get(), 0, &nLength, nullptr));
    ASSERT_EQ(static_cast<int>(strName.size()), nLength);
    // 30 bytes of '#'. The getter is told of 29, enough for 28 and the NUL at index 28, so index
    // 29 must still hold its mark; a write past the stated size would change it.
    std::vector<char> vecBuffer(static_cast<size_t>(nLength) + 2, '#');
    ASSERT_EQ(0, q3_GetComponentName(m_zPart.pzComponent.Get(), nLength + 1, nullptr, vecBuffer.data()));
    EXPECT_EQ(strName, vecBuffer.data());
    EXPECT_EQ('#', vecBuffer.back());
    char acShort[5];
    // Four characters and the NUL fill the 5 bytes, giving "a ra". The length still reports the
    // full 28.
    ASSERT_EQ(0, q3_GetComponentName(m_zPart.pzComponent.Get(), sizeof(acShort), &nLength, acShort));
    EXPECT_STREQ("a ra", acShort) << "bounded by the buffer";
    EXPECT_EQ(static_cast<int>(strName.size()), nLength);
}

TEST_F(Q3ComponentPropertyTest, AbsentValuesAndPresenceTests)
{
    KxmOccInst* pInst = m_pzInst.Get();
    int iSuppress = 42;
    EXPECT_EQ(-1, q3_GetOccInstSuppress(pInst, &iSuppress));
    EXPECT_EQ(42, iSuppress);
    EXPECT_EQ(0, q3_RemoveComponentMaterial(m_zPart.pzComponent.Get()));

    EXPECT_EQ(-1, q3_GetComponentNativeFileLastWriteTime(m_zPart.pzComponent.Get(), nullptr));
    // -1 as a stored stamp is a value, while -1 as a result means absent. The two checks that
    // follow show that they are not confused.
    ASSERT_EQ(0, q3_SetComponentNativeFileLastWriteTime(m_zPart.pzComponent.Get(), -1));
    EXPECT_EQ(0, q3_GetComponentNativeFileLastWriteTime(m_zPart.pzComponent.Get(), nullptr));
    int64_t iTime = 0;
    ASSERT_EQ(0, q3_GetComponentNativeFileLastWriteTime(m_zPart.pzComponent.Get(), &iTime));
    EXPECT_EQ(-1, iTime) << "negative stamps come back unchanged";
    EXPECT_EQ(-1, q3_GetModelNativeFileCreatedTime(Session(), nullptr));
    ASSERT_EQ(0, q3_SetModelNativeFileCreatedTime(Session(), INT64_MIN));
    ASSERT_EQ(0, q3_GetModelNativeFileCreatedTime(Session(), &iTime));
    EXPECT_EQ(INT64_MIN, iTime);

    // A value of another type under the key is no absence.
    m_zPart.pzComponent->SetIntegerProperty("$Name", 3);
    // Written past the typed setter to put an integer where text belongs. The getter must answer
    // 99, since -1 would tell the caller that the key is free.
    int nLength = 0;
    EXPECT_EQ(99, q3_GetComponentName(m_zPart.pzComponent.Get(), 0, &nLength, nullptr));
    m_zPart.pzComponent->SetTextProperty("$NFCreatedTime", "text");
    EXPECT_EQ(99, q3_GetComponentNativeFileCreatedTime(m_zPart.pzComponent.Get(), &iTime));
}

TEST_F(Q3ComponentPropertyTest, ModelFunctionsRefuseBadModelsAlike)
{
    // The destroyed session is an address whose object no longer exists, so a check of the model
    // cannot depend on reading through the pointer first.
    const std::vector<std::pair<const char*, KxmModelSession*>> vecBad = {
        {"null", nullptr},
        {"component as model", WrongKind<KxmModelSession>(m_zPart.pzComponent.Get())},
        {"destroyed session", m_pzGoneSession}};
    int64_t iValue = 0;
    for (const auto& zBad : vecBad) {
        KxmModelSession* p = zBad.second;
        q3test::ExpectAllRefused("q3_GetModelNativeFileCreatedTime",
                                 {{zBad.first, [&] { return q3_GetModelNativeFileCreatedTime(p, &iValue); }}});
        q3test::ExpectAllRefused("q3_SetModelNativeFileLastWriteTime",
                                 {{zBad.first, [&] { return q3_SetModelNativeFileLastWriteTime(p, 1); }}});
        q3test::ExpectAllRefused("q3_RemoveModelDescription",
                                 {{zBad.first, [&] { return q3_RemoveModelDescription(p); }}});
        q3test::ExpectAllRefused("q3_RemoveModelNativeFileLastWriteTime",
                                 {{zBad.first, [&] { return q3_RemoveModelNativeFileLastWriteTime(p); }}});
    }
}

} // namespace
