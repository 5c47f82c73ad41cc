// The kernel's plug-ins: id index tables follow the back net of a body's
// B-rep, generic relations across owners, bodies leaving and rejoining the
// model's top trees, and their registration per session.
#include "vuq_env/environment/KevObjectPlugin.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "vuq_utility/ax_Memory.h"

namespace {

using kevtest::HandleOf;
using mox::KxmElement;
using mox::KxmSmartPtr;

// Gives the tests short ways to look into an index table and to try a generic relation, on top of
// the model the fixture provides.
class ObjectPluginTest : public kevtest::VuqModelFixture {
protected:
    // Whether the table holds exactly this element under its id.
    static bool InTable(AX_INDEX_TABLE* pzTable, const KxmElement* pzElement)
    {
        // A failed lookup counts as not in the table. The handle is compared too, so another
        // element under the same id does not pass.
        AX_ELEMENT* pzFound = nullptr;
        return ax_CheckIndexTable2(pzTable, pzElement->GetElementId(), &pzFound) == 0 &&
               pzFound == HandleOf(pzElement);
    }
    static int32_t TableSize(AX_INDEX_TABLE* pzTable)
    {
        // Starts at -1, so a failed call gives a size that no test expects. EXPECT is used because
        // a fatal assertion cannot stand in a function that returns a value.
        int32_t n = -1;
        EXPECT_EQ(0, ax_GetIndexElementNumber(pzTable, &n));
        return n;
    }
    int32_t Code(const KxmSmartPtr<KxmElement>& pz) { return pz->PrepareGruhMeaningCode("$RelElem"); }
    bool Links(const KxmSmartPtr<KxmElement>& pzMaster, const KxmSmartPtr<KxmElement>& pzSlave)
    {
        // A null result means that the relation was refused. The meaning code is taken from the
        // master, which is also the element the pair is added to.
        return pzMaster->AddGruhPair(pzSlave, Code(pzMaster), 0, false) != nullptr;
    }
};

TEST_F(ObjectPluginTest, ChildrenOfABodysBrepEnterAndLeaveItsTables)
{
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmCompRepScope> pzScope = RepOf(pzBody)->GetCompRepScope();
    // Not in use: nothing is entered.
    const KxmSmartPtr<mox::KxmBrepEdge> pzEarly = Make<mox::KxmBrepEdge>();
    // Joins while the edge table is not in use, so the hook finds no table to enter it in.
    pzScope->AddChildElement(pzEarly);
    EXPECT_EQ(TableSize(&pzBody->azIndex[AX_BODY_INDEX_EDGE]), 0);

    const KxmSmartPtr<mox::KxmCompRepChildElement> azChild[] = {Make<mox::KxmBrepVertex>(), Make<mox::KxmBrepEdge>(),
                                                                Make<mox::KxmBrepFace>()};
    // Runs parallel to azChild: the kind at a position is the table that the child at that
    // position must enter.
    const AX_BODY_INDEX_KIND aeKind[] = {AX_BODY_INDEX_VERTEX, AX_BODY_INDEX_EDGE, AX_BODY_INDEX_FACE};
    for (AX_BODY_INDEX_KIND eKind : aeKind)
        ASSERT_EQ(0, ax_InitializeIndexTable(&pzBody->azIndex[eKind]));
    // Opened before the children join: the hooks report failures instead of raising them, so an
    // error would show only in this log.
    QrvErrorLogScope zLog;
    // Each joins its own kind's table (the back net numbers it afterwards).
    for (int i = 0; i < 3; ++i) {
        pzScope->AddChildElement(azChild[i]);
        // All three tables are checked after each step. After the edge (i = 1) the sizes must be
        // 1, 1 and 0. The edge added earlier is not counted, so putting a table in use does not
        // collect the elements already there.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(TableSize(&pzBody->azIndex[aeKind[k]]), k <= i ? 1 : 0) << i << " " << k;
    }

    // A deleted face leaves the back net, and its table with it, although
    // its id changed after it was entered.
    azChild[2]->DeleteElement();
    // The face was entered before it had a number, so its entry is found only by the second try
    // under -1.
    EXPECT_EQ(TableSize(&pzBody->azIndex[AX_BODY_INDEX_FACE]), 0);

    // The hooks as the back net calls them, for a numbered edge; leaving a
    // table that does not hold the element changes nothing and reports
    // nothing.
    mox::KxmObjectPlugin* pzPlugin = Family()->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmBrepEdge));
    AX_INDEX_TABLE* pzEdgeTable = &pzBody->azIndex[AX_BODY_INDEX_EDGE];
    // The edge has a number by now but its entry was made without one, so this too goes through
    // the second try.
    pzPlugin->OnPreDetachEdgeFromCompRep(azChild[1]);
    EXPECT_EQ(TableSize(pzEdgeTable), 0);
    // Neither try finds the edge now. That result is -1, which the hook takes as nothing to do.
    pzPlugin->OnPreDetachEdgeFromCompRep(azChild[1]);
    EXPECT_EQ(TableSize(pzEdgeTable), 0);
    // A positive id is needed for the next steps, which enter the edge under its number and look
    // it up there.
    ASSERT_GT(azChild[1]->GetElementId(), 0);
    pzPlugin->OnPostAttachEdgeToCompRep(azChild[1]);
    EXPECT_TRUE(InTable(pzEdgeTable, azChild[1].Get()));
    // This time the entry stands under the current id, so the first try removes it.
    pzPlugin->OnPreDetachEdgeFromCompRep(azChild[1]);
    EXPECT_EQ(TableSize(pzEdgeTable), 0);
    // Covers all the hook calls above, including the one for an edge that was no longer in the
    // table.
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);
}

TEST_F(ObjectPluginTest, PolygonRepsAndRepsWithoutBodyTouchNoTable)
{
    _AX_BODY* pzPolygonBody = MakeBody("PolygonRep");
    AX_INDEX_TABLE* pzTable = &pzPolygonBody->azIndex[AX_BODY_INDEX_EDGE];
    // The table is put in use, so that only the type of the comp rep can keep the edge out.
    ASSERT_EQ(0, ax_InitializeIndexTable(pzTable));
    QrvErrorLogScope zLog;
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    RepOf(pzPolygonBody)->GetCompRepScope()->AddChildElement(pzEdge);
    EXPECT_EQ(TableSize(pzTable), 0);
    // Leaving runs the detach hook for a polygon rep as well, and frees the edge to join the next
    // comp rep.
    pzEdge->RemoveFromOwnerCompRepScope();

    // This comp rep has no body, so the search for a table ends there, both on joining and on
    // leaving.
    MakeRep()->GetCompRepScope()->AddChildElement(pzEdge);
    pzEdge->RemoveFromOwnerCompRepScope();
    EXPECT_EQ(TableSize(pzTable), 0);
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);
}

TEST_F(ObjectPluginTest, RelationsBetweenTwoCompRepsAreRefused)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRepA = MakeRep();
    const KxmSmartPtr<mox::KxmCompRep> pzRepB = MakeRep();
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdgeA = Make<mox::KxmBrepEdge>();
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdgeA2 = Make<mox::KxmBrepEdge>();
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdgeB = Make<mox::KxmBrepEdge>();
    pzRepA->GetCompRepScope()->AddChildElement(pzEdgeA);
    pzRepA->GetCompRepScope()->AddChildElement(pzEdgeA2);
    pzRepB->GetCompRepScope()->AddChildElement(pzEdgeB);

    // Both owners are comp reps and they differ, which is the one case that is refused. The next
    // pair shares its owner and passes.
    EXPECT_FALSE(Links(pzEdgeA, pzEdgeB));
    EXPECT_TRUE(Links(pzEdgeA, pzEdgeA2));
    // An element that no comp rep owns may be related across owners.
    EXPECT_TRUE(Links(pzEdgeA, vuq::KacQox2Element::CreateInBody(MakeBody(), true, false)));
    // The slave is the component that owns the other rep, and not a child of that rep, so the pair
    // is allowed.
    EXPECT_TRUE(Links(pzEdgeA, pzRepB->GetOwnerComponent()));
}

TEST_F(ObjectPluginTest, AttributesRelateDirectlyOnlyToElementsReferableAcrossOwners)
{
    // The attribute belongs to a component and not to a comp rep, so the object plug-in's rule
    // would refuse none of these pairs; a refusal shows the attribute plug-in at work.
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = Model()->CreateComponent(1)->CreateAttribute();
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    pzRep->GetCompRepScope()->AddChildElement(pzFace);
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    // The header's object is taken as its own class first and then as the base class, so that the
    // base pointer comes out right.
    const KxmSmartPtr<KxmElement> pzAsmInst(
        static_cast<KxmElement*>(static_cast<mox::KxmAsmInst*>(ax_HeaderOfHandle(pzInstance)->GetObject())));

    EXPECT_FALSE(Links(pzAttr, pzFace));
    EXPECT_TRUE(Links(pzAttr, vuq::KacQox2Element::CreateInBody(MakeBody(), true, false)));
    EXPECT_TRUE(Links(pzAttr, pzRep->GetOwnerComponent()));
    EXPECT_TRUE(Links(pzAttr, pzAsmInst));

    // Fetched from the family, so the flag is set on the very object that the link check asks.
    auto *pzPlugin =
        dynamic_cast<vuq::KevAttributePlugin *>(Family()->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAttribute)));
    ASSERT_NE(pzPlugin, nullptr);
    pzPlugin->SetLinkFreely(true);
    // The same pair was refused above, so the flag alone makes the difference.
    EXPECT_TRUE(Links(pzAttr, pzFace));
    // Set back, as the plug-in is shared by the attributes of the whole session.
    pzPlugin->SetLinkFreely(false);
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

TEST_F(ObjectPluginTest, FirstInstanceTakesTheBodyOffTheTopTreesAndTheLastPutsItBack)
{
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmBody> pzKxmBody = KxmBodyOf(pzBody);
    const KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzBody);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    // The hooks reach the tree through the pair occurrence; without this line they would find none
    // and leave the model alone.
    pzKxmBody->SetPairOccurrence(pzTree->GetRootOccurrence());
    Model()->GetModelComponentForVuqInternalUse();
    Model()->AttachOccTree(pzTree);
    // One top tree to begin with; without it the zero below would prove nothing.
    ASSERT_EQ(Model()->CollectTopComponentOccTree(nullptr), 1);

    const KxmSmartPtr<mox::KxmAsmInst> pzFirst = Make<mox::KxmAsmInst>();
    const KxmSmartPtr<mox::KxmAsmInst> pzSecond = Make<mox::KxmAsmInst>();
    // The hook sees a list of size 1 here and takes the tree off. The second instance brings the
    // size to 2 and changes nothing.
    pzKxmBody->AddAsmInst(pzFirst);
    EXPECT_EQ(Model()->CollectTopComponentOccTree(nullptr), 0);
    pzKxmBody->AddAsmInst(pzSecond);
    EXPECT_EQ(Model()->CollectTopComponentOccTree(nullptr), 0);
    // The list still holds both instances when the hook runs, so the tree stays off.
    pzKxmBody->RemoveAsmInst(pzSecond);
    EXPECT_EQ(Model()->CollectTopComponentOccTree(nullptr), 0);
    // The last to leave is the one that came first: what counts is how many instances remain, not
    // which.
    pzKxmBody->RemoveAsmInst(pzFirst);
    // Looks for this very tree, since the count alone would also be met by another one.
    EXPECT_EQ(Model()->GetModelTopOccInstFor(pzTree).IsNull(), false);
    EXPECT_EQ(Model()->CollectTopComponentOccTree(nullptr), 1);
}

TEST_F(ObjectPluginTest, PluginsAreRegisteredPerClassAndFreeMeshData)
{
    mox::KxmObjectPlugin* pzEdgePlugin = Family()->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmBrepEdge));
    ASSERT_NE(dynamic_cast<vuq::KevObjectPlugin*>(pzEdgePlugin), nullptr);
    // The attribute plug-in is derived from the object plug-in, so the check above would accept it
    // as well.
    EXPECT_EQ(dynamic_cast<vuq::KevAttributePlugin*>(pzEdgePlugin), nullptr);
    // The pointers are compared, which shows one shared object and not just plug-ins of the same
    // class.
    for (const mox::KxmRuntimeClass* pzClass :
         {KXM_RUNTIME_CLASS(mox::KxmCompRep), KXM_RUNTIME_CLASS(mox::KxmBody), KXM_RUNTIME_CLASS(vuq::KacQox2Element),
          KXM_RUNTIME_CLASS(vuq::KelCompRepLogEntityContainer), KXM_RUNTIME_CLASS(mox::KxmModel)})
        EXPECT_EQ(Family()->GetObjectPlugin(pzClass), pzEdgePlugin) << pzClass->GetClassName();

    // A face gives its mesh block back through the plug-in when it goes.
    void* pMesh = nullptr;
    // The block comes from the kernel's own allocator, to match the kernel's freeing of it.
    ASSERT_EQ(0, ax_calloc(4, 16, &pMesh));
    {
        // The inner scope drops the only reference to the face, so the face goes there and hands
        // the block back. The test must not free pMesh itself, as that would free it twice.
        const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
        pzFace->SetMeshDataForVuqInternalUse(pMesh);
    }
}

} // namespace
