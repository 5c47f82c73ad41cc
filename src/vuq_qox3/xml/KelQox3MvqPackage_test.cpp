// Neutral format 3 in MVQ packages: a model written as a package (main
// document, sub-file members, attributes) and read back; the package version
// of each format version; the temporary-file key; packages that cannot be
// completed or read; the test for packages; and members that outlive the
// read.
#include "vuq_qox3/xml/KelQox3MvqReader.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvFilePackageBuilder.h"
#include "file-package/QvFilePackageExtractor.h"
#include "mox_utility/file/KxuMemFile.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/MvqFileStorage.h"
#include "vuq_qox3/xml/MvqWriterFileStorage.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"
#include "vuq_qox3/xml/UnloadedCompRepTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelQox3MvqReader;
using vuq::KelQox3MvqWriter;
using vuq::KelQox3XmlWriterDriver;
using vuq::MvqFileStorage;
using vuq::MvqFileStoragePtr;
using vuq::MvqStoredFile;
using vuq::st_ModelQox3XmlWriterDriver;

// QRV_TEMP_QOX_KEY for the life of the helper (null: unset).
class KeyScope {
public:
    // The old value is restored by the destructor, so scopes may follow or enclose one another as
    // long as they end in reverse order, which block scope ensures.
    explicit KeyScope(const char* acKey)
    {
        const char* acSaved = std::getenv(VARIABLE);
        // An unset variable and one set to an empty text are different states. The flag keeps them
        // apart, because m_strSaved is empty in both.
        m_bSaved = acSaved != nullptr;
        // The text is copied before Set runs: setenv and unsetenv may invalidate the pointer that
        // getenv returned.
        if (m_bSaved)
            m_strSaved = acSaved;
        Set(acKey);
    }
    ~KeyScope() { Set(m_bSaved ? m_strSaved.c_str() : nullptr); }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a scope opened in between.
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

private:
    static void Set(const char* acKey)
    {
        if (acKey != nullptr)
            setenv(VARIABLE, acKey, 1);
        else
            unsetenv(VARIABLE);
    }
    static constexpr const char* VARIABLE = "QRV_TEMP_QOX_KEY";
    bool m_bSaved = false;
    std::string m_strSaved;
};

std::string FileNameOfPath(const std::string& strPath)
{
    return std::filesystem::path(strPath).filename().string();
}

// What a package holds, as its reader sees it.
struct PackageContents {
    int32_t iVersion = 0;
    std::string strMainId;
    // Kept as a list in the extractor's order, so that tests can check the order as well as the
    // values.
    std::vector<std::pair<std::string, std::string>> vAttributes;
    std::map<std::string, std::string> mapMembers;
};

// The package opened with the filter of the key text (null: plain).
PackageContents ContentsOfPackage(const std::string& strPath, const char* acKey = nullptr)
{
    PackageContents z;
    // The option holds a plain pointer to the filter, and the extractor is opened with the option.
    // Both are declared before the extractor and so are destroyed after it.
    vuq::KelTemporaryEncryptedQoxFilter zFilter;
    QvFilePackageExtractorOption zOption;
    if (acKey != nullptr) {
        zFilter.SetKey(acKey);
        zOption.m_pRawFileFilter = &zFilter;
    }
    QvFilePackageExtractor zExtractor(strPath.c_str());
    // The checks here are EXPECT and not ASSERT because gtest's fatal assertions return without a
    // value, which a function returning PackageContents cannot do.
    EXPECT_EQ(zExtractor.Open(&zOption), 0);
    z.strMainId = zExtractor.GetMainFileId();
    for (size_t i = 0; i < zExtractor.GetAttributeNum(); ++i) {
        const std::string strKey = zExtractor.GetAttributeKey(i);
        z.vAttributes.emplace_back(strKey, zExtractor.GetAttributeValue(strKey.c_str()));
    }
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        // The extractor writes into a buffer of the caller, so the string gets its full size
        // first. For a member of size 0, &strBytes[0] is still a valid address, that of the
        // terminator.
        std::string strBytes(static_cast<size_t>(zExtractor.GetExtractedSize(strId.c_str())), '\0');
        EXPECT_EQ(zExtractor.ExtractFileToBuffer(strId.c_str(), &strBytes[0], strBytes.size()), 0) << strId;
        z.mapMembers[strId] = strBytes;
    }
    // These 80 bytes come straight from the disk and not through zFilter, so in a coded package
    // they are still coded. A caller that passes a key must also have QRV_TEMP_QOX_KEY set to it
    // during this call, as TheTemporaryKeyCodesTheWholePackage does.
    const std::string strHeader = QrvTestDir::Read(strPath).substr(0, 80);
    KelQox3MvqReader::IsMvqHeader(strHeader.c_str(), &z.iVersion);
    return z;
}

// The attributes that the writer gave, without the container's own.
std::vector<std::pair<std::string, std::string>> WriterAttributes(const PackageContents& z)
{
    // QoxVersion stays in the result although no test adds it: the writer sets it by itself.
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& zEntry : z.vAttributes) {
        if (zEntry.first != "mainfile" && zEntry.first != "contents_size")
            v.push_back(zEntry);
    }
    return v;
}

// Writes z as a package at strPath. The package version is not a parameter but follows from the
// format version, so 3.4 gives a package of version 2. Without pzDriver the model driver of z's
// session is used. Failures reach the caller as exceptions, which the failure tests rely on.
void WritePackage(const ContentModel& z, const std::string& strPath, const KutVersionInfo& zVersion,
                  bool bPlainMembers = false, KelQox3XmlWriterDriver* pzDriver = nullptr,
                  const std::function<void(KelQox3MvqWriter&)>& fnAttributes = nullptr)
{
    // The package writer is given only the address of the XML writer, so the XML writer is
    // declared first and outlives it.
    vuq::KelQox3XmlWriter zXmlWriter(zVersion);
    KelQox3MvqWriter zWriter;
    zWriter.RegisterXmlWriterForQox(&zXmlWriter);
    // Attributes have to be handed over before WriteMvq, which creates and closes the package in a
    // single call.
    if (fnAttributes)
        fnAttributes(zWriter);
    st_ModelQox3XmlWriterDriver zModelDriver(z.pzSession);
    zWriter.WriteMvq(pzDriver != nullptr ? pzDriver : &zModelDriver, strPath,
                     KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), bPlainMembers);
}

// Records the attribute hooks.
class RecordingReader : public KelQox3MvqReader {
public:
    // The hooks share one list, so the list shows their order as well as their arguments: "begin",
    // then an entry such as "QoxVersion=3.4" for each attribute, then "end".
    void OnBeginFindMvqAttribute() override { vCalls.push_back("begin"); }
    void OnMvqAttributeFound(const char* acKey, const char* acValue) override
    {
        vCalls.push_back(std::string(acKey) + "=" + acValue);
    }
    void OnEndFindMvqAttribute() override { vCalls.push_back("end"); }
    std::vector<std::string> vCalls;
};

TEST(MvqPackages, ThePackageVersionFollowsTheFormatVersion)
{
    const struct {
        KutVersionInfo zVersion;
        int32_t iPackageVersion;
    } aCase[] = {
        {KutVersionInfo(3, 0, 2, 5), 1}, {KutVersionInfo(3, 0, 0, 0), 1}, {KutVersionInfo(3, 1, 0, 0), 2},
        {KutVersionInfo(3, 4, 0, 0), 2}, {KutVersionInfo(4, 0, 0, 0), 2},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(KelQox3MvqWriter::GetMvqVersionFromQoxVersion(c.zVersion), c.iPackageVersion)
            << c.zVersion.ToString();
}

TEST(MvqPackages, AModelWrittenAsAPackageReadsBackToTheSameMembers)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // Two comp reps give two sub files, so together with the main document the package has three
    // members.
    const ContentModel z(true, 2);
    const auto fnAttributes = [](KelQox3MvqWriter& zWriter) {
        // The attributes are added out of alphabetical order on purpose. The list expected below
        // is sorted by key, with HealedCount before ProductId, which shows that the order of
        // adding is not kept.
        zWriter.AddMvqAttribute("ProductId", "12");
        zWriter.AddMvqAttribute("HealedCount", "3");
    };
    WritePackage(z, zDir.File("first.mvq"), KutVersionInfo(3, 4, 0, 0), false, nullptr, fnAttributes);
    const PackageContents zFirst = ContentsOfPackage(zDir.File("first.mvq"));
    EXPECT_EQ(zFirst.iVersion, 2);
    EXPECT_EQ(zFirst.strMainId, "data.xml");
    // A sub-file member is named after the element ids of its part and its comp rep. With part 4
    // and comp rep 7 the name would be "datac4r7.qox_comprep".
    const std::string strNumbers = "c" + std::to_string(z.pzPart->GetElementId()) + "r";
    EXPECT_EQ(zFirst.mapMembers.size(), 3u);
    EXPECT_EQ(zFirst.mapMembers.count("data" + strNumbers + std::to_string(z.vpzReps[0]->GetElementId()) +
                                      ".qox_comprep"),
              1u);
    EXPECT_EQ(WriterAttributes(zFirst), (std::vector<std::pair<std::string, std::string>>{
                                            {"HealedCount", "3"}, {"ProductId", "12"}, {"QoxVersion", "3.4"}}));
    const std::string& strDocument = zFirst.mapMembers.at("data.xml");
    QrvWriteFuzzSeed("package_extractor", "qox3_model_package", QrvTestDir::Read(zDir.File("first.mvq")));
    QrvWriteFuzzSeed("qox3_sax_reader", "mvq_main_document", 0, strDocument.data(), strDocument.size());
    EXPECT_TRUE(KelQox3MvqReader::IsMvq(zDir.File("first.mvq").c_str()));
    // The marker text separates the two results: a key that is found overwrites it, while a
    // missing key returns false and must leave the caller's string as it was.
    std::string strValue = "unchanged";
    EXPECT_TRUE(KelQox3MvqReader::ReadMvqAttribute(zDir.File("first.mvq").c_str(), "ProductId", &strValue));
    EXPECT_EQ(strValue, "12");
    strValue = "unchanged";
    EXPECT_FALSE(KelQox3MvqReader::ReadMvqAttribute(zDir.File("first.mvq").c_str(), "Missing", &strValue));
    EXPECT_EQ(strValue, "unchanged");
    // Nothing of the write is left in the private directory.
    EXPECT_EQ(FilesIn(zDir.Path().string()).size(), 1u);

    ContentModel zRead(false, 0);
    KelQox3XmlReader zXmlReader;
    zXmlReader.SetDefaultCompRepReader(KelCompRepReader::CreateDefaultCompRepReader(&zXmlReader));
    RecordingReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadMvq(zRead.pzSession, zDir.File("first.mvq"), &zXmlReader);
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    // Five is begin, end and the three attributes expected above. The check is fatal because
    // front() and back() below need a list that is not empty.
    ASSERT_GE(zReader.vCalls.size(), 5u);
    EXPECT_EQ(zReader.vCalls.front(), "begin");
    EXPECT_EQ(zReader.vCalls.back(), "end");
    // The hooks also report the container's own attributes. The count is therefore taken from the
    // unfiltered list, plus 2 for begin and end.
    EXPECT_EQ(zReader.vCalls.size(), zFirst.vAttributes.size() + 2);
    EXPECT_EQ(std::count(zReader.vCalls.begin(), zReader.vCalls.end(), "QoxVersion=3.4"), 1);
    const std::map<std::string, KxmCompRepPtr> mapRead = RepsByName(zXmlReader);
    // Fatal, so that a comp rep lost in reading stops the test here and not with an exception from
    // at(). The name looked up next holds & and < >, so it also shows that escaped characters come
    // back unchanged.
    ASSERT_EQ(mapRead.size(), 2u);
    EXPECT_EQ(ContentsOf(mapRead.at("Rep 1 & <one>")), ContentsOf(z.vpzReps[1]));

    // Writing the model just read closes the circle. Member names contain element ids, so equal
    // maps mean that the ids survived the read as well as the bytes.
    WritePackage(zRead, zDir.File("second.mvq"), KutVersionInfo(3, 4, 0, 0), false, nullptr, fnAttributes);
    const PackageContents zSecond = ContentsOfPackage(zDir.File("second.mvq"));
    EXPECT_EQ(zSecond.mapMembers, zFirst.mapMembers);
    EXPECT_EQ(WriterAttributes(zSecond), WriterAttributes(zFirst));
    QOX3_EXPECT_WELL_FORMED(strDocument);
}

TEST(MvqPackages, AttributesAndMembersOfEachKindOfWrite)
{
    const struct {
        const char* acName;
        KutVersionInfo zVersion;
        bool bContents;
        int32_t iPackageVersion;
        const char* acQoxVersion;
        size_t nMembers;
    } aCase[] = {
        {"3.0", KutVersionInfo(3, 0, 0, 0), true, 1, "3.0.0.1", 1},
        {"3.2", KutVersionInfo(3, 2, 0, 0), true, 2, "3.2", 1},
        {"3.4 without sub files", KutVersionInfo(3, 4, 0, 0), false, 2, "3.4", 1},
        {"3.4", KutVersionInfo(3, 4, 0, 0), true, 2, "3.4", 2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvTestDir zDir;
        const ContentModel z(c.bContents);
        WritePackage(z, zDir.File("model.mvq"), c.zVersion, false, nullptr, [](KelQox3MvqWriter& zWriter) {
            // The same key is added twice. The list expected below has a single ProductId with the
            // value "2", so the later value replaces the earlier one.
            zWriter.AddMvqAttribute("ProductId", "1");
            zWriter.AddMvqAttribute("ProductId", "2");
        });
        const PackageContents zContents = ContentsOfPackage(zDir.File("model.mvq"));
        EXPECT_EQ(zContents.iVersion, c.iPackageVersion);
        EXPECT_EQ(zContents.mapMembers.size(), c.nMembers);
        EXPECT_EQ(zContents.mapMembers.count("data.xml"), 1u);
        EXPECT_EQ(WriterAttributes(zContents), (std::vector<std::pair<std::string, std::string>>{
                                                   {"ProductId", "2"}, {"QoxVersion", c.acQoxVersion}}));
    }
}

TEST(MvqPackages, PlainMembersAreStoredAsTheyAreButNotTheMainDocument)
{
    const ContentModel z;
    // The same model is written both ways, so a difference in the stored bytes can come only from
    // the flag.
    for (bool bPlain : {false, true}) {
        SCOPED_TRACE(bPlain ? "plain" : "packed");
        QrvTestDir zDir;
        WritePackage(z, zDir.File("model.mvq"), KutVersionInfo(3, 4, 0, 0), bPlain);
        const PackageContents zContents = ContentsOfPackage(zDir.File("model.mvq"));
        ASSERT_EQ(zContents.mapMembers.size(), 2u);
        // Behind the header every byte is stored complemented.
        const auto fnStored = [&](const std::string& strBytes) {
            std::string str = strBytes;
            // The character '<', 0x3C, for example, becomes 0xC3. The search text is complemented
            // rather than the file, so the file can be searched just as it was read.
            for (char& c : str)
                c = static_cast<char>(~static_cast<unsigned char>(c));
            return QrvTestDir::Read(zDir.File("model.mvq")).find(str) != std::string::npos;
        };
        // A member is found only if its bytes lie unpacked and in one run. In the packed round
        // neither member may be found; in the plain round the sub file must be and data.xml must
        // not.
        for (const auto& zMember : zContents.mapMembers)
            EXPECT_EQ(fnStored(zMember.second), bPlain && zMember.first != "data.xml") << zMember.first;
    }
}

TEST(MvqPackages, TheTemporaryKeyCodesTheWholePackage)
{
    QrvTestDir zDir;
    const ContentModel z;
    PackageContents zPlain;
    {
        // A key already set in the environment of the test run would code the reference package
        // too, so it is removed for this block.
        KeyScope zNoKey(nullptr);
        WritePackage(z, zDir.File("plain.mvq"), KutVersionInfo(3, 4, 0, 0));
        zPlain = ContentsOfPackage(zDir.File("plain.mvq"));
    }
    for (const char* acKey : {"secret", ""}) {
        SCOPED_TRACE(acKey);
        const std::string strPath = zDir.File(std::string("coded") + acKey + ".mvq");
        {
            KeyScope zKey(acKey);
            WritePackage(z, strPath, KutVersionInfo(3, 4, 0, 0));
            EXPECT_TRUE(KelQox3MvqReader::IsMvq(strPath.c_str()));
            // The key travels two ways: the product's classes take it from the environment, while
            // the extractor used directly here needs it through its filter.
            const PackageContents zCoded = ContentsOfPackage(strPath, acKey);
            // Coding changes the file as a whole and not what is extracted from it, so the members
            // have to equal those of the plain package.
            EXPECT_EQ(zCoded.mapMembers, zPlain.mapMembers);
            EXPECT_EQ(zCoded.iVersion, 2);

            ContentModel zRead(false, 0);
            KelQox3XmlReader zXmlReader;
            zXmlReader.SetDefaultCompRepReader(KelCompRepReader::CreateDefaultCompRepReader(&zXmlReader));
            KelQox3MvqReader zReader;
            zReader.ReadMvq(zRead.pzSession, strPath, &zXmlReader);
            EXPECT_EQ(ContentsOf(RepsByName(zXmlReader).at("Rep 0 & <one>")), ContentsOf(z.pzRep));
        }
        // Without the key, or with another, the bytes are no package.
        for (const char* acOther : {static_cast<const char*>(nullptr), "guess"}) {
            // The scope that held the right key has ended, so this one alone decides which key is
            // seen.
            KeyScope zOther(acOther);
            // A package that cannot be decoded is no error for IsMvq, which just answers false.
            // ReadMvq has to have a package and throws on the same file.
            EXPECT_FALSE(KelQox3MvqReader::IsMvq(strPath.c_str()));
            ContentModel zRead(false, 0);
            KelQox3XmlReader zXmlReader;
            KelQox3MvqReader zReader;
            QrvErrorLogScope zLog;
            EXPECT_THROW(zReader.ReadMvq(zRead.pzSession, strPath, &zXmlReader), KxuRuntimeErrorWithMsg);
            EXPECT_TRUE(zLog.Has("MvqFileStorage::Initialize", "Failed to Start Unpacking"));
        }
    }
}

// Writes the model, then takes the package's directory away before the
// package is closed.
class DirectoryRemovingDriver : public KelQox3XmlWriterDriver {
public:
    DirectoryRemovingDriver(const KxmModelSessionPtr& pzSession, const std::string& strDirectory)
        : m_zModel(pzSession), m_strDirectory(strDirectory)
    {
    }
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        // The model is written first so that the write itself succeeds. With the directory removed
        // earlier, the failure could come from another step than the close.
        m_zModel.WriteQox3Xml(zWriter, zTarget);
        std::filesystem::remove_all(m_strDirectory);
    }

private:
    st_ModelQox3XmlWriterDriver m_zModel;
    std::string m_strDirectory;
};

// Fails after the main document is written.
class FailingDriver : public KelQox3XmlWriterDriver {
public:
    explicit FailingDriver(const KxmModelSessionPtr& pzSession) : m_zModel(pzSession) {}
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        // The throw comes last, when the package already has content, so the writer has unfinished
        // work to clear away.
        m_zModel.WriteQox3Xml(zWriter, zTarget);
        throw KxuRuntimeErrorWithMsg("driver failed", __FILE__, __LINE__);
    }

private:
    st_ModelQox3XmlWriterDriver m_zModel;
};

TEST(MvqPackages, APackageThatCannotBeCompletedFailsTheWriteAndLeavesNoFile)
{
    const ContentModel z;
    {
        // The package's place is gone when it is to be closed.
        QrvTestDir zDir;
        // A directory inside the test directory is used because the driver deletes it, while zDir
        // itself has to stay until the end of the block.
        const std::string strDirectory = zDir.File("out");
        std::filesystem::create_directory(strDirectory);
        DirectoryRemovingDriver zDriver(z.pzSession, strDirectory);
        QrvErrorLogScope zLog;
        // The log entry names Close as the call that failed, which shows that the missing
        // directory goes unnoticed until then.
        EXPECT_THROW(WritePackage(z, strDirectory + "/model.mvq", KutVersionInfo(3, 4, 0, 0), false, &zDriver),
                     KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.Has("KelQox3MvqWriter::WriteMvq", "QvFilePackageBuilder::Close")) << ErrorStackText();
    }
    {
        // A write that fails half-way leaves what was at the path.
        QrvTestDir zDir;
        // An existing file stands at the target. That it is unchanged afterwards means the new
        // package must not touch the path before it is complete, and the file count of 1 means
        // that no partial file is left beside it.
        const std::string strPath = zDir.Write("model.mvq", "old contents");
        FailingDriver zDriver(z.pzSession);
        QrvErrorLogScope zLog;
        EXPECT_THROW(WritePackage(z, strPath, KutVersionInfo(3, 4, 0, 0), false, &zDriver), KxuRuntimeErrorWithMsg);
        EXPECT_EQ(QrvTestDir::Read(strPath), "old contents");
        EXPECT_EQ(FilesIn(zDir.Path().string()).size(), 1u);
    }
    {
        // An attribute the container refuses.
        QrvTestDir zDir;
        QrvErrorLogScope zLog;
        // "mainfile" is one of the container's own keys, which WriterAttributes leaves out. The
        // refusal has to fail the whole write and not merely drop the attribute.
        EXPECT_THROW(WritePackage(z, zDir.File("model.mvq"), KutVersionInfo(3, 4, 0, 0), false, nullptr,
                                  [](KelQox3MvqWriter& zWriter) { zWriter.AddMvqAttribute("mainfile", "x"); }),
                     KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.Has("st_SetMvqAttributes", "QvFilePackageBuilder::AddAttribute"));
        EXPECT_TRUE(FilesIn(zDir.Path().string()).empty());
    }
    {
        // Without a usable path the write stops at the opening of the package, before the driver's
        // output matters.
        QrvErrorLogScope zLog;
        EXPECT_THROW(WritePackage(z, "", KutVersionInfo(3, 4, 0, 0)), KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.Has("MvqWriterFileStorage::Initialize", "QvFilePackageBuilder::Open"));
    }
    // No XML writer is registered here, which the first call must report. The second call uses the
    // same writer object, so for the null driver to be reported the driver must be checked before
    // the XML writer.
    KelQox3MvqWriter zWriter;
    QrvErrorLogScope zLog;
    st_ModelQox3XmlWriterDriver zDriver(z.pzSession);
    EXPECT_THROW(zWriter.WriteMvq(&zDriver, "x.mvq", 2, false), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("m_pzQox3XmlWriter != 0"));
    EXPECT_THROW(zWriter.WriteMvq(nullptr, "x.mvq", 2, false), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pzDriver != 0"));
}

TEST(MvqPackages, WhatIsAPackage)
{
    QrvTestDir zDir;
    const ContentModel z;
    WritePackage(z, zDir.File("model.mvq"), KutVersionInfo(3, 0, 0, 0));
    EXPECT_TRUE(KelQox3MvqReader::IsMvq(zDir.File("model.mvq").c_str()));

    // A package starts with an 80-byte header, its text padded with blanks. The text below has 31
    // characters, so 49 blanks remain after it.
    std::string strVersion3(80, ' ');
    const std::string strHeader = "Quarvel File Package. version 3";
    strVersion3.replace(0, strHeader.size(), strHeader);
    // The cases separate "not a package" from "cannot tell". 100 bytes of other text fill a header
    // and give false. 40 bytes are too few for a header, so reading it fails and throws. The last
    // case has the right text but a version above the supported ones, which throws as well.
    const struct {
        const char* acName;
        std::string strBytes;
        bool bThrows;
        const char* acMessage;
    } aCase[] = {
        {"text of 100 bytes", std::string(100, 'x'), false, nullptr},
        {"40 bytes", std::string(40, 'x'), true, "fread"},
        {"package version 3", strVersion3 + std::string(5, '\0'), true, "Not Supported Mvq Version"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strPath = zDir.Write("file.bin", c.strBytes);
        QrvErrorLogScope zLog;
        if (!c.bThrows) {
            EXPECT_FALSE(KelQox3MvqReader::IsMvq(strPath.c_str()));
            continue;
        }
        EXPECT_THROW(KelQox3MvqReader::IsMvq(strPath.c_str()), KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.Has("KelQox3MvqReader::IsMvq", c.acMessage));
    }
    QrvErrorLogScope zLog;
    // A missing file is an error with a message and a null name a failed precondition, so the two
    // raise different exception types.
    EXPECT_THROW(KelQox3MvqReader::IsMvq(zDir.File("missing.mvq").c_str()), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("KelQox3MvqReader::IsMvq", "fopen"));
    EXPECT_THROW(KelQox3MvqReader::IsMvq(nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pcFileName != 0"));
    std::string strValue;
    // False from ReadMvqAttribute is kept for a package that lacks the key. A package that cannot
    // be opened throws instead.
    EXPECT_THROW(KelQox3MvqReader::ReadMvqAttribute(zDir.File("missing.mvq").c_str(), "QoxVersion", &strValue),
                 KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("KelQox3MvqReader::ReadMvqAttribute", "QvFileUnpack::Open"));
}

// Package members are named by the package: only single plain names become
// files of the temporary directory.
TEST(MvqPackages, MemberIdsBecomeFileNamesOnlyWhenPlain)
{
    // The package is built directly with the container's builder, because the product's writer
    // names the main document data.xml and would not produce such an id.
    QrvTestDir zDir;
    const std::string strPath = zDir.File("odd.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        QvFilePackageBuilderOption zOption;
        zOption.m_usVersion = 2;
        ASSERT_EQ(zBuilder.Open(&zOption), 0);
        QvFileInfoEx zInfo;
        zInfo.SetId("data.xml");
        const std::string strDocument = Qox3Document("");
        ASSERT_EQ(zBuilder.AddFileFromBuffer(zInfo, strDocument.data(), strDocument.size()), 0);
        // The builder accepts this id although the only member is "data.xml", so the check has to
        // come from the reading side.
        ASSERT_EQ(zBuilder.SetMainFile("../data.xml"), 0);
        ASSERT_EQ(zBuilder.Close(), 0);
    }
    const MvqFileStoragePtr pzStorage(new MvqFileStorage(strPath));
    pzStorage->Initialize();
    // Only the last part of the path is compared, since the temporary directory has a name the
    // test does not know.
    EXPECT_EQ(FileNameOfPath(pzStorage->MakeTempFilePath("data.xml")), "data.xml");
    // The ids cover a step upwards, a subdirectory, an absolute path and the bare parent
    // directory. Each must be refused before a path is made from it.
    for (const char* acId : {"../data.xml", "sub/data.xml", "/data.xml", "", ".."}) {
        SCOPED_TRACE(acId);
        QrvErrorLogScope zLog;
        EXPECT_THROW(pzStorage->MakeTempFilePath(acId), KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.Has("MvqFileStorage::MakeTempFilePath", "not a plain file name"));
    }
    QrvErrorLogScope zLog;
    // The main document goes through the same rule: its id comes from the package and not from the
    // caller, and here it points out of the directory.
    EXPECT_THROW(pzStorage->UnpackMainFile(), KxuRuntimeErrorWithMsg);
    // If "../data.xml" were followed from a directory directly inside zDir, the file would appear
    // here.
    EXPECT_FALSE(std::filesystem::exists(zDir.File("data.xml")));
    ContentModel zRead(false, 0);
    KelQox3XmlReader zXmlReader;
    KelQox3MvqReader zReader;
    EXPECT_THROW(zReader.ReadMvq(zRead.pzSession, strPath, &zXmlReader), KxuRuntimeErrorWithMsg);
    EXPECT_FALSE(std::filesystem::exists(zDir.File("data.xml")));

    // The plain member is served.
    std::FILE* pFile = pzStorage->OpenFile("data.xml");
    ASSERT_NE(pFile, nullptr);
    // OpenFile hands over an open stream that the caller has to close.
    std::fclose(pFile);
    EXPECT_THROW(pzStorage->OpenFile("../data.xml"), KxuRuntimeErrorWithMsg);
}

// Keeps the stored file of every sub file it is asked for.
class KeepingReader : public KelCompRepReader {
public:
    // The lists belong to the caller and are held by reference, so what is collected remains after
    // this object and the XML reader are gone.
    KeepingReader(KelQox3XmlReader* pzReader, std::vector<KxmAbstractStoredFilePtr>& vpzKeptOut,
                  std::vector<KxmCompRepPtr>& vpzRepsOut)
        : vpzKept(vpzKeptOut), vpzReps(vpzRepsOut), m_pzReader(pzReader),
          m_pzDefault(CreateDefaultCompRepReader(pzReader))
    {
    }
    void CreateCompRep(const std::string& strType, const std::string& strSubFileName, KxmCompRepPtr& pzCompRep,
                       KelCompRepSubHandler** ppzSubHandler) override
    {
        // An empty name means that the comp rep has no sub file, so there is nothing to keep.
        if (!strSubFileName.empty())
            vpzKept.push_back(m_pzReader->GetSubStoredFile(strSubFileName));
        m_pzDefault->CreateCompRep(strType, strSubFileName, pzCompRep, ppzSubHandler);
        // pzCompRep is filled in by the default reader, so it can be recorded only after that
        // call.
        vpzReps.push_back(pzCompRep);
    }
    KelCompRepSubHandler* GetSubHandler(const KxmCompRepPtr& pzCompRep, const std::string& strSubFileName) override
    {
        return m_pzDefault->GetSubHandler(pzCompRep, strSubFileName);
    }
    std::vector<KxmAbstractStoredFilePtr>& vpzKept;
    std::vector<KxmCompRepPtr>& vpzReps;

private:
    // The default reader is bound to the same XML reader, so both work on the sub files of one
    // read.
    KelQox3XmlReader* m_pzReader;
    std::unique_ptr<KelCompRepReader> m_pzDefault;
};

TEST(MvqPackages, MembersOutliveTheRead)
{
    QrvTestDir zDir;
    const ContentModel z;
    WritePackage(z, zDir.File("model.mvq"), KutVersionInfo(3, 4, 0, 0));
    const PackageContents zContents = ContentsOfPackage(zDir.File("model.mvq"));
    const std::string strSubFileId =
        "datac" + std::to_string(z.pzPart->GetElementId()) + "r" + std::to_string(z.pzRep->GetElementId()) +
        ".qox_comprep";
    ASSERT_EQ(zContents.mapMembers.count(strSubFileId), 1u);

    // The model and both lists are declared outside the block below, so they live on when the XML
    // reader and the package reader are destroyed at its end.
    ContentModel zRead(false, 0);
    std::vector<KxmAbstractStoredFilePtr> vpzKept;
    std::vector<KxmCompRepPtr> vpzReps;
    {
        KelQox3XmlReader zXmlReader;
        zXmlReader.SetDefaultCompRepReader(new KeepingReader(&zXmlReader, vpzKept, vpzReps));
        KelQox3MvqReader zReader;
        zReader.ReadMvq(zRead.pzSession, zDir.File("model.mvq"), &zXmlReader);
    }
    ASSERT_EQ(vpzKept.size(), 1u);
    // Both readers are gone by now, so the kept reference alone has to hold open whatever the
    // member needs.
    ASSERT_TRUE(vpzKept[0]->IsAvailable());
    KxuMemFile zCopy(4096, nullptr);
    vpzKept[0]->CopyTo(&zCopy);
    std::string strBytes(static_cast<size_t>(zCopy.OnGetLength()), '\0');
    // The copy moved the position in the memory file, and the read has to start at its first byte.
    zCopy.OnSeek(0, KxuFile::FROM_BEGIN);
    zCopy.OnRead(&strBytes[0], strBytes.size());
    EXPECT_EQ(strBytes, zContents.mapMembers.at(strSubFileId));
    // The second form of CopyTo takes a path instead of an open file and has to deliver the same
    // bytes. It also shows that a member can be copied more than once.
    vpzKept[0]->CopyTo(zDir.File("copy.bin"));
    EXPECT_EQ(QrvTestDir::Read(zDir.File("copy.bin")), zContents.mapMembers.at(strSubFileId));

    // A comp rep unloaded after the read can stand for the member: its
    // temporary sub file goes, and its load takes the member from the
    // package.
    ASSERT_EQ(vpzReps.size(), 1u);
    const KxmCompRepPtr pzRep = vpzReps[0];
    // The contents are taken while the comp rep is still loaded, for comparison with what comes
    // back at the end.
    const std::string strContents = ContentsOf(pzRep);
    TstCallBack zFactory(KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, true);
    pzRep->UnloadToTemporaryFile(&zFactory);
    TstData* pzData = DataOf(pzRep);
    ASSERT_NE(pzData, nullptr);
    // The unloaded data gets its own counted reference to the stored file. The count lives in the
    // object, so this pointer and the one in vpzKept share it.
    pzData->UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase>(vpzKept[0].Get()));
    // The test gives up its reference before the load, so the load works only if the unloaded data
    // kept the one it was handed.
    vpzKept.clear();
    // With the temporary sub file gone, the load below cannot take the contents from it, so equal
    // contents must come from the package member.
    EXPECT_FALSE(vuq::KelCompRepUnloadedData::IsExistingFile(pzData->GetSubFilePath()));
    QrvErrorLogScope zLog;
    pzRep->LoadTemporaryFile(nullptr);
    ASSERT_TRUE(pzRep->IsLoaded()) << ErrorStackText();
    EXPECT_EQ(ContentsOf(pzRep), strContents);

    // A stored file without a storage behind it can still be asked, and reports that it is not
    // available.
    const MvqStoredFile zGone(nullptr, "x");
    EXPECT_FALSE(zGone.IsAvailable());
}

} // namespace
