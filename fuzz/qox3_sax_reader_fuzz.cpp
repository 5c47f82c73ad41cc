// Feeds outside bytes to the format-3 reader's SAX2 pass: byte 0 chooses
// a main document read into a fresh session (0) or a comp-rep document
// read into a comp rep (1); the rest is the document.
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <cstdint>
#include <string>

namespace {

enum : uint8_t { MAIN_DOCUMENT = 0, COMP_REP_DOCUMENT = 1 };

// Component references resolve to one component of the session, except the
// reference "missing".
class FuzzOperator : public mox::KelQox3XmlReader::ComponentFileOperator {
public:
    explicit FuzzOperator(const mox::KxmComponentPtr& pzComponent) : m_pzComponent(pzComponent) {}
    void ResolveComponentReference(mox::KxmComponentPtr& pzComponent, const std::string& strReference,
                                   const std::string&) override
    {
        if (strReference == "missing")
            throw KxuRuntimeErrorWithMsg("no such component file", __FILE__, __LINE__);
        pzComponent = m_pzComponent;
    }

private:
    mox::KxmComponentPtr m_pzComponent;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // Failures are expected; the error log stays quiet.
    KxuErrorLog::SetLoggingFlag(false);
    const uint8_t byMode = pData[0] & 1;
    const std::string strDocument(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    try {
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        mox::KelQox3XmlReader zReader;
        zReader.SetDefaultCompRepReader(new qox3test::PlainCompRepReader(&zReader));
        zReader.RegisterCompRepReader("brep", new qox3test::PlainCompRepReader(&zReader));
        FuzzOperator zOperator(pzComponent);
        zReader.m_pzComponentFileOperator = &zOperator;
        if (byMode == MAIN_DOCUMENT) {
            qox3test::ReadDocument(zReader, pzSession, strDocument);
        } else {
            const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
            pzComponent->GetComponentScope()->AddRepresentation(pzRep);
            // Comp-rep documents are read from files.
            static QrvTestDir s_zDir;
            zReader.ReadQox3CompRep(pzSession, pzRep, s_zDir.Write("fuzz.rep_xml", strDocument));
        }
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    // Element references between owners hold each other: the session alone
    // does not free them, deleting the model does.
    try {
        pzSession->GetModel()->DeleteElement();
    } catch (const KxuException&) {
    }
    return 0;
}
