// The collectors of assemblies and assembly instances: the whole product
// structure below the model's assemblies, each element once, in walk order;
// structures that contain themselves are refused instead of walked forever.
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"

#include "vuq_access/model_data/ax_AssemblyTestSupport.h"
#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/model_data/st_ElementTable.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AssemblyCollectorTest : public axtest::AssemblyFixture {
protected:
    // The array as a vector; frees it.
    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
    {
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static AX_ELEMENT* E(_AX_ASSEMBLY* pzAssembly) { return pzAssembly; }
};

TEST_F(AssemblyCollectorTest, AModelWithoutAssembliesStillHandsOutAnArray)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllAssembly(&n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_NE(nullptr, apz);
    Take(n, apz);
    n = -1;
    apz = nullptr;
    ASSERT_EQ(0, ax_GetAllAsmInst(&n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_NE(nullptr, apz);
    Take(n, apz);
    ASSERT_EQ(0, ax_GetAllAssembly(&n, nullptr)) << "the count alone";
}

TEST_F(AssemblyCollectorTest, EveryAssemblyAndInstanceBelowTheModelOnceInWalkOrder)
{
    // Top places Sub twice and a body; Sub places Leaf; Other is a second top
    // assembly that places Leaf as well.
    _AX_ASSEMBLY* pzTop = MakeAssembly();
    _AX_ASSEMBLY* pzSub = MakeAssembly();
    _AX_ASSEMBLY* pzLeaf = MakeAssembly();
    _AX_ASSEMBLY* pzOther = MakeAssembly();
    Link(pzTop, m_pzModel, 35);
    Link(pzOther, m_pzModel, 35);
    AX_ELEMENT* pzI1 = Place(pzTop, pzSub);
    AX_ELEMENT* pzI2 = Place(pzTop, MakePlaceableBody());
    AX_ELEMENT* pzI3 = Place(pzTop, pzSub);
    AX_ELEMENT* pzI4 = Place(pzSub, pzLeaf);
    AX_ELEMENT* pzI5 = Place(pzOther, pzLeaf);

    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllAssembly(&n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{E(pzTop), E(pzSub), E(pzLeaf), E(pzOther)}), Take(n, apz));

    ASSERT_EQ(0, ax_GetAllDescendantAssembly(pzTop, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{E(pzSub), E(pzLeaf)}), Take(n, apz));
    ASSERT_EQ(0, ax_GetAllDescendantAssembly(pzLeaf, &n, &apz));
    EXPECT_EQ(0, n);
    Take(n, apz);

    // Top's instances, then Sub's below the first of them; Leaf's instance
    // from Other comes with Other.
    ASSERT_EQ(0, ax_GetAllAsmInst(&n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzI1, pzI2, pzI3, pzI4, pzI5}), Take(n, apz));
}

TEST_F(AssemblyCollectorTest, DescendantsOfAnAssemblyThatPlacesOnlyBodies)
{
    _AX_ASSEMBLY* pzPart = MakeAssembly();
    Place(pzPart, MakePlaceableBody());
    Place(pzPart, MakePlaceableBody());
    int n = -1;
    ASSERT_EQ(0, ax_GetAllDescendantAssembly(pzPart, &n, nullptr));
    EXPECT_EQ(0, n);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetAllDescendantAssembly(pzPart, nullptr, nullptr));
    EXPECT_TRUE(log.Has("ax_GetAllDescendantAssembly", "invalid pointer"));
    EXPECT_EQ(1, ax_GetAllAssembly(nullptr, nullptr));
    EXPECT_EQ(1, ax_GetAllAsmInst(nullptr, nullptr));
}

// The object model refuses to link an assembly below itself; the walks
// still guard against a structure that contains itself (records built by
// other means) instead of recursing without end.
TEST(AssemblyPath, AnAssemblyMetAgainOnTheWayIsRefused)
{
    st_access::AssemblyPath zPath;
    int aiDummy[3];
    AX_ELEMENT* pzA = reinterpret_cast<AX_ELEMENT*>(&aiDummy[0]);
    AX_ELEMENT* pzB = reinterpret_cast<AX_ELEMENT*>(&aiDummy[1]);
    ASSERT_TRUE(zPath.Enter(pzA));
    ASSERT_TRUE(zPath.Enter(pzB));
    EXPECT_FALSE(zPath.Enter(pzA));
    zPath.Leave();
    EXPECT_TRUE(zPath.Enter(reinterpret_cast<AX_ELEMENT*>(&aiDummy[2]))) << "a sibling below A";
    zPath.Leave();
    EXPECT_FALSE(zPath.Enter(pzA)) << "A itself is still on the way";
    zPath.Leave();
    EXPECT_TRUE(zPath.Enter(pzA)) << "and no longer once left";
    // The way has a bound far below any stack limit.
    st_access::AssemblyPath zDeep;
    std::vector<int> viNode(5000);
    size_t nEntered = 0;
    while (nEntered < viNode.size() && zDeep.Enter(reinterpret_cast<AX_ELEMENT*>(&viNode[nEntered])))
        ++nEntered;
    EXPECT_LT(nEntered, viNode.size());
}

TEST_F(AssemblyCollectorTest, ManyInstancesGrowTheTable)
{
    _AX_ASSEMBLY* pzTop = MakeAssembly();
    Link(pzTop, m_pzModel, 35);
    _AX_BODY* pzBody = MakePlaceableBody();
    std::vector<AX_ELEMENT*> vpzExpected;
    for (int i = 0; i < 120; ++i)
        vpzExpected.push_back(Place(pzTop, pzBody));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllAsmInst(&n, &apz));
    EXPECT_EQ(vpzExpected, Take(n, apz));
}

TEST(ElementTable, GrowsByWholeMultiplesOfItsCapacity)
{
    struct Case {
        const char* acName;
        int nMore;
        int nCapacity;
    };
    const Case aCase[] = {{"fits", 50, 50}, {"one more doubles", 51, 100}, {"far more", 130, 150}};
    for (const Case& c : aCase) {
        st_access::ElementTable zTable;
        ASSERT_TRUE(zTable.Allocate());
        ASSERT_TRUE(zTable.Reserve(c.nMore)) << c.acName;
        EXPECT_EQ(c.nCapacity, zTable.Capacity()) << c.acName;
    }
    st_access::ElementTable zTable;
    ASSERT_TRUE(zTable.Allocate());
    AX_ELEMENT* apz[3];
    for (AX_ELEMENT*& p : apz)
        p = reinterpret_cast<AX_ELEMENT*>(&p);
    for (AX_ELEMENT* p : {apz[0], apz[1], apz[0], apz[2], apz[1]})
        zTable.Append(p);
    ASSERT_TRUE(zTable.AvoidDuplicate());
    ASSERT_EQ(3, zTable.Count());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(apz[i], zTable.At(i)) << "first occurrences in order";
}

} // namespace
