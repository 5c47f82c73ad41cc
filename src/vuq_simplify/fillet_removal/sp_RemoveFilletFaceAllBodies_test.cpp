// The removal entries on whole bodies built by the B-rep factory, judged by
// what they leave: counts, one closed and consistently oriented shell, the
// volume, and no fillet attribute left. The filleted box [0, 2] x [0, 1]^2
// (its edge y = z = 1 rounded) must come back as the sharp box, through
// every entry and in either way, whichever body is current; a body without
// fillets must come back as it was.
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/fillet_intersection/ArchedTopTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_removal/RoundedBarTestSupport.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const double kMeshTol[2] = {0.0005, 5.0};

using rmfillet::L;

struct Shape {
    int nFace, nEdge, nVertex;
    double dVolume;
};

class RemoveFilletBodiesTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        // The intersection curves are format-3 attributes.
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        sp_SetFilletRemovalCheckMask(0);
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemoveFacesFixture::TearDown();
    }
    static AX_ELEMENT* Elm(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }
    static double VolumeOf(_AX_BODY* pzBody)
    {
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(kMeshTol, Elm(pzBody), &dVolume, nullptr));
        return dVolume;
    }
    // The working marks are counted before the volume's mesh adds its own
    // vertex-surface gap and self-intersection marks; a run must not leave
    // more of those than mBefore had.
    static void ExpectShape(_AX_BODY* pzBody, const Shape& z, double dVolumeTol,
                            const std::map<int, int>* pmBefore = nullptr)
    {
        std::map<int, int> mAttr = rmtest::AttributeTypes(pzBody);
        for (int iType : {501, 502, 503, 505, 1000073, 1000074, 30009, 30010, 30011, 30012, 3, 1000048, 523})
            EXPECT_EQ(0, mAttr[iType]) << "attribute type " << iType;
        if (pmBefore != nullptr)
            for (int iType : {1000003, 1000045}) {
                const auto it = pmBefore->find(iType);
                EXPECT_LE(mAttr[iType], it == pmBefore->end() ? 0 : it->second) << "attribute type " << iType;
            }
        EXPECT_EQ(z.nFace, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE).size()));
        EXPECT_EQ(z.nEdge, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_EDGE).size()));
        EXPECT_EQ(z.nVertex, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_VERTEX).size()));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        EXPECT_EQ(0, rmtest::FacelessLoops(Elm(pzBody)));
        EXPECT_NEAR(z.dVolume, VolumeOf(pzBody), dVolumeTol);
    }
    // The filleted box, its fillet recognised.
    _AX_BODY* FilletedBox(double dRadius)
    {
        _AX_BODY* pzBody = NewBody();
        EXPECT_NE(nullptr, rmfillet::FilletedBoxBuilder(pzBody).Build(dRadius));
        EXPECT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        AX_ELEMENT* pzFillet = nullptr;
        int nFillet = 0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE)) {
            EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet));
            nFillet += pzFillet != nullptr ? 1 : 0;
        }
        EXPECT_EQ(1, nFillet);
        return pzBody;
    }
};

using Entry = std::function<int(AX_ELEMENT*)>;
struct EntryCase {
    const char* acName;
    Entry fRun;
};
const EntryCase kEntries[] = {
    {"full entry", [](AX_ELEMENT* pz) { return sp_RemoveFilletFaceInBody3(pz, 0.2, 1.0, 20.0, 0, 1, 0); }},
    {"full entry, no curves first",
     [](AX_ELEMENT* pz) { return sp_RemoveFilletFaceInBody3(pz, 0.2, 1.0, 20.0, 0, 0, 0); }},
    {"second entry", [](AX_ELEMENT* pz) { return sp_RemoveFilletFaceInBody2(pz, 0.2, 1.0, 20.0, 0, 0); }},
    {"short entry", [](AX_ELEMENT* pz) { return sp_RemoveFilletFaceInBody(pz, 0.2, 1.0, 20.0, 0); }},
};
const int kWays[] = {0, SP_FILLET_STATUS_FREE_EDGES};

// Every entry, in either way, removes the fillet of the box it is given:
// the short ones create no intersection curves first and must still do
// the work.
TEST_F(RemoveFilletBodiesTest, EveryEntryLeavesTheSharpBox)
{
    for (const EntryCase& e : kEntries) {
        for (const int iWay : kWays) {
            SCOPED_TRACE(std::string(e.acName) + (iWay == 0 ? ", whole body" : ", group trial"));
            _AX_BODY* pzBox = FilletedBox(0.25);
            KspAutoRestoreFilletSwitch zSwitches(false);
            ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
            EXPECT_EQ(0, e.fRun(Elm(pzBox)));
            erClear();
            ExpectShape(pzBox, {6, 12, 8, 2.0}, 0.001);
        }
    }
}

// The full entry on the filleted box, the host stopping the run at any
// poll, with undo on hand and with undo blocked (an open processing log,
// where the box comes back from a copy): a stopped run is a failure that
// leaves the box as it was (counts, ids of its elements and attributes,
// the fillet's record, closed shell, volume); the run the stop does not
// reach leaves the sharp box.
TEST_F(RemoveFilletBodiesTest, AStoppedRemovalLeavesTheFilletedBoxAsItWas)
{
    for (const bool bUndoBlocked : {false, true}) {
        SCOPED_TRACE(bUndoBlocked ? "undo blocked" : "undo on hand");
        sptest::ForEachStop(sptest::StopAt::POLL, [&](int n) {
            _AX_BODY* pzBox = FilletedBox(0.25);
            KspAutoRestoreFilletSwitch zSwitches(false);
            const Shape zBefore{axtest::BrepCount(pzBox, AX_LIST_BODY_FACE),
                                axtest::BrepCount(pzBox, AX_LIST_BODY_EDGE),
                                axtest::BrepCount(pzBox, AX_LIST_BODY_VERTEX), VolumeOf(pzBox)};
            const std::map<int, int> mAttr = rmtest::AttributeTypes(pzBox);
            const auto vIds = sptest::AllIdsOf(pzBox);
            int iRc = -1;
            bool bStopped = false;
            {
                const sptest::ScopedUndoBlock zBlock(bUndoBlocked);
                sptest::ScopedStop zStop(sptest::StopAt::POLL, n);
                iRc = sp_RemoveFilletFaceInBody3(Elm(pzBox), 0.2, 1.0, 20.0, 0, 1, 0);
                bStopped = zStop.Stopped();
            }
            erClear();
            if (bStopped) {
                EXPECT_NE(0, iRc);
                EXPECT_EQ(mAttr, rmtest::AttributeTypes(pzBox));
                EXPECT_EQ(vIds, sptest::AllIdsOf(pzBox));
                EXPECT_EQ(zBefore.nFace, axtest::BrepCount(pzBox, AX_LIST_BODY_FACE));
                EXPECT_EQ(zBefore.nEdge, axtest::BrepCount(pzBox, AX_LIST_BODY_EDGE));
                EXPECT_EQ(zBefore.nVertex, axtest::BrepCount(pzBox, AX_LIST_BODY_VERTEX));
                EXPECT_TRUE(axtest::CheckClosedShell(pzBox));
                EXPECT_NEAR(zBefore.dVolume, VolumeOf(pzBox), 1e-4 * zBefore.dVolume);
            } else {
                EXPECT_EQ(0, iRc);
                ExpectShape(pzBox, {6, 12, 8, 2.0}, 0.001);
            }
            return bStopped;
        });
    }
}

// The given body is the one worked on, also when another body is current:
// that one stays as it was and is still current afterwards.
TEST_F(RemoveFilletBodiesTest, TheGivenBodyIsWorkedOnWhicheverBodyIsCurrent)
{
    for (const int iWay : kWays) {
        SCOPED_TRACE(iWay == 0 ? "whole body" : "group trial");
        _AX_BODY* pzBox = FilletedBox(0.25);
        _AX_BODY* pzOther = NewBody();
        axtest::BrepBodyBuilder b(pzOther);
        axtest::AddCube(b, {5, 5, 5}, 1.0);
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
        EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBox), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        ExpectShape(pzBox, {6, 12, 8, 2.0}, 0.001);
        ExpectShape(pzOther, {6, 12, 8, 1.0}, 1e-9);
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzOther, pzCurrent);
    }
}

// Bodies without fillets: a drilled plate (its hole wall is a closed
// cylinder below the largest fillet radius) and the box whose edge is
// rounded by a narrow quarter ellipse (semi-axes 1e-4 and 3e-4 or 1.1e-4),
// tangent to both faces but no arc, however small the scale it is judged
// at. Every entry, in either way, leaves them as they were: the hole wall
// one face, the narrow rounding in place.
TEST_F(RemoveFilletBodiesTest, ABodyWithoutFilletsComesBackAsItWas)
{
    const double r = 0.3, fy = 1e-4, fz = 3e-4;
    struct Case {
        const char* acName;
        std::function<bool(_AX_BODY*)> fBuild;
        Shape zShape;
        double dVolumeTol;  // the mesh's error on the hole wall
    };
    const Case aCase[] = {
        {"drilled plate", [&](_AX_BODY* pz) { return rmdrill::DrilledPlateBuilder(pz).Build(r) != nullptr; },
         {7, 15, 10, 4.0 - M_PI * r * r}, 0.002},
        {"narrow elliptical rounding",
         [&](_AX_BODY* pz) { return rmfillet::FilletedBoxBuilder(pz).BuildElliptic(fy, fz) != nullptr; },
         {7, 15, 10, 2.0 - (1.0 - M_PI / 4.0) * fy * fz * 2.0}, 1e-6},
        {"narrow rounding a tenth off a circle",
         [&](_AX_BODY* pz) { return rmfillet::FilletedBoxBuilder(pz).BuildElliptic(fy, 1.1 * fy) != nullptr; },
         {7, 15, 10, 2.0 - (1.0 - M_PI / 4.0) * fy * 1.1 * fy * 2.0}, 1e-6},
    };
    for (const Case& c : aCase) {
        for (const EntryCase& e : kEntries) {
            for (const int iWay : kWays) {
                SCOPED_TRACE(std::string(c.acName) + ", " + e.acName + (iWay == 0 ? ", whole body" : ", group trial"));
                _AX_BODY* pzBody = NewBody();
                ASSERT_TRUE(c.fBuild(pzBody));
                ExpectShape(pzBody, c.zShape, c.dVolumeTol);
                ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
                erClear();
                KspAutoRestoreFilletSwitch zSwitches(false);
                ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
                EXPECT_EQ(0, e.fRun(Elm(pzBody)));
                erClear();
                ExpectShape(pzBody, c.zShape, c.dVolumeTol);
            }
        }
    }
}

// Fillets narrower than the model tolerance (0.01), down to arcs shorter
// than the fitting tolerance: the sharp box that replaces them has plane
// faces only, so its volume is 2 to the mesh's exactness, through every
// entry in either way, whether the thread has NURBS tolerances of its own
// or holds the model's (as under a conversion). A top tilted by the
// rounding's width (volume 2 - f) is no answer, nor is a rounded box left
// as it was: at 1e-3, as wide as the fitting tolerance, the group trial
// was refused.
TEST_F(RemoveFilletBodiesTest, ANarrowFilletGivesTheExactSharpBox)
{
    double adModel[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adModel));
    for (const bool bModelOnThread : {false, true}) {
        for (const double f : {1e-3, 1e-4, 1e-5}) {
            for (const EntryCase& e : kEntries) {
                for (const int iWay : kWays) {
                    SCOPED_TRACE(std::to_string(f) + ", " + e.acName + (iWay == 0 ? ", whole body" : ", group trial") +
                                 (bModelOnThread ? ", the model's tolerances on the thread" : ""));
                    gmThreadTolerances zThread;
                    if (bModelOnThread) {
                        ASSERT_TRUE(zThread.Set(adModel));
                    }
                    _AX_BODY* pzBox = FilletedBox(f);
                    KspAutoRestoreFilletSwitch zSwitches(false);
                    ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
                    const auto Thread = [] {
                        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
                        return std::vector<double>{pz->zTol.pnttol, pz->zTol.undflw, pz->zTol.fittol, pz->prmtol,
                                                   pz->zerotol,     pz->poletol,     pz->seamtol,
                                                   zbGetProjectionSettings()->tol};
                    };
                    const std::vector<double> vThreadBefore = Thread();
                    EXPECT_EQ(0, e.fRun(Elm(pzBox)));
                    erClear();
                    EXPECT_EQ(vThreadBefore, Thread()) << "the thread's tolerances";
                    ExpectShape(pzBox, {6, 12, 8, 2.0}, 1e-9);
                }
            }
        }
    }
}

// Narrow fillets where the merge distance (model tolerance 0, here 0.04)
// is more than ten times the fitting tolerance: the filling merges the
// corners the rounding leaves at the box's ends, and the vertex kept must
// go where the three planes meet. Left up to a tenth of the merge distance
// off the top, it tilted the top (volume 1.999, or no volume at all) or
// the group trial was refused.
TEST_F(RemoveFilletBodiesTest, ANarrowFilletUnderAWideMergeDistanceGivesTheExactSharpBox)
{
    for (const double f : {1.5e-3, 3e-3}) {
        for (const EntryCase& e : kEntries) {
            for (const int iWay : kWays) {
                SCOPED_TRACE(std::to_string(f) + ", " + e.acName + (iWay == 0 ? ", whole body" : ", group trial"));
                _AX_BODY* pzBox = nullptr;
                {
                    vuq::KevAutoRestoreTolerance zTolerance(true);
                    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.04));
                    pzBox = FilletedBox(f);
                    KspAutoRestoreFilletSwitch zSwitches(false);
                    ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
                    EXPECT_EQ(0, e.fRun(Elm(pzBox)));
                    erClear();
                }
                ExpectShape(pzBox, {6, 12, 8, 2.0}, 1e-9);
            }
        }
    }
}

// The narrow-fillet removal stopped at its n-th interrupt poll or progress
// report: every way out gives the thread's NURBS tolerances, the ones
// derived from them and the projection tolerance back exactly, whether the
// thread set none or holds the model's; the box stays rounded.
TEST_F(RemoveFilletBodiesTest, AStoppedNarrowFilletRemovalGivesTheThreadsTolerancesBack)
{
    double adModel[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adModel));
    const auto Thread = [] {
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        return std::vector<double>{pz->zTol.pnttol, pz->zTol.undflw, pz->zTol.fittol, pz->prmtol,
                                   pz->zerotol,     pz->poletol,     pz->seamtol,     zbGetProjectionSettings()->tol};
    };
    for (const bool bModelOnThread : {false, true})
        for (const sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
            SCOPED_TRACE(bModelOnThread ? "the model's tolerances on the thread" : "none set");
            gmThreadTolerances zThread;
            if (bModelOnThread) {
                ASSERT_TRUE(zThread.Set(adModel));
            }
            const std::vector<double> vBefore = Thread();
            sptest::ForEachStop(e, [&](int n) {
                _AX_BODY* pzBox = FilletedBox(1e-4);
                KspAutoRestoreFilletSwitch zSwitches(false);
                EXPECT_EQ(0, sp_SetFilletRemovalCheckMask(0));
                bool bStopped = false;
                int iRc = 0;
                {
                    const sptest::ScopedStop zStop(e, n);
                    iRc = sp_RemoveFilletFaceInBody3(Elm(pzBox), 0.2, 1.0, 20.0, 0, 1, 0);
                    bStopped = sptest::ScopedStop::Stopped();
                }
                erClear();
                EXPECT_EQ(vBefore, Thread());
                if (!bStopped) {
                    EXPECT_EQ(0, iRc);
                    return false;
                }
                EXPECT_NE(0, iRc);
                EXPECT_EQ(7, axtest::BrepCount(pzBox, AX_LIST_BODY_FACE));
                return true;
            });
        }
}

// Two mirror-image fillets of radius 0.25 beside an arched top of radius 5
// on the block |y| <= 2, x in [0, 2]: the sharp block comes back in either
// way, F6 E12 V8. Its cross-section is the 4 x 1 rectangle and the circular
// segment of chord 4 above it, 25 asin(2/5) - 2 sqrt(21); each fillet took
// f^2 (cot(t/2) - (pi - t)/2) off it, t = 90 + asin(2/5) degrees the angle
// between wall and arch.
TEST_F(RemoveFilletBodiesTest, TheArchedTopLosesBothFilletsToItsSharpEdges)
{
    const archtop::Profile p;
    const double dSharp = L * (2 * p.w * 1.0 + p.R * p.R * std::asin(p.w / p.R) - p.w * std::sqrt(p.R * p.R - p.w * p.w));
    const double t = 0.5 * M_PI + std::asin(p.w / p.R);
    const double dRounded = dSharp - 2 * L * p.f * p.f * (1.0 / std::tan(0.5 * t) - 0.5 * (M_PI - t));
    for (const int iWay : kWays) {
        SCOPED_TRACE(iWay == 0 ? "whole body" : "group trial");
        _AX_BODY* pzBody = NewBody();
        ASSERT_NE(nullptr, archtop::ArchedTopBuilder(pzBody, p).Build().first);
        EXPECT_NEAR(dRounded, VolumeOf(pzBody), 0.005) << "the fixture";
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        ASSERT_EQ(2, rmtest::AttributeTypes(pzBody)[501]);
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
        EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        ExpectShape(pzBody, {6, 12, 8, dSharp}, 0.003);
    }
}

// The corner of a rounded edge of a body of revolution about z, of radius c
// and rounded by f: the corner square [c - f, c] x [0, f] against the
// quarter disc about (c - f, 0) (bOuter) or about (c + f, 0) of
// [c, c + f] x [0, f], turned about the axis (Pappus).
double RoundingAboutZ(double c, double f, bool bOuter)
{
    const double dSquare = bOuter ? f * (c * c - (c - f) * (c - f)) / 2 : f * ((c + f) * (c + f) - c * c) / 2;
    const double dDisc =
        bOuter ? M_PI * f * f / 4 * (c - f) + f * f * f / 3 : M_PI * f * f / 4 * (c + f) - f * f * f / 3;
    return 2 * M_PI * (dSquare - dDisc);
}

// Closed faces that the removal divides to open them are one closed face
// again afterwards, their split circles and seams joined: the rimmed
// cylinder (R 1, ring 0.25, height 1) is the plain cylinder of height 1.25,
// one wall with its seam and two discs, F3 E3 V2; the washer (R 2, hole
// 0.5, its rim rounded by 0.25, height 1.25) the plain washer, two walls
// with their seams and two annuli, F4 E6 V4; the boss (R 1, height 1) on
// the plate (radius 2, thickness 1), its root and rim rounded by 0.25, the
// plain stepped cylinder F5 E6 V4. The rounded inputs lose to
// a convex round, and gain from a concave one, the corner of f^2 (1 - pi / 4)
// about the axis (Pappus).
TEST_F(RemoveFilletBodiesTest, ClosedFacesOpenedForTheRemovalAreClosedAgain)
{
    const double f = 0.25;
    const auto Rounding = [f](double c, bool bOuter) { return RoundingAboutZ(c, f, bOuter); };
    struct Case {
        const char* acName;
        std::function<bool(_AX_BODY*)> fBuild;
        int nFillet;
        Shape zInput, zResult;
    };
    const Case aCase[] = {
        {"rimmed cylinder",
         [f](_AX_BODY* pz) { return fillettest::RimRingBuilder(pz).Build(1.0, f, 1.0) != nullptr; },
         1,
         {4, 5, 3, M_PI * 1.25 - Rounding(1.0, true)},
         {3, 3, 2, M_PI * 1.25}},
        {"washer",
         [f](_AX_BODY* pz) { return fillettest::WasherBuilder(pz).Build(2.0, 0.5, f, 1.0) != nullptr; },
         1,
         {5, 8, 5, M_PI * (4.0 - 0.25) * 1.25 - Rounding(0.5, false)},
         {4, 6, 4, M_PI * (4.0 - 0.25) * 1.25}},
        {"rounded boss",
         [f](_AX_BODY* pz) { return fillettest::RoundedBossBuilder(pz).Build(2.0, 1.0, f, 1.0) != nullptr; },
         2,
         {7, 10, 6, 5 * M_PI + Rounding(1.0, false) - Rounding(1.0, true)},
         {5, 6, 4, 5 * M_PI}},
    };
    for (const Case& c : aCase) {
        for (const int iWay : kWays) {
            SCOPED_TRACE(std::string(c.acName) + (iWay == 0 ? ", whole body" : ", group trial"));
            _AX_BODY* pzBody = NewBody();
            ASSERT_TRUE(c.fBuild(pzBody));
            ExpectShape(pzBody, c.zInput, 0.01);
            ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
            erClear();
            ASSERT_EQ(c.nFillet, rmtest::AttributeTypes(pzBody)[501]);
            KspAutoRestoreFilletSwitch zSwitches(false);
            ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
            EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
            erClear();
            ExpectShape(pzBody, c.zResult, 0.01);
        }
    }
}

// The same bodies at other sizes, their fillets wider against the body or
// nearer the largest radius asked for, and walls taller than the extension
// the removal gives them: the rimmed cylinder R 2.5, ring 0.4, height 1.5;
// the washer R 3, hole 1, rim 0.3, height 0.8; the boss R 1.5 of height 2
// on the plate of radius 3, rounded by 0.35. Each comes back plain in
// either way.
TEST_F(RemoveFilletBodiesTest, ClosedRoundedBodiesOfOtherSizesComeBackPlain)
{
    struct Case {
        const char* acName;
        std::function<bool(_AX_BODY*)> fBuild;
        int nFillet;
        Shape zInput, zResult;
    };
    const double R = 2.5, f = 0.4, h = 1.5;
    const double Rw = 3.0, rw = 1.0, fw = 0.3, hw = 0.8;
    const double P = 3.0, Rb = 1.5, fb = 0.35, H = 2.0;
    const double dBoss = M_PI * P * P + M_PI * Rb * Rb * H;
    const Case aCase[] = {
        {"rimmed cylinder", [&](_AX_BODY* pz) { return fillettest::RimRingBuilder(pz).Build(R, f, h) != nullptr; },
         1,
         {4, 5, 3, M_PI * R * R * (h + f) - RoundingAboutZ(R, f, true)},
         {3, 3, 2, M_PI * R * R * (h + f)}},
        {"washer", [&](_AX_BODY* pz) { return fillettest::WasherBuilder(pz).Build(Rw, rw, fw, hw) != nullptr; },
         1,
         {5, 8, 5, M_PI * (Rw * Rw - rw * rw) * (hw + fw) - RoundingAboutZ(rw, fw, false)},
         {4, 6, 4, M_PI * (Rw * Rw - rw * rw) * (hw + fw)}},
        {"rounded boss",
         [&](_AX_BODY* pz) { return fillettest::RoundedBossBuilder(pz).Build(P, Rb, fb, H) != nullptr; },
         2,
         {7, 10, 6, dBoss + RoundingAboutZ(Rb, fb, false) - RoundingAboutZ(Rb, fb, true)},
         {5, 6, 4, dBoss}},
    };
    for (const Case& c : aCase) {
        for (const int iWay : kWays) {
            SCOPED_TRACE(std::string(c.acName) + (iWay == 0 ? ", whole body" : ", group trial"));
            _AX_BODY* pzBody = NewBody();
            ASSERT_TRUE(c.fBuild(pzBody));
            ExpectShape(pzBody, c.zInput, 0.03);
            ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
            erClear();
            const std::map<int, int> mBefore = rmtest::AttributeTypes(pzBody);
            ASSERT_EQ(c.nFillet, mBefore.at(501));
            KspAutoRestoreFilletSwitch zSwitches(false);
            ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
            EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
            erClear();
            ExpectShape(pzBody, c.zResult, 0.03, &mBefore);
        }
    }
}

// A bar 1.5 wide and 1.2 high whose edges along x are rounded by fillets of
// different radii: two on opposite edges (0.25 and 0.4), and three, two of
// them sharing the top and two the side y = 1.5 (0.2, 0.3 and 0.45). Every
// fillet goes in either way: the sharp bar F6 E12 V8 of volume 3.6.
TEST_F(RemoveFilletBodiesTest, FilletsOfDifferentRadiiAllGiveWayToTheSharpBar)
{
    const double w = 1.5, h = 1.2;
    struct Case {
        const char* acName;
        roundbar::Radii af;
        int nFillet;
    };
    const Case aCase[] = {
        {"two opposite", {0.25, 0.0, 0.4, 0.0}, 2},
        {"three", {0.2, 0.3, 0.0, 0.45}, 3},
    };
    for (const Case& c : aCase) {
        for (const int iWay : kWays) {
            SCOPED_TRACE(std::string(c.acName) + (iWay == 0 ? ", whole body" : ", group trial"));
            _AX_BODY* pzBody = NewBody();
            roundbar::RoundedBarBuilder(pzBody).Build(w, h, c.af);
            ExpectShape(pzBody, {6 + c.nFillet, 12 + 3 * c.nFillet, 8 + 2 * c.nFillet,
                                 roundbar::RoundedBarBuilder::Volume(w, h, c.af)},
                        0.002);
            ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
            erClear();
            const std::map<int, int> mBefore = rmtest::AttributeTypes(pzBody);
            ASSERT_EQ(c.nFillet, mBefore.at(501));
            KspAutoRestoreFilletSwitch zSwitches(false);
            ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iWay));
            EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
            erClear();
            ExpectShape(pzBody, {6, 12, 8, L * w * h}, 1e-6, &mBefore);
        }
    }
}

} // namespace

namespace {

// The group way with every trial refused: the closed faces that the tuning
// before the trials opened are closed again, and the body is as it was,
// its counts, volume and fillet attributes; only the failed faces' marks
// are new. The rimmed cylinder (R 1.5, ring 0.3, height 1), the washer
// (R 2.5, hole 0.8, rim 0.2, height 1) and the bar with three fillets.
TEST_F(RemoveFilletBodiesTest, RefusedTrialsLeaveClosedRoundedBodiesAsTheyWere)
{
    struct Case {
        const char* acName;
        std::function<bool(_AX_BODY*)> fBuild;
        Shape zInput;
    };
    const roundbar::Radii af = {0.2, 0.3, 0.0, 0.45};
    const Case aCase[] = {
        {"rimmed cylinder", [](_AX_BODY* pz) { return fillettest::RimRingBuilder(pz).Build(1.5, 0.3, 1.0) != nullptr; },
         {4, 5, 3, M_PI * 1.5 * 1.5 * 1.3 - RoundingAboutZ(1.5, 0.3, true)}},
        {"washer",
         [](_AX_BODY* pz) { return fillettest::WasherBuilder(pz).Build(2.5, 0.8, 0.2, 1.0) != nullptr; },
         {5, 8, 5, M_PI * (6.25 - 0.64) * 1.2 - RoundingAboutZ(0.8, 0.2, false)}},
        {"bar with three fillets",
         [&](_AX_BODY* pz) {
             roundbar::RoundedBarBuilder(pz).Build(1.5, 1.2, af);
             return true;
         },
         {9, 21, 14, roundbar::RoundedBarBuilder::Volume(1.5, 1.2, af)}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        ASSERT_TRUE(c.fBuild(pzBody));
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        const std::map<int, int> mBefore = rmtest::AttributeTypes(pzBody);
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(SP_FILLET_STATUS_FREE_EDGES));
        setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
        EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        erClear();
        std::map<int, int> mAfter = rmtest::AttributeTypes(pzBody);
        for (const auto& p : mBefore)
            EXPECT_EQ(p.second, mAfter[p.first]) << "attribute type " << p.first;
        for (int iType : {3, 523, 1000003, 1000045, 1000048, 1000073, 1000074})
            EXPECT_EQ(mBefore.count(iType) != 0 ? mBefore.at(iType) : 0, mAfter[iType]) << "attribute type " << iType;
        EXPECT_EQ(c.zInput.nFace, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE).size()));
        EXPECT_EQ(c.zInput.nEdge, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_EDGE).size()));
        EXPECT_EQ(c.zInput.nVertex, static_cast<int>(axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_VERTEX).size()));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        EXPECT_NEAR(c.zInput.dVolume, VolumeOf(pzBody), 0.01);
    }
}

} // namespace
