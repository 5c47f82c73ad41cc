// Rib attributes on the plate's ribs: the keyed, inverted and composed
// forms and the rib profile, created, read back with all their keys,
// their faces replaced, and refused without half-made parts left behind.
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/BossRibAttrTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using brattr::Faces;

// The keyed overload of the rib reader.
using KeyedReader = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***, int*, AX_ELEMENT***, int*, AX_ELEMENT***, int*,
                            AX_ELEMENT***, int*, AX_ELEMENT***, int*, AX_ELEMENT***, double*, double*, double*,
                            double*, double*);
// The reader's name is overloaded, so passing it straight to the Read template would leave F
// undeducible. The typed pointer picks the overload.
const KeyedReader sp_GetInfoRibAttr2ForRib = sp_GetInfoRibAttr;

// The six lists of a keyed rib with their measures.
struct KeyedRib {
    // The index order equals the parameter order of the creators and readers; Create and Read
    // depend on it.
    std::array<Faces, 6> avList;  // spine, spine fringe, wall 0, wall 1, wall fringe 0, wall fringe 1
    // Minimum width, maximum width, maximum height and maximum taper angle, in that order.
    double adValue[4] = {0, 0, 0, 0};
    double adDraft[3] = {0, 0, 0};
};

// The helpers form a round trip: Written builds the expected rib, Create passes it to a creator,
// Read fills a second one from a reader, and ExpectSame compares the two.
class RibAttrTest : public brattr::BossRibAttrFixture {
protected:
    // Rib k as a caller records it: its top the spine, its long walls the
    // side walls, its ends their fringes; width 0.1, height 0.6.
    KeyedRib Written(int k) const
    {
        const brplate::Rib& r = m_z.vRib.at(static_cast<size_t>(k));
        KeyedRib z;
        // The spine fringe is left empty on purpose of the round trip: an empty list has to come
        // back empty next to five filled ones.
        z.avList = {Faces{r.pzTop}, Faces{}, Faces{r.apzSide[0]}, Faces{r.apzSide[1]}, Faces{r.apzEnd[0]},
                    Faces{r.apzEnd[1]}};
        const double adValue[4] = {0.1, 0.1, 0.6, 0.0};
        std::copy(adValue, adValue + 4, z.adValue);
        z.adDraft[2] = 1.0;
        return z;
    }
    // Works for both creators, as they share one signature. The rib is taken by value because the
    // creators want non-const arrays, which a const rib's vectors could not give.
    template <class F>
    static int Create(F fn, KeyedRib z, AX_ELEMENT** ppzRib)
    {
        auto n = [&](int i) { return static_cast<int>(z.avList[static_cast<size_t>(i)].size()); };
        auto a = [&](int i) { return z.avList[static_cast<size_t>(i)].data(); };
        return fn(n(0), a(0), n(1), a(1), n(2), a(2), n(3), a(3), n(4), a(4), n(5), a(5), z.adValue[0], z.adValue[1],
                  z.adValue[2], z.adValue[3], z.adDraft, ppzRib);
    }
    // Serves the ordinary and the inverted reader alike, which take the same outputs.
    template <class F>
    static int Read(F fn, AX_ELEMENT* pzRib, KeyedRib* pz)
    {
        // Counts and arrays start at zero and null, so a reader that refuses without writing
        // yields empty lists.
        int an[6] = {};
        AX_ELEMENT** aapz[6] = {};
        const int iRc = fn(pzRib, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &an[3], &aapz[3], &an[4],
                           &aapz[4], &an[5], &aapz[5], &pz->adValue[0], &pz->adValue[1], &pz->adValue[2],
                           &pz->adValue[3], pz->adDraft);
        // The lists are taken over whatever the result is. Tests of refused reads rely on this to
        // see that nothing was handed out.
        for (int i = 0; i < 6; ++i)
            pz->avList[static_cast<size_t>(i)] = Take(an[i], aapz[i]);
        return iRc;
    }
    static void ExpectSame(const KeyedRib& a, const KeyedRib& b)
    {
        // Exact comparison, also for the numbers below: the values are expected back unchanged,
        // not merely close.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(a.avList[i], b.avList[i]) << "list " << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(a.adValue[i], b.adValue[i]) << "value " << i;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.adDraft[i], b.adDraft[i]);
    }
    // A pointer vector of the faces (deleted by the caller).
    static AX_QSTL_VECTOR Vector(const Faces& v)
    {
        // EXPECT is used here because a gtest ASSERT returns without a value and cannot stand in a
        // function that returns one.
        AX_QSTL_VECTOR z{};
        EXPECT_EQ(0, ax_QSTL_PVectorNew(&z));
        for (AX_ELEMENT* pz : v)
            EXPECT_EQ(0, ax_QSTL_PVectorPushBack(&z, pz));
        return z;
    }
};

// Two ribs of different form lie in one body, so each check also shows that the forms are not
// mixed up.
TEST_F(RibAttrTest, KeyedAndInvertedRibsReadBackWithEveryKey)
{
    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, Create(sp_CreateRibAttr2, Written(0), &pzRib));
    AX_ELEMENT* pzInverted = nullptr;
    ASSERT_EQ(0, Create(sp_CreateInvertedRibAttr, Written(1), &pzInverted));
    // One of each type: the inverted rib must not be counted as an ordinary one.
    EXPECT_EQ(1, CountOfType(AX_SP_RIB));
    EXPECT_EQ(1, CountOfType(AX_SP_INVERTED_RIB));

    KeyedRib zRead;
    ASSERT_EQ(0, Read(sp_GetInfoRibAttr2ForRib, pzRib, &zRead));
    ExpectSame(Written(0), zRead);
    // zRead is used again; Read replaces all six lists and the reader rewrites the values, so
    // nothing of rib 0 may remain.
    ASSERT_EQ(0, Read(sp_GetInfoInvertedRibAttr, pzInverted, &zRead));
    ExpectSame(Written(1), zRead);
    // Each reader keeps to its form.
    {
        QrvErrorLogScope zLog;
        // The types are checked in both directions: the inverted reader refuses the ordinary rib,
        // and the ordinary reader refuses the inverted one even when no output is asked for.
        EXPECT_EQ(99, Read(sp_GetInfoInvertedRibAttr, pzRib, &zRead));
        EXPECT_EQ(99, sp_GetInfoRibAttr2(pzInverted, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr));
        EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetInfoRibAttr2", "Illegal attribute type!"));
    }
    // Counts alone; an array without its count is refused.
    int nSpine = -1, nFringe = -1;
    // Outputs may be left null one by one. Here two counts are asked for without their arrays: the
    // spine has one face and its fringe none.
    ASSERT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, &nSpine, nullptr, &nFringe, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr));
    EXPECT_EQ(1, nSpine);
    EXPECT_EQ(0, nFringe);
    QrvErrorLogScope zLog;
    AX_ELEMENT** apz = nullptr;
    // The reverse is not allowed, since the caller could not know how long the array is.
    EXPECT_EQ(99, sp_GetInfoRibAttr2(pzRib, false, nullptr, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, apz);
    int n = 0;
    // Both ribs are in the body, yet the list of ribs holds just the ordinary one.
    ASSERT_EQ(0, sp_GetAllRibAttrInBody(Body(), &n, &apz));
    EXPECT_EQ((Faces{pzRib}), Take(n, apz));
}

// One stored measure is removed and then asked for alone, so the failure must come from that key.
TEST_F(RibAttrTest, AMissingValueFailsOnItsOwnKey)
{
    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, Create(sp_CreateRibAttr2, Written(0), &pzRib));
    // A rib of the same lists without values, as another writer may leave.
    vuq::KelElementCast::GetQox3Attribute(pzRib)->OnRemovePropertyForVuqInternalUse(SP_KEY_RIB_MAX_HEIGHT);
    QrvErrorLogScope zLog;
    double d = 0;
    // The twelve list outputs and two widths are null; &d stands in the place of the maximum
    // height.
    EXPECT_EQ(99, sp_GetInfoRibAttr2(pzRib, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &d, nullptr,
                                     nullptr));
    // The record quotes the failing call with the key's text in it, which ties the failure to the
    // height and not to another measure.
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetInfoRibAttr2",
                                      "pzAttribute->GetFloatingPointProperty( \"$RibMaxHeight\", pdMaxHeight )"));
}

TEST_F(RibAttrTest, AKeyedRibWithoutSideWallIsRefusedAndNothingIsMade)
{
    KeyedRib z = Written(0);
    // List 3 is side wall 1; wall 0 keeps its face, so the second half of the check is what
    // refuses the rib.
    z.avList[3].clear();
    const int nBefore = AttributeCount();
    QrvErrorLogScope zLog;
    // Any non-null element would do as a start value. It shows that the refused call really sets
    // the output to null.
    AX_ELEMENT* pzRib = Body();
    EXPECT_EQ(99, Create(sp_CreateRibAttr2, z, &pzRib));
    EXPECT_EQ(nullptr, pzRib);
    // The record carries the text of the checked condition, so rewording that condition in
    // st_CreateRibAttr2 breaks this test.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateRibAttr2", "nSideWallFace0 != 0 && nSideWallFace1 != 0"));
    EXPECT_EQ(nBefore, AttributeCount());
}

// A list entry that cannot be stored after the rib was made: the rib goes
// again.
TEST_F(RibAttrTest, AKeyedRibFailingPartWayIsDeletedAgain)
{
    KeyedRib z = Written(0);
    // List 4 is wall fringe 0, the fifth to be stored. It becomes a valid face followed by null,
    // so four lists and the rib itself already exist when the append fails.
    z.avList[4].push_back(nullptr);
    const int nBefore = AttributeCount();
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzRib = Body();
    EXPECT_EQ(99, Create(sp_CreateRibAttr2, z, &pzRib));
    EXPECT_EQ(nullptr, pzRib);
    // An equal count shows that the holder deleted the half-filled rib.
    EXPECT_EQ(nBefore, AttributeCount());
}

// One list loses its only face, and then the whole rib and a single untouched list are read.
TEST_F(RibAttrTest, ARibWhoseFacesAreGoneIsRefusedUntilTheyAreHandedOver)
{
    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, Create(sp_CreateRibAttr2, Written(0), &pzRib));
    const brplate::Rib& r = m_z.vRib.at(0);
    // This end is the one face of wall fringe 1, the last of the six lists.
    AX_ELEMENT* pzOld = r.apzEnd[1];
    ASSERT_EQ(0, ax_delfac(0, pzOld));
    {
        QrvErrorLogScope zLog;
        KeyedRib zRead;
        EXPECT_EQ(99, Read(sp_GetInfoRibAttr2ForRib, pzRib, &zRead));
        EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetInfoRibAttr2", "faces of the attribute are gone"));
        // All six lists must be empty, including the five whose faces still exist: a refused read
        // hands out nothing in part.
        for (const Faces& v : zRead.avList)
            EXPECT_TRUE(v.empty());
    }
    // Lists the deletion did not touch are read.
    int nSpine = 0;
    AX_ELEMENT** apzSpine = nullptr;
    // Only the lists asked for matter, so the lost fringe does not stop a read of the spine.
    ASSERT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, &nSpine, &apzSpine, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr));
    EXPECT_EQ((Faces{r.pzTop}), Take(nSpine, apzSpine));
}

TEST_F(RibAttrTest, FacesAreReplacedListByList)
{
    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, Create(sp_CreateRibAttr2, Written(0), &pzRib));
    const brplate::Rib& r = m_z.vRib.at(0);
    const brplate::Rib& q = m_z.vRib.at(1);
    // The new faces come from the second rib, so old and new entries cannot be confused.
    AX_ELEMENT* apzNew[2] = {q.pzTop, q.apzSide[0]};
    AX_ELEMENT* pzOld = r.pzTop;
    // One face is replaced by two: the counts of old and new faces need not match.
    ASSERT_EQ(0, sp_ReplaceSpineFaceOfRibAttr(pzRib, 1, &pzOld, 2, apzNew));
    // With no old faces the call simply adds. The former spine top moves into the fringe list,
    // which was empty until now.
    ASSERT_EQ(0, sp_ReplaceSpineFringeFaceOfRibAttr(pzRib, 0, nullptr, 1, &pzOld));
    pzOld = r.apzSide[1];
    // The second argument is the wall's index. The new face already stands in the spine list,
    // which shows that a face may be in two lists.
    ASSERT_EQ(0, sp_ReplaceSideWallFaceOfRibAttr(pzRib, 1, 1, &pzOld, 1, &apzNew[1]));
    // Index 2 is outside the two walls and gives -1; the reads below show that the lists kept
    // their earlier state.
    EXPECT_EQ(-1, sp_ReplaceSideWallFaceOfRibAttr(pzRib, 2, 1, &pzOld, 1, &apzNew[1]));
    KeyedRib zRead;
    ASSERT_EQ(0, Read(sp_GetInfoRibAttr2ForRib, pzRib, &zRead));
    EXPECT_EQ((Faces{q.pzTop, q.apzSide[0]}), zRead.avList[0]);
    EXPECT_EQ((Faces{r.pzTop}), zRead.avList[1]);
    // Wall 0 was never named in a replacement and keeps its original face.
    EXPECT_EQ((Faces{r.apzSide[0]}), zRead.avList[2]);
    EXPECT_EQ((Faces{q.apzSide[0]}), zRead.avList[3]);
}

TEST_F(RibAttrTest, AComposedRibReadsBackItsSidesAndSpine)
{
    const brplate::Rib& r = m_z.vRib.at(0);
    // Wall 0 gets two faces and wall 1 one, so swapped sides or a lost face would show in the
    // counts.
    AX_QSTL_VECTOR zSide0 = Vector({r.apzSide[0], r.apzEnd[0]}), zSide1 = Vector({r.apzSide[1]}),
                   zSpine = Vector({r.pzTop});
    AX_QSTL_VECTOR* apvSide[2] = {&zSide0, &zSide1};
    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, sp_CreateRibAttr(apvSide, &zSpine, nullptr, &pzRib));
    // The rib, its side pair, two sides and the spine.
    EXPECT_EQ(5, AttributeCount());
    int anFace[2] = {-1, -1};
    AX_ELEMENT** aapzFace[2] = {nullptr, nullptr};
    int nSpine = -1;
    AX_ELEMENT** apzSpine = nullptr;
    ASSERT_EQ(0, sp_GetInfoRibAttr(pzRib, anFace, aapzFace, &nSpine, &apzSpine));
    EXPECT_EQ((Faces{r.apzSide[0], r.apzEnd[0]}), Take(anFace[0], aapzFace[0]));
    EXPECT_EQ((Faces{r.apzSide[1]}), Take(anFace[1], aapzFace[1]));
    EXPECT_EQ((Faces{r.pzTop}), Take(nSpine, apzSpine));
    // Without side outputs the spine is still read.
    ASSERT_EQ(0, sp_GetInfoRibAttr(pzRib, nullptr, nullptr, &nSpine, &apzSpine));
    EXPECT_EQ((Faces{r.pzTop}), Take(nSpine, apzSpine));
    // The keyed reader does not read the composed form's lists.
    ASSERT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, &nSpine, &apzSpine, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr));
    // The ordinary type is accepted, so the call succeeds, but a composed rib keeps no keyed lists
    // and the spine count is 0, not 1.
    EXPECT_EQ(0, nSpine);
    // A spine face deleted: the spine is refused, not read short.
    ASSERT_EQ(0, ax_delfac(0, r.pzTop));
    {
        QrvErrorLogScope zLog;
        // The deleted top was the spine's only face. The read fails with 80 instead of giving an
        // empty spine.
        EXPECT_EQ(80, sp_GetInfoRibAttr(pzRib, anFace, aapzFace, &nSpine, &apzSpine));
    }
    // The vectors belong to the test; creating the rib did not take them over.
    for (AX_QSTL_VECTOR* pz : {&zSide0, &zSide1, &zSpine})
        ax_QSTL_PVectorDelete(pz);
}

// Each case leaves out one part, so creation stops at a later step each time and has more to undo.
TEST_F(RibAttrTest, AComposedRibFailingAtAPartLeavesNothingBehind)
{
    const brplate::Rib& r = m_z.vRib.at(0);
    // An empty wall 0 stops the rib itself with 60. An empty wall 1 stops the side pair with 90,
    // after the rib, the pair and side 0 were made. An empty spine gives 120, with four attributes
    // already there.
    const struct {
        const char* acName;
        Faces vSide0, vSide1, vSpine;
        int iRc;
    } aCase[] = {
        {"no side wall 0", {}, {r.apzSide[1]}, {r.pzTop}, SP_RIB_RC_RIB_NO_COMMON_BODY},
        {"no side wall 1", {r.apzSide[0]}, {}, {r.pzTop}, SP_RIB_RC_RIB_SIDE_PAIR},
        {"no spine", {r.apzSide[0]}, {r.apzSide[1]}, {}, SP_RIB_RC_RIB_SPINE},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_QSTL_VECTOR zSide0 = Vector(c.vSide0), zSide1 = Vector(c.vSide1), zSpine = Vector(c.vSpine);
        AX_QSTL_VECTOR* apvSide[2] = {&zSide0, &zSide1};
        QrvErrorLogScope zLog;
        // Starts non-null, so that the null expected below proves the output was cleared.
        AX_ELEMENT* pzRib = Body();
        EXPECT_EQ(c.iRc, sp_CreateRibAttr(apvSide, &zSpine, nullptr, &pzRib));
        EXPECT_EQ(nullptr, pzRib);
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_CreateRibAttr"));
        // The cases share one body, so a part left over from one would also upset the count of the
        // next.
        EXPECT_EQ(0, AttributeCount());
        for (AX_QSTL_VECTOR* pz : {&zSide0, &zSide1, &zSpine})
            ax_QSTL_PVectorDelete(pz);
    }
}

// Covers the profile's whole life: written from borrowed curves, read back after those are freed,
// asked for counts alone, and found again through its rib.
TEST_F(RibAttrTest, AProfileKeepsItsCurvesAndBelongsToItsRib)
{
    NW_CURVE* apzCurve[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        // Two control points as x, y, z and weight: a vertical line at x 2 from z 0.4 to 1.0. The
        // y value, 0.45 for curve 0 and 0.55 for curve 1, tells the curves apart later.
        const double adCpnt[8] = {2.0, 0.45 + 0.1 * i, 0.4, 1, 2.0, 0.45 + 0.1 * i, 1.0, 1};
        // Order 2 with two control points needs 2 + 2 = 4 knots.
        const double adKnot[4] = {0, 0, 1, 1};
        ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &apzCurve[i]));
    }
    const double adNormal[3] = {1, 0, 0};
    AX_ELEMENT* pzProfile = nullptr;
    // Wall 0 gets curve 0, wall 1 gets curve 1, and wall fringe 1 gets both again; the other three
    // lists are empty with null arrays.
    ASSERT_EQ(0, sp_CreateRibProfileAttr(Body(), adNormal, 0, nullptr, 0, nullptr, 1, &apzCurve[0], 1, &apzCurve[1],
                                         0, nullptr, 2, apzCurve, &pzProfile));
    // The caller keeps its curves.
    for (NW_CURVE*& pz : apzCurve)
        nwFreNbs(&pz);
    double adReadNormal[3] = {};
    int an[6] = {-1, -1, -1, -1, -1, -1};
    NW_CURVE** aapz[6] = {};
    ASSERT_EQ(0, sp_GetInfoRibProfileAttr(pzProfile, adReadNormal, &an[0], &aapz[0], &an[1], &aapz[1], &an[2],
                                          &aapz[2], &an[3], &aapz[3], &an[4], &aapz[4], &an[5], &aapz[5]));
    EXPECT_EQ(1.0, adReadNormal[0]);
    // In the order spine, spine fringe, wall 0, wall 1, wall fringe 0, wall fringe 1.
    const int anExpected[6] = {0, 0, 1, 1, 0, 2};
    const double adY[6][2] = {{}, {}, {0.45}, {0.55}, {}, {0.45, 0.55}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anExpected[i], an[i]);
        // An empty list comes back as a null array, and a filled one never does.
        EXPECT_EQ(an[i] == 0, aapz[i] == nullptr);
        for (int k = 0; k < an[i]; ++k) {
            int32_t iOrder = 0, nCpnt = 0;
            ASSERT_EQ(0, nwGetInt(aapz[i][k], &iOrder, &nCpnt, nullptr));
            double adCpnt[8] = {}, adKnot[4] = {};
            ASSERT_EQ(0, nwGetDbl(aapz[i][k], adCpnt, adKnot));
            EXPECT_EQ(2, nCpnt);
            // Element 1 is the y of the first control point. Its value was computed as 0.45 + 0.1
            // * i, so the comparison allows for rounding.
            EXPECT_DOUBLE_EQ(adY[i][k], adCpnt[1]);
            // The reader hands its curves to the caller, who frees each curve first and then the
            // array that held them.
            nwFreNbs(&aapz[i][k]);
        }
        // ax_free takes the address of a void pointer, hence the local copy.
        void* pv = aapz[i];
        ax_free(&pv);
    }
    // Counts only: nothing handed over, nothing left to free.
    int nWall = 0;
    // &nWall stands in the place of wall 0's count, which is 1.
    ASSERT_EQ(0, sp_GetInfoRibProfileAttr(pzProfile, nullptr, nullptr, nullptr, nullptr, nullptr, &nWall, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nWall);

    AX_ELEMENT* pzRib = nullptr;
    ASSERT_EQ(0, Create(sp_CreateRibAttr2, Written(0), &pzRib));
    // The rib's attribute is attached to the profile, not the other way round; this is the link by
    // which the profile is found from the rib.
    ASSERT_EQ(0, ax_AttachAttribute(pzProfile, pzRib));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRibProfileAttr(pzRib, &n, &apz));
    EXPECT_EQ((Faces{pzProfile}), Take(n, apz));
}

} // namespace
