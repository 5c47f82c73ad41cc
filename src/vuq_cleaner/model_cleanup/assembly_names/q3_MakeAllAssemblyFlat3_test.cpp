// Flattening the occurrence trees: the world picture of every part (its
// cube's vertices through the composed placements, and the cube volumes)
// is the same before and after, in every supported mode.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeAllAssemblyFlat3.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"

namespace {

using namespace asmtest;

// Adds a view of the model's top level to the shared assembly fixture, so that a test can check
// what a mode left there without holding on to the trees it built itself.
class MakeAllAssemblyFlatTest : public AssemblyStructureFixture {
protected:
    std::vector<KxmSmartPtr<KxmOccTree>> TopTrees()
    {
        std::vector<KxmSmartPtr<KxmOccTree>> v;
        Model()->CollectTopComponentOccTree(&v);
        return v;
    }
    // One component type per top tree, duplicates kept and sorted, so the comparison does not
    // depend on the order of the trees: six parts at the top read as {3, 3, 3, 3, 3, 3}, one
    // assembly as {2}.
    std::vector<int32_t> TopTypes()
    {
        std::vector<int32_t> v;
        for (const auto& p : TopTrees())
            v.push_back(p->GetOwnerComponent()->GetType());
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Each case builds the structure anew, takes its picture, flattens, takes the picture again and
// then empties the model, so that no case sees what an earlier one left.
TEST_F(MakeAllAssemblyFlatTest, EveryModeKeepsTheWorldPicture)
{
    const struct {
        const char* acCase;
        int iMode;
        bool bUnload;
        std::vector<int32_t> vTopTypes;
        // Modes 4 and 6 combine all parts, so the six bodies of the picture become 1; the other
        // modes keep one body per occurrence of a part.
        size_t nBodiesInPicture; // 0: as before
    } azCase[] = {
        {"PartsAtTop", 1, false, {3, 3, 3, 3, 3, 3}, 0},
        {"OnePart", 4, false, {3}, 1},
        {"OneAssembly", 5, false, {2}, 0},
        {"OneNamedPartOfTheOnlyTop", 6, false, {3}, 1},
        {"StructureStays", 8, false, {2}, 0},
        {"UnloadedPartsAtTop", 1, true, {3, 3, 3, 3, 3, 3}, 0},
        {"UnloadedStructureStays", 8, true, {2}, 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        BuildSharedStructure();
        if (c.bUnload) {
            UnloadCubes(vuq::KelElementCast::GetQox2Body(m_pzPartA->GetRootOccurrence()->GetUsedRepresentation()));
            UnloadCubes(vuq::KelElementCast::GetQox2Body(m_pzPartB->GetRootOccurrence()->GetUsedRepresentation()));
        }
        const std::vector<Points> vBefore = WorldPicture();
        // WorldPicture leaves the volume in m_dVolume and the second picture replaces it, so the
        // first value has to be copied here.
        const double dVolume = m_dVolume;
        ASSERT_EQ(6u, vBefore.size());
        if (c.bUnload) {
            // Unloaded a second time, so that the flattening starts from unloaded bodies whatever
            // taking the picture has loaded.
            UnloadCubes(vuq::KelElementCast::GetQox2Body(m_pzPartA->GetRootOccurrence()->GetUsedRepresentation()));
            UnloadCubes(vuq::KelElementCast::GetQox2Body(m_pzPartB->GetRootOccurrence()->GetUsedRepresentation()));
        }
        // The fixture lets go of its trees first, so that it holds no reference to them while the
        // flattening replaces them.
        m_pzPartA = m_pzPartB = m_pzSub = m_pzTop = nullptr;
        ASSERT_EQ(0, q3_MakeAllAssemblyFlat3(c.iMode, 0, 0, 0, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(c.vTopTypes, TopTypes());
        if (c.bUnload && c.iMode == 1) {
            // Loaded for the copy, the clones go back to files with them.
            for (const auto& pzTree : TopTrees())
                EXPECT_FALSE(pzTree->GetRootOccurrence()->GetUsedRepresentation()->IsLoadedInVuq());
        }
        const std::vector<Points> vAfter = WorldPicture();
        EXPECT_EQ(c.nBodiesInPicture == 0 ? vBefore.size() : c.nBodiesInPicture, vAfter.size());
        // The vertices of all bodies are pooled here, which makes the six separate cubes
        // comparable with the single combined body of modes 4 and 6.
        EXPECT_EQ(AllVertices(vBefore), AllVertices(vAfter));
        // The stricter comparison, body by body, makes sense only where the number of bodies is
        // unchanged.
        if (c.nBodiesInPicture == 0) {
            EXPECT_EQ(vBefore, vAfter);
        }
        EXPECT_NEAR(dVolume, m_dVolume, 1e-9);
        if (c.iMode == 6) {
            // The combined part carries the name of the only top component, and no other component
            // remains.
            EXPECT_EQ((std::vector<std::string>{"Top"}), ComponentNames());
        }
        if (c.iMode == 5) {
            // "Sub" and "Top" give way to the one new assembly, while the parts keep their names.
            EXPECT_EQ((std::vector<std::string>{"A", "Assembly-1", "B"}), ComponentNames());
            // No geometry was copied: the part bodies are the two there were.
            EXPECT_EQ(2u, axtest::ModelBodies().size());
        }
        // The components are deleted so that the next pass of the loop builds into an emptied
        // model; the freeing after it has to succeed as well.
        for (const auto& p : Components())
            p->DeleteElement();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

TEST_F(MakeAllAssemblyFlatTest, RefusedModesChangeNothing)
{
    // 2 and 3 are refused as obsolete and 7 and 9 as not supported yet; 0 and 10 lie just outside
    // the range 1 to 9 and take the third message.
    for (int iMode : {2, 3, 7, 9, 0, 10}) {
        SCOPED_TRACE(iMode);
        BuildSharedStructure();
        const std::vector<Points> vBefore = WorldPicture();
        EXPECT_EQ(99, q3_MakeAllAssemblyFlat3(iMode, 0, 0, 0, 0));
        EXPECT_TRUE(QrvErrorLogScope::Has("q3_MakeAllAssemblyFlat3", iMode == 2 || iMode == 3 ? "Obsolete: No longer supported"
                                                                     : iMode == 7 || iMode == 9 ? "Not supported yet"
                                                                                                : "Not assumed"));
        // Picture and names both stay as they were, so the refusal comes before anything in the
        // model is altered.
        EXPECT_EQ(vBefore, WorldPicture());
        EXPECT_EQ((std::vector<std::string>{"A", "B", "Sub", "Top"}), ComponentNames());
        m_pzPartA = m_pzPartB = m_pzSub = m_pzTop = nullptr;
        for (const auto& p : Components())
            p->DeleteElement();
    }
}

// Mode 5 names an unnamed instance after the source instance's element id
// and places the part trees themselves.
TEST_F(MakeAllAssemblyFlatTest, OneAssemblyNamesTheInstances)
{
    m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
    m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    const Matrix44 m = Placement(1, 2, 3, 4);
    const KxmSmartPtr<KxmOccInst> pzInst = Show(m_pzTop, m_pzPartA, &m);
    // The expected name uses the id of the source instance, so it is put together before the
    // flattening, while that instance is at hand.
    const std::string strExpected = "Instance" + std::to_string(pzInst->GetElementId());
    SetTopTrees({m_pzTop});
    ASSERT_EQ(0, q3_MakeAllAssemblyFlat3(5, 1, 1, 0, 0)) << axtest::ErrorStackText();
    const auto vzTop = TopTrees();
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ("Assembly-1", NameOf(vzTop[0]->GetOwnerComponent()));
    std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
    for (const auto& p : vzTop[0]->GetRootOccurrence()->GetChildOccInstList())
        vzInst.push_back(p);
    ASSERT_EQ(1u, vzInst.size());
    std::string strName;
    vzInst[0]->GetTextProperty("$Name", &strName);
    EXPECT_EQ(strExpected, strName);
    double ad[16];
    ASSERT_TRUE(vzInst[0]->GetTransformationProperty("$Xform", ad));
    // Only one instance lies between the top and the part, so the composed placement must equal
    // the source matrix exactly, without a tolerance.
    EXPECT_EQ(m, (Matrix44{ad[0], ad[1], ad[2], ad[3], ad[4], ad[5], ad[6], ad[7], ad[8], ad[9], ad[10], ad[11], ad[12],
                           ad[13], ad[14], ad[15]}));
    // The new instance leads to the very tree of the source part and not to a copy of it.
    EXPECT_EQ(m_pzPartA.Get(), vzInst[0]->GetChildOccurrence()->GetBaseOccurrence()->GetOwnerOccTree().Get());
}

// With a part as the only top there is nothing to combine: mode 6 succeeds and keeps both picture
// and name.
TEST_F(MakeAllAssemblyFlatTest, ATopPartAloneIsLeftAsItIsInModeSix)
{
    m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
    SetTopTrees({m_pzPartA});
    const std::vector<Points> vBefore = WorldPicture();
    ASSERT_EQ(0, q3_MakeAllAssemblyFlat3(6, 0, 0, 0, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, WorldPicture());
    EXPECT_EQ((std::vector<std::string>{"A"}), ComponentNames());
    KxmSmartPtr<KxmComponent> pzResult;
    EXPECT_EQ(0, q3_MakeComponentFlat(m_pzPartA->GetOwnerComponent().Get(), 0, 0, 0, 0, &pzResult));
    // For a part the call returns 0 without setting a result, so a caller has to test the pointer
    // as well as the return code.
    EXPECT_TRUE(pzResult.IsNull());
    EXPECT_EQ(99, q3_MakeComponentFlat(nullptr, 0, 0, 0, 0, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_MakeComponentFlat", "pzComponent != 0"));
}

TEST_F(MakeAllAssemblyFlatTest, AUserComponentBelowAnInstanceEndsTheStep)
{
    m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    Show(m_pzTop, NewTree(KEL_COMPONENT_TYPE_USER));
    SetTopTrees({m_pzTop});
    // Mode 5 walks without unsharing first, so the walk itself meets it.
    EXPECT_EQ(99, q3_MakeAllAssemblyFlat3(5, 0, 0, 0, 0));
    // The record stands under the name of the inner function that met the component, although the
    // call was made through q3_MakeAllAssemblyFlat3.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_MakeAsmInstFlat", "Illegal component type"));
}

// A hidden instance hides every element cloned below it with the display
// option; without it nothing is hidden.
TEST_F(MakeAllAssemblyFlatTest, AHiddenInstanceHidesWhatIsClonedBelowIt)
{
    // The same model is built and flattened with the display option on and then off; the deletion
    // at the end of the loop keeps the two passes apart.
    for (int bDisplay : {1, 0}) {
        SCOPED_TRACE(bDisplay);
        m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
        m_pzSub = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        Show(m_pzSub, m_pzPartA);
        m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        // Only the outer instance is hidden. The part sits one level further down, below "Sub", so
        // the flag has to be carried through the inner instance to reach the clone.
        Show(m_pzTop, m_pzSub)->SetIntegerProperty("$Display", 0);
        SetTopTrees({m_pzTop});
        m_pzPartA = m_pzSub = m_pzTop = nullptr;
        ASSERT_EQ(0, q3_MakeAllAssemblyFlat3(1, bDisplay, 0, 0, 0)) << axtest::ErrorStackText();
        const auto vzTop = TopTrees();
        ASSERT_EQ(1u, vzTop.size());
        const KxmSmartPtr<KxmCompRep> pzRep = vzTop[0]->GetRootOccurrence()->GetUsedRepresentation();
        int nHidden = 0, nAll = 0;
        for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
            // Starts as 1, so an element without the property counts as shown.
            int32_t i = 1;
            ++nAll;
            if (pzChild->GetIntegerProperty("$Display", &i) && i == 0)
                ++nHidden;
        }
        // With the option on the hidden count must equal the number of child elements; with it off
        // it must be 0.
        EXPECT_EQ(bDisplay != 0 ? nAll : 0, nHidden);
        for (const auto& p : Components())
            p->DeleteElement();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

} // namespace
