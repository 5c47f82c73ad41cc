// The healing driver over its switches: a box, a cylinder and a sphere, each
// built by the kernel's creators in a body of its own, healed together as
// one model by ax_chkswt2 with one switch at a time at 1, 2 and 3, with the
// switches that steps read together and with every switch on. Healing
// returns 0 and leaves each body valid; where the switch keeps the shape,
// every shell is closed and encloses the volume it had, within the error of
// the mesh it is measured by. The switches that change a shape on purpose
// are listed with what they do.
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepListOf;

enum Shape { BOX, CYLINDER, SPHERE, NUM_SHAPE };
const char* const s_aacShape[NUM_SHAPE] = {"box", "cylinder", "sphere"};
const std::vector<Shape> s_veEveryShape = {BOX, CYLINDER, SPHERE};

// The box 1 x 2 x 3 from the origin, the cylinder of radius 1 and height 2
// on the plane z = 0, the sphere of radius 1 about the origin.
const double s_adVolume[NUM_SHAPE] = {6.0, 2.0 * M_PI, 4.0 * M_PI / 3.0};
// Vertices, edges and faces as made.
const std::array<size_t, 3> s_aanCount[NUM_SHAPE] = {{8, 12, 6}, {2, 3, 3}, {2, 3, 1}};

// Meshed coarsely, for speed: a face divided or made analytic meshes
// differently, which moves the measure by up to about 1 %; a lost or moved
// face moves it far more.
const double s_adMeshTol[2] = {0.02, 15.0};
const double VOLUME_TOL = 0.02;

using Switches = std::vector<std::pair<int, int>>;

// What a switch does on purpose to some of the shapes.
enum class Change {
    NONE,
    OPENS,     // faces are cut off, isolated or left without a shell: only validity is judged
    REBUILDS,  // the bodies are made anew: every body of the model is valid
};

struct ShapeChange {
    int iSwitch;
    std::vector<int> viValue;  // empty: every value
    std::vector<Shape> veShape;
    Change eChange;
};

// 49 REMOVE_VOL suppresses the volumes of one face (1: the sphere's) or all
// volumes (2), and so does 22 CREATE_SKIN_GROUP = 2 after making skin
// groups, leaving their faces without shells; 62 COLLAPSE_SKIN_GROUP makes
// every face a skin of its own; 284 AVOID_NARROW_PATCH cuts the faces that
// reach a pole short of it and deletes the cap; 133 VOLUME_TO_BODY = 3 makes
// a body of every volume.
const std::vector<ShapeChange> s_vzShapeChange = {
    {AX_SW_REMOVE_VOL, {1}, {SPHERE}, Change::OPENS},
    {AX_SW_REMOVE_VOL, {2}, s_veEveryShape, Change::OPENS},
    {AX_SW_CREATE_SKIN_GROUP, {2}, {SPHERE}, Change::OPENS},
    {AX_SW_COLLAPSE_SKIN_GROUP, {}, s_veEveryShape, Change::OPENS},
    {AX_SW_AVOID_NARROW_PATCH, {}, {SPHERE}, Change::OPENS},
    {AX_SW_VOLUME_TO_BODY, {3}, s_veEveryShape, Change::REBUILDS},
};

Change ChangeOf(const Switches& vSwitch, Shape e)
{
    Change eChange = Change::NONE;
    for (const auto& s : vSwitch)
        for (const ShapeChange& z : s_vzShapeChange) {
            const bool bValue = z.viValue.empty() ||
                                std::find(z.viValue.begin(), z.viValue.end(), s.second) != z.viValue.end();
            const bool bShape = std::find(z.veShape.begin(), z.veShape.end(), e) != z.veShape.end();
            if (z.iSwitch == s.first && bValue && bShape && z.eChange > eChange)
                eChange = z.eChange;
        }
    return eChange;
}

std::string TraceOf(const Switches& vSwitch)
{
    std::string s;
    for (const auto& z : vSwitch)
        s += (s.empty() ? "" : " ") + std::to_string(z.first) + "=" + std::to_string(z.second);
    return s;
}

// What a run is judged by.
enum class Judge {
    SHAPES,  // the code 0, valid bodies and, unless the switches change them, their shapes
    CODE,    // that healing comes back with a code
};

class HealingSwitchSetTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ax_ClearAllSwitch();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }
    void TearDown() override
    {
        ax_ClearAllSwitch();
        erClear();
        // Bodies that a switch put under assemblies are deleted with them.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        BrepBodyFixture::TearDown();
    }

    // The shapes in a fresh model, each loaded in a body of its own.
    void Build(const std::vector<Shape>& veShape)
    {
        TearDown();
        SetUp();
        for (const Shape e : veShape) {
            _AX_BODY* pzBody = NewBody();
            axtest::BrepBodyBuilder b(pzBody);
            AX_ELEMENT* pzVolume = b.AddVolume();
            if (e == BOX)
                AddBox(pzVolume);
            else if (e == CYLINDER)
                AddCylinder(pzVolume);
            else
                AddSphere(pzVolume);
            EXPECT_EQ(0, ax_SetBodyLoadF(pzBody, 1));
            EXPECT_EQ(0, ax_getidx(reinterpret_cast<AX_ELEMENT*>(pzBody), &m_aiId[e]));
        }
    }

    void AddBox(AX_ELEMENT* pzVolume)
    {
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 3};
        AX_ELEMENT* pzShell = nullptr;
        EXPECT_EQ(0, ax_CreateCuboidInVolume(pzVolume, o, u, v, n, &pzShell));
    }

    // The disc bounded by one closed circle edge, its UV curve computed,
    // extruded along its normal.
    void AddCylinder(AX_ELEMENT* pzVolume)
    {
        vuq::KelBrepFactory f;
        AX_ELEMENT* pzShell = f.CreateShell(pzVolume, nullptr);
        const double adStart[3] = {1, 0, 0};
        AX_ELEMENT* pzVertex = f.CreateVertex(adStart, nullptr);
        geotest::CurvePtr pzCircle = geotest::Arc({0, 0, 0}, 1, 0, 2 * M_PI, 4);
        AX_ELEMENT* pzEdge = f.CreateEdge(pzCircle.get(), pzVertex, pzVertex, nullptr);
        geotest::SurfacePtr pzPlane = geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0});
        ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), NF_TYPE_PLANE));
        const int iDirection = 1, iBoundary = 0;
        AX_ELEMENT* pzDisc =
            f.CreateTrimmedFaceWithPrototype(pzPlane.get(), 1, &pzEdge, &iDirection, &iBoundary, nullptr, nullptr);
        ASSERT_NE(nullptr, pzDisc);
        EXPECT_EQ(0, ax_addtfc(pzDisc, pzShell, 1, nullptr));
        EXPECT_EQ(0, ax_stfcpu(pzDisc));
        AX_ELEMENT* pzTop = nullptr;
        EXPECT_EQ(0, ax_ExtrudePlanarFaceToSolid(pzDisc, 2.0, 0.0, &pzShell, &pzTop));
    }

    // The full-boundary face of the whole sphere: its seam used twice and a
    // degenerate edge at each pole.
    void AddSphere(AX_ELEMENT* pzVolume)
    {
        vuq::KelBrepFactory f;
        AX_ELEMENT* pzShell = f.CreateShell(pzVolume, nullptr);
        geotest::SurfacePtr pzSphere = bftest::Sphere(1.0);
        AX_ELEMENT* pzTSur = f.CreateTSurfaceWithPrototype(pzSphere.get(), nullptr, nullptr);
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pzTSur, &pzFace));
        EXPECT_EQ(0, ax_addtfc(pzFace, pzShell, 1, nullptr));
    }

    AX_ELEMENT* BodyOf(Shape e) const
    {
        for (AX_ELEMENT* p : BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY)) {
            int32_t iId = 0;
            if (ax_getidx(p, &iId) == 0 && iId == m_aiId[e])
                return p;
        }
        return nullptr;
    }

    // Every shell closed by its topology, the flags computed afresh, and
    // closed by the shell check, which also tests its faces for duplicates.
    static bool Closed(AX_ELEMENT* pzBody)
    {
        EXPECT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)));
        EXPECT_EQ(0, ax_CheckShellOpenCloseInBody2(pzBody, AX_SHELL_OPCL_RESET));
        const std::vector<AX_ELEMENT*> vzShell = BrepListOf(pzBody, AX_LIST_BODY_SHELL);
        return !vzShell.empty() && std::all_of(vzShell.begin(), vzShell.end(), [](AX_ELEMENT* pzShell) {
            int iState = -9, iStatus = -9;
            EXPECT_EQ(0, ax_GetShellOpenClose(pzShell, &iState));
            EXPECT_EQ(0, ax_CheckShellStatus(pzShell, 1, 1, &iStatus));
            return iState == 1 && iStatus == 1;
        });
    }

    // What the closed shells enclose.
    static double Volume(AX_ELEMENT* pzBody)
    {
        double dSum = 0.0;
        for (AX_ELEMENT* pzShell : BrepListOf(pzBody, AX_LIST_BODY_SHELL)) {
            double d = 0.0;
            int nTriangle = 0;
            EXPECT_EQ(0, ax_CalculateShellVolume(s_adMeshTol, pzShell, 1, 0, nullptr, &d, &nTriangle, nullptr));
            dSum += d;
        }
        return dSum;
    }

    // The volumes of the shapes as built, measured as healed ones are.
    void MeasureBuilt()
    {
        Build(s_veEveryShape);
        for (const Shape e : s_veEveryShape)
            m_adBuilt[e] = Volume(BodyOf(e));
    }

    // Heals the shapes under the switches and judges each. The shapes share
    // a model and their bodies share ids, so that a lookup which strays out
    // of the body it heals (switch 116 CHECK_ALL_INDEX looks ids up over
    // every body of a model) shows.
    void HealAndJudge(const Switches& vSwitch, Judge eJudge, const std::string& strTrace)
    {
        SCOPED_TRACE(strTrace);
        HealAndJudgeIn(s_veEveryShape, vSwitch, eJudge);
    }
    void HealAndJudge(const Switches& vSwitch, Judge eJudge) { HealAndJudge(vSwitch, eJudge, TraceOf(vSwitch)); }

    void HealAndJudgeIn(const std::vector<Shape>& veShape, const Switches& vSwitch, Judge eJudge)
    {
        Build(veShape);
        for (const auto& z : vSwitch)
            ax_SetSwitch(z.first, z.second);
        const int iRc = ax_chkswt2(0);
        ax_ClearAllSwitch();
        erClear();
        if (eJudge == Judge::CODE)
            return;
        EXPECT_EQ(0, iRc);
        for (const Shape e : veShape) {
            SCOPED_TRACE(s_aacShape[e]);
            const Change eChange = ChangeOf(vSwitch, e);
            if (eChange == Change::REBUILDS) {
                for (AX_ELEMENT* p : BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
                    EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(p), false));
                continue;
            }
            AX_ELEMENT* pzBody = BodyOf(e);
            ASSERT_NE(nullptr, pzBody) << "body gone";
            // Part-wise healing (202 PART_WISE_CNV = 1) saves each healed
            // body away: it is read back.
            int iLoaded = 0;
            EXPECT_EQ(0, ax_GetBodyLoadF(reinterpret_cast<_AX_BODY*>(pzBody), &iLoaded));
            if (iLoaded != 1) {
                EXPECT_EQ(0, ax_LoadBodyData2(reinterpret_cast<_AX_BODY*>(pzBody), 1));
            }
            EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(pzBody), false));
            if (eChange == Change::OPENS)
                continue;
            EXPECT_TRUE(Closed(pzBody));
            EXPECT_NEAR(m_adBuilt[e], Volume(pzBody), VOLUME_TOL * m_adBuilt[e]);
        }
    }

    double m_adTol[3] = {0, 0, 0};
    int32_t m_aiId[NUM_SHAPE] = {0, 0, 0};
    double m_adBuilt[NUM_SHAPE] = {0, 0, 0};
};

// The shapes are what they claim: their counts, closed shells and the
// volumes worked by hand.
TEST_F(HealingSwitchSetTest, ShapesAreClosedWithTheirVolumes)
{
    Build(s_veEveryShape);
    for (const Shape e : s_veEveryShape) {
        SCOPED_TRACE(s_aacShape[e]);
        AX_ELEMENT* pzBody = BodyOf(e);
        ASSERT_NE(nullptr, pzBody);
        const std::array<size_t, 3> an = {BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size(),
                                          BrepListOf(pzBody, AX_LIST_BODY_EDGE).size(),
                                          BrepListOf(pzBody, AX_LIST_BODY_FACE).size()};
        EXPECT_EQ(s_aanCount[e], an);
        EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(pzBody), false));
        EXPECT_TRUE(Closed(pzBody));
        EXPECT_NEAR(s_adVolume[e], Volume(pzBody), VOLUME_TOL * s_adVolume[e]);
    }
}

class HealingEachSwitchTest : public HealingSwitchSetTest, public ::testing::WithParamInterface<int> {};

// No switch, then every switch alone at the value.
TEST_P(HealingEachSwitchTest, KeepsTheShapes)
{
    MeasureBuilt();
    HealAndJudge({}, Judge::SHAPES);
    for (int iSwitch = 0; iSwitch < ax_GetNumSwitch(); ++iSwitch)
        HealAndJudge({{iSwitch, GetParam()}}, Judge::SHAPES);
}

INSTANTIATE_TEST_SUITE_P(Values, HealingEachSwitchTest, ::testing::Values(1, 2, 3));

// The switches that steps read together: the sliver test through the 3D
// images of the UV curves (196 USE_UV3D_IN_HEALING with 197 NOT_KEEP_UV3D,
// which drops each image after it was measured) in the removal of acute
// portions (250 REMOVE_ACUTE_PORTION) and the update of volume tolerances
// (71 UPDATE_VOL_TOL), at each value; the loop topology rebuilt (13
// CREATE_TOPOLOGY) after the stitching before healing (84 STITCH_FREE_EDGE
// = 3), which divides the sphere into faces with pole edges of their own.
// Then every switch on at once, under which shapes change on purpose and a
// refusal is an answer too (switches 200 and 203 at 1 ask for an output
// version no body is saved in): healing comes back with a code.
TEST_F(HealingSwitchSetTest, SwitchesReadTogether)
{
    MeasureBuilt();
    for (const int iValue : {1, 2, 3}) {
        HealAndJudge({{AX_SW_USE_UV3D_IN_HEALING, iValue},
                      {AX_SW_NOT_KEEP_UV3D, iValue},
                      {AX_SW_REMOVE_ACUTE_PORTION, iValue}},
                     Judge::SHAPES);
        HealAndJudge(
            {{AX_SW_UPDATE_VOL_TOL, iValue}, {AX_SW_USE_UV3D_IN_HEALING, iValue}, {AX_SW_NOT_KEEP_UV3D, iValue}},
            Judge::SHAPES);
        HealAndJudge({{AX_SW_STITCH_FREE_EDGE, 3}, {AX_SW_CREATE_TOPOLOGY, iValue}}, Judge::SHAPES);
        Switches vEvery;
        for (int iSwitch = 0; iSwitch < ax_GetNumSwitch(); ++iSwitch)
            vEvery.push_back({iSwitch, iValue});
        HealAndJudge(vEvery, Judge::CODE, "every switch " + std::to_string(iValue));
    }
}

// Every switch at once, at 1 and at 3, but for the output versions (200 to
// 204), the extended assembly (275) and 304, on the box alone. The
// switches that take a closed shell apart on purpose are left out first:
// 62 COLLAPSE_SKIN_GROUP makes every face isolated (at 3, with a shell of
// its own), 78 COPY_SUR_SHOW with 45 ISOSUR_TO_FACE copies every trimmed
// surface and makes a face of each copy, 93 COPY_CRV_SHOW with 104
// SEPARATE_WFG copies the curves and moves them to a body of their own;
// with the rest, healing keeps the box one closed body with its counts.
// Then 62 alone at 1 and 3 gives exactly the isolated faces it asks for.
TEST_F(HealingSwitchSetTest, EverySwitchKeepsTheBoxButThoseThatTakeItApart)
{
    const std::vector<int> viLeftOut = {200, 201, 202, 203, 204, 275, 304};
    const std::vector<int> viApart = {AX_SW_COLLAPSE_SKIN_GROUP, AX_SW_COPY_SUR_SHOW, AX_SW_ISOSUR_TO_FACE,
                                      AX_SW_COPY_CRV_SHOW, AX_SW_SEPARATE_WFG};
    const auto Has = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
    const auto Counts = [](AX_ELEMENT* pzBody) {
        return std::array<size_t, 4>{BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size(),
                                     BrepListOf(pzBody, AX_LIST_BODY_EDGE).size(),
                                     BrepListOf(pzBody, AX_LIST_BODY_FACE).size(),
                                     BrepListOf(pzBody, AX_LIST_BODY_SHELL).size()};
    };
    const auto Heal = [&](const Switches& vSwitch) {
        Build({BOX});
        for (const auto& z : vSwitch)
            ax_SetSwitch(z.first, z.second);
        EXPECT_EQ(0, ax_chkswt2(0));
        ax_ClearAllSwitch();
        erClear();
        const std::vector<AX_ELEMENT*> vzBody = BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
        EXPECT_EQ(1u, vzBody.size());
        return vzBody.empty() ? nullptr : vzBody.front();
    };
    for (const int iValue : {1, 3}) {
        SCOPED_TRACE(iValue);
        Switches vEvery;
        for (int iSwitch = 0; iSwitch < ax_GetNumSwitch(); ++iSwitch)
            if (!Has(viLeftOut, iSwitch) && !Has(viApart, iSwitch))
                vEvery.push_back({iSwitch, iValue});
        AX_ELEMENT* pzBody = Heal(vEvery);
        ASSERT_NE(nullptr, pzBody);
        EXPECT_EQ((std::array<size_t, 4>{8, 12, 6, 1}), Counts(pzBody));
        EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(pzBody), false));
        EXPECT_TRUE(Closed(pzBody));
        EXPECT_NEAR(6.0, Volume(pzBody), VOLUME_TOL * 6.0);

        pzBody = Heal({{AX_SW_COLLAPSE_SKIN_GROUP, iValue}});
        ASSERT_NE(nullptr, pzBody);
        // Four edges and vertices a face; at 3 (bit value 2) a shell each.
        EXPECT_EQ((std::array<size_t, 4>{24, 24, 6, iValue == 3 ? 6u : 0u}), Counts(pzBody));
        EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(pzBody), false));
    }
}

// The bodies of a model number their elements each from 1, so the shapes
// share ids, and switch 116 CHECK_ALL_INDEX has id lookups search every body
// in list order. Steps that find their own elements again by id look in the
// body they heal: rebuilding the loop topology (13 CREATE_TOPOLOGY),
// trimming base surfaces (12 TRIM_SURFACE, 82 DIVIDE_CLOSED_SURFACE = 3) and
// cutting faces at poles (284 AVOID_NARROW_PATCH) leave the other shapes
// whole.
TEST_F(HealingSwitchSetTest, LookupsByIdStayInTheHealedBody)
{
    MeasureBuilt();
    const Switches vStep = {{AX_SW_CREATE_TOPOLOGY, 2}, {AX_SW_CREATE_TOPOLOGY, 3}, {AX_SW_TRIM_SURFACE, 1},
                            {AX_SW_TRIM_SURFACE, 3},    {AX_SW_DIVIDE_CLOSED_SURFACE, 3}, {AX_SW_AVOID_NARROW_PATCH, 1}};
    for (const auto& z : vStep)
        HealAndJudge({z, {AX_SW_CHECK_ALL_INDEX, 1}}, Judge::SHAPES);
}

}  // namespace
