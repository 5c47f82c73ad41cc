/*
 * Exercises the copy calls on a unit cube in a source body, with a second, empty body current, so
 * that what a copy makes can be counted apart from its originals. Most checks compare element
 * counts, vertex points, ids and face use directions of the two bodies, while the originals are
 * reached through the handles filled in when the cube is built. Tests that need originals and
 * copies in one body make the source current first. Where a test must find the copy of one
 * particular original, it passes a mapping array and looks the original up in it afterwards.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace axtest;

namespace {

// Leaves points where they are but still counts as a transform, so it shows what depends on a
// matrix being given rather than on its values.
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The cube in m_pzSource supplies the originals and m_pzTarget starts empty, so counts taken there
// are those of the copies alone.
class CopyVolumeTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzSource = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        m_pzTarget = NewKernelBody();
        // Copies go to the current body, so the target is made current last, after both bodies
        // exist. A test that wants copies beside the originals has to switch to m_pzSource itself.
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzTarget));
    }
    // The directions of the body's face uses.
    static std::multiset<int> TFaceDirections(_AX_BODY* pzBody)
    {
        // A multiset keeps repeated values: six uses of direction 1 give six entries, so one
        // wrongly turned face shows up in the comparison.
        std::multiset<int> set;
        for (AX_ELEMENT* pzShell : BrepListOf(pzBody, AX_LIST_BODY_SHELL))
            for (AX_ELEMENT* pzTFace : BrepListOf(pzShell, AX_LIST_SHELL_TFACE))
                set.insert(BrepObjectOf<mox::KxmBrepTFace>(pzTFace)->GetDirectionForVuqInternalUse());
        return set;
    }
    static std::set<int32_t> Ids(_AX_BODY* pzBody, int iList)
    {
        // Equal ids collapse in a set. Only together with an element count does it prove the ids
        // distinct: six faces and the set {1, ..., 6} leave no room for a repeated id.
        std::set<int32_t> set;
        for (AX_ELEMENT* p : BrepListOf(pzBody, iList))
            set.insert(BrepIdOf(p));
        return set;
    }

    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzTarget = nullptr;
    // Handles of the source cube's elements by kind. They keep meaning the originals, whichever
    // body is current.
    BrepHandles m_zCube;
};

TEST_F(CopyVolumeTest, CubeCopiedIntoAnotherBodyIsAClosedShellOfNewIds)
{
    AX_ELEMENT* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, nullptr, &pzNew)) << ErrorStackText();
    ASSERT_NE(pzNew, nullptr);
    EXPECT_EQ(BodyCounts(m_pzTarget), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(m_pzTarget));
    EXPECT_TRUE(CheckClosedShell(m_pzSource));
    EXPECT_EQ(BodyCounts(m_pzSource), CubeCounts());
    // The points are compared as a whole, so the order in which the copy creates its vertices does
    // not matter as long as this helper's result does not depend on it.
    EXPECT_EQ(VertexPoints(m_pzTarget), VertexPoints(m_pzSource));
    // Each new element one above the largest of its kind.
    EXPECT_EQ(Ids(m_pzTarget, AX_LIST_BODY_FACE), (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(m_pzTarget, AX_LIST_BODY_VERTEX), (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The target had no volume before, so the largest id is taken as 0 and the new volume gets 0 +
    // 1 = 1.
    EXPECT_EQ(BrepIdOf(pzNew), 1);
    // The copy is the target's, the original untouched.
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_GetElementBody(pzNew, &pzBody));
    EXPECT_EQ(pzBody, m_pzTarget);
}

// A transformed copy keeps the shape: the points are the mapped points, the
// shell stays closed, and a mirroring matrix (in whatever plane) turns the
// face uses with the surfaces while a rotation does not.
TEST_F(CopyVolumeTest, TransformedCopiesMapThePointsAndTurnFaceUsesOnlyWhenMirrored)
{
    const struct {
        const char* acCase;
        double adMatrix[16];
        // The direction expected of all six face uses. It is the sign of the determinant of the
        // upper left 3 x 3 part: swapping x and y gives -1, the half turn gives 1 * -1 * -1 = 1,
        // and scaling by 2 gives 8, hence 1.
        int iDirection;
    } azCase[] = {
        {"translation", {1, 0, 0, 5, 0, 1, 0, -2, 0, 0, 1, 3, 0, 0, 0, 1}, 1},
        {"scale 2", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, 1},
        {"mirror in x = 0", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, -1},
        {"mirror in y = 0", {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, -1},
        {"mirror in z = 0", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}, -1},
        {"mirror in x = y", {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, -1},
        {"half turn about x (z to -z)", {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}, 1},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        // Each case gets a body of its own; in a shared one the points and face uses of earlier
        // cases would be counted again.
        _AX_BODY* pzTarget = NewKernelBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzTarget));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 1, zCase.adMatrix, nullptr, nullptr)) << ErrorStackText();
        EXPECT_TRUE(CheckClosedShell(pzTarget));
        // The expected points are the source's points sent through the same matrix. With the
        // translation, the corner (0, 0, 0) must appear at (5, -2, 3).
        EXPECT_EQ(VertexPoints(pzTarget), VertexPoints(m_pzSource, zCase.adMatrix));
        EXPECT_EQ(TFaceDirections(pzTarget), (std::multiset<int>{zCase.iDirection, zCase.iDirection,
                                                                   zCase.iDirection, zCase.iDirection,
                                                                   zCase.iDirection, zCase.iDirection}));
    }
    // The caller's matrix and the original stay as they were.
    EXPECT_EQ(VertexPoints(m_pzSource), VertexPoints(m_pzSource, kIdentity));
    EXPECT_TRUE(CheckClosedShell(m_pzSource));
}

// Ids of 0 and ids that occur twice are no identity: distinct elements of
// one id each get their own copy.
TEST_F(CopyVolumeTest, ElementsWithoutOrWithDuplicateIdsGetCopiesOfTheirOwn)
{
    // The four loops cover zero, a repeated positive id and a negative one. If copies were looked
    // up by id alone, the twelve edges with id 7 would end up as a single new edge and the counts
    // below would fail.
    for (AX_ELEMENT* p : m_zCube.vVertex)
        ASSERT_EQ(0, ax_setidx(p, 0));
    for (AX_ELEMENT* p : m_zCube.vEdge)
        ASSERT_EQ(0, ax_setidx(p, 7));
    for (AX_ELEMENT* p : m_zCube.vTSur)
        ASSERT_EQ(0, ax_setidx(p, -1));
    for (AX_ELEMENT* p : m_zCube.vFace)
        ASSERT_EQ(0, ax_setidx(p, 3));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, nullptr, nullptr)) << ErrorStackText();
    EXPECT_EQ(BodyCounts(m_pzTarget), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(m_pzTarget));
    EXPECT_EQ(VertexPoints(m_pzTarget), VertexPoints(m_pzSource));
}

TEST_F(CopyVolumeTest, OneMappingArraySharesCopiesBetweenCalls)
{
    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[0], 0, nullptr, 0, zMap.Get(), &pzFirst));
    // Snapshot taken between the two calls: the second must hand back the first copy and add
    // nothing of any counted kind.
    const std::array<int, 7> aAfterFirst = BodyCounts(m_pzTarget);
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[0], 0, nullptr, 0, zMap.Get(), &pzAgain));
    EXPECT_EQ(pzAgain, pzFirst);
    EXPECT_EQ(BodyCounts(m_pzTarget), aAfterFirst);

    // Bottom and front share edge 1 and vertices 1 and 2: made once.
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[2], 0, nullptr, 0, zMap.Get(), nullptr));
    // Two square faces have 2 * 4 = 8 edges and 8 corners. One shared edge leaves 7 edges, and its
    // two end points leave 8 - 2 = 6 vertices.
    EXPECT_EQ(BrepCount(m_pzTarget, AX_LIST_BODY_FACE), 2);
    EXPECT_EQ(BrepCount(m_pzTarget, AX_LIST_BODY_EDGE), 7);
    EXPECT_EQ(BrepCount(m_pzTarget, AX_LIST_BODY_VERTEX), 6);
    // The lookup goes by the original's handle and yields its copy, here the one edge both new
    // faces must share.
    AX_ELEMENT* pzEdge = zMap.Get()->Find(AX_MAPPING_ARRAY::EDGE, m_zCube.vEdge[0]);
    ASSERT_NE(pzEdge, nullptr);
    // One uv-curve from each of the two copied faces. A count of 1 would mean the second face had
    // been given an edge of its own.
    EXPECT_EQ(BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size(), 2u);
    EXPECT_TRUE(CheckBodyTopology(m_pzTarget, false));
}

TEST_F(CopyVolumeTest, OriginalEdgesAndSurfaceAreUsedWhenAsked)
{
    // The new face is to use edges that belong to the source, so it is created in that same body.
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzSource));
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_CopyFace2(m_zCube.vFace[1], 0, nullptr, 1, 0, 0, nullptr, &pzNew));
    // New face, trimmed surface, loop and uv-curves; no edge, no vertex.
    EXPECT_EQ(BodyCounts(m_pzSource), (std::array<int, 7>{8, 12, 7, 7, 7, 1, 1}));
    for (AX_ELEMENT* pzUvc : BrepListOf(BrepListOf(pzNew, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pzEdge = BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge());
        EXPECT_NE(std::find(m_zCube.vEdge.begin(), m_zCube.vEdge.end(), pzEdge), m_zCube.vEdge.end());
        // An edge of the cube already carries two uv-curves, one for each neighbouring face; the
        // copied face adds the third.
        EXPECT_EQ(BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size(), 3u);
    }

    ASSERT_EQ(0, ax_CopyFace2(m_zCube.vFace[1], 0, nullptr, 1, 1, 0, nullptr, &pzNew));
    // Still 7: the six originals and the one made by the first call. With bOrgSurface 1 the second
    // call adds none.
    EXPECT_EQ(BrepCount(m_pzSource, AX_LIST_BODY_TSUR), 7);
    EXPECT_EQ(BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(pzNew)->GetTSurface()), m_zCube.vTSur[1]);
    // Its uv-curves lie on no trimmed surface: none was copied.
    for (AX_ELEMENT* pzUvc : BrepListOf(BrepListOf(pzNew, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC))
        EXPECT_TRUE(BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetTSurface().IsNull());
}

TEST_F(CopyVolumeTest, ATransformWithOriginalEdgesOrSurfaceIsRefusedBeforeAnythingIsMade)
{
    QrvErrorLogScope zLog;
    // Even the identity is refused, since the decision rests on the transform flag and not on what
    // the matrix does. The two calls try original edges and original surface separately.
    EXPECT_EQ(1, ax_CopyFace2(m_zCube.vFace[0], 1, kIdentity, 1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(1, ax_CopyFace2(m_zCube.vFace[0], 1, kIdentity, 0, 1, 0, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CopyFace2", "Cannot use original edge or surface when transform matrix is applied"));
    // An empty initialiser gives seven zeros, so no element of a counted kind may have been
    // created before the refusal.
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{}));
}

TEST_F(CopyVolumeTest, APointMappedToAWeightBelowTheToleranceFailsTheVertexCopy)
{
    // The last row is all zeros, so W = 0 for any point, and dividing X, Y and Z by it has no
    // meaning.
    const double adFlat[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    QrvErrorLogScope zLog;
    AX_COPY_CONTEXT zContext;
    zContext.adMatrix = adFlat;
    // Starts at 1 so that the 0 expected below proves the call sets it on failure too.
    int bCopied = 1;
    EXPECT_EQ(4, ax_CopyVertexData(m_zCube.vVertex[0], 0, &zContext, &bCopied));
    EXPECT_EQ(bCopied, 0);
    EXPECT_TRUE(zLog.Has("ax_CopyVertexData", "Illegal transformation or data"));
    // The same matrix given to a whole volume fails further down, and the entry point reports it
    // with its own code for the copy step instead of the vertex code 4.
    EXPECT_EQ(13, ax_CopyVolume(m_zCube.vVolume[0], 1, adFlat, nullptr, nullptr));
}

TEST_F(CopyVolumeTest, ACopiedShellBelongsToNoVolume)
{
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_CopyShell(m_zCube.vShell[0], 0, nullptr, nullptr, &pzNew));
    ASSERT_NE(pzNew, nullptr);
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepShell>(pzNew)->GetVolume().IsNull());
    // The last count is the volumes: 0 here, although one shell and all its faces, edges and
    // vertices were made.
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{8, 12, 6, 6, 6, 1, 0}));
    EXPECT_EQ(BrepListOf(pzNew, AX_LIST_SHELL_TFACE).size(), 6u);
}

TEST_F(CopyVolumeTest, CurveLengthsCarryOverOnlyWithoutAMatrix)
{
    mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[0])->GetCurve();
    // Gives the original a length of type 1. The type alone is compared later, because it tells
    // whether a length was carried over.
    pzCurve->SetLengthForVuqInternalUse(1, 1.0);
    for (int iTransform = 0; iTransform < 2; ++iTransform) {
        SCOPED_TRACE(iTransform);
        AX_COPY_CONTEXT zContext;
        // The second pass uses the identity, which would leave the length correct; it is dropped
        // all the same, because a matrix is present. Neither context has a mapping array, so the
        // second pass makes a new edge and does not get the first one back.
        zContext.adMatrix = iTransform ? kIdentity : nullptr;
        int bCopied = 0;
        ASSERT_EQ(0, ax_CopyEdgeData(m_zCube.vEdge[0], 0, 0, &zContext, &bCopied));
        EXPECT_EQ(bCopied, 1);
        mox::KxmSmartPtr<mox::KxmBrepCurve> pzNew = BrepObjectOf<mox::KxmBrepEdge>(zContext.pzResult)->GetCurve();
        EXPECT_EQ(pzNew->GetLengthTypeForVuqInternalUse(), iTransform ? 0 : 1);
    }
}

TEST_F(CopyVolumeTest, HandlesOfNoLiveElementOfTheKindAreRefusedAndNothingIsMade)
{
    // The deleted volume is another cube's: deleting it takes that cube's
    // shells and faces along, whose handles are then gone too.
    BrepHandles zOther;
    NewCubeBody({5, 0, 0}, 1.0, &zOther);
    BrepDeletedHandle zGoneVolume(zOther.vVolume[0]);
    // Made current again after the other cube was built, so that anything a refused call might
    // create would land in the body counted at the end.
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzTarget));
    const struct {
        const char* acCase;
        // The lambdas have different types, some with captures and some without; std::function
        // lets them share one table.
        std::function<int()> fnCall;
    } azCase[] = {
        {"null volume", [] { return ax_CopyVolume(nullptr, 0, nullptr, nullptr, nullptr); }},
        {"face as volume", [&] { return ax_CopyVolume(m_zCube.vFace[0], 0, nullptr, nullptr, nullptr); }},
        {"body as volume", [&] { return ax_CopyVolume(m_pzSource, 0, nullptr, nullptr, nullptr); }},
        {"deleted volume", [&] { return ax_CopyVolume(zGoneVolume.Get(), 0, nullptr, nullptr, nullptr); }},
        {"null face", [] { return ax_CopyFace(nullptr, 0, nullptr, 0, nullptr, nullptr); }},
        {"edge as face", [&] { return ax_CopyFace(m_zCube.vEdge[0], 0, nullptr, 0, nullptr, nullptr); }},
        {"volume as shell", [&] { return ax_CopyShell(m_zCube.vVolume[0], 0, nullptr, nullptr, nullptr); }},
        {"transform without matrix", [&] { return ax_CopyFace(m_zCube.vFace[0], 1, nullptr, 0, nullptr, nullptr); }},
        {"edge data of a vertex",
         [&] {
             // The handle is alive but of the wrong kind, so this tests the check of the element's
             // kind, not the one for null or deleted handles.
             AX_COPY_CONTEXT z;
             int b = 0;
             return ax_CopyEdgeData(m_zCube.vVertex[0], 0, 0, &z, &b);
         }},
        {"vertex data without context",
         [&] {
             int b = 0;
             return ax_CopyVertexData(m_zCube.vVertex[0], 0, nullptr, &b);
         }},
        {"surface skeleton without surface",
         [&] { return ax_CopyTSurAndSurfaceSkeleton(m_zCube.vTSur[0], nullptr, nullptr); }},
    };
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        // A refusal must both return a nonzero code and leave at least one log entry. Which code
        // it is does not matter here.
        EXPECT_NE(0, zCase.fnCall()) << zCase.acCase;
        EXPECT_GT(QrvErrorLogScope::Count(), 0) << zCase.acCase;
    }
    // Checked once after all cases: the seven counts must still be zero.
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{}));
}

TEST_F(CopyVolumeTest, AFaceSkeletonInTheCurrentBodyOnly)
{
    QrvErrorLogScope zLog;
    // The face belongs to the source while the target is current, which is what this call refuses.
    EXPECT_EQ(3, ax_CopyFaceSkeletonInBody(m_zCube.vFace[0], m_zCube.vTSur[0], 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CopyFaceSkeletonInBody", "pzFaceOrg isn't in the current body."));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzSource));
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_CopyFaceSkeletonInBody(m_zCube.vFace[0], m_zCube.vTSur[0], 1, &pzNew));
    // The skeleton sits on the very trimmed surface passed in, not on a copy of it.
    EXPECT_EQ(BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(pzNew)->GetTSurface()), m_zCube.vTSur[0]);
    // The source already has faces 1 to 6, so the new one takes 6 + 1 = 7.
    EXPECT_EQ(BrepIdOf(pzNew), 7);
}

// A face that two shells of the volume use is copied once; both new shells
// get a face use on the copy.
TEST_F(CopyVolumeTest, AFaceOfTwoShellsIsCopiedOnceAndUsedByBothNewShells)
{
    {
        BrepBodyBuilder zBuilder(m_pzSource);
        // The second shell holds just one use, of a face the first shell also uses. This gives the
        // volume seven face uses on six faces.
        AX_ELEMENT* pzSecond = zBuilder.AddShell(m_zCube.vVolume[0]);
        zBuilder.AddTFace(m_zCube.vFace[0], pzSecond);
    }
    AX_ELEMENT* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, nullptr, &pzNew)) << ErrorStackText();
    // Two shells in one volume but still six faces. Copying the face once per use would give
    // seven.
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{8, 12, 6, 6, 6, 2, 1}));
    const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzNew, AX_LIST_VOLUME_SHELL);
    ASSERT_EQ(2u, vShell.size());
    const std::vector<AX_ELEMENT*> vSecondUse = BrepListOf(vShell[1], AX_LIST_SHELL_TFACE);
    ASSERT_EQ(1u, vSecondUse.size());
    // Reached through the second shell's only use, then searched for in the first shell: both uses
    // must lead to the same new face.
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzShared = BrepObjectOf<mox::KxmBrepTFace>(vSecondUse[0])->GetFace();
    int nUse = 0;
    for (AX_ELEMENT* pzTFace : BrepListOf(vShell[0], AX_LIST_SHELL_TFACE))
        nUse += BrepObjectOf<mox::KxmBrepTFace>(pzTFace)->GetFace() == pzShared ? 1 : 0;
    // Exactly one of the first shell's six uses is on the shared face, and together with the
    // second shell's use the face has two.
    EXPECT_EQ(1, nUse);
    EXPECT_EQ(2u, BrepListOf(BrepHandleOf(pzShared), AX_LIST_FACE_TFACE).size());
}

// A mirror turns face uses 1 and -1; an undetermined direction 0 stays.
TEST_F(CopyVolumeTest, AnUndeterminedFaceUseDirectionStaysUnderAMirror)
{
    // Leaves the six uses as one 0, one -1 and four 1. The mirror in z = 0 turns the four into -1
    // and the -1 into 1 and keeps the 0, which gives the expected set of four -1, one 0 and one 1.
    BrepObjectOf<mox::KxmBrepTFace>(m_zCube.vTFace[3])->SetDirectionForVuqInternalUse(0);
    BrepObjectOf<mox::KxmBrepTFace>(m_zCube.vTFace[4])->SetDirectionForVuqInternalUse(-1);
    const double adMirror[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 1, adMirror, nullptr, nullptr));
    EXPECT_EQ(TFaceDirections(m_pzTarget), (std::multiset<int>{-1, -1, -1, -1, 0, 1}));
}

// What an element carries beyond its geometry comes along: its stored
// properties, the vertex status (through face uses of a volume, not a
// lone face copy), and uv lengths only without a matrix.
TEST_F(CopyVolumeTest, PropertiesStatusAndUvLengthsComeAlong)
{
    BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0])->SetTextProperty("Finish", "polished");
    BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetStatusForVuqInternalUse(5);
    mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = BrepObjectOf<mox::KxmBrepTEdge>(m_zCube.vUvc[0])->GetUVGeom();
    ASSERT_FALSE(pzGeom.IsNull());
    // Length type and value are both set, so that the copy can be checked for each of them.
    pzGeom->Set3DLengthForVuqInternalUse(2, 1.25);

    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, zMap.Get(), nullptr));
    AX_ELEMENT* pzFace = zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[0]);
    ASSERT_NE(nullptr, pzFace);
    std::string str;
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepFace>(pzFace)->GetTextProperty("Finish", &str));
    EXPECT_EQ("polished", str);
    AX_ELEMENT* pzVertex = zMap.Get()->Find(AX_MAPPING_ARRAY::VERTEX, m_zCube.vVertex[0]);
    ASSERT_NE(nullptr, pzVertex);
    EXPECT_EQ(5, BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetStatusForVuqInternalUse());
    // The new uv-curve of the first loop's first use carries the length.
    AX_ELEMENT* pzLoop = BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0);
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzNewGeom =
        BrepObjectOf<mox::KxmBrepTEdge>(BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(0))->GetUVGeom();
    ASSERT_FALSE(pzNewGeom.IsNull());
    EXPECT_EQ(2, pzNewGeom->Get3DLengthTypeForVuqInternalUse());
    EXPECT_EQ(1.25, pzNewGeom->Get3DLengthForVuqInternalUse());

    // A lone face copy does not carry the status; a transformed one no length.
    _AX_BODY* pzOther = NewKernelBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    AX_ELEMENT* pzLone = nullptr;
    // One call covers two differences from the volume copy above: a face copied on its own, and a
    // matrix being present. No mapping array is passed, so the earlier copies are not reused.
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[0], 1, kIdentity, 0, nullptr, &pzLone));
    for (AX_ELEMENT* p : BrepListOf(pzOther, AX_LIST_BODY_VERTEX))
        EXPECT_EQ(0, BrepObjectOf<mox::KxmBrepVertex>(p)->GetStatusForVuqInternalUse());
    pzLoop = BrepListOf(pzLone, AX_LIST_FACE_LOOP).at(0);
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzMoved =
        BrepObjectOf<mox::KxmBrepTEdge>(BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(0))->GetUVGeom();
    ASSERT_FALSE(pzMoved.IsNull());
    EXPECT_NE(2, pzMoved->Get3DLengthTypeForVuqInternalUse());
    // The text property does come along even here, unlike the status and the length.
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepFace>(pzLone)->GetTextProperty("Finish", &str));
}

// Copies in the originals' own body carry their attributes along; copies
// into another body carry none (the attributes stay with their body).
TEST_F(CopyVolumeTest, AttributesFollowCopiesInTheirOwnBodyOnly)
{
    AX_ELEMENT* pzFaceAttr = nullptr;
    AX_ELEMENT* pzVertexAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, m_pzSource, &pzFaceAttr));
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, m_pzSource, &pzVertexAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[1], pzFaceAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vVertex[6], pzVertexAttr));
    // Collects the attributes related to an element. The count and pointer start at 0 and null, so
    // an element without any gives an empty vector; the array is released after its contents are
    // copied, through a void pointer because ax_free takes the address of one.
    auto fnRelated = [](AX_ELEMENT* p) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, -1, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    };
    {
        KelAutoMappingArrayPtr zMap;
        ASSERT_EQ(0, zMap.Init());
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, zMap.Get(), nullptr)) << ErrorStackText();
        EXPECT_TRUE(fnRelated(zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[1])).empty());
        EXPECT_TRUE(fnRelated(zMap.Get()->Find(AX_MAPPING_ARRAY::VERTEX, m_zCube.vVertex[6])).empty());
    }
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzSource));
    // A new array is essential here: the one above maps the originals to their copies in the
    // target, and with it this call would return those instead of making copies in the source.
    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyVolume(m_zCube.vVolume[0], 0, nullptr, zMap.Get(), nullptr)) << ErrorStackText();
    EXPECT_EQ(fnRelated(zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[1])),
              (std::vector<AX_ELEMENT*>{pzFaceAttr}));
    EXPECT_EQ(fnRelated(zMap.Get()->Find(AX_MAPPING_ARRAY::VERTEX, m_zCube.vVertex[6])),
              (std::vector<AX_ELEMENT*>{pzVertexAttr}));
    // The original keeps its attribute, so copying relates the same attribute to both faces and
    // does not move it.
    EXPECT_EQ(fnRelated(m_zCube.vFace[1]), (std::vector<AX_ELEMENT*>{pzFaceAttr}));
    // Every count of the cube doubled, as the originals and their copies now share one body.
    EXPECT_EQ(BodyCounts(m_pzSource), (std::array<int, 7>{16, 24, 12, 12, 12, 2, 2}));
    EXPECT_TRUE(CheckClosedShell(m_pzSource));
}

// The maps read back in ascending order of the originals' ids; entries
// whose copy is null do not count.
TEST_F(CopyVolumeTest, TheMappingArrayReadsBackByAscendingIds)
{
    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    // Face index 5 (id 6) goes in before index 1 (id 2), so the ascending result cannot come from
    // the order of insertion.
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[5], 0, nullptr, 0, zMap.Get(), nullptr));
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[1], 0, nullptr, 0, zMap.Get(), nullptr));
    // A third face entry, but with a null copy: the count below must be 2, not 3, and looking this
    // face up gives null.
    zMap.Get()->Insert(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[3], nullptr);
    int n = 0;
    int32_t* aiId = nullptr;
    AX_ELEMENT** apzCopy = nullptr;
    // Hands out two parallel arrays, where apzCopy[i] is the copy of the original with id aiId[i].
    // The caller has to free both.
    zMap.Get()->GetAllSotredFaceMaps(&n, &aiId, &apzCopy);
    ASSERT_EQ(2, n);
    EXPECT_EQ(2, aiId[0]);
    EXPECT_EQ(6, aiId[1]);
    EXPECT_EQ(zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[1]), apzCopy[0]);
    EXPECT_EQ(zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[5]), apzCopy[1]);
    void* pv = aiId;
    ax_free(&pv);
    pv = apzCopy;
    ax_free(&pv);
    EXPECT_EQ(nullptr, zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[3]));
    EXPECT_EQ(nullptr, zMap.Get()->Find(AX_MAPPING_ARRAY::EDGE, nullptr));
    AX_MAPPING_ARRAY::Kind eKind;
    // A loop has no kind in the mapping array, so the conversion reports false; eKind is read only
    // after the call that succeeds.
    EXPECT_FALSE(AX_MAPPING_ARRAY::KindOfType(AX_TYPE_LOOP, &eKind));
    EXPECT_TRUE(AX_MAPPING_ARRAY::KindOfType(AX_TYPE_ATTRIBUTE, &eKind));
    EXPECT_EQ(AX_MAPPING_ARRAY::ATTRIBUTE, eKind);
    QrvErrorLogScope zLog;
    // A null address is an error with code 1, whereas a valid address holding a null array is
    // accepted below: there is simply nothing to free.
    EXPECT_EQ(1, ax_InitMappingArray(nullptr));
    EXPECT_EQ(1, ax_FreeMappingArray(nullptr));
    AX_MAPPING_ARRAY* pzNone = nullptr;
    EXPECT_EQ(0, ax_FreeMappingArray(&pzNone));
}

// With the copy-mesh flag the meshes of faces and trimmed surfaces are
// copied, transformed with them; without it the copies have none.
TEST_F(CopyVolumeTest, MeshesOfFacesAndTrimmedSurfacesFollowTheCopyMeshFlag)
{
    // Builds a mesh of one triangle with the points (x, 0, 0), (x + 1, 0, 0) and (x, 1, 0). Its
    // arrays come from ax_calloc, and aiPolygon[0] relies on the zeroed memory, which makes the
    // triangle 0, 1, 2.
    auto fnMesh = [](double x) {
        void* p = nullptr;
        EXPECT_EQ(0, ax_AllocateMeshData(&p));
        AX_MESH* pz = static_cast<AX_MESH*>(p);
        pz->nPoint = 3;
        pz->nPolygon = 1;
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(9, sizeof(double), &pv));
        pz->adPoint = static_cast<double*>(pv);
        const double ad[9] = {x, 0, 0, x + 1, 0, 0, x, 1, 0};
        std::copy(ad, ad + 9, pz->adPoint);
        EXPECT_EQ(0, ax_calloc(3, sizeof(int32_t), &pv));
        pz->aiPolygon = static_cast<int32_t*>(pv);
        pz->aiPolygon[1] = 1;
        pz->aiPolygon[2] = 2;
        return p;
    };
    const auto pzFace = BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0]);
    const auto pzTSur = BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0]);
    // Starting at x = 0 for the face and x = 5 for the trimmed surface keeps the two meshes apart,
    // so a mix-up between them would show in the copied points.
    pzFace->SetMeshDataForVuqInternalUse(fnMesh(0.0));
    pzTSur->SetMeshDataForVuqInternalUse(fnMesh(5.0));
    // The test's object plug-in frees no meshes: they go by hand.
    auto fnFree = [](auto pz) {
        void* p = pz->GetMeshDataForVuqInternalUse();
        pz->SetMeshDataForVuqInternalUse(nullptr);
        ax_FreeMeshData(&p);
    };
    const double adMove[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 7, 0, 0, 0, 1};
    for (int bCopyMesh = 0; bCopyMesh < 2; ++bCopyMesh) {
        SCOPED_TRACE(bCopyMesh);
        // A new array for each pass; otherwise the pass with the flag set would get back the
        // copies without meshes from the first pass.
        KelAutoMappingArrayPtr zMap;
        ASSERT_EQ(0, zMap.Init());
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CopyVolume2(m_zCube.vVolume[0], 1, adMove, bCopyMesh, zMap.Get(), nullptr))
            << ErrorStackText();
        const auto pzNewFace = BrepObjectOf<mox::KxmBrepFace>(zMap.Get()->Find(AX_MAPPING_ARRAY::FACE, m_zCube.vFace[0]));
        const auto pzNewTSur =
            BrepObjectOf<mox::KxmBrepTSurface>(zMap.Get()->Find(AX_MAPPING_ARRAY::TSUR, m_zCube.vTSur[0]));
        ASSERT_FALSE(pzNewFace.IsNull());
        ASSERT_FALSE(pzNewTSur.IsNull());
        if (!bCopyMesh) {
            EXPECT_EQ(nullptr, pzNewFace->GetMeshDataForVuqInternalUse());
            EXPECT_EQ(nullptr, pzNewTSur->GetMeshDataForVuqInternalUse());
            continue;
        }
        const AX_MESH* pzFaceMesh = static_cast<const AX_MESH*>(pzNewFace->GetMeshDataForVuqInternalUse());
        const AX_MESH* pzTSurMesh = static_cast<const AX_MESH*>(pzNewTSur->GetMeshDataForVuqInternalUse());
        ASSERT_NE(nullptr, pzFaceMesh);
        ASSERT_NE(nullptr, pzTSurMesh);
        // The copy must own a separate mesh: both are freed by hand, and a shared one would be
        // freed twice.
        EXPECT_NE(pzFace->GetMeshDataForVuqInternalUse(), pzFaceMesh);
        // The matrix adds 7 to z, so (1, 0, 0) becomes (1, 0, 7); the points are compared in x, y,
        // z order.
        EXPECT_EQ((std::vector<double>{0, 0, 7, 1, 0, 7, 0, 1, 7}),
                  std::vector<double>(pzFaceMesh->adPoint, pzFaceMesh->adPoint + 9));
        EXPECT_EQ((std::vector<double>{5, 0, 7, 6, 0, 7, 5, 1, 7}),
                  std::vector<double>(pzTSurMesh->adPoint, pzTSurMesh->adPoint + 9));
        // The copies' meshes are freed within the pass that made them, while the originals' must
        // last through both passes and are freed after the loop.
        fnFree(pzNewFace);
        fnFree(pzNewTSur);
    }
    fnFree(pzFace);
    fnFree(pzTSur);
}

} // namespace
