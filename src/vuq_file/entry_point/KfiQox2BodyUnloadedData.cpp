/*
 * Moves the data of a body out to a temporary file and back, for files of major version 2. OnSave
 * writes the body's records, and SaveBodyFromInputFile instead copies or refers to the body file
 * next to the model's input file. Both leave a file path and a file version in the object, and
 * OnLoad relies on these two to find the file and to choose the record forms, so they must be set
 * before it runs. The model's input and output versions are shared state that is switched around
 * this work, which makes the order of the steps matter.
 */
#include "vuq_file/entry_point/KfiQox2BodyUnloadedData.h"

#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_file/record_file/ax_wrtall2.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CleanAttribute.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3InBody.h"
#include "vuq_element/conversion/ax_SortAttribute.h"
#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_FileUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFilePath.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace vuq {

namespace {

// Names tried after the generated one when it is taken.
enum : int { ST_NAME_TRIES = 1000 };

// The rep type is checked before the cast, and the body after it. Callers use the result without a
// null test of their own and rely on these checks.
_AX_BODY* st_BrepBody(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    AX_CHECK(pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE);
    _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
    AX_CHECK(pzBody != 0);
    return pzBody;
}

// Looks at the major number alone, so any 2.x passes.
void st_CheckVersionTwo(const KutVersionInfo& zVersion)
{
    if (zVersion.GetMajor() != 2)
        AX_RAISE("zFileVersion.GetVersion() == 2");
}

// The path with a number before its extension (the final name's last dot).
std::string st_Numbered(const std::string& strPath, int i)
{
    const size_t iSep = strPath.find_last_of('/');
    const size_t iDot = strPath.find_last_of('.');
    const std::string strNumber = "_" + std::to_string(i);
    // A dot starts an extension if it is in the last name and not its first character. With 1,
    // "/t/a.b" gives "/t/a_1.b", while "/t.d/a" gives "/t.d/a_1" and "/t/.a" gives "/t/.a_1".
    // Without a slash, iSep + 1 wraps to 0, so a dot at index 0 still counts as a leading one.
    if (iDot == std::string::npos || (iSep != std::string::npos && iDot < iSep) || iDot == iSep + 1)
        return strPath + strNumber;
    return strPath.substr(0, iDot) + strNumber + strPath.substr(iDot);
}

// The model's input version is the data's while its records are read, and
// as it was afterwards: the readers take the record forms from it.
class StInputVersionScope {
public:
    explicit StInputVersionScope(const KutVersionInfo& zVersion)
    {
        _AX_MODEL* pzModel = ax_GetModel();
        // The old numbers must be read before the next call overwrites them.
        m_bSaved = ax_GetModelInputNutFileVer(pzModel, &m_ai[0], &m_ai[1], &m_ai[2], &m_ai[3]) == 0;
        ax_SetModelInputNutFileVer(pzModel, zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(),
                                   zVersion.GetBuild());
    }
    // A copy would restore the version a second time, possibly after others have changed it.
    StInputVersionScope(const StInputVersionScope&) = delete;
    StInputVersionScope& operator=(const StInputVersionScope&) = delete;
    // Being a destructor, this also runs when reading the records raises.
    ~StInputVersionScope()
    {
        if (m_bSaved)
            ax_SetModelInputNutFileVer(ax_GetModel(), m_ai[0], m_ai[1], m_ai[2], m_ai[3]);
    }

private:
    // Stays false when the old version could not be read; the zeros in m_ai are then never written
    // to the model.
    bool m_bSaved = false;
    int32_t m_ai[4] = {0, 0, 0, 0};
};

// GetString is called on a local copy, and the returned std::string does not depend on that copy's
// lifetime.
std::string st_PathOf(const KxuString& strPath)
{
    KxuString str = strPath;
    return str.GetString();
}

} // namespace

// Returns the path of a file that now exists and is empty; the caller fills it. The file is
// created here, and not just named, so that the name cannot be taken between choosing and writing.
std::string st_GenerateQoxNameForBody(_AX_BODY* pzBody)
{
    return KXU_GUARD("st_GenerateQoxNameForBody", [&] {
        AX_CHECK(pzBody != 0);
        int bFromModel = 0;
        char acName[AX_FILE_NAME_SIZE] = {0};
        char acPath[AX_FILE_NAME_SIZE] = {0};
        if (ax_GenerateQoxNameForBody(pzBody, &bFromModel, acName, acPath) != 0)
            AX_RAISE("ax_GenerateQoxNameForBody");
        const std::string strPath = acPath;
        // The name is made ours by creating the file exclusively: another
        // body, model or process that took it keeps its file.
        for (int i = 0; i < ST_NAME_TRIES; ++i) {
            // The first pass tries the generated path itself, the later ones add _1 up to _999.
            const std::string strTry = i == 0 ? strPath : st_Numbered(strPath, i);
            // A path of this length would leave no room for the terminating null in a buffer of
            // AX_FILE_NAME_SIZE. Later numbers are no shorter, so the search ends.
            if (strTry.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                break;
            // The UTF-8 form is for open alone. The path returned keeps the current character set,
            // because the callers wrap it with that mode again.
            const std::string strSystem = KxuString(strTry, KxuString::GetCurrentCharSetMode()).GetUTF8String();
            // O_CREAT with O_EXCL tests and creates in one step and fails with EEXIST if the name
            // is there, even as a symbolic link. Mode 0600 keeps the body data to the owner.
            const int iFd = ::open(strSystem.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (iFd >= 0) {
                if (::close(iFd) != 0)
                    break;
                return strTry;
            }
            // Another number helps only against a taken name; a missing directory or right would
            // fail again for the next one.
            if (errno != EEXIST)
                break;
        }
        AX_RAISE("the temporary file cannot be created");
    });
}

// Returns 0 on success. A null file name is reported in the same way as a file that cannot be
// opened.
int st_ReadBodyDataFromTemporaryFileForQox1Qox2(_AX_BODY* pzBody, const char* acFileName)
{
    static const char* const acName = "st_ReadBodyDataFromTemporaryFileForQox1Qox2";
    FILE* pzFile = acFileName != nullptr ? mog_fopen(acFileName, "r") : nullptr;
    if (pzFile == nullptr)
        return ax_Fail(acName, 21, "Error in File Open");
    const int iRc = ax_ReadBodyHeaderAndData(pzBody, 0, pzFile);
    // Closed before the result is examined, so the file is released on failure too.
    std::fclose(pzFile);
    return iRc == 0 ? 0 : ax_Fail(acName, 21, "ax_ReadBodyHeaderAndData");
}

KfiQox2BodyUnloadedData::~KfiQox2BodyUnloadedData() = default;

void KfiQox2BodyUnloadedData::OnSave(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KfiQox2BodyUnloadedData::OnSave", [&] {
        const KutVersionInfo zVersion = GetFileVersion();
        st_CheckVersionTwo(zVersion);
        SetSecondFlag(true);
        AX_CHECK(!pzCompRep.IsNull());
        _AX_BODY* pzBody = st_BrepBody(pzCompRep);
        // Stands before the output version is changed, since a restoring guard has to take the old
        // value first.
        KevAutoRestoreOutputNutFileVer zRestore;
        if (ax_SetModelOutputNutFileVer(ax_GetModel(), 2, zVersion.GetMinor(), zVersion.GetRelease(), 0) != 0)
            AX_RAISE("ax_SetModelOutputNutFileVer");
        if (ax_CleanAttribute() != 0)
            AX_RAISE("ax_CleanAttribute");
        // Unlike a failed cleaning, a failed sort does not stop the save: its error is cleared and
        // the body is written anyway.
        if (ax_SortAttribute() != 0)
            ax_ErrorClear("KfiQox2BodyUnloadedData::OnSave", 0, "ax_SortAttribute", __FILE__, __LINE__);
        // A path already set is kept, so saving again writes to the same file instead of creating
        // another.
        if (st_PathOf(GetFilePath()).empty())
            SetFilePath(KxuString(st_GenerateQoxNameForBody(pzBody), KxuString::GetCurrentCharSetMode()));
        const std::string strPath = st_PathOf(GetFilePath());
        if (ax_WriteBodyDataToTemporaryFile(strPath.c_str(), pzBody) != 0)
            AX_RAISE("ax_WriteBodyDataToTemporaryFile");
        SetFileVersion(KutVersionInfo(zVersion.GetMajor(), zVersion.GetMinor(), 0, 0));
    });
}

void KfiQox2BodyUnloadedData::OnLoad(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KfiQox2BodyUnloadedData::OnLoad", [&] {
        SetSecondFlag(true);
        AX_CHECK(!pzCompRep.IsNull());
        _AX_BODY* pzBody = st_BrepBody(pzCompRep);
        int bKeepsV2 = 0;
        // If the question cannot be answered, the error is cleared and the body counts as not
        // needing V2 attributes, so the conversion at the end is tried.
        if (ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bKeepsV2) != 0) {
            ax_ErrorClear("KfiQox2BodyUnloadedData::OnLoad", 0, "ax_IsBodyRequireToCnvAttributeToV2", __FILE__,
                          __LINE__);
            bKeepsV2 = 0;
        }
        const KutVersionInfo& zVersion = GetFileVersion();
        if (ax_SetModelOutputNutFileVer(ax_GetModel(), zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(),
                                        zVersion.GetBuild()) != 0)
            AX_RAISE("ax_SetModelOutputNutFileVer");
        const std::string strPath = st_PathOf(GetFilePath());
        {
            // The inner block ends this scope right after the read, so the model has its former
            // input version back before attributes are converted.
            StInputVersionScope zInput(zVersion);
            if (st_ReadBodyDataFromTemporaryFileForQox1Qox2(pzBody, strPath.c_str()) != 0)
                AX_RAISE("st_ReadBodyDataFromTemporaryFileForQox1Qox2");
        }
        // The records are already in the body at this point, so a failed conversion is cleared and
        // the load still succeeds.
        if (bKeepsV2 == 0 && ax_CnvAttributeV2ToV3InBody(pzBody) != 0)
            ax_ErrorClear("KfiQox2BodyUnloadedData::OnLoad", 0, "ax_CnvAttributeV2ToV3InBody", __FILE__, __LINE__);
    });
}

mox::KxmCompRepUnloadedDataFactory* KfiQox2BodyUnloadedData::CreateFactory() const
{
    return new KfiQox2BodyUnloadedCallBack(GetFileVersion());
}

void KfiQox2BodyUnloadedData::SaveBodyFromInputFile(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                                    const KutVersionInfo& zVersion, int bCopy)
{
    KXU_GUARD("KfiQox2BodyUnloadedData::SaveBodyFromInputFile", [&] {
        st_CheckVersionTwo(zVersion);
        AX_CHECK(!pzCompRep.IsNull());
        _AX_BODY* pzBody = st_BrepBody(pzCompRep);
        char acModel[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToRead(ax_GetModel(), acModel) != 0)
            AX_RAISE("ax_GetModelFileNameToRead");
        // The accessor gives single plain names only.
        char acBody[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetBodyInputFileName(pzBody, acBody) != 0)
            AX_RAISE("ax_GetBodyInputFileName");
        // The body file is looked for in the model file's directory: model "/d/m" and body name
        // "b" give "/d/b".
        KxuFilePath zInput(KxuFilePath(acModel).GetDirectory());
        zInput.AppendName(acBody);
        const std::string strInput = zInput;
        if (bCopy != 0) {
            // A generated path names an empty file that already exists, and the copy goes into it.
            if (st_PathOf(GetFilePath()).empty())
                SetFilePath(KxuString(st_GenerateQoxNameForBody(pzBody), KxuString::GetCurrentCharSetMode()));
            if (ax_CopyFile(strInput.c_str(), st_PathOf(GetFilePath()).c_str()) != 0)
                AX_RAISE("ax_CopyFile");
        } else {
            SetFilePath(KxuString(strInput, KxuString::GetCurrentCharSetMode()));
            // The user's file is never deleted.
            SetNotToDelete(true);
        }
        // Set last, so a step that raises leaves the old version. The full version is kept here,
        // with release and build, unlike in OnSave.
        SetFileVersion(zVersion);
    });
}

KfiQox2BodyUnloadedCallBack::~KfiQox2BodyUnloadedCallBack() = default;

// The new object gets no path or version here. OnSave needs a major version of 2 in it beforehand
// but makes a missing path itself.
KelCompRepUnloadedData* KfiQox2BodyUnloadedCallBack::CreateUnloadedData()
{
    return new KfiQox2BodyUnloadedData;
}

} // namespace vuq
