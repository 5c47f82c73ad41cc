#include "vuq_file/entry_point/ax_WriteBodyComponentFile.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum : int { AX_WBCF_RC_ARGUMENT = 1, AX_WBCF_RC_EXCEPTION = 99 };

// Writes the one component and what it holds.
class st_ComponentDriver : public vuq::KelQox3XmlWriterDriver {
public:
    st_ComponentDriver(const mox::KxmModelSessionPtr& pzSession, const mox::KxmComponentPtr& pzComponent)
        : m_pzSession(pzSession), m_pzComponent(pzComponent)
    {
    }
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        zWriter.WriteQox3(m_pzSession, m_pzComponent, zTarget, nullptr);
    }

private:
    mox::KxmModelSessionPtr m_pzSession;
    mox::KxmComponentPtr m_pzComponent;
};

// The mode a file made by open(2) would get: the process's umask is read
// from /proc, as umask(2) cannot be read without changing it.
mode_t st_NewFileMode()
{
    std::ifstream zStatus("/proc/self/status");
    std::string strLine;
    while (std::getline(zStatus, strLine)) {
        if (strLine.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(0666 & ~std::stoul(strLine.substr(6), nullptr, 8));
    }
    return 0644;
}

// A name beside the target, made exclusively under a random suffix so that
// nothing already there is written through; removed unless it was renamed
// onto the target.
class st_TemporaryName {
public:
    explicit st_TemporaryName(const std::string& strTarget) : m_strPath(strTarget + ".XXXXXX")
    {
        const int iFd = mkostemp(&m_strPath[0], O_CLOEXEC);
        if (iFd < 0)
            AX_RAISE("mkostemp");
        if (close(iFd) != 0) {
            std::remove(m_strPath.c_str());
            AX_RAISE("close");
        }
        m_bMade = true;
    }
    ~st_TemporaryName()
    {
        if (m_bMade && !m_bMoved)
            std::remove(m_strPath.c_str());
    }
    st_TemporaryName(const st_TemporaryName&) = delete;
    st_TemporaryName& operator=(const st_TemporaryName&) = delete;
    const std::string& Path() const { return m_strPath; }
    void MoveTo(const std::string& strTarget)
    {
        // The name was made private and the writer may make the file anew:
        // what lands keeps the target's mode, or the one a new file gets.
        struct stat zTarget {};
        const mode_t uMode = stat(strTarget.c_str(), &zTarget) == 0 ? (zTarget.st_mode & 07777) : st_NewFileMode();
        if (chmod(m_strPath.c_str(), uMode) != 0)
            AX_RAISE("chmod");
        if (std::rename(m_strPath.c_str(), strTarget.c_str()) != 0)
            AX_RAISE("rename");
        m_bMoved = true;
    }

private:
    std::string m_strPath;
    bool m_bMade = false;
    bool m_bMoved = false;
};

} // namespace

int ax_WriteBodyComponentFile(_AX_BODY* pzBody, const char* acFileName)
{
    static const char* const acName = "ax_WriteBodyComponentFile";
    if (pzBody == nullptr || acFileName == nullptr || acFileName[0] == '\0')
        return ax_Fail(acName, AX_WBCF_RC_ARGUMENT, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WBCF_RC_EXCEPTION), [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
            AX_RAISE("ax_GetModelQox3Model");
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        const mox::KxmComponentPtr pzComponent = pzRep->GetOwnerComponent();
        if (pzComponent.IsNull())
            AX_RAISE("GetOwnerComponent");
        int32_t iProductId = 0;
        if (ax_GetModelProductId(ax_GetModel(), &iProductId) != 0)
            AX_RAISE("ax_GetModelProductId");

        const KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzSession.Get());
        // The written component only: a temporary one is none of the model's
        // components, and the others are not written.
        if (ax_AssignPropertiesToQox3ElementInComponent(pzComponent.Get()) != 0)
            AX_RAISE("ax_AssignPropertiesToQox3ElementInComponent");
        const KutVersionInfo zVersion(3, 4, 0, 0);
        vuq::KelQox3XmlWriter zXmlWriter(zVersion);
        if (ax_ConfigureQox3XmlWriter(&zXmlWriter, iProductId) != 0)
            AX_RAISE("ax_ConfigureQox3XmlWriter");
        vuq::KelQox3MvqWriter zMvqWriter;
        zMvqWriter.RegisterXmlWriterForQox(&zXmlWriter);
        zMvqWriter.AddMvqAttribute("CompFileVersion", "2");
        st_AddOptionalMvqAttribute(&zMvqWriter, iProductId);
        st_ComponentDriver zDriver(pzSession, pzComponent);
        const std::string strTarget(acFileName);
        st_TemporaryName zTemporary(strTarget);
        zMvqWriter.WriteMvq(&zDriver, zTemporary.Path(), vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion),
                            false);
        zTemporary.MoveTo(strTarget);
        return 0;
    });
}
