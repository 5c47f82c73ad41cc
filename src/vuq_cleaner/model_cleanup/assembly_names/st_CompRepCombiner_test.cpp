// Combining the used representations of parts into one new part.
#include "vuq_cleaner/model_cleanup/assembly_names/st_CompRepCombiner.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"

namespace {

using namespace asmtest;
using vuq::st_CompRepCombiner;

// Both helpers work on the component scope directly, so a test can set up an equal pair before the
// combining and read what the new part holds afterwards without asking the combiner itself.
class CompRepCombinerTest : public AssemblyStructureFixture {
protected:
    // A polygon representation declared equal to the part's B-rep.
    KxmSmartPtr<KxmCompRep> AddEqualPolygon(const KxmSmartPtr<KxmOccTree>& pzPart)
    {
        // The part must already use a representation, because the equal link is added to the one
        // its root occurrence uses. The polygon goes into the scope of the part's own component.
        const KxmSmartPtr<KxmCompRep> pzPolygon = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzPolygon->SetCompRepTypeName("PolygonRep");
        pzPart->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzPolygon);
        pzPart->GetRootOccurrence()->GetUsedRepresentation()->AddEqualCompRep(pzPolygon);
        return pzPolygon;
    }
    static std::vector<int32_t> TypesOf(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        std::vector<int32_t> v;
        for (const auto& pzMember : pzComp->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            KxmSmartPtr<KxmCompRep> pzRep;
            if (pzMember.DynamicCast(pzRep))
                v.push_back(pzRep->GetCompRepType());
        }
        // Sorting makes the expectation independent of the scope order: a pair listed as 1, 0 also
        // comes out as {0, 1}.
        std::sort(v.begin(), v.end());
        return v;
    }
};

// In the mixed case a single part without a polygon is enough to bring the whole result down to a
// B-rep alone, so the polygon of part A has no counterpart in the new part.
TEST_F(CompRepCombinerTest, TheKindsOfTheUsedRepresentationsDecideTheResult)
{
    const struct {
        const char* acCase;
        bool bPairA, bPairB;
        int32_t eType;
        std::vector<int32_t> vRepTypes;
    } azCase[] = {
        {"BrepsOnly", false, false, st_CompRepCombiner::ST_COMBINE_BREP, {0}},
        {"EqualPairs", true, true, st_CompRepCombiner::ST_COMBINE_EQUAL_PAIR, {0, 1}},
        {"PairAndBrep", true, false, st_CompRepCombiner::ST_COMBINE_BREP, {0}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
        m_pzPartB = NewCubePart({3, 0, 0}, 2.0, "B");
        if (c.bPairA)
            AddEqualPolygon(m_pzPartA);
        if (c.bPairB)
            AddEqualPolygon(m_pzPartB);
        SetTopTrees({m_pzPartA, m_pzPartB});
        // The vertices must be taken now, as the combining leaves neither A nor B in the model to
        // compare with.
        const Points vBefore = AllVertices(WorldPicture());
        st_CompRepCombiner zCombiner;
        KxmSmartPtr<KxmComponent> pzNew;
        ASSERT_NO_THROW(zCombiner.CombineCompRepIntoOne(&pzNew, "AB", nullptr, nullptr)) << axtest::ErrorStackText();
        EXPECT_EQ(c.eType, zCombiner.GetCombineType());
        ASSERT_FALSE(pzNew.IsNull());
        EXPECT_EQ((std::vector<std::string>{"AB"}), ComponentNames());
        EXPECT_EQ(c.vRepTypes, TypesOf(pzNew));
        const std::vector<Points> vAfter = WorldPicture();
        // Two parts went in and one entry comes out, while the vertices of all entries taken
        // together stay the same.
        EXPECT_EQ(1u, vAfter.size());
        EXPECT_EQ(vBefore, AllVertices(vAfter));
        if (c.eType == st_CompRepCombiner::ST_COMBINE_EQUAL_PAIR) {
            std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
            // The list names the partners and leaves out the representation asked, so a pair gives
            // 1 and not 2.
            pzNew->GetFirstCompRep()->GetAllEqualCompRep(&vzEqual);
            EXPECT_EQ(1u, vzEqual.size());
        }
        // The cases share one session. Without this clearing the next case would also find the
        // "AB" of this one among the component names.
        for (const auto& p : Components())
            p->DeleteElement();
        m_pzPartA = m_pzPartB = nullptr;
    }
}

// With nothing to combine no new part is made: the model stays as it was.
TEST_F(CompRepCombinerTest, AModelWithoutPartRepresentationsIsRefusedBeforeAnythingIsMade)
{
    m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    SetTopTrees({m_pzTop});
    st_CompRepCombiner zCombiner;
    EXPECT_ANY_THROW(zCombiner.CombineCompRepIntoOne(nullptr, "", nullptr, nullptr));
    // The log entry ties the throw to the check for a missing representation; a throw for another
    // reason would not pass the test.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CompRepCombiner::CombineCompRepIntoOne", "!pzRep.IsNull()"));
    EXPECT_EQ(1u, Components().size());
    std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
    Model()->CollectTopComponentOccTree(&vzTop);
    EXPECT_EQ(1u, vzTop.size());
}

// Combining what a tree uses in place of another tree: the replaced
// component's properties win over the name given, the parts used only
// there are gone, and the place of the replaced tree is taken.
TEST_F(CompRepCombinerTest, TheReplacedTreeGivesItsPlaceAndProperties)
{
    // The structure is Top over Sub over A and B, so the replaced tree lies below the top and has
    // two parts to merge.
    m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
    m_pzPartB = NewCubePart({3, 0, 0}, 2.0, "B");
    m_pzSub = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    m_pzSub->GetOwnerComponent()->SetTextProperty("$Name", "Sub");
    Show(m_pzSub, m_pzPartA);
    Show(m_pzSub, m_pzPartB);
    m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    m_pzTop->GetOwnerComponent()->SetTextProperty("$Name", "Top");
    const Matrix44 m = Placement(1, 5, 0, 0);
    Show(m_pzTop, m_pzSub, &m);
    SetTopTrees({m_pzTop});
    const Points vBefore = AllVertices(WorldPicture());
    st_CompRepCombiner zCombiner;
    KxmSmartPtr<KxmComponent> pzNew;
    // The same tree is both source and target here: what Sub uses is collected, and Sub then gives
    // way to the result.
    ASSERT_NO_THROW(zCombiner.CombineCompRepIntoOne(&pzNew, "given", m_pzSub, m_pzSub)) << axtest::ErrorStackText();
    EXPECT_EQ("Sub", NameOf(pzNew));
    EXPECT_EQ((std::vector<std::string>{"Sub", "Top"}), ComponentNames());
    // Sub is shown through a matrix, so unchanged world vertices also show that the new part kept
    // that placement.
    EXPECT_EQ(vBefore, AllVertices(WorldPicture()));
    std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
    Model()->CollectTopComponentOccTree(&vzTop);
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ(m_pzTop.Get(), vzTop[0].Get());
}

} // namespace
