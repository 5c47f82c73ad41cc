// Test support of the surface recalculations: faces whose surface a
// rectangular refit changes in known ways, and the messages of a run.
//
//   NewBumpFace(h)  the face over the whole bicubic patch on [0, 4] x
//                   [0, 3] whose boundary lies in z = 0 and whose four
//                   inner control points rise to h: the centre (2, 1.5)
//                   stands 9/16 h high, the four sides are straight lines
//                   in z = 0. A refit to the sides alone is the plane z = 0.
//   Messages        the texts the kernel showed since the fixture began
//                   (or since the last ClearMessages).
#ifndef RECALC_SURFACE_TEST_SUPPORT_H
#define RECALC_SURFACE_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace recalctest {

class RecalcSurfaceFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-9));
        Sink() = &m_vMessage;
        m_pfOld = ax_SetMessageCallback(&Collect);
    }
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfOld);
        Sink() = nullptr;
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }

    static geotest::SurfacePtr BumpPatch(double h)
    {
        std::vector<double> v;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool bInner = (i == 1 || i == 2) && (j == 1 || j == 2);
                v.insert(v.end(), {4.0 * i / 3, 1.0 * j, bInner ? h : 0.0, 1.0});
            }
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return geotest::SurfacePtr(pz);
    }

    AX_ELEMENT* NewBumpFace(double h)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({4, 0, 0}), b.AddVertex({4, 3, 0}),
                            b.AddVertex({0, 3, 0})};
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, BumpPatch(h),
                                        {{e[0], 1, {0, 0}, {1, 0}, 1},
                                         {e[1], 1, {1, 0}, {1, 1}, 4},
                                         {e[2], 1, {1, 1}, {0, 1}, 2},
                                         {e[3], 1, {0, 1}, {0, 0}, 3}});
    }

    // The face's surface at the middle of its parameter range.
    static std::array<double, 3> MidPoint(AX_ELEMENT* pFace)
    {
        const NF_SURFACE* pz = fptest::SurfaceOf(pFace);
        const double u = 0.5 * (pz->uknot[pz->uord - 1] + pz->uknot[pz->ucpnt]);
        const double v = 0.5 * (pz->vknot[pz->vord - 1] + pz->vknot[pz->vcpnt]);
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::array<double, 3> p = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p.data(), nullptr, nullptr));
        return p;
    }

    // Control points, orders and knots the same.
    static bool SameSurface(const NF_SURFACE* a, const NF_SURFACE* b)
    {
        if (a->uord != b->uord || a->vord != b->vord || a->ucpnt != b->ucpnt || a->vcpnt != b->vcpnt)
            return false;
        const int n = a->ucpnt * a->vcpnt * 4;
        return std::equal(a->cpnt, a->cpnt + n, b->cpnt) &&
               std::equal(a->uknot, a->uknot + a->ucpnt + a->uord, b->uknot) &&
               std::equal(a->vknot, a->vknot + a->vcpnt + a->vord, b->vknot);
    }

    // Messages that contain the text.
    int CountMessages(const std::string& sPart) const
    {
        return static_cast<int>(std::count_if(m_vMessage.begin(), m_vMessage.end(),
                                              [&](const std::string& s) { return s.find(sPart) != std::string::npos; }));
    }
    void ClearMessages() { m_vMessage.clear(); }

    std::vector<std::string> m_vMessage;

private:
    static std::vector<std::string>*& Sink()
    {
        static std::vector<std::string>* p = nullptr;
        return p;
    }
    static int Collect(int, int, const char* acText)
    {
        if (Sink() != nullptr)
            Sink()->push_back(acText);
        return 0;
    }
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
};

} // namespace recalctest

#endif
