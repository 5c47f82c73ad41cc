// Face accessors on the faces of a cube body: the outer-loop search over
// loop types, loops other than vertex loops, the shells and volumes reached
// through face uses, the legacy colour pair, modification numbers with
// their callbacks, the name and the legacy mesh.
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;
using mox::KxmSmartPtr;

// Checks the face accessors on the faces of a cube that the base fixture builds. Tests that need
// special loops let GiveLoopTypes change the loop list of a face, and mesh tests get empty records
// from NewMesh whose ownership passes to the face when stored. Where a test expects refusals, a
// QrvErrorLogScope gathers the records, so that both the return code and the function named in the
// log can be checked.
class FaceDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Face() const { return m_zCube.vFace[0]; }

    // The face's loops get the types in face order: its own loop first,
    // then new loops as needed; an empty list takes its loop away.
    std::vector<AX_ELEMENT*> GiveLoopTypes(AX_ELEMENT* pFace, const std::vector<int>& viType)
    {
        std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        // Needs a face that still has its loop, since vLoop[0] is read unchecked. The empty result
        // matches the face's list after the removal.
        if (viType.empty()) {
            int fEmpty = 0;
            EXPECT_EQ(0, ax_RemoveFromList(vLoop[0], AX_LIST_FACE_LOOP, &fEmpty));
            return {};
        }
        // The list only grows here. A face with more loops than types would keep the surplus loops
        // and their types; a cube face starts with one loop, so that does not arise.
        while (vLoop.size() < viType.size()) {
            KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
            EXPECT_EQ(0, ax_AllocateLoop(&pzLoop));
            AX_ELEMENT* pLoop = axtest::BrepHandleOf(pzLoop);
            // The push comes before pzLoop goes out of scope at the end of the pass; from then on
            // the loop is reached through the face's list and the raw handle in vLoop.
            EXPECT_EQ(0, ax_PushBack(pLoop, pFace, AX_LIST_FACE_LOOP));
            vLoop.push_back(pLoop);
        }
        // Types are matched to loops by position, so index i in viType and index i in the returned
        // vector mean the same loop.
        for (size_t i = 0; i < viType.size(); ++i)
            BrepObjectOf<mox::KxmBrepLoop>(vLoop[i])->SetLoopTypeForVuqInternalUse(viType[i]);
        return vLoop;
    }

    // The record comes zeroed from ax_calloc, so it has no points and no inner arrays to release.
    // Whoever holds it last must free it through the mesh functions.
    static AX_MESH* NewMesh()
    {
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(1, sizeof(AX_MESH), &pv));
        return static_cast<AX_MESH*>(pv);
    }
};

TEST_F(FaceDataTest, OuterLoopSearchFollowsTheLoopTypesInFaceOrder)
{
    // Type 0 is outer, 1 inner, 2 vertex and -1 unknown. An outer loop wins wherever it stands:
    // {2, 1, 0} gives index 2. With no outer loop but an unknown type in the list, the first inner
    // loop is taken, so {1, 1, -1} gives 0; without an inner loop the unknown one is taken, so {2,
    // -1} gives 1. With neither outer nor unknown, {1, 2} fails with 21 although an inner loop
    // exists.
    const struct {
        const char* acName;
        std::vector<int> viType;
        int iRc;
        int iLoop;  // index of the loop found, -1 none
    } aCase[] = {
        {"outer after vertex and inner loop", {2, 1, 0}, 0, 2},
        {"inner and vertex loop only", {1, 2}, 21, -1},
        {"unknown type ends at the first inner loop", {1, 1, -1}, 0, 0},
        {"unknown type without inner loop", {2, -1}, 0, 1},
        {"outer loop first", {0, 1}, 0, 0},
        {"no loop", {}, 3, -1},
    };
    // Each case uses up one face of the cube, because its loops stay changed afterwards. The six
    // cases take all six faces; a seventh would run past the end of vFace.
    for (size_t k = 0; k < sizeof(aCase) / sizeof(aCase[0]); ++k) {
        const auto& c = aCase[k];
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = m_zCube.vFace[k];
        const std::vector<AX_ELEMENT*> vLoop = GiveLoopTypes(pFace, c.viType);
        QrvErrorLogScope zLog;
        // Starts as a valid handle that is no loop, so the null expected on failure must have been
        // written by the call.
        AX_ELEMENT* pFound = Face();
        EXPECT_EQ(c.iRc, ax_GetFaceFirstOuterLoop(pFace, &pFound));
        EXPECT_EQ(c.iLoop < 0 ? nullptr : vLoop[static_cast<size_t>(c.iLoop)], pFound);
        if (c.iRc == 21) {
            EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceFirstOuterLoop", "No outer loop"));
        }
        if (c.iRc == 3) {
            EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceFirstOuterLoop", "No loop"));
        }
        // This count takes in loops of every type, vertex loops too, and an empty list is a count
        // of 0 with success, whereas the outer-loop search fails on it with 3.
        int nLoop = -1;
        EXPECT_EQ(0, ax_gnlpfc(pFace, &nLoop));
        EXPECT_EQ(static_cast<int>(c.viType.size()), nLoop);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetFaceFirstOuterLoop(Face(), nullptr));
}

TEST_F(FaceDataTest, NonVertexLoopsArePackedToTheFrontInFaceOrder)
{
    // The vertex loop stands in the middle, so the loop behind it has to move: slots loop 0, loop
    // 1, loop 2 become loop 0, loop 2, null.
    const std::vector<AX_ELEMENT*> vLoop = GiveLoopTypes(Face(), {0, 2, 1});
    int nLoop = -1;
    AX_ELEMENT** apLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllNonVertexLoop(Face(), &nLoop, &apLoop));
    ASSERT_EQ(2, nLoop);
    EXPECT_EQ(vLoop[0], apLoop[0]);
    EXPECT_EQ(vLoop[2], apLoop[1]);
    // The array keeps room for all three loops though the count is 2, which is why slot 2 can be
    // read.
    EXPECT_EQ(nullptr, apLoop[2]) << "the old slot of a moved loop is cleared";
    axtest::FreeBlock(&apLoop);

    // The count alone, and a refused face.
    EXPECT_EQ(0, ax_GetFaceAllNonVertexLoop(Face(), &nLoop, nullptr));
    EXPECT_EQ(2, nLoop);
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_GetFaceAllNonVertexLoop(nullptr, &nLoop, nullptr));
    // The failure is recorded with the name of the inner call that refused the face, so the log
    // tells where the null was noticed.
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceAllNonVertexLoop", "ax_GetFaceAllLoop"));
}

TEST_F(FaceDataTest, ShellsAndVolumesComeOncePerFaceUse)
{
    // The cube has one shell and one volume, and a face starts with a single use, so both queries
    // give one entry at first.
    AX_ELEMENT* pShell = m_zCube.vShell[0];
    AX_ELEMENT* pVolume = m_zCube.vVolume[0];
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetFaceRelatedShell(Face(), &n, &ap));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pShell, ap[0]);
    axtest::FreeBlock(&ap);
    ASSERT_EQ(0, ax_GetFaceRelatedVolume(Face(), &n, &ap));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pVolume, ap[0]);
    axtest::FreeBlock(&ap);

    // A second use without shell: a null shell slot, and no volume for it.
    KxmSmartPtr<mox::KxmBrepTFace> pzUse;
    ASSERT_EQ(0, ax_AllocateTFace(&pzUse));
    // The use is attached to the face only and never put into a shell.
    ASSERT_EQ(0, ax_PushBack(axtest::BrepHandleOf(pzUse), Face(), AX_LIST_FACE_TFACE));
    ASSERT_EQ(0, ax_GetFaceRelatedShell(Face(), &n, &ap));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pShell, ap[0]);
    // The entry stays in the array as null and is counted, so callers must test each shell before
    // using it.
    EXPECT_EQ(nullptr, ap[1]);
    axtest::FreeBlock(&ap);
    {
        QrvErrorLogScope zLog;
        // The address of n serves as a marker that is only compared, never followed.
        ap = reinterpret_cast<AX_ELEMENT**>(&n);
        // The shell query accepts a use without shell, but the volume query has to go on from the
        // shell and fails with 6 on the null one.
        EXPECT_EQ(6, ax_GetFaceRelatedVolume(Face(), &n, &ap));
        EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(&n), ap) << "nothing is handed out on failure";
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceRelatedVolume", "ax_GetShellVolume"));
    }
    // Without an array only the count of the uses.
    n = 0;
    // Without an array the volumes are not looked up, so the call succeeds with 2 on the very face
    // where the full query fails. The count alone does not promise that the full query will work.
    EXPECT_EQ(0, ax_GetFaceRelatedVolume(Face(), &n, nullptr));
    EXPECT_EQ(2, n);

    int nUse = 0;
    EXPECT_EQ(0, ax_GetFaceAllTFace(Face(), &nUse, nullptr));
    EXPECT_EQ(2, nUse);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetFaceRelatedShell(nullptr, &n, &ap));
    EXPECT_EQ(2, ax_GetFaceRelatedShell(Face(), nullptr, &ap));
    // ap still held the marker from the failed volume query, so null here shows that a refused
    // shell query clears its output, where the volume query leaves it alone.
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(1, ax_GetFaceRelatedVolume(nullptr, &n, nullptr));
    EXPECT_EQ(2, ax_GetFaceRelatedVolume(Face(), nullptr, nullptr));
}

// Kinds 4 and 5 read and write two halves of one stored colour. Each write must carry the other
// half over, so the test writes both in turn and reads back the half it did not write.
TEST_F(FaceDataTest, LegacyColourKindsKeepTheOtherHalfOfThePair)
{
    AX_ELEMENT* pFace = Face();
    int iValue = 0;
    // No colour: id -1, transparency 0.
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 4, &iValue));
    EXPECT_EQ(-1, iValue);
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 5, &iValue));
    EXPECT_EQ(0, iValue);

    // Ids of 100 and above name an RGB colour exactly.
    const int iGreen = 100 + 100 * 101, iBlue = 100 + 100;
    // iGreen is 100 + 100 * 101 = 10200 and iBlue is 100 + 100 = 200: above the base of 100, blue
    // counts in ones and green in steps of 101. Both must come back as the same integer after
    // being stored as a colour.
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 4, iGreen));
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 5, 40));
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 4, &iValue));
    EXPECT_EQ(iGreen, iValue) << "the transparency keeps the colour id";
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 5, &iValue));
    EXPECT_EQ(40, iValue);
    // Now the other direction: a new colour id over an existing transparency of 40.
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 4, iBlue));
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 5, &iValue));
    EXPECT_EQ(40, iValue) << "the colour id keeps the transparency";
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 4, &iValue));
    EXPECT_EQ(iBlue, iValue);

    // Without colour the transparency goes with the id -1.
    AX_ELEMENT* pOther = m_zCube.vFace[1];
    // A second face is used because it has no colour yet. The transparency is stored all the same,
    // and the id goes on reading -1, so -1 does not mean that kind 5 reads 0.
    ASSERT_EQ(0, ax_SetFaceDispAttr(pOther, 5, 40));
    ASSERT_EQ(0, ax_GetFaceDispAttr(pOther, 4, &iValue));
    EXPECT_EQ(-1, iValue);
    ASSERT_EQ(0, ax_GetFaceDispAttr(pOther, 5, &iValue));
    EXPECT_EQ(40, iValue);
}

TEST_F(FaceDataTest, DisplayAttributesRefuseBadKindsAndValuesWithoutWriting)
{
    AX_ELEMENT* pFace = Face();
    int iValue = -7;
    // What each kind reads on a face where nothing was set. Kinds 4 and 5 are missing here because
    // they form the colour pair with its own test.
    const struct {
        int iKind;
        int iAbsent;
    } aDefault[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {6, 0}, {7, 0}};
    for (const auto& d : aDefault) {
        ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, d.iKind, &iValue)) << d.iKind;
        EXPECT_EQ(d.iAbsent, iValue) << d.iKind;
    }
    {
        QrvErrorLogScope zLog;
        // The kinds run from 0 to 7; 8 and -1 are the nearest values outside.
        EXPECT_EQ(99, ax_GetFaceDispAttr(pFace, 8, &iValue));
        EXPECT_EQ(99, ax_GetFaceDispAttr(pFace, -1, &iValue));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceDispAttr", "Invalid index"));
        EXPECT_EQ(99, ax_SetFaceDispAttr(nullptr, 1, 1));
        EXPECT_EQ(99, ax_SetFaceDispAttr(pFace, 3, -1));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetFaceDispAttr", "Invalid font value"));
        EXPECT_EQ(99, ax_SetFaceDispAttr(pFace, 1, -1));
        EXPECT_EQ(99, ax_GetFaceDispAttr(nullptr, 1, &iValue));
    }
    // Kinds 3 and 1 still read their defaults 0 and 1, so the refused values of -1 did not reach
    // the face.
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 3, &iValue));
    EXPECT_EQ(0, iValue) << "a refused line type stores nothing";
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 1, &iValue));
    EXPECT_EQ(1, iValue);

    // A layer above 255 reads as such, and as 0 through kind 0; a negative
    // layer removes it.
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 0, 300));
    int iLayer = 0;
    ASSERT_EQ(0, ax_GetFaceLayer(pFace, &iLayer));
    EXPECT_EQ(300, iLayer);
    // The 0 for layer 300 is the same answer as for a face without layer. Code that has to tell
    // the two apart must ask ax_GetFaceLayer, which gives 300 or -1.
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 0, &iValue));
    EXPECT_EQ(0, iValue);
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 0, 12));
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 0, &iValue));
    EXPECT_EQ(12, iValue);
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 0, -1));
    ASSERT_EQ(0, ax_GetFaceLayer(pFace, &iLayer));
    EXPECT_EQ(-1, iLayer);
    EXPECT_EQ(0, ax_SetFaceDispAttr(pFace, 6, 9));
    // Kind 2 reads 1 when absent, so reading 0 afterwards proves that a zero is stored and not
    // treated as a removal.
    EXPECT_EQ(0, ax_SetFaceDispAttr(pFace, 2, 0));
    ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 2, &iValue));
    EXPECT_EQ(0, iValue);
}

TEST_F(FaceDataTest, LayerTextOpacityAndName)
{
    AX_ELEMENT* pFace = Face();
    // A marker that is compared but never read as text.
    char* acText = reinterpret_cast<char*>(this);
    EXPECT_EQ(-1, ax_GetFaceLayerText(pFace, &acText));
    EXPECT_EQ(reinterpret_cast<char*>(this), acText) << "absent: untouched";
    ASSERT_EQ(0, ax_SetFaceLayerText(pFace, "abc"));
    ASSERT_EQ(0, ax_GetFaceLayerText(pFace, &acText));
    EXPECT_STREQ("abc", acText);
    // ax_free works on pv, so acText still holds the address of the freed block; it is set to null
    // before it is used again.
    void* pv = acText;
    ax_free(&pv);
    // Storing a null text removes the text, after which reading answers -1 as at the start.
    ASSERT_EQ(0, ax_SetFaceLayerText(pFace, nullptr));
    acText = nullptr;
    EXPECT_EQ(-1, ax_GetFaceLayerText(pFace, &acText));

    double dAlpha = -1.0;
    int bOk = 7;
    // A missing opacity is not an error: the call returns 0 and only bOk tells whether dAlpha was
    // given. Callers must test both.
    ASSERT_EQ(0, ax_GetFaceOpacity(pFace, &dAlpha, &bOk));
    EXPECT_EQ(0, bOk);
    AX_MATERIAL_COLOR zColor{};
    zColor.nType = mox::MATERIAL_COLOR_RGB;
    zColor.adValue[0] = 0.5;
    ASSERT_EQ(0, ax_SetFaceMaterialColor(pFace, &zColor));
    ASSERT_EQ(0, ax_GetFaceOpacity(pFace, &dAlpha, &bOk));
    EXPECT_EQ(0, bOk) << "an RGB colour has no alpha part";
    double adRgb[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetFaceMaterialColorRgb(pFace, adRgb, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_DOUBLE_EQ(0.5, adRgb[0]);
    // The same record is sent again as RGBA with a fourth value, so only the type and the alpha
    // differ. Opacity is present for this type alone, even though the RGB record had room for it.
    zColor.nType = mox::MATERIAL_COLOR_RGBA;
    zColor.adValue[3] = 0.25;
    ASSERT_EQ(0, ax_SetFaceMaterialColor(pFace, &zColor));
    ASSERT_EQ(0, ax_GetFaceOpacity(pFace, &dAlpha, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_DOUBLE_EQ(0.25, dAlpha);
    ASSERT_EQ(0, ax_RemoveFaceMaterialColor(pFace));
    // After the removal the colour query still succeeds, with bOk at 0.
    ASSERT_EQ(0, ax_GetFaceMaterialColor(pFace, &zColor, &bOk));
    EXPECT_EQ(0, bOk);

    int nLength = -5;
    // Seven letters and the terminator fill the 8 bytes, so an unwanted write would change the
    // string.
    char acBuffer[8] = "xxxxxxx";
    ASSERT_EQ(0, ax_GetFaceName(pFace, 8, &nLength, acBuffer, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(-5, nLength);
    EXPECT_STREQ("xxxxxxx", acBuffer);
    ASSERT_EQ(0, ax_SetFaceName(pFace, "lid"));
    // With size 0 the name counts as present and its length is reported, which lets a caller
    // measure first and then provide length + 1 bytes.
    ASSERT_EQ(0, ax_GetFaceName(pFace, 0, &nLength, acBuffer, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(3, nLength);
    EXPECT_STREQ("xxxxxxx", acBuffer) << "buffer size 0 writes the length only";
    // The length output may be null when only the text is wanted.
    ASSERT_EQ(0, ax_GetFaceName(pFace, 8, nullptr, acBuffer, &bOk));
    EXPECT_STREQ("lid", acBuffer);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetFaceOpacity(pFace, &dAlpha, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetFaceOpacity", "pbOk != 0"));
    EXPECT_EQ(99, ax_SetFaceName(pFace, nullptr));
    EXPECT_EQ(99, ax_SetFaceMaterialColor(pFace, nullptr));
}

TEST_F(FaceDataTest, ModificationNumbersCountSinceTheirResetAndRunTheCallbacks)
{
    AX_ELEMENT* pFace = Face();
    // Collects the handles passed to the face callbacks while it exists, one entry for each
    // increment and in call order.
    const axtest::ModifyRecorder zSeen(AX_MODIFY_KIND_FACE);
    ASSERT_EQ(0, ax_IncrementFaceModification(pFace));
    ASSERT_EQ(0, ax_IncrementFaceModification(pFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pFace, pFace}), zSeen.Seen());
    // This reset clears the first number only: after two increments it reads 0 while the total
    // stays 2. The total needs its own reset below.
    ASSERT_EQ(0, ax_ResetFaceModification(pFace));
    int iModify = -1, iAll = -1;
    ASSERT_EQ(0, ax_GetFaceModifyNum(pFace, &iModify));
    ASSERT_EQ(0, ax_GetFaceAllModifyNum(pFace, &iAll));
    EXPECT_EQ(0, iModify);
    EXPECT_EQ(2, iAll);
    ASSERT_EQ(0, ax_ResetFaceAllModification(pFace));
    ASSERT_EQ(0, ax_GetFaceAllModifyNum(pFace, &iAll));
    EXPECT_EQ(0, iAll);

    // Status and dummy fields.
    ASSERT_EQ(0, ax_SetFaceTrimStatus(pFace, 4));
    ASSERT_EQ(0, ax_SetFaceCreateStatus(pFace, 5));
    ASSERT_EQ(0, ax_SetFaceDummy(pFace, 1, 6));
    int iValue = 0;
    ASSERT_EQ(0, ax_GetFaceTrimStatus(pFace, &iValue));
    EXPECT_EQ(4, iValue);
    ASSERT_EQ(0, ax_GetFaceCreateStatus(pFace, &iValue));
    EXPECT_EQ(5, iValue);
    ASSERT_EQ(0, ax_GetFaceDummy(pFace, 1, &iValue));
    EXPECT_EQ(6, iValue);
    ASSERT_EQ(0, ax_GetFaceDummy(pFace, 0, &iValue));
    EXPECT_EQ(0, iValue);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_IncrementFaceModification(nullptr));
    EXPECT_EQ(2, ax_GetFaceModifyNum(pFace, nullptr));
    EXPECT_EQ(1, ax_GetFaceTrimStatus(nullptr, &iValue));
    EXPECT_EQ(99, ax_GetFaceDummy(pFace, 2, &iValue));
    EXPECT_EQ(99, ax_SetFaceDummy(pFace, -1, 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetFaceDummy", "Index is out of range"));
    // Slot 1 still holds 6 after the refused indices 2 and -1, so neither was mapped onto a valid
    // slot.
    ASSERT_EQ(0, ax_GetFaceDummy(pFace, 1, &iValue));
    EXPECT_EQ(6, iValue);
}

// Three meshes are made and each must be freed exactly once: the first by the update that replaces
// it, the second by hand, the third by the removal. Reading a mesh gives the face's own pointer,
// not a copy, so it is no longer valid after the face frees it.
TEST_F(FaceDataTest, TheLegacyMeshIsFreedOnlyByRemovalAndUpdate)
{
    AX_ELEMENT* pFace = Face();
    AX_MESH* pzMesh = reinterpret_cast<AX_MESH*>(this);
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);

    // An update without mesh stores it; one with a mesh frees the old first
    // (the sanitizers see a leak otherwise).
    AX_MESH* pzFirst = NewMesh();
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pzFirst));
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    EXPECT_EQ(pzFirst, pzMesh);
    AX_MESH* pzSecond = NewMesh();
    // pzFirst is freed inside this call and must not be used afterwards.
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pzSecond));
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    EXPECT_EQ(pzSecond, pzMesh);

    // Updating with the mesh the face holds keeps it alive.
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pzSecond));
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    ASSERT_EQ(pzSecond, pzMesh);
    // Writing through one pointer and reading through the other touches the memory, so a mesh
    // freed by the update would be caught and not just compare equal by address.
    pzSecond->nPoint = 3;
    EXPECT_EQ(3, pzMesh->nPoint);

    // A plain store replaces the pointer without freeing.
    AX_MESH* pzThird = NewMesh();
    ASSERT_EQ(0, ax_SetFaceMesh(pFace, pzThird));
    // The plain store dropped the face's pointer to the second mesh, so the test is its last
    // holder and frees it here. Code using ax_SetFaceMesh must keep the old pointer for this.
    void* pv = pzSecond;
    ax_FreeMeshData(&pv);

    ASSERT_EQ(0, ax_RemoveFaceMesh(pFace));
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    // Removing twice is allowed: with no mesh stored the call does nothing and returns 0.
    EXPECT_EQ(0, ax_RemoveFaceMesh(pFace)) << "nothing to free";

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetFaceMesh(nullptr, &pzMesh));
    EXPECT_EQ(2, ax_GetFaceMesh(pFace, nullptr));
    EXPECT_EQ(1, ax_RemoveFaceMesh(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_RemoveFaceMesh", "ax_GetFaceMesh"));
    EXPECT_EQ(1, ax_UpdateFaceMesh(nullptr, nullptr));
}

TEST_F(FaceDataTest, GeometryAndNeighboursComeThroughTheTrimmedSurface)
{
    AX_ELEMENT* pFace = Face();
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    EXPECT_EQ(m_zCube.vTSur[0], pTSur);
    NF_SURFACE* pzOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzOwn));
    ASSERT_NE(nullptr, pzOwn);
    // The face hands out the very surface that its trimmed surface refers to. A write through this
    // pointer changes the body's geometry; code that wants to alter it privately takes the copy
    // below and releases it with nfFreNbf.
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->GetSurfaceForVuqInternalUse(), pzOwn);
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pFace, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_NE(pzOwn, pzCopy);
    nfFreNbf(&pzCopy);

    AX_ELEMENT* pNext = nullptr;
    // Next and previous follow the order of the faces in the body and must undo each other: from
    // face 0 to face 1 and back.
    ASSERT_EQ(0, ax_GetFaceNextInBody(pFace, &pNext));
    EXPECT_EQ(m_zCube.vFace[1], pNext);
    AX_ELEMENT* pPrev = nullptr;
    ASSERT_EQ(0, ax_GetFacePrevInBody(pNext, &pPrev));
    EXPECT_EQ(pFace, pPrev);

    // The loop made first becomes the face's first loop.
    const std::vector<AX_ELEMENT*> vLoop = GiveLoopTypes(pFace, {0, 1});
    ASSERT_EQ(0, ax_SetFaceFirstLoop(pFace, vLoop[1]));
    AX_ELEMENT* pFirst = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pFace, &pFirst));
    EXPECT_EQ(vLoop[1], pFirst);
    QrvErrorLogScope zLog;
    // The loop has to be in the list of the given face already; the call does not move it over
    // from face 0.
    EXPECT_NE(0, ax_SetFaceFirstLoop(m_zCube.vFace[1], vLoop[0])) << "a loop of another face";
    // Empties the records of the refusal just made, so that the check at the end can only be met
    // by the copy call.
    QrvErrorLogScope::Clear();
    pzCopy = reinterpret_cast<NF_SURFACE*>(this);
    EXPECT_NE(0, ax_CopyFaceSurfGeometry(nullptr, &pzCopy));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CopyFaceSurfGeometry", "ax_GetFaceTSur"));
}

} // namespace

namespace {

// Every family of this group with a handle of another kind (an edge, a
// plain body record): each call fails with a record and writes nothing.
TEST_F(FaceDataTest, HandlesOfAnotherKindAreRefused)
{
    // Any fixed value that the calls would not produce will do; every integer output shares
    // iValue, so it is compared after each call.
    const int iUntouched = -12345;
    int iValue = iUntouched;
    AX_ELEMENT* pOut = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    // Each entry wraps one accessor in a function of the handle alone. The lambdas capture the
    // outputs by reference, so the checks in the loop see whatever a call writes. The setters
    // among them have no output and are judged by code and log only.
    const struct {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fnCall;
    } aCase[] = {
        {"ax_GetFaceModifyNum", [&](AX_ELEMENT* p) { return ax_GetFaceModifyNum(p, &iValue); }},
        {"ax_GetFaceDispAttr", [&](AX_ELEMENT* p) { return ax_GetFaceDispAttr(p, 1, &iValue); }},
        {"ax_SetFaceDummy", [&](AX_ELEMENT* p) { return ax_SetFaceDummy(p, 0, 1); }},
        {"ax_IncrementFaceModification", [&](AX_ELEMENT* p) { return ax_IncrementFaceModification(p); }},
        {"ax_GetFaceSurfGeometryPtr", [&](AX_ELEMENT* p) { return ax_GetFaceSurfGeometryPtr(p, &pzSurface); }},
        {"ax_GetTSurApxFlag", [&](AX_ELEMENT* p) { return ax_GetTSurApxFlag(p, &iValue); }},
        {"ax_GetTSurSurface", [&](AX_ELEMENT* p) { return ax_GetTSurSurface(p, &pOut); }},
        {"ax_GetSurfLayer", [&](AX_ELEMENT* p) { return ax_GetSurfLayer(p, &iValue); }},
        {"ax_GetSurfGeometryPtr", [&](AX_ELEMENT* p) { return ax_GetSurfGeometryPtr(p, &pzSurface); }},
        {"ax_GetVertexStatus", [&](AX_ELEMENT* p) { return ax_GetVertexStatus(p, &iValue); }},
        {"ax_GetVertexPoint", [&](AX_ELEMENT* p) { return ax_GetVertexPoint(p, &pOut); }},
        {"ax_GetTFaceDirection", [&](AX_ELEMENT* p) { return ax_GetTFaceDirection(p, &iValue); }},
        {"ax_GetShellOpenClose", [&](AX_ELEMENT* p) { return ax_GetShellOpenClose(p, &iValue); }},
        {"ax_SetShellOpenClose", [&](AX_ELEMENT* p) { return ax_SetShellOpenClose(p, 1); }},
    };
    for (const auto& c : aCase) {
        // Two wrong kinds: an edge, which is a topology element but none of those asked for, and
        // the body record itself. The cast gives both list entries the same type, which the braced
        // list needs.
        for (AX_ELEMENT* p : {m_zCube.vEdge[0], static_cast<AX_ELEMENT*>(m_pzBody)}) {
            SCOPED_TRACE(std::string(c.acName) + (p == m_pzBody ? " with a body" : " with an edge"));
            // A scope for each call, inside the inner loop, so that a record from the edge run
            // cannot satisfy the check of the body run.
            QrvErrorLogScope zLog;
            EXPECT_NE(0, c.fnCall(p));
            // The record must carry the name of the function that was called, not just that of a
            // helper beneath it.
            EXPECT_TRUE(QrvErrorLogScope::HasName(c.acName));
            // The outputs are not set again between calls. Once a call writes one of them, the
            // later cases fail too, so the first failure reported is the one to look at.
            EXPECT_EQ(iUntouched, iValue);
            EXPECT_EQ(nullptr, pOut);
            EXPECT_EQ(nullptr, pzSurface);
        }
    }
}

} // namespace
