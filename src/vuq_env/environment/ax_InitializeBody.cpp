/*
 * Puts a body record into its starting state and manages the private directory that holds the data
 * files of bodies. The main function runs its steps in a fixed order: lists, index tables and
 * preview, then, unless it is only a reset, id, type, data files, units and tolerances, the last
 * two copied from the current model. A failing step pushes an error record and ends the run with a
 * code for that step, and earlier steps are not undone. The directory and the file serial number
 * are shared by the whole process.
 */
#include "vuq_env/environment/ax_InitializeBody.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListLink.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

// A macro and not a function, so that the file and line in the record are those of the place that
// reports the error.
#define ST_PUSH(function, code, comment) ax_ErrorPush((function), (code), (comment), __FILE__, __LINE__)

// ---- the private directory of body data files ----

// Both in the operating system's form; the directory was made under base.
std::string s_strDataDirectoryBase;
// Empty means that no directory is known. It is set and cleared together with its base, so the two
// belong together.
std::string s_strDataDirectory;
// Numbers of data files handed out to bodies that have no id yet.
int32_t s_iDataFileSerial = 0;

// Names kept in a body use the current character-set mode, while the system calls here get UTF-8;
// names pass through this function on the way to the system.
std::string st_OsPath(const std::string& strCurrentMode)
{
    return KxuString(strCurrentMode, KxuString::GetCurrentCharSetMode()).GetUTF8String();
}

// Creates the file empty; it must not exist yet, a link is not followed.
bool st_CreateDataFile(const std::string& strOsPath)
{
    // Mode 0600 limits the file to its owner, and O_CLOEXEC keeps the descriptor from being
    // inherited by a program started in the meantime.
    const int iFd = ::open(strOsPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (iFd < 0)
        return false;
    ::close(iFd);
    // The descriptor is not kept; the call only reserves the name with an empty file.
    return true;
}

bool st_FileExists(const std::string& strOsPath)
{
    struct stat zStat;
    // lstat looks at the link itself, so a dangling link counts as existing. This matches the
    // exclusive create above, which would fail on such a name.
    return ::lstat(strOsPath.c_str(), &zStat) == 0;
}

// ---- the steps of ax_InitializeBody ----

int st_InitList2(_AX_BODY* pzBody, bool bDetach)
{
    // The codes 15 to 19 follow the order of the calls, so the returned number alone tells which
    // one failed.
    return KXU_GUARD_RC("st_InitList2", 99, [&] {
        AX_LIST_RECORD* pzList = nullptr;
        int iCode = ax_GetBodyPrimitiveList(pzBody, &pzList);
        if (iCode != 0) {
            ST_PUSH("st_InitList2", 15, "ax_GetBodyPrimitiveList");
            return 15;
        }
        if (ax_SetListType(pzList, nullptr) != 0) {
            ST_PUSH("st_InitList2", 16, "ax_SetListType");
            return 16;
        }
        if (ax_GetBodyHistoryList(pzBody, &pzList) != 0) {
            ST_PUSH("st_InitList2", 17, "ax_GetBodyHistoryList");
            return 17;
        }
        if (ax_SetListType(pzList, nullptr) != 0) {
            ST_PUSH("st_InitList2", 18, "ax_SetListType");
            return 18;
        }
        // Runs only for a full initialization; a reset keeps the assembly instances. A body
        // without a KxmBody is accepted and skipped.
        if (bDetach) {
            mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
            if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0) {
                ST_PUSH("st_InitList2", 19, "ax_GetBodyKxmBody");
                return 19;
            }
            if (!pzKxmBody.IsNull())
                pzKxmBody->RemoveAllAsmInst();
        }
        return 0;
    });
}

// The signature common to the plain and the stored index getters, which lets one routine serve
// both sets.
typedef int (*ST_BODY_INDEX_FUNC)(_AX_BODY*, AX_INDEX_TABLE**);

struct ST_INDEX_ACCESSOR {
    ST_BODY_INDEX_FUNC pfGet;
    // Kept beside the pointer so that the error record can name the getter that failed.
    const char* acName;
};

// Vertex, edge, trimmed surface, loop, face, shell, volume, attribute.
int st_InitIndexTables(const char* acFunction, _AX_BODY* pzBody, const ST_INDEX_ACCESSOR (&azAccessor)[8])
{
    // Every table is fetched before the first is initialized, so a failing getter leaves the
    // tables as they were. Codes 1 to 8 mean the getter and 10 to 17 the initialization: for the
    // face table, at index 4, they are 5 and 14.
    AX_INDEX_TABLE* apzTable[8] = {nullptr};
    for (int i = 0; i < 8; ++i) {
        if (azAccessor[i].pfGet(pzBody, &apzTable[i]) != 0) {
            ST_PUSH(acFunction, i + 1, azAccessor[i].acName);
            return i + 1;
        }
    }
    for (int i = 0; i < 8; ++i) {
        if (ax_InitializeIndexTable(apzTable[i]) != 0) {
            ST_PUSH(acFunction, i + 10, "ax_InitializeIndexTable");
            return i + 10;
        }
    }
    return 0;
}

int st_InitIndex(_AX_BODY* pzBody)
{
    // The position in this array determines the error code, so a reordering changes what the codes
    // mean.
    static const ST_INDEX_ACCESSOR azAccessor[8] = {
        {ax_GetBodyVertexIndex, "ax_GetBodyVertexIndex"}, {ax_GetBodyEdgeIndex, "ax_GetBodyEdgeIndex"},
        {ax_GetBodyTSurIndex, "ax_GetBodyTSurIndex"},     {ax_GetBodyLoopIndex, "ax_GetBodyLoopIndex"},
        {ax_GetBodyFaceIndex, "ax_GetBodyFaceIndex"},     {ax_GetBodyShellIndex, "ax_GetBodyShellIndex"},
        {ax_GetBodyVolumeIndex, "ax_GetBodyVolumeIndex"}, {ax_GetBodyAttrIndex, "ax_GetBodyAttrIndex"},
    };
    return st_InitIndexTables("st_InitIndex", pzBody, azAccessor);
}

int st_InitIndexStored(_AX_BODY* pzBody)
{
    static const ST_INDEX_ACCESSOR azAccessor[8] = {
        {ax_GetBodyVertexIndexStored, "ax_GetBodyVertexIndexStored"},
        {ax_GetBodyEdgeIndexStored, "ax_GetBodyEdgeIndexStored"},
        {ax_GetBodyTSurIndexStored, "ax_GetBodyTSurIndexStored"},
        {ax_GetBodyLoopIndexStored, "ax_GetBodyLoopIndexStored"},
        {ax_GetBodyFaceIndexStored, "ax_GetBodyFaceIndexStored"},
        {ax_GetBodyShellIndexStored, "ax_GetBodyShellIndexStored"},
        {ax_GetBodyVolumeIndexStored, "ax_GetBodyVolumeIndexStored"},
        {ax_GetBodyAttrIndexStored, "ax_GetBodyAttrIndexStored"},
    };
    return st_InitIndexTables("st_InitIndexStored", pzBody, azAccessor);
}

int st_initPreview(_AX_BODY* pzBody)
{
    // The count goes to 0 before the slots are emptied, and the loop covers the full capacity,
    // whatever the count was before.
    if (ax_SetBodyPreviewFacetNum(pzBody, 0) != 0) {
        ST_PUSH("st_initPreview", 5, "ax_SetBodyPreviewFacetNum");
        return 5;
    }
    for (int i = 0; i < AX_BODY_PREVIEW_FACET_NUM; ++i) {
        if (ax_SetBodyPreviewFacet(pzBody, i, nullptr) != 0) {
            ST_PUSH("st_initPreview", 15, "ax_SetBodyPreviewFacet");
            return 15;
        }
    }
    return 0;
}

// The number in a body's data file names: its id when it has one, else a
// number no other data file of the process uses, so that bodies never share
// a file.
int32_t st_DataFileNumber(_AX_BODY* pzBody, const std::string& strDirectory, bool bRetry)
{
    int32_t iId = 0;
    // A retry ignores the id and draws a serial number. The same happens for an id of 0, the value
    // that ax_InitializeBody sets before the data files are made.
    if (!bRetry && ax_getidx(pzBody, &iId) == 0 && iId > 0)
        return iId;
    char acName[64];
    for (;;) {
        // One number serves both files, so both names have to be free: if only SrfData_3.dat
        // exists, 3 is passed over and 4 is tried. The counter never goes back, so a number drawn
        // once is not drawn again even when its files are gone.
        const int32_t iNumber = ++s_iDataFileSerial;
        std::snprintf(acName, sizeof(acName), "/CrvData_%" PRId32 ".dat", iNumber);
        const bool bCrvUsed = st_FileExists(strDirectory + acName);
        std::snprintf(acName, sizeof(acName), "/SrfData_%" PRId32 ".dat", iNumber);
        if (!bCrvUsed && !st_FileExists(strDirectory + acName))
            return iNumber;
    }
}

int st_InitTempDataFile(_AX_BODY* pzBody)
{
    // Done before the mode test, so that a body outside the less-memory mode ends with empty names
    // and not with old ones.
    ax_SetBodyCrvDataFileName(pzBody, "");
    ax_SetBodySrfDataFileName(pzBody, "");
    if (ax_GetSwitchLessMemoryMode() == 0)
        return 0;

    char acTempDirectory[AX_FILE_NAME_SIZE] = {0};
    if (ax_GetTempDirectory(acTempDirectory) != 0) {
        ST_PUSH("st_InitTempDataFile", 11, "ax_GetTempDirectory");
        return 11;
    }
    // An empty string is how this function reports that no directory could be had.
    const std::string strOsDirectory = ax_GetBodyDataDirectoryForVuqInternalUse();
    if (strOsDirectory.empty()) {
        ST_PUSH("st_InitTempDataFile", 11, "ax_GetTempDirectory");
        return 11;
    }
    // Stored names are in the current character-set mode.
    const std::string strCurrentDirectory = KxuPathFromSystem(strOsDirectory);

    // The search for a free number uses the system form of the path, while the names built below
    // use the current mode and are converted back just before the files are created.
    const int32_t iNumber = st_DataFileNumber(pzBody, strOsDirectory, false);
    char acName[64];
    std::snprintf(acName, sizeof(acName), "/CrvData_%" PRId32 ".dat", iNumber);
    const std::string strCrvPath = strCurrentDirectory + acName;
    std::snprintf(acName, sizeof(acName), "/SrfData_%" PRId32 ".dat", iNumber);
    const std::string strSrfPath = strCurrentDirectory + acName;

    // The codes 12 to 15 tell how far the work got: with 14 or 15 the curve file has already been
    // created.
    if (ax_SetBodyCrvDataFileName(pzBody, strCrvPath.c_str()) != 0) {
        ST_PUSH("st_InitTempDataFile", 12, "ax_SetBodyCrvDataFileName");
        return 12;
    }
    if (!st_CreateDataFile(st_OsPath(strCrvPath))) {
        ST_PUSH("st_InitTempDataFile", 13, "open file failed");
        return 13;
    }
    if (ax_SetBodySrfDataFileName(pzBody, strSrfPath.c_str()) != 0) {
        ST_PUSH("st_InitTempDataFile", 14, "ax_SetBodySrfDataFileName");
        return 14;
    }
    if (!st_CreateDataFile(st_OsPath(strSrfPath))) {
        ST_PUSH("st_InitTempDataFile", 15, "open file failed");
        return 15;
    }
    return 0;
}

int st_CopyUnitFromModelToBody(_AX_BODY* pzBody)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr) {
        ST_PUSH("st_CopyUnitFromModelToBody", 0, "Model is NULL");
        return 5;
    }
    // Getter and setter are paired in one row, so a further unit needs only a new row; put at the
    // end, it leaves the existing codes unchanged.
    struct {
        int (*pfGet)(const _AX_MODEL*, double*);
        const char* acGet;
        int (*pfSet)(_AX_BODY*, double);
        const char* acSet;
    } const azStep[] = {
        {ax_GetModelUnit, "ax_GetModelUnit", ax_SetBodyUnit, "ax_SetBodyUnit"},
        {ax_GetModelWeightUnit, "ax_GetModelWeightUnit", ax_SetBodyWeightUnit, "ax_SetBodyWeightUnit"},
        {ax_GetModelOrgUnit, "ax_GetModelOrgUnit", ax_SetBodyOrgUnit, "ax_SetBodyOrgUnit"},
    };
    // Each row owns two codes, the first for the getter and the second for the setter: 11 and 12,
    // 13 and 14, 15 and 16. A skipped unit also advances the number, so a code keeps pointing to
    // the same row.
    int iFailure = 11;
    for (const auto& zStep : azStep) {
        double dValue = 0.0;
        int iCode = zStep.pfGet(pzModel, &dValue);
        // -1: the model has no such unit yet; the body keeps its own.
        if (iCode == -1) {
            iFailure += 2;
            continue;
        }
        // The record carries the code of the called function, while the caller gets the code of
        // the row.
        if (iCode != 0) {
            ST_PUSH("st_CopyUnitFromModelToBody", iCode, zStep.acGet);
            return iFailure;
        }
        if ((iCode = zStep.pfSet(pzBody, dValue)) != 0) {
            ST_PUSH("st_CopyUnitFromModelToBody", iCode, zStep.acSet);
            return iFailure + 1;
        }
        iFailure += 2;
    }
    return 0;
}


} // namespace

// Returns the directory in system form, making it on first use, or an empty string on failure.
// Later calls return the same directory as long as the temporary directory stays the same.
std::string ax_GetBodyDataDirectoryForVuqInternalUse()
{
    char acTempDirectory[AX_FILE_NAME_SIZE] = {0};
    if (ax_GetTempDirectory(acTempDirectory) != 0 || acTempDirectory[0] == '\0')
        return std::string();
    const std::string strBase = st_OsPath(acTempDirectory);
    if (!s_strDataDirectory.empty() && s_strDataDirectoryBase == strBase) {
        struct stat zStat;
        // The remembered path is reused only if it is still a real directory owned by the
        // effective user. A link put in its place fails the test, since lstat does not follow it,
        // and a new directory is made.
        if (::lstat(s_strDataDirectory.c_str(), &zStat) == 0 && S_ISDIR(zStat.st_mode) &&
            zStat.st_uid == ::geteuid())
            return s_strDataDirectory;
    }
    // Tries to remove the old directory before a new one replaces it. If it still holds files it
    // stays on disk, and the names stored in living bodies remain valid.
    ax_RemoveBodyDataDirectoryForVuqInternalUse();
    // mkdtemp makes a fresh directory of mode 0700 that nobody else can have
    // prepared.
    std::string strTemplate = strBase + "/qrv_vuq_XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of a local
    // copy.
    if (::mkdtemp(strTemplate.data()) == nullptr)
        return std::string();
    // Stored only after success: when mkdtemp fails, the pair is left as the removal attempt left
    // it.
    s_strDataDirectoryBase = strBase;
    s_strDataDirectory = strTemplate;
    return s_strDataDirectory;
}

void ax_RemoveBodyDataDirectoryForVuqInternalUse()
{
    if (s_strDataDirectory.empty())
        return;
    // rmdir refuses a directory that still holds files of living bodies.
    if (::rmdir(s_strDataDirectory.c_str()) == 0 || errno == ENOENT) {
        // Reached when the directory is gone, removed now or already missing. After any other
        // failure the names stay, so a later call can use the directory again or try once more.
        s_strDataDirectory.clear();
        s_strDataDirectoryBase.clear();
    }
}

// Copies the model tolerances 0, 1 and 2 into the body's own fields. These are copies: a later
// change in the model reaches a body only when this function runs again.
int ax_CopyTolFromModelToBody(_AX_BODY* pzBody)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr) {
        ST_PUSH("ax_CopyTolFromModelToBody", 0, "Model is NULL");
        return 5;
    }
    struct {
        int iIndex;
        int (*pfSet)(_AX_BODY*, double);
        const char* acSet;
    } const azStep[] = {
        {0, ax_SetBodyTolCoinc, "ax_SetBodyTolCoinc"},
        {1, ax_SetBodyTolZero, "ax_SetBodyTolZero"},
        {2, ax_SetBodyTolFit, "ax_SetBodyTolFit"},
    };
    // Same scheme as for the units, two codes for each row starting at 13: a failing setter for
    // tolerance 2 returns 18.
    int iFailure = 13;
    for (const auto& zStep : azStep) {
        double dTol = 0.0;
        int iCode = ax_GetModelTolerance(pzModel, zStep.iIndex, &dTol);
        if (iCode != 0) {
            ST_PUSH("ax_CopyTolFromModelToBody", iCode, "ax_GetModelTolerance");
            return iFailure;
        }
        if ((iCode = zStep.pfSet(pzBody, dTol)) != 0) {
            ST_PUSH("ax_CopyTolFromModelToBody", iCode, zStep.acSet);
            return iFailure + 1;
        }
        iFailure += 2;
    }
    return 0;
}

int ax_CopyTolFromModelToAllBodies()
{
    // Visits only the loaded bodies of the current model. The iteration hands out general
    // elements, so each is cast back to a body.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), [](AX_ELEMENT* pzBody) {
        return ax_CopyTolFromModelToBody(reinterpret_cast<_AX_BODY*>(pzBody));
    }, 0);
}

int ax_InitializeBody(_AX_BODY* pzBody, int iReset)
{
    // The flag is inverted on the way: iReset 0, a full initialization, becomes the request to
    // detach assembly instances.
    int iCode = st_InitList2(pzBody, iReset == 0);
    if (iCode != 0) {
        ST_PUSH("ax_InitializeBody", 2, "st_InitList2");
        return 2;
    }
    if (st_InitIndex(pzBody) != 0) {
        ST_PUSH("ax_InitializeBody", 3, "st_InitIndex");
        return 3;
    }
    // Shares code 3 with the step before; only the function name in the error record tells the two
    // apart.
    if (st_InitIndexStored(pzBody) != 0) {
        ST_PUSH("ax_InitializeBody", 3, "st_InitIndexStored");
        return 3;
    }
    if (st_initPreview(pzBody) != 0) {
        ST_PUSH("ax_InitializeBody", 4, "st_initPreview");
        return 4;
    }
    // A reset ends here, so the body keeps its id, type, data file names, units and tolerances.
    if (iReset != 0)
        return 0;

    // Has to precede the data file step, which would take a positive id as file number: an old id
    // of 7 would lead to CrvData_7.dat, a name that may already be in use.
    ax_setidx(pzBody, 0);
    ax_SetBodyType(pzBody, -1);
    ax_SetBodyLoadF(pzBody, 1);
    if (st_InitTempDataFile(pzBody) != 0) {
        ST_PUSH("ax_InitializeBody", 5, "st_InitTempDataFile");
        return 5;
    }
    // From here on the record gets the detailed code of the step, while the caller gets one fixed
    // number for each step: 11, 21 or 31.
    if ((iCode = st_CopyUnitFromModelToBody(pzBody)) != 0) {
        ST_PUSH("ax_InitializeBody", iCode, "st_CopyUnitFromModelToBody");
        return 11;
    }
    if ((iCode = ax_CopyTolFromModelToBody(pzBody)) != 0) {
        ST_PUSH("ax_InitializeBody", iCode, "ax_CopyTolFromModelToBody");
        return 21;
    }
    if ((iCode = ax_SetBodyShortestCurve(pzBody, -1.0)) != 0) {
        ST_PUSH("ax_InitializeBody", iCode, "ax_SetBodyShortestCurve");
        return 31;
    }
    return 0;
}
