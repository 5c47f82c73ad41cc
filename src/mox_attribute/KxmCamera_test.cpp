/*
 * Checks how cameras and captures keep their values, both through the handle classes and in the
 * stored text below them. A camera holds its flags, rotation and translation in five fixed data
 * lines, while name, zoom, target and view field are text properties added when first set. Tests
 * compare the raw text with what the getters return, then store broken text to see which check
 * reports it. The later tests cover the link between cameras and folders and a write, read and
 * write again of a whole camera tree.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_attribute/KxmCapture.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"

namespace mox {
namespace attr_test {

namespace {

using Bytes = std::vector<uint8_t>;

// These numbers form no real rotation; they exercise the number format. 1e-300 needs a three-digit
// exponent, and the negative value has to fit its sign into the same column width.
const double s_adRotation[3][3] = {{1, 0, 0}, {0, 0.5, -2.25}, {0, 1e-300, 123456.789}};
// 0.1 has no exact binary form, so its stored text ends in 01E-01. Reading that text back must
// still give the same double.
const double s_adTranslation[3] = {10, -20, 0.1};

class CameraTest : public AttributeFunctionTest {
protected:
    KxmSmartPtr<KxmAttribute> NewCamera(int32_t iActive = 1, int32_t iType = 0)
    {
        return KxmCamera::CreateCamera(m_pzSession, iActive, iType, s_adRotation, s_adTranslation);
    }
    // Gives the stored text of a data line without parsing it, so a test can check column widths
    // and blanks.
    static std::string Line(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t i)
    {
        KxuString str = pzAttr->GetQox2DataAt(i);
        return str.GetString();
    }
    // Lists the text properties in their stored order, so comparing the whole vector also catches
    // duplicates and changes of order.
    static std::vector<std::pair<std::string, std::string>> Stored(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& zProp : pzAttr->GetQox2PropertiesForMoxInternalUse()) {
            KxuString strKey = zProp.first;
            KxuString strValue = zProp.second;
            v.emplace_back(strKey.GetString(), strValue.GetString());
        }
        return v;
    }
};

TEST_F(CameraTest, DataLinesAreWrittenInTheirFixedLayout)
{
    // The active flag goes in as 5 and is stored as 1, because nonzero values are reduced to 1.
    KxmSmartPtr<KxmAttribute> pzAttr = NewCamera(5, 0);
    EXPECT_EQ(pzAttr->GetAttributeType(), AX_CAMERA);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_EQ(pzAttr->GetQox2DataLength(), 5);
    // Each integer takes 8 columns, the active flag first and the camera type second.
    EXPECT_EQ(Line(pzAttr, 0), "       1       0");
    EXPECT_EQ(Line(pzAttr, 1), "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00");
    EXPECT_EQ(Line(pzAttr, 2), "   0.0000000000000000E+00   5.0000000000000000E-01  -2.2500000000000000E+00");
    // Each number takes 25 columns. The longer exponent of 1e-300 uses up one leading blank, so
    // two remain in front of it where the other positive numbers have three.
    EXPECT_EQ(Line(pzAttr, 3), "   0.0000000000000000E+00  1.0000000000000000E-300   1.2345678900000000E+05");
    EXPECT_EQ(Line(pzAttr, 4), "   1.0000000000000000E+01  -2.0000000000000000E+01   1.0000000000000001E-01");

    KxmCamera zCamera(pzAttr);
    int32_t iFlag = -1;
    zCamera.GetActiveFlag(&iFlag);
    EXPECT_EQ(iFlag, 1);
    zCamera.GetCameraType(&iFlag);
    EXPECT_EQ(iFlag, 0);
    // The type is reduced to 0 or 1 as well, so -7 is stored as 1. Both setters write to the same
    // line, and each has to keep the other's field.
    zCamera.SetCameraType(-7);
    zCamera.SetActiveFlag(0);
    EXPECT_EQ(Line(pzAttr, 0), "       0       1");

    double adRot[3][3];
    zCamera.GetRotationMatrix(adRot);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(adRot[r][c], s_adRotation[r][c]) << r << c;
    const double adOther[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    zCamera.SetRotationMatrix(adOther);
    zCamera.GetRotationMatrix(adRot);
    EXPECT_EQ(adRot[2][2], -1.0);
    double adVec[3];
    zCamera.GetTransformationVector(adVec);
    EXPECT_EQ(adVec[2], 0.1);
    const double adNewVec[3] = {1, 2, 3};
    zCamera.SetTransformationVector(adNewVec);
    EXPECT_EQ(Line(pzAttr, 4), "   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00");

    // This flag is absent until it is set, which the return value reports. Unlike the active flag
    // it is kept as given, so 7 comes back as 7.
    EXPECT_FALSE(zCamera.GetValidPositionFlag(&iFlag));
    zCamera.SetValidPositionFlag(7);
    EXPECT_TRUE(zCamera.GetValidPositionFlag(&iFlag));
    EXPECT_EQ(iFlag, 7);
}

TEST_F(CameraTest, ViewSettingsAreOneLineTextPropertiesReplacedInPlace)
{
    KxmCamera zCamera(NewCamera());
    double d0 = 0;
    double d1 = 0;
    zCamera.GetViewField(&d0);
    // For view field and zoom, -1 stands for a value that was never set. The target has no such
    // number: its getter answers false and leaves the caller's array alone.
    EXPECT_EQ(d0, -1.0);
    zCamera.GetZoom(&d0, &d1);
    EXPECT_EQ(d0, -1.0);
    EXPECT_EQ(d1, -1.0);
    double adTarget[3] = {7, 7, 7};
    EXPECT_FALSE(zCamera.GetTarget(adTarget));
    EXPECT_EQ(adTarget[0], 7.0);
    std::string strName;
    EXPECT_FALSE(zCamera.GetName(&strName));

    zCamera.SetName("first");
    zCamera.SetZoom2Dir(1.0, 2.0);
    const double adSet[3] = {0.25, -1, 3};
    zCamera.SetTarget(adSet);
    zCamera.SetViewField(0.5);
    // A name has to fit on one line, so the line break becomes a blank and the trailing blanks are
    // cut off.
    zCamera.SetName("second line\nwith spaces   ");
    // Setting one direction resets the other to -1, so the 2.0 stored by SetZoom2Dir is gone
    // afterwards.
    zCamera.SetZoomHorizontal(3.0);
    // The order is that of the first call for each property. The second name and the new zoom take
    // the place of the old entries and are not appended at the end.
    EXPECT_EQ(Stored(zCamera.GetAttribute()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"ID", "second line with spaces"},
                  {"ZOOM", "   3.0000000000000000E+00  -1.0000000000000000E+00"},
                  {"TARGET", "   2.5000000000000000E-01  -1.0000000000000000E+00   3.0000000000000000E+00"},
                  {"VIEW_FIELD", "   5.0000000000000000E-01"}}));
    zCamera.GetZoom(&d0, &d1);
    EXPECT_EQ(d0, 3.0);
    EXPECT_EQ(d1, -1.0);
    zCamera.SetZoomVertical(4.0);
    zCamera.GetZoom(&d0, &d1);
    EXPECT_EQ(d0, -1.0);
    EXPECT_EQ(d1, 4.0);
    EXPECT_TRUE(zCamera.GetTarget(adTarget));
    EXPECT_EQ(adTarget[0], 0.25);
    zCamera.GetViewField(&d0);
    EXPECT_EQ(d0, 0.5);
    EXPECT_TRUE(zCamera.GetName(&strName));
    EXPECT_EQ(strName, "second line with spaces");

    std::string strCategory = "untouched";
    EXPECT_FALSE(zCamera.GetCameraCategory(&strCategory));
    zCamera.SetCameraCategory("review");
    EXPECT_TRUE(zCamera.GetCameraCategory(&strCategory));
    EXPECT_EQ(strCategory, "review");
}

TEST_F(CameraTest, HandlesCheckTheTypeAndBadStoredTextsAreReported)
{
    KxmSmartPtr<KxmAttribute> pzCapture = KxmCapture::CreateCapture(m_pzSession, 0);
    // A handle checks the attribute type when it is built, so a camera handle on a capture, or the
    // reverse, never comes into being.
    ExpectFailure([&] { KxmCamera zWrong(pzCapture); }, "m_pzAttribute->GetAttributeType() == AX_CAMERA",
                  "KxuRuntimeError");
    ExpectFailure([&] { KxmCamera zNull(static_cast<KxmObject*>(nullptr)); }, "!m_pzAttribute.IsNull()",
                  "KxuRuntimeError");
    ExpectFailure([&] { KxmCapture zWrong(NewCamera()); }, "m_pzAttribute->GetAttributeType() == AX_CAPTURE",
                  "KxuRuntimeError");
    // A failed check leaves no reference behind.
    const uint32_t nCount = pzCapture->GetObjectHeader()->GetCount();
    try {
        KxmCamera zWrong(pzCapture.Get());
    } catch (KxuRuntimeError&) {
    }
    EXPECT_EQ(pzCapture->GetObjectHeader()->GetCount(), nCount);
    // A null base handle is refused by every text operation.
    KxmCameraBase zNullBase(static_cast<KxmObject*>(nullptr));
    ExpectFailure([&] { zNullBase.SetName("x"); }, "!m_pzAttribute.IsNull()", "KxmCameraBase::SetName");
    ExpectFailure([&] { zNullBase.GetName(nullptr); }, "!m_pzAttribute.IsNull()", "KxmCameraBase::GetName");
    KxmCameraBase zBase(pzCapture);
    zBase.SetName("capture");
    // The output pointer may be null here; the call then only tells whether a name exists.
    EXPECT_TRUE(zBase.GetName(nullptr));

    KxmSmartPtr<KxmAttribute> pzNote;
    // The base handle also accepts an attribute that is neither camera nor capture, and the type
    // is checked only when a text is read or written.
    MogCreateAttribute(AX_NOTE, m_pzModelComp, &pzNote);
    ExpectFailure([&] { KxmCameraBase(pzNote).GetName(nullptr); }, "invalid type", "KxmCameraBase::GetName");
    ExpectFailure([&] { KxmCameraBase(pzNote.Get()).SetName("x"); }, "invalid type", "KxmCameraBase::SetName");

    // Texts written by other code that do not parse.
    KxmSmartPtr<KxmAttribute> pzAttr = NewCamera();
    // Each text yields fewer numbers than its getter needs: two of three for the target, none of
    // two for the zoom and none of one for the view field.
    pzAttr->AddQox2Property("TARGET", "1 2", 1);
    pzAttr->AddQox2Property("ZOOM", "x", 1);
    pzAttr->AddQox2Property("VIEW_FIELD", "", 1);
    KxmCamera zCamera(pzAttr);
    double adTarget[3] = {9, 9, 9};
    ExpectFailure([&] { zCamera.GetTarget(adTarget); }, "iRcF == 3", "KxmCameraBase::GetTarget");
    // The caller's array still holds its 9, so a target that parses only in part is not handed out
    // in part.
    EXPECT_EQ(adTarget[0], 9.0);
    double d0 = 9;
    double d1 = 9;
    ExpectFailure([&] { zCamera.GetZoom(&d0, &d1); }, "iRcF == 2", "KxmCameraBase::GetZoom");
    ExpectFailure([&] { zCamera.GetViewField(&d0); }, "iRcF == 1", "KxmCameraBase::GetViewField");
    // The stored zoom is still unreadable at this point, yet the failure names the pointer, so the
    // arguments are checked before the text is parsed.
    ExpectFailure([&] { zCamera.GetZoom(nullptr, &d1); }, "pdWidthHorizontal != NULL", "KxmCameraBase::GetZoom");

    // The setter has to read both fields to keep the type while it changes the flag. With only one
    // field present it fails and leaves the line as it is.
    pzAttr->SetQox2DataAt(0, KxuString("1", KxuString::GetCurrentCharSetMode()));
    ExpectFailure([&] { zCamera.SetActiveFlag(0); }, "iRcF == 2", "KxmCamera::SetActiveFlag");
    EXPECT_EQ(Line(pzAttr, 0), "1");
    pzAttr->SetQox2DataAt(2, KxuString("1 2", KxuString::GetCurrentCharSetMode()));
    double adRot[3][3] = {{9}};
    ExpectFailure([&] { zCamera.GetRotationMatrix(adRot); }, "iRcF == 3", "KxmCamera::GetRotationMatrix");
    EXPECT_EQ(adRot[0][0], 9.0);
}

// A capture has no data lines at all, so its active flag cannot lie where a camera keeps it. It
// can be read right after creation and is reduced to true or false, as 42 shows.
TEST_F(CameraTest, ACaptureKeepsItsOwnActiveFlag)
{
    KxmSmartPtr<KxmAttribute> pzAttr = KxmCapture::CreateCapture3(m_pzRep, 0);
    EXPECT_EQ(pzAttr->GetAttributeType(), AX_CAPTURE);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzRep);
    EXPECT_EQ(pzAttr->GetQox2DataLength(), 0);
    KxmCapture zCapture(pzAttr);
    // Starts with the opposite of the expected answer, so a getter that writes nothing would be
    // noticed.
    bool bActive = true;
    EXPECT_TRUE(zCapture.GetActiveFlag(&bActive));
    EXPECT_FALSE(bActive);
    zCapture.SetActiveFlag(42);
    EXPECT_TRUE(zCapture.GetActiveFlag(&bActive));
    EXPECT_TRUE(bActive);
    ExpectFailure([&] { zCapture.GetActiveFlag(nullptr); }, "pbActiveFlag != NULL", "KxmCapture::GetActiveFlag");
}

// The parent is derived from the folders that hold the camera and must be unique. With both "a"
// and "b" holding it there is no single answer, so the camera reports no parent although neither
// folder has let go of it.
TEST_F(CameraTest, ACameraHasAParentFolderOnlyWhileOneFolderHoldsIt)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewCamera();
    KxmSmartPtr<KxmAttribute> pzA = KxmCameraFolder::CreateCameraFolder(m_pzSession, "a", true);
    KxmSmartPtr<KxmAttribute> pzB = KxmCameraFolder::CreateCameraFolder(m_pzSession, "b", true);
    KxmCamera zCamera(pzAttr);
    EXPECT_FALSE(zCamera.IsSetParentFolder());
    KxmCameraFolder(pzA).AddChild(pzAttr);
    EXPECT_TRUE(zCamera.IsSetParentFolder());
    EXPECT_EQ(zCamera.GetParentFolder(), pzA);
    KxmCameraFolder(pzB).AddChild(pzAttr);
    EXPECT_FALSE(zCamera.IsSetParentFolder());
    EXPECT_TRUE(zCamera.GetParentFolder().IsNull());
}

// The archive form of a camera tree is the attributes' own: written, read
// into a fresh session and written again it gives the same bytes.
class CameraArchiveTest : public CameraTest {
protected:
    static KxmModelSessionPtr NewSession() { return QrvNewMoxSession(); }
    static Bytes Write(const KxmModelSessionPtr& pzSession) { return QrvWriteSessionArchive(pzSession, true); }
    static void Read(const KxmModelSessionPtr& pzSession, const Bytes& v) { QrvReadSessionArchive(pzSession, v); }
};

TEST_F(CameraArchiveTest, ACameraTreeReadsBackAndWritesTheSameBytes)
{
    // root folder -> (camera "front", folder "details" -> camera "top"), and a capture.
    KxmSmartPtr<KxmAttribute> pzRoot = KxmCameraFolder::CreateCameraFolder(m_pzSession, "views", true);
    KxmSmartPtr<KxmAttribute> pzFront = NewCamera(1, 0);
    KxmCamera(pzFront).SetName("front");
    KxmCamera(pzFront).SetZoom2Dir(2.5, 3.5);
    KxmSmartPtr<KxmAttribute> pzDetails = KxmCameraFolder::CreateCameraFolder(m_pzSession, "details", false);
    KxmSmartPtr<KxmAttribute> pzTop = NewCamera(0, 1);
    KxmCamera(pzTop).SetName("top");
    KxmCamera(pzTop).SetValidPositionFlag(1);
    KxmCameraFolder(pzRoot).AddChild(pzFront);
    KxmCameraFolder(pzRoot).AddChild(pzDetails);
    KxmCameraFolder(pzDetails).AddChild(pzTop);
    // The capture lies outside the folders, so the archive also has to carry an attribute that the
    // tree does not reach.
    KxmCapture(KxmCapture::CreateCapture(m_pzSession, 1)).SetName("capture");

    const Bytes v = Write(m_pzSession);
    // The same bytes also serve as a seed for fuzzing the archive reader.
    QrvWriteFuzzSeed("archive_objects", "camera_tree", 0, v.data(), v.size());
    KxmModelSessionPtr pzRead = NewSession();
    Read(pzRead, v);
    // Equal bytes cover everything the archive holds; the checks below make sure that the values
    // can also be reached through the handles.
    EXPECT_EQ(Write(pzRead), v);

    std::vector<KxmSmartPtr<KxmAttribute>> vRoots;
    KxmCameraFolder::GetAllRootCameraFolderInModel(pzRead, &vRoots);
    // "details" is a folder too, but it lies below "views" and so is no root.
    ASSERT_EQ(vRoots.size(), 1u);
    KxmCameraFolder zRoot(vRoots[0]);
    std::string strName;
    EXPECT_TRUE(zRoot.GetName(&strName));
    EXPECT_EQ(strName, "views");
    std::vector<KxmSmartPtr<KxmAttribute>> vChildren;
    zRoot.GetChildren(&vChildren);
    // Children come back in the order they were added, which the indices below rely on: the camera
    // "front" first, then the folder "details".
    ASSERT_EQ(vChildren.size(), 2u);
    KxmCamera zFront(vChildren[0]);
    EXPECT_TRUE(zFront.GetName(&strName));
    EXPECT_EQ(strName, "front");
    double d0 = 0;
    double d1 = 0;
    zFront.GetZoom(&d0, &d1);
    EXPECT_EQ(d1, 3.5);
    double adRot[3][3];
    zFront.GetRotationMatrix(adRot);
    // An exact comparison is right here, since 17 significant digits are enough to restore a
    // double without loss.
    EXPECT_EQ(adRot[2][2], s_adRotation[2][2]);
    EXPECT_EQ(zFront.GetParentFolder(), vRoots[0]);
    std::vector<KxmSmartPtr<KxmAttribute>> vSub;
    KxmCameraFolder(vChildren[1]).GetChildCamera(&vSub);
    ASSERT_EQ(vSub.size(), 1u);
    int32_t iType = 0;
    KxmCamera(vSub[0]).GetCameraType(&iType);
    EXPECT_EQ(iType, 1);
    EXPECT_EQ(pzRead->GetModelComponent()->GetAllAttributeOfType(AX_CAPTURE, nullptr), 1);

    // A cut archive ends in an exception, never in a crash.
    for (size_t nCut : {v.size() / 2, v.size() - 1}) {
        KxmModelSessionPtr pzCut = NewSession();
        bool bThrown = false;
        try {
            Read(pzCut, Bytes(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(nCut)));
        } catch (KxuException&) {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown) << nCut;
    }
}

} // namespace

} // namespace attr_test
} // namespace mox
