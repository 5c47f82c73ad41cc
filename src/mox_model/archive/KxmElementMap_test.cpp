/*
 * Checks one value per key, the handling of nulls, the kind test of the typed lookups and the
 * references the map holds. The test elements count themselves in s_nLive as they are made and
 * destroyed, which shows when the map lets go of them. The typed calls get their arguments through
 * As.
 */
#include "mox_model/archive/KxmElementMap.h"

#include "mox_model/object/KxmTestErrorStack.h"

#include <gtest/gtest.h>

namespace mox {
namespace {

int s_nLive = 0;

class TstEmElement : public KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(TstEmElement)
public:
    TstEmElement() { ++s_nLive; }
    ~TstEmElement() override { --s_nLive; }
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};
// Stand-ins for two element kinds of the typed lookups.
class TstEmOcc : public TstEmElement {
    KXM_DECLARE_RUNTIME_CLASS(TstEmOcc)
};
class TstEmAttr : public TstEmElement {
    KXM_DECLARE_RUNTIME_CLASS(TstEmAttr)
};

KXM_IMPLEMENT_RUNTIME_CLASS(TstEmElement, KxmElement)
KXM_IMPLEMENT_RUNTIME_CLASS(TstEmOcc, TstEmElement)
KXM_IMPLEMENT_RUNTIME_CLASS(TstEmAttr, TstEmElement)

typedef KxmSmartPtr<KxmElement> ElemPtr;

template <class T>
KxmSmartPtr<T> As(const ElemPtr& pz)
{
    // Goes through the object header, so nothing compares the element's real class with T. That
    // lets a TstEmAttr stand for a KxmAttribute, which the map's typed calls accept because they
    // read only the header.
    return KxmSmartPtr<T>(pz.GetObjectHeader());
}

} // namespace

TEST(KxmElementMap, OneValuePerKey)
{
    ElemPtr pzA(new TstEmElement), pzB(new TstEmElement), pzD(new TstEmElement), pzX(new TstEmElement);
    KxmElementMap map;
    map.InsertElement(pzA, pzB);
    map.InsertElement(pzA, pzB);
    EXPECT_EQ(1u, map.GetSize());
    {
        KxmTestErrorStack zStack;
        EXPECT_THROW(map.InsertElement(pzA, pzD), KxuRuntimeError);
        EXPECT_TRUE(zStack.Has("KxuRuntimeError", "itFound->second == pzValue"));
        EXPECT_TRUE(zStack.Has("st_InsertToMap", ""));
        // Each null case pairs the null with a valid element, so just one of the two assertions
        // can fire.
        EXPECT_THROW(map.InsertElement(ElemPtr(), pzD), KxuRuntimeError);
        EXPECT_TRUE(zStack.Has("KxuRuntimeError", "!pzKey.IsNull()"));
        EXPECT_THROW(map.InsertElement(pzD, ElemPtr()), KxuRuntimeError);
        EXPECT_TRUE(zStack.Has("KxuRuntimeError", "!pzValue.IsNull()"));
    }
    EXPECT_EQ(pzB, map.FindElement(pzA));
    EXPECT_TRUE(map.FindElement(pzX).IsNull());
    EXPECT_TRUE(map.FindElement(ElemPtr()).IsNull());
    EXPECT_EQ(1u, map.GetSize());
}

TEST(KxmElementMap, TypedLookupsCheckTheKind)
{
    ElemPtr pzA(new TstEmAttr), pzB(new TstEmAttr), pzO(new TstEmOcc), pzP(new TstEmOcc);
    KxmElementMap map;
    map.InsertAttribute(As<KxmAttribute>(pzA), As<KxmAttribute>(pzB));
    map.InsertOccurrence(As<KxmOccurrence>(pzO), As<KxmOccurrence>(pzP));
    // The key pzA is in the map, but its value is a TstEmAttr, so the cast to TstEmOcc leaves the
    // result null, just as for an absent key.
    EXPECT_TRUE((map.FindOccurrence<TstEmOcc>(As<KxmOccurrence>(pzA))).IsNull());
    EXPECT_EQ(pzB, (map.FindAttribute<TstEmAttr>(As<KxmAttribute>(pzA))));
    EXPECT_EQ(pzP, (map.FindOccurrence<TstEmOcc>(As<KxmOccurrence>(pzO))));
    EXPECT_TRUE((map.FindAttribute<TstEmAttr>(As<KxmAttribute>(pzO))).IsNull());
    EXPECT_TRUE((map.FindOccInst<TstEmOcc>(As<KxmOccInst>(ElemPtr()))).IsNull());
    EXPECT_EQ(pzB, map.FindElement(pzA));
}

TEST(KxmElementMap, HoldsBothSidesUntilDestroyed)
{
    int nBefore = s_nLive;
    {
        KxmElementMap map;
        // The temporaries are gone at the end of each statement, so from then on only the map
        // keeps the elements alive: two pairs make four.
        map.InsertElement(ElemPtr(new TstEmElement), ElemPtr(new TstEmElement));
        map.InsertCompRep(As<KxmCompRep>(ElemPtr(new TstEmElement)), As<KxmCompRep>(ElemPtr(new TstEmElement)));
        EXPECT_EQ(nBefore + 4, s_nLive);
    }
    EXPECT_EQ(nBefore, s_nLive);
}

} // namespace mox
