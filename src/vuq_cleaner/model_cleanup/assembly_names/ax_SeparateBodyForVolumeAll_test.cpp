// Separation of version-2 bodies by volume and by element: kernel bodies
// of two cubes placed by an assembly instance, in every mode.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolumeAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForElementAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBodyForVolumeAll.h"

#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace axtest;

// Builds bodies with several volumes or loose elements, runs a separation and looks at the bodies,
// instances and names in the model. The name lists are sorted, so the tests do not depend on the
// order of the model's body list.
class SeparateBodyTest : public Qox2AssemblyFixture {
protected:
    void TearDown() override
    {
        // Some tests select the mode by switch, which would otherwise stay set for the next test.
        ax_SetSwitch(AX_SW_VOLUME_TO_BODY, 0);
        Qox2AssemblyFixture::TearDown();
    }
    // Two cubes, each its own volume named V0 and V1, in a body of the
    // name, placed under the top assembly.
    _AX_BODY* TwoCubes(const std::string& strName)
    {
        BrepHandles zFirst;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zFirst);
        // The builder adds to the existing body, so the second cube becomes another volume of it
        // and not a body of its own.
        BrepBodyBuilder b(pzBody);
        const BrepHandles zSecond = AddCube(b, {3, 0, 0}, 2.0);
        EXPECT_EQ(0, ax_SetVolName(zFirst.vVolume[0], "V0"));
        EXPECT_EQ(0, ax_SetVolName(zSecond.vVolume[0], "V1"));
        EXPECT_EQ(0, ax_SetBodyName(pzBody, strName.c_str()));
        // Each call makes a new top assembly with one instance, and m_pzTop then refers to the
        // latest.
        m_pzTop = AssemblyOf("top", {Instance(Body(pzBody), Placement(0.5, 1, false, 1, 2, 3))});
        return pzBody;
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetBodyName(pzBody, ac));
        return ac;
    }
    static std::vector<std::string> BodyNames()
    {
        std::vector<std::string> v;
        for (_AX_BODY* p : ModelBodies())
            v.push_back(NameOf(p));
        std::sort(v.begin(), v.end());
        return v;
    }
    static bool InModel(_AX_BODY* pzBody)
    {
        const std::vector<_AX_BODY*> v = ModelBodies();
        // Only the address is compared, so the test may ask about a body that has already been
        // deleted.
        return std::find(v.begin(), v.end(), pzBody) != v.end();
    }
    static std::vector<AX_ELEMENT*> Children(AX_ELEMENT* pzAssembly)
    {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &n, &ppz));
        return st_Take(n, ppz);
    }
    static AX_ELEMENT* ContentOf(AX_ELEMENT* pzInstance)
    {
        unsigned char uc = 0;
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetInstanceContent(pzInstance, &uc, &pz));
        return pz;
    }
    AX_ELEMENT* m_pzTop = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(SeparateBodyTest, FlatModesMakeOneBodyPerVolumeInTheSamePlace)
{
    // Mode 1 names the bodies after the volumes, 4 after the source with an index from 0, and 5
    // after the source alone, which allows equal names.
    const struct {
        int iMode;
        const char* acName;
        std::vector<std::string> vNames;
    } azCase[] = {{1, "src", {"V0", "V1"}}, {4, "src", {"src0", "src1"}}, {5, "src", {"src", "src"}}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.iMode);
        _AX_BODY* pzBody = TwoCubes(z.acName);
        // Taken before the call, since the separation takes the volumes out of this body.
        const std::vector<WorldBody> vBefore = WorldOfQox2();
        ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(z.iMode)) << ErrorStackText();
        EXPECT_FALSE(InModel(pzBody)) << "the emptied source goes";
        EXPECT_EQ(z.vNames, BodyNames());
        const std::vector<WorldBody> vAfter = WorldOfQox2();
        ASSERT_EQ(2u, vAfter.size());
        // The source was one world body of both cubes; now each is its own.
        std::vector<std::array<double, 3>> vAll;
        // The points of both bodies are pooled and sorted, so it does not matter which cube comes
        // first. Equality with the earlier list shows that no point was lost, doubled or moved.
        for (const WorldBody& w : vAfter)
            vAll.insert(vAll.end(), w.vPoint.begin(), w.vPoint.end());
        std::sort(vAll.begin(), vAll.end());
        EXPECT_EQ(vBefore.at(0).vPoint, vAll);
        EXPECT_NEAR(vBefore[0].dVolume, vAfter[0].dVolume + vAfter[1].dVolume, 1e-6);
        // Each new body needs its own instance with the source's matrix; a missing or changed one
        // would shift a cube in the world.
        for (AX_ELEMENT* pzInst : Children(m_pzTop)) {
            Matrix44 m;
            ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, m.data()));
            EXPECT_EQ(Placement(0.5, 1, false, 1, 2, 3), m);
        }
        EXPECT_EQ(2u, Children(m_pzTop).size());
        for (_AX_BODY* p : ModelBodies())
            EXPECT_TRUE(CheckClosedShell(p));
        // The next case starts from an empty model.
        ASSERT_EQ(0, ax_FreeAllQox2Assemblies());
        for (_AX_BODY* p : ModelBodies()) {
            // The delete call works through a holder, so it gets a local copy of the pointer.
            _AX_BODY* pz = p;
            ASSERT_EQ(0, ax_DeleteBodyCompulsory(&pz));
        }
    }
}

TEST_F(SeparateBodyTest, IndexedNamesAreCutToLeaveRoomForTheIndex)
{
    // 79 characters and the terminator fill an 80 byte name. One index digit needs a place, so 78
    // characters remain and the result is again 79 long.
    const std::string strLong(79, 'n');
    _AX_BODY* pzBody = TwoCubes(strLong);
    // A separate holder is passed because the call sets it to null.
    _AX_BODY* pzHolder = pzBody;
    int n = 0;
    _AX_BODY** ppzNew = nullptr;
    ASSERT_EQ(0, ax_SeparateBodyForVolume4(&pzHolder, 0, 1, 1, &n, &ppzNew)) << ErrorStackText();
    ASSERT_EQ(2, n);
    EXPECT_EQ(std::string(78, 'n') + "0", NameOf(ppzNew[0]));
    EXPECT_EQ(std::string(78, 'n') + "1", NameOf(ppzNew[1]));
    EXPECT_EQ(nullptr, pzHolder) << "the source went through its holder";
    // The array belongs to the caller here, the bodies in it to the model.
    void* pv = ppzNew;
    ax_free(&pv);
}

TEST_F(SeparateBodyTest, ASingleVolumeBodyIsNotSplit)
{
    BrepHandles z;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &z);
    ASSERT_EQ(0, ax_SetVolName(z.vVolume[0], "vol"));
    // Only mode 1 changes anything, giving the body its volume's name; the others leave "own".
    const struct {
        int iMode;
        const char* acName;
    } azCase[] = {{2, "own"}, {4, "own"}, {5, "own"}, {1, "vol"}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iMode);
        // Set anew in each round, as the same body is used throughout and mode 1 renames it.
        ASSERT_EQ(0, ax_SetBodyName(pzBody, "own"));
        ax_SetSwitch(AX_SW_VOLUME_TO_BODY, c.iMode);
        _AX_BODY* pzHolder = pzBody;
        ASSERT_EQ(0, ax_SeparateBodyForVolumeInBody(&pzHolder, nullptr)) << ErrorStackText();
        // The holder still points to the body although this entry asks for removal of the source:
        // without a split there is no emptied source.
        EXPECT_EQ(pzBody, pzHolder);
        EXPECT_EQ((std::vector<_AX_BODY*>{pzBody}), ModelBodies());
        EXPECT_EQ(c.acName, NameOf(pzBody));
        // Mode 2 in particular must not leave an empty assembly behind.
        EXPECT_EQ(0u, AssemblyCount());
    }
}

TEST_F(SeparateBodyTest, ModeTwoPutsTheVolumesAndTheRestUnderAnAssembly)
{
    _AX_BODY* pzBody = TwoCubes("src");
    BrepBodyBuilder b(pzBody);
    // The loose edge belongs to no volume, so it makes the group body necessary.
    b.AddLineEdge(b.AddVertex({9, 0, 0}), b.AddVertex({9, 1, 0}));
    // Kept for a comparison of addresses only, as the instance is gone after the separation.
    AX_ELEMENT* pzOldInstance = Children(m_pzTop).at(0);
    ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(2)) << ErrorStackText();
    EXPECT_FALSE(InModel(pzBody));
    // The group body carries the source's name, so "src" is still found although the source has
    // been removed.
    EXPECT_EQ((std::vector<std::string>{"V0", "V1", "src"}), BodyNames());
    const std::vector<AX_ELEMENT*> vpzTopChild = Children(m_pzTop);
    ASSERT_EQ(1u, vpzTopChild.size()) << "the source's instance went with it, the copy shows the assembly";
    EXPECT_NE(pzOldInstance, vpzTopChild[0]);
    AX_ELEMENT* pzAssembly = ContentOf(vpzTopChild[0]);
    char ac[80] = {0};
    ASSERT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), ac));
    EXPECT_STREQ("src", ac);
    Matrix44 m;
    ASSERT_EQ(0, ax_GetInstanceMatrix44(vpzTopChild[0], m.data()));
    // The assembly's instance carries the whole placement and the inner ones are identities, so
    // the placement takes effect once.
    EXPECT_EQ(Placement(0.5, 1, false, 1, 2, 3), m);
    const std::vector<AX_ELEMENT*> vpzInner = Children(pzAssembly);
    ASSERT_EQ(3u, vpzInner.size());
    std::vector<std::string> vNames;
    for (AX_ELEMENT* pzInst : vpzInner) {
        ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, m.data()));
        EXPECT_EQ(Identity44(), m);
        vNames.push_back(NameOf(reinterpret_cast<_AX_BODY*>(ContentOf(pzInst))));
    }
    // This list is not sorted: it checks the order under the assembly, volumes first.
    EXPECT_EQ((std::vector<std::string>{"V0", "V1", "src"}), vNames) << "the group body last";
}

TEST_F(SeparateBodyTest, ModeThreeMakesABodyPerTopLevelElementAndBadArgumentsAreRefused)
{
    _AX_BODY* pzBody = NewKernelBody();
    BrepBodyBuilder b(pzBody);
    b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}));
    b.AddLineEdge(b.AddVertex({0, 2, 0}), b.AddVertex({1, 2, 0}));
    // An isolated vertex is a top-level element, while the end points of the two edges are not.
    // That makes 3 elements and later 3 bodies; counting the four end points too would give 7.
    b.AddVertex({5, 5, 5});
    ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(1)) << ErrorStackText();
    EXPECT_EQ((std::vector<_AX_BODY*>{pzBody}), ModelBodies()) << "no volume: the flat mode leaves it";
    // The flat mode left the body untouched, so the same one can serve here.
    ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(3)) << ErrorStackText();
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_EQ(3u, ModelBodies().size());
    // A mode outside 1 to 5 is no error and does nothing.
    EXPECT_EQ(0, ax_SeparateBodyForVolumeAll(6));

    int n = 0;
    EXPECT_EQ(1, ax_SeparateBodyForVolume4(nullptr, 0, 0, 0, &n, nullptr));
    _AX_BODY* pzNone = nullptr;
    // A valid holder of a null body is refused with the same code as a null holder.
    EXPECT_EQ(1, ax_SeparateBodyForElement(&pzNone, 0, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SeparateBodyForElement", "NULL pointer"));
}

// A volume without name does not stop the separation: its body keeps the
// name it was made with.
TEST_F(SeparateBodyTest, NamelessVolumesAreSeparatedToo)
{
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0);
    BrepBodyBuilder b(pzBody);
    AddCube(b, {3, 0, 0}, 1.0);
    ASSERT_EQ(0, ax_SetBodyName(pzBody, "plain"));
    // The second round meets the result of the first: mode 1 has made two bodies of one volume
    // each, which mode 2 has no reason to split.
    for (int iMode : {1, 2}) {
        SCOPED_TRACE(iMode);
        ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(iMode)) << ErrorStackText();
    }
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_EQ((std::vector<std::string>{"plain", "plain"}), BodyNames());
    EXPECT_EQ(0u, AssemblyCount()) << "each is one volume now: mode 2 leaves them";
}

// A user attribute of the source goes to every new body; whether the source
// that keeps it counts as empty is the switch's choice.
TEST_F(SeparateBodyTest, TheSourceKeepsItsAttributeOnlyWhenTheSwitchCountsIt)
{
    for (int iKeep : {1, 0}) {
        SCOPED_TRACE(iKeep);
        // Has to be set before the separation, because it decides whether the source counts as
        // empty when its removal is due.
        ax_SetSwitch(AX_SW_KEEP_ATTRIBUTE_BODY, iKeep);
        _AX_BODY* pzBody = TwoCubes("src");
        AX_ELEMENT* pzAttr = nullptr;
        // The value 23 is also what the count further down asks for, so the two must stay equal.
        ASSERT_EQ(0, ax_CreateAttribute(100, 23, Body(pzBody), &pzAttr));
        ASSERT_EQ(0, ax_AttachAttribute(Body(pzBody), pzAttr));
        ASSERT_EQ(0, ax_SeparateBodyForVolumeAll(1)) << ErrorStackText();
        ax_SetSwitch(AX_SW_KEEP_ATTRIBUTE_BODY, 0);
        // With the switch at 1 the attribute left on the source keeps it in the model; at 0 the
        // source goes despite it.
        EXPECT_EQ(iKeep == 1, InModel(pzBody));
        int nCopied = 0;
        for (_AX_BODY* p : ModelBodies()) {
            // In the first round the source is still listed and holds its own attribute, which
            // would raise the sum to 3.
            if (p == pzBody)
                continue;
            int n = 0;
            ASSERT_EQ(0, ax_GetElmRelatedAttribute2(Body(p), 23, &n, nullptr));
            nCopied += n;
        }
        EXPECT_EQ(2, nCopied) << "one copy on each volume body";
        // Assemblies are freed before the bodies their instances show, and the second round starts
        // from an empty model.
        ASSERT_EQ(0, ax_FreeAllQox2Assemblies());
        for (_AX_BODY* p : ModelBodies()) {
            _AX_BODY* pz = p;
            ASSERT_EQ(0, ax_DeleteBodyCompulsory(&pz));
        }
    }
}

}  // namespace
