/*
 * Builds bodies with the topology creators and checks what arrives in the object model: lists,
 * ids, locks, display properties, uv geometry, return codes. One group of tests assembles a unit
 * cube from nothing, once through ids and once through handles, and must get the same closed body
 * both ways. The second group starts from a ready cube and tries single creators on its first
 * surface, edge, face or volume, mostly comparing counts or ids taken before a call with those
 * after it. The creators work on the current body, so a test that takes it away has to set it
 * again. Tests that provoke failures call erClear before they end.
 */
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"

#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepCount;
using axtest::BrepHandleOf;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;
using axtest::BrepPoint3;

// An RGB colour id in whole percents: 100 + r * 10201 + g * 101 + b.
constexpr int kColorId = 100 + 50 * 10201 + 20 * 101 + 10;

// Reads "$Color" back as a legacy id, so a test can compare it with the id it passed in. The
// result is -1 when the handle is no such element or carries no colour, which is also how a
// default colour shows up, since that one is not stored. A failing conversion is reported here but
// does not stop the calling test.
int LegacyColorOf(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<mox::KxmElement> pz = BrepObjectOf<mox::KxmElement>(p);
    mox::KxmMaterialColor* pzColor = nullptr;
    if (pz.IsNull() || !pz->GetMaterialColorProperty("$Color", &pzColor) || pzColor == nullptr)
        return -1;
    int iId = -1;
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(pzColor->GetValue(), &iId));
    return iId;
}

// The caller picks the value that stands for a missing property. The handle must be an existing
// element, as the smart pointer is used without a null test.
int IntPropertyOf(AX_ELEMENT* p, const char* acKey, int iAbsent)
{
    int32_t i = iAbsent;
    if (!BrepObjectOf<mox::KxmElement>(p)->GetIntegerProperty(acKey, &i))
        return iAbsent;
    return i;
}

// The handle is read directly as the object's header, where the lock state is kept. A locked
// element is one that no list has taken yet.
bool IsLocked(AX_ELEMENT* p)
{
    return reinterpret_cast<mox::KxmObjectHeader*>(p)->IsLocked();
}

BrepPoint3 Minus(const BrepPoint3& a, const BrepPoint3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// (u, v) of a point of the plane o + u du + v dv (du, dv orthogonal).
std::array<double, 2> UvOf(const BrepPoint3& o, const BrepPoint3& du, const BrepPoint3& dv, const BrepPoint3& p)
{
    // Projects p - o on both directions and divides by their squared lengths, so o gives (0, 0), o
    // + du gives (1, 0) and o + dv gives (0, 1). With directions that are not orthogonal the two
    // projections would mix and the result would be wrong.
    auto dot = [](const BrepPoint3& a, const BrepPoint3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const BrepPoint3 d = Minus(p, o);
    return {dot(d, du) / dot(du, du), dot(d, dv) / dot(dv, dv)};
}

// The unit cube built the way a record reader builds it: vertices and
// edges first (ids 1..8, 1..12), then per face its trimmed surface (id =
// face id), the volume, the shell, the faces with their t-faces, loops and
// uv-curves. bIdForm picks the id form or the handle form of the creators.
class TopologyBuilder {
public:
    TopologyBuilder(_AX_BODY* pzBody, bool bIdForm) : m_pzBody(pzBody), m_bIdForm(bIdForm), m_zBuilder(pzBody) {}

    // Owners are made before what they own, because the id form finds them by looking them up. A
    // failed ASSERT leaves just the function it stands in, so the caller has to ask
    // HasFatalFailure before it uses the members.
    void Build()
    {
        AX_ELEMENT* v[8];
        // Corners 0 to 3 go round the square at z = 0 as (0,0), (1,0), (1,1), (0,1), and 4 to 7
        // repeat them at z = 1. For i = 6, i % 4 is 2, which gives (1, 1, 1).
        for (int i = 0; i < 8; ++i) {
            const double x = (i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0;
            const double y = (i % 4 >= 2) ? 1.0 : 0.0;
            v[i] = m_zBuilder.AddVertex({x, y, i >= 4 ? 1.0 : 0.0});
        }
        // Edges 0 to 3 form the bottom ring, and the modulo closes it: edge 3 runs from corner 3
        // back to corner 0. Edges 4 to 7 do the same at the top, and edges 8 to 11 run upwards
        // from corner i to corner 4 + i. The use table below depends on this numbering and on
        // these directions.
        for (int i = 0; i < 4; ++i)
            m_apzEdge[i] = m_zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]);
        for (int i = 0; i < 4; ++i)
            m_apzEdge[4 + i] = m_zBuilder.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        for (int i = 0; i < 4; ++i)
            m_apzEdge[8 + i] = m_zBuilder.AddLineEdge(v[i], v[4 + i]);

        // The volume comes first, since ax_addshl(1, ...) searches for the volume with id 1. The
        // layer 3 given here differs from the 2 of the surfaces and the 7 of the faces, so a layer
        // stored on the wrong element shows up in the checks.
        if (m_bIdForm) {
            ASSERT_EQ(0, ax_addvol(BrepIdOf(m_pzBody), 1, 3, 1, 1, kColorId, 0.001, 0.01, "VOL", &m_pzVolume));
            ASSERT_EQ(0, ax_addshl(1, 1, 1, &m_pzShell));
        } else {
            AX_MATERIAL_COLOR zColor{};
            ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(kColorId, 0, &zColor));
            ASSERT_EQ(0, ax_addvol3(m_pzBody, 1, 3, 1, 1, zColor, 0.001, 0.01, "VOL", &m_pzVolume));
            ASSERT_EQ(0, ax_addshl2(m_pzVolume, 1, 1, &m_pzShell));
        }
        // One row per face, as pairs of edge index and direction in loop order. Each edge occurs
        // in two rows with opposite signs, which is what closes the shell: edge 0 is used with -1
        // by the first face and with 1 by the third. The rows run so that du x dv points out of
        // the cube; for the first face that is (0,1,0) x (1,0,0) = (0,0,-1). Flipping a sign or
        // reordering a row breaks one or the other.
        const int aaiUse[6][4][2] = {
            {{3, -1}, {2, -1}, {1, -1}, {0, -1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}},
            {{0, 1}, {9, 1}, {4, -1}, {8, -1}},   {{1, 1}, {10, 1}, {5, -1}, {9, -1}},
            {{2, 1}, {11, 1}, {6, -1}, {10, -1}}, {{3, 1}, {8, 1}, {7, -1}, {11, -1}},
        };
        for (int f = 0; f < 6; ++f)
            AddFace(f + 1, aaiUse[f]);
    }

    AX_ELEMENT* m_apzEdge[12] = {};
    AX_ELEMENT* m_pzVolume = nullptr;
    AX_ELEMENT* m_pzShell = nullptr;
    // Filled in face order, so index i belongs to the face with id i + 1. The uv-curves lie four
    // to a face, in the order of the use table.
    std::vector<AX_ELEMENT*> m_vpzFace, m_vpzTSur, m_vpzLoop, m_vpzUvc;

private:
    // Makes the trimmed surface, the face, its loop and four uv-curves for one row of the use
    // table. The surface has to exist before the face, because the id form hands ax_addfac the
    // same number for both and has it looked up.
    void AddFace(int iId, const int aaiUse[4][2])
    {
        std::vector<BrepPoint3> vCorner;
        for (int k = 0; k < 4; ++k) {
            AX_ELEMENT* pzEdge = m_apzEdge[aaiUse[k][0]];
            // The corner where the use begins: the edge's start when it runs along the loop, its
            // end when it runs against it. For the first row this yields corners 0, 3, 2, 1.
            AX_ELEMENT* pzV = aaiUse[k][1] > 0 ? BrepBodyBuilder::StartOf(pzEdge) : BrepBodyBuilder::EndOf(pzEdge);
            vCorner.push_back(BrepBodyBuilder::PointOf(pzV));
        }
        // The second corner gives the u direction and the last one the v direction. The third is
        // not needed, because on a square it equals o + du + dv.
        const BrepPoint3 o = vCorner[0], du = Minus(vCorner[1], o), dv = Minus(vCorner[3], o);
        std::vector<double> vdPoint;
        // The v index runs fastest: o, o + dv, o + du, o + du + dv. With the knots below, u and v
        // both run from 0 to 1 over the face, so the values from UvOf are surface parameters
        // without further scaling.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 3; ++k)
                    vdPoint.push_back(o[k] + i * du[k] + j * dv[k]);
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        AX_ELEMENT* pzTSur = nullptr;
        ASSERT_EQ(0, ax_addsrf2(iId, 2, 1, 1, kColorId, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 2, 2, 2, 2, adKnot, adKnot,
                                vdPoint.data(), nullptr, &pzTSur));
        m_vpzTSur.push_back(pzTSur);

        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        // Both branches pass the same values and differ in how the owners are named. The id form
        // gets the shell as 1 and the surface and face as iId, the handle form gets the handles
        // returned by the earlier calls.
        if (m_bIdForm) {
            ASSERT_EQ(0, ax_addfac(1, iId, iId, 1, 7, 1, 1, 2, kColorId, &pzFace));
            ASSERT_EQ(0, ax_addlop(iId, iId, &pzLoop));
        } else {
            ASSERT_EQ(0, ax_addfac2(m_pzShell, pzTSur, iId, 1, 7, 1, 1, 2, kColorId, &pzFace));
            ASSERT_EQ(0, ax_addlop2(pzFace, iId, &pzLoop));
        }
        m_vpzFace.push_back(pzFace);
        m_vpzLoop.push_back(pzLoop);
        // The 2D line follows the edge from its start to its end, whatever the loop does; the
        // direction is passed separately. Edge 2 in the first face, used with -1, runs from corner
        // 2 to corner 3 and gets (1, 1) to (1, 0). Swapping the ends for reversed uses would apply
        // the direction twice.
        for (int k = 0; k < 4; ++k) {
            AX_ELEMENT* pzEdge = m_apzEdge[aaiUse[k][0]];
            const auto a = UvOf(o, du, dv, BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzEdge)));
            const auto b = UvOf(o, du, dv, BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pzEdge)));
            const double adUv[4] = {a[0], a[1], b[0], b[1]};
            AX_ELEMENT* pzUvc = nullptr;
            if (m_bIdForm) {
                // A geometry edge id of 0 means there is none, so the curve is built from the
                // points: type 2, order 2, two points. The new uv-curve is in no loop, hence the
                // second call, which also lets the loop take over the element that was locked
                // until then.
                ASSERT_EQ(0, ax_adduvc(iId, BrepIdOf(pzEdge), 0, aaiUse[k][1], 0, 2, 2, 2, adKnot, adUv, &pzUvc));
                ASSERT_EQ(0, ax_atlpuv(iId, pzUvc));
            } else {
                ASSERT_EQ(0, ax_adduv2(pzTSur, pzEdge, nullptr, aaiUse[k][1], 0, 2, 2, 2, adKnot, adUv, &pzUvc));
                ASSERT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
            }
            m_vpzUvc.push_back(pzUvc);
        }
    }

    _AX_BODY* m_pzBody;
    bool m_bIdForm;
    BrepBodyBuilder m_zBuilder;
};

// The parameter chooses the creators: true for ids, false for handles.
class AddTopologyTest : public axtest::BrepBodyFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AddTopologyTest, ACubeFromTheCreatorsIsClosedNumberedAndColoured)
{
    _AX_BODY* pzBody = NewBody();
    TopologyBuilder zCube(pzBody, GetParam());
    zCube.Build();
    // The ASSERTs inside Build and AddFace end those functions but not this test. Without this
    // return the checks below would use null handles and vectors that are too short.
    if (HasFatalFailure())
        return;

    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    EXPECT_EQ(6, BrepCount(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(6, BrepCount(pzBody, AX_LIST_BODY_TSUR));
    EXPECT_EQ(6, BrepCount(pzBody, AX_LIST_BODY_LOOP));
    EXPECT_EQ(1, BrepCount(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(1, BrepCount(pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(6, static_cast<int>(BrepListOf(zCube.m_pzShell, AX_LIST_SHELL_TFACE).size()));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zCube.m_pzShell}, BrepListOf(zCube.m_pzVolume, AX_LIST_VOLUME_SHELL));

    // Every element is found under the id it was given, and the uv-curves
    // leave the ids of the edges and vertices below them alone.
    for (int i = 0; i < 6; ++i) {
        // The id is checked twice, on the element itself and through the body's id table, since
        // the two are stored separately and a creator has to set both.
        for (auto zKind : {std::make_pair(AX_TYPE_FACE, zCube.m_vpzFace[i]), std::make_pair(AX_TYPE_TSUR, zCube.m_vpzTSur[i]),
                           std::make_pair(AX_TYPE_LOOP, zCube.m_vpzLoop[i])}) {
            EXPECT_EQ(i + 1, BrepIdOf(zKind.second));
            AX_ELEMENT* pzFound = nullptr;
            EXPECT_EQ(0, ax_CheckIndexTable(pzBody, zKind.first, i + 1, &pzFound));
            EXPECT_EQ(zKind.second, pzFound);
        }
        EXPECT_EQ(std::vector<AX_ELEMENT*>{zCube.m_vpzLoop[i]}, BrepListOf(zCube.m_vpzFace[i], AX_LIST_FACE_LOOP));
        EXPECT_EQ(4, static_cast<int>(BrepListOf(zCube.m_vpzLoop[i], AX_LIST_LOOP_UVC).size()));
    }
    // The builder numbered the edges 1 to 12 before any uv-curve existed. Creating and linking the
    // uv-curves must not renumber them.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i + 1, BrepIdOf(zCube.m_apzEdge[i]));
    for (AX_ELEMENT* pzUvc : zCube.m_vpzUvc) {
        EXPECT_EQ(0, BrepIdOf(pzUvc));
        EXPECT_FALSE(IsLocked(pzUvc)) << "a uv-curve in its loop is held by the loop";
    }
    int iMax = -1;
    EXPECT_EQ(0, ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMax));
    EXPECT_EQ(6, iMax);

    // Display values and colours are kept.
    for (AX_ELEMENT* pzFace : zCube.m_vpzFace) {
        // The id travels from legacy number to material colour and back. It is 100 + 510050 + 2020
        // + 10 = 512180, for 50, 20 and 10 percent.
        EXPECT_EQ(kColorId, LegacyColorOf(pzFace));
        EXPECT_EQ(7, IntPropertyOf(pzFace, "$Layer", -1));
        EXPECT_EQ(2, IntPropertyOf(pzFace, "$LineType", -1));
        mox::KxmSmartPtr<mox::KxmBrepFace> pz = BrepObjectOf<mox::KxmBrepFace>(pzFace);
        EXPECT_EQ(0, pz->GetTrimStatusForVuqInternalUse());
        EXPECT_EQ(1, pz->GetCreateStatusForVuqInternalUse());
    }
    for (AX_ELEMENT* pzTSur : zCube.m_vpzTSur) {
        EXPECT_EQ(2, IntPropertyOf(pzTSur, "$Layer", -1));
        // The layer is read from the trimmed surface, but the colour sits on the surface beneath
        // it. That surface must be unlocked, as the trimmed surface holds it.
        AX_ELEMENT* pzSurface = BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface());
        EXPECT_EQ(kColorId, LegacyColorOf(pzSurface));
        EXPECT_FALSE(IsLocked(pzSurface));
    }
    EXPECT_EQ(kColorId, LegacyColorOf(zCube.m_pzVolume));
    EXPECT_EQ(3, IntPropertyOf(zCube.m_pzVolume, "$Layer", -1));
    std::string strName;
    EXPECT_TRUE(BrepObjectOf<mox::KxmElement>(zCube.m_pzVolume)->GetTextProperty("$Name", &strName));
    EXPECT_EQ("VOL", strName);
}

INSTANTIATE_TEST_SUITE_P(Forms, AddTopologyTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "IdForm" : "HandleForm");
                         });

// Starts from the ready cube of the base fixture. The accessors return its first trimmed surface
// and first edge, which serve as owners for the elements a test adds.
class AddTopologyCubeTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[0]; }
    // Reads the list anew on every call, so the result can be compared before and after a creator
    // ran.
    int UvcCountOfEdge() const { return static_cast<int>(BrepListOf(Edge(), AX_LIST_EDGE_UVC).size()); }
};

// Passes -5 to four creators, each without an owner apart from the volume, which needs its body.
// Negative tolerances and a null name are valid input for the volume as well.
TEST_F(AddTopologyCubeTest, IdsOfZeroOrBelowAreStoredAsZero)
{
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr, *pzShell = nullptr, *pzVolume = nullptr;
    ASSERT_EQ(0, ax_addlop2(nullptr, -5, &pzLoop));
    ASSERT_EQ(0, ax_addfac3(nullptr, TSur(), -5, 1, 0, 1, 1, 0, zColor, &pzFace));
    ASSERT_EQ(0, ax_addshl2(nullptr, -5, 0, &pzShell));
    ASSERT_EQ(0, ax_addvol3(m_pzBody, -5, 0, 1, 1, zColor, -1.0, -1.0, nullptr, &pzVolume));
    for (AX_ELEMENT* p : {pzLoop, pzFace, pzShell, pzVolume})
        EXPECT_EQ(0, BrepIdOf(p));
}

TEST_F(AddTopologyCubeTest, ElementsWithoutOwnerStayLockedUntilLinked)
{
    AX_ELEMENT *pzLoop = nullptr, *pzShell = nullptr, *pzTFace = nullptr, *pzUvc = nullptr;
    ASSERT_EQ(0, ax_addlop2(nullptr, 50, &pzLoop));
    ASSERT_EQ(0, ax_addshl2(nullptr, 50, 0, &pzShell));
    // A further use of a face that already has one. It gets no shell in this test, so it stays
    // locked and is left out of the second group of checks.
    ASSERT_EQ(0, ax_addtfc(m_zCube.vFace[0], nullptr, -1, &pzTFace));
    ASSERT_EQ(0, ax_adduv2(TSur(), Edge(), nullptr, 1, 0, 2, 0, 0, nullptr, nullptr, &pzUvc));
    for (AX_ELEMENT* p : {pzLoop, pzShell, pzTFace, pzUvc})
        EXPECT_TRUE(IsLocked(p));

    // The list that takes an element holds it from then on, and its lock goes. The ids given at
    // creation must survive the linking, as the last two checks show.
    EXPECT_EQ(0, ax_PushBack(pzLoop, m_zCube.vFace[0], AX_LIST_FACE_LOOP));
    EXPECT_EQ(0, ax_PushBack(pzShell, m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL));
    EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
    for (AX_ELEMENT* p : {pzLoop, pzShell, pzUvc})
        EXPECT_FALSE(IsLocked(p));
    EXPECT_EQ(50, BrepIdOf(pzLoop));
    EXPECT_EQ(50, BrepIdOf(pzShell));
}

// The volume group of a record file puts faces read before into shells.
TEST_F(AddTopologyCubeTest, AFacePutIntoAShellLaterKeepsItsIds)
{
    AX_ELEMENT* pzShell = nullptr;
    ASSERT_EQ(0, ax_addshl2(m_zCube.vVolume[0], 60, 1, &pzShell));
    // Records the ids of the elements around the face before the new use is made. Linking a face
    // to a second shell reaches elements that are numbered already, and none of them may get a new
    // number.
    std::vector<std::pair<AX_ELEMENT*, int32_t>> vzBefore;
    for (const std::vector<AX_ELEMENT*>* pv : {&m_zCube.vFace, &m_zCube.vLoop, &m_zCube.vEdge, &m_zCube.vVertex,
                                               &m_zCube.vTSur, &m_zCube.vShell})
        for (AX_ELEMENT* p : *pv)
            vzBefore.emplace_back(p, BrepIdOf(p));
    AX_ELEMENT* pzTFace = nullptr;
    // The face keeps the use it has in the cube's own shell, so its list holds two afterwards
    // while the new shell holds one.
    ASSERT_EQ(0, ax_addtfc(m_zCube.vFace[0], pzShell, -1, &pzTFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzTFace}, BrepListOf(pzShell, AX_LIST_SHELL_TFACE));
    EXPECT_EQ(2u, BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_TFACE).size());
    for (const auto& z : vzBefore)
        EXPECT_EQ(z.second, BrepIdOf(z.first)) << "type " << int(z.first->m_eTypeSelf);
    EXPECT_EQ(60, BrepIdOf(pzShell));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// Every point layout is stored as the uv geometry holds a uv curve (and a
// read gives it back): two-dimensional, rational only when the weights
// differ from 1, (u, v) or (u, v, w) per point.
TEST_F(AddTopologyCubeTest, UvCurvePointLayouts)
{
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    struct Case {
        const char* acName;
        int iPointType;
        std::vector<double> vdPoint;
        int iRational;
        std::vector<double> vdStored;
    } azCase[] = {
        {"uv", 2, {0.0, 0.0, 1.0, 0.0}, 0, {0.0, 0.0, 1.0, 0.0}},
        {"uvw", 3, {0.0, 0.0, 0.5, 1.0, 0.0, 2.0}, 1, {0.0, 0.0, 0.5, 1.0, 0.0, 2.0}},
        {"uvzw", 4, {0.0, 0.0, 9.0, 1.0, 1.0, 0.0, 9.0, 1.0}, 0, {0.0, 0.0, 1.0, 0.0}},
    };
    // In the last case each point is u, v, z, w: the 9.0 is dropped and both weights are 1, so (0,
    // 0, 9, 1) is stored as (0, 0) and the curve is not rational. The middle case has weights 0.5
    // and 2 and keeps three numbers per point. All cases add their curve to the same edge.
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzUvc = nullptr;
        // The boundary value 3 has no influence on the geometry; it is passed to be read back
        // below.
        ASSERT_EQ(0, ax_adduv2(TSur(), Edge(), nullptr, 1, 3, z.iPointType, 2, 2, adKnot, z.vdPoint.data(), &pzUvc));
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc);
        ASSERT_FALSE(pz.IsNull());
        EXPECT_EQ(1, pz->GetGeometryStatusForVuqInternalUse());
        EXPECT_EQ(3, pz->GetBoundaryForVuqInternalUse());
        const NW_CURVE* pz2D = pz->GetUVGeom()->GetUVCurveForVuqInternalUse();
        ASSERT_NE(nullptr, pz2D);
        EXPECT_EQ(2, pz2D->dim);
        EXPECT_EQ(z.iRational, pz2D->ratflg);
        EXPECT_EQ(z.vdStored, std::vector<double>(pz2D->cpnt, pz2D->cpnt + z.vdStored.size()));
        // The holder's own setter, as the loader uses it, finds nothing to
        // change.
        NW_CURVE* pzAgain = nullptr;
        // Works on a copy, because ax_MakeUvCurve2D changes the curve it is given and pz2D still
        // belongs to the uv geometry. The copy is freed at the end of the pass.
        ASSERT_EQ(0, nwCpyNbs(pz2D, &pzAgain));
        EXPECT_EQ(0, ax_MakeUvCurve2D(pzAgain));
        EXPECT_EQ(pz2D->ratflg, pzAgain->ratflg);
        EXPECT_EQ(z.vdStored, std::vector<double>(pzAgain->cpnt, pzAgain->cpnt + z.vdStored.size()));
        nwFreNbs(&pzAgain);
        EXPECT_EQ(pz->GetTSurface().Get(), BrepObjectOf<mox::KxmBrepTSurface>(TSur()).Get());
    }
}

TEST_F(AddTopologyCubeTest, UvCurveWithoutGeometryAndRefusedPointType)
{
    const int nBefore = UvcCountOfEdge();
    AX_ELEMENT* pzUvc = nullptr;
    // With a point count of 0 the knots and points are not needed and may be null. The result is a
    // valid uv-curve on the edge with status 0 and no uv geometry.
    ASSERT_EQ(0, ax_adduv2(TSur(), Edge(), nullptr, -1, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc);
    EXPECT_EQ(0, pz->GetGeometryStatusForVuqInternalUse());
    EXPECT_TRUE(pz->GetUVGeom().IsNull());
    EXPECT_EQ(nBefore + 1, UvcCountOfEdge());

    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    const double adPoint[10] = {0};
    AX_ELEMENT* pzRefused = nullptr;
    // Point type 5 is unknown and gives code 4. By then the allocation has been passed, so the
    // count below makes sure that the unfinished element does not remain in the edge's list.
    EXPECT_EQ(4, ax_adduv2(TSur(), Edge(), nullptr, 1, 0, 5, 2, 2, adKnot, adPoint, &pzRefused));
    EXPECT_EQ(nullptr, pzRefused);
    EXPECT_EQ(nBefore + 1, UvcCountOfEdge()) << "a refused uv-curve is not left on the edge";
    erClear();
}

TEST_F(AddTopologyCubeTest, GeometryEdgeGivesItsCurveAndGoes)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    // The x and y of this edge are taken as u and v: the line from (0.25, 0.5, 0) to (0.75, 0.5,
    // 0) becomes a uv line from (0.25, 0.5) to (0.75, 0.5).
    AX_ELEMENT* pzA = zBuilder.AddVertex({0.25, 0.5, 0.0});
    AX_ELEMENT* pzB = zBuilder.AddVertex({0.75, 0.5, 0.0});
    AX_ELEMENT* pzCarrier = zBuilder.AddLineEdge(pzA, pzB);
    // Taken now, because the call below deletes the edge and its handle must not be used
    // afterwards. The edge count in the next line already includes the carrier, so one less means
    // that it is gone.
    const int iCarrierId = BrepIdOf(pzCarrier);
    const int nEdges = BrepCount(m_pzBody, AX_LIST_BODY_EDGE);

    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ax_adduvc(BrepIdOf(TSur()), BrepIdOf(Edge()), iCarrierId, 1, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
    const NW_CURVE* pz2D = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->GetUVCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pz2D);
    EXPECT_EQ(2, pz2D->dim) << "the edge's curve is stored as a uv curve";
    EXPECT_EQ(0, pz2D->ratflg);
    // A non-rational uv curve has two numbers per point, so index 2 is the u of the second point.
    EXPECT_DOUBLE_EQ(0.25, pz2D->cpnt[0]);
    EXPECT_DOUBLE_EQ(0.5, pz2D->cpnt[1]);
    EXPECT_DOUBLE_EQ(0.75, pz2D->cpnt[2]);
    EXPECT_EQ(nEdges - 1, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    AX_ELEMENT* pzGone = nullptr;
    EXPECT_NE(0, ax_ckegid(iCarrierId, &pzGone));
    erClear();
}

// An edge that faces use cannot be deleted, so it cannot serve as a
// carrier: refused before anything is built. A uv curve left on the edge
// would belong to no loop and outlive the body.
TEST_F(AddTopologyCubeTest, AnEdgeInUseIsRefusedAsCarrierAndLeavesNothing)
{
    AX_ELEMENT* pzCarrier = m_zCube.vEdge[1];
    const size_t nCarrierUses = BrepListOf(pzCarrier, AX_LIST_EDGE_UVC).size();
    // Guards the premise of the test: an edge without uses could be deleted and would be accepted
    // as carrier.
    ASSERT_GT(nCarrierUses, 0u);
    const int nBefore = UvcCountOfEdge();
    const int nEdges = BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    // Counts the uv-curves registered at the trimmed surface. A refused call has to leave this
    // list alone as well as the one of the edge, since a uv-curve belongs to both.
    auto nTSurUses = [&] {
        return BrepObjectOf<mox::KxmBrepTSurface>(TSur())->GetTEdgeListForVuqInternalUse().GetSize();
    };
    const uint64_t nTSurBefore = nTSurUses();

    AX_ELEMENT* pzUvc = nullptr;
    EXPECT_EQ(5, ax_adduv2(TSur(), Edge(), pzCarrier, 1, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
    EXPECT_EQ(nullptr, pzUvc);
    EXPECT_EQ(nBefore, UvcCountOfEdge());
    EXPECT_EQ(nTSurBefore, nTSurUses());
    EXPECT_EQ(nEdges, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(nCarrierUses, BrepListOf(pzCarrier, AX_LIST_EDGE_UVC).size());
    // Nor can the new curve's own edge carry it.
    EXPECT_EQ(5, ax_adduv2(TSur(), Edge(), Edge(), 1, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
    EXPECT_EQ(nBefore, UvcCountOfEdge());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    erClear();
}

TEST_F(AddTopologyCubeTest, RefusedOwnersAndIds)
{
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* pz = nullptr;
    const int nFaces = BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    // The codes show how far a bad owner travels. An unknown surface id becomes a null handle,
    // ax_addfac3 answers 2 for it, and ax_addfac2 turns that into the 12 which ax_addfac passes
    // on. An unknown body id reaches 12 in the same way through ax_addvol3. The 14 for the unknown
    // loop comes from the search for it, before the second argument matters.
    struct Case {
        const char* acName;
        int iExpected;
        // A plain function pointer, so the lambdas cannot capture anything. What they need from
        // the fixture comes in as the trimmed surface, and those that need a colour fetch the
        // default themselves.
        int (*fn)(AX_ELEMENT* pzTSur, AX_ELEMENT** ppz);
    } azCase[] = {
        {"adduvc unknown edge", 1,
         [](AX_ELEMENT*, AX_ELEMENT** pp) { return ax_adduvc(1, 999, 0, 1, 0, 2, 2, 0, nullptr, nullptr, pp); }},
        {"addfac no trimmed surface", 12,
         [](AX_ELEMENT*, AX_ELEMENT** pp) { return ax_addfac(1, 999, 20, 1, 0, 1, 1, 0, 0, pp); }},
        {"addfac3 null out", 3,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT**) {
             AX_MATERIAL_COLOR z{};
             ax_GetDefaultMaterialColor(&z);
             return ax_addfac3(nullptr, pzTSur, 20, 1, 0, 1, 1, 0, z, nullptr);
         }},
        {"addfac3 negative display", 14,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT** pp) {
             AX_MATERIAL_COLOR z{};
             ax_GetDefaultMaterialColor(&z);
             // The display value is stored after the face has joined the body's list, so this
             // refusal leaves a face behind, unlike the other face cases. It accounts for the one
             // extra face counted at the end.
             return ax_addfac3(nullptr, pzTSur, 20, 1, 0, -1, 1, 0, z, pp);
         }},
        {"addvol unknown body", 12,
         [](AX_ELEMENT*, AX_ELEMENT** pp) { return ax_addvol(77, 20, 0, 1, 1, 0, 0.0, 0.0, nullptr, pp); }},
        {"atlpuv unknown loop", 14,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT**) { return ax_atlpuv(999, pzTSur); }},
        {"addlop2 a trimmed surface as face", 2,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT** pp) { return ax_addlop2(pzTSur, 20, pp); }},
        {"addshl2 a trimmed surface as volume", 1,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT** pp) { return ax_addshl2(pzTSur, 20, 0, pp); }},
        {"addtfc a trimmed surface as face", 1,
         [](AX_ELEMENT* pzTSur, AX_ELEMENT** pp) { return ax_addtfc(pzTSur, nullptr, 1, pp); }},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        pz = nullptr;
        EXPECT_EQ(z.iExpected, z.fn(TSur(), &pz));
        erClear();
    }
    // Only the face with the refused display value joined the body.
    EXPECT_EQ(nFaces + 1, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    (void)zColor;
}

TEST_F(AddTopologyCubeTest, NoCurrentBodyIsRefused)
{
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    // The surface handle stays usable, since the body still exists and is merely no longer
    // current. The body is made current again at the end, so what runs afterwards in this fixture
    // finds the state it started with.
    ax_ClearCurrentBodyForVuqInternalUse();
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(1, ax_addlop2(nullptr, 1, &pz));
    EXPECT_EQ(1, ax_addfac3(nullptr, TSur(), 1, 1, 0, 1, 1, 0, zColor, &pz));
    EXPECT_EQ(1, ax_addshl2(nullptr, 1, 0, &pz));
    EXPECT_EQ(nullptr, pz);
    erClear();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
}

TEST_F(AddTopologyCubeTest, AnExistingShellIsUsedAgainAndAnExistingVolumeStays)
{
    AX_ELEMENT* pzShell = m_zCube.vShell[0];
    AX_ELEMENT* pzVolume = nullptr;
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    // The id 2 must be unused at this point, otherwise the call would return the cube's volume
    // instead of a second one. The later count of two volumes confirms it.
    ASSERT_EQ(0, ax_addvol3(m_pzBody, 2, 0, 1, 1, zColor, -1.0, -1.0, nullptr, &pzVolume));

    AX_ELEMENT* pzSame = nullptr;
    // The id is already taken by the cube's shell, so that shell is returned and also put into the
    // new volume. The number of shells in the body stays at one.
    ASSERT_EQ(0, ax_addshl2(pzVolume, BrepIdOf(pzShell), 0, &pzSame));
    EXPECT_EQ(pzShell, pzSame);
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzShell}, BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL));

    // A volume of a known id comes back as the existing one, in every form,
    // so that what the caller puts into it lands in that volume.
    const struct {
        // These lambdas capture the body and the colour, which is why std::function is used here.
        const char* acForm;
        std::function<int(AX_ELEMENT**)> fnAdd;
    } azForm[] = {
        {"material form",
         [&](AX_ELEMENT** pp) { return ax_addvol3(m_pzBody, 2, 0, 1, 1, zColor, -1.0, -1.0, nullptr, pp); }},
        {"colour id form",
         [&](AX_ELEMENT** pp) { return ax_addvol2(m_pzBody, 2, 0, 1, 1, -1, -1.0, -1.0, nullptr, pp); }},
        {"id form",
         [&](AX_ELEMENT** pp) { return ax_addvol(BrepIdOf(m_pzBody), 2, 0, 1, 1, -1, -1.0, -1.0, nullptr, pp); }},
    };
    for (const auto& zForm : azForm) {
        SCOPED_TRACE(zForm.acForm);
        // A non-null value that is no real handle. It is compared and not followed, and it shows
        // that the call writes the output even though it creates nothing.
        AX_ELEMENT* pzAgain = reinterpret_cast<AX_ELEMENT*>(0x1);
        EXPECT_EQ(0, zForm.fnAdd(&pzAgain));
        EXPECT_EQ(pzVolume, pzAgain);
        EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    }
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, ax_addvol3(m_pzBody, 2, 0, 1, 1, zColor, -1.0, -1.0, nullptr, &pzAgain));
    AX_ELEMENT* pzNewShell = nullptr;
    ASSERT_EQ(0, ax_addshl2(pzAgain, 61, 1, &pzNewShell));
    // The list keeps the order of linking: first the shell that was reused, then the new one. Both
    // are found through the first handle, although the second shell was added through the handle
    // returned later.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzShell, pzNewShell}), BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL));
    EXPECT_EQ(0, ax_addvol3(m_pzBody, 2, 0, 1, 1, zColor, -1.0, -1.0, nullptr, nullptr)) << "no output asked for";
}

TEST_F(AddTopologyCubeTest, VolumeTolerancesFollowTheModelUnit)
{
    // With a unit of 25.4 the tolerance 0.001 is stored as 0.0254. The curve length of -1.0 is not
    // above 0 and must be stored as it is, not as -25.4. The unit is set back to 1.0 at the end.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_addvol2(m_pzBody, 9, 0, 1, 1, -1, 0.001, -1.0, nullptr, &pzVolume));
    double dCoinc = 0.0, dMinLen = 0.0;
    mox::KxmSmartPtr<mox::KxmElement> pz = BrepObjectOf<mox::KxmElement>(pzVolume);
    EXPECT_TRUE(pz->GetFloatingPointProperty("$CoincTol", &dCoinc));
    EXPECT_TRUE(pz->GetFloatingPointProperty("$MinCurveLen", &dMinLen));
    EXPECT_NEAR(0.0254, dCoinc, 1e-15);
    EXPECT_EQ(-1.0, dMinLen);
    EXPECT_EQ(-1, LegacyColorOf(pzVolume)) << "the default colour is no colour of its own";
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
}

TEST_F(AddTopologyCubeTest, FaceWithoutShellHasNoTFace)
{
    AX_ELEMENT* pzFace = nullptr;
    // Without a shell there is nothing to use the face in, so it joins the body and the surface
    // but gets no trimmed face. It can still be looked up by its id, as ax_addlop needs it.
    ASSERT_EQ(0, ax_addfac2(nullptr, TSur(), 40, 1, -1, 1, 1, 0, -1, &pzFace));
    EXPECT_TRUE(BrepListOf(pzFace, AX_LIST_FACE_TFACE).empty());
    EXPECT_EQ(-1, IntPropertyOf(pzFace, "$Layer", -1)) << "a negative layer stores none";
    mox::KxmSmartPtr<mox::KxmBrepFace> pz = BrepObjectOf<mox::KxmBrepFace>(pzFace);
    EXPECT_EQ(1, pz->GetModifyCountForVuqInternalUse());
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, ax_cmoxid(40, &pzFound));
    EXPECT_EQ(pzFace, pzFound);
}

TEST_F(AddTopologyCubeTest, ThreeDCurveNeedsTheTwoDCurveInModeZero)
{
    // Two points as x, y, z, w: a line from (0, 0, 0) to (1, 0, 0) with weights of 1. The x of the
    // second point is at index 4, which is the value checked on the stored copy.
    const double adCpnt[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz3D));

    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_adduv2(TSur(), Edge(), nullptr, 1, 0, 2, 2, 0, nullptr, nullptr, &pzBare));
    // Mode 0 does not compute a 2D curve, and this uv-curve was made without one. The refusal must
    // not leave an empty uv geometry behind, which the next check confirms.
    EXPECT_EQ(99, ax_AttachUv3dGeometry(pzBare, pz3D, 0));
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepTEdge>(pzBare)->GetUVGeom().IsNull());
    EXPECT_EQ(1, ax_AttachUv3dGeometry(pzBare, nullptr, 0));

    // This uv-curve of the cube already has its 2D curve, so mode 0 can add the 3D curve to the
    // same geometry.
    AX_ELEMENT* pzUvc = m_zCube.vUvc[0];
    ASSERT_EQ(0, ax_AttachUv3dGeometry(pzUvc, pz3D, 0));
    const NW_CURVE* pzStored = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->Get3DCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pzStored);
    EXPECT_NE(pz3D, pzStored) << "the caller keeps its curve";
    EXPECT_DOUBLE_EQ(1.0, pzStored->cpnt[4]);
    nwFreNbs(&pz3D);
    erClear();
}

TEST_F(AddTopologyCubeTest, ThreeDCurveComputesTheTwoDCurveInModesOneAndTwo)
{
    // A UV curve of the cube, its trimmed surface and its edge's 3D curve.
    AX_ELEMENT* pzUvc = m_zCube.vUvc[0];
    const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc);
    const NW_CURVE* pz3D = pzTEdge->GetEdge()->GetCurve()->GetCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pz3D);
    const NW_CURVE* pzOld = pzTEdge->GetUVGeom()->GetUVCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pzOld);
    // The ends of the 2D curve, as (u, v) of its first and last points.
    auto Ends = [](const NW_CURVE* p) {
        int32_t n = 0;
        nwGetCmpCtp(p, &n);
        // The point array is flat with n numbers per point, so the last point begins at n * (ncpnt
        // - 1). For a line with two numbers per point that is index 2.
        const size_t iLast = static_cast<size_t>(n) * static_cast<size_t>(p->ncpnt - 1);
        return std::vector<double>{p->cpnt[0], p->cpnt[1], p->cpnt[iLast], p->cpnt[iLast + 1]};
    };
    // Keeps the values instead of the pointer, because mode 2 replaces the curve that pzOld refers
    // to.
    const std::vector<double> vdOld = Ends(pzOld);

    // The parameter curve is built under the thread's NURBS tolerances,
    // which the kernel's start sets.
    const na::ThreadTolScope zKeepTol;
    const double adPair[2] = {1e-4, 1e-12};
    // Has to come before the first call that computes a parameter curve.
    ASSERT_EQ(0, nfSetTol(adPair, 1e-3));
    // Mode 2 computes the 2D curve anew, on the trimmed surface.
    ASSERT_EQ(0, ax_AttachUv3dGeometry(pzUvc, pz3D, 2));
    // Fetched again after the call, since the old pointer may no longer be valid. The new curve is
    // compared by its ends, with a margin because it is computed and not copied.
    const NW_CURVE* pzNew = pzTEdge->GetUVGeom()->GetUVCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pzNew);
    const std::vector<double> vdNew = Ends(pzNew);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(vdOld[k], vdNew[k], 1e-6) << k;
    EXPECT_NE(nullptr, pzTEdge->GetUVGeom()->Get3DCurveForVuqInternalUse()) << "and the 3D curve is kept";

    // A surface over other ranges (here twice the square): the construction
    // runs on a normalised copy and the curve comes back in those ranges.
    {
        const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurf = pzTEdge->GetTSurface()->GetSurface();
        NF_SURFACE* pzWide = nullptr;
        // The stored surface is read-only here, so a copy is stretched and then handed to the
        // surface, which is why it is not freed in this test.
        ASSERT_EQ(0, nfCpyNbf(pzSurf->GetSurfaceForVuqInternalUse(), &pzWide));
        // A knot vector has order plus point count entries. Doubling all of them leaves the shape
        // unchanged and doubles the parameters, so 0, 0, 1, 1 becomes 0, 0, 2, 2 and a curve end
        // at u = 1 is now expected at u = 2.
        for (int32_t k = 0; k < pzWide->uord + pzWide->ucpnt; ++k)
            pzWide->uknot[k] *= 2.0;
        for (int32_t k = 0; k < pzWide->vord + pzWide->vcpnt; ++k)
            pzWide->vknot[k] *= 2.0;
        pzSurf->SetSurfaceForVuqInternalUse(pzWide);
        // Recomputes this one uv-curve. The others on the surface keep values for the old ranges,
        // so the body should not be checked as a whole after this point.
        ASSERT_EQ(0, ax_AttachUv3dGeometry(pzUvc, pz3D, 2));
        const std::vector<double> vdWide = Ends(pzTEdge->GetUVGeom()->GetUVCurveForVuqInternalUse());
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(2.0 * vdOld[k], vdWide[k], 1e-6) << k;
    }

    // Mode 1 computes a missing 2D curve and keeps one that is there.
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_adduv2(axtest::BrepHandleOf(pzTEdge->GetTSurface()), axtest::BrepHandleOf(pzTEdge->GetEdge()),
                           nullptr, 1, 0, 2, 2, 0, nullptr, nullptr, &pzBare));
    ASSERT_EQ(0, ax_AttachUv3dGeometry(pzBare, pz3D, 1));
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = BrepObjectOf<mox::KxmBrepTEdge>(pzBare)->GetUVGeom();
    ASSERT_FALSE(pzGeom.IsNull());
    ASSERT_NE(nullptr, pzGeom->GetUVCurveForVuqInternalUse());
    const NW_CURVE* pzKept = pzGeom->GetUVCurveForVuqInternalUse();
    // The same pointer after the second call proves that mode 1 left the existing curve in place;
    // equal values alone could also come from a recomputation.
    ASSERT_EQ(0, ax_AttachUv3dGeometry(pzBare, pz3D, 1));
    EXPECT_EQ(pzKept, BrepObjectOf<mox::KxmBrepTEdge>(pzBare)->GetUVGeom()->GetUVCurveForVuqInternalUse());

    // A 3D curve off the surface gives no 2D curve.
    const double adCpnt[8] = {5, 5, 5, 1, 6, 7, 9, 1};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzOff = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pzOff));
    // The line runs from (5, 5, 5) to (6, 7, 9), away from the unit cube. The surface itself is
    // found, so the failure is that of the parameter curve, code 23.
    EXPECT_EQ(23, ax_AttachUv3dGeometry(pzUvc, pzOff, 2));
    nwFreNbs(&pzOff);
    erClear();
}

TEST_F(AddTopologyCubeTest, ElementsBuiltInTheObjectModelAreRegistered)
{
    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace;
    ASSERT_EQ(0, ax_AllocateFace(&pzFace));
    AX_ELEMENT* pzHandle = BrepHandleOf(pzFace);
    // The lists are filled by hand, because the adapt call sets the id and enters it in the table
    // but links nothing.
    ASSERT_EQ(0, ax_PushBack(pzHandle, m_pzBody, AX_LIST_BODY_FACE));
    ASSERT_EQ(0, ax_PushBack(pzHandle, TSur(), AX_LIST_TSUR_FACE));
    ASSERT_EQ(0, ax_AdaptFaceToVuq(pzFace, 77));
    EXPECT_EQ(77, BrepIdOf(pzHandle));
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, ax_CheckIndexTable(m_pzBody, AX_TYPE_FACE, 77, &pzFound));
    EXPECT_EQ(pzHandle, pzFound);
    // The call resets the counter and then counts one modification, so the result is 1 whatever
    // the two list operations did before.
    EXPECT_EQ(1, pzFace->GetModifyCountForVuqInternalUse());

    // A volume of an id the body knows is left alone.
    mox::KxmSmartPtr<mox::KxmBrepVolume> pzVolume;
    ASSERT_EQ(0, ax_AllocateVolume(&pzVolume));
    ASSERT_EQ(0, ax_PushBack(BrepHandleOf(pzVolume), m_pzBody, AX_LIST_BODY_VOLUME));
    // The id is already in use, so the call succeeds without doing anything and the table still
    // leads to the cube's own volume. With -3 there is no such conflict, and the id is stored as
    // 0.
    ASSERT_EQ(0, ax_AdaptVolumeToVuq(pzVolume, BrepIdOf(m_zCube.vVolume[0])));
    EXPECT_EQ(0, ax_CheckIndexTable(m_pzBody, AX_TYPE_VOLUME, BrepIdOf(m_zCube.vVolume[0]), &pzFound));
    EXPECT_EQ(m_zCube.vVolume[0], pzFound);
    ASSERT_EQ(0, ax_AdaptVolumeToVuq(pzVolume, -3));
    EXPECT_EQ(0, BrepIdOf(BrepHandleOf(pzVolume)));

    // A null element gives a different code for each kind: 1 for a face, 2 for a shell, where it
    // counts as a failure of the id table.
    EXPECT_EQ(1, ax_AdaptFaceToVuq(mox::KxmSmartPtr<mox::KxmBrepFace>(), 1));
    EXPECT_EQ(2, ax_AdaptShellToVuq(mox::KxmSmartPtr<mox::KxmBrepShell>(), 1));
    erClear();
}

TEST_F(AddTopologyCubeTest, BodiesAreFoundById)
{
    AX_ELEMENT* pzBody = nullptr;
    // This lookup is the one ax_addvol relies on to find its body. An unknown id must give a code
    // other than 0.
    EXPECT_EQ(0, ax_ckbdid(BrepIdOf(m_pzBody), &pzBody));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzBody), pzBody);
    EXPECT_NE(0, ax_ckbdid(4711, &pzBody));
    erClear();
}

} // namespace
