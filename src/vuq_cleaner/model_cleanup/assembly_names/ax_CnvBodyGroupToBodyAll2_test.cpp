// Body groups made bodies: kernel cube bodies with wire edges, free points
// and volumes gathered in group attributes, placed by assembly instances.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CnvBodyGroupToBodyAll2.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace axtest;

// Fixture for the tests below: they build kernel bodies by hand, gather members with Group, run
// the conversion and compare the model's bodies before and after. m_zCube holds the handles of the
// cube built last, so a test must use them before it calls NamedCube again.
class BodyGroupTest : public Qox2AssemblyFixture {
protected:
    _AX_BODY* NamedCube(const std::string& strName, const BrepPoint3& o = {0, 0, 0})
    {
        _AX_BODY* pzBody = NewCubeBody(o, 1.0, &m_zCube);
        EXPECT_EQ(0, ax_SetBodyName(pzBody, strName.c_str()));
        return pzBody;
    }
    static AX_ELEMENT* Group(_AX_BODY* pzBody, std::vector<AX_ELEMENT*> vpzMember, const std::string& strName)
    {
        AX_ELEMENT* pzGroup = nullptr;
        EXPECT_EQ(0, ax_CreateBodyGroup2(-1, Body(pzBody), static_cast<int>(vpzMember.size()), vpzMember.data(),
                                         strName.c_str(), &pzGroup));
        return pzGroup;
    }
    static size_t GroupCount(_AX_BODY* pzBody)
    {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllBodyGroupInBody(Body(pzBody), &n, &ppz));
        return st_Take(n, ppz).size();
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        // The longest joined name is 78 bytes of body and group name plus the underscore, 79 in
        // all, which with the terminating zero just fills these 80 bytes.
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetBodyName(pzBody, ac));
        return ac;
    }
    // Finds what a conversion created: the bodies now in the model whose pointers are not in
    // vpzKnown, in the order of ModelBodies. Known bodies are compared as pointers and not read,
    // so the list may name one deleted meanwhile.
    static std::vector<_AX_BODY*> Others(const std::vector<_AX_BODY*>& vpzKnown)
    {
        std::vector<_AX_BODY*> v;
        for (_AX_BODY* p : ModelBodies())
            if (std::find(vpzKnown.begin(), vpzKnown.end(), p) == vpzKnown.end())
                v.push_back(p);
        return v;
    }
    static bool InModel(_AX_BODY* pzBody) { return Others({pzBody}).size() != ModelBodies().size(); }
    BrepHandles m_zCube;
    QrvErrorLogScope m_zLog;
};

TEST_F(BodyGroupTest, WireEdgesAndAPointBecomeABodyBesideEveryInstance)
{
    _AX_BODY* pzBody = NamedCube("part");
    BrepBodyBuilder b(pzBody);
    // One wire edge starts at a corner of the cube: that vertex stays with
    // the cube and the new body gets a copy.
    AX_ELEMENT* pzCorner = m_zCube.vVertex[6];
    AX_ELEMENT* pzTip = b.AddVertex({3, 3, 3});
    AX_ELEMENT* pzWire1 = b.AddLineEdge(pzCorner, pzTip);
    // Both wires end at pzTip and both move, so this vertex goes over without a copy.
    AX_ELEMENT* pzWire2 = b.AddLineEdge(pzTip, b.AddVertex({4, 3, 3}));
    AX_ELEMENT* pzPoint = b.AddVertex({5, 5, 5});
    Group(pzBody, {pzWire1, pzWire2, pzPoint}, "wires");
    AssemblyOf("top", {Instance(Body(pzBody), Placement(0.5, 1, false, 1, 2, 3)),
                       Instance(Body(pzBody), Placement(1.0, 1, true, -4, 0, 0))});
    ASSERT_EQ(1u, GroupCount(pzBody));

    ASSERT_EQ(0, ax_CnvBodyGroupToBodyInBody(pzBody, 0, 0)) << ErrorStackText();
    const std::vector<_AX_BODY*> vpzNew = Others({pzBody});
    ASSERT_EQ(1u, vpzNew.size());
    _AX_BODY* pzNew = vpzNew[0];
    EXPECT_EQ("part_wires", NameOf(pzNew));
    EXPECT_EQ(0u, GroupCount(pzBody)) << "the group attribute is gone";
    // Two wires give two edges; the copied corner, the tip, the far end at (4,3,3) and the free
    // point give four vertices. The cube keeps its own 12 edges and 8 vertices, so nothing of the
    // wires is left behind.
    EXPECT_EQ(2, BrepCount(pzNew, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, BrepCount(pzNew, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, BrepCount(pzBody, AX_LIST_BODY_VERTEX)) << "the shared corner stays";
    EXPECT_TRUE(CheckClosedShell(pzBody));
    EXPECT_TRUE(CheckBodyTopology(pzNew, false));

    // The new body is placed wherever the old one is.
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetBodyInstances(pzBody, &n, &ppz));
    const std::vector<AX_ELEMENT*> vpzOld = st_Take(n, ppz);
    ASSERT_EQ(0, ax_GetBodyInstances(pzNew, &n, &ppz));
    const std::vector<AX_ELEMENT*> vpzPlaced = st_Take(n, ppz);
    // Equal counts are required first because the loop indexes both lists together. It also takes
    // the new body's instances to come in the same order as the old ones.
    ASSERT_EQ(vpzOld.size(), vpzPlaced.size());
    for (size_t i = 0; i < vpzOld.size(); ++i) {
        Matrix44 a, c;
        ASSERT_EQ(0, ax_GetInstanceMatrix44(vpzOld[i], a.data()));
        ASSERT_EQ(0, ax_GetInstanceMatrix44(vpzPlaced[i], c.data()));
        EXPECT_EQ(a, c);
        AX_ELEMENT *pzP = nullptr, *pzQ = nullptr;
        ASSERT_EQ(0, ax_GetInstanceParent(vpzOld[i], &pzP));
        ASSERT_EQ(0, ax_GetInstanceParent(vpzPlaced[i], &pzQ));
        EXPECT_EQ(pzP, pzQ);
    }
}

TEST_F(BodyGroupTest, AGroupWithAUsedMemberOrAVolumeStaysUnlessVolumesAreAllowed)
{
    _AX_BODY* pzBody = NamedCube("part");
    Group(pzBody, {m_zCube.vEdge[0]}, "face edge");
    // Volumes are allowed here, so the refusal has to come from the edge, which bounds faces of
    // the cube. Empty-body removal is on too, and the body stays because it still holds the cube.
    ASSERT_EQ(0, ax_CnvBodyGroupToBodyInBody(pzBody, 1, 1)) << ErrorStackText();
    EXPECT_TRUE(Others({pzBody}).empty());
    EXPECT_EQ(1u, GroupCount(pzBody)) << "an edge bounding a face keeps the group";

    BrepBodyBuilder b(pzBody);
    // The second cube has side 1 and lies 3 away in x, so its volume shares no face, edge or
    // vertex with the cube that stays.
    const BrepHandles zSecond = AddCube(b, {3, 0, 0}, 1.0);
    Group(pzBody, {zSecond.vVolume[0]}, "solid");
    ASSERT_EQ(0, ax_CnvBodyGroupToBodyAll2(0, 0)) << ErrorStackText();
    EXPECT_TRUE(Others({pzBody}).empty()) << "volumes not allowed";
    // bAllowVolumes is the one changed argument, which shows that the flag alone held the group
    // back in the run before.
    ASSERT_EQ(0, ax_CnvBodyGroupToBodyAll2(0, 1)) << ErrorStackText();
    const std::vector<_AX_BODY*> vpzNew = Others({pzBody});
    ASSERT_EQ(1u, vpzNew.size());
    EXPECT_EQ("part_solid", NameOf(vpzNew[0]));
    EXPECT_EQ(1, BrepCount(vpzNew[0], AX_LIST_BODY_VOLUME));
    EXPECT_TRUE(CheckClosedShell(vpzNew[0]));
    EXPECT_TRUE(CheckClosedShell(pzBody));
    EXPECT_EQ(1u, GroupCount(pzBody)) << "the face-edge group stays";
}

TEST_F(BodyGroupTest, LongNamesLeaveOnlyTheGroupName)
{
    // 50 bytes of body name and 28 of group name make 78, the most that is still joined; 29 make
    // 79 and leave the group name alone.
    const struct {
        size_t nGroup;
        bool bJoined;
    } azCase[] = {{28, true}, {29, false}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.nGroup);
        const std::string strBody(50, 'b'), strGroup(z.nGroup, 'g');
        _AX_BODY* pzBody = NamedCube(strBody, {10.0 * static_cast<double>(z.nGroup), 0, 0});
        BrepBodyBuilder b(pzBody);
        Group(pzBody, {b.AddVertex({0, 0, 9})}, strGroup);
        // Taken just before the conversion, so that in the second round the original and the new
        // body of the first round count as known.
        const std::vector<_AX_BODY*> vpzBefore = ModelBodies();
        ASSERT_EQ(0, ax_CnvBodyGroupToBodyInBody(pzBody, 0, 0)) << ErrorStackText();
        const std::vector<_AX_BODY*> vpzNew = Others(vpzBefore);
        ASSERT_EQ(1u, vpzNew.size());
        EXPECT_EQ(z.bJoined ? strBody + "_" + strGroup : strGroup, NameOf(vpzNew[0]));
    }
}

TEST_F(BodyGroupTest, AnOriginalLeftEmptyGoesWithItsInstances)
{
    _AX_BODY* pzBody = NewKernelBody();
    BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pzA = b.AddVertex({0, 0, 0});
    // The group lists the edge alone. Its two end vertices must move along with it, or the
    // original would not be empty and would stay.
    AX_ELEMENT* pzEdge = b.AddLineEdge(pzA, b.AddVertex({1, 0, 0}));
    Group(pzBody, {pzEdge}, "all");
    AX_ELEMENT* pzTop = AssemblyOf("top", {Instance(Body(pzBody), Placement(0.5, 1, false, 1, 2, 3))});
    ASSERT_EQ(0, ax_CnvBodyGroupToBodyInBody(pzBody, 1, 0)) << ErrorStackText();
    const std::vector<_AX_BODY*> vpzAll = ModelBodies();
    ASSERT_EQ(1u, vpzAll.size()) << "the emptied original is removed";
    // pzBody points to a removed body by now, so it may be compared but not read.
    EXPECT_NE(pzBody, vpzAll[0]);
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzTop), &n, &ppz));
    const std::vector<AX_ELEMENT*> vpzChild = st_Take(n, ppz);
    ASSERT_EQ(1u, vpzChild.size()) << "only the new body's instance is left";
    unsigned char uc = 0;
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceContent(vpzChild[0], &uc, &pzContent));
    EXPECT_EQ(Body(vpzAll[0]), pzContent);
    EXPECT_EQ(1, st_CreateBodyIfIsolated(vpzAll[0], 0, nullptr, nullptr));
}

}  // namespace
