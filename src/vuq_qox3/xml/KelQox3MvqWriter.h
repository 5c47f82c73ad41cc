// Writes a neutral file of format 3 as an MVQ package: the main document
// "data.xml" that a driver has the QOX3 XML writer produce, every sub file
// the writer makes as a member of its own, and the package attributes
// ("QoxVersion", and what the caller adds such as "ProductId" and
// "HealedCount") sorted by key.
#ifndef KEL_QOX3_MVQ_WRITER_H
#define KEL_QOX3_MVQ_WRITER_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <cstdint>
#include <map>
#include <string>

namespace vuq {

// Has the XML writer write the main document into the target.
class KelQox3XmlWriterDriver {
public:
    virtual ~KelQox3XmlWriterDriver();
    virtual void WriteQox3Xml(KelQox3XmlWriter& zWriter, const KelQox3XmlWriter::WriteTarget& zTarget) = 0;
};

// The driver of a whole model: the session's model component and below.
class st_ModelQox3XmlWriterDriver : public KelQox3XmlWriterDriver {
public:
    explicit st_ModelQox3XmlWriterDriver(const mox::KxmModelSessionPtr& pzSession) : m_pzSession(pzSession) {}
    void WriteQox3Xml(KelQox3XmlWriter& zWriter, const KelQox3XmlWriter::WriteTarget& zTarget) override;

private:
    mox::KxmModelSessionPtr m_pzSession;
};

class KelQox3MvqWriter {
public:
    // Keys in the order of KxuString: bytes when both have one mode, else
    // their UTF-8 forms.
    struct KeyLess {
        bool operator()(const KxuString& a, const KxuString& b) const;
    };
    typedef std::map<KxuString, KxuString, KeyLess> AttributeMap;

    KelQox3MvqWriter() = default;
    KelQox3MvqWriter(const KelQox3MvqWriter&) = delete;
    KelQox3MvqWriter& operator=(const KelQox3MvqWriter&) = delete;
    virtual ~KelQox3MvqWriter();

    // The writer (borrowed; it must outlive this object) and its version as
    // "QoxVersion". "pzQox3XmlWriter != 0".
    void RegisterXmlWriterForQox(KelQox3XmlWriter* pzQox3XmlWriter);
    // Texts in the current character-set mode; a later value of a key
    // replaces the earlier one.
    void AddMvqAttribute(const char* acKey, const char* acValue);
    const AttributeMap& GetMvqAttributes() const { return m_mapAttributes; }

    // 1 for version 3.0 (whatever its release and build), else 2.
    static int32_t GetMvqVersionFromQoxVersion(const KutVersionInfo& zVersion);

    // The package at the path (current mode); members are neither compressed
    // nor coded when bPlainMembers is set, except the main document. A
    // package the container cannot complete (attributes, footer, closing)
    // fails the write, and nothing is left under the path.
    // "pzDriver != 0", "m_pzQox3XmlWriter != 0".
    void WriteMvq(KelQox3XmlWriterDriver* pzDriver, const std::string& strPackagePath, int32_t iPackageVersion,
                  bool bPlainMembers);

private:
    void RegisterXmlWriterImpl(KelQox3XmlWriter* pzQox3XmlWriter);

    KelQox3XmlWriter* m_pzQox3XmlWriter = nullptr;
    AttributeMap m_mapAttributes;
};

} // namespace vuq

#endif
