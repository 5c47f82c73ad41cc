// Resolves the component references of a component file: through the
// controller's callback, then by "$PermanentId" among the session's
// components, then by reading the referenced file (a single plain name in
// the directory of the top file) with the same operator, so that the files
// it references resolve the same way at every depth.
#ifndef COMPONENT_FILE_OPERATOR_H
#define COMPONENT_FILE_OPERATOR_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <cstdint>
#include <string>
#include <vector>

class KfiComponentFileController;

namespace mox {
class KxmComponent;
}

class ComponentFileOperator : public mox::KelQox3XmlReader::ComponentFileOperator {
public:
    // The controller and the session are borrowed; the directory of the
    // path is kept. Referenced files are packages when bIsPackage is set,
    // plain XML otherwise; references compare with "$PersistId" when
    // bUsePersistId is set, else "$PermanentId".
    ComponentFileOperator(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                          const std::string& strPath, bool bIsPackage, bool bUsePersistId);

    // Null when the file name is empty and no callback resolved the
    // reference. Throws when a callback fails, when the file name is not a
    // plain name, when the file cannot be read, when the references form a
    // cycle, and when nothing in the referenced file matches the reference.
    void ResolveComponentReference(mox::KxmSmartPtr<mox::KxmComponent>& pzComponent, const std::string& strReference,
                                   const std::string& strFile) override;

    KfiComponentFileController* GetController() const { return m_pzController; }
    bool IsPackage() const { return m_byIsPackage != 0; }
    bool UsePersistId() const { return m_byUsePersistId != 0; }
    const KxuString& GetDirectory() const { return m_strDirectory; }

    // Files being read through this operator, outermost first; a reference
    // into one of them is a cycle. Kept by st_ReadComponentFile.
    void PushFileInRead(const std::string& strPath);
    void PopFileInRead();
    bool IsFileInRead(const std::string& strPath) const;

private:
    KfiComponentFileController* m_pzController;
    mox::KxmModelSession* m_pzSession;
    KxuString m_strDirectory;
    uint8_t m_byIsPackage;
    uint8_t m_byUsePersistId;
    std::vector<std::string> m_vecFileInRead;
};

#endif
