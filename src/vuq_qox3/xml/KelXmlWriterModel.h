// The model part of a main document: which components the document holds,
// in which order, and which are only referred to because they live in files
// of their own. Components come in post-order of the occurrence trees (each
// after the components its trees show, the top component last), each once;
// the aliases that the document names are prepared before any is written.
#ifndef KEL_XML_WRITER_MODEL_H
#define KEL_XML_WRITER_MODEL_H

#include "mox_model/object/KxmComponent.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace vuq {

class KelXmlWriterModel {
public:
    // Which component goes into which file, when a component file operator
    // takes part. A component's master is the component whose file it is
    // written into; a component with a file of its own is the master of
    // everything below it.
    class ComponentDependency {
    public:
        // The operator may be none.
        ComponentDependency(KelQox3XmlWriter::ComponentFileOperator* pzOperator,
                            const mox::KxmComponentPtr& pzTopComponent);

        // Records that the master includes the slave, after checking that
        // the slave is not one of the master's masters.
        void RegisterInclusion(const mox::KxmComponentPtr& pzMaster, const mox::KxmComponentPtr& pzSlave);
        // "Component dependency is cyclic." when the slave is met among the
        // masters of the master.
        void VerifyNoncyclicDependency(const mox::KxmComponentPtr& pzMaster, const mox::KxmComponentPtr& pzSlave);
        // None when the component has no inclusion; "pzComponent should be
        // in the independent file." when two masters include it.
        mox::KxmComponentPtr GetMasterComponentOf(const mox::KxmComponentPtr& pzComponent) const;
        // Asks the operator once per component; whether a file name was recorded.
        bool RegisterExternalFile(const mox::KxmComponentPtr& pzComponent);
        bool HasExternalFile(const mox::KxmComponentPtr& pzComponent) const;
        // Empty when none.
        std::string GetExternalFileName(const mox::KxmComponentPtr& pzComponent) const;

    private:
        KelQox3XmlWriter::ComponentFileOperator* m_pzOperator;
        mox::KxmComponentPtr m_pzTopComponent;
        std::multimap<mox::KxmComponentPtr, mox::KxmComponentPtr> m_mapInclusion;
        std::map<mox::KxmComponentPtr, std::string> m_mapExternalFile;
        std::set<mox::KxmComponentPtr> m_setAsked;
    };

    explicit KelXmlWriterModel(const mox::KxmComponentPtr& pzTopComponent);
    virtual ~KelXmlWriterModel();

    // Every component of the model part: "Component" elements, or
    // "ComponentRef" for those the operator puts into files of their own.
    void WriteModel(KelQox3XmlWriter* pzWriter, KelQox3XmlWriter::ComponentFileOperator* pzOperator);

    // Adds the component and every component its occurrence trees reach.
    // "!pComp.IsNull()", "pSet".
    static void CollectComponentTree(const mox::KxmComponentPtr& pComp, std::set<mox::KxmComponentPtr>* pSet);

private:
    mox::KxmComponentPtr m_pzTopComponent;
    int32_t m_nComponentCounter = 0;
};

} // namespace vuq

#endif
