// The table of contents of a package: the members' information, the main
// member id and the package attributes, with the footer XML written and read
// from it. Texts returned point into the footer and stay valid while it is
// unchanged.
#ifndef QV_FILE_PACKAGE_FOOTER_H
#define QV_FILE_PACKAGE_FOOTER_H

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvMapVector.h"
#include "file-package/XmlPlatformGuard.h"

#include <cstdint>
#include <string>

class QvFilePackageFooter {
public:
    QvFilePackageFooter();
    QvFilePackageFooter(const QvFilePackageFooter&) = delete;
    QvFilePackageFooter& operator=(const QvFilePackageFooter&) = delete;
    ~QvFilePackageFooter();

    // An id present already keeps its first information.
    void AddFileInfo(const QvPackagedFileInfo& zInfo);
    size_t GetFileInfoNum() const;
    // std::out_of_range beyond the end.
    const char* GetFileInfoKey(size_t i) const;
    // Raises 112 for an unknown id.
    const QvPackagedFileInfo& GetFileInfoValue(const std::string& strId) const;

    // False, changing nothing, when the key is present.
    bool AddAttribute(const std::string& strKey, const std::string& strValue);
    bool HasAttribute(const std::string& strKey) const;
    size_t GetAttributeNum() const;
    const char* GetAttributeKey(size_t i) const;
    // Raises 112 for an unknown key.
    const char* GetAttributeValue(const std::string& strKey) const;

    void SetMainFileId(const std::string& strId) { m_strMainFileId = strId; }
    const char* GetMainFileId() const { return m_strMainFileId.c_str(); }

    // The footer XML of a footer record at nAddress, on one line.
    std::string Serialize(uint64_t nAddress) const;
    // Fills the footer from the text (up to its first zero byte) of a record
    // found at nAddress. Raises 108 for a broken footer and 112 for a missing
    // mainfile or contents_size; an XML text that is not well formed ends in
    // the XML library's own exception.
    void UnSerialize(const char* acText, uint64_t nAddress);

private:
    void UnSerializeImpl(const char* acText, uint64_t nAddress);

    XmlPlatformGuard m_zXmlPlatform;
    QvFilePackageUtil::MapVector<QvPackagedFileInfo> m_zFileInfos;
    QvFilePackageUtil::MapVector<std::string> m_zAttributes;
    std::string m_strMainFileId;
};

#endif
