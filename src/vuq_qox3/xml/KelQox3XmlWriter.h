// The writer of one neutral format 3 document: the main document of a model
// or the document of one comp rep. It holds the settings of a write (format
// version, product id, comp-rep writers by type), writes the frame, head,
// properties, attributes and aliases itself, hands the order of components
// to KelXmlWriterModel and the component elements to their writers, and lets
// comp-rep writers write "Rep" elements and sub files through it.
#ifndef KEL_QOX3_XML_WRITER_H
#define KEL_QOX3_XML_WRITER_H

#include "mox_model/archive/KxmStoredFile.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelElementBase.h"
#include "vuq_qox3/xml/KelQox3XmlWriterContext.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mox {
class KxmMaterialColor;
}

namespace vuq {

class KelWritePropertyCompatibilityRule;
class KelXmlWriterCompRep;

class KelQox3XmlWriter : public KelQox3XmlWriterContext {
public:
    // Where the sub files of a document go.
    class FileStorage {
    public:
        virtual ~FileStorage();
        virtual void AddFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile) = 0;
        virtual void AddFile(const std::string& strFileId, const std::string& strAddFilePath) = 0;
        // A new output buffer that the caller owns; deleting it ends the file.
        virtual std::streambuf* OpenStreamBuf(const std::string& strFileId) = 0;
    };

    // How a model write puts components into files of their own.
    class ComponentFileOperator {
    public:
        virtual ~ComponentFileOperator();
        // The file of the component named by the id text; empty when the
        // component stays in this document.
        virtual std::string GetExternalFileName(const mox::KxmComponentPtr& pzComponent,
                                                const std::string& strIdText) = 0;
        // By default: whether PrepareExternalFile wrote the component's file.
        virtual void IsExternalFilePrepared(const mox::KxmComponentPtr& pzComponent, bool* pbPrepared);
        // True: components are named by "$PersistId", else by "$PermanentId".
        virtual bool UsePersistId() = 0;
        virtual void WriteExternalFile(KelQox3XmlWriter* pzWriter, const mox::KxmComponentPtr& pzComponent,
                                       const std::string& strFileName) = 0;

        // Nothing for an empty name; otherwise WriteExternalFile once per component.
        void PrepareExternalFile(KelQox3XmlWriter* pzWriter, const mox::KxmComponentPtr& pzComponent,
                                 const std::string& strFileName);

    private:
        std::set<mox::KxmComponentPtr> m_setPrepared;
    };

    // The target of a model write: the document's name, the storage of its
    // sub files and the stream it goes to (none: the file of that name).
    struct WriteTarget {
        std::string strTargetName;
        FileStorage* pzFileStorage = nullptr;
        std::ostream* pzStream = nullptr;
    };

    // Version 3.0.0.0 is stored as 3.0.0.1. The common-main flag tells the
    // comp-rep writers that the document is a comp-rep document of the
    // common main document.
    explicit KelQox3XmlWriter(const KutVersionInfo& zVersion, bool bCommonMain = false);
    KelQox3XmlWriter(const KelQox3XmlWriter&) = delete;
    KelQox3XmlWriter& operator=(const KelQox3XmlWriter&) = delete;
    ~KelQox3XmlWriter() override;

    // ---- Configuration ----
    const KutVersionInfo& GetVersion() const { return m_zVersion; }
    // 0 or less stores -1 (no "productId").
    void SetProductId(int32_t iId);
    int32_t GetProductId() const { return m_iProductId; }
    // The writer replaces what the type had. "!strType.empty()", "!pWriter.IsNull()".
    void RegisterCompRepWriter(const std::string& strType, const KelElementPtr<KelXmlWriterCompRep>& pWriter);
    // The default writer. "!pWriter.IsNull()".
    void RegisterCompRepWriter(const KelElementPtr<KelXmlWriterCompRep>& pWriter);
    // The type's writer, else the default writer, else the shared instance.
    KelElementPtr<KelXmlWriterCompRep> GetCompRepWriterFor(const std::string& strType) const;
    // Initialize of the default writer, then of every registered one in type order.
    void InitializeCompRepWriter();
    // The sub files of the last write: the default writer's, then the
    // registered writers' in type order.
    std::vector<std::string> GetWrittenFileList() const;

    void SetWriteUserDefinedComponent(bool bOn) { m_bWriteUserDefinedComponent = bOn; }
    bool IsWriteUserDefinedComponent() const { return m_bWriteUserDefinedComponent; }
    bool IsCommonMainMode() const { return m_bCommonMain; }
    void SetSubFileNamedByObjectId(bool bOn) { m_bSubFileNamedByObjectId = bOn; }
    bool IsSubFileNamedByObjectId() const { return m_bSubFileNamedByObjectId; }
    // The name of the document being written.
    const KxuString& GetTargetName() const { return m_strTargetName; }

    // ---- Writes ----
    // The session's model into the target. "!pModel.IsNull()".
    void WriteQox3(const mox::KxmModelSessionPtr& pModel, const mox::KxmComponentPtr& pzTopComponent,
                   const WriteTarget& zTarget, ComponentFileOperator* pzOperator);
    // A loose document at the path with its sub files beside it; the top
    // component defaults to the session's model component. The file appears
    // under its name only when the write succeeded.
    void WriteQox3(const mox::KxmModelSessionPtr& pModel, const std::string& strPath,
                   const mox::KxmComponentPtr& pzTopComponent = mox::KxmComponentPtr(),
                   ComponentFileOperator* pzOperator = nullptr);
    // The document of one comp rep. "!pzRep.IsNull()", "!pzComp.IsNull()", "!pModel.IsNull()".
    void WriteQox3CompRep(const mox::KxmCompRepPtr& pzRep, const std::string& strPath);

    // ---- Services for the component, occurrence-tree and comp-rep writers ----
    // The stream of the write in progress. "m_pzStream != 0".
    std::ostream& GetOutputStream() const;
    // The id text when the element's owner is the given owner, else the alias path.
    static std::string GetElementPath(const KelQox3XmlWriterContext& zContext, const mox::KxmElementOwnerPtr& pzOwner,
                                      const mox::KxmElementPtr& pzElement);
    // The colour's id in this document's "Colors". "pzColor != 0".
    int32_t GetMaterialColorIdInXml(const mox::KxmMaterialColor* pzColor) const;
    // A new output buffer of the sub file. "!strFileId.empty()", "m_pzFileStorage != 0".
    std::streambuf* OpenSubFileStreamBuf(const std::string& strFileId);
    void AddSubFile(const std::string& strFileId, const std::string& strAddFilePath);
    void AddSubFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile);

    // "Properties" of the owner, then those the rule collects for the extra element.
    void WriteProperties(const mox::KxmElementPtr& pzOwner, KelWritePropertyCompatibilityRule* pzRule,
                         const mox::KxmElementPtr& pzExtraElement = mox::KxmElementPtr());
    // One "Property" of a value; element references are "Not supported" here.
    void WriteOneProperty(const std::string& strKey, const mox::KxmPropertyValue& zValue);
    // One "Property" of a value text (in the current or its own mode).
    void WriteProperty(const std::string& strKey, uint32_t uType, const KxuString& strValue);
    // "Attrs" from the first attribute round its owner's ring; nothing without one.
    void WriteAttributes(const KelQox3XmlWriterContext& zContext, const mox::KxmAttributePtr& pzFirstAttribute);
    // "Aliases" of the owner; nothing when it has none.
    void WriteAliases(const KelQox3XmlWriterContext& zContext, const mox::KxmElementOwnerPtr& pzOwner);

private:
    void WriteQox3XmlImpl(const mox::KxmModelSessionPtr& pModel, const mox::KxmComponentPtr& pzTopComponent,
                          const mox::KxmCompRepPtr& pzRep, const std::string& strTargetName, FileStorage* pzFileStorage,
                          std::ostream& os, ComponentFileOperator* pzOperator);
    // A document at the path: written beside it and renamed into place.
    void WriteToFile(const std::string& strPath, const std::function<void(std::ostream&)>& fnWrite);
    void WriteXmlHeader();
    void WriteStartQox3Tag();
    void WriteEndQox3Tag();
    void WriteQox3Header(const mox::KxmModelSessionPtr& pModel);
    void WriteModelAttachedFileImpl(const mox::KxmModelSessionPtr& pModel);
    void AddModelAttachedFile(const mox::KxmModelSessionPtr& pModel, const std::string& strFileId);
    void WriteOneAttribute(const KelQox3XmlWriterContext& zContext, const mox::KxmAttributePtr& pzAttribute);
    void WriteOneElementProperty(const KelQox3XmlWriterContext& zContext, const mox::KxmAttributePtr& pzAttribute,
                                 const std::string& strKey, uint32_t uType);
    void WriteAssyElementProperty(const std::string& strKey, uint32_t uType, const std::string& strValue,
                                  const std::string& strOcc);
    void WriteQox2AttrData(const mox::KxmAttributePtr& pzAttribute);
    void WriteQox2Property(const KxuString& strKey, const KxuString& strValue);
    // The "key" attribute text: UTF-8 that XML can hold, escaped.
    static std::string KeyText(const std::string& strKey);

    KutVersionInfo m_zVersion;
    int32_t m_iProductId = -1;
    std::ostream* m_pzStream = nullptr;
    std::map<std::string, KelElementPtr<KelXmlWriterCompRep>> m_mapCompRepWriter;
    KelElementPtr<KelXmlWriterCompRep> m_pzDefaultCompRepWriter;
    KxuString m_strTargetName;
    // By colour identity once the head is written.
    std::vector<std::pair<const mox::KxmMaterialColor*, int32_t>> m_zMaterialColorToIdTable;
    bool m_bWriteUserDefinedComponent = false;
    bool m_bCommonMain;
    bool m_bSubFileNamedByObjectId = false;
    FileStorage* m_pzFileStorage = nullptr;
};

} // namespace vuq

#endif
