// UV-3D curves of the UV curves of curved faces follow their edges, are
// computed once, and drop out of the drift check until they exist.
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

class PrepareUv3dTest : public uvtest::UvFaceFixture {
protected:
    // The face's UV curves without the degenerate ones, which the tests below leave out of their
    // distance checks.
    std::vector<AX_ELEMENT*> Uvcs() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                int bDegen = 0;
                EXPECT_EQ(0, ax_CheckUvcDegen(pUvc, &bDegen));
                if (bDegen == 0)
                    v.push_back(pUvc);
            }
        return v;
    }
    // Reads the stored pointer and computes nothing, so null shows that the curve does not exist
    // yet.
    static NW_CURVE* Uv3dOf(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
        return pz3D;
    }
    // The larger one-sided distance between the two curves.
    double Gap(NW_CURVE* a, NW_CURVE* b) const
    {
        double d1 = -1, d2 = -1;
        EXPECT_EQ(0, gm_CalcDistBetweenTwoNbc(m_adFine, a, b, GM_DIST_MAXIMUM, &d1, nullptr, nullptr, nullptr));
        EXPECT_EQ(0, gm_CalcDistBetweenTwoNbc(m_adFine, b, a, GM_DIST_MAXIMUM, &d2, nullptr, nullptr, nullptr));
        return std::max(d1, d2);
    }
    // Builds the face and its UV curves: 0 is a cylinder, any other number a half sphere. An
    // ASSERT that fails in here ends only this helper, and the calling test runs on.
    void Build(int iFace)
    {
        if (iFace == 0)
            NewCylinderFace(2.0, 3.0);
        else
            NewHalfSphereFace(1.5);
        char cDone = 0;
        double dFit = m_dFitTol;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &m_pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
    }
    // The distance tolerance 1e-3 makes the UV-3D tolerance 1e-5 when the model has none of its
    // own, and the limits in the tests are built on that.
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    const double m_dFitTol = 1e-3;
    // Measurements resolve far below the tolerances measured.
    const double m_adFine[3] = {1e-9, 1e-14, 1e-3};
    QrvErrorLogScope m_zLog;
};

TEST_F(PrepareUv3dTest, ImagesFollowTheEdgesAndAreComputedOnce)
{
    for (int iFace : {0, 1}) {
        SCOPED_TRACE(iFace == 0 ? "cylinder" : "half sphere");
        Build(iFace);
        for (AX_ELEMENT* pUvc : Uvcs()) {
            // The -1 start values show that the check really writes its outputs.
            int iState = -1;
            double dDist = -1;
            ASSERT_EQ(0, ax_CheckDistBetweenUvAndUv3d(m_adTol, m_dFitTol, pUvc, &iState, &dDist));
            // The UV curve has its 2D curve but no 3D image yet, so nothing is compared and the
            // distance is reset to 0.
            EXPECT_EQ(2, iState);
            EXPECT_EQ(0.0, dDist);

            ASSERT_EQ(0, ax_PrepareUV3D(pUvc));
            NW_CURVE* pz = Uv3dOf(pUvc);
            ASSERT_NE(nullptr, pz);
            NW_CURVE* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pzEdge));
            // Allows 2e-3, twice the tolerance with which the 2D curves were fitted.
            EXPECT_LE(Gap(pz, pzEdge), 2 * m_dFitTol);

            NW_CURVE* pzAgain = nullptr;
            ASSERT_EQ(0, ax_PrepareAndGetUV3DPtr(pUvc, &pzAgain));
            EXPECT_EQ(pz, pzAgain); // found, not computed again

            // The third value of m_adFine is also 1e-3, so the fresh curve is computed to the same
            // 1e-5 as the stored one. Two curves within 1e-5 of the same image can be 2e-5 apart.
            ASSERT_EQ(0, ax_CheckDistBetweenUvAndUv3d(m_adFine, m_dFitTol, pUvc, &iState, &dDist));
            EXPECT_EQ(0, iState);
            EXPECT_LE(dDist, 2e-5); // both within 1e-5 of the image
        }
    }
}

TEST_F(PrepareUv3dTest, TheArrayAndFaceFormsMakeTheSameCurvesAsOneByOne)
{
    Build(0);
    const std::vector<AX_ELEMENT*> vUvc = Uvcs();
    ASSERT_EQ(4u, vUvc.size());
    std::vector<NW_CURVE*> vOne;
    for (AX_ELEMENT* pUvc : vUvc) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_PrepareAndGetUV3DPtr(pUvc, &pz));
        // A copy is needed because the pointer leads into the record, and the loop below removes
        // that curve.
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, nwCpyNbs(pz, &pzCopy));
        vOne.push_back(pzCopy);
    }
    const std::vector<std::function<int()>> vForm = {
        [&] { return ax_PrepareUV3DCurves(m_adTol, static_cast<int>(vUvc.size()), const_cast<AX_ELEMENT**>(vUvc.data())); },
        [&] { return ax_PrepareUV3DInFace(m_pFace); }};
    for (const auto& Form : vForm) {
        // Without this removal the forms would find the curves of the previous round and have
        // nothing to compute.
        for (AX_ELEMENT* pUvc : vUvc)
            ASSERT_EQ(0, ax_RemoveUvcUV3DGeometry(pUvc));
        ASSERT_EQ(0, Form());
        for (size_t i = 0; i < vUvc.size(); ++i) {
            ASSERT_NE(nullptr, Uv3dOf(vUvc[i]));
            EXPECT_LE(Gap(Uv3dOf(vUvc[i]), vOne[i]), 1e-9);
        }
    }
    for (NW_CURVE*& pz : vOne)
        nwFreNbs(&pz);
    // A positive count with a null array is refused with code 1.
    EXPECT_EQ(1, ax_PrepareUV3DCurves(m_adTol, 2, nullptr));
}

TEST_F(PrepareUv3dTest, ArrayFormGivesTheSameCurvesOnOneThreadAndOnATeamAndSkipsABadItem)
{
    Build(0);
    std::vector<AX_ELEMENT*> vUvc = Uvcs();
    std::vector<NW_CURVE*> vFirst;
    // One thread has to come first: that round fills vFirst, and the round with four threads
    // compares against it.
    for (int nThread : {1, 4}) {
        SCOPED_TRACE(nThread);
        ax_SetNumThreads(nThread);
        for (AX_ELEMENT* pUvc : vUvc)
            ASSERT_EQ(0, ax_RemoveUvcUV3DGeometry(pUvc));
        // An item that cannot be read is logged and the others still get
        // their curves.
        std::vector<AX_ELEMENT*> vItem = vUvc;
        // The null item goes in second place, so good items stand on both sides of it: with four
        // UV curves the order is u0, null, u1, u2, u3. The results are still read through vUvc,
        // whose indexes do not shift.
        vItem.insert(vItem.begin() + 1, nullptr);
        ASSERT_EQ(0, ax_PrepareUV3DCurves(m_adTol, static_cast<int>(vItem.size()), vItem.data()));
        for (size_t i = 0; i < vUvc.size(); ++i) {
            NW_CURVE* pz = Uv3dOf(vUvc[i]);
            ASSERT_NE(nullptr, pz);
            if (nThread == 1) {
                NW_CURVE* pzCopy = nullptr;
                ASSERT_EQ(0, nwCpyNbs(pz, &pzCopy));
                vFirst.push_back(pzCopy);
            } else {
                // The same computation: the same net.
                ASSERT_EQ(vFirst[i]->ncpnt, pz->ncpnt);
                int32_t nComponent = 0;
                ASSERT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &nComponent));
                // The control points lie in one flat array; 4 components and 9 points would make
                // 36 values.
                const int nValue = nComponent * pz->ncpnt;
                for (int k = 0; k < nValue; ++k)
                    EXPECT_NEAR(vFirst[i]->cpnt[k], pz->cpnt[k], 1e-12);
            }
        }
    }
    // Takes the team size of the last round out of force for the tests that follow.
    ax_SetNumThreads(0);
    for (NW_CURVE*& pz : vFirst)
        nwFreNbs(&pz);
}

TEST_F(PrepareUv3dTest, WithoutItsOwnToleranceTheModelUsesOnePercentOfTheDistanceTolerance)
{
    // Dense points of the 2D curve's image on the surface against the
    // computed curve: within the tolerance the computation was given.
    Build(0);
    AX_ELEMENT* pUvc = Uvcs().front();
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
    NW_CURVE* pzEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pzEdge));
    // 0.0 counts as not set and leads to 1e-5, while 0.05 is used as it stands, which shows that
    // the model's value wins even when it is much coarser.
    for (double dModelTol : {0.0, 0.05}) {
        ax_SetTol4CalculatingUv3dGeometry(ax_GetModel(), dModelTol);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_CalculateUV3DGeometryFromUV(m_adTol, pz2D, pzSurface, &pz));
        ASSERT_NE(nullptr, pz);
        const double dAllowed = dModelTol > 0 ? dModelTol : 1e-5; // 1 % of 1e-3
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        // Evaluates with a tolerance far finer than the deviations measured.
        auto At = [&](const NW_CURVE* pzC, double t, double* p) {
            EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pzC, p, nullptr, nullptr));
        };
        auto Dist = [](const double* p, const double* q) { return std::hypot(std::hypot(p[0] - q[0], p[1] - q[1]), p[2] - q[2]); };
        // The nearest point of the computed curve by dense search, refined
        // by ternary search.
        const double b0 = pz->knot[pz->mord - 1], b1 = pz->knot[pz->ncpnt];
        const int nDense = 2000;
        // The samples are computed once and used again for each of the 201 image points.
        std::vector<std::array<double, 3>> vC(nDense + 1);
        for (int k = 0; k <= nDense; ++k)
            At(pz, b0 + (b1 - b0) * k / nDense, vC[static_cast<size_t>(k)].data());
        double dMax = 0;
        const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
        for (int i = 0; i <= 200; ++i) {
            // Takes a point of the 2D curve and, below, its place on the surface: the exact image
            // that the computed curve has to follow. The nearest point is searched instead of
            // comparing at equal parameters, so only the shape counts.
            const auto uv = PointOf(pz2D, t0 + (t1 - t0) * i / 200);
            double adS[3], c[3], d[3];
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, adS, nullptr, nullptr));
            int kBest = 0;
            for (int k = 1; k <= nDense; ++k)
                if (Dist(adS, vC[static_cast<size_t>(k)].data()) < Dist(adS, vC[static_cast<size_t>(kBest)].data()))
                    kBest = k;
            // The bracket spans one sample step to each side of the best sample and is clamped at
            // the ends; for kBest 0 it is the first step only.
            double lo = b0 + (b1 - b0) * std::max(0, kBest - 1) / nDense;
            double hi = b0 + (b1 - b0) * std::min(nDense, kBest + 1) / nDense;
            // Each pass keeps two thirds of the bracket, so 80 passes shrink it to about 8e-15 of
            // its width.
            for (int it = 0; it < 80; ++it) {
                const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                At(pz, m1, c);
                At(pz, m2, d);
                if (Dist(adS, c) < Dist(adS, d))
                    hi = m2;
                else
                    lo = m1;
            }
            At(pz, 0.5 * (lo + hi), c);
            dMax = std::max(dMax, Dist(adS, c));
        }
        // The two errors can add up. Without a model tolerance the limit is 1.01 * (1e-5 + 1e-5) =
        // 2.02e-5; with 0.05 it is about 0.0505.
        EXPECT_LE(dMax, 1.01 * (dAllowed + 1e-5)) << dModelTol; // the fit, then knot removal
        // Against the edge the fitting error of the 2D curve comes on top: 1.01e-3 in the first
        // round, 0.051 in the second.
        EXPECT_LE(Gap(pz, pzEdge), dAllowed + m_dFitTol);
        // The curve was computed outside the model, so the test owns it.
        nwFreNbs(&pz);
    }
    // A negative value counts as not set, so the 0.05 of the last round no longer applies.
    ax_SetTol4CalculatingUv3dGeometry(ax_GetModel(), -1.0);
}

} // namespace
