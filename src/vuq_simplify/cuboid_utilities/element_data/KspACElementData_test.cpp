// The approximation's element data on the faces and S-brep elements of a
// box built by the kernel's creators: written and read back on every
// carrier, through an S-face to its single face, after a transformation,
// and through the marks and groups that the steps test.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// Checks the accessors for element data on a box: values go in through a setter, come back through
// the matching getter, and in places are read or planted directly on the element beneath the
// handle. SetUp gives each test a fresh box with its S-brep, six S-faces, twelve S-edges and the
// two STEdges of the first S-edge. Carrier reaches the properties themselves, so a test can store
// a value the setters would not write or remove a single key. Each test opens an error log scope
// first, which separates return codes that are ordinary answers from failures that are logged.
// Calls that are meant to fail on a wrong type or handle therefore come after the check for an
// empty log.
class CuboidElementDataTest : public steptest::StepFixture {
protected:
    // A failed ASSERT here ends SetUp and keeps the test body from running, so the tests may index
    // the element vectors without checking their sizes again.
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        // The S-brep has to exist before the queries below, because they list its S-faces, S-edges
        // and STEdges.
        steptest::BuildSbrep(m_zBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        // The same n and apz serve all three queries, so each result is taken into a vector before
        // the next call overwrites them.
        m_vSFace = TakeArray(n, apz);
        ASSERT_EQ(6u, m_vSFace.size());
        ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(m_zBox), &n, &apz));
        m_vSEdge = TakeArray(n, apz);
        ASSERT_EQ(12u, m_vSEdge.size());
        ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(m_vSEdge[0], &n, &apz));
        m_vSTEdge = TakeArray(n, apz);
        ASSERT_EQ(2u, m_vSTEdge.size());
    }
    // at() throws on an index outside the box's faces instead of reading past the end.
    AX_ELEMENT* Face(size_t i) const { return m_zBox.vFace.at(i); }
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzSFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // EXPECT rather than ASSERT, because the fatal gtest macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
        return TakeArray(n, apz);
    }
    // The element that carries a handle's properties, to write what an
    // accessor would not.
    static mox::KxmSmartPtr<mox::KxmElement> Carrier(AX_ELEMENT* pz, bool bFace)
    {
        // A face handle casts straight to its B-rep element, while S-faces, S-edges and STEdges
        // are attributes and are resolved by the lookup below. bFace must therefore match the kind
        // of handle passed in.
        if (bFace)
            return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pz);
        mox::KxmAttribute* pzAttr = nullptr;
        EXPECT_EQ(0, q3_GetAttributeQox3Attribute(pz, &pzAttr));
        return mox::KxmSmartPtr<mox::KxmElement>(pzAttr);
    }
    steptest::PlainBox m_zBox;
    std::vector<AX_ELEMENT*> m_vSFace, m_vSEdge, m_vSTEdge;
};

// The plane accessors of the three carriers, one table.
struct PlaneAccess {
    // Appears only in failure messages, to tell which carrier a shared loop was working on.
    const char* acCarrier;
    // Arguments after the element: point (3 values), box (6 values, minimum corner then maximum
    // corner), axis 0 to 2, and sign.
    std::function<int(AX_ELEMENT*, const double*, const double*, int, int)> fnSet;
    // An output may be null, and that part is then neither looked up nor reported as absent.
    std::function<int(AX_ELEMENT*, double*, double*, int*, int*)> fnGet;
    std::function<int(AX_ELEMENT*)> fnClear;
    // Passed on to Carrier, which needs to know whether the handle is a face or an attribute.
    bool bFace;
};

TEST_F(CuboidElementDataTest, PlaneDataComesBackOnEveryCarrierWithItsNormalCode)
{
    QrvErrorLogScope zLog;
    const PlaneAccess aAccess[] = {
        {"face", st_SetFacePlaneData, GetFacePlaneData, st_ClearFacePlaneData, true},
        {"S-face", st_SetSFacePlaneData, st_GetSFacePlaneData, st_ClearSFacePlaneData, false},
        {"S-edge", st_SetSEdgePlaneData, st_GetSEdgePlaneData, st_ClearSEdgePlaneData, false},
    };
    struct Case {
        // iCode is twice the axis, plus 1 for a negative sign: axis 1 with sign -1 gives 2 * 1 + 1
        // = 3. iSignBack is what the getter returns, so the input sign 7 comes back as -1.
        int eAxis, iSign, iCode, iSignBack;
    };
    // Any sign other than +1 is stored as negative.
    const Case aCase[] = {{0, 1, 0, 1}, {0, -1, 1, -1}, {1, 1, 2, 1}, {1, -1, 3, -1}, {2, 1, 4, 1}, {2, -1, 5, -1},
                          {2, 0, 5, -1}, {1, 7, 3, -1}};
    const double adPnt[3] = {1.5, -2.0, 3.25}, adBox[6] = {0, -1, 2, 3, 4, 5};
    AX_ELEMENT* const apzOn[] = {Face(0), m_vSFace[1], m_vSEdge[0]};
    for (size_t k = 0; k < 3; ++k) {
        const PlaneAccess& a = aAccess[k];
        AX_ELEMENT* const pz = apzOn[k];
        {
            double ad[3];
            int eAxis = 0, iSign = 0;
            // Nothing is stored yet, and each part is requested alone because the return code
            // names the missing one: -1 the point, -2 the box, -3 the normal code.
            EXPECT_EQ(-1, a.fnGet(pz, ad, nullptr, nullptr, nullptr)) << a.acCarrier;
            EXPECT_EQ(-2, a.fnGet(pz, nullptr, ad, nullptr, nullptr)) << a.acCarrier;
            EXPECT_EQ(-3, a.fnGet(pz, nullptr, nullptr, &eAxis, &iSign)) << a.acCarrier;
            // With no output requested there is nothing to miss, so the call succeeds even on an
            // element without data.
            EXPECT_EQ(0, a.fnGet(pz, nullptr, nullptr, nullptr, nullptr)) << a.acCarrier;
        }
        // There is no clear between the cases, so each set must also replace what the previous one
        // left, as code 1 replaces code 0 in the second case.
        for (const Case& c : aCase) {
            ASSERT_EQ(0, a.fnSet(pz, adPnt, adBox, c.eAxis, c.iSign)) << a.acCarrier;
            int iCode = -1;
            // Reads the stored property itself. If setter and getter changed their encoding
            // together, the round trip below would still pass, but this check would not.
            EXPECT_TRUE(Carrier(pz, a.bFace)->GetIntegerProperty(mox::KxmPropertyKey("$CA_SFacePlaneNormal"), &iCode));
            EXPECT_EQ(c.iCode, iCode) << a.acCarrier << " axis " << c.eAxis << " sign " << c.iSign;
            double adP[3] = {0, 0, 0}, adB[6] = {0, 0, 0, 0, 0, 0};
            // Neither preset is a possible result, since axes run from 0 to 2 and signs come back
            // as 1 or -1. An output left unwritten is thus noticed.
            int eAxis = -1, iSign = 0;
            ASSERT_EQ(0, a.fnGet(pz, adP, adB, &eAxis, &iSign)) << a.acCarrier;
            EXPECT_EQ(c.eAxis, eAxis) << a.acCarrier;
            EXPECT_EQ(c.iSignBack, iSign) << a.acCarrier;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(adPnt[i], adP[i]) << a.acCarrier;
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(adBox[i], adB[i]) << a.acCarrier;
        }
        // A code whose axis lies outside 0..2: the sign is written, then -4.
        Carrier(pz, a.bFace)->SetIntegerProperty(mox::KxmPropertyKey("$CA_SFacePlaneNormal"), 7);
        // By the encoding above, 7 means axis 7 / 2 = 3 and, being odd, a negative sign. The
        // preset 9 shows that the axis output stays untouched when the getter refuses.
        int eAxis = 9, iSign = 0;
        EXPECT_EQ(-4, a.fnGet(pz, nullptr, nullptr, &eAxis, &iSign)) << a.acCarrier;
        EXPECT_EQ(-1, iSign) << a.acCarrier;
        EXPECT_EQ(9, eAxis) << a.acCarrier;
        ASSERT_EQ(0, a.fnClear(pz)) << a.acCarrier;
        double ad[3];
        EXPECT_EQ(-1, a.fnGet(pz, ad, nullptr, nullptr, nullptr)) << a.acCarrier;
    }
    // Taken before the type mismatch below: the codes -1 to -4 are ordinary answers and must leave
    // the log empty.
    EXPECT_EQ(0, zLog.Count());
    // A property of another type is an object-model error.
    Carrier(m_vSFace[2], false)->SetIntegerProperty(mox::KxmPropertyKey("$CA_SFacePlanePoint"), 1);
    double ad[3];
    // The key exists but holds an integer instead of a point, so the result is 99 and not the -1
    // that stands for an absent point.
    EXPECT_EQ(99, st_GetSFacePlaneData(m_vSFace[2], ad, nullptr, nullptr, nullptr));
}

// The S-face of a box has one face: its plane data, original plane and id
// reach that face; clearing the S-face leaves the face as it is.
TEST_F(CuboidElementDataTest, AnSFaceOfOneFaceWritesThroughToIt)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzSFace = m_vSFace[0];
    const std::vector<AX_ELEMENT*> vFace = FacesOf(pzSFace);
    // Writing through to the face is tested for an S-face with exactly one face, so this is a
    // precondition for the rest of the test.
    ASSERT_EQ(1u, vFace.size());
    const double adPnt[3] = {1, 2, 3}, adBox[6] = {0, 0, 0, 4, 5, 6};
    // Stale data on the face goes first.
    const double adOld[3] = {9, 9, 9}, adOldBox[6] = {9, 9, 9, 9, 9, 9};
    // The old values differ from the new ones in point, box, axis and sign, so anything that
    // survives the S-face setter shows up below.
    ASSERT_EQ(0, st_SetFacePlaneData(vFace[0], adOld, adOldBox, 0, 1));
    ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, 1, -1));
    double adP[3], adB[6];
    int eAxis = -1, iSign = 0;
    // Read with the face's own getter, because the S-face getter could not show that the data
    // reached the face.
    ASSERT_EQ(0, GetFacePlaneData(vFace[0], adP, adB, &eAxis, &iSign));
    EXPECT_EQ(2.0, adP[1]);
    EXPECT_EQ(6.0, adB[5]);
    EXPECT_EQ(1, eAxis);
    EXPECT_EQ(-1, iSign);

    // ad2D holds the minimum pair and then the maximum pair, here (-1, -2) and (1, 2), so index 3
    // checked below is the second maximum coordinate, 2.
    const double adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1}, ad2D[4] = {-1, -2, 1, 2};
    ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzSFace, adPnt, adU, adV, adN, ad2D));
    double adN2[3], ad2D2[4];
    ASSERT_EQ(0, st_GetFaceOriginalPlaneData(vFace[0], nullptr, nullptr, nullptr, adN2, ad2D2));
    EXPECT_EQ(1.0, adN2[2]);
    EXPECT_EQ(2.0, ad2D2[3]);

    // The id: the S-face's own, else its single face's.
    int iId = 0;
    // Neither this S-face nor its face has an id yet. The next lines give one to the face alone,
    // and the S-face getter then finds 17 there.
    EXPECT_EQ(-1, st_GetSFaceFaceIdInApxBody(m_vSFace[1], &iId));
    ASSERT_EQ(0, st_SetFaceFaceIdInApxBody(FacesOf(m_vSFace[1])[0], 17));
    ASSERT_EQ(0, st_GetSFaceFaceIdInApxBody(m_vSFace[1], &iId));
    EXPECT_EQ(17, iId);
    // The S-face setter also writes the id to the single face, which is read back directly.
    ASSERT_EQ(0, st_SetSFaceFaceIdInApxBody(pzSFace, 23));
    ASSERT_EQ(0, st_GetFaceFaceIdInApxBody(vFace[0], &iId));
    EXPECT_EQ(23, iId);

    ASSERT_EQ(0, st_ClearSFacePlaneData(pzSFace));
    ASSERT_EQ(0, st_ClearSFaceOriginalPlaneData(pzSFace));
    ASSERT_EQ(0, st_ClearSFaceFaceIdInApxBody(pzSFace));
    // Unlike the id getter, the plane getters do not fall back to the face: they report -1
    // although the face still holds its copy, as the check after next shows.
    EXPECT_EQ(-1, st_GetSFacePlaneData(pzSFace, adP, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, st_GetSFaceOriginalPlaneData(pzSFace, adP, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, GetFacePlaneData(vFace[0], adP, nullptr, nullptr, nullptr)) << "the face keeps its copy";
    // The S-face's own id is gone; the face's is found through it.
    ASSERT_EQ(0, st_GetSFaceFaceIdInApxBody(pzSFace, &iId));
    EXPECT_EQ(23, iId);
    EXPECT_EQ(0, zLog.Count());
}

// The getters of the original plane report the first absent part.
TEST_F(CuboidElementDataTest, OriginalPlaneGettersNameTheFirstAbsentPart)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pz = m_vSFace[3];
    const double adP[3] = {1, 2, 3}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
    const double ad2D[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pz, adP, adU, adV, adN, ad2D));
    struct Case {
        const char* acKey;
        int iRc;
    };
    // The keys are listed against the order in which the getter checks them. Those removed earlier
    // stay absent, so after the second step both 2D corners are missing and the answer must be -5,
    // the first gap, and no longer -6.
    const Case aCase[] = {{"$CA_SFacePlane2DBoxMax", -6}, {"$CA_SFacePlane2DBoxMin", -5},
                          {"$CA_SFacePlaneVecVOrg", -4},  {"$CA_SFacePlaneVecUOrg", -3},
                          {"$CA_SFacePlaneNormalOrg", -2}, {"$CA_SFacePlanePointOrg", -1}};
    // All five outputs are requested below, since a part passed as null would not be checked and
    // its code could not appear.
    double a[3], b[3], c[3], d[3], e[4];
    for (const Case& k : aCase) {
        // Takes out one key at a time, whereas the clear function drops the point as well and
        // would lead straight to -1.
        Carrier(pz, false)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(k.acKey));
        EXPECT_EQ(k.iRc, st_GetSFaceOriginalPlaneData(pz, a, b, c, d, e)) << k.acKey;
    }
    // Interference data: -1 as soon as a requested key is absent.
    EXPECT_EQ(-1, st_GetSFaceData4InterferenceCheck(pz, e, nullptr, nullptr));
    // Angle and middle values all differ, so a swap of the two arrays or of their entries would
    // show in the checks below.
    const double adAngle[2] = {0.1, 0.2}, adMid[2] = {0.05, 0.06};
    ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pz, ad2D, adAngle, adMid));
    double adA[2], adM[2];
    ASSERT_EQ(0, st_GetSFaceData4InterferenceCheck(pz, e, adA, adM));
    EXPECT_EQ(1.0, e[3]);
    EXPECT_EQ(0.2, adA[1]);
    EXPECT_EQ(0.05, adM[0]);
    EXPECT_EQ(0, zLog.Count());
}

// Ids of the counterparts on S-edges and STEdges; a clear of an absent id
// is harmless.
TEST_F(CuboidElementDataTest, CounterpartIdsOfSEdgesAndSTEdges)
{
    QrvErrorLogScope zLog;
    // The three kinds of id accessor have the same signatures, so plain function pointers are
    // enough and one loop covers them all.
    struct Access {
        const char* acWhat;
        AX_ELEMENT* pz;
        int (*pfSet)(AX_ELEMENT*, int);
        int (*pfGet)(AX_ELEMENT*, int*);
        int (*pfClear)(AX_ELEMENT*);
    };
    const Access aAccess[] = {
        {"S-edge", m_vSEdge[1], st_SetSEdgeFaceIdInApxBody, st_GetSEdgeFaceIdInApxBody, st_ClearSEdgeFaceIdInApxBody},
        {"STEdge", m_vSTEdge[0], st_SetSTEdgeEdgeIdInApxBody, st_GetSTEdgeEdgeIdInApxBody,
         st_ClearSTEdgeEdgeIdInApxBody},
        {"face", Face(2), st_SetFaceFaceIdInApxBody, st_GetFaceFaceIdInApxBody, st_ClearFaceFaceIdInApxBody},
    };
    for (const Access& a : aAccess) {
        int iId = 0;
        // The clear comes first on purpose: it must return 0 with no id stored, and the getter
        // must still say -1 afterwards.
        EXPECT_EQ(0, a.pfClear(a.pz)) << a.acWhat;
        EXPECT_EQ(-1, a.pfGet(a.pz, &iId)) << a.acWhat;
        ASSERT_EQ(0, a.pfSet(a.pz, 41)) << a.acWhat;
        ASSERT_EQ(0, a.pfGet(a.pz, &iId)) << a.acWhat;
        EXPECT_EQ(41, iId) << a.acWhat;
        ASSERT_EQ(0, a.pfClear(a.pz)) << a.acWhat;
        EXPECT_EQ(-1, a.pfGet(a.pz, &iId)) << a.acWhat;
    }
    // The other STEdge of the S-edge has an id of its own.
    ASSERT_EQ(0, st_SetSTEdgeEdgeIdInApxBody(m_vSTEdge[0], 5));
    // The loop left the first STEdge cleared and it now holds 5. The second still answers -1, so
    // the id belongs to the single STEdge and is not shared through their S-edge.
    int iId = 0;
    EXPECT_EQ(-1, st_GetSTEdgeEdgeIdInApxBody(m_vSTEdge[1], &iId));
    EXPECT_EQ(0, zLog.Count());
    // A face handle is not an attribute.
    EXPECT_EQ(99, st_GetSEdgeFaceIdInApxBody(Face(0), &iId));
    // The log entry names the accessor first and then the call inside it that failed, here the
    // lookup that turns a handle into an attribute.
    EXPECT_TRUE(zLog.Has("st_GetSEdgeFaceIdInApxBody", "q3_GetAttributeQox3Attribute"));
}

// A face without object element keeps nothing: every setter says so
// instead of reporting a datum kept.
TEST_F(CuboidElementDataTest, SettersOnAFaceWithoutElementRefuse)
{
    QrvErrorLogScope zLog;
    const double ad3[3] = {0, 0, 0}, ad6[6] = {0, 0, 0, 1, 1, 1}, ad4[4] = {0, 0, 1, 1};
    // The setters take different arguments, so each call is wrapped in a lambda without
    // parameters. The captures by reference are valid because the arrays live as long as the
    // table.
    const std::pair<const char*, std::function<int()>> aSetter[] = {
        {"st_SetFacePlaneData", [&] { return st_SetFacePlaneData(nullptr, ad3, ad6, 0, 1); }},
        {"st_SetFaceOriginalPlaneData",
         [&] { return st_SetFaceOriginalPlaneData(nullptr, ad3, ad3, ad3, ad3, ad4); }},
        {"st_SetFaceFaceIdInApxBody", [&] { return st_SetFaceFaceIdInApxBody(nullptr, 1); }},
        {"st_SetFaceOrgElementInfo", [&] { return st_SetFaceOrgElementInfo(nullptr, 1, 2); }},
        {"st_SetFaceOrgVolId", [&] { return st_SetFaceOrgVolId(nullptr, 3); }},
        {"st_SetFaceInterferenceAxis", [&] { return st_SetFaceInterferenceAxis(nullptr, 1); }},
        {"SetFaceForcedPosition", [&] { return SetFaceForcedPosition(nullptr, 1, 2.0); }},
        {"MarkConstrainedFace", [&] { return MarkConstrainedFace(nullptr); }},
        {"MarkPlane4WallFace", [&] { return MarkPlane4WallFace(nullptr); }},
    };
    for (const auto& z : aSetter)
        EXPECT_EQ(-1, z.second()) << z.first;
    int i = 0;
    double d = 0.0;
    // These getters answer -2 when there is no element, which keeps that case apart from -1, a
    // valid face without the datum. The clear has only -1 for it, and the mark test simply says
    // false.
    EXPECT_EQ(-2, st_GetFaceOrgVolId(nullptr, &i));
    EXPECT_EQ(-2, st_GetFaceInterferenceAxis(nullptr, &i));
    EXPECT_EQ(-2, GetFaceForcedPosition(nullptr, &i, &d));
    EXPECT_EQ(-1, ClearFaceForcedPosition(nullptr));
    EXPECT_FALSE(IsConstrainedFace(nullptr));
    // A null face is an ordinary refusal in all of these calls and must not produce a log entry.
    EXPECT_EQ(0, zLog.Count());
}

// Origin, volume id, interference axis and forced position of a face.
TEST_F(CuboidElementDataTest, FaceOriginAxisAndForcedPosition)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pz = Face(4);
    int eType = -1, iId = -1, iVol = 9;
    // This getter returns 0 even when nothing is stored and leaves its outputs alone, so a caller
    // has to preset them and look at the values, not at the return code.
    ASSERT_EQ(0, st_GetFaceOrgElementInfo(pz, &eType, &iId));
    EXPECT_EQ(-1, eType) << "absent: the preset stays";
    EXPECT_EQ(-1, st_GetFaceOrgVolId(pz, &iVol));
    // The volume id behaves differently: an absent one returns -1 and also resets the output, here
    // from 9 to 0.
    EXPECT_EQ(0, iVol);
    ASSERT_EQ(0, st_SetFaceOrgElementInfo(pz, KSP_AC_ORG_SEDGE, 77));
    ASSERT_EQ(0, st_SetFaceOrgVolId(pz, 12));
    ASSERT_EQ(0, st_GetFaceOrgElementInfo(pz, &eType, &iId));
    ASSERT_EQ(0, st_GetFaceOrgVolId(pz, &iVol));
    EXPECT_EQ(KSP_AC_ORG_SEDGE, eType);
    EXPECT_EQ(77, iId);
    EXPECT_EQ(12, iVol);

    int eDir = -7;
    EXPECT_EQ(-1, st_GetFaceInterferenceAxis(pz, &eDir));
    // The setter accepts 3 without complaint, and the range 0 to 2 is enforced only on reading,
    // with the same -1 as for an absent axis.
    ASSERT_EQ(0, st_SetFaceInterferenceAxis(pz, 3));
    EXPECT_EQ(-1, st_GetFaceInterferenceAxis(pz, &eDir)) << "not an axis";
    ASSERT_EQ(0, st_SetFaceInterferenceAxis(pz, 2));
    ASSERT_EQ(0, st_GetFaceInterferenceAxis(pz, &eDir));
    EXPECT_EQ(2, eDir);

    double dPos = 5.0;
    int eAxis = -1;
    EXPECT_EQ(-1, GetFaceForcedPosition(pz, &eAxis, &dPos));
    // An absent forced position sets the output to 0, so the earlier 5.0 does not survive the
    // failed call.
    EXPECT_EQ(0.0, dPos);
    // The same absence that gives a quiet -1 above counts as an error here: the form for a given
    // axis returns 99 and logs the inner call.
    EXPECT_EQ(99, GetFaceForcedPositionInSpecifiedAxis(pz, 0, &dPos));
    EXPECT_TRUE(zLog.Has("GetFaceForcedPositionInSpecifiedAxis", "GetFaceForcedPosition"));
    ASSERT_EQ(0, SetFaceForcedPosition(pz, 0, 2.5));
    ASSERT_EQ(0, GetFaceForcedPositionInSpecifiedAxis(pz, 0, &dPos));
    EXPECT_EQ(2.5, dPos);
    // Asked on another axis: the forced position is dropped.
    EXPECT_EQ(-1, GetFaceForcedPositionInSpecifiedAxis(pz, 1, &dPos));
    // Confirms that the query before it changed the face: asking for axis 1 removed the position
    // stored for axis 0, so this is not a read-only getter.
    EXPECT_EQ(-1, GetFaceForcedPosition(pz, &eAxis, &dPos));
    ASSERT_EQ(0, SetFaceForcedPosition(pz, 1, 4.0));
    Carrier(pz, true)->SetIntegerProperty(mox::KxmPropertyKey("$CA_AxisOfForcedPosOfFace"), 5);
    // Axis 5 is outside 0 to 2 and gives -4, while the position 4.0 has already been handed out.
    // Callers must not use the position unless the return code is 0.
    EXPECT_EQ(-4, GetFaceForcedPosition(pz, &eAxis, &dPos));
    EXPECT_EQ(4.0, dPos) << "the position is written before the axis is checked";
    Carrier(pz, true)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey("$CA_AxisOfForcedPosOfFace"));
    // With the axis key removed but the position still stored, the answer is -3, distinct from the
    // -1 for a face that has no forced position at all.
    EXPECT_EQ(-3, GetFaceForcedPosition(pz, &eAxis, &dPos));
}

// A mark is set only for the stored value 1; the S-face forms mark every
// face and test for any.
TEST_F(CuboidElementDataTest, MarksAreSetOnlyForTheValueOne)
{
    QrvErrorLogScope zLog;
    struct Mark {
        const char* acKey;
        int (*pfMark)(AX_ELEMENT*);
        bool (*pfTest)(AX_ELEMENT*);
        // Null for a mark that has no S-face test, so the loop checks it before calling.
        bool (*pfSFaceTest)(AX_ELEMENT*);
    };
    const Mark aMark[] = {
        {"$CA_ConstrainedFace", MarkConstrainedFace, IsConstrainedFace, IsConstrainedSFace},
        {"$CA_DividingFace4GapKeeping", MarkDividingFace4GapKeeping, IsDividingFace4GapKeeping,
         IsDividingSFace4GapKeeping},
        {"$CA_DividedFace4GapKeeping", MarkDividedFace4GapKeeping, IsDividedFace4GapKeeping,
         IsDividedSFace4GapKeeping},
        {"$CA_Plane4WallFace", MarkPlane4WallFace, IsPlane4WallFace, nullptr},
    };
    for (size_t k = 0; k < 4; ++k) {
        const Mark& m = aMark[k];
        // Each mark gets the face of a different S-face, so one row's mark cannot influence the
        // result of another.
        AX_ELEMENT* const pzFace = FacesOf(m_vSFace[k])[0];
        EXPECT_FALSE(m.pfTest(pzFace)) << m.acKey;
        if (m.pfSFaceTest != nullptr) {
            EXPECT_FALSE(m.pfSFaceTest(m_vSFace[k])) << m.acKey;
        }
        // Plants a value that is present but not 1. The mark function then has to overwrite the 2,
        // not merely add a missing key.
        Carrier(pzFace, true)->SetIntegerProperty(mox::KxmPropertyKey(m.acKey), 2);
        EXPECT_FALSE(m.pfTest(pzFace)) << m.acKey << " stored as 2";
        ASSERT_EQ(0, m.pfMark(pzFace)) << m.acKey;
        EXPECT_TRUE(m.pfTest(pzFace)) << m.acKey;
        if (m.pfSFaceTest != nullptr) {
            EXPECT_TRUE(m.pfSFaceTest(m_vSFace[k])) << m.acKey;
        }
    }
    // S-faces 4 and 5 were not used by the loop, so their faces can have got the marks only from
    // the S-face forms called here.
    ASSERT_EQ(0, MarkConstrainedSFace(m_vSFace[5]));
    EXPECT_TRUE(IsConstrainedFace(FacesOf(m_vSFace[5])[0]));
    ASSERT_EQ(0, MarkDividingSFace4GapKeeping(m_vSFace[4]));
    EXPECT_TRUE(IsDividingFace4GapKeeping(FacesOf(m_vSFace[4])[0]));
    EXPECT_EQ(0, zLog.Count());
}

// Group marks live on the group; the element tests look through the
// element's groups; a movable S-face needs all of its faces in such groups.
TEST_F(CuboidElementDataTest, GroupMarksAreFoundThroughTheElementsGroups)
{
    QrvErrorLogScope zLog;
    struct GroupMark {
        const char* acWhat;
        int (*pfMark)(AX_ELEMENT*);
        bool (*pfGroup)(AX_ELEMENT*);
        bool (*pfElement)(AX_ELEMENT*);
        bool (*pfSFace)(AX_ELEMENT*);
    };
    const GroupMark aMark[] = {
        {"wall plane", MarkWallFacePlaneGroup, IsWallFacePlaneGroup, IsFaceOfWallFacePlaneGroup,
         IsSFaceOfWallFacePlaneGroup},
        {"wall", MarkWallFaceGroup, IsWallFaceGroup, IsFaceOfWallFaceGroup, IsSFaceOfWallFaceGroup},
        {"small feature", MarkSmallFeatureSFaceGroup, IsSmallFeatureSFaceGroup, IsFace4SmallFeature,
         IsSFace4SmallFeature},
        {"movable", MarkMovableSEdgeGroup, IsMvableSEdgeGroup, IsElementOfMovableSEdgeGroup,
         st_IsSFaceOfMovableSEdge},
    };
    for (size_t k = 0; k < 4; ++k) {
        const GroupMark& m = aMark[k];
        AX_ELEMENT* const pzFace = FacesOf(m_vSFace[k])[0];
        AX_ELEMENT* pzGroup = nullptr;
        // The group exists before it is marked, so the three checks that follow show that mere
        // membership in a group does not count.
        ASSERT_EQ(0, ax_CreateTempElementGroup(1, &pzFace, &pzGroup));
        EXPECT_FALSE(m.pfGroup(pzGroup)) << m.acWhat;
        EXPECT_FALSE(m.pfElement(pzFace)) << m.acWhat;
        EXPECT_FALSE(m.pfSFace(m_vSFace[k])) << m.acWhat;
        ASSERT_EQ(0, m.pfMark(pzGroup)) << m.acWhat;
        EXPECT_TRUE(m.pfGroup(pzGroup)) << m.acWhat;
        EXPECT_TRUE(m.pfElement(pzFace)) << m.acWhat;
        EXPECT_TRUE(m.pfSFace(m_vSFace[k])) << m.acWhat;
        // Another kind of group mark is not this one.
        EXPECT_FALSE(aMark[(k + 1) % 4].pfElement(pzFace)) << m.acWhat;
    }
    // A sharp S-edge is movable when one of its edges is in a movable group.
    AX_ELEMENT* const pzSEdge = m_vSEdge[3];
    // Still false although the loop has marked a movable group, because that group holds a face
    // and none of this S-edge's edges.
    EXPECT_FALSE(IsMovableSEdge(pzSEdge));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, nullptr, nullptr));
    const std::vector<AX_ELEMENT*> vEdge = TakeArray(n, apz);
    // With a single edge, vEdge.data() can be passed as the complete list for a group of one
    // element.
    ASSERT_EQ(1u, vEdge.size());
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(1, vEdge.data(), &pzGroup));
    ASSERT_EQ(0, MarkMovableSEdgeGroup(pzGroup));
    EXPECT_TRUE(IsMovableSEdge(pzSEdge));
    EXPECT_FALSE(IsSFaceOfNoChangeFace(m_vSFace[0]));
    // Checked before the last call, which passes a wrong kind of handle on purpose.
    EXPECT_EQ(0, zLog.Count());
    // A face handle is no group.
    EXPECT_EQ(99, MarkWallFaceGroup(Face(0)));
}

// A fillet relation stored on faces: the S-face test needs every face
// related with one kind.
TEST_F(CuboidElementDataTest, FilletRelationByAttributeAndOfAnSFace)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzFace = FacesOf(m_vSFace[0])[0];
    int iKind = -1;
    EXPECT_FALSE(st_IsFaceRelatedToFilletByAttr(pzFace, &iKind));
    EXPECT_FALSE(IsFilletRelatedFace(pzFace));
    EXPECT_FALSE(st_IsSFaceRelated2Fillet(m_vSFace[0], &iKind));
    // Key present with value 0: the test depends on the value, so finding the property is not
    // enough.
    Carrier(pzFace, true)->SetIntegerProperty(mox::KxmPropertyKey("$CA_FilletRelatedFace"), 0);
    EXPECT_FALSE(st_IsFaceRelatedToFilletByAttr(pzFace, &iKind)) << "0 is no relation";
    Carrier(pzFace, true)->SetIntegerProperty(mox::KxmPropertyKey("$CA_FilletRelatedFace"), 3);
    ASSERT_TRUE(st_IsFaceRelatedToFilletByAttr(pzFace, &iKind));
    EXPECT_EQ(3, iKind);
    EXPECT_TRUE(IsFilletRelatedFace(pzFace));
    // Reset because iKind already holds 3 from the face test. Without this the S-face test could
    // leave it unwritten and still pass.
    iKind = -1;
    ASSERT_TRUE(st_IsSFaceRelated2Fillet(m_vSFace[0], &iKind));
    EXPECT_EQ(3, iKind);
    EXPECT_EQ(0, zLog.Count());
}

// Box corners are positions: a transformation moves them with the plane
// point, while the directions of the original plane only turn. A box
// stored by the old writer as directions still reads.
TEST_F(CuboidElementDataTest, PlaneDataFollowsATransformation)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzSFace = m_vSFace[0];
    const double adPnt[3] = {1, 1, 1}, adBox[6] = {0, 0, 0, 2, 2, 2};
    const double adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1}, ad2D[4] = {0, 0, 2, 2};
    ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, 2, 1));
    ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzSFace, adPnt, adU, adV, adN, ad2D));
    // A shift by (10, 20, 30).
    const double adShift[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    // The matrix is stored row by row, with the shift in entries 3, 7 and 11. S-face and face each
    // keep their own copy of the data, so each carrier is transformed separately.
    Carrier(pzSFace, false)->TransformProperties(1e-12, adShift);
    Carrier(FacesOf(pzSFace)[0], true)->TransformProperties(1e-12, adShift);
    for (AX_ELEMENT* pz : {pzSFace, FacesOf(pzSFace)[0]}) {
        const bool bFace = pz != pzSFace;
        double adP[3], adB[6], adN2[3], adO[3];
        ASSERT_EQ(0, bFace ? GetFacePlaneData(pz, adP, adB, nullptr, nullptr)
                           : st_GetSFacePlaneData(pz, adP, adB, nullptr, nullptr));
        ASSERT_EQ(0, bFace ? st_GetFaceOriginalPlaneData(pz, adO, nullptr, nullptr, adN2, nullptr)
                           : st_GetSFaceOriginalPlaneData(pz, adO, nullptr, nullptr, adN2, nullptr));
        const double adMove[3] = {10, 20, 30};
        for (int i = 0; i < 3; ++i) {
            // For example the point's first coordinate goes from 1 to 11, and the last box
            // coordinate from 2 to 32.
            EXPECT_DOUBLE_EQ(adPnt[i] + adMove[i], adP[i]) << bFace;
            EXPECT_DOUBLE_EQ(adBox[i] + adMove[i], adB[i]) << bFace;
            EXPECT_DOUBLE_EQ(adBox[3 + i] + adMove[i], adB[3 + i]) << bFace;
            EXPECT_DOUBLE_EQ(adPnt[i] + adMove[i], adO[i]) << bFace;
            // The normal must stay (0, 0, 1). Treated as a position it would have been shifted to
            // (10, 20, 31).
            EXPECT_DOUBLE_EQ(adN[i], adN2[i]) << bFace;
        }
    }
    const double adOldMin[3] = {-1, -2, -3};
    // Written through the carrier because the property type has to be set explicitly to a 3D
    // vector, the older form that the getter must still accept.
    Carrier(m_vSFace[1], false)->SetFloatingPoint3Property(mox::KxmPropertyKey("$CA_SFacePlaneBoxMin"), adOldMin,
                                                           mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
    Carrier(m_vSFace[1], false)->SetFloatingPoint3Property(mox::KxmPropertyKey("$CA_SFacePlaneBoxMax"), adOldMin,
                                                           mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
    double adB[6];
    // Only the box is requested. This S-face has no plane point or normal code, and asking for
    // either would return its absence code instead of 0.
    ASSERT_EQ(0, st_GetSFacePlaneData(m_vSFace[1], nullptr, adB, nullptr, nullptr));
    EXPECT_EQ(-2.0, adB[1]);
    EXPECT_EQ(0, zLog.Count());
}

// One list attribute of type 30029 per chain of S-edges, in the given order.
TEST_F(CuboidElementDataTest, ConsecutiveSEdgesMakeOneListAttribute)
{
    QrvErrorLogScope zLog;
    // Counted first so that the test does not depend on whether the box already has attributes of
    // this type.
    const size_t nBefore = steptest::AttrsOfType(BodyElement(m_zBox), KSP_AC_ATTR_CONSECUTIVE_SEDGE).size();
    // The indices 4, 2, 7 are deliberately unsorted, so a list that was reordered on storing would
    // fail the comparison below.
    const std::vector<AX_ELEMENT*> vChain = {m_vSEdge[4], m_vSEdge[2], m_vSEdge[7]};
    ASSERT_EQ(0, st_CreateConsequtiveSEdge4StepFace(BodyElement(m_zBox), vChain));
    const std::vector<AX_ELEMENT*> vAttr = steptest::AttrsOfType(BodyElement(m_zBox), KSP_AC_ATTR_CONSECUTIVE_SEDGE);
    ASSERT_EQ(nBefore + 1, vAttr.size());
    mox::KxmAttribute* pzAttr = nullptr;
    // The last attribute listed is taken to be the one just created.
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(vAttr.back(), &pzAttr));
    int32_t n = 0;
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> v;
    ASSERT_TRUE(pzAttr->GetElementPropertyAsElement("$CA_ConsequtiveSEdge", &n, &v));
    ASSERT_EQ(3u, v.size());
    // Compares element pointers, not handles: each S-edge is first converted to the element that a
    // property stores for it, then matched by position in the chain.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(vuq::KacElementCast::GetElementForProperty(vChain[i], false).Get(), v[i].Get()) << i;
    // Found from each of its S-edges by type.
    int nRelated = 0;
    AX_ELEMENT** apz = nullptr;
    // Asks from the middle S-edge of the chain, which must lead back to exactly one attribute of
    // this type.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(vChain[1], KSP_AC_ATTR_CONSECUTIVE_SEDGE, &nRelated, &apz));
    EXPECT_EQ(1u, TakeArray(nRelated, apz).size());
    EXPECT_EQ(0, zLog.Count());
}

} // namespace
