/*
 * Asks four threads at once whether two shared surfaces are a tabulated cylinder or a plane, and
 * demands the known answer each time. The main thread builds the surfaces and runs nfStAllF on
 * them before the first thread starts. The workers then only pass them to the judges and count
 * wrong answers, and the count is compared with 0 after the join.
 */
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/analysis/nfApNfTc.h"

#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;

const ZB_TOL kSharedTol = {1e-6, 1e-12, 1e-5};

// An elliptic arc swept obliquely: a tabulated cylinder, and no plane.
SurfacePtr EllipticExtrusion()
{
    // The ellipse has half axes 2 and 1 and runs over 2.5 radians; the sweep leans by 0.5 in x
    // over a height of 3.
    const double c[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, s[3] = {0.5, 0, 3};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvElNb(&kSharedTol, c, u, v, 0, 2.5, &pz));
    CurvePtr arc(pz);
    NF_SURFACE* ps = nullptr;
    EXPECT_EQ(0, nfSweepf(&kSharedTol, arc.get(), s, &ps));
    return SurfacePtr(ps);
}

// A bicubic patch with an inner knot each way, flat in z = 0.
SurfacePtr FlatPatch()
{
    std::vector<evaltest::V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({double(i), double(j) + 0.1 * i, 0, 1});
    return evaltest::MakeSurface(4, 4, 5, 5, v, {0, 0, 0, 0, 1, 2, 2, 2, 2}, {0, 0, 0, 0, 1, 2, 2, 2, 2});
}

// Recognition only reads a surface whose flags were prepared beforehand, so
// threads may share it (run under the thread checker).
TEST(SharedRecognitionThread, PreparedSurfacesAnswerAlikeFromManyThreads)
{
    SurfacePtr zTab = EllipticExtrusion(), zPlane = FlatPatch();
    ASSERT_EQ(0, nfStAllF(&kSharedTol, zTab.get()));
    ASSERT_EQ(0, nfStAllF(&kSharedTol, zPlane.get()));
    // The workers report through this counter and leave the test assertions to the main thread: 4
    // threads times 10 rounds times 3 questions must all come out right.
    std::atomic<int> nWrong{0};
    auto Work = [&] {
        for (int k = 0; k < 10; ++k) {
            int bTab = -1, iDir = -2, bPlane = -1, bNotPlane = -1;
            NF_TABCYL* pzTab = nullptr;
            NF_PLANE* pzPlane = nullptr;
            if (nfApNfTc(&kSharedTol, 1e-5, zTab.get(), &bTab, &pzTab, &iDir) != 0 || bTab != 1 || iDir != 1)
                ++nWrong;
            if (nfApNfPl(&kSharedTol, 1e-5, zPlane.get(), &bPlane, &pzPlane) != 0 || bPlane != 1)
                ++nWrong;
            if (nfApNfPl(&kSharedTol, 1e-5, zTab.get(), &bNotPlane, nullptr) != 0 || bNotPlane != 0)
                ++nWrong;
            // The records are new in each round and belong to the caller, so each round frees its
            // own.
            void* pv = pzTab;
            nfFreGeo(&pv);
            pv = pzPlane;
            nfFreGeo(&pv);
        }
    };
    std::vector<std::thread> v;
    for (int t = 0; t < 4; ++t)
        v.emplace_back(Work);
    for (std::thread& t : v)
        t.join();
    EXPECT_EQ(0, nWrong.load());
}

} // namespace
