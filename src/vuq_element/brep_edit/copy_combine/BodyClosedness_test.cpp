// Copying, transforming, combining and deleting bodies, alone and one after
// the other, leave every body of the model made of closed shells: each edge
// used by two faces in opposite senses, every loop closed, every element in
// its body's lists and tables, and every face's normal (with its use's
// direction) pointing out of its cube.
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace axtest;

namespace {

const double kMove[16] = {1, 0, 0, 4, 0, 1, 0, -3, 0, 0, 1, 2, 0, 0, 0, 1};
// A quarter turn about z and twice the size, then a move.
const double kTurnAndGrow[16] = {0, -2, 0, 1, 2, 0, 0, 0, 0, 0, 2, 5, 0, 0, 0, 1};
// The mirror in the plane x = y: a negative determinant not along an axis.
const double kMirrorXY[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The mirror in z = 0 with a move.
const double kMirrorZ[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, -3, 0, 0, 0, 1};

// The side each face of a volume faces, seen from the centre of the
// volume's corners: its surface's normal at the middle of its parameter
// range times the direction of its use in the shell. 0 when every face
// faces out, else the number that does not.
int FacesTurnedInwards(AX_ELEMENT* pzVolume)
{
    std::vector<AX_ELEMENT*> vTFace;
    for (AX_ELEMENT* pShell : BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
        for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE))
            vTFace.push_back(pTFace);
    BrepPoint3 c = {0, 0, 0};
    int n = 0;
    for (AX_ELEMENT* pTFace : vTFace)
        for (AX_ELEMENT* pLoop : BrepListOf(BrepHandleOf(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetFace()),
                                            AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                const BrepPoint3 p = BrepBodyBuilder::PointOf(
                    BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetStartVertex()));
                for (int k = 0; k < 3; ++k)
                    c[k] += p[k];
                ++n;
            }
    for (double& d : c)
        d /= n > 0 ? n : 1;
    static const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    int nInwards = 0;
    for (AX_ELEMENT* pTFace : vTFace) {
        const mox::KxmSmartPtr<mox::KxmBrepTFace> pz = BrepObjectOf<mox::KxmBrepTFace>(pTFace);
        const NF_SURFACE* pzSurface = pz->GetFace()->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
        const double u = 0.5 * (pzSurface->uknot[pzSurface->uord - 1] + pzSurface->uknot[pzSurface->ucpnt]);
        const double v = 0.5 * (pzSurface->vknot[pzSurface->vord - 1] + pzSurface->vknot[pzSurface->vcpnt]);
        double p[3], du[3], dv[3];
        EXPECT_EQ(0, nfGtPtVc(&zTol, 3, u, v, pzSurface, p, du, dv));
        const double adN[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                               du[0] * dv[1] - du[1] * dv[0]};
        const double dOut = (adN[0] * (p[0] - c[0]) + adN[1] * (p[1] - c[1]) + adN[2] * (p[2] - c[2])) *
                            pz->GetDirectionForVuqInternalUse();
        if (!(dOut > 1e-9))
            ++nInwards;
    }
    return nInwards;
}

// Every body of the model: closed shells, faces facing out.
::testing::AssertionResult EveryBodyClosed()
{
    std::string strFail;
    for (_AX_BODY* pzBody : ModelBodies()) {
        const ::testing::AssertionResult zClosed = CheckClosedShell(pzBody);
        if (!zClosed)
            strFail += "body " + std::to_string(BrepIdOf(pzBody)) + ":\n" + zClosed.message();
        for (AX_ELEMENT* pVolume : BrepListOf(pzBody, AX_LIST_BODY_VOLUME))
            if (const int n = FacesTurnedInwards(pVolume))
                strFail += "body " + std::to_string(BrepIdOf(pzBody)) + " volume " + std::to_string(BrepIdOf(pVolume)) +
                           ": " + std::to_string(n) + " faces turned inwards\n";
    }
    if (strFail.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << strFail;
}

// Three unit cubes, one per body, side by side along x; the first current.
struct Scene {
    std::vector<_AX_BODY*> vBody;
    std::vector<BrepHandles> vCube;
};

struct Operation {
    const char* acName;
    // What is done to the scene; 0 for success.
    std::function<int(Scene&)> fnRun;
    // Volumes per body of the model afterwards, in the model's order.
    std::vector<int> vnVolume;
};

mox::KxmCompRep* RepOf(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    return pzRep.Get();
}

int CopyVolumeInto(Scene& z, int iFrom, int iInto, const double* adMatrix)
{
    if (ax_SetCurrentBody(z.vBody[iInto]) != 0)
        return -1;
    AX_ELEMENT* pzNew = nullptr;
    return ax_CopyVolume(z.vCube[iFrom].vVolume[0], adMatrix != nullptr ? 1 : 0, adMatrix, nullptr, &pzNew);
}

int CopyWholeBody(Scene& z, int iFrom, const double* adMatrix, _AX_BODY** ppzNew = nullptr)
{
    _AX_BODY* pzNew = nullptr;
    const int iRc = ax_CopyBody(0, z.vBody[iFrom], adMatrix, &pzNew);
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return iRc;
}

const Operation kOperations[] = {
    {"CopyWholeBody", [](Scene& z) { return CopyWholeBody(z, 0, nullptr); }, {1, 1, 1, 1}},
    {"CopyWholeBodyTurnedAndGrown", [](Scene& z) { return CopyWholeBody(z, 1, kTurnAndGrow); }, {1, 1, 1, 1}},
    {"CopyWholeBodyMirrored", [](Scene& z) { return CopyWholeBody(z, 2, kMirrorXY); }, {1, 1, 1, 1}},
    {"CopyAllEntitiesMirrored",
     [](Scene& z) { return ax_CopyBodyAllEntity(z.vBody[0], z.vBody[1], kMirrorZ, nullptr, 1, 0, 0); },
     {1, 2, 1}},
    {"CopyVolumeMoved", [](Scene& z) { return CopyVolumeInto(z, 0, 1, kMove); }, {1, 2, 1}},
    {"CopyVolumeMirrored", [](Scene& z) { return CopyVolumeInto(z, 2, 0, kMirrorXY); }, {2, 1, 1}},
    {"CopyVolumeTwiceIntoItsOwnBody",
     [](Scene& z) {
         const int iRc = CopyVolumeInto(z, 1, 1, kMove);
         return iRc != 0 ? iRc : CopyVolumeInto(z, 1, 1, kMirrorZ);
     },
     {1, 3, 1}},
    {"TransformBodyTurnedAndGrown",
     [](Scene& z) { return st_TransformBody(z.vBody[0], 1e-9, kTurnAndGrow); }, {1, 1, 1}},
    {"TransformBodyMirrored", [](Scene& z) { return st_TransformBody(z.vBody[1], 1e-9, kMirrorXY); }, {1, 1, 1}},
    {"TransformCompRepMirrored", [](Scene& z) { return q3_TransformCompRep(RepOf(z.vBody[2]), kMirrorZ, 1); },
     {1, 1, 1}},
    {"CombineAllBodies", [](Scene&) { return ax_CombineAllBody2(0, "all", nullptr, nullptr); }, {3}},
    {"CombineTwoBodies",
     [](Scene& z) {
         _AX_BODY* const apz[2] = {z.vBody[0], z.vBody[2]};
         return ax_CombineBodies("two", 2, apz);
     },
     {1, 2}},
    {"MoveElementsToAnotherBody",
     [](Scene& z) { return ax_MoveElementsFromBodyToBody(z.vBody[1], z.vBody[0]); }, {2, 0, 1}},
    {"DeleteABody", [](Scene& z) { return ax_DeleteBodyCompulsory(&z.vBody[1]); }, {1, 1}},
    {"MoveThenDeleteTheEmptiedBody",
     [](Scene& z) {
         const int iRc = ax_MoveElementsFromBodyToBody(z.vBody[2], z.vBody[1]);
         return iRc != 0 ? iRc : ax_DeleteBody(&z.vBody[2]);
     },
     {1, 2}},
    // One after the other: a mirrored copy, moved, joined with its original,
    // the third body deleted, the joined body copied again.
    {"CopyTransformCombineDeleteCopy",
     [](Scene& z) {
         _AX_BODY* pzCopy = nullptr;
         int iRc = CopyWholeBody(z, 0, kMirrorXY, &pzCopy);
         if (iRc == 0)
             iRc = st_TransformBody(pzCopy, 1e-9, kMove);
         _AX_BODY* pzJoined = nullptr;
         _AX_BODY* const apz[2] = {z.vBody[0], pzCopy};
         if (iRc == 0)
             iRc = ax_CombineBodies2("joined", 2, apz, 0, &pzJoined);
         if (iRc == 0)
             iRc = ax_DeleteBodyCompulsory(&z.vBody[2]);
         if (iRc == 0 && pzJoined != nullptr)
             iRc = ax_CopyBody(0, pzJoined, kMirrorZ, &pzCopy);
         return iRc;
     },
     {1, 2, 2}},
};

class BodyClosednessTest : public KernelBodyFixture, public ::testing::WithParamInterface<Operation> {};

TEST_P(BodyClosednessTest, EveryBodyStaysClosed)
{
    Scene z;
    for (int i = 0; i < 3; ++i) {
        BrepHandles zCube;
        z.vBody.push_back(NewCubeBody({3.0 * i, 0, 0}, 1.0 + i, &zCube));
        z.vCube.push_back(zCube);
    }
    ASSERT_EQ(0, ax_SetCurrentBody(z.vBody[0]));
    ASSERT_TRUE(EveryBodyClosed()) << "before";

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, GetParam().fnRun(z)) << ErrorStackText();
    EXPECT_TRUE(EveryBodyClosed());
    std::vector<int> vnVolume;
    for (_AX_BODY* pzBody : ModelBodies())
        vnVolume.push_back(BrepCount(pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(GetParam().vnVolume, vnVolume);
    for (_AX_BODY* pzBody : ModelBodies()) {
        const std::array<int, 7> a = BodyCounts(pzBody);
        const int nVolume = a[6];
        EXPECT_EQ(a, (std::array<int, 7>{8 * nVolume, 12 * nVolume, 6 * nVolume, 6 * nVolume, 6 * nVolume, nVolume,
                                         nVolume}))
            << "body " << BrepIdOf(pzBody) << ": cubes and nothing else";
    }
}

// The check itself sees a face whose use points into its cube, and an edge
// whose two uses run the same way.
class BodyClosednessCheckTest : public KernelBodyFixture {};

TEST_F(BodyClosednessCheckTest, SeesAFaceTurnedInwardsAndAnEdgeUsedTwiceInOneSense)
{
    BrepHandles zCube;
    NewCubeBody({0, 0, 0}, 1.0, &zCube);
    ASSERT_TRUE(EveryBodyClosed());
    const mox::KxmSmartPtr<mox::KxmBrepTFace> pzUse = BrepObjectOf<mox::KxmBrepTFace>(zCube.vTFace[3]);
    pzUse->SetDirectionForVuqInternalUse(-1);
    EXPECT_FALSE(EveryBodyClosed());
    pzUse->SetDirectionForVuqInternalUse(1);
    ASSERT_TRUE(EveryBodyClosed());
    BrepObjectOf<mox::KxmBrepTEdge>(zCube.vUvc[0])->SetDirectionForVuqInternalUse(1);
    EXPECT_FALSE(EveryBodyClosed());
}

INSTANTIATE_TEST_SUITE_P(Operations, BodyClosednessTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             return std::string(info.param.acName);
                         });

} // namespace
