// Half-lines against the material of a box [0, 2] x [0, 3] x [2, 7] and of
// a plate [-1, 1]^2 x [0, 1] drilled through by a hole of radius 0.5 about
// the z axis, against hand-worked answers: through the hole is open,
// through the plate is blocked; the nearest entered face and its crossing;
// start, excluded and S-face faces left out; the BSP form; the test
// half-lines and test points of the wire-cut checks.
#include "vuq_simplify/hole_removal/qf_HalfLineIntersection.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_mesh/bsp_tree/KBspTree.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using V3 = std::array<double, 3>;

// The values index m_zBox.vFace, so their order must stay the order in which axtest::AddBox makes
// the faces. They hold only for a box with all six faces: without the top, the front moves from
// index 2 to index 1.
enum : int { BOX_BOTTOM, BOX_TOP, BOX_FRONT, BOX_RIGHT, BOX_BACK, BOX_LEFT };

// Copies an element list returned by an ax_ call into a vector and frees the list, so callers must
// not touch apz afterwards. Only the list goes; the elements stay in the model.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    // A null list or a count of zero or less makes both ends of the range equal, which gives an
    // empty vector.
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Shared state of the tests: BuildBox and BuildPlate fill m_pzBody, m_vFace and m_adBox, and
// Nearest reads the last two, so one of them has to run first. Tests that make their body by hand
// leave m_vFace empty and m_adBox at zero, and pass neither on.
class QfHalfLineTest : public axtest::BrepBodyFixture {
protected:
    // The face boxes and the BSP tree leave meshes on the faces.
    void TearDown() override
    {
        // Comes before the base teardown because the call still needs m_pzModel.
        meshtest::ReleaseMeshes(m_pzModel);
        axtest::BrepBodyFixture::TearDown();
    }
    // The body's box is stored, as the body test reads it.
    void StoreBodyBox(_AX_BODY* pzBody)
    {
        // The box is computed, stored as a property of the body, and kept in m_adBox as the three
        // minima followed by the three maxima. For the body of BuildBox that is about 0, 0, 2, 2,
        // 3, 7.
        double aadBox[2][3] = {};
        ASSERT_EQ(0, ax_GetBodyMinMaxBox(pzBody, aadBox));
        ASSERT_EQ(0, ax_SetBodyMinMaxBoxProperty(pzBody, aadBox));
        for (int k = 0; k < 3; ++k) {
            m_adBox[k] = aadBox[0][k];
            m_adBox[3 + k] = aadBox[1][k];
        }
    }
    // Corner (0, 0, 2) plus size (2, 3, 5) gives the box that ends at (2, 3, 7). The method
    // returns void because the ASSERT macros leave the function they stand in with a plain return.
    void BuildBox()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zBox = axtest::AddBox(zBuilder, {0, 0, 2}, {2, 3, 5});
        ASSERT_EQ(6u, m_zBox.vFace.size());
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        StoreBodyBox(m_pzBody);
        m_vFace = m_zBox.vFace;
    }
    void BuildPlate()
    {
        m_pzBody = NewBody();
        // The builder returns the wall of the hole, the one face of the plate the tests know by
        // handle.
        m_pzHole = rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.5);
        ASSERT_NE(nullptr, m_pzHole);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        StoreBodyBox(m_pzBody);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAllElement(Body(), AX_LIST_BODY_FACE, &n, &apz));
        m_vFace = st_Take(n, apz);
        // Six plane faces of the plate and the wall of the hole.
        ASSERT_EQ(7u, m_vFace.size());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Face(int i) const { return m_zBox.vFace.at(static_cast<size_t>(i)); }
    // Needs the S-brep structure of the body, so callers run ax_CreateShellSbrepStructureInBody2
    // first. EXPECT is used since a method with a result cannot hold an ASSERT; on failure the
    // null is left for the caller to notice.
    AX_ELEMENT* SFace(AX_ELEMENT* pzFace) const
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pz));
        return pz;
    }
    // The nearest entered face from P0 along D over the body's box.
    bool Nearest(const V3& p, const V3& d, AX_ELEMENT* pzStart, AX_ELEMENT* pzExcluded, AX_ELEMENT** ppzHit,
                 double adHit[3], const double* adBox)
    {
        // Box tolerance, face boxes and oriented box cache are passed as null here;
        // GivenBoxesAndTheOrientedBoxCacheAreUsed covers them. With ppzHit null the question
        // changes from the nearest entered face to whether there is a crossing at all.
        return qf_IsHalfLineIntersectingVolume(nullptr, p.data(), d.data(), pzStart, adBox,
                                               static_cast<int>(m_vFace.size()), m_vFace.data(), nullptr, nullptr,
                                               pzExcluded, ppzHit, adHit);
    }
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zBox;
    AX_ELEMENT* m_pzHole = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
    double m_adBox[6] = {};
};

struct st_BodyCase {
    const char* acName;
    V3 p;
    V3 d;
    bool bBlocked;
};

TEST_F(QfHalfLineTest, HalfLinesAgainstTheBox)
{
    BuildBox();
    // Here a crossing blocks whether it enters or leaves the material: the half-line from z = 4
    // inside the box is blocked by the top at z = 7 although it goes out there. The one that
    // passes by runs at x = 3, one unit beyond the right face at x = 2.
    const st_BodyCase aCase[] = {
        {"below, up into the bottom", {1, 1.5, 0}, {0, 0, 1}, true},
        {"below, down away", {1, 1.5, 0}, {0, 0, -1}, false},
        {"inside, up through the top", {1, 1.5, 4}, {0, 0, 1}, true},
        {"beside, towards the right face", {5, 1.5, 4}, {-1, 0, 0}, true},
        {"beside, away from it", {5, 1.5, 4}, {1, 0, 0}, false},
        {"beside, not unit, towards", {5, 1.5, 4}, {-3, 0, 0}, true},
        {"below, passing the box by", {3, 1.5, 0}, {0, 0, 1}, false},
    };
    for (const st_BodyCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The null last argument means that no S-face is left out.
        EXPECT_EQ(c.bBlocked, qf_IsHalfLineIntersectingBody(c.p.data(), c.d.data(), Body(), nullptr));
    }
}

TEST_F(QfHalfLineTest, HalfLinesThroughTheHoleAndThroughThePlate)
{
    BuildPlate();
    // The start (0.15, 0.1) lies about 0.18 from the axis, far from the rim at 0.5, while (-0.9,
    // 0.9) lies about 1.27 from it and so under solid material. The plate fills z from 0 to 1, so
    // a start at z = 0.5 on the axis is halfway up the hole.
    const st_BodyCase aCase[] = {
        {"up the axis of the hole", {0, 0, -1}, {0, 0, 1}, false},
        // Well inside the rim: the trimming loops are sampled as polygons.
        {"up inside the hole, off the axis", {0.15, 0.1, -1}, {0, 0, 1}, false},
        {"up through the plate", {0.8, 0, -1}, {0, 0, 1}, true},
        {"up through the plate's corner", {-0.9, 0.9, -1}, {0, 0, 1}, true},
        {"from the hole's middle to its wall", {0, 0, 0.5}, {1, 0, 0}, true},
        {"from the hole's middle up", {0, 0, 0.5}, {0, 0, 1}, false},
        {"down from above the plate", {0.8, 0.1, 2}, {0, 0, -1}, true},
    };
    for (const st_BodyCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bBlocked, qf_IsHalfLineIntersectingBody(c.p.data(), c.d.data(), Body(), nullptr));
    }
}

TEST_F(QfHalfLineTest, TheFacesOfTheGivenSFacesAreLeftOut)
{
    BuildBox();
    // Has to come before the SFace calls below, which look up what it creates.
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.2, 10.0, 20.0, 1, 1));
    // Inside the body's box, so that the box diagonal reaches the top.
    const V3 p = {1, 1.5, 1.5}, d = {0, 0, 1};
    // The half-line at x = 1, y = 1.5 crosses the bottom at z = 2 and the top at z = 7 and no side
    // face. Leaving out both opens it, leaving out the bottom alone does not, and leaving out the
    // left and right changes nothing. The pair with a null first entry shows that a gap in front
    // does not hide the second entry.
    AX_ELEMENT* const apzBoth[2] = {SFace(Face(BOX_BOTTOM)), SFace(Face(BOX_TOP))};
    AX_ELEMENT* const apzBottom[2] = {nullptr, SFace(Face(BOX_BOTTOM))};
    AX_ELEMENT* const apzSides[2] = {SFace(Face(BOX_LEFT)), SFace(Face(BOX_RIGHT))};
    ASSERT_NE(nullptr, apzBoth[0]);
    const struct {
        const char* acName;
        AX_ELEMENT* const* apzSFace;
        bool bBlocked;
    } aCase[] = {
        {"bottom and top left out", apzBoth, false},
        {"bottom left out: the top stays", apzBottom, true},
        {"faces the line misses left out", apzSides, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bBlocked, qf_IsHalfLineIntersectingBody(p.data(), d.data(), Body(), c.apzSFace));
    }
}

TEST_F(QfHalfLineTest, ABodyWithoutItsStoredBoxCountsAsBlocked)
{
    // Made by hand and not with BuildBox, because that would store the box whose absence is wanted
    // here.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    axtest::AddBox(zBuilder, {0, 0, 2}, {2, 3, 5});
    // The same half-line as "below, down away" in HalfLinesAgainstTheBox, which is open when the
    // box is stored. A true result can therefore come only from the failed read of the box.
    const V3 p = {1, 1.5, 0}, d = {0, 0, -1};
    QrvErrorLogScope zLog;
    EXPECT_TRUE(qf_IsHalfLineIntersectingBody(p.data(), d.data(), Body(), nullptr));
    // The log is searched for the name of the failing call, so this text has to follow if the call
    // is replaced.
    EXPECT_TRUE(QrvErrorLogScope::Has("qf_IsHalfLineIntersectingBody", "ax_GetBodyMinMaxBoxProperty"));
}

TEST_F(QfHalfLineTest, TheNearestEnteredFaceOfTheBox)
{
    BuildBox();
    const V3 zOnBottom = {1, 1.5, 2};
    // A face counts only where the half-line goes from outside to inside. From z = 4 in the box
    // the only crossing is the top at z = 7, on the way out, so nothing is found; the same holds
    // from below once the bottom is excluded.
    const struct {
        const char* acName;
        V3 p;
        V3 d;
        int iStart;     // -1 none
        int iExcluded;  // -1 none
        bool bBox;
        int iHit;       // -1 none
        V3 zHit;
    } aCase[] = {
        {"from below", {1, 1.5, 0}, {0, 0, 1}, -1, -1, true, BOX_BOTTOM, {1, 1.5, 2}},
        {"from the left", {-2, 1, 3}, {1, 0, 0}, -1, -1, true, BOX_LEFT, {0, 1, 3}},
        {"from inside: the top is left, not entered", {1, 1.5, 4}, {0, 0, 1}, -1, -1, true, -1, {}},
        {"the bottom excluded", {1, 1.5, 0}, {0, 0, 1}, -1, BOX_BOTTOM, true, -1, {}},
        {"no box: only around the start", {1, 1.5, 0}, {0, 0, 1}, -1, -1, false, -1, {}},
        // Closer to the bottom than model tolerance 0 (0.01).
        {"next to the bottom, as the start face", {1, 1.5, 1.995}, {0, 0, 1}, BOX_BOTTOM, -1, true, -1, {}},
        {"next to the bottom, no start face", {1, 1.5, 1.995}, {0, 0, 1}, -1, -1, true, BOX_BOTTOM, zOnBottom},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Both outputs start with values no case expects: the back face is never hit and -9 is not
        // a coordinate of the box. This shows whether the call wrote them.
        AX_ELEMENT* pzHit = Face(BOX_BACK);
        double adHit[3] = {-9, -9, -9};
        const bool bYes = Nearest(c.p, c.d, c.iStart >= 0 ? Face(c.iStart) : nullptr,
                                  c.iExcluded >= 0 ? Face(c.iExcluded) : nullptr, &pzHit, adHit,
                                  c.bBox ? m_adBox : nullptr);
        EXPECT_EQ(c.iHit >= 0, bYes);
        // Without a hit the face must be reset to null, while the point below must keep its -9.
        EXPECT_EQ(c.iHit >= 0 ? Face(c.iHit) : nullptr, pzHit);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.iHit >= 0 ? c.zHit[static_cast<size_t>(k)] : -9.0, adHit[k], 1e-6) << k;
    }
}

TEST_F(QfHalfLineTest, TheExcludedSetCountsOnlyWithoutAnExcludedFace)
{
    BuildBox();
    const V3 p = {1, 1.5, 0}, d = {0, 0, 1};
    const std::set<AX_ELEMENT*> setBottom = {Face(BOX_BOTTOM)};
    const std::set<AX_ELEMENT*> setNone;
    // A single excluded face takes precedence over the set. In the last case the top is that face,
    // so the bottom is found although the set names it; in the second case the set is empty and
    // the exclusion comes from the single face alone.
    const struct {
        const char* acName;
        AX_ELEMENT* pzExcluded;
        const std::set<AX_ELEMENT*>* pzSet;
        bool bHit;
    } aCase[] = {
        {"the bottom in the set", nullptr, &setBottom, false},
        {"the bottom excluded, an empty set", Face(BOX_BOTTOM), &setNone, false},
        {"another face excluded: the set is not asked", Face(BOX_TOP), &setBottom, true},
    };
    const int n = static_cast<int>(m_vFace.size());
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzHit = nullptr;
        // The crossing point is optional: the last argument is null while the face is still asked
        // for.
        EXPECT_EQ(c.bHit, st_IsHalfLineIntersectingFaces(nullptr, p.data(), d.data(), nullptr, m_adBox, n,
                                                         m_vFace.data(), nullptr, nullptr, c.pzExcluded, c.pzSet,
                                                         &pzHit, nullptr));
        EXPECT_EQ(c.bHit ? Face(BOX_BOTTOM) : nullptr, pzHit);
    }
    // A failure reads as blocked.
    QrvErrorLogScope zLog;
    // The direction is null, which fails the argument check before any face could decide the
    // result.
    EXPECT_TRUE(st_IsHalfLineIntersectingFaces(nullptr, p.data(), nullptr, nullptr, m_adBox, n, m_vFace.data(),
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    // The logged text is the condition as written in the source, so renaming the parameter there
    // means changing it here.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsHalfLineIntersectingFaces", "adDir != nullptr"));
}

TEST_F(QfHalfLineTest, TheNearestEnteredFaceOfTheDrilledPlate)
{
    BuildPlate();
    // On the axis and halfway up, so that a half-line along x meets the wall squarely.
    const V3 p = {0, 0, 0.5};
    AX_ELEMENT* pzHit = nullptr;
    double adHit[3] = {0, 0, 0};
    // From the hole's middle the wall is entered at x = 0.5; the right side
    // beyond is left.
    ASSERT_TRUE(Nearest(p, {1, 0, 0}, nullptr, nullptr, &pzHit, adHit, m_adBox));
    EXPECT_EQ(m_pzHole, pzHit);
    // The wall's cylinder is a spline fit of the circle.
    EXPECT_NEAR(0.5, adHit[0], 1e-4);
    EXPECT_NEAR(0.0, adHit[1], 1e-4);
    EXPECT_NEAR(0.5, adHit[2], 1e-4);
    // From inside the material the wall's nearest crossing leaves it; its
    // farther crossing, which enters, does not count.
    EXPECT_FALSE(Nearest({0.75, 0, 0.5}, {-1, 0, 0}, nullptr, nullptr, &pzHit, adHit, m_adBox));
    // pzHit still held the wall from the first call, so null shows that a call without a hit
    // clears it. Along -x from 0.75 the wall is left at x = 0.5 and entered again at x = -0.5, and
    // only the nearer of the two is judged.
    EXPECT_EQ(nullptr, pzHit);
    // Without the hit output the first crossing at all answers.
    EXPECT_TRUE(Nearest({0.75, 0, 0.5}, {-1, 0, 0}, nullptr, nullptr, nullptr, nullptr, m_adBox));
    // From below: through the hole nothing is entered, beside it the bottom.
    EXPECT_FALSE(Nearest({0.1, 0, -0.5}, {0, 0, 1}, nullptr, nullptr, &pzHit, adHit, m_adBox));
    EXPECT_EQ(nullptr, pzHit);
    ASSERT_TRUE(Nearest({0.8, 0, -0.5}, {0, 0, 1}, nullptr, nullptr, &pzHit, adHit, m_adBox));
    // The fixture has no handle for the bottom, so it is recognised by not being the wall and by a
    // crossing at z = 0.
    EXPECT_NE(nullptr, pzHit);
    EXPECT_NE(m_pzHole, pzHit);
    EXPECT_NEAR(0.8, adHit[0], 1e-6);
    EXPECT_NEAR(0.0, adHit[1], 1e-6);
    EXPECT_NEAR(0.0, adHit[2], 1e-6);
}

TEST_F(QfHalfLineTest, GivenBoxesAndTheOrientedBoxCacheAreUsed)
{
    BuildBox();
    const int n = static_cast<int>(m_vFace.size());
    // The cache holds one record of QF_OBB_RECORD_SIZE doubles for each face, in the order of
    // m_vFace. The caller allocates it and marks every record as not yet computed with -1 in
    // QF_OBB_UNSET_SLOT.
    std::vector<double> vCache(static_cast<size_t>(QF_OBB_RECORD_SIZE * n), 0.0);
    for (int i = 0; i < n; ++i)
        vCache[static_cast<size_t>(QF_OBB_RECORD_SIZE * i + QF_OBB_UNSET_SLOT)] = -1.0;
    // Boxes far away from the faces make every face miss the filter.
    std::vector<double> vFar(static_cast<size_t>(6 * n), 100.0);
    // The boxes above are six times 100 for each face, a single point at (100, 100, 100), which
    // the half-line at x = 1, y = 1.5 does not come near. Without them this half-line enters the
    // bottom.
    const V3 p = {1, 1.5, 0}, d = {0, 0, 1};
    const double dBoxTol = 0.0;
    EXPECT_FALSE(qf_IsHalfLineIntersectingVolume(&dBoxTol, p.data(), d.data(), nullptr, m_adBox, n, m_vFace.data(),
                                                 vFar.data(), vCache.data(), nullptr, nullptr, nullptr));
    // The slots are still -1, so a face rejected by its plain box never gets as far as computing
    // an oriented one.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(-1.0, vCache[static_cast<size_t>(QF_OBB_RECORD_SIZE * i + QF_OBB_UNSET_SLOT)]) << i;
    AX_ELEMENT* pzHit = nullptr;
    // With null for the face boxes the real extents apply again and the bottom is found through
    // the same cache.
    EXPECT_TRUE(qf_IsHalfLineIntersectingVolume(&dBoxTol, p.data(), d.data(), nullptr, m_adBox, n, m_vFace.data(),
                                                nullptr, vCache.data(), nullptr, &pzHit, nullptr));
    EXPECT_EQ(Face(BOX_BOTTOM), pzHit);
    // The bottom's oriented box was filled: a flat box on z = 2.
    const double* const pd = vCache.data() + QF_OBB_RECORD_SIZE * BOX_BOTTOM;
    // A value of zero or more in the slot marks the record as filled.
    EXPECT_GE(pd[QF_OBB_UNSET_SLOT], 0.0);
    EXPECT_NEAR(2.0, pd[11], 1e-6);
}

TEST_F(QfHalfLineTest, TheCrossingDirectionAtAFace)
{
    BuildPlate();
    double adTol[3] = {};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const V3 zP0 = {0, 0, 0};
    // The first two cases share point and P0 and differ only in the sign of the direction, so the
    // direction against the wall must decide. The material lies outside radius 0.5: at (0.5, 0,
    // 0.5) the way in is +x, at (0, -0.5, 0.3) it is -y.
    const struct {
        const char* acName;
        V3 zPoint;
        V3 d;
        bool bIn;
    } aCase[] = {
        {"into the wall from the hole", {0.5, 0, 0.5}, {1, 0, 0}, true},
        {"out of the wall into the hole", {0.5, 0, 0.5}, {-1, 0, 0}, false},
        {"into the wall, the other side", {0, -0.5, 0.3}, {0, -1, 0}, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Preset to the wrong answer, so an output that is never written fails the comparison.
        bool bIn = !c.bIn;
        ASSERT_EQ(0, st_IsIntersectOutToIn(adTol, m_pzHole, c.zPoint.data(), zP0.data(), c.d.data(), &bIn));
        EXPECT_EQ(c.bIn, bIn);
    }
}

TEST_F(QfHalfLineTest, TheBspTreeConfirmsTheFirstEnteredFace)
{
    BuildBox();
    // Built once over the faces of the box and then shared by all the cases; the queries get no
    // face list of their own.
    vuq::KBspTree zTree(1e-6);
    vuq::KBspBuildOption zOption;
    zOption.adTolMesh[0] = 0.01;
    zOption.adTolMesh[1] = 10.0;
    ASSERT_TRUE(zTree.BuildBspTreePB(m_vFace, zOption));
    double adTol[3] = {};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double dWindow = 0.01;
    // From x = 4 the right face at x = 2 is 2 away. With a direction of length 4 the crossing sits
    // at parameter 0.5 instead of 2, and a window of 0.01 taken as a parameter would span 0.04,
    // which is why it has to be a length.
    const struct {
        const char* acName;
        V3 p;
        V3 d;
        int iExcluded;
        int iHit;
        V3 zHit;
    } aCase[] = {
        {"from below", {1, 1.5, 0}, {0, 0, 1}, -1, BOX_BOTTOM, {1, 1.5, 2}},
        {"from inside: only left faces", {1, 1.5, 4}, {0, 0, 1}, -1, -1, {}},
        {"from beside", {4, 1, 3}, {-1, 0, 0}, -1, BOX_RIGHT, {2, 1, 3}},
        // The window is a length: a direction of length 4 finds the same.
        {"from beside, not unit", {4, 1, 3}, {-4, 0, 0}, -1, BOX_RIGHT, {2, 1, 3}},
        {"away from the box", {1, 1.5, 0}, {0, 0, -1}, -1, -1, {}},
        {"the bottom excluded", {1, 1.5, 0}, {0, 0, 1}, BOX_BOTTOM, -1, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzHit = nullptr;
        double adHit[3] = {0, 0, 0};
        const bool bYes =
            qf_IsHalfLineIntersectingVolumeBspTree(adTol, &dWindow, &zTree, c.p.data(), c.d.data(), m_adBox,
                                                   c.iExcluded >= 0 ? Face(c.iExcluded) : nullptr, &pzHit, adHit);
        EXPECT_EQ(c.iHit >= 0, bYes);
        // Without a hit the outputs are not compared in this loop; the failing call further down
        // checks that the face is cleared.
        if (c.iHit < 0)
            continue;
        EXPECT_EQ(Face(c.iHit), pzHit);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.zHit[static_cast<size_t>(k)], adHit[k], 1e-6) << k;
    }
    // A failed test rejects like the others: blocked.
    QrvErrorLogScope zLog;
    // This half-line points away from the box and is open with a valid tree, so true can come only
    // from the missing tree.
    const V3 p = {1, 1.5, 0}, d = {0, 0, -1};
    // Preset to a real face to show that a failed call clears it too.
    AX_ELEMENT* pzHit = Face(BOX_TOP);
    EXPECT_TRUE(qf_IsHalfLineIntersectingVolumeBspTree(adTol, &dWindow, nullptr, p.data(), d.data(), m_adBox,
                                                       nullptr, &pzHit, nullptr));
    EXPECT_EQ(nullptr, pzHit);
    EXPECT_TRUE(QrvErrorLogScope::Has("qf_IsHalfLineIntersectingVolumeBspTree", "pzTree != 0"));
    // A second entry for the same failure: the broken check is logged first, then the exception
    // that it raised.
    EXPECT_TRUE(QrvErrorLogScope::Has("qf_IsHalfLineIntersectingVolumeBspTree", "unexpected exception"));
}

TEST_F(QfHalfLineTest, TestHalfLinesStartBesideTheEdgeMiddle)
{
    BuildBox();
    // Model tolerance 0 is the step by which the start moves off the middle of the edge.
    double F = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &F));
    // The vertical edge from (0, 0, 2) to (0, 0, 7).
    AX_ELEMENT* const pzEdge = m_zBox.vEdge.at(8);
    // Length 2 on purpose: the direction must come back as a unit vector and the step must be F,
    // not 2F. The middle of the edge is at z = (2 + 7) / 2 = 4.5, so the start lies at 4.5 + F, or
    // at 4.5 - F when bForward is 0.
    const double adDir[3] = {0, 0, 2};
    const struct {
        const char* acName;
        int bForward;
        V3 zStart;
        V3 zDir;
    } aCase[] = {
        {"along", 1, {0, 0, 4.5 + F}, {0, 0, 1}},
        {"against", 0, {0, 0, 4.5 - F}, {0, 0, -1}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adStart[3] = {}, adOut[3] = {};
        ASSERT_EQ(0, st_GetTestHalfLine(pzEdge, c.bForward, adDir, adStart, adOut));
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.zStart[static_cast<size_t>(k)], adStart[k], 1e-12) << k;
            EXPECT_NEAR(c.zDir[static_cast<size_t>(k)], adOut[k], 1e-12) << k;
        }
    }
    QrvErrorLogScope zLog;
    // A zero vector has no direction to normalise, so the call has to report the failure code 99.
    const double adZero[3] = {0, 0, 0};
    double adStart[3] = {}, adOut[3] = {};
    EXPECT_EQ(99, st_GetTestHalfLine(pzEdge, 1, adZero, adStart, adOut));
}

TEST_F(QfHalfLineTest, TestPointsBesideTheSTEdgesOfTheTop)
{
    BuildBox();
    // Supplies the S-faces, S-loops and STEdges that the rest of this test walks through.
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.2, 10.0, 20.0, 1, 1));
    AX_ELEMENT* const pzTop = SFace(Face(BOX_TOP));
    ASSERT_NE(nullptr, pzTop);
    int nSLoop = 0;
    AX_ELEMENT** apzSLoop = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzTop, &nSLoop, &apzSLoop));
    const std::vector<AX_ELEMENT*> vSLoop = st_Take(nSLoop, apzSLoop);
    ASSERT_EQ(1u, vSLoop.size());
    int nSTEdge = 0;
    AX_ELEMENT** apzSTEdge = nullptr;
    ASSERT_EQ(0, ax_GetSLoopAllNonDegenSTEdge(vSLoop[0], &nSTEdge, &apzSTEdge));
    const std::vector<AX_ELEMENT*> vSTEdge = st_Take(nSTEdge, apzSTEdge);
    ASSERT_EQ(4u, vSTEdge.size());
    // The middles of the top's edges moved by 0.1 up and 0.1 out.
    const double h = 0.1;
    // The order runs once round the top: front, right, back, left. The front edge has its middle
    // at (1, 0, 7), which moves to (1, -0.1, 7.1).
    const std::vector<V3> vWant = {{1, -h, 7 + h}, {2 + h, 1.5, 7 + h}, {1, 3 + h, 7 + h}, {-h, 1.5, 7 + h}};
    // Gives the position in vWant of the point that matches in all three coordinates, or -1 if
    // there is none.
    const auto Index = [&](const double* ad) {
        for (size_t i = 0; i < vWant.size(); ++i) {
            if (std::fabs(vWant[i][0] - ad[0]) < 1e-9 && std::fabs(vWant[i][1] - ad[1]) < 1e-9 &&
                std::fabs(vWant[i][2] - ad[2]) < 1e-9)
                return static_cast<int>(i);
        }
        return -1;
    };
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        ASSERT_EQ(0, st_GetMeaningfullSTEdgePrevInSLoop(pzSTEdge, &pzPrev));
        ASSERT_EQ(0, st_GetMeaningfullSTEdgeNextInSLoop(pzSTEdge, &pzNext));
        EXPECT_NE(pzSTEdge, pzPrev);
        EXPECT_NE(pzSTEdge, pzNext);
        EXPECT_NE(pzPrev, pzNext);
        // Next must undo previous: stepping back from an edge and then forward has to end at that
        // edge.
        AX_ELEMENT* pzAfterPrev = nullptr;
        ASSERT_EQ(0, st_GetMeaningfullSTEdgeNextInSLoop(pzPrev, &pzAfterPrev));
        EXPECT_EQ(pzSTEdge, pzAfterPrev);

        double adPrev[3] = {}, adNext[3] = {};
        AX_ELEMENT* apzPrev[2] = {nullptr, nullptr};
        AX_ELEMENT* apzNext[2] = {nullptr, nullptr};
        // The two points belong to the previous and the next edge, not to pzSTEdge itself. Each
        // comes with the pair of S-faces that meet at its edge.
        ASSERT_EQ(0, st_GetSamplePoint4TestingHalfLine(pzSTEdge, h, adPrev, adNext, apzPrev, apzNext));
        // For the front edge, index 0, the neighbours are left and right, 3 and 1; for the right
        // edge they are 0 and 2. The difference is 2 all the way round, whichever way the loop
        // runs.
        const int iPrev = Index(adPrev), iNext = Index(adNext);
        ASSERT_GE(iPrev, 0) << adPrev[0] << " " << adPrev[1] << " " << adPrev[2];
        ASSERT_GE(iNext, 0) << adNext[0] << " " << adNext[1] << " " << adNext[2];
        // Neighbours of one edge lie on the two sides next to it.
        EXPECT_EQ(2, std::abs(iPrev - iNext));
        // One of the pair is the top and the other a different S-face; the order within the pair
        // is left open.
        for (AX_ELEMENT* const* apz : {apzPrev, apzNext}) {
            EXPECT_TRUE(apz[0] == pzTop || apz[1] == pzTop);
            EXPECT_NE(nullptr, apz[0]);
            EXPECT_NE(nullptr, apz[1]);
            EXPECT_NE(apz[0], apz[1]);
        }
        // Each point is outside the box: its half-line away from the top
        // and the side meets nothing.
        const double adUp[3] = {0, 0, 1};
        // The pair goes straight in as the S-faces to leave out, which is how point and pair are
        // meant to be used together.
        EXPECT_FALSE(qf_IsHalfLineIntersectingBody(adPrev, adUp, Body(), apzPrev));
    }
    QrvErrorLogScope zLog;
    // The output pointer is required, and null is reported with 99 and not ignored.
    EXPECT_EQ(99, st_GetMeaningfullSTEdgeNextInSLoop(vSTEdge[0], nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetMeaningfullSTEdgeNextInSLoop", "ppzNext"));
}

TEST_F(QfHalfLineTest, ATestPointBesideAFreeEdgeMovesAlongItsOneSFace)
{
    // The box without its top: the front's upper edge is free.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // The mask clears the bit of the top. BuildBox cannot serve here, as it insists on six faces
    // and a closed shell. The body's box is not stored either, since no half-line is shot in this
    // test.
    m_zBox = axtest::AddBox(zBuilder, {0, 0, 2}, {2, 3, 5}, axtest::BREP_CUBE_ALL & ~(1u << BOX_TOP));
    ASSERT_EQ(5u, m_zBox.vFace.size());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.2, 10.0, 20.0, 1, 1));
    // vFace skips the missing top: the front is the second face made.
    AX_ELEMENT* const pzFront = SFace(m_zBox.vFace.at(1));
    ASSERT_NE(nullptr, pzFront);
    int nSLoop = 0;
    AX_ELEMENT** apzSLoop = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzFront, &nSLoop, &apzSLoop));
    const std::vector<AX_ELEMENT*> vSLoop = st_Take(nSLoop, apzSLoop);
    ASSERT_EQ(1u, vSLoop.size());
    int nSTEdge = 0;
    AX_ELEMENT** apzSTEdge = nullptr;
    ASSERT_EQ(0, ax_GetSLoopAllNonDegenSTEdge(vSLoop[0], &nSTEdge, &apzSTEdge));
    const std::vector<AX_ELEMENT*> vSTEdge = st_Take(nSTEdge, apzSTEdge);
    ASSERT_EQ(4u, vSTEdge.size());
    // The front's edge middles moved by 0.1 out of the front and out of
    // the neighbour across each edge; the free edge has none.
    const double h = 0.1;
    // The front lies at y = 0, so every point moves to y = -0.1. At the left edge the left face
    // adds a move in x, from (0, 0, 4.5) to (-0.1, -0.1, 4.5). At the free edge nothing is added
    // and z stays at 7.
    const struct {
        V3 zPoint;
        bool bOneSFace;
    } aWant[] = {
        {{1, -h, 2 - h}, false}, {{-h, -h, 4.5}, false}, {{2 + h, -h, 4.5}, false}, {{1, -h, 7}, true}};
    // Four edges give two points each, so each of the four edge middles turns up twice among the
    // eight, once from either neighbour.
    int nFree = 0;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        double adPoint[2][3] = {};
        AX_ELEMENT* aapzSFace[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
        ASSERT_EQ(0, st_GetSamplePoint4TestingHalfLine(pzSTEdge, h, adPoint[0], adPoint[1], aapzSFace[0],
                                                       aapzSFace[1]));
        for (int i = 0; i < 2; ++i) {
            const double* const ad = adPoint[i];
            bool bFound = false;
            for (const auto& w : aWant) {
                if (std::fabs(w.zPoint[0] - ad[0]) > 1e-9 || std::fabs(w.zPoint[1] - ad[1]) > 1e-9 ||
                    std::fabs(w.zPoint[2] - ad[2]) > 1e-9)
                    continue;
                bFound = true;
                EXPECT_TRUE(aapzSFace[i][0] == pzFront || aapzSFace[i][1] == pzFront);
                EXPECT_NE(nullptr, aapzSFace[i][0]);
                // A lone S-face sits in slot 0 and leaves slot 1 null; an edge between two S-faces
                // fills both.
                EXPECT_EQ(w.bOneSFace, aapzSFace[i][1] == nullptr);
                nFree += w.bOneSFace ? 1 : 0;
            }
            // A point that matches no wanted one is printed, because its coordinates show which
            // move went wrong.
            EXPECT_TRUE(bFound) << ad[0] << " " << ad[1] << " " << ad[2];
        }
    }
    // The free edge neighbours two of the four edges.
    EXPECT_EQ(2, nFree);
}

} // namespace
