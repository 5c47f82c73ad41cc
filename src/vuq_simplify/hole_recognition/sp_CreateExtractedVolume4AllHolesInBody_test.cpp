/*
 * Checks the extraction of hole volumes on a unit cube, a drilled plate, discs with a blind hole
 * and a block with a pocket. The cube tests hand chosen faces straight to the face-group function.
 * The tests that expect a hole volume first put hole attributes on the body, by recognition or by
 * hand, and then call the extraction, which works from them. Results are read back from the body's
 * lists, where the new volume stands behind the original one and the group's copies before the
 * caps. The edge-pair validator and the hole face setting outlive a test, so tests that change
 * them put them back.
 */
#include "vuq_simplify/hole_recognition/sp_CreateExtractedVolume4AllHolesInBody.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

std::string st_Name(AX_ELEMENT* pzVolume)
{
    // Room for the longest name the extraction gives: 79 bytes and the closing zero.
    char ac[80] = {0};
    EXPECT_EQ(0, ax_GetVolName(pzVolume, ac));
    return ac;
}

int st_Direction(AX_ELEMENT* pzTFace)
{
    // Starts at 0, which is neither of the directions 1 and -1, so a failed read cannot pass for a
    // valid side when it is compared with one of them.
    int i = 0;
    EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &i));
    return i;
}

_AX_BODY* st_Current()
{
    // Stays null when the call fails, so the caller's comparison with the expected body fails as
    // well.
    _AX_BODY* pz = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pz));
    return pz;
}

// The surface normal of a face at its first uv-curve.
std::vector<double> st_SurfaceNormal(AX_ELEMENT* pzFace)
{
    double adTol[3] = {0.01, 1e-12, 0.001};
    // One point, at parameter 0.5 of the first loop's first uv-curve, stands for the whole face.
    // That is enough for flat faces such as the cube's sides; on a curved face the result would
    // depend on the curve picked.
    AX_ELEMENT* pzUvc = BrepListOf(BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).at(0);
    double ad[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(adTol, pzUvc, 0.5, ad));
    return {ad[0], ad[1], ad[2]};
}

// The outward normal a face use gives: the surface normal, negated for
// direction -1.
std::vector<double> st_UseNormal(AX_ELEMENT* pzFace, int iDirection)
{
    // Works on its own copy of the vector. A surface normal (0, 0, 1) used with direction -1 comes
    // back as (0, 0, -1); with direction 1 it is returned unchanged.
    std::vector<double> v = st_SurfaceNormal(pzFace);
    if (iDirection == -1)
        for (double& d : v)
            d = -d;
    return v;
}

// Faces of the unit cube in builder order: bottom, top, front, right,
// back, left.
class ExtractedVolumeTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    // Counts the cube's own volume too, so 1 means that nothing was added.
    int Volumes() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME); }
    std::vector<AX_ELEMENT*> NewVolumes() const
    {
        std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
        v.erase(v.begin());
        return v;
    }
};

TEST_F(ExtractedVolumeTest, NothingAskedDoesNothing)
{
    AX_ELEMENT* apz[1] = {Face(1)};
    // The output starts as a face, not as null: a call that does nothing must leave it untouched,
    // and a null start could not tell that from an output that was reset.
    AX_ELEMENT* pzSentinel = Face(0);
    AX_ELEMENT* pzVolume = pzSentinel;
    // Inversion alone is no request. With neither the face group nor the caps asked for, the call
    // returns 0 before it makes a volume, although bInvert is 1.
    EXPECT_EQ(0, ax_CreateExtractedVolume4FaceGroup(1, apz, nullptr, 0, 1, 0, "V", &pzVolume));
    EXPECT_EQ(pzSentinel, pzVolume);
    EXPECT_EQ(1, Volumes());
}

TEST_F(ExtractedVolumeTest, FacesThatShareNoEdgeAreRefused)
{
    // Bottom and top, and the bad inputs that must not reach the copy.
    struct Case {
        const char* acName;
        int nFace;
        bool bNullEntry;
    };
    // Each row must end with code 1. Bottom and top lie opposite each other and share no edge; the
    // second row has a valid first face and a null second one; the third passes a real array with
    // a count of 0.
    const Case aCase[] = {{"apart", 2, false}, {"null entry", 2, true}, {"no face", 0, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* apz[2] = {Face(0), c.bNullEntry ? nullptr : Face(1)};
        AX_ELEMENT* pzVolume = nullptr;
        EXPECT_EQ(1, ax_CreateExtractedVolume4FaceGroup(c.nFace, apz, nullptr, 1, 1, 1, "V", &pzVolume));
        EXPECT_EQ(nullptr, pzVolume);
        // A refusal has to come before anything is created, so the cube's volume is still the only
        // one.
        EXPECT_EQ(1, Volumes());
        EXPECT_EQ(m_pzBody, st_Current());
    }
}

TEST_F(ExtractedVolumeTest, FacesOnlyAreUsedInsideOutAndNamed)
{
    struct Case {
        const char* acTrace;
        std::string sGiven;
        bool bNull;
        int bInvert;
        // The full name, or only its fixed start when bNull is set, because the id that follows is
        // not known until the volume exists.
        std::string sExpected;
    };
    const std::string s100(100, 'a');
    // 78 bytes and a two-byte character: the cut may not split it.
    const std::string sUtf8 = std::string(78, 'b') + "\xC3\xA9";
    // The 100-byte name keeps its first 79 bytes. The other long one has 78 + 2 = 80 bytes; a
    // plain cut at 79 would keep 0xC3 without its second byte, so the name falls back to 78.
    const Case aCase[] = {
        {"no name: by the new id", "", true, 1, "ExtractedVol_"},
        {"given name, inverted", "Pocket", false, 1, "Pocket"},
        {"long name cut to 79", s100, false, 0, std::string(79, 'a')},
        {"cut at a character", sUtf8, false, 1, std::string(78, 'b')},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        // Top and front share an edge.
        AX_ELEMENT* apz[2] = {Face(1), Face(2)};
        AX_ELEMENT* pzVolume = nullptr;
        // The rows work on the same cube, so volumes pile up from row to row. The checks therefore
        // go through pzVolume and do not rely on a volume count.
        ASSERT_EQ(0, ax_CreateExtractedVolume4FaceGroup(2, apz, nullptr, 1, c.bInvert, 0,
                                                        c.bNull ? nullptr : c.sGiven.c_str(), &pzVolume));
        ASSERT_NE(nullptr, pzVolume);
        const std::string sId = c.bNull ? std::to_string(axtest::BrepIdOf(pzVolume)) : std::string();
        EXPECT_EQ(c.sExpected + sId, st_Name(pzVolume));
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(1u, vShell.size());
        const std::vector<AX_ELEMENT*> vTFace = BrepListOf(vShell[0], AX_LIST_SHELL_TFACE);
        ASSERT_EQ(2u, vTFace.size());
        // The shell lists the copies in the order the faces were given, so entry i of the shell
        // belongs to apz[i]. An original direction of 1 must show up as -1 when inverted and as 1
        // otherwise.
        for (size_t i = 0; i < 2; ++i) {
            const int iOriginal = st_Direction(BrepListOf(apz[i], AX_LIST_FACE_TFACE).at(0));
            EXPECT_EQ(c.bInvert ? -iOriginal : iOriginal, st_Direction(vTFace[i]));
        }
        // The faces of the source stay as they were.
        EXPECT_EQ(6u, axtest::BrepFacesOfShell(m_zCube.vShell.at(0)).size());
        EXPECT_EQ(m_pzBody, st_Current());
    }
}

// Every edge of the volume's faces has two uv-curves: the copies were
// stitched into a closed skin.
::testing::AssertionResult st_Stitched(AX_ELEMENT* pzVolume)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInVolume(pzVolume, &nEdge, &apzEdge) != 0)
        return ::testing::AssertionFailure() << "no edges";
    // The list is copied into a vector and freed at once, so that the early returns below have
    // nothing left to release.
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
    void* pv = apzEdge;
    ax_free(&pv);
    // Without this check a volume with no edges would pass, since the loop below would find
    // nothing to object to.
    if (vEdge.empty())
        return ::testing::AssertionFailure() << "no edges";
    for (AX_ELEMENT* pzEdge : vEdge) {
        // A single uv-curve marks an edge on an open border, where a copy was not joined to its
        // neighbour; three or more mean that further faces hang on the same edge.
        const size_t n = BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size();
        if (n != 2)
            return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(pzEdge) << " has " << n;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ExtractedVolumeTest, CapsCloseTheGroupAndTheWorkBodyGoes)
{
    // The cube's top alone: its cap is the square the removal spans over
    // the four top edges; face and cap make a closed two-face skin.
    struct Case {
        const char* acTrace;
        int bAddFaceGroup;
        int bInvert;
        size_t nTFace;
    };
    // One copied top and one cap make 2 face uses; the cap alone makes 1. The two flags are equal
    // in each row, so a row stands for its group setting and its inversion setting alike.
    const Case aCase[] = {{"faces and caps", 1, 1, 2}, {"caps only", 0, 0, 1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        // Taken before the call: the caps are made in an extra body of the same model, and the
        // count has to be back at this value afterwards.
        const size_t nBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        AX_ELEMENT* apz[1] = {Face(1)};
        AX_ELEMENT* pzVolume = nullptr;
        ASSERT_EQ(0, ax_CreateExtractedVolume4FaceGroup(1, apz, nullptr, c.bAddFaceGroup, c.bInvert, 1, "Top",
                                                        &pzVolume));
        ASSERT_NE(nullptr, pzVolume);
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(1u, vShell.size());
        EXPECT_EQ(c.nTFace, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
        // A lone cap is an open square whose edges are used once, so the closed-skin check makes
        // sense only when the top's copy is there too.
        if (c.bAddFaceGroup) {
            EXPECT_TRUE(st_Stitched(pzVolume));
        }
        EXPECT_EQ(nBody, BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        EXPECT_EQ(m_pzBody, st_Current());
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
        EXPECT_EQ(6u, axtest::BrepFacesOfShell(m_zCube.vShell.at(0)).size());
        // The cap keeps the removal's side (up, as the top was) beside the
        // inverted top, and is turned over when the faces are not inverted.
        const std::vector<AX_ELEMENT*> vTFace = BrepListOf(vShell[0], AX_LIST_SHELL_TFACE);
        // Faces and face uses are read in the same shell order, so the last entries of both lists
        // belong together. The cap is the last one because the group's copies are added first.
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepFacesOfShell(vShell[0]);
        const std::vector<double> vCap = st_UseNormal(vFace.back(), st_Direction(vTFace.back()));
        // The third component is the height: +1 for a cap looking up, -1 for one turned over.
        // bAddFaceGroup can choose the sign because it equals bInvert in both rows.
        EXPECT_NEAR(c.bAddFaceGroup ? 1.0 : -1.0, vCap[2], 1e-9);
    }
}

TEST_F(ExtractedVolumeTest, AFaceWithoutUseIsTurnedOverInItsCopyOnly)
{
    // The top loses its face use: its copy is turned over instead of being
    // used inversely; either way the copy faces into the cube, like the
    // front's copy, and the source face keeps its side.
    AX_ELEMENT* pzTopUse = BrepListOf(Face(1), AX_LIST_FACE_TFACE).at(0);
    // The top's direction has to be read while its face use still exists; after the deletion below
    // there is no direction left to ask for.
    const std::vector<double> vTopOut = st_UseNormal(Face(1), st_Direction(pzTopUse));
    const std::vector<double> vTopSurface = st_SurfaceNormal(Face(1));
    const std::vector<double> vFrontOut =
        st_UseNormal(Face(2), st_Direction(BrepListOf(Face(2), AX_LIST_FACE_TFACE).at(0)));
    ASSERT_EQ(0, ax_deltfc(pzTopUse));
    ASSERT_TRUE(BrepListOf(Face(1), AX_LIST_FACE_TFACE).empty());
    AX_ELEMENT* apz[2] = {Face(1), Face(2)};
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_CreateExtractedVolume4FaceGroup(2, apz, nullptr, 1, 1, 0, "Free", &pzVolume));
    ASSERT_NE(nullptr, pzVolume);
    AX_ELEMENT* pzShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL).at(0);
    const std::vector<AX_ELEMENT*> vTFace = BrepListOf(pzShell, AX_LIST_SHELL_TFACE);
    const std::vector<AX_ELEMENT*> vCopy = axtest::BrepFacesOfShell(pzShell);
    ASSERT_EQ(2u, vTFace.size());
    ASSERT_EQ(2u, vCopy.size());
    // Copy 0 is the top and copy 1 the front, as in apz. The top's outward normal was (0, 0, 1),
    // so its copy has to give (0, 0, -1), whichever way the turn was stored: in the copied face or
    // in its use.
    const std::vector<double> vTopCopy = st_UseNormal(vCopy[0], st_Direction(vTFace[0]));
    const std::vector<double> vFrontCopy = st_UseNormal(vCopy[1], st_Direction(vTFace[1]));
    // Read from the source face again after the extraction. If the turn had been made on the
    // source instead of its copy, this normal would differ in sign from vTopSurface.
    const std::vector<double> vTopAfter = st_SurfaceNormal(Face(1));
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(-vTopOut[k], vTopCopy[k], 1e-9) << k;
        EXPECT_NEAR(-vFrontOut[k], vFrontCopy[k], 1e-9) << k;
        EXPECT_NEAR(vTopSurface[k], vTopAfter[k], 1e-9) << k;
    }
    // Alone, with no neighbour to take its side from.
    AX_ELEMENT* apzTop[1] = {Face(1)};
    pzVolume = nullptr;
    ASSERT_EQ(0, ax_CreateExtractedVolume4FaceGroup(1, apzTop, nullptr, 1, 1, 0, "Alone", &pzVolume));
    ASSERT_NE(nullptr, pzVolume);
    pzShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL).at(0);
    const std::vector<double> vAlone = st_UseNormal(axtest::BrepFacesOfShell(pzShell).at(0),
                                                    st_Direction(BrepListOf(pzShell, AX_LIST_SHELL_TFACE).at(0)));
    // The expected side is the same as with the front in the group, so the result for a face
    // without a use must not depend on which faces come with it.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(-vTopOut[k], vAlone[k], 1e-9) << k;
}

// A validator that accepts whatever pair of edges it is shown, so that installing it cannot keep
// the caps from being made. The result pointer may be null.
int st_AcceptAll(AX_ELEMENT* apzEdge[2], int* pbValid)
{
    (void)apzEdge;
    if (pbValid != nullptr)
        *pbValid = 1;
    return 0;
}

// The user attributes of a face as "key=value".
std::vector<std::string> st_UserAttributes(AX_ELEMENT* pzFace)
{
    // An empty list means no attributes but also a failed read; the two look the same to the
    // caller.
    std::vector<std::string> v;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetElementUserAttribute(pzFace, &n, &apz) != 0)
        return v;
    for (int i = 0; i < n; ++i) {
        char* pcKey = nullptr;
        char* pcValue = nullptr;
        if (ax_GetUserAttributeData(apz[i], nullptr, &pcKey, &pcValue) == 0)
            v.push_back(std::string(pcKey != nullptr ? pcKey : "") + "=" + (pcValue != nullptr ? pcValue : ""));
        // Key and value are released whether or not the read succeeded. They pass through pv
        // because ax_free takes the address of a void pointer.
        void* pv = pcKey;
        ax_free(&pv);
        pv = pcValue;
        ax_free(&pv);
    }
    void* pv = apz;
    ax_free(&pv);
    return v;
}

TEST_F(ExtractedVolumeTest, ValidatorFormMarksTheCapsAndPutsTheValidatorBack)
{
    struct Case {
        const char* acTrace;
        SP_OPPOSITE_EDGE_PAIR_VALIDATER pf;
    };
    // The second row matters as much as the first: when nothing was installed before, the call has
    // to put back null and not leave its own validator behind.
    const Case aCase[] = {{"a validator installed", st_AcceptAll}, {"none installed", nullptr}};
    const SP_OPPOSITE_EDGE_PAIR_VALIDATER pfBefore = sp_GetOppositeEdgePairValidater();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        sp_SetOppositeEdgePairValidater(c.pf);
        AX_ELEMENT* apz[1] = {Face(1)};
        AX_ELEMENT* pzVolume = nullptr;
        // The long form with the validator flag set and the attribute Cap=Top. The return code is
        // kept and asserted only after the next two checks, so the validator and the current body
        // are examined even when the extraction fails.
        const int iRc = ax_CreateExtractedVolume4FaceGroup(1, apz, nullptr, 1, 1, 1, 1, "Cap", "Top", "Top",
                                                           &pzVolume);
        EXPECT_EQ(c.pf, sp_GetOppositeEdgePairValidater());
        EXPECT_EQ(m_pzBody, st_Current());
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzVolume);
        const std::vector<AX_ELEMENT*> vFace =
            axtest::BrepFacesOfShell(BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL).at(0));
        ASSERT_EQ(2u, vFace.size());
        // The group's copy comes first and carries nothing; the cap the mark.
        EXPECT_TRUE(st_UserAttributes(vFace[0]).empty());
        EXPECT_EQ(std::vector<std::string>{"Cap=Top"}, st_UserAttributes(vFace[1]));
        EXPECT_TRUE(st_Stitched(pzVolume));
    }
    // Puts back what was installed before the test, since the rows replaced it with their own.
    sp_SetOppositeEdgePairValidater(pfBefore);
}

// The element counts of a body, kind by kind.
std::vector<int> st_Census(_AX_BODY* pzBody)
{
    std::vector<int> v;
    // The fixed order of kinds lets two results be compared entry by entry. Only counts are
    // compared: a lost element replaced by a new one of the same kind would not show.
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                      AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
        v.push_back(axtest::BrepCount(pzBody, iList));
    return v;
}

// The front's bottom edge loses its curve, so that the front cannot be
// copied: top and front fail after the volume was begun with the top's
// copy (43), or already in the work body of the caps (23). Either way the
// cube is as it was, with no volume, face, edge or vertex left over.
TEST_F(ExtractedVolumeTest, AFailedExtractionLeavesTheBodyAsItWas)
{
    AX_ELEMENT* pzBottomEdge = nullptr;
    for (AX_ELEMENT* pzEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepFacesOfEdge(pzEdge);
        // The wanted edge is the one that borders both the bottom and the front. The top does not
        // touch it, so the top can still be copied.
        if (std::count(vFace.begin(), vFace.end(), Face(0)) == 1 && std::count(vFace.begin(), vFace.end(), Face(2)) == 1)
            pzBottomEdge = pzEdge;
    }
    ASSERT_NE(nullptr, pzBottomEdge);
    mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = axtest::BrepObjectOf<mox::KxmBrepEdge>(pzBottomEdge)->GetCurve();
    ASSERT_FALSE(pzCurve.IsNull());
    NW_CURVE* pzKept = nullptr;
    // The curve is copied before it is taken off the edge, so that the cube can be repaired at the
    // end of the test.
    ASSERT_EQ(0, nwCpyNbs(pzCurve->GetCurveForVuqInternalUse(), &pzKept));
    // Taken once and used for both rows, so anything the first row left behind would also upset
    // the comparison in the second.
    const std::vector<int> vBefore = st_Census(m_pzBody);
    pzCurve->SetCurveForVuqInternalUse(nullptr);
    struct Case {
        const char* acTrace;
        int bAddCapFaces;
        int iRc;
    };
    const Case aCase[] = {{"faces only", 0, 43}, {"faces and caps", 1, 23}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        const size_t nBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        // The order matters: the top is copied first and succeeds, so when the front fails there
        // is already a volume, a shell and a face that have to be taken back.
        AX_ELEMENT* apz[2] = {Face(1), Face(2)};
        AX_ELEMENT* pzVolume = nullptr;
        EXPECT_EQ(c.iRc, ax_CreateExtractedVolume4FaceGroup(2, apz, nullptr, 1, 1, c.bAddCapFaces, "V", &pzVolume));
        EXPECT_EQ(nullptr, pzVolume);
        EXPECT_EQ(vBefore, st_Census(m_pzBody));
        EXPECT_EQ(nBody, BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        EXPECT_EQ(m_pzBody, st_Current());
    }
    // The curve has to be back before the closing check, which wants a sound cube again.
    pzCurve->SetCurveForVuqInternalUse(pzKept);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

class HoleVolumeTest : public axtest::BrepBodyFixture {
protected:
    // The hole functions take the body as a general element, while the list and current-body calls
    // use the body type; both names stand for the same object.
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Null until a test assigns its own new body, so Body() is of use only after that.
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(HoleVolumeTest, DrilledPlateGivesOneClosedHoleVolume)
{
    m_pzBody = NewBody();
    rmdrill::DrilledPlateBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzWall = zBuilder.Build(0.3);
    ASSERT_NE(nullptr, pzWall);
    // Recognition has to run first, as it puts the hole attribute on the plate. On a body without
    // one the extraction returns 0 and makes no volume.
    ASSERT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
    const std::vector<AX_ELEMENT*> vBefore = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vBefore.size());
    const size_t nBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
    ASSERT_EQ(0, sp_CreateExtractedVolume4AllHolesInBody(Body(), nullptr, 1, 1));
    const std::vector<AX_ELEMENT*> vAfter = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(2u, vAfter.size());
    AX_ELEMENT* pzVolume = vAfter[1];
    // The number is the index of the hole attribute, and the plate's only hole has index 0.
    EXPECT_EQ("Hole_0", st_Name(pzVolume));
    const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
    ASSERT_EQ(1u, vShell.size());
    // The wall inside out and a disc on each end.
    EXPECT_EQ(3u, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    EXPECT_TRUE(st_Stitched(pzVolume));
    EXPECT_EQ(nBody, BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
    EXPECT_EQ(m_pzBody, st_Current());
    // The plate keeps its faces.
    EXPECT_EQ(7u, axtest::BrepFacesOfShell(BrepListOf(vBefore[0], AX_LIST_VOLUME_SHELL).at(0)).size());
}

// A hole with one opening: the copied patch around it has an open border
// (the disc's side ends below it), which the cap must leave as it was. A
// pocket, or a round hole whose recognition takes the floor in, gives its
// wall and floor inside out with one cap on the mouth; a round hole of its
// wall alone has a floor end no cap closes: it gets no volume, and the body
// keeps its faces.
TEST_F(HoleVolumeTest, HoleWithOneOpeningGivesOneClosedVolumeOrNone)
{
    struct Case {
        const char* acName;
        bool bPocket;
        int iFaceAddition; // the recognition's setting for round holes
        bool bVolume;
    };
    const Case aCase[] = {
        {"round hole, wall only", false, 0, false},
        {"round hole with its floor", false, 1, true},
        {"general pocket hole", true, 0, true},
    };
    // The setting is kept outside the body and changes what recognition finds, so the old value is
    // saved here and put back after the loop.
    const int iSaved = sp_GetHoleFaceAddition();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetHoleFaceAddition(c.iFaceAddition));
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const rhdisc::Disc d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, 0.5, 1.0);
        ASSERT_EQ(2u, d.vHole.size());
        if (c.bPocket) {
            // The pocket attribute is made by hand from the wall and the floor, with no
            // recognition run in this row. The floor is therefore part of the group from the
            // start.
            ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(2, d.vHole.data(), 1.0, nullptr));
            ASSERT_EQ(0, sp_CreateExtractedVolume4AllGeneralPocketHolesInBody(Body(), nullptr, 1, 1));
        } else {
            ASSERT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
            // The call returns 0 in the wall-only row too, because a hole that fails is logged and
            // passed over. Whether it worked can be seen only from the volumes below.
            ASSERT_EQ(0, sp_CreateExtractedVolume4AllHolesInBody(Body(), nullptr, 1, 1));
        }
        const std::vector<AX_ELEMENT*> vVolume = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
        EXPECT_EQ(m_pzBody, st_Current());
        if (!c.bVolume) {
            EXPECT_EQ(1u, vVolume.size());
            // Wall, floor and the disc's other faces, and nothing more: copies made before the
            // hole failed must be gone from the body, not just from the volume.
            EXPECT_EQ(d.vHole.size() + d.vOther.size(), BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            continue;
        }
        ASSERT_EQ(2u, vVolume.size());
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(vVolume[1], AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(1u, vShell.size());
        EXPECT_EQ(3u, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
        EXPECT_TRUE(st_Stitched(vVolume[1]));
    }
    sp_SetHoleFaceAddition(iSaved);
}

// One-opening holes of other sizes and places: a blind round hole of radius
// 0.7 and depth 1.4 in the disc, and a pocket [4.2, 6.1] x [0.6, 1.9] of
// depth 1.1 near a corner of a 7 x 4 x 2.5 block. Each gives one closed
// volume of its hole's walls and floor and one cap, as large as the hole;
// the body keeps its faces, its closed shell and its volume, and no
// working mark is left on it.
TEST_F(HoleVolumeTest, OneOpeningHolesOfOtherSizesGiveTheirOwnVolume)
{
    const double adMeshTol[2] = {0.0005, 5.0};
    const auto VolumeOf = [&](AX_ELEMENT* pzVolume) {
        for (AX_ELEMENT* pzShell : BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
            for (AX_ELEMENT* pzFace : axtest::BrepFacesOfShell(pzShell))
                EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        double d = 0.0;
        EXPECT_EQ(0, ax_CalculateVolumeVolume(adMeshTol, pzVolume, &d, nullptr));
        return d;
    };
    const int iSaved = sp_GetHoleFaceAddition();
    for (const bool bPocket : {false, true}) {
        SCOPED_TRACE(bPocket ? "pocket" : "blind round hole");
        // With 0 the round hole would consist of its wall alone and get no volume, as the test
        // before this one shows.
        ASSERT_EQ(0, sp_SetHoleFaceAddition(1));
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vHole;
        size_t nFace = 0;
        double dBody = 0.0, dHole = 0.0;
        if (bPocket) {
            ghtest::PocketBlockSize zSize;
            zSize.L = 7;
            zSize.D = 4;
            zSize.H = 2.5;
            zSize.c = 0.6;
            zSize.e = 1.9;
            zSize.p = 1.1;
            zSize.vX = {{4.2, 6.1}};
            const ghtest::PocketBlock z = ghtest::AddPocketBlock(b, zSize);
            vHole = z.vPocket.at(0).Faces();
            nFace = z.vFace.size();
            dBody = z.dVolume;
            // The side lengths are 6.1 - 4.2 = 1.9 and 1.9 - 0.6 = 1.3, the depth is 1.1, which
            // gives 2.717.
            dHole = 1.9 * 1.3 * 1.1;
            ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(static_cast<int>(vHole.size()), vHole.data(), 1.1, nullptr));
        } else {
            const rhdisc::Disc d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, 0.7, 1.4);
            vHole = d.vHole;
            nFace = d.vHole.size() + d.vOther.size();
            // A cylinder with 0.7 * 0.7 = 0.49 and depth 1.4: about 2.155. The disc's own volume
            // is the full cylinder less this amount.
            dHole = M_PI * 0.49 * 1.4;
            dBody = M_PI * rhdisc::R * rhdisc::R * rhdisc::H - dHole;
            ASSERT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
        }
        const std::vector<AX_ELEMENT*> vBefore = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
        ASSERT_EQ(1u, vBefore.size());
        // Measured afterwards: the mesh leaves gap marks that copied faces
        // would take along.
        const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
        if (bPocket)
            ASSERT_EQ(0, sp_CreateExtractedVolume4AllGeneralPocketHolesInBody(Body(), nullptr, 1, 1));
        else
            ASSERT_EQ(0, sp_CreateExtractedVolume4AllHolesInBody(Body(), nullptr, 1, 1));
        EXPECT_EQ(m_pzBody, st_Current());
        // Not const, because the lookups below use operator[], which yields 0 for a type that does
        // not occur.
        std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
        // These types must not be on the body at all once the extraction is done.
        for (int iType : {3, 523, 1000048, 1000074})
            EXPECT_EQ(0, mAfter[iType]) << "attribute type " << iType;
        // These types may have been there before, so the test asks only that their number has not
        // grown; a type missing from mBefore counts as 0.
        for (int iType : {1000003, 1000045})
            EXPECT_LE(mAfter[iType], mBefore.count(iType) != 0 ? mBefore.at(iType) : 0) << "attribute type " << iType;
        const std::vector<AX_ELEMENT*> vVolume = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
        ASSERT_EQ(2u, vVolume.size());
        // The original volume is still the same element in first place, which makes entry 1 the
        // new one.
        EXPECT_EQ(vBefore[0], vVolume[0]);
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(vVolume[1], AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(1u, vShell.size());
        // The hole's own faces and a single cap: for the blind round hole 2 + 1 = 3.
        EXPECT_EQ(vHole.size() + 1, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
        EXPECT_TRUE(st_Stitched(vVolume[1]));
        // Volumes are compared within 0.2 percent, as they are computed with mesh tolerances:
        // about 0.0054 for the pocket's 2.717 and 0.0043 for the round hole's 2.155.
        EXPECT_NEAR(dHole, VolumeOf(vVolume[1]), 0.002 * dHole);
        EXPECT_EQ(nFace, axtest::BrepFacesOfShell(BrepListOf(vVolume[0], AX_LIST_VOLUME_SHELL).at(0)).size());
        EXPECT_NEAR(dBody, VolumeOf(vVolume[0]), 0.002 * dBody);
    }
    sp_SetHoleFaceAddition(iSaved);
}

TEST_F(HoleVolumeTest, GeneralThroughHoleGivesItsVolumeByIndex)
{
    // The wall marked as a general through hole instead of a round one.
    m_pzBody = NewBody();
    rmdrill::DrilledPlateBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzWall = zBuilder.Build(0.3);
    ASSERT_NE(nullptr, pzWall);
    AX_ELEMENT* apzWall[1] = {pzWall};
    ASSERT_EQ(0, sp_CreateGeneralThroughHoleAttr(1, apzWall, 0.6, nullptr));
    // The wall carries a through-hole attribute, so the pocket call finds nothing to do. It has to
    // return 0 and add no volume, which shows that the two kinds are kept apart.
    ASSERT_EQ(0, sp_CreateExtractedVolume4AllGeneralPocketHolesInBody(Body(), nullptr, 1, 1));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    ASSERT_EQ(0, sp_CreateExtractedVolume4AllGeneralThroughHolesInBody(Body(), nullptr, 1, 1));
    const std::vector<AX_ELEMENT*> vVolume = BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(2u, vVolume.size());
    EXPECT_EQ("GeneralThroughHole_0", st_Name(vVolume[1]));
    const std::vector<AX_ELEMENT*> vShell = BrepListOf(vVolume[1], AX_LIST_VOLUME_SHELL);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ(3u, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    EXPECT_TRUE(st_Stitched(vVolume[1]));
    EXPECT_EQ(m_pzBody, st_Current());
}

TEST_F(HoleVolumeTest, AHoleWhoseFacesCannotBeReadMakesNothing)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // The cube gives the body one volume to count, so a volume made in spite of the missing hole
    // would show up as a second.
    axtest::AddCube(zBuilder);
    struct Case {
        const char* acTrace;
        int (*pf)(AX_ELEMENT*, AX_ELEMENT*, int, int, const char*, AX_ELEMENT**);
        int iExpected;
    };
    const Case aCase[] = {
        {"round", sp_CreateExtractedVolume4Hole, 11},
        {"general pocket", sp_CreateExtractedVolume4GeneralPocketHole, 99},
        {"general through", sp_CreateExtractedVolume4GeneralThroughHole, 99},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        AX_ELEMENT* pzVolume = nullptr;
        // A null hole stands for faces that cannot be read. The round form has a code of its own
        // for that, 11, while both general forms report any failure as 99.
        EXPECT_EQ(c.iExpected, c.pf(nullptr, nullptr, 1, 1, "V", &pzVolume));
        EXPECT_EQ(nullptr, pzVolume);
        EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
        EXPECT_EQ(m_pzBody, st_Current());
    }
}

TEST_F(HoleVolumeTest, ListingFailuresAndBodiesWithoutHoles)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    axtest::AddCube(zBuilder);
    struct Case {
        const char* acTrace;
        int (*pf)(AX_ELEMENT*, AX_ELEMENT*, int, int);
        // The code for a null body. It differs by kind, 11 or 99, whereas a body without holes
        // gives 0 for each of the three.
        int iNullBody;
    };
    const Case aCase[] = {
        {"round", sp_CreateExtractedVolume4AllHolesInBody, 11},
        {"general pocket", sp_CreateExtractedVolume4AllGeneralPocketHolesInBody, 99},
        {"general through", sp_CreateExtractedVolume4AllGeneralThroughHolesInBody, 99},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acTrace);
        EXPECT_EQ(c.iNullBody, c.pf(nullptr, nullptr, 1, 1));
        // Nobody has marked a hole on this cube, so the list is empty. That counts as success,
        // unlike the null body above, and the cube keeps its single volume.
        EXPECT_EQ(0, c.pf(Body(), nullptr, 1, 1));
        EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
        EXPECT_EQ(m_pzBody, st_Current());
    }
}

} // namespace
