// Fillet adjacent surfaces on a built box body: the fields read back, the
// face kept for face surfaces only, the second curve counted on estimated
// surfaces only, the look-up from a uv curve under any of its keys, and
// surface replacement.
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// The helpers check with EXPECT, so a failed creation is recorded and a null pointer may come
// back; a test that goes on to use the result directly asserts it first.
class FilletAdjacentSurfaceTest : public fictest::FilletIntCrvFixture {
protected:
    mox::KxmAttribute* NewCurve()
    {
        const sp_fic::CurvePtr pzLine = Line({0, 0, 10}, {10, 0, 10});
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(0, NewFilletFace(), 0, nullptr, pzLine.get(), 0.0, 1.0, 0, &pz));
        return pz;
    }
    // dZ marks the surface: a test tells which one is stored by its height, 10 from creation
    // against 3 or -2 after a replacement. The local plane goes at return, so the attribute has to
    // hold its own copy.
    mox::KxmAttribute* NewAdjSrf(mox::KxmAttribute* pzCrv, int iType, AX_ELEMENT* pzFace, AX_ELEMENT* pzSta,
                                 AX_ELEMENT* pzEnd, double dZ = 10.0)
    {
        const sp_fic::SurfacePtr pzPlane = Plane(dZ);
        AX_ELEMENT* apzUvc[2] = {pzSta, pzEnd};
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletAdjacentSurface(pzCrv, iType, pzPlane.get(), pzFace, apzUvc, 1, &pz));
        return pz;
    }
    // The z of the stored surface at its first control point.
    double StoredZ(mox::KxmAttribute* pzAdjSrf)
    {
        NF_SURFACE* pzRead = nullptr;
        EXPECT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, nullptr, nullptr, nullptr, &pzRead, nullptr, nullptr,
                                                     nullptr));
        // The surface read back is a copy that belongs to the caller; the smart pointer frees it
        // on both ways out.
        const sp_fic::SurfacePtr pz(pzRead);
        // No test uses this height, so a missing surface fails the comparison instead of being
        // read through null.
        if (pz == nullptr)
            return -1e300;
        // There is room for 2 by 2 control points of up to four coordinates and for four knots in
        // each direction, so this helper suits only a surface of that size. Entry 2 is the third
        // coordinate of the first point.
        double ad[16] = {}, adKu[4] = {}, adKv[4] = {};
        EXPECT_EQ(0, nfGetDbl(pz.get(), ad, adKu, adKv));
        return ad[2];
    }
    AX_ELEMENT* Uvc(int i) const { return m_zBox.vUvc[static_cast<size_t>(i)]; }
};

TEST_F(FilletAdjacentSurfaceTest, AFaceSurfaceReadsBackFieldByField)
{
    mox::KxmAttribute* pzCrv = NewCurve();
    AX_ELEMENT* pzFace = m_zBox.vFace[1];
    mox::KxmAttribute* pzAdj = NewAdjSrf(pzCrv, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzFace, Uvc(4), Uvc(5));
    ASSERT_NE(pzAdj, nullptr);
    // The outputs start at values no successful read gives, so one that is left unwritten shows up
    // below.
    int nCrv = -1, iType = -1, bSame = -1;
    mox::KxmAttribute* apzCrv[2] = {nullptr, nullptr};
    AX_ELEMENT* pzReadFace = nullptr;
    AX_ELEMENT* apzUvc[4] = {};
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, &nCrv, apzCrv, &iType, nullptr, &pzReadFace, apzUvc, &bSame));
    EXPECT_EQ(nCrv, 1);
    EXPECT_EQ(apzCrv[0], pzCrv);
    EXPECT_EQ(iType, AX_SP_FILLET_ADJACENT_SURFACE_FACE);
    EXPECT_EQ(pzReadFace, pzFace);
    EXPECT_EQ(apzUvc[0], Uvc(4));
    EXPECT_EQ(apzUvc[1], Uvc(5));
    // No second curve has been attached, so the keys of the second pair hold nothing, which reads
    // as null and not as a failure.
    EXPECT_EQ(apzUvc[2], nullptr);
    EXPECT_EQ(apzUvc[3], nullptr);
    EXPECT_EQ(bSame, 1);
    EXPECT_EQ(StoredZ(pzAdj), 10.0);

    // The curve finds its adjacent surface in reverse.
    int nAdj = -1;
    mox::KxmAttribute** apzAdj = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, &nAdj, &apzAdj, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Take(nAdj, apzAdj), std::vector<mox::KxmAttribute*>{pzAdj});
}

TEST_F(FilletAdjacentSurfaceTest, TheSecondCurveCountsOnEstimatedSurfacesOnly)
{
    struct Case {
        const char* acName;
        int iType;
        int nExpected;
    };
    // Both cases take the same steps and the same inputs; only the type differs, so any difference
    // in the results comes from the type.
    for (const Case& c : {Case{"estimated", AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, 2},
                          Case{"face", AX_SP_FILLET_ADJACENT_SURFACE_FACE, 1}}) {
        SCOPED_TRACE(c.acName);
        mox::KxmAttribute* pzFirst = NewCurve();
        mox::KxmAttribute* pzSecond = NewCurve();
        mox::KxmAttribute* pzAdj = NewAdjSrf(pzFirst, c.iType, m_zBox.vFace[0], Uvc(0), Uvc(1));
        // A non-null dummy that is never followed: the null expected for an estimated surface can
        // only come from the call.
        AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(1);
        int n = -1;
        ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, &n, nullptr, nullptr, nullptr, &pzFace, nullptr, nullptr));
        EXPECT_EQ(n, 1);
        // Both cases hand in a face. The estimated surface drops it, the face surface keeps it.
        EXPECT_EQ(pzFace == nullptr, c.iType == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED);

        AX_ELEMENT* apzUvc2[2] = {Uvc(2), Uvc(3)};
        const sp_fic::SurfacePtr pzNew = Plane(3.0);
        // Attaching succeeds for both types. For the face surface the second curve is not reported
        // afterwards, though its two uv curves and the new geometry are.
        ASSERT_EQ(0, sp_AttachIntCrvInfo2FilletAdjacentSurface(pzAdj, pzSecond, apzUvc2, pzNew.get()));
        mox::KxmAttribute* apzCrv[2] = {nullptr, nullptr};
        AX_ELEMENT* apzUvc[4] = {};
        ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, &n, apzCrv, nullptr, nullptr, nullptr, apzUvc, nullptr));
        EXPECT_EQ(n, c.nExpected);
        EXPECT_EQ(apzCrv[0], pzFirst);
        EXPECT_EQ(apzCrv[1], c.nExpected == 2 ? pzSecond : nullptr);
        EXPECT_EQ(std::vector<AX_ELEMENT*>(apzUvc, apzUvc + 4),
                  (std::vector<AX_ELEMENT*>{Uvc(0), Uvc(1), Uvc(2), Uvc(3)}));
        EXPECT_EQ(StoredZ(pzAdj), 3.0);
    }
}

TEST_F(FilletAdjacentSurfaceTest, AUvCurveFindsTheSurfaceThatNamesIt)
{
    // An estimated surface needs no face, so null is accepted here.
    mox::KxmAttribute* pzAdj = NewAdjSrf(NewCurve(), AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, nullptr, Uvc(0), Uvc(1));
    AX_ELEMENT* apzUvc2[2] = {Uvc(2), Uvc(3)};
    ASSERT_EQ(0, sp_AttachIntCrvInfo2FilletAdjacentSurface(pzAdj, NewCurve(), apzUvc2, nullptr));
    EXPECT_EQ(StoredZ(pzAdj), 10.0) << "no new surface given: the old one stays";
    // Indices 0 and 1 were set at creation, 2 and 3 with the second curve, so the loop covers each
    // of the four keys once.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        mox::KxmAttribute* pz = nullptr;
        ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceFromUvc(Uvc(i), &pz));
        EXPECT_EQ(pz, pzAdj);
    }
    // Starts non-null to show that the call clears it. A uv curve that no adjacent surface names
    // is a success with a null result, not an error.
    mox::KxmAttribute* pz = pzAdj;
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceFromUvc(Uvc(7), &pz));
    EXPECT_EQ(pz, nullptr);
}

// The fillet removal relinks an adjacent surface from one uv curve to
// another through the same keys; the look-up then follows.
TEST_F(FilletAdjacentSurfaceTest, ARelinkedUvCurveIsFoundThroughTheSameKeys)
{
    mox::KxmAttribute* pzAdj = NewAdjSrf(NewCurve(), AX_SP_FILLET_ADJACENT_SURFACE_FACE, m_zBox.vFace[1], Uvc(4), Uvc(5));
    // Only the end entry changes: the start stays curve 4 while curve 5 gives way to curve 9.
    ASSERT_EQ(0, st_ReplaceAdjSrfLink2Uvc(mox::KxmSmartPtr<mox::KxmAttribute>(pzAdj), Uvc(5), Uvc(9)));
    AX_ELEMENT* apzUvc[4] = {};
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, nullptr, nullptr, apzUvc, nullptr));
    EXPECT_EQ(apzUvc[0], Uvc(4));
    EXPECT_EQ(apzUvc[1], Uvc(9));
    mox::KxmAttribute* pz = nullptr;
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceFromUvc(Uvc(9), &pz));
    EXPECT_EQ(pz, pzAdj);
    // pz still holds the surface found through curve 9, so the null below shows that the old link
    // is really gone.
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceFromUvc(Uvc(5), &pz));
    EXPECT_EQ(pz, nullptr);
}

TEST_F(FilletAdjacentSurfaceTest, ReplacingTheSurfaceAndRefusedCalls)
{
    mox::KxmAttribute* pzCrv = NewCurve();
    mox::KxmAttribute* pzAdj = NewAdjSrf(pzCrv, AX_SP_FILLET_ADJACENT_SURFACE_FACE, m_zBox.vFace[1], Uvc(4), Uvc(5));
    const sp_fic::SurfacePtr pzNew = Plane(-2.0);
    ASSERT_EQ(0, sp_UpdateFilletAdjacentSurfaceGeometry(pzAdj, pzNew.get()));
    EXPECT_EQ(StoredZ(pzAdj), -2.0);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_UpdateFilletAdjacentSurfaceGeometry(pzAdj, nullptr));
    // The logged text is the checked condition itself, so rewording that check in the code means
    // changing this string too.
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzAdjSrf!=0 && pzNbf!=0"));
    // The refused update must leave the earlier surface in place: the input is checked before the
    // stored one is removed.
    EXPECT_EQ(StoredZ(pzAdj), -2.0);
    EXPECT_EQ(99, sp_GetFilletAdjacentSurfaceFromUvc(Uvc(0), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzAdjSrf!=0"));
    AX_ELEMENT* apzUvc[2] = {Uvc(0), Uvc(1)};
    // Another dummy that is never followed; after the refused calls the output must be null, so a
    // caller cannot take it for a made surface.
    mox::KxmAttribute* pz = reinterpret_cast<mox::KxmAttribute*>(1);
    EXPECT_EQ(99, sp_CreateFilletAdjacentSurface(nullptr, 0, pzNew.get(), nullptr, apzUvc, 1, &pz));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzIntCrv != 0 && apzAdjacentUvc != 0"));
    EXPECT_EQ(99, sp_CreateFilletAdjacentSurface(pzCrv, 0, nullptr, nullptr, apzUvc, 1, &pz));
    EXPECT_EQ(pz, nullptr);
    // The one counted is pzAdj from the start of the test.
    EXPECT_EQ(Count(SP_ATTR_FILLET_ADJACENT_SURFACE), 1) << "refused before anything was made";
}

} // namespace
