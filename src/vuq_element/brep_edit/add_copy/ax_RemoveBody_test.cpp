#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include <gtest/gtest.h>

#include <array>

using namespace axtest;

namespace {

using Counts = std::array<int, 7>; // vertices, edges, t-surfaces, loops, faces, shells, volumes

class RemoveBodyTest : public KernelBodyFixture {
protected:
    // An assembly instance that places the body for the test's length.
    struct PlacedBy {
        AX_ELEMENT* pz = nullptr;
        explicit PlacedBy(_AX_BODY* pzBody)
        {
            EXPECT_EQ(0, ax_AllocateInstance(&pz));
            EXPECT_EQ(0, ax_PushBack(pz, pzBody, AX_LIST_BODY_ASMINST));
        }
        ~PlacedBy()
        {
            int fEmpty = 0;
            ax_RemoveFromList(pz, AX_LIST_BODY_ASMINST, &fEmpty);
            ax_FreeInstance(&pz);
        }
    };
    // A free edge between two new vertices, outside every face.
    static void AddFreeEdge(_AX_BODY* pzBody)
    {
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pzA = zBuilder.AddVertex({5, 5, 5});
        AX_ELEMENT* pzB = zBuilder.AddVertex({6, 5, 5});
        zBuilder.AddLineEdge(pzA, pzB);
    }
};

// The element table is read before the removal: the faces, t-surfaces,
// edges and vertices that the volume took with it are passed over, not
// visited as dead handles.
TEST_F(RemoveBodyTest, DeletingTheBodyPassesOverWhatTheVolumeTookWithIt)
{
    _AX_BODY* pzBody = NewCubeBody();
    QrvErrorLogScope zLog;
    _AX_BODY* p = pzBody;
    int bEmpty = -1;
    ASSERT_EQ(0, ax_RemoveBody4(AX_REMOVE_BODY_DELETE, 0, 1, 1, 1, &p, &bEmpty)) << ErrorStackText();
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(1, bEmpty);
    EXPECT_TRUE(ModelBodies().empty());
}

TEST_F(RemoveBodyTest, TheInstanceCheckLeavesABodyNothingPlaces)
{
    _AX_BODY* pzBody = NewCubeBody();
    AddFreeEdge(pzBody);
    const Counts aBefore = BodyCounts(pzBody);
    _AX_BODY* p = pzBody;
    int bEmpty = -1;
    ASSERT_EQ(0, ax_RemoveBody(AX_REMOVE_BODY_CONTENTS, &p, &bEmpty));
    EXPECT_EQ(pzBody, p);
    EXPECT_EQ(-1, bEmpty);
    EXPECT_EQ(aBefore, BodyCounts(pzBody));
}

TEST_F(RemoveBodyTest, APlacedBodyIsEmptiedAndKept)
{
    _AX_BODY* pzBody = NewCubeBody();
    AddFreeEdge(pzBody);
    PlacedBy zInstance(pzBody);
    QrvErrorLogScope zLog;
    _AX_BODY* p = pzBody;
    int bEmpty = -1;
    ASSERT_EQ(0, ax_RemoveBody(AX_REMOVE_BODY_CONTENTS, &p, &bEmpty)) << ErrorStackText();
    EXPECT_EQ(pzBody, p);
    EXPECT_EQ(1, bEmpty);
    EXPECT_EQ(Counts{}, BodyCounts(pzBody));
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzBody}));
}

// Type 2 keeps the volume with its shells and faces; the free edge goes.
TEST_F(RemoveBodyTest, KeepingVolumesKeepsTheirShellsAndFaces)
{
    _AX_BODY* pzBody = NewCubeBody();
    AddFreeEdge(pzBody);
    QrvErrorLogScope zLog;
    _AX_BODY* p = pzBody;
    int bEmpty = -1;
    ASSERT_EQ(0, ax_RemoveBody2(AX_REMOVE_BODY_KEEP_VOLUME, 0, &p, &bEmpty)) << ErrorStackText();
    EXPECT_EQ(0, bEmpty);
    EXPECT_EQ(CubeCounts(), BodyCounts(pzBody));
    EXPECT_TRUE(CheckClosedShell(pzBody));
}

TEST_F(RemoveBodyTest, TypeThreeOnlyTellsWhetherTheBodyIsEmpty)
{
    _AX_BODY* pzCube = NewCubeBody();
    _AX_BODY* pzEmpty = NewKernelBody();
    struct Case {
        const char* acName;
        _AX_BODY* pzBody;
        int bEmpty;
        Counts aCounts;
    };
    for (const Case& z : {Case{"cube", pzCube, 0, CubeCounts()}, Case{"empty", pzEmpty, 1, Counts{}}}) {
        _AX_BODY* p = z.pzBody;
        int bEmpty = -1;
        EXPECT_EQ(0, ax_RemoveBody4(AX_REMOVE_BODY_NOTHING, 0, 0, 0, 1, &p, &bEmpty)) << z.acName;
        EXPECT_EQ(z.bEmpty, bEmpty) << z.acName;
        EXPECT_EQ(z.aCounts, BodyCounts(z.pzBody)) << z.acName;
    }
}

TEST_F(RemoveBodyTest, MissingBodiesAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_RemoveBody4(AX_REMOVE_BODY_DELETE, 0, 0, 0, 0, nullptr, nullptr));
    _AX_BODY* p = nullptr;
    EXPECT_EQ(2, ax_RemoveBody4(AX_REMOVE_BODY_DELETE, 0, 0, 0, 0, &p, nullptr));
    EXPECT_TRUE(zLog.Has("ax_RemoveBody4", "No Body Input"));
}

TEST_F(RemoveBodyTest, RemovingTheVolumeTakesEverythingThatHangsOnIt)
{
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzVolume = zCube.vVolume[0];
    ASSERT_EQ(0, ax_RemoveVolume(&pzVolume)) << ErrorStackText();
    EXPECT_EQ(nullptr, pzVolume);
    EXPECT_EQ(Counts{}, BodyCounts(pzBody));
}

// The shell goes with its faces; the volume stays.
TEST_F(RemoveBodyTest, RemovingTheShellKeepsTheVolume)
{
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzShell = zCube.vShell[0];
    ASSERT_EQ(0, ax_RemoveShell(&pzShell)) << ErrorStackText();
    EXPECT_EQ(nullptr, pzShell);
    EXPECT_EQ((Counts{0, 0, 0, 0, 0, 0, 1}), BodyCounts(pzBody));
}

// The UV curves of the face go; its edges, which the neighbours share, stay.
TEST_F(RemoveBodyTest, RemovingAFaceKeepsTheEdgesItShares)
{
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    _AX_BODY* pzOther = NewCubeBody({3, 0, 0});
    AX_ELEMENT* const apz[] = {zCube.vFace[0], BrepListOf(pzOther, AX_LIST_BODY_FACE)[0]};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_RemoveEntitiesInBody(pzBody, 2, apz)) << ErrorStackText();
    EXPECT_EQ((Counts{8, 12, 5, 5, 5, 1, 1}), BodyCounts(pzBody));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzOther));
}

// One face of the volume given: the other faces go, the volume stays with
// the face and its edges and vertices.
TEST_F(RemoveBodyTest, ExtractingOneFaceKeepsItsVolume)
{
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    AX_ELEMENT* const apz[] = {zCube.vFace[0]};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ExtractEntitiesInBody(pzBody, 1, apz)) << ErrorStackText();
    EXPECT_EQ((Counts{4, 4, 1, 1, 1, 1, 1}), BodyCounts(pzBody));
    EXPECT_EQ(zCube.vFace[0], BrepListOf(pzBody, AX_LIST_BODY_FACE)[0]);
}

} // namespace
