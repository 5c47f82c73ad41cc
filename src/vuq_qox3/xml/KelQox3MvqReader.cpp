/*
 * Recognises MVQ packages, looks up single package attributes and feeds whole packages to the QOX3
 * XML reader. IsMvq reads the first 80 bytes of a file, leaves the decision to IsMvqHeader and
 * then adds the check of the version range. ReadMvq depends on a fixed order: the storage is
 * initialised, the attributes go to the hooks, the main document is unpacked, referenced packages
 * are queued, and only then does the XML parse start. The key text from the environment is asked
 * for again on each call; when it is present, header and attribute reads go through the filter and
 * the work ahead is turned off.
 */
#include "vuq_qox3/xml/KelQox3MvqReader.h"

#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvMemberCheckAhead.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"
#include "vuq_qox3/xml/KelXmlInputSource.h"
#include "vuq_qox3/xml/MvqFileStorage.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace vuq {

namespace {

// IsMvqHeader copies this many bytes without a length of its own to check, so its caller must
// supply at least 80.
const size_t HEADER_TEXT_SIZE = 80;
// Both bounds are inclusive: versions 1 and 2 pass in IsMvq, while 0 or 3 raises an error.
const int32_t FIRST_PACKAGE_VERSION = 1;
const int32_t LAST_PACKAGE_VERSION = 2;
// Workers that unpack the members of referenced packages ahead of the read.
const unsigned CHECK_AHEAD_THREADS = 4;

// Closes the file on every way out.
struct st_FileCloser {
    std::FILE* pFile;
    ~st_FileCloser()
    {
        // The pointer is null when the open failed; the throw that follows in IsMvq still runs
        // this destructor.
        if (pFile != nullptr)
            mog_fclose(pFile);
    }
};

// The packages that the document's component references name (the file
// beside the package) are queued for unpacking ahead: the reads of their
// members that follow then find them checked. Nothing here fails the read.
void st_CheckReferencedPackagesAhead(const std::string& strPackagePath, const std::string& strMainPath)
{
    // With no current check-ahead there is nothing to queue into, and the read goes on without it.
    QvMemberCheckAhead* pzAhead = QvMemberCheckAhead::Current();
    if (pzAhead == nullptr)
        return;
    try {
        const std::string strPackage = KxuSystemPath(strPackagePath);
        const size_t nSlash = strPackage.find_last_of('/');
        std::ifstream zIn(KxuSystemPath(strMainPath), std::ios::binary);
        // The directory keeps its trailing slash: "/a/b/p.mvq" has its last slash at index 4, so
        // five characters, "/a/b/", are passed. A bare "p.mvq" has no slash and gives an empty
        // prefix.
        pzAhead->SubmitReferenced(zIn, nSlash == std::string::npos ? std::string() : strPackage.substr(0, nSlash + 1));
    } catch (...) {
    }
}

} // namespace

KelQox3MvqReader::~KelQox3MvqReader() = default;

bool KelQox3MvqReader::IsMvqHeader(const char* acHeader, int32_t* piVersion)
{
    // A failed decode and a text that is no package header both come back as false, so IsMvq
    // cannot tell them apart.
    return KXU_GUARD_RC("KelQox3MvqReader::IsMvqHeader", false, [&] {
        KXU_ASSERT(acHeader != 0);
        // The coded bytes may hold zeros: all 80 are taken, then ended.
        char acText[HEADER_TEXT_SIZE + 1];
        // The filter decodes in place, so it gets this copy and the caller's bytes stay as they
        // were.
        std::memcpy(acText, acHeader, HEADER_TEXT_SIZE);
        const char* acKeyText = KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment();
        if (acKeyText != nullptr) {
            KelTemporaryEncryptedQoxFilter zFilter;
            zFilter.SetKey(acKeyText);
            if (!zFilter.ReadCheck(0, HEADER_TEXT_SIZE, reinterpret_cast<unsigned char*>(acText)))
                throw KxuRuntimeErrorWithMsg("ax_CodeBufferWithKeyAndLocation", __FILE__, __LINE__);
        }
        // This has to follow the decoding, which covers all 80 bytes and would overwrite a
        // terminator at index 79. At most 79 characters therefore reach the header test.
        acText[HEADER_TEXT_SIZE - 1] = '\0';
        acText[HEADER_TEXT_SIZE] = '\0';
        int iVersion = 0;
        if (!IsFilePackageHeader(acText, &iVersion))
            return false;
        // The version is written only for a recognised header; a caller that does not need it may
        // pass null.
        if (piVersion != nullptr)
            *piVersion = iVersion;
        return true;
    });
}

bool KelQox3MvqReader::IsMvq(const char* pcFileName)
{
    return KXU_GUARD("KelQox3MvqReader::IsMvq", [&] {
        KXU_ASSERT(pcFileName != 0);
        const st_FileCloser zFile{mog_fopen(pcFileName, "r")};
        if (zFile.pFile == nullptr)
            throw KxuRuntimeErrorWithMsg("fopen", __FILE__, __LINE__);
        char acHeader[HEADER_TEXT_SIZE];
        if (std::fread(acHeader, 1, HEADER_TEXT_SIZE, zFile.pFile) != HEADER_TEXT_SIZE)
            throw KxuRuntimeErrorWithMsg("fread", __FILE__, __LINE__);
        int32_t iVersion = 0;
        if (!IsMvqHeader(acHeader, &iVersion))
            return false;
        // Checked only once the header is recognised: a file of another kind gives false, but a
        // package of version 3 is an error.
        if (iVersion < FIRST_PACKAGE_VERSION || iVersion > LAST_PACKAGE_VERSION)
            throw KxuRuntimeErrorWithMsg("Not Supported Mvq Version", __FILE__, __LINE__);
        return true;
    });
}

bool KelQox3MvqReader::ReadMvqAttribute(const char* pcPackagePath, const char* pcKey, std::string* pstrValue)
{
    return KXU_GUARD("KelQox3MvqReader::ReadMvqAttribute", [&] {
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(pstrValue != 0);
        KXU_ASSERT(pcPackagePath != 0);
        // Declared before the extractor, so that it is destroyed after it: the extractor is opened
        // with an option that points to this filter.
        KelTemporaryEncryptedQoxFilter zFilter;
        QvFilePackageExtractor zExtractor(KxuSystemPath(pcPackagePath).c_str());
        QvFilePackageExtractorOption zOption;
        const char* acKeyText = KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment();
        if (acKeyText != nullptr) {
            zFilter.SetKey(acKeyText);
            zOption.m_pRawFileFilter = &zFilter;
        }
        if (zExtractor.Open(&zOption) != 0)
            throw KxuRuntimeErrorWithMsg("QvFileUnpack::Open", __FILE__, __LINE__);
        bool bFound = false;
        std::string strCandidate;
        const size_t nAttributes = zExtractor.GetAttributeNum();
        // The loop does not stop at a match. The value is fetched by key and not by index, so a
        // key listed twice is looked up twice with the same text.
        for (size_t i = 0; i < nAttributes; ++i) {
            const std::string strKey = zExtractor.GetAttributeKey(i);
            if (strKey != pcKey)
                continue;
            bFound = true;
            strCandidate = zExtractor.GetAttributeValue(strKey.c_str());
        }
        // The value waits in strCandidate until the package has closed, so a failing Close leaves
        // the caller's string untouched.
        if (zExtractor.Close() != 0)
            throw KxuRuntimeErrorWithMsg("QvFileUnpack::Close", __FILE__, __LINE__);
        if (bFound)
            *pstrValue = strCandidate;
        return bFound;
    });
}

void KelQox3MvqReader::ReadMvq(const mox::KxmModelSessionPtr& pzModel, const std::string& strPackagePath,
                               mox::KelQox3XmlReader* pzQox3XmlReader)
{
    KXU_GUARD("KelQox3MvqReader::ReadMvq", [&] {
        KXU_ASSERT(pzQox3XmlReader != 0);
        // The outermost read owns the workers; every one is joined when it
        // ends, also by a failure. Encoded packages are left to the reader.
        const QvMemberCheckAhead::Scope zCheckAhead(
            CHECK_AHEAD_THREADS, KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment() == nullptr);
        const MvqFileStoragePtr pzStorage(new MvqFileStorage(strPackagePath));
        pzStorage->Initialize();

        // A reference into the storage, usable only while pzStorage keeps that object alive.
        QvFilePackageExtractor& zExtractor = pzStorage->GetExtractor();
        // The begin and end hooks run even for a package without attributes. If a hook or an
        // attribute lookup throws, the end hook is skipped, so an override must not count on it
        // for cleanup.
        OnBeginFindMvqAttribute();
        const size_t nAttributes = zExtractor.GetAttributeNum();
        for (size_t i = 0; i < nAttributes; ++i) {
            const std::string strKey = zExtractor.GetAttributeKey(i);
            const std::string strValue = zExtractor.GetAttributeValue(strKey.c_str());
            OnMvqAttributeFound(strKey.c_str(), strValue.c_str());
        }
        OnEndFindMvqAttribute();

        // The main document must be unpacked first because the next step scans that file for
        // references. That scan in turn comes before the parse, or the workers would have no head
        // start on the members the parse asks for.
        const std::string strMainPath = pzStorage->UnpackMainFile();
        st_CheckReferencedPackagesAhead(strPackagePath, strMainPath);
        const mox::KelLocalFileXmlInputSource zSource(KxuString(strMainPath, KxuString::GetCurrentCharSetMode()));
        // Members a comp rep keeps (unloaded data) keep the storage, and
        // with it the package and its directory, after this read.
        pzQox3XmlReader->ReadQox3(pzModel, zSource, mox::KelQox3XmlReader::FileStoragePtr(pzStorage.Get()));
    });
}

} // namespace vuq
