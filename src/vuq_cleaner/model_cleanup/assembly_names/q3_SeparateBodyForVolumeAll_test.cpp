// Separation by volume of the format-3 model built with the object model:
// a part of two volumes, shown twice, becomes one part per volume beside
// it, and the world of the bodies stays.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateBodyForVolumeAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace axtest;
using mox::KxmSmartPtr;

// The world as points and the volume they enclose altogether: a body cut
// in two keeps both.
struct WorldTotal {
    // Corner points of all the bodies together, sorted by TotalOf so that two worlds can be
    // compared index by index.
    std::vector<std::array<double, 3>> vPoint;
    double dVolume = 0.0;
    // Number of bodies that have points. ExpectSameTotal leaves it out because a separation is
    // meant to raise it, so the tests check it on their own.
    size_t nBody = 0;
};

// Melts a list of world bodies into one total. Which body a point came from is lost on purpose: a
// part of two cubes and two parts of one cube each give the same points and the same summed
// volume.
WorldTotal TotalOf(const std::vector<WorldBody>& v)
{
    WorldTotal z;
    for (const WorldBody& b : v) {
        // A body without points counts for nothing, not even in nBody, so an emptied body cannot
        // disturb the counts the tests expect.
        if (b.vPoint.empty())
            continue;
        ++z.nBody;
        z.vPoint.insert(z.vPoint.end(), b.vPoint.begin(), b.vPoint.end());
        z.dVolume += b.dVolume;
    }
    // The order of the bodies may differ after a separation. Sorting by x, then y, then z makes
    // the list independent of it.
    std::sort(z.vPoint.begin(), z.vPoint.end());
    return z;
}

void ExpectSameTotal(const WorldTotal& a, const WorldTotal& b)
{
    // A fatal check, since the loop below indexes b by the size of a. It leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(a.vPoint.size(), b.vPoint.size());
    for (size_t i = 0; i < a.vPoint.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a.vPoint[i][k], b.vPoint[i][k], 1e-6);
    EXPECT_NEAR(a.dVolume, b.dVolume, 1e-6);
}

// Maps each part name in the whole model to the number of part components that bear it. Assemblies
// are left out. The tests ask the map with count(), which tells whether a name is present (0 or
// 1), while the mapped value holds how many parts share it.
std::map<std::string, int> PartNames(const mox::KxmModelSessionPtr& pzSession)
{
    std::map<std::string, int> m;
    std::vector<KxmSmartPtr<mox::KxmComponent>> v;
    pzSession->GetModel()->CollectAllComponentInModel(&v);
    for (const auto& pz : v)
        if (pz->GetType() == KEL_COMPONENT_TYPE_PART) {
            std::string str;
            pz->GetTextProperty("$Name", &str);
            ++m[str];
        }
    return m;
}

class SeparateVolumeTest : public Qox3AssemblyFixture {
protected:
    // A part "P" of a unit cube and a cube of edge 2, the volumes named;
    // the second volume carries an attribute.
    mox::KxmSmartPtr<mox::KxmOccTree> TwoVolumePart(BrepHandles* pzA, BrepHandles* pzB)
    {
        // The cubes lie apart, with volumes 1 and 8, so their sizes tell them apart and each forms
        // a volume of its own.
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, pzA);
        {
            BrepBodyBuilder zBuilder(pzBody);
            *pzB = AddCube(zBuilder, {3, 0, 0}, 2.0);
        }
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        // EXPECT and not ASSERT: a fatal gtest check returns without a value, which does not
        // compile in a function that returns a tree.
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        pzRep->GetOwnerComponent()->SetTextProperty("$Name", "P");
        Elm(pzA->vVolume[0])->SetTextProperty("$Name", "small");
        Elm(pzB->vVolume[0])->SetTextProperty("$Name", "large");
        // The attribute belongs to the comp rep but refers to a face of the second cube, not to
        // the volume itself. A separation therefore has to trace the face to its volume to know
        // which new part gets it. The type 1001 serves the test as the mark to find it again.
        const auto pzAttr = pzRep->CreateAttribute();
        pzAttr->SetAttributeType(1001);
        pzAttr->InsertElementProperty("$RelElem", Elm(pzB->vFace[0]));
        // The fixture's list keeps a reference to the tree beyond this call.
        m_vzKeep.push_back(pzRep->GetOwnerComponent()->GetFirstOccTree());
        return m_vzKeep.back();
    }
    static KxmSmartPtr<mox::KxmElement> Elm(AX_ELEMENT* pz)
    {
        return vuq::KacElementCast::GetElementForAttrUse(pz, true);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(SeparateVolumeTest, TwoVolumesBecomeTwoPartsBesideTheSource)
{
    BrepHandles zA, zB;
    const auto pzAssm = Assembly();
    const auto pzPart = TwoVolumePart(&zA, &zB);
    // The two instances and the top tree all have different placements, so a new part put beside
    // the wrong instance, or placed without its transformation, would change the world points.
    Show(pzAssm, pzPart, Placement(0.5, 1.0, false, 1, 2, 3));
    Show(pzAssm, pzPart, Placement(-1.2, 1.0, false, 0, 7, 0));
    Top(pzAssm, Placement(0.2, 1.0, false, 0, 0, 4));
    const WorldTotal zBefore = TotalOf(WorldOfQox3(m_pzSession));
    ASSERT_EQ(2u, zBefore.nBody);

    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(1, 0, 0)) << ErrorStackText();

    const WorldTotal zAfter = TotalOf(WorldOfQox3(m_pzSession));
    EXPECT_EQ(4u, zAfter.nBody);
    ExpectSameTotal(zBefore, zAfter);
    const auto mName = PartNames(m_pzSession);
    EXPECT_EQ(1, mName.count("small"));
    EXPECT_EQ(1, mName.count("large"));
    // Each new part shows where the source showed; the emptied source
    // part is gone.
    std::map<std::string, int> mShown;
    // Mode 1 puts the new parts directly under the assembly's root, so its direct children are the
    // full list: 2 instances times 2 volumes gives 4.
    for (const auto& pzInst : pzAssm->GetRootOccurrence()->GetChildOccInstList()) {
        std::string str;
        pzInst->GetChildOccurrence()->GetUsedRepresentation()->GetOwnerComponent()->GetTextProperty("$Name", &str);
        ++mShown[str];
    }
    // Comparing the whole map also shows that no instance of "P" is left beside the new ones.
    EXPECT_EQ((std::map<std::string, int>{{"large", 2}, {"small", 2}}), mShown);
    EXPECT_EQ(0, mName.count("P"));
    // The attribute went with the large volume's face.
    mox::KxmSmartPtr<mox::KxmCompRepChildElement> pzLarge;
    // The handle comes from before the separation, so this relies on the volume's element living
    // on in its new part. Its owner is asked anew, as it is now another comp rep.
    ASSERT_TRUE(Elm(zB.vVolume[0]).DynamicCast(pzLarge));
    const mox::KxmSmartPtr<mox::KxmCompRep> pzLargeRep = pzLarge->GetOwnerCompRep();
    ASSERT_FALSE(pzLargeRep.IsNull());
    size_t nAttr = 0;
    for (const auto& pzAttr : pzLargeRep->GetCompRepScope()->GetAttributeList())
        nAttr += pzAttr->GetAttributeType() == 1001;
    // Exactly one: the attribute was neither lost nor doubled in the new part's scope.
    EXPECT_EQ(1u, nAttr);

    // A second run finds one orphan volume per part: nothing more changes.
    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(1, 0, 0)) << ErrorStackText();
    EXPECT_EQ(4u, TotalOf(WorldOfQox3(m_pzSession)).nBody);
}

// Both cases run without an assembly above the part; the part's own tree is the top. Mode 4
// appends an index counted from 0 to the source's name, mode 5 gives both new parts the bare name.
TEST_F(SeparateVolumeTest, ModesNameTheNewParts)
{
    struct Case {
        int iMode;
        std::vector<std::string> vName;
    };
    for (const Case& c : {Case{4, {"P0", "P1"}}, Case{5, {"P", "P"}}}) {
        SCOPED_TRACE(c.iMode);
        BrepHandles zA, zB;
        const auto pzPart = TwoVolumePart(&zA, &zB);
        Top(pzPart, Identity44());
        const WorldTotal zBefore = TotalOf(WorldOfQox3(m_pzSession));
        ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(c.iMode, 0, 0)) << ErrorStackText();
        ExpectSameTotal(zBefore, TotalOf(WorldOfQox3(m_pzSession)));
        const auto mName = PartNames(m_pzSession);
        for (const std::string& str : c.vName)
            EXPECT_LE(1, mName.count(str)) << str;
        // Clean for the next case.
        m_pzSession->GetModel()->DetachOccTree(pzPart);
        // The cases share one model session. Bodies left from mode 4 would enter the totals of the
        // mode 5 round.
        for (_AX_BODY* pzBody : ModelBodies())
            ReleasePins(pzBody);
    }
}

// Mode 2: a new assembly named after the part stands where the part was
// shown and holds the new parts.
TEST_F(SeparateVolumeTest, ModeTwoPutsThePartsUnderANewAssembly)
{
    BrepHandles zA, zB;
    const auto pzAssm = Assembly();
    const auto pzPart = TwoVolumePart(&zA, &zB);
    Show(pzAssm, pzPart, Placement(0.5, 1.0, false, 1, 2, 3));
    Show(pzAssm, pzPart, Placement(2.0, 1.0, false, -3, 0, 0));
    Top(pzAssm, Identity44());
    const WorldTotal zBefore = TotalOf(WorldOfQox3(m_pzSession));

    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(2, 0, 0)) << ErrorStackText();

    const WorldTotal zAfter = TotalOf(WorldOfQox3(m_pzSession));
    EXPECT_EQ(4u, zAfter.nBody);
    ExpectSameTotal(zBefore, zAfter);
    // Each instance of the part gives way to one instance of the new assembly, so the root still
    // has 2 children, while the world shows 2 times 2 bodies, 4 in all.
    size_t nShown = 0;
    for (const auto& pzInst : pzAssm->GetRootOccurrence()->GetChildOccInstList()) {
        ++nShown;
        const auto pzComp = pzInst->GetChildOccurrence()->GetUsedRepresentation()->GetOwnerComponent();
        EXPECT_EQ(KEL_COMPONENT_TYPE_ASSEMBLY, pzComp->GetType());
        std::string str;
        pzComp->GetTextProperty("$Name", &str);
        EXPECT_EQ("P", str);
    }
    EXPECT_EQ(2u, nShown);
}

// Mode 1 on a part of one volume: no new part, the part takes the volume's
// name.
TEST_F(SeparateVolumeTest, LoneVolumeRenamesItsPart)
{
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    pzRep->GetOwnerComponent()->SetTextProperty("$Name", "P");
    Elm(BrepListOf(pzBody, AX_LIST_BODY_VOLUME)[0])->SetTextProperty("$Name", "only");
    m_vzKeep.push_back(pzRep->GetOwnerComponent()->GetFirstOccTree());
    Top(m_vzKeep.back(), Identity44());
    // The lone volume stays in its body, so the number of bodies in the model must not move.
    const auto nBodies = ModelBodies().size();
    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(1, 0, 0)) << ErrorStackText();
    EXPECT_EQ(nBodies, ModelBodies().size());
    std::string str;
    pzRep->GetOwnerComponent()->GetTextProperty("$Name", &str);
    EXPECT_EQ("only", str);
    // Modes 4 and 5 leave it alone.
    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(4, 0, 0)) << ErrorStackText();
    EXPECT_EQ(nBodies, ModelBodies().size());
}

TEST_F(SeparateVolumeTest, ModeZeroDoesNothing)
{
    BrepHandles zA, zB;
    const auto pzPart = TwoVolumePart(&zA, &zB);
    Top(pzPart, Identity44());
    const auto nBodies = ModelBodies().size();
    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(0, 0, 0));
    EXPECT_EQ(nBodies, ModelBodies().size());
}

// Mode 3 with promotion: a face of its own would make a B-rep part without
// volume; the step refuses before changing anything.
TEST_F(SeparateVolumeTest, PromotionRefusesFaceBeforeChanging)
{
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0);
    {
        BrepBodyBuilder zBuilder(pzBody);
        AddCube(zBuilder, {3, 0, 0}, 1.0, BREP_CUBE_ALL);
        // A lone face beside the volumes.
        AX_ELEMENT* pV0 = zBuilder.AddVertex({9, 0, 0});
        AX_ELEMENT* pV1 = zBuilder.AddVertex({10, 0, 0});
        zBuilder.AddLineEdge(pV0, pV1);
    }
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    m_vzKeep.push_back(pzRep->GetOwnerComponent()->GetFirstOccTree());
    Top(m_vzKeep.back(), Identity44());
    // Taken before the call: equal counts afterwards show that the refusal left the topology as it
    // was, and the body count that no new part was begun.
    const auto aCounts = BodyCounts(pzBody);
    const auto nBodies = ModelBodies().size();
    int iOld = 0;
    ax_GetSwitch(295, &iOld);
    ax_SetSwitch(295, 1);
    // A non-fatal check, so that a failure still reaches the line that puts the switch back for
    // later tests.
    EXPECT_EQ(99, q3_SeparateBodyForVolumeAll(3, 0, 0));
    ax_SetSwitch(295, iOld);
    EXPECT_EQ(aCounts, BodyCounts(pzBody));
    EXPECT_EQ(nBodies, ModelBodies().size());
}

// The separated model written as a format-3 package reads back to the
// same world.
class SeparateVolumeFileTest : public nftest::NeutralFileFixture {
protected:
    void TearDown() override
    {
        // The trees go before the model session that holds them.
        m_vzKeep.clear();
        // gtest also runs TearDown after a fatal check, so this may be reached before the test has
        // entered the second model.
        LeaveSecondModel();
        NeutralFileFixture::TearDown();
    }
    QrvErrorLogScope m_zLog;
    std::vector<mox::KxmOccTreePtr> m_vzKeep;
};

TEST_F(SeparateVolumeFileTest, ThePackageReadsBackToTheSameWorld)
{
    // The assembly is built by hand here: component, comp rep added to its scope, then the tree
    // made from that rep.
    const mox::KxmComponentPtr pzComp = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
    const mox::KxmCompRepPtr pzAssmRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
    pzComp->GetComponentScope()->AddRepresentation(pzAssmRep);
    const mox::KxmOccTreePtr pzAssm = pzComp->CreateOccTree(pzAssmRep);
    _AX_BODY* pzBody = NewCubeBody(1.0);
    {
        BrepBodyBuilder zBuilder(pzBody);
        AddCube(zBuilder, {3, 0, 0}, 2.0);
    }
    EXPECT_EQ(0, ax_SetBodyOrgUnit(pzBody, 1.0));
    EXPECT_EQ(0, ax_SetBodyUnit(pzBody, 1.0));
    EXPECT_EQ(0, ax_SetBodyWeightUnit(pzBody, 1.0));
    mox::KxmCompRepPtr pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    const mox::KxmOccTreePtr pzPart = pzRep->GetOwnerComponent()->GetFirstOccTree();
    // The part's own tree leaves the top of the model before it is hung under the assembly;
    // otherwise the part could show twice.
    m_pzSession->GetModel()->DetachOccTree(pzPart);
    pzAssm->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPart)->SetTransformationProperty(
        "$Xform", Placement(0.5, 1, false, 0, 1, 0).data());
    m_pzSession->GetModel()->AttachOccTree(pzAssm);
    const WorldTotal zBefore = TotalOf(WorldOfQox3(m_pzSession));
    ASSERT_EQ(0, q3_SeparateBodyForVolumeAll(1, 0, 0)) << ErrorStackText();
    const WorldTotal zAfter = TotalOf(WorldOfQox3(m_pzSession));
    // One instance times 2 volumes.
    EXPECT_EQ(2u, zAfter.nBody);
    ExpectSameTotal(zBefore, zAfter);

    ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    SetVersionSwitches(3, 2);
    // Starts as a failure, so a writer that never sets it cannot pass the check.
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << ErrorStackText();
    // Reading into a second model makes sure that the compared world comes from the package and
    // not from the session that wrote it.
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << ErrorStackText();
    const WorldTotal zRead = TotalOf(WorldOfQox3(m_pzSecondSession));
    EXPECT_EQ(2u, zRead.nBody);
    ExpectSameTotal(zAfter, zRead);
}

} // namespace
