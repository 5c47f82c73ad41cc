// UV curves of a set of fixture faces made in one call, on one thread and
// on a team: every UV curve lies on its edge within the fit tolerance, the
// loops close and run the right way round, and the team's curves are the
// one thread's curves, control point for control point.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

class UvCurvesOnFacesThreadTest : public uvtest::UvFaceFixture {
protected:
    void TearDown() override
    {
        ax_SetNumThreads(0);
        UvFaceFixture::TearDown();
    }

    // The plane z = 0 over [0, 4] x [0, 4] with the square hole
    // [1, 2] x [1, 3]: the outer loop counter-clockwise, the inner one
    // clockwise.
    void NewPlaneWithHole()
    {
        std::vector<rectest::PatchPoint> v;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({4.0 * i, 4.0 * j, 0.0, 1.0});
        NF_SURFACE* pz = rectest::MakePatchSurface(2, 2, 2, 2, v, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0, 0,
                                                   0, -1);
        const std::vector<P3> vP = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                    {1, 1, 0}, {1, 3, 0}, {2, 3, 0}, {2, 1, 0}};
        std::vector<uvtest::EdgeDef> vE;
        for (int k = 0; k < 4; ++k)
            vE.push_back({k, (k + 1) % 4, uvtest::Line(vP[k], vP[(k + 1) % 4])});
        for (int k = 0; k < 4; ++k)
            vE.push_back({4 + k, 4 + (k + 1) % 4, uvtest::Line(vP[4 + k], vP[4 + (k + 1) % 4])});
        NewFace(pz, vP, vE, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}});
    }

    // Every fixture face, its expected signed UV area of the outer loop.
    void MakeFaces()
    {
        const double r = 2.0, h = 3.0;
        auto Keep = [&](double dArea) {
            m_vFace.push_back(m_pFace);
            m_vdArea.push_back(dArea);
        };
        NewCylinderFace(r, h);
        Keep(2 * (2 * PI * h));
        NewHalfSphereFace(r);
        Keep(2 * (2 * PI * 0.5 * PI));
        NewFace(uvtest::FullTorus(3.0, 1.0), {{4.0, 0, 0}},
                {{0, 0, uvtest::Circle(4.0, 0)}, {0, 0, uvtest::TubeCircle(3.0, 1.0)}},
                {{{0, 1}, {1, 1}, {0, -1}, {1, -1}}});
        Keep(2 * (2 * PI) * (2 * PI));
        for (rectest::PatchKind e : {rectest::PatchKind::Cylinder, rectest::PatchKind::Cone, rectest::PatchKind::Sphere,
                                     rectest::PatchKind::Torus, rectest::PatchKind::Nurbs}) {
            _AX_BODY* pzBody = NewPatchBody(e);
            m_pFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0);
            RemoveUv(m_pFace);
            Keep(2.0);
        }
        NewPlaneWithHole();
        // The outer square maps onto the unit square of (u, v).
        Keep(2.0);
    }

    const NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace) const
    {
        return axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }

    // The 2D control points of every UV curve of the faces, in order.
    std::vector<double> Controls() const
    {
        std::vector<double> v;
        for (AX_ELEMENT* pFace : m_vFace)
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                    const NW_CURVE* pz = Curve2DOf(pUvc);
                    if (pz == nullptr) {
                        v.push_back(NAN);
                        continue;
                    }
                    for (int32_t k = 0; k < pz->ncpnt; ++k) {
                        double ad[4] = {0, 0, 0, 1};
                        EXPECT_EQ(0, nwGetXYZW(pz, k, ad));
                        v.insert(v.end(), ad, ad + 4);
                    }
                }
        return v;
    }

    std::vector<AX_ELEMENT*> m_vFace;
    std::vector<double> m_vdArea;
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    const double m_dFitTol = 1e-3;
};

TEST_F(UvCurvesOnFacesThreadTest, FixtureFacesOnOneThreadAndOnATeam)
{
    std::vector<double> vFirst;
    for (int nThread : {1, 4}) {
        SCOPED_TRACE(nThread);
        ax_SetNumThreads(nThread);
        // Fresh faces: a run leaves boundary flags and vertex records that
        // the next one would start from.
        m_vFace.clear();
        m_vdArea.clear();
        MakeFaces();
        for (AX_ELEMENT* pFace : m_vFace)
            RemoveUv(pFace);
        const std::vector<double> vdTol(m_vFace.size(), m_dFitTol);
        std::vector<char> acDone(m_vFace.size(), 9);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, static_cast<int>(m_vFace.size()), m_vFace.data(),
                                             vdTol.data(), acDone.data()));
        const std::vector<double> vControls = Controls();
        if (vFirst.empty())
            vFirst = vControls;
        else
            EXPECT_EQ(vFirst, vControls);
        for (size_t f = 0; f < m_vFace.size(); ++f) {
            SCOPED_TRACE(f);
            AX_ELEMENT* pFace = m_vFace[f];
            EXPECT_EQ(1, acDone[f]);
            EXPECT_TRUE(HasUv(pFace));
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                    const double d = MaxImageGap(pUvc, SurfaceOf(pFace));
                    EXPECT_GE(d, 0.0);
                    EXPECT_LE(d, m_dFitTol);
                }
            // Closed: nothing left for the gap closing to move.
            EXPECT_EQ(0, ax_cluvfc2(pFace, 1));
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
            for (AX_ELEMENT* pLoop : vLoop)
                EXPECT_LE(LoopGap(pLoop), 1e-6);
            // Oriented: the outer loop counter-clockwise with the face's
            // area, nothing to turn.
            double dArea = 0.0;
            ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, vLoop.at(0), &dArea));
            EXPECT_NEAR(m_vdArea[f], dArea, 1e-3 * m_vdArea[f]);
            if (vLoop.size() > 1) {
                // The hole (2 of the plane's 16) clockwise.
                ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, vLoop.at(1), &dArea));
                EXPECT_NEAR(-2.0 * 2.0 / 16.0, dArea, 1e-9);
            }
            int nReversed = -1;
            EXPECT_EQ(0, ax_AdjustLoopDirection(pFace, AX_LOOPDIR_FLIP_TFACE, &nReversed));
            EXPECT_EQ(0, nReversed);
        }
    }
}

} // namespace
