// The fillet face check and the presumption on factory-built bodies: the
// presumption ends on inputs that cannot be relaxed (a tolerance of 0, no
// radius limit, no angle tolerance), writes nothing when it probes, and
// puts back every setting it changes.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFiiletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeNonTargetFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Builds its bodies through the fixture's shape helpers, which hand back the round face and leave
// the body in m_pzBody. The helpers here pick a face that is no fillet and count attributes, so
// that a test can compare the body before and after a call.
class FilletFaceCheckTest : public fillettest::FilletFacesFixture {
protected:
    // A plane face of the rounded box.
    AX_ELEMENT* BoxPlane()
    {
        AX_ELEMENT* pzFillet = Box(0.4);
        // Box returns the rounded face, so the first face that differs from it will do. The null
        // result is for a body without any other face, and the caller asserts against it.
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            if (pz != pzFillet)
                return pz;
        return nullptr;
    }
    // The body's attributes but the vertex gaps that setting a face's uv
    // curves records.
    int AttributeCount()
    {
        int n = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            n += iType != AX_ATTR_TYPE_VERTEX_SURF_GAP ? 1 : 0;
        }
        return n;
    }
};

// The settings the presumption changes, set to values of their own first.
struct SettingsSnapshot {
    // The initialisers read the settings at construction, so a snapshot must be taken after the
    // test has set its own values and before the call under test.
    double dMaxAngle = sp_GetFilletMaxAngle();
    double dMinRadius = sp_GetFilletMinRadius();
    double dDisplacementLimit = sp_GetFilletDisplacementLimit();
    int bDisplacement = sp_GetSwitchToCheckFilletDisplacement();
    int iNeighborAngle = sp_GetFilletNeighborAngle();
    void Expect() const
    {
        // Exact comparison is right even for the doubles: the settings are saved and written back
        // without any arithmetic.
        EXPECT_EQ(dMaxAngle, sp_GetFilletMaxAngle());
        EXPECT_EQ(dMinRadius, sp_GetFilletMinRadius());
        EXPECT_EQ(dDisplacementLimit, sp_GetFilletDisplacementLimit());
        EXPECT_EQ(bDisplacement, sp_GetSwitchToCheckFilletDisplacement());
        EXPECT_EQ(iNeighborAngle, sp_GetFilletNeighborAngle());
    }
};

// Runs four parameter sets through three kinds of presumption on a flat face. None may find a
// fillet, so every search goes on until its relaxation is finished; a value that wrongly counted
// as movable would show up as a test that never ends.
TEST_F(FilletFaceCheckTest, PresumptionOfAPlaneEndsAndRestoresTheSettings)
{
    // NaN fails the test dTol > 0, so the third tolerance replaces it. As radius limit or angle
    // tolerance it stays NaN and counts as finished from the start.
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* acName;
        double dTol, dMaxRadius, dAngleTol;
        int bDisplacement;
    } aCase[] = {
        {"tolerance 0, no radius limit, angle 0", 0.0, -1.0, 0.0, 0},
        {"tolerance below 0, radius 0", -1.0, 0.0, -5.0, 0},
        {"not numbers", dNaN, dNaN, dNaN, 0},
        {"ordinary values with the displacement check", 0.01, 1.0, 10.0, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzPlane = BoxPlane();
        ASSERT_NE(nullptr, pzPlane);
        // The presumption itself sets the minimum radius to 0 and replaces the maximum angle by
        // its argument, 1.0 or -1.0 in the calls below. The values 0.25 and 2.0 differ from these,
        // so a missed restore cannot go unnoticed.
        ASSERT_EQ(0, sp_SetFilletMaxAngle(2.0));
        ASSERT_EQ(0, sp_SetFilletMinRadius(0.25));
        ASSERT_EQ(0, sp_SetFilletDisplacementLimit(3.0));
        ASSERT_EQ(0, sp_SetSwitchToCheckFilletDisplacement(c.bDisplacement));
        const SettingsSnapshot zBefore;
        const int nAttr = AttributeCount();
        for (int iKind = 0; iKind < 3; ++iKind) {
            SCOPED_TRACE(iKind);
            // The start values 7 and -7 are ones the code does not produce here. The status must
            // be overwritten with 0, while the three parameter outputs must keep their -7 because
            // nothing was found.
            int iIsFillet = 7;
            double adOut[3] = {-7, -7, -7};
            int iRc = 0;
            SP_FILLET_PROBE_RECORD zRecord;
            if (iKind == 0)
                iRc = sp_PresumeFaceToBeFillet(pzPlane, c.dTol, c.dMaxRadius, c.dAngleTol, &iIsFillet, &adOut[0],
                                               &adOut[1], &adOut[2]);
            else if (iKind == 1)
                iRc = sp_PresumeFaceToBeFillet3(pzPlane, c.dTol, c.dMaxRadius, c.dAngleTol, -1, 1, 0, 1, 1.0,
                                                &iIsFillet, &adOut[0], &adOut[1], &adOut[2], &zRecord);
            else
                iRc = sp_PresumeFaceToBeNonTargetFillet(pzPlane, c.dTol, c.dMaxRadius, c.dAngleTol, -1, 0, 0, -1.0,
                                                        &iIsFillet, &adOut[0], &adOut[1], &adOut[2]);
            erClear();
            if (iKind != 0) {
                EXPECT_EQ(0, iRc);
            }
            EXPECT_EQ(0, iIsFillet);
            for (double d : adOut)
                EXPECT_EQ(-7, d);
            // Only the second kind is given the record. For the other two this merely confirms its
            // initial status.
            EXPECT_EQ(0, zRecord.iStatus);
            // Compared after each kind, so that the trace names the kind that left a setting
            // changed.
            zBefore.Expect();
        }
        // Two of the three kinds do not probe, so this also shows that a miss leaves no corner or
        // invalid mark on the plane.
        EXPECT_EQ(nAttr, AttributeCount());
    }
    // The presumption restores only what it found, that is, the values of the last case. Those are
    // replaced here by fixed ones before the test ends.
    sp_SetSwitchToCheckFilletDisplacement(0);
    sp_SetFilletDisplacementLimit(5.0);
    sp_SetFilletMinRadius(0.0);
    sp_SetFilletMaxAngle(-1.0);
}

// Probing the rounded edge with values that cannot be relaxed ends, and
// leaves the body as it was whatever the answer.
TEST_F(FilletFaceCheckTest, ProbingTheRoundedEdgeWritesNothing)
{
    // The count and the snapshot are taken after the box is built, since building it may itself
    // record attributes.
    AX_ELEMENT* pzFillet = Box(0.4);
    const int nAttr = AttributeCount();
    const SettingsSnapshot zBefore;
    int iIsFillet = 7;
    SP_FILLET_PROBE_RECORD zRecord;
    // Tolerance 0 is replaced by the third tolerance, while radius limit -1 and angle 0 stay as
    // they are. The null pointers are allowed: each parameter output is written only if it was
    // asked for.
    ASSERT_EQ(0, sp_PresumeFaceToBeFillet3(pzFillet, 0.0, -1.0, 0.0, -1, 1, 0, 1, -1.0, &iIsFillet, nullptr, nullptr,
                                           nullptr, &zRecord));
    erClear();
    // The answer itself is left open, but 2 is excluded: a rounded edge between two planes is not
    // a corner.
    EXPECT_TRUE(iIsFillet == 0 || iIsFillet == 1 || iIsFillet == 3) << iIsFillet;
    if (iIsFillet != 0) {
        // The record is filled only for status 1 or 3, hence the condition. The values are those
        // the box was built with: radius 0.4 and a convex edge.
        EXPECT_EQ(0, zRecord.iDirection);
        EXPECT_NEAR(0.4, zRecord.dMaxRadius, 1e-3);
        EXPECT_EQ(1, zRecord.iConvexity);
    }
    EXPECT_EQ(nAttr, AttributeCount());
    zBefore.Expect();
}

// Covers the two argument errors that are found before any geometry is looked at, and what they
// leave behind: a status of 0 and unchanged settings.
TEST_F(FilletFaceCheckTest, RefusedArguments)
{
    AX_ELEMENT* pzFillet = Box(0.4);
    QrvErrorLogScope zLog;
    int iStatus = 7;
    // Kind 501 is neither of the two accepted kinds, so the call ends with code 2 although the
    // face itself is a valid fillet.
    EXPECT_EQ(2, st_CheckFilletFace2(pzFillet, 501, -1.0, -1.0, 1.0, 2.0, -1.0, -1, 0, 0, 1, &iStatus, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Illegal attribute type"));
    // The status is zeroed before the kind is tested, so the 7 is gone even though the call
    // failed.
    EXPECT_EQ(0, iStatus);
    EXPECT_EQ(1, sp_PresumeFaceToBeFillet(pzFillet, -1.0, -1.0, 1.0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "NULL pointer"));
    // The presumption sets the neighbour angle to 1, from the angle tolerance 1.0, before it tests
    // the pointer. Finding -1 again shows that the restore also works on the way out through an
    // error.
    EXPECT_EQ(-1, sp_GetFilletNeighborAngle());
    erClear();
}

// A face of two loops is no fillet, at once: the drilled plate's top.
TEST_F(FilletFaceCheckTest, FaceWithTwoLoopsIsNoFillet)
{
    Plate(0.3);
    // Counts the faces really checked; without it the test would pass on a body in which no face
    // has two loops.
    int nChecked = 0;
    for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
        int nLoop = 0;
        ASSERT_EQ(0, ax_GetFaceAllLoop(pz, &nLoop, nullptr));
        // The hole adds an inner loop to the top and to the bottom of the plate, which makes the
        // two faces expected at the end.
        if (nLoop != 2)
            continue;
        ++nChecked;
        int iStatus = 7;
        SP_FILLET_PROBE_RECORD zRecord;
        // The loop count ends the check before the surface is fetched, so the result is success
        // with status 0.
        EXPECT_EQ(0, st_CheckFilletFace2(pz, SP_KIND_FILLET_FACE, -1.0, -1.0, 1.0, 2.0, -1.0, -1, 0, 0, 1, &iStatus,
                                         &zRecord));
        EXPECT_EQ(0, iStatus);
    }
    EXPECT_EQ(2, nChecked);
}

// Presuming the rounded edge records it at the first attempt, in the kind
// asked for, with the values of that attempt (the tolerance in use for a
// tolerance below 0); presuming it again finds the record. Needs the
// neighbour classification.
TEST_F(FilletFaceCheckTest, PresumptionRecordsTheRoundedEdge)
{
    double adTol[3];
    Tol(adTol);
    // The null arguments are meant only to find out whether the classification exists. Any other
    // return code counts as available, and the errors this call may have logged are cleared.
    if (sp_CheckNeighborOfFilletFace(adTol, 1.0, -1.0, nullptr, 0, 1.0, 2.0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) == AX_RC_NOT_AVAILABLE) {
        erClear();
        GTEST_SKIP() << "the neighbour classification is not built";
    }
    erClear();
    enum Kind { FILLET, NON_TARGET, EXTENDED };
    for (Kind eKind : {FILLET, NON_TARGET, EXTENDED}) {
        SCOPED_TRACE(eKind);
        // Each kind needs a box of its own: an extended request is satisfied by an ordinary fillet
        // record, so on a shared box the third kind would write nothing.
        AX_ELEMENT* pzFillet = Box(0.4);
        const SettingsSnapshot zBefore;
        // The first pass writes the attribute and the second finds it. Both must give status 1 and
        // the same three values.
        for (int iPass = 0; iPass < 2; ++iPass) {
            SCOPED_TRACE(iPass);
            int iIsFillet = 0;
            double adOut[3] = {-7, -7, -7};
            int iRc = 0;
            if (eKind == FILLET)
                iRc = sp_PresumeFaceToBeFillet(pzFillet, -1.0, -1.0, 1.0, &iIsFillet, &adOut[0], &adOut[1],
                                               &adOut[2]);
            else if (eKind == NON_TARGET)
                iRc = sp_PresumeFaceToBeNonTargetFillet(pzFillet, -1.0, -1.0, 1.0, -1, 0, 0, -1.0, &iIsFillet,
                                                        &adOut[0], &adOut[1], &adOut[2]);
            else
                iRc = sp_PresumeFaceToBeExtendedFillet(pzFillet, -1.0, -1.0, 1.0, -1, 0, &iIsFillet, &adOut[0],
                                                       &adOut[1], &adOut[2]);
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(1, iIsFillet);
            // These are the values before any relaxation: a single step would already have doubled
            // the angle tolerance from 1 to 2. The tolerance -1 comes back as the third tolerance,
            // which replaced it.
            EXPECT_EQ(adTol[2], adOut[0]);
            EXPECT_EQ(-1.0, adOut[1]);
            EXPECT_EQ(1.0, adOut[2]);
            AX_ELEMENT *pzFace = nullptr, *pzNonTarget = nullptr, *pzExtended = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzFace));
            ASSERT_EQ(0, sp_GetRelatedNonTargetFilletFaceAttr(pzFillet, &pzNonTarget));
            ASSERT_EQ(0, sp_GetRelatedExtendedFilletFaceAttr(pzFillet, &pzExtended));
            // Exactly one of the three attributes may exist, so a record written in the wrong kind
            // fails as well as a missing one.
            EXPECT_EQ(eKind == NON_TARGET, pzNonTarget != nullptr);
            EXPECT_EQ(eKind == EXTENDED, pzExtended != nullptr);
            EXPECT_EQ(eKind == FILLET, pzFace != nullptr);
            zBefore.Expect();
        }
        erClear();
    }
}

// The whole-body check records the rounded edge of the box (convex) and of
// the notched block (concave) alone, with the constructed radius, a
// quarter turn, the displacement of a quarter arc ((sqrt 2 - 1) r), one
// part per side, both end edges and the sign of convexity, and a second
// check adds nothing; the drilled hole and the plain cylinder (full turns)
// get none. Needs the neighbour classification.
TEST_F(FilletFaceCheckTest, BodyCheckRecordsTheRoundedEdgeOnly)
{
    double adTol[3];
    Tol(adTol);
    if (sp_CheckNeighborOfFilletFace(adTol, 1.0, -1.0, nullptr, 0, 1.0, 2.0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) == AX_RC_NOT_AVAILABLE) {
        erClear();
        GTEST_SKIP() << "the neighbour classification is not built";
    }
    erClear();
    const double f = 0.4;
    // The loop value chooses the shape and is also the sign expected in the attribute: 1 for the
    // box, -1 for the notch.
    for (const int iConvexity : {1, -1}) {
        SCOPED_TRACE(iConvexity > 0 ? "rounded box" : "notched block");
        AX_ELEMENT* pzFillet = iConvexity > 0 ? Box(f) : Notch(f);
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        for (int iPass = 0; iPass < 2; ++iPass) {
            SCOPED_TRACE(iPass);
            EXPECT_EQ(0, sp_CheckFilletFaceInBody(pzBody, -1.0, -1.0, 1.0));
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, sp_GetAllFilletFaceAttrInBody(pzBody, &n, &apz));
            // Fatal, because apz[0] is read below. In the second pass it also proves that the
            // repeated check did not add another record.
            ASSERT_EQ(1, n);
            AX_ELEMENT* pzFace = nullptr;
            AX_ELEMENT** apzS1 = nullptr;
            AX_ELEMENT** apzS2 = nullptr;
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            int iDir = -1, nS1 = 0, nS2 = 0, iSign = 0;
            double dMin = 0, dMax = 0, dAngle = 0, d1 = 0, d2 = 0;
            ASSERT_EQ(0, sp_GetInfoFilletFaceAttr2(apz[0], &pzFace, &iDir, &dMin, &dMax, &dAngle, &d1, &d2, &nS1,
                                                   &apzS1, &nS2, &apzS2, apzEnd, &iSign));
            EXPECT_EQ(pzFillet, pzFace);
            EXPECT_EQ(0, iDir);
            // The round has a constant radius, so minimum and maximum must agree with it and with
            // each other.
            EXPECT_NEAR(f, dMin, 1e-3);
            EXPECT_NEAR(f, dMax, 1e-3);
            EXPECT_NEAR(0.5 * M_PI, dAngle, 1e-2);
            // The sharp corner lies sqrt 2 times r from the arc's centre and the arc lies r from
            // it, so the gap between them is (sqrt 2 - 1) r, about 0.166 for radius 0.4.
            EXPECT_NEAR((std::sqrt(2.0) - 1.0) * f, d1, 1e-3);
            EXPECT_EQ(1, nS1);
            EXPECT_EQ(1, nS2);
            EXPECT_NE(nullptr, apzEnd[0]);
            EXPECT_NE(nullptr, apzEnd[1]);
            EXPECT_EQ(iConvexity, iSign);
            int iMeasured = 0;
            // Measures the sign again from the face, with a radius limit of 1.1 times 0.4, that is
            // 0.44, instead of reading the one stored in the attribute. Both must agree.
            EXPECT_EQ(0, sp_CheckFilletFaceConvexityType(adTol, 1.0, apz[0], &iMeasured));
            EXPECT_EQ(iConvexity, iMeasured);
            // The three lists belong to the caller and are released in each pass; apzEnd is a
            // local array and is not among them. ax_free takes the address of a void pointer,
            // hence the copy.
            for (AX_ELEMENT** papz : {apz, apzS1, apzS2}) {
                void* pv = papz;
                ax_free(&pv);
            }
        }
    }
    // Both shapes have round faces that turn through a full circle, so a check that looked at the
    // radius alone would record them.
    for (int iShape = 0; iShape < 2; ++iShape) {
        SCOPED_TRACE(iShape == 0 ? "drilled plate" : "cylinder");
        ASSERT_NE(nullptr, iShape == 0 ? Plate(0.3) : Cylinder());
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        EXPECT_EQ(0, sp_CheckFilletFaceInBody(pzBody, -1.0, -1.0, 1.0));
        // Starts at -1, so that the 0 expected below must have been written by the query. The list
        // is not wanted and null is passed for it.
        int n = -1;
        EXPECT_EQ(0, sp_GetAllFilletFaceAttrInBody(pzBody, &n, nullptr));
        EXPECT_EQ(0, n);
    }
    erClear();
}

// The width limit of the body check on rounds of radius 0.2, 0.4 and 0.6,
// convex (rounded box edge) and concave (notch corner). The width of a
// quarter round is 1.5 times its arc, 1.5 (pi / 2) f: 0.471, 0.942 and
// 1.414; a round wider than MaxFilletWidth x FilletWidthFactor is no
// fillet while the limit is used, and the limit is not read without it.
TEST_F(FilletFaceCheckTest, BodyCheckKeepsRoundsWiderThanTheWidthLimit)
{
    const double adRadius[3] = {0.2, 0.4, 0.6};
    const struct {
        const char* acName;
        int bUse;
        double dMaxWidth, dFactor;
        // Expected number of fillets for radius 0.2, 0.4 and 0.6 in this order. With limit 0.5 and
        // factor 2 the bound is 1.0, so 0.471 and 0.942 stay and 1.414 drops out; bounds 0.95 and
        // 0.93 enclose the middle width from both sides.
        std::array<int, 3> anFillet;
    } aCase[] = {
        {"limit not used", 0, 0.1, 1.0, {1, 1, 1}},
        {"limit 1", 1, 1.0, 1.0, {1, 1, 0}},
        {"limit 0.5", 1, 0.5, 1.0, {1, 0, 0}},
        {"limit 0.5 twice", 1, 0.5, 2.0, {1, 1, 0}},
        {"just above the middle width", 1, 0.95, 1.0, {1, 1, 0}},
        {"just below the middle width", 1, 0.93, 1.0, {1, 0, 0}},
        {"above every width", 1, 1.5, 1.0, {1, 1, 1}},
    };
    const KspAutoRestoreFilletSwitch zKeep(false);
    for (const auto& c : aCase) {
        // The width does not depend on the side on which the material lies, so both shapes share
        // one row of expected counts.
        for (const bool bConvex : {true, false}) {
            for (size_t i = 0; i < 3; ++i) {
                SCOPED_TRACE(::testing::Message() << c.acName << (bConvex ? ", box" : ", notch") << ", radius "
                                                  << adRadius[i]);
                // All three settings are written for every body, including the limit when it is
                // not used. The first case relies on this: its limit of 0.1 would reject every
                // round if it were read.
                ASSERT_EQ(0, sp_SetUseMaxFilletWidth(c.bUse));
                ASSERT_EQ(0, sp_SetMaxFilletWidth(c.dMaxWidth));
                ASSERT_EQ(0, sp_SetFilletWidthFactor(c.dFactor));
                AX_ELEMENT* pzFillet = bConvex ? Box(adRadius[i]) : Notch(adRadius[i]);
                ASSERT_NE(nullptr, pzFillet);
                AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
                // The check gets no radius limit, so only the width settings can make the counts
                // differ between the cases.
                EXPECT_EQ(0, sp_CheckFilletFaceInBody(pzBody, -1.0, -1.0, 1.0));
                int n = -1;
                AX_ELEMENT** apz = nullptr;
                ASSERT_EQ(0, sp_GetAllFilletFaceAttrInBody(pzBody, &n, &apz));
                ASSERT_EQ(c.anFillet[i], n);
                // With a count of 0 there is no attribute to read. With 1, the record must belong
                // to the round face and not to one of its neighbours.
                if (n == 1) {
                    AX_ELEMENT* pzFace = nullptr;
                    EXPECT_EQ(0, sp_GetInfoFilletFaceAttr(apz[0], &pzFace, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, nullptr, nullptr));
                    EXPECT_EQ(pzFillet, pzFace);
                }
                void* pv = apz;
                ax_free(&pv);
            }
        }
    }
    erClear();
}

}  // namespace
