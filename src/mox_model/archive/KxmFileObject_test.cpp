/*
 * Exercises the file object in a real model session: archive round trips, refused lengths, copies
 * through files on disk, and failures that must leave data or targets as they were. Most tests
 * fill an object from a memory file, store its contents to bytes and load these into a fresh
 * object. DataOf reads the data back through CopyFileDataTo, so that call is tested along the way.
 * The last test turns to annotation wrappers made through their runtime class.
 */
#include "mox_model/archive/KxmFileObject.h"

#include "mox_model/archive/KxmAnnotationWrapper.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStdioFile.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace mox {
namespace {

using test::Bytes;

class KxmFileObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        // The table is filled before the session is created from it, because the tests make their
        // objects through the session's family.
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    void TearDown() override { m_pzSession.Reset(); }

    KxmFileObjectPtr Make() { return MogCreateObject<KxmFileObject>(m_pzSession->GetObjectFamily()); }

    static std::string DataOf(const KxmFileObjectPtr& pzObject)
    {
        // Without data nothing is written to zOut, so the result is an empty string for both no
        // data and empty data; tests that care ask HasFileData as well.
        KxuMemFile zOut(64, nullptr);
        pzObject->CopyFileDataTo(&zOut);
        Bytes v = test::FileBytes(zOut);
        return std::string(v.begin(), v.end());
    }

    KxmModelSessionPtr m_pzSession;
};

TEST_F(KxmFileObjectTest, ContentsRoundTripWithAndWithoutData)
{
    struct Case {
        const char* acText;
        std::string strData;
        bool bData;
    };
    // Data longer than one growth step of the memory file, empty data, none.
    const std::string strLong(2500, 'x');
    // With a growth step of 1024 bytes, 2500 bytes need three steps. The second case stores a
    // source of length 0, the third never calls StoreFileData.
    for (const Case& c : {Case{"drawing.pdf", strLong, true}, Case{"", "", true}, Case{"note", "", false}}) {
        SCOPED_TRACE(c.acText);
        KxmFileObjectPtr pzObject = Make();
        pzObject->SetText(KxuString(c.acText, KXU_CHARSET_UTF8));
        if (c.bData) {
            KxuMemFile zSource(64, nullptr);
            zSource.OnWrite(c.strData.data(), c.strData.size());
            // StoreFileData copies from the current position, which is at the end after the write;
            // without the rewind it would store nothing.
            zSource.OnSeek(0, KxuFile::FROM_BEGIN);
            pzObject->StoreFileData(&zSource);
        }
        // Both archive modes are tried, and each load uses the mode its bytes were stored in.
        for (bool bCompact : {true, false}) {
            const Bytes v = test::Store(bCompact, [&](KxmArchive& ar) { pzObject->SerializeContents(ar); });
            KxmFileObjectPtr pzRead = Make();
            test::Load(v, bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
            EXPECT_EQ(pzRead->GetText().GetUTF8String(), c.acText);
            // Empty data reads back as no data.
            EXPECT_EQ(pzRead->HasFileData(), !c.strData.empty());
            EXPECT_EQ(DataOf(pzRead), c.strData);
            // Written again: the same bytes.
            EXPECT_EQ(test::Store(bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }), v);
        }
    }
}

TEST_F(KxmFileObjectTest, LengthsBeyondTheDataAreRefusedBeforeAnythingIsTaken)
{
    KxmFileObjectPtr pzObject = Make();
    KxuMemFile zSource(64, nullptr);
    zSource.OnWrite("abcdef", 6);
    zSource.OnSeek(0, KxuFile::FROM_BEGIN);
    pzObject->StoreFileData(&zSource);
    Bytes v = test::Store(true, [&](KxmArchive& ar) { pzObject->SerializeContents(ar); });
    // Cut inside the data.
    const Bytes vCut(v.begin(), v.end() - 2);
    // The stored length still says 6 while only four data bytes are left, so the load has to
    // throw.
    KxmFileObjectPtr pzRead = Make();
    EXPECT_THROW(test::Load(vCut, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }), KxuException);
    // A length claiming 2^62 bytes: the byte 255 and eight bytes.
    Bytes vHuge(v.begin(), v.end() - 7);
    // The seven bytes dropped above are the six data bytes and the single length byte before them,
    // so the new length follows directly on the text.
    vHuge.push_back(255);
    for (int i = 0; i < 7; ++i)
        vHuge.push_back(0);
    // The last of the eight bytes is the highest: 0x40 times 2^56 gives 2^62.
    vHuge.push_back(0x40);
    EXPECT_THROW(test::Load(vHuge, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }), KxuException);

    // The same from a stdio file: the check knows the file's length too.
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.Write("huge.bin", std::string(vHuge.begin(), vHuge.end()));
    KxuStdioFile zFile(strPath.c_str(), "rb");
    ASSERT_TRUE(zFile.IsOpen());
    KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, 4096);
    // Has to match the compact mode the bytes were stored with, or the length would be read in the
    // wrong form.
    ar.SetCompactMode(true);
    try {
        pzRead->SerializeContents(ar);
        ADD_FAILURE() << "a length beyond the file was taken";
    } catch (const KxmArchiveException& e) {
        // The cause is checked too, so a failure for some other reason, such as running out of
        // memory, does not pass for the length check.
        EXPECT_EQ(e.GetCause(), KxmArchiveException::endOfFile);
    }
    // The same object went through all three failed loads and still has no data.
    EXPECT_FALSE(pzRead->HasFileData());
}

TEST_F(KxmFileObjectTest, DataGoesThroughFilesAndChecksItsArguments)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // The length 9 is given because the first byte is zero, which would otherwise end the string
    // at once. It covers three control bytes and the six characters after them.
    const std::string strIn = zDir.Write("in.bin", std::string("\x00\x01\x02 bytes", 9));
    KxmFileObjectPtr pzObject = Make();
    pzObject->StoreFileData(KxuString(strIn, KXU_CHARSET_UTF8));
    const std::string strOut = zDir.File("out.bin");
    pzObject->CopyFileDataTo(KxuString(strOut, KXU_CHARSET_UTF8));
    EXPECT_EQ(QrvTestDir::Read(strOut), std::string("\x00\x01\x02 bytes", 9));

    // The cast makes the null a KxuFile pointer, so the overload for open files is the one called.
    EXPECT_TRUE(FailsWith([&] { pzObject->StoreFileData(static_cast<KxuFile*>(nullptr)); },
                          "KxmFileObject::StoreFileData", "pzSrcFile != NULL"));
    EXPECT_TRUE(FailsWith([&] { pzObject->CopyFileDataTo(static_cast<KxuFile*>(nullptr)); },
                          "KxmFileObject::CopyFileDataTo", "pzDestFile != NULL"));
    EXPECT_TRUE(FailsWith([&] { pzObject->StoreFileData(KxuString(zDir.File("missing"), KXU_CHARSET_UTF8)); },
                          "KxmFileObject::StoreFileData", "zSrcFile.IsOpened()"));
    // A failed store keeps the data it had.
    EXPECT_EQ(DataOf(pzObject), std::string("\x00\x01\x02 bytes", 9));
    pzObject->ClearFileData();
    EXPECT_FALSE(pzObject->HasFileData());
    // Without data the file written is empty.
    pzObject->CopyFileDataTo(KxuString(strOut, KXU_CHARSET_UTF8));
    // The file held nine bytes from the copy above, so reading nothing shows that it was replaced,
    // not left alone.
    EXPECT_EQ(QrvTestDir::Read(strOut), "");

    // A link at the destination is refused; what it points at stays.
    const std::string strTarget = zDir.Write("target", "keep me");
    ASSERT_EQ(0, ::symlink(strTarget.c_str(), zDir.File("link").c_str()));
    // The message is the one for a file that did not open: the link is refused in Open, before any
    // byte is copied.
    EXPECT_TRUE(FailsWith([&] { pzObject->CopyFileDataTo(KxuString(zDir.File("link"), KXU_CHARSET_UTF8)); },
                          "KxmFileObject::CopyFileDataTo", "zDestFile.IsOpened()"));
    EXPECT_EQ(QrvTestDir::Read(strTarget), "keep me");
}

TEST_F(KxmFileObjectTest, AnnotationWrappersAreElementsOfNoScopeMadeByClassName)
{
    KxmObjectFamily* pzFamily = m_pzSession->GetObjectFamily();
    const KxmRuntimeClass* pzClass = KXM_RUNTIME_CLASS(KxmAnnotationWrapper);
    // The runtime class alone decides what is made here, and the result comes back as a plain
    // KxmObject, so the cast below proves the class.
    KxmSmartPtr<KxmObject> pzObject = MogCreateObjectByRuntimeClass(pzFamily, pzClass);
    KxmAnnotationWrapperPtr pzWrapper;
    ASSERT_TRUE(pzObject.DynamicCast(pzWrapper));
    EXPECT_TRUE(pzWrapper->IsKindOf(KxmElement::GetThisClass()));
    EXPECT_TRUE(pzWrapper->GetElementOwnerScope().IsNull());
    KxmSmartPtr<KxmObject> pzFile = MogCreateObject<KxmFileObject>(pzFamily);
    // The counterpart to the check above: an object of another class must not pass as an
    // annotation wrapper.
    EXPECT_FALSE(pzFile->IsKindOf(KxmAnnotationWrapper::GetThisClass()));
    pzWrapper->SetTextProperty("$Name", "datum A");
    // Deletion has to work without an owner scope and with a property set on the element.
    pzWrapper->DeleteElement();
}

} // namespace
} // namespace mox
