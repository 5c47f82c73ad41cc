/*
 * Exercises the camera folder handle on attributes made in the fixture's model component and
 * representation. The fixture helpers create cameras and non-root folders, and each test then
 * drives a handle over them and checks name and root flag, root enumeration, child order, or
 * parent lookup. Because the state is on the attribute, the tests can wrap one attribute in
 * several short-lived handles and still see earlier changes. Failure cases compare both the
 * condition text and the reported method name, so changing either in the code under test breaks
 * them.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_attribute/MogCreateAttribute.h"

namespace mox {
namespace attr_test {

namespace {

using AttrVec = std::vector<KxmSmartPtr<KxmAttribute>>;

class CameraFolderTest : public AttributeFunctionTest {
protected:
    KxmSmartPtr<KxmAttribute> NewAttr(int32_t iType, const KxmSmartPtr<KxmElementOwner>& pzOwner)
    {
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(iType, pzOwner, &pzAttr);
        return pzAttr;
    }
    KxmSmartPtr<KxmAttribute> NewCamera() { return NewAttr(AX_CAMERA, m_pzModelComp); }
    KxmSmartPtr<KxmAttribute> NewFolder(const char* acName = "")
    {
        // With the default empty name no "$Name" is stored, and the root flag is written as false,
        // not left out; root enumeration depends on that difference.
        return KxmCameraFolder::CreateCameraFolder(m_pzSession, acName, false);
    }
    // Reduces the attributes to raw object pointers, so that one comparison covers identity, order
    // and count together.
    static std::vector<const KxmObject*> Ids(const AttrVec& v)
    {
        std::vector<const KxmObject*> vId;
        for (const auto& pz : v)
            vId.push_back(pz.Get());
        return vId;
    }
};

TEST_F(CameraFolderTest, NameAndRootFlagLiveOnTheAttribute)
{
    KxmSmartPtr<KxmAttribute> pzFolder = KxmCameraFolder::CreateCameraFolder(m_pzSession, "", true);
    EXPECT_EQ(pzFolder->GetAttributeType(), AX_CAMERA_FOLDER);
    EXPECT_EQ(pzFolder->GetElementOwner(), m_pzModelComp);
    KxmCameraFolder zFolder(pzFolder);
    // A folder created with an empty name has no name, so the marker text must survive the read.
    // SetName("") does store a name, after which the same read succeeds with an empty string.
    std::string strName = "untouched";
    EXPECT_FALSE(zFolder.GetName(&strName));
    EXPECT_EQ(strName, "untouched");
    zFolder.SetName("");
    EXPECT_TRUE(zFolder.GetName(&strName));
    EXPECT_EQ(strName, "");
    EXPECT_TRUE(zFolder.IsRootFolder());
    zFolder.SetRootFolder(false);
    // A second handle, built through the raw pointer constructor, must see the flag cleared
    // through the first.
    EXPECT_FALSE(KxmCameraFolder(pzFolder.Get()).IsRootFolder());

    KxmSmartPtr<KxmAttribute> pzNamed = KxmCameraFolder::CreateCameraFolder3(m_pzRep, "Views", false);
    EXPECT_EQ(pzNamed->GetElementOwner(), m_pzRep);
    EXPECT_TRUE(KxmCameraFolder(pzNamed).GetName(&strName));
    EXPECT_EQ(strName, "Views");

    ExpectFailure([&] { KxmCameraFolder::CreateCameraFolder3(KxmSmartPtr<KxmElementOwner>(), "x", true); },
                  "!pzOwner3.IsNull()", "KxmCameraFolder::CreateCameraFolder3");
    ExpectFailure([&] { KxmCameraFolder::CreateCameraFolder(KxmModelSessionPtr(), "x", true); },
                  "!pzModel.IsNull()", "KxmCameraFolder::CreateCameraFolder");
    // The constructors check without a guard of their own.
    KxmSmartPtr<KxmAttribute> pzCamera = NewCamera();
    ExpectFailure([&] { KxmCameraFolder zWrong(pzCamera); }, "m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER",
                  "KxuRuntimeError");
    ExpectFailure([&] { KxmCameraFolder zNull(static_cast<KxmAttribute*>(nullptr)); }, "!m_pzAttribute.IsNull()",
                  "KxuRuntimeError");
}

TEST_F(CameraFolderTest, RootFoldersOfTheModelAreAppended)
{
    // The vector starts with an unrelated camera, so an enumeration that cleared it would lose
    // pFirst. "inner" carries a false flag and is skipped without an error.
    AttrVec vRoots{NewCamera()};
    const KxmObject* pFirst = vRoots[0].Get();
    KxmSmartPtr<KxmAttribute> pzRoot = KxmCameraFolder::CreateCameraFolder(m_pzSession, "root", true);
    NewFolder("inner");
    KxmCameraFolder::GetAllRootCameraFolderInModel(m_pzSession, &vRoots);
    EXPECT_EQ(Ids(vRoots), (std::vector<const KxmObject*>{pFirst, pzRoot.Get()}));

    ExpectFailure([&] { KxmCameraFolder::GetAllRootCameraFolderInModel(m_pzSession, nullptr); },
                  "pzAllRootCameraFolder != NULL", "KxmCameraFolder::GetAllRootCameraFolderInModel");
    // A folder made by other code without the flag.
    KxmSmartPtr<KxmAttribute> pzBare = NewAttr(AX_CAMERA_FOLDER, m_pzModelComp);
    // The same missing flag is read in two ways: the single folder query answers false, while
    // enumerating the model's roots throws.
    EXPECT_FALSE(KxmCameraFolder(pzBare).IsRootFolder());
    ExpectFailure([&] { KxmCameraFolder::GetAllRootCameraFolderInModel(m_pzSession, &vRoots); }, "bOk",
                  "KxmCameraFolder::GetAllRootCameraFolderInModel");
}

TEST_F(CameraFolderTest, ChildrenKeepTheirOrderAndOnlyCamerasAndFoldersOfTheOwnerAreTaken)
{
    KxmCameraFolder zFolder(NewFolder("top"));
    KxmSmartPtr<KxmAttribute> pzCam1 = NewCamera();
    KxmSmartPtr<KxmAttribute> pzSub = NewFolder("sub");
    KxmSmartPtr<KxmAttribute> pzCam2 = NewCamera();
    zFolder.AddChild(pzCam1);
    zFolder.AddChild(pzSub);
    zFolder.AddChild(pzCam2);
    // Adding the first camera again must neither duplicate it nor move it to the end: the order
    // stays camera, folder, camera.
    zFolder.AddChild(pzCam1);

    AttrVec v;
    zFolder.GetChildren(&v);
    EXPECT_EQ(Ids(v), (std::vector<const KxmObject*>{pzCam1.Get(), pzSub.Get(), pzCam2.Get()}));
    v.clear();
    zFolder.GetChildCamera(&v);
    EXPECT_EQ(Ids(v), (std::vector<const KxmObject*>{pzCam1.Get(), pzCam2.Get()}));
    v.clear();
    zFolder.GetChildFolder(&v);
    EXPECT_EQ(Ids(v), std::vector<const KxmObject*>{pzSub.Get()});

    // Each rejected child breaks one condition: first a camera of another owner, then a note of
    // the right owner, then a null pointer.
    ExpectFailure([&] { zFolder.AddChild(NewAttr(AX_CAMERA, m_pzRep)); }, "pzChild is not allowed as child.",
                  "KxmCameraFolder::AddChild");
    ExpectFailure([&] { zFolder.AddChild(NewAttr(AX_NOTE, m_pzModelComp)); }, "pzChild is not allowed as child.",
                  "KxmCameraFolder::AddChild");
    ExpectFailure([&] { zFolder.AddChild(KxmSmartPtr<KxmAttribute>()); }, "!pzChild.IsNull()",
                  "KxmCameraFolder::AddChild");

    zFolder.RemoveChild(pzCam1);
    // The second removal finds nothing to remove and must pass silently.
    zFolder.RemoveChild(pzCam1);
    v.clear();
    zFolder.GetChildren(&v);
    EXPECT_EQ(Ids(v), (std::vector<const KxmObject*>{pzSub.Get(), pzCam2.Get()}));
}

TEST_F(CameraFolderTest, AFolderHasAParentOnlyWhileExactlyOneFolderHoldsIt)
{
    KxmSmartPtr<KxmAttribute> pzA = NewFolder("a");
    KxmSmartPtr<KxmAttribute> pzB = NewFolder("b");
    KxmSmartPtr<KxmAttribute> pzChild = NewFolder("child");
    KxmCameraFolder zChild(pzChild);
    EXPECT_FALSE(zChild.IsSetParentFolder());
    EXPECT_TRUE(zChild.GetParentFolder().IsNull());

    KxmCameraFolder(pzA).AddChild(pzChild);
    EXPECT_TRUE(zChild.IsSetParentFolder());
    EXPECT_EQ(zChild.GetParentFolder(), pzA);
    // With two holders the parent is ambiguous, so the child reports none. Removing it from the
    // first folder leaves one holder, and the second becomes the parent without being added again.
    KxmCameraFolder(pzB).AddChild(pzChild);
    EXPECT_FALSE(zChild.IsSetParentFolder());
    EXPECT_TRUE(zChild.GetParentFolder().IsNull());
    KxmCameraFolder(pzA).RemoveChild(pzChild);
    EXPECT_EQ(zChild.GetParentFolder(), pzB);
}

} // namespace

} // namespace attr_test
} // namespace mox
