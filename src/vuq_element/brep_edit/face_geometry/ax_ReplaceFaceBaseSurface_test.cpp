// What a face lies on: own new surfaces, moves between trimmed surfaces,
// new geometry for all faces of a trimmed surface.
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// The attribute is created and later searched for under this same number.
const int kUserAttr = 23;

class ReplaceFaceBaseSurfaceTest : public axtest::BrepCubeFixture {
protected:
    // Looked up anew at each call, because the operations under test change which trimmed surface
    // the face has.
    static mox::KxmSmartPtr<mox::KxmBrepTSurface> TSurOf(AX_ELEMENT* pFace)
    {
        return BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface();
    }
    // Takes the uv-curves of the first loop only, so the face must have at least one loop.
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const
    {
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front();
        return axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    }
    // An existing uv geometry object without a curve in it counts as no uv geometry.
    static bool HasUv(AX_ELEMENT* p)
    {
        auto pz = BrepObjectOf<mox::KxmBrepTEdge>(p);
        return !pz->GetUVGeom().IsNull() && pz->GetUVGeom()->GetUVCurveForVuqInternalUse() != nullptr;
    }
    // Compares addresses only and never looks into pTSur, so it can also be asked about a trimmed
    // surface that has been deleted.
    bool InBody(AX_ELEMENT* pTSur) const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
        return std::find(v.begin(), v.end(), pTSur) != v.end();
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ReplaceFaceBaseSurfaceTest, TheOnlyFaceTakesItsTrimmedSurfaceAlong)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AX_ELEMENT* pOld = m_zCube.vTSur[0];
    auto pzOldSurface = TSurOf(pFace)->GetSurface();
    // Surface and trimmed surface get different numbers, 5 and 7, so that each new number is
    // checked against its own predecessor.
    pzOldSurface->SetModifyNumbersForVuqInternalUse(5, 5);
    TSurOf(pFace)->SetModifyNumbersForVuqInternalUse(7, 7);
    NF_SURFACE* pzCopy = nullptr;
    // The geometry is an exact copy of the present one. What the test sees change is therefore due
    // to the exchange of elements, not to a new shape.
    ASSERT_EQ(0, nfCpyNbf(pzOldSurface->GetSurfaceForVuqInternalUse(), &pzCopy));
    const int32_t iFaceId = axtest::BrepIdOf(pFace);

    ASSERT_EQ(0, ax_ReplaceFaceBaseSurface(pFace, pzCopy));
    auto pzNew = TSurOf(pFace);
    ASSERT_FALSE(pzNew.IsNull());
    EXPECT_NE(axtest::BrepHandleOf(pzNew), pOld);
    EXPECT_FALSE(InBody(pOld)) << "the emptied trimmed surface went";
    EXPECT_TRUE(InBody(axtest::BrepHandleOf(pzNew)));
    // Were the caller's record stored itself, freeing it at the end of the test would leave the
    // model with a dangling pointer.
    EXPECT_NE(pzNew->GetSurface()->GetSurfaceForVuqInternalUse(), pzCopy) << "a copy is stored";
    EXPECT_GT(pzNew->GetSurface()->GetModifyNumberForVuqInternalUse(), 5);
    EXPECT_GT(pzNew->GetModifyNumberForVuqInternalUse(), 7);
    EXPECT_EQ(axtest::BrepIdOf(pFace), iFaceId);
    for (AX_ELEMENT* p : UvcsOf(0)) {
        EXPECT_FALSE(HasUv(p));
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetBoundaryForVuqInternalUse(), -1);
        // The uv-curves refer to the trimmed surface as well and must follow the face to the new
        // one.
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetTSurface(), pzNew);
    }
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTrimStatusForVuqInternalUse(), 0);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    nfFreNbf(&pzCopy);
}

TEST_F(ReplaceFaceBaseSurfaceTest, ASharedTrimmedSurfaceStaysForTheOtherFace)
{
    // The top face moves onto the bottom face's trimmed surface first.
    ASSERT_EQ(0, ax_ReplaceFaceTSur(m_zCube.vFace[1], m_zCube.vTSur[0], 1));
    // The face was the only one on this trimmed surface, and the last argument of 1 asks for its
    // deletion.
    EXPECT_FALSE(InBody(m_zCube.vTSur[1])) << "asked to, the emptied one went";
    ASSERT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[1])), m_zCube.vTSur[0]);
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(TSurOf(m_zCube.vFace[0])->GetSurface()->GetSurfaceForVuqInternalUse(), &pzCopy));
    // Two faces share the trimmed surface now, so the count is 2 and the old one is neither
    // emptied nor deleted.
    ASSERT_EQ(0, ax_ReplaceFaceBaseSurface(m_zCube.vFace[0], pzCopy));
    EXPECT_TRUE(InBody(m_zCube.vTSur[0]));
    EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[1])), m_zCube.vTSur[0]);
    EXPECT_NE(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0])), m_zCube.vTSur[0]);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    nfFreNbf(&pzCopy);
}

TEST_F(ReplaceFaceBaseSurfaceTest, MovingAFaceKeepsTheOldTrimmedSurfaceUnlessAsked)
{
    ASSERT_EQ(0, ax_ReplaceFaceTSur(m_zCube.vFace[1], m_zCube.vTSur[0], 0));
    EXPECT_TRUE(InBody(m_zCube.vTSur[1]));
    // The trimmed surface is still listed in the body but has no face, which is the state a caller
    // accepts by passing 0.
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[1])->GetFaceList().IsEmpty());
    for (AX_ELEMENT* p : UvcsOf(1)) {
        EXPECT_FALSE(HasUv(p));
        EXPECT_EQ(axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetTSurface()), m_zCube.vTSur[0]);
    }
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(ReplaceFaceBaseSurfaceTest, MovingAFaceToItsOwnTrimmedSurfaceChangesNothing)
{
    // The hardest case for the early return: deletion is asked for and the face is the only one
    // there. Without that return its own trimmed surface would be deleted.
    ASSERT_EQ(0, ax_ReplaceFaceTSur(m_zCube.vFace[2], m_zCube.vTSur[2], 1));
    EXPECT_TRUE(InBody(m_zCube.vTSur[2]));
    for (AX_ELEMENT* p : UvcsOf(2))
        EXPECT_TRUE(HasUv(p));
}

TEST_F(ReplaceFaceBaseSurfaceTest, NewGeometryForATrimmedSurfaceDropsTheUvDataOfAllItsFaces)
{
    // Puts faces 0 and 1 on one trimmed surface, so that a single geometry update has two faces to
    // clear.
    ASSERT_EQ(0, ax_ReplaceFaceTSur(m_zCube.vFace[1], m_zCube.vTSur[0], 1));
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(TSurOf(m_zCube.vFace[2])->GetSurface()->GetSurfaceForVuqInternalUse(), &pzCopy));
    // The moved face lost its uv data; the other one still has them.
    ASSERT_TRUE(HasUv(UvcsOf(0)[0]));
    ASSERT_EQ(0, ax_UpdateTSurGeometry(m_zCube.vTSur[0], pzCopy));
    // Face 1 had lost its uv data in the move already; face 0 is the one that shows the effect of
    // the update.
    for (int iFace : {0, 1})
        for (AX_ELEMENT* p : UvcsOf(iFace))
            EXPECT_FALSE(HasUv(p));
    nfFreNbf(&pzCopy);
}

TEST_F(ReplaceFaceBaseSurfaceTest, TransposingExchangesUAndV)
{
    const NF_SURFACE* pzBefore = TSurOf(m_zCube.vFace[3])->GetSurface()->GetSurfaceForVuqInternalUse();
    double adP10[4];
    // The second control point is saved by value, four numbers per point, because the
    // transposition replaces the record that pzBefore points to.
    for (int k = 0; k < 4; ++k)
        adP10[k] = pzBefore->cpnt[4 + k];
    ASSERT_EQ(0, ax_TransposeTSurGeometry(m_zCube.vTSur[3]));
    const NF_SURFACE* pzAfter = TSurOf(m_zCube.vFace[3])->GetSurface()->GetSurfaceForVuqInternalUse();
    // Control points are stored with u running fastest, so the first point of the second v row
    // starts at 4 * ucpnt, for instance at 8 when ucpnt is 2. What was one step along u has to be
    // one step along v now.
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(pzAfter->cpnt[4 * pzAfter->ucpnt + k], adP10[k]);
    for (AX_ELEMENT* p : UvcsOf(3))
        EXPECT_FALSE(HasUv(p));
}

TEST_F(ReplaceFaceBaseSurfaceTest, BadHandlesGetTheirCodesAndChangeNothing)
{
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(TSurOf(m_zCube.vFace[0])->GetSurface()->GetSurfaceForVuqInternalUse(), &pzCopy));
    axtest::BrepDeletedHandle zDeletedFace(m_zCube.vFace[5]);
    // Counted after face 5 was deleted for the test handle, so that only the refused calls below
    // could change the number.
    const int nTSur = axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR);
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azFaces[] = {{"null", nullptr},
                   {"a trimmed surface for a face", m_zCube.vTSur[0]},
                   {"the body", reinterpret_cast<AX_ELEMENT*>(m_pzBody)},
                   {"a deleted face", zDeletedFace.Get()}};
    for (const auto& h : azFaces) {
        SCOPED_TRACE(h.acName);
        EXPECT_EQ(1, ax_ReplaceFaceBaseSurface(h.p, pzCopy));
        EXPECT_EQ(99, ax_ReplaceFaceTSur(h.p, m_zCube.vTSur[1], 1));
        // In the row with a trimmed surface the handle would be a valid target here, so a face
        // takes its place as the wrong kind. The next two calls swap it for the same reason.
        EXPECT_EQ(99, ax_ReplaceFaceTSur(m_zCube.vFace[0], h.p == m_zCube.vTSur[0] ? m_zCube.vFace[1] : h.p, 1));
        EXPECT_EQ(1, ax_UpdateTSurGeometry(h.p == m_zCube.vTSur[0] ? m_zCube.vFace[0] : h.p, pzCopy));
        EXPECT_EQ(1, ax_TransposeTSurGeometry(h.p == m_zCube.vTSur[0] ? m_zCube.vFace[0] : h.p));
    }
    // With a live face, the missing geometry shares code 1 with a bad handle; the trimmed surface
    // update gives it a code of its own, 2.
    EXPECT_EQ(1, ax_ReplaceFaceBaseSurface(m_zCube.vFace[0], nullptr));
    EXPECT_EQ(2, ax_UpdateTSurGeometry(m_zCube.vTSur[0], nullptr));
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR), nTSur) << "no trimmed surface was made or lost";
    // Face 0 was passed as a good argument to several refused calls, so its uv data show that the
    // checks run before anything is dropped.
    for (AX_ELEMENT* p : UvcsOf(0))
        EXPECT_TRUE(HasUv(p));
    nfFreNbf(&pzCopy);
}

// When the face was the only one, the attributes of its old trimmed surface
// are related to the new one before the old one goes.
TEST_F(ReplaceFaceBaseSurfaceTest, TheAttributesOfTheEmptiedTrimmedSurfaceFollow)
{
    AX_ELEMENT* pOld = m_zCube.vTSur[0];
    AX_ELEMENT* pUser = nullptr;
    // The attribute is related to the old trimmed surface alone, so finding it at the new one
    // later means that the relation was copied.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(kUserAttr, 1, &pOld, &pUser));
    axtest::SurfacePtr pzPlane = axtest::PlaneNet(2, {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    ASSERT_EQ(0, ax_ReplaceFaceBaseSurface(m_zCube.vFace[0], pzPlane.get()));
    AX_ELEMENT* pNew = axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0]));
    EXPECT_FALSE(InBody(pOld));
    // The new trimmed surface is made while the old one still exists, so it cannot take over the
    // old one's id.
    EXPECT_EQ(axtest::BrepIdOf(pNew), 7) << "the next free trimmed-surface id";
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pNew, kUserAttr, &n, &ap));
    ASSERT_EQ(n, 1);
    // The same attribute element is expected: the relation is carried over, not a duplicate of the
    // attribute.
    EXPECT_EQ(ap[0], pUser);
    // ax_free takes the address of a void pointer, so the array goes through a variable of that
    // type.
    void* pv = ap;
    ax_free(&pv);
}

// The transposed geometry: S'(v, u) = S(u, v), the per-direction flags
// change places, and transposing twice gives the surface back.
TEST_F(ReplaceFaceBaseSurfaceTest, TransposingTwiceGivesTheSurfaceBack)
{
    AX_ELEMENT* pFace = m_zCube.vFace[4];
    AX_ELEMENT* pTSur = m_zCube.vTSur[4];
    // The parameter ranges differ, 0 to 2 in u and 1 to 4 in v, so an exchange of the two
    // directions cannot go unnoticed.
    axtest::SurfacePtr pzO = axtest::RationalBicubic(0.0, 2.0, 1.0, 4.0);
    // Each pair of flags gets two different values; with equal ones, a flag that failed to change
    // places would look right.
    pzO->uclsflg = 0;
    pzO->vclsflg = 1;
    pzO->upolflg = 2;
    pzO->vpolflg = 0;
    ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pzO.get()));
    ASSERT_EQ(0, ax_TransposeTSurGeometry(pTSur));
    const NF_SURFACE* pzT = axtest::FaceGeometryOf(pFace);
    EXPECT_EQ(pzT->uord, pzO->vord);
    EXPECT_EQ(pzT->ucpnt, pzO->vcpnt);
    EXPECT_EQ(pzT->uclsflg, 1);
    EXPECT_EQ(pzT->vclsflg, 0);
    EXPECT_EQ(pzT->upolflg, 0);
    EXPECT_EQ(pzT->vpolflg, 2);
    // The samples include both ends of each range. The transposed surface takes the parameters in
    // exchanged order, v first, and must give the same point.
    for (double u : {0.0, 0.3, 1.1, 2.0})
        for (double v : {1.0, 2.2, 3.9, 4.0})
            EXPECT_LT(axtest::PointDist(axtest::SurfPoint(pzT, v, u), axtest::SurfPoint(pzO.get(), u, v)), 1e-12);
    ASSERT_EQ(0, ax_TransposeTSurGeometry(pTSur));
    const NF_SURFACE* pzTT = axtest::FaceGeometryOf(pFace);
    // After the second transposition the parameters are back in their first order for both
    // surfaces.
    for (double u : {0.0, 0.7, 2.0})
        for (double v : {1.0, 2.5, 4.0})
            EXPECT_LT(axtest::PointDist(axtest::SurfPoint(pzTT, u, v), axtest::SurfPoint(pzO.get(), u, v)), 1e-12);
    EXPECT_EQ(pzTT->upolflg, 2);
    for (AX_ELEMENT* p : UvcsOf(4))
        EXPECT_FALSE(HasUv(p));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
