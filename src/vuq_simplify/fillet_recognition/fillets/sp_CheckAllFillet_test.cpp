// The whole-body fillet recognition: its pieces against hand-worked values,
// its refusals, the settings it must leave as they were, and, on a box with
// a rounded edge built by the B-rep factory, the fillet it must find.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_AutoFilletFaceRatioLimit.h"
#include "vuq_simplify/fillet_recognition/fillets/st_KeepConsistencyOfFillets.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using spattrtest::FeatureAttrFixture;

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::array<double, 3> Minus(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// The probe segments of an arc of radius 2 about (1, 1, 0) starting at
// (3, 1, 0) with tangent +y: the tangent from the start meets the tangent at
// the (halved) angle a at distance R tan(a / 2); a halved arc's second
// segment ends at the first one's end turned by a about +z. An arc of pi or
// more is held just below pi before it is halved, so the tangent point
// never turns back along -y (tan of an angle past pi / 2) nor runs off to
// an unbounded length.
TEST(ArcProbeSegmentsTest, SegmentsMeetTheTangentAtTheArcAngle)
{
    const std::array<double, 3> M = {1, 1, 0}, X = {1, 0, 0}, Y = {0, 1, 0};
    const double R = 2.0;
    const struct {
        const char* acCase;
        double dTheta;
        double dLargeArc;
        size_t nSegment;
        double dAngleUsed;  // the angle of the tangent construction
    } aCase[] = {
        {"quarter arc, one segment", 0.5 * M_PI, 2.6179938779914944, 1, 0.5 * M_PI},
        {"100 degrees under a small limit, halved", 100.0 * M_PI / 180.0, 1.0, 2, 50.0 * M_PI / 180.0},
        {"200 degrees, held below pi and halved", 200.0 * M_PI / 180.0, 2.6179938779914944, 2, 0.5 * M_PI},
        {"full circle, held below pi and halved", 2.0 * M_PI, 2.6179938779914944, 2, 0.5 * M_PI},
        {"190 degrees under a large limit, held below pi", 190.0 * M_PI / 180.0, 4.0, 1, M_PI},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        const std::vector<st_ProbeSegment> v = st_ArcProbeSegments(M, X, Y, R, c.dTheta, c.dLargeArc);
        ASSERT_EQ(c.nSegment, v.size());
        EXPECT_NEAR(0.0, std::hypot(v[0].p[0] - 3.0, v[0].p[1] - 1.0), 1e-12);
        const std::array<double, 3> d = Minus(v[0].q, v[0].p);
        EXPECT_NEAR(0.0, Dot(d, X), 1e-12);
        const double dAlong = Dot(d, Y);
        ASSERT_TRUE(std::isfinite(dAlong));
        EXPECT_GT(dAlong, 0.0);
        if (c.dAngleUsed < 0.99 * M_PI) {
            EXPECT_NEAR(R * std::tan(0.5 * c.dAngleUsed), dAlong, 1e-5);
        } else {
            EXPECT_LT(dAlong, 1e7 * R);
        }
        if (v.size() == 2) {
            const std::array<double, 3> a = Minus(v[0].q, M), b = Minus(v[1].q, M);
            EXPECT_NEAR(Dot(a, a), Dot(b, b), 1e-9);
            const double dTurn = std::atan2(a[0] * b[1] - a[1] * b[0], Dot(a, b));
            EXPECT_NEAR(c.dAngleUsed, dTurn, 1e-5);
            EXPECT_EQ(v[0].p, v[1].p);
        }
    }
}

// A negative limit means none, and taking a face in must not turn it into
// a limit of that face's radius.
TEST(KeepConsistencyTest, NoRadiusLimitStaysNone)
{
    const struct {
        double dLimit, r, dExpected;
    } aCase[] = {{-1.0, 3.0, -1.0}, {-0.5, 0.25, -0.5}, {2.0, 3.0, 3.0}, {2.0, 1.0, 2.0}, {0.0, 0.5, 0.5}};
    for (const auto& c : aCase)
        EXPECT_EQ(c.dExpected, st_WidenMaxRadius(c.dLimit, c.r)) << c.dLimit << " with " << c.r;
}

class FilletRecognitionTest : public FeatureAttrFixture {
protected:
    AX_ELEMENT* NonTargetOn(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* const apzSide1[2] = {Uvc(0), Uvc(0)};
        AX_ELEMENT* const apzSide2[2] = {Uvc(2), Uvc(2)};
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateNonTargetFilletFaceAttr(pzFace, 0, 0.5, 0.5, 1.5, 0.1, 0.1, 1, apzSide1, 1, apzSide2,
                                                      apzEnd, 1, &pzAttr));
        return pzAttr;
    }
    AX_ELEMENT* FilletFaceOn(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* const apzSide1[2] = {Uvc(0), Uvc(0)};
        AX_ELEMENT* const apzSide2[2] = {Uvc(2), Uvc(2)};
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, 0.5, 0.5, 1.5, 0.1, 0.1, 1, apzSide1, 1, apzSide2, apzEnd,
                                             -1, &pzAttr));
        return pzAttr;
    }
};

// In modes 2 and 3 the non-target face across the wall becomes a fillet
// face, and is marked as one like every fillet face its creator makes: the
// S-brep reads the mark. Before, only the type was changed and the face
// read as no fillet-related face.
TEST_F(FilletRecognitionTest, PromotedNonTargetFaceIsMarkedAsFilletFace)
{
    for (int eMode : {2, 3}) {
        SCOPED_TRACE(eMode);
        AX_ELEMENT* pzFace = Face(eMode);
        AX_ELEMENT* pzNonTarget = NonTargetOn(pzFace);
        ASSERT_NE(nullptr, pzNonTarget);
        ASSERT_EQ(0, st_ResolveFilletConflict(eMode, 20.0, pzNonTarget, nullptr));
        int iType = 0;
        ASSERT_EQ(0, ax_GetAttrType(pzNonTarget, &iType));
        EXPECT_EQ(SP_ATTR_TYPE_FILLET_FACE, iType);
        int eRelated = 0;
        ASSERT_EQ(0, sp_GetFilletRelatedFaceType(pzFace, &eRelated));
        EXPECT_EQ(1, eRelated);
        AX_ELEMENT* pzRelated = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzRelated));
        EXPECT_EQ(pzNonTarget, pzRelated);
    }
}

// Mode 1 takes the fillet face back instead and marks it invalid.
TEST_F(FilletRecognitionTest, ConflictInMode1UnrecognisesTheFilletFace)
{
    AX_ELEMENT* pzFilletAttr = FilletFaceOn(Face(1));
    AX_ELEMENT* pzNonTarget = NonTargetOn(Face(2));
    ASSERT_EQ(0, st_ResolveFilletConflict(1, 20.0, pzNonTarget, pzFilletAttr));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_NON_TARGET_FILLET_FACE));
}

// The pair test across a wall leaves faces that share a vertex alone, and a
// pair missing one of its attributes.
TEST_F(FilletRecognitionTest, KeepConsistencySkipsTouchingFaces)
{
    ASSERT_EQ(0, sp_SetFilletCheckMode(2));
    AX_ELEMENT* pzFillet = Face(0);
    AX_ELEMENT* pzMate = nullptr;
    AX_ELEMENT* pzNeighbour = nullptr;
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(axtest::BrepListOf(pzFillet, AX_LIST_FACE_LOOP).at(0),
                                                             AX_LIST_LOOP_UVC);
    ASSERT_EQ(0, ax_GetUvcNextInEdge(vUvc.at(0), &pzMate));
    ASSERT_EQ(0, ax_GetUvcFace(pzMate, &pzNeighbour));
    ASSERT_NE(pzFillet, pzNeighbour);
    ASSERT_NE(nullptr, FilletFaceOn(pzFillet));
    for (int eWidthMode : {0, 1}) {
        SCOPED_TRACE(eWidthMode);
        QrvErrorLogScope zLog;
        // Only the fillet face has its attribute yet.
        EXPECT_EQ(0, st_KeepConsistencyOfFillets(20.0, eWidthMode, 0.5, pzNeighbour, pzFillet));
    }
    ASSERT_NE(nullptr, NonTargetOn(pzNeighbour));
    for (int eWidthMode : {0, 1}) {
        SCOPED_TRACE(eWidthMode);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_KeepConsistencyOfFillets(20.0, eWidthMode, 0.5, pzNeighbour, pzFillet));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
        EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_NON_TARGET_FILLET_FACE));
    }
    ASSERT_EQ(0, sp_SetFilletCheckMode(0));
}

// The corner recheck at fillet ends narrows the face aspect limit and puts
// back the value it found, on every way out, rather than a fixed -1 that
// would drop a caller's own limit.
TEST(FilletFaceAspectLimitTest, GuardRestoresTheValueItFound)
{
    const double dSaved = sp_GetFilletFaceCheckRatio();
    for (double dOld : {-1.0, 0.3}) {
        SCOPED_TRACE(dOld);
        sp_SetFilletFaceCheckRatio(dOld);
        {
            st_AutoFilletFaceRatioLimit zLimit(0.05);
            EXPECT_EQ(0.05, sp_GetFilletFaceCheckRatio());
        }
        EXPECT_EQ(dOld, sp_GetFilletFaceCheckRatio());
        try {
            st_AutoFilletFaceRatioLimit zLimit(0.05);
            throw std::runtime_error("step failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(dOld, sp_GetFilletFaceCheckRatio());
    }
    sp_SetFilletFaceCheckRatio(dSaved);
}

// Deleting the attributes of one kind: those of the kind go, the others
// stay; a body whose attributes cannot be listed is refused with 11.
TEST_F(FilletRecognitionTest, RemoveAttrInBodyDeletesOneKind)
{
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* apzChain[2] = {Face(0), Face(1)};
    ASSERT_EQ(0, sp_CreateFilletAttr(2, apzChain, &pzFillet));
    ASSERT_NE(nullptr, FilletFaceOn(Face(0)));
    ASSERT_NE(nullptr, FilletFaceOn(Face(1)));
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(4), &pzCorner));
    ASSERT_EQ(0, st_RemoveAttrInBody(Body(), SP_ATTR_TYPE_FILLET_FACE));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, st_RemoveAttrInBody(nullptr, SP_ATTR_TYPE_FILLET));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("st_RemoveAttrInBody", "ax_GetAllAttributeTypeOwner"));
}

// The recheck deletes the fillets, fillet faces and corners first, runs the
// recognition with the fillet settings reset and the connection check on,
// and answers with the recognition's code (before, a failed run answered
// 0, and the caller took the body for one without fillets); every fillet
// setting is as before afterwards.
TEST_F(FilletRecognitionTest, RecheckAnswersWithTheRecognitionsCode)
{
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* apzChain[1] = {Face(0)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzChain, &pzFillet));
    ASSERT_NE(nullptr, FilletFaceOn(Face(0)));
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(4), &pzCorner));
    ASSERT_EQ(0, sp_SetFilletRecheck(0));
    ASSERT_EQ(0, sp_SetFilletCheckMode(2));
    sp_SetFilletFaceCheckRatio(0.3);
    QrvErrorLogScope zLog;
    const int iRc = sp_ReCheckAllFilletInBody(Body(), 0.2, 3.0, 20.0);
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    EXPECT_EQ(0, sp_GetFilletRecheck());
    EXPECT_EQ(2, sp_GetFilletCheckMode());
    EXPECT_EQ(0.3, sp_GetFilletFaceCheckRatio());
    // Planes are no fillets: the recognition finds nothing and says so.
    EXPECT_EQ(0, iRc);
    // A recognition that fails is the answer.
    QrvErrorLogScope::Clear();
    EXPECT_EQ(99, sp_ReCheckAllFilletInBody(nullptr, 0.2, 3.0, 20.0));
    EXPECT_TRUE(QrvErrorLogScope::HasName("sp_ReCheckAllFilletInBody"));
    EXPECT_EQ(0, sp_GetFilletRecheck());
    ASSERT_EQ(0, sp_SetFilletCheckMode(0));
    sp_SetFilletFaceCheckRatio(-1.0);
}

// A missing body ends the driver with 99 under the driver's name; the
// family forwards to it; a body of planes has no fillets.
TEST_F(FilletRecognitionTest, DriverReportsTheStepThatFailed)
{
    const struct {
        const char* acCase;
        int (*pfRun)(AX_ELEMENT*);
    } aCase[] = {
        {"driver", [](AX_ELEMENT* pz) { return sp_CheckAllFilletInBody3(pz, 0.2, 3.0, 20.0, 0, 1); }},
        {"selection", [](AX_ELEMENT* pz) { return sp_CheckAllFilletInBody3(pz, 0.2, 3.0, 20.0, 1, 0); }},
        {"short form", [](AX_ELEMENT* pz) { return sp_CheckAllFilletInBody(pz, 0.2, 3.0, 20.0); }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, c.pfRun(nullptr));
        EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_CheckAllFilletInBody3", "pzBody != 0"));
        QrvErrorLogScope::Clear();
        EXPECT_EQ(0, c.pfRun(Body()));
        EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    }
}

// A body marked as non-target is left as it is.
TEST_F(FilletRecognitionTest, NonTargetBodyIsLeftAlone)
{
    // The body's mark belongs to the model, whose attributes need its id
    // table.
    struct ModelAttrIndex {
        AX_INDEX_TABLE* pz = nullptr;
        ModelAttrIndex()
        {
            EXPECT_EQ(0, ax_GetModelAttrIndex(ax_GetModel(), &pz));
            EXPECT_EQ(0, ax_InitializeIndexTable(pz));
        }
        ~ModelAttrIndex() { ax_TerminateIndexTable(pz); }
    } zIndex;
    ASSERT_EQ(0, sp_SetNonTargetElement(Body(), 1));
    const int nAttr = CountInBody(SP_ATTR_TYPE_FILLET_FACE) + CountInBody(SP_ATTR_TYPE_FILLET) +
                      CountInBody(SP_ATTR_TYPE_FILLET_CORNER);
    QrvErrorLogScope zLog;
    for (int bSelected : {0, 1}) {
        EXPECT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.2, 3.0, 20.0, bSelected, 0));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
    EXPECT_EQ(0, nAttr);
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE) + CountInBody(SP_ATTR_TYPE_FILLET) +
                     CountInBody(SP_ATTR_TYPE_FILLET_CORNER) + CountInBody(SP_ATTR_TYPE_NON_TARGET_FILLET_FACE));
    ASSERT_EQ(0, sp_RemoveAllNonTargetElementAttr());
}

// The box [0, 2] x [0, 1] x [0, 1] with its top back edge rounded by radius
// f: one fillet face (the quarter cylinder), convex, its arcs along u, of
// radius f; one fillet of that face; no corner. Built in the other order
// (faces created after a body of spare elements) the attributes are the
// same by ids.
class FilletedBoxRecognitionTest : public axtest::BrepBodyFixture {
protected:
    struct Found {
        int32_t iFilletFace = -1;
        int iDir = -1, iConvexity = 0;
        double dRadius = 0.0;
        int nFillet = 0, nFilletFace = 0, nCorner = 0;
    };
    Found Recognise(double f)
    {
        _AX_BODY* pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(pzBody).Build(f);
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
        Found z;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletFaceAttrInBody(pzBody, &n, &apz));
        z.nFilletFace = n;
        if (n == 1) {
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, sp_GetInfoFilletFaceAttr2(apz[0], &pzFace, &z.iDir, nullptr, &z.dRadius, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   &z.iConvexity));
            EXPECT_EQ(pzFillet, pzFace);
            EXPECT_EQ(0, ax_getidx(pzFace, &z.iFilletFace));
        }
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(0, sp_GetAllFilletAttrInBody(pzBody, &z.nFillet, nullptr));
        EXPECT_EQ(0, sp_GetAllFilletCornerAttrInBody(pzBody, &z.nCorner, nullptr));
        return z;
    }
};

TEST_F(FilletedBoxRecognitionTest, RoundedEdgeIsOneConvexFilletOfItsRadius)
{
    for (double f : {0.25, 0.5}) {
        SCOPED_TRACE(f);
        const Found a = Recognise(f);
        EXPECT_EQ(1, a.nFilletFace);
        EXPECT_EQ(1, a.nFillet);
        EXPECT_EQ(0, a.nCorner);
        EXPECT_EQ(0, a.iDir);
        EXPECT_EQ(1, a.iConvexity);
        EXPECT_NEAR(f, a.dRadius, 1e-9);
        // The same shape built again is recognised the same, by ids.
        const Found b = Recognise(f);
        EXPECT_EQ(a.iFilletFace, b.iFilletFace);
        EXPECT_EQ(a.dRadius, b.dRadius);
    }
}

// The filleted plate with round holes: its rounded edge is the one fillet
// face, convex, of radius f; the hole walls, closed cylinders, are none.
TEST_F(FilletedBoxRecognitionTest, HoleWallsAreNoFillets)
{
    _AX_BODY* pzBody = NewBody();
    rhplate::RoundHolePlateBuilder zBuilder(pzBody);
    std::vector<AX_ELEMENT*> vHole;
    ASSERT_TRUE(zBuilder.Build(3, &vHole));
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
    for (AX_ELEMENT* pzHole : vHole) {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzHole, &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
    }
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(zBuilder.Fillet(), &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    double dRadius = 0.0;
    int iConvexity = 0;
    EXPECT_EQ(0, sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, &dRadius, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, &iConvexity));
    EXPECT_NEAR(rhplate::ST_FILLET, dRadius, 1e-9);
    EXPECT_EQ(1, iConvexity);
    int nFilletFace = 0;
    EXPECT_EQ(0, sp_GetAllFilletFaceAttrInBody(pzBody, &nFilletFace, nullptr));
    EXPECT_EQ(1, nFilletFace);
}

// Rechecking a recognised box gives the first recognition's attributes
// again, not more of them: each fillet face comes with its two side
// attributes, and the old sides go with the old face attribute, however
// often the recheck runs.
TEST_F(FilletedBoxRecognitionTest, ARecheckReplacesTheAttributesItFindsAgain)
{
    _AX_BODY* pzBody = NewBody();
    ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(pzBody).Build(0.25));
    AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
    auto Count = [&](int iType) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBodyElm, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    };
    const int aiType[] = {SP_ATTR_TYPE_FILLET, SP_ATTR_TYPE_FILLET_FACE, SP_ATTR_TYPE_FILLET_FACE_SIDE};
    const int aiFirst[] = {1, 1, 2};
    for (size_t k = 0; k < 3; ++k)
        ASSERT_EQ(aiFirst[k], Count(aiType[k])) << "type " << aiType[k];
    for (int iRun = 1; iRun <= 3; ++iRun) {
        SCOPED_TRACE(iRun);
        ASSERT_EQ(0, sp_ReCheckAllFilletInBody(pzBodyElm, 0.2, 1.0, 20.0));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(aiFirst[k], Count(aiType[k])) << "type " << aiType[k];
    }
}

} // namespace
