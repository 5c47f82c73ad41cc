/*
 * Checks the thin entries against the functions they forward to: the curve evaluation against
 * nwGtPtVc, the two recognition entries on a planar surface.
 */
#include "nurbs/analysis/na_eval_entries.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natest;

namespace {

class EvalEntriesTest : public ProjectionTest {};

} // namespace

TEST_F(EvalEntriesTest, CurveEvaluationBuildsTheFormAndWritesWhatIsAsked)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    // The curve must start without the form, or the check after the first call would prove
    // nothing.
    ASSERT_EQ(nullptr, c->plcurv);
    double P[3], D1[3] = {-5, -5, -5}, D2[3] = {-5, -5, -5}, R[3], R1[3], R2[3];
    ASSERT_EQ(0, nwCvPVc2(&kTol, 0, 0.3, c.get(), P, D1, D2));
    EXPECT_NE(nullptr, c->plcurv);
    // With reqflg 0 the derivative arrays are passed but not requested, so the -5 put there
    // beforehand has to survive.
    EXPECT_EQ(-5, D1[0]);
    EXPECT_EQ(-5, D2[0]);
    ASSERT_EQ(0, nwCvPVc2(&kTol, 2, 0.3, c.get(), P, D1, D2));
    ASSERT_EQ(0, nwGtPtVc(&kTol, 2, 0.3, c.get(), R, R1, R2));
    ExpectNear3({R[0], R[1], R[2]}, P, 1e-12);
    ExpectNear3({R1[0], R1[1], R1[2]}, D1, 1e-12);
    ExpectNear3({R2[0], R2[1], R2[2]}, D2, 1e-12);
    EXPECT_NE(0, nwCvPVc2(&kTol, 0, 0.3, nullptr, P, D1, D2));
}

TEST_F(EvalEntriesTest, RecognitionEntriesTryEveryKind)
{
    // The rectangle without its form: recognised as a plane by both entries,
    // the same as the dispatch with every kind tried.
    for (int iEntry = 0; iEntry < 2; ++iEntry) {
        SurfacePtr s = Plane(false);
        // The type starts at -2 so that a call which succeeds without writing it cannot pass for a
        // plane.
        int iType = -2, iDir = -2, iNrm = -2;
        void* pForm = nullptr;
        const int iRet = iEntry == 0 ? nfApNfAn(&kTol, 1e-6, s.get(), &iType, &pForm, &iDir, &iNrm)
                                     : nfApNfAn2(&kTol, 1e-6, s.get(), 0, &iType, &pForm, &iDir, &iNrm);
        ASSERT_EQ(0, iRet) << iEntry;
        EXPECT_EQ(NF_TYPE_PLANE, iType) << iEntry;
        EXPECT_NE(nullptr, pForm) << iEntry;
        // The form is handed to the caller, so each round frees its own.
        nfFreGeo(&pForm);
    }
    int iType = 0;
    EXPECT_NE(0, nfApNfAn(&kTol, 1e-6, nullptr, &iType, nullptr, nullptr, nullptr));
}
