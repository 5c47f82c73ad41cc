// Fillet chains on the unit cube with fillet-face attributes made by hand:
// chains grown across end edges, faces taken out of them, and the fillet
// work lists by id.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletChainTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceConnectedFacesOfSameFilletInOrder.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetFilletAllFaceAndId.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Chains = std::vector<std::vector<int>>;

class FilletChainTest : public spattrtest::FilletChainFixture {};

const double kAngle = 100.0;

TEST_F(FilletChainTest, BodyPassChainsTheBandOnceAndAgainNothing)
{
    MakeBandFrontTopBack();
    ASSERT_EQ(0, sp_CheckFilletInBody(Body(), kAngle));
    // Grown from the top face, the first in face order, towards both ends.
    EXPECT_EQ((Chains{{2, 1, 4}}), Fillets());
    ASSERT_EQ(0, sp_CheckFilletInBody(Body(), kAngle));
    EXPECT_EQ((Chains{{2, 1, 4}}), Fillets());
}

TEST_F(FilletChainTest, ChainsStopAtTheAngleCornersAndLoneFaces)
{
    const struct {
        const char* acCase;
        double dAngle;
        bool bTopIsCorner;
        Chains vExpected;
    } aCase[] = {
        // 90 degrees is not below 90: every face a fillet of its own.
        {"tolerance equal to the angle", 90.0, false, {{1}, {2}, {4}}},
        {"a corner in the middle", kAngle, true, {{2}, {4}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        TearDown();
        SetUp();
        MakeBandFrontTopBack();
        if (c.bTopIsCorner) {
            ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), nullptr));
        }
        ASSERT_EQ(0, sp_CheckFilletInBody(Body(), c.dAngle));
        EXPECT_EQ(c.vExpected, Fillets());
    }
}

// A face taken out of its chain, deleting or keeping its attribute: the
// chains on both sides are formed again, the face is in none, and in keep
// mode it is a fillet face again with no fillet corner left behind.
TEST_F(FilletChainTest, FaceTakenOutReformsTheChainsAroundIt)
{
    const struct {
        const char* acCase;
        int iFace;
        bool bDelete;
        Chains vExpected;
    } aCase[] = {
        {"middle face kept", 1, false, {{2}, {4}}},
        {"middle face deleted", 1, true, {{2}, {4}}},
        {"first face kept", 2, false, {{1, 4}}},
        {"last face deleted", 4, true, {{2, 1}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        TearDown();
        SetUp();
        MakeBandFrontTopBack();
        ASSERT_EQ(0, sp_CheckFilletInBody(Body(), kAngle));
        AX_ELEMENT* pzFilletFace = FilletFaceOf(c.iFace);
        ASSERT_NE(nullptr, pzFilletFace);
        if (c.bDelete) {
            ASSERT_EQ(0, sp_RemoveFilletFaceAttr(kAngle, &pzFilletFace));
            EXPECT_EQ(nullptr, pzFilletFace);
            EXPECT_EQ(nullptr, FilletFaceOf(c.iFace));
            EXPECT_EQ(0, RelatedType(c.iFace));
        } else {
            ASSERT_EQ(0, sp_EliminateFilletFaceFromFillet(kAngle, pzFilletFace));
            EXPECT_EQ(pzFilletFace, FilletFaceOf(c.iFace));
            EXPECT_EQ(1, RelatedType(c.iFace));
        }
        EXPECT_EQ(nullptr, CornerOf(c.iFace));
        EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
        EXPECT_EQ(c.vExpected, Fillets());
    }
}

// A face that already was a fillet corner keeps its corner.
TEST_F(FilletChainTest, KeptFaceThatIsACornerKeepsItsCorner)
{
    MakeBandFrontTopBack();
    AX_ELEMENT* pzFillet = MakeFillet({2, 1, 4});
    ASSERT_NE(nullptr, pzFillet);
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), &pzCorner));
    int32_t iOld = 0;
    ASSERT_EQ(0, ax_getidx(pzCorner, &iOld));
    AX_ELEMENT* pzFilletFace = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr2(Face(1), 1, &pzFilletFace));
    ASSERT_EQ(0, sp_EliminateFilletFaceFromFillet(kAngle, pzFilletFace));
    ASSERT_NE(nullptr, CornerOf(1));
    int32_t iNow = 0;
    EXPECT_EQ(0, ax_getidx(CornerOf(1), &iNow));
    EXPECT_EQ(iOld, iNow);
    EXPECT_EQ((Chains{{2}, {4}}), Fillets());
}

// When the chains cannot be formed again, the temporary corner still goes
// and the face is a fillet face again.
TEST_F(FilletChainTest, FailedReformingLeavesNoTemporaryCorner)
{
    QrvErrorLogScope zLog;
    MakeBandFrontTopBack();
    MakeFillet({2, 1, 4});
    // The band's first face loses its record, so forming the chain from it
    // fails.
    AX_ELEMENT* pzFront = FilletFaceOf(2);
    ASSERT_NE(nullptr, pzFront);
    ASSERT_EQ(0, ax_delatr(&pzFront));
    AX_ELEMENT* pzRaw = MakeRaw(SP_ATTR_TYPE_FILLET_FACE, {Face(2)}, {"garbage"});
    ASSERT_NE(nullptr, pzRaw);
    ASSERT_EQ(0, sp_MarkFilletRelatedFaceType(Face(2), 1));
    AX_ELEMENT* pzTop = FilletFaceOf(1);
    ASSERT_NE(nullptr, pzTop);
    EXPECT_EQ(31, sp_EliminateFilletFaceFromFillet(kAngle, pzTop));
    EXPECT_EQ(nullptr, CornerOf(1));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    EXPECT_EQ(1, RelatedType(1));
    EXPECT_EQ(pzTop, FilletFaceOf(1));
}

TEST_F(FilletChainTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_RemoveFilletFaceAttr(kAngle, nullptr));
    EXPECT_EQ(1, sp_CheckFillet(kAngle, Face(0), nullptr));
    int nFace = 7;
    AX_ELEMENT** apzFace = reinterpret_cast<AX_ELEMENT**>(&nFace);
    EXPECT_EQ(1, sp_GetFilletAllFaceAndId(Body(), 0, nullptr, nullptr, &apzFace, nullptr, nullptr));
    EXPECT_EQ(nullptr, apzFace);
    EXPECT_EQ(1, sp_RebuildFilletIdArray(Body(), nullptr, nullptr, 0, nullptr));
}

// A face already in a fillet, a face without a fillet-face attribute and a
// fillet corner give no chain, and the caller's outputs read 0 and null.
TEST_F(FilletChainTest, NoChainClearsTheOutputs)
{
    MakeBandFrontTopBack();
    MakeFillet({2});
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(4), nullptr));
    double adTol[3] = {0.0, 0.0, 0.0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int iFace : {2, 0, 4}) {
        SCOPED_TRACE(iFace);
        AX_ELEMENT* pzStale = Face(5);
        int nFace = 3;
        AX_ELEMENT** apzFace = &pzStale;
        ASSERT_EQ(0, sp_GetFaceConnectedFacesOfSameFilletInOrder(adTol, kAngle, Face(iFace), &nFace, &apzFace));
        EXPECT_EQ(0, nFace);
        EXPECT_EQ(nullptr, apzFace);
    }
}

// The faces of fillets chosen by id: negative ids are skipped, ids that name
// no fillet become -1, the faces follow chain order fillet by fillet, and the
// attribute entry is null for a face without a fillet-face attribute.
TEST_F(FilletChainTest, FacesOfSelectedFilletsByIdInChainOrder)
{
    MakeFilletFace(2, 8, 9, 0, 4);
    AX_ELEMENT* pzA = MakeFillet({2, 3});
    AX_ELEMENT* pzB = MakeFillet({4});
    const int iA = Id(pzA);
    const int iB = Id(pzB);
    std::vector<int> viId = {iA, -5, 999, iB};
    int nFace = -1;
    AX_ELEMENT** apzFace = nullptr;
    int* aiFaceId = nullptr;
    AX_ELEMENT** apzFilletFace = nullptr;
    ASSERT_EQ(0, sp_GetFilletAllFaceAndId(Body(), 4, viId.data(), &nFace, &apzFace, &aiFaceId, &apzFilletFace));
    EXPECT_EQ((std::vector<int>{iA, -5, -1, iB}), viId);
    ASSERT_EQ(3, nFace);
    EXPECT_EQ(Face(2), apzFace[0]);
    EXPECT_EQ(Face(3), apzFace[1]);
    EXPECT_EQ(Face(4), apzFace[2]);
    EXPECT_EQ((std::vector<int>{Id(Face(2)), Id(Face(3)), Id(Face(4))}),
              std::vector<int>(aiFaceId, aiFaceId + 3));
    EXPECT_EQ(FilletFaceOf(2), apzFilletFace[0]);
    EXPECT_EQ(nullptr, apzFilletFace[1]);
    EXPECT_EQ(nullptr, apzFilletFace[2]);
    for (void* pv : {static_cast<void*>(apzFace), static_cast<void*>(aiFaceId), static_cast<void*>(apzFilletFace)})
        ax_free(&pv);
}

// The rebuilt array keeps the fillets that still exist, in order, then adds
// the fillets of the faces that are not listed yet.
TEST_F(FilletChainTest, RebuiltIdsKeepSurvivorsThenAddFilletsOfFaces)
{
    AX_ELEMENT* pzA = MakeFillet({2});
    AX_ELEMENT* pzGone = MakeFillet({3});
    AX_ELEMENT* pzB = MakeFillet({4});
    const int iA = Id(pzA);
    const int iGone = Id(pzGone);
    ASSERT_EQ(0, ax_delatr(&pzGone));
    int nFillet = 3;
    int* aiId = nullptr;
    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(3, sizeof(int), &pv));
    aiId = static_cast<int*>(pv);
    aiId[0] = iGone;
    aiId[1] = 0;
    aiId[2] = iA;
    AX_ELEMENT* const apzFace[3] = {Face(4), Face(2), Face(0)};
    ASSERT_EQ(0, sp_RebuildFilletIdArray(Body(), &nFillet, &aiId, 3, apzFace));
    ASSERT_EQ(2, nFillet);
    EXPECT_EQ(iA, aiId[0]);
    EXPECT_EQ(Id(pzB), aiId[1]);
    pv = aiId;
    ax_free(&pv);
}

} // namespace
