#include "vuq_file/entry_point/ax_ReadHeader.h"

#include "vuq_file/record_file/ax_ReadAllAssemblies.h"
#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_insatr.h"
#include "vuq_file/record_file/ax_inshdr.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace {

enum : int {
    ST_RC_INSHDR = 11,
    ST_RC_VERSION = 12,
    ST_RC_V1_BODIES = 21,
    ST_RC_V1_ADDBDY = 22,
    ST_RC_V1_CURRENT = 23,
    ST_RC_V1_FILE_TYPE = 24,
    ST_RC_ASSEMBLIES = 31,
    ST_RC_CONSTRUCT = 32,
    ST_RC_ATTRIBUTES = 33,
    ST_RC_ATTR_NO_LINE = 11,
    ST_RC_ATTR_INSATR = 12,
    ST_RC_ATTR_NO_END = 41,
};

// The model attributes after the assembly group: a group line (99: none),
// its records, and the line that closes the model section.
int st_ReadAllAttributes(FILE* pzFile)
{
    static const char* const acName = "st_ReadAllAttributes";
    vuq::KelRecordLineReader zIn(pzFile);
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_ATTR_NO_LINE, "fgets");
    int32_t ai[2] = {0, 0};
    vuq::st_ScanInts(zIn.Text(), 8, 2, ai);
    if (ai[0] == 99)
        return 0;
    if (ax_insatr(0, pzFile, ai[1], ax_GetModel(), 0) != 0)
        return ax_Fail(acName, ST_RC_ATTR_INSATR, "ax_insatr");
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_ATTR_NO_END, "fgets");
    return 0;
}

// The body of a version-1 file: the current body, or a new one.
int st_VersionOneBody(std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_ReadHeader";
    int nBody = 0;
    AX_ELEMENT** apzBody = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &nBody, &apzBody) != 0)
        return ax_Fail(acName, ST_RC_V1_BODIES, "ax_GetAllElement");
    void* pv = apzBody;
    ax_free(&pv);
    _AX_BODY* pzBody = nullptr;
    if (nBody > 0) {
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, ST_RC_V1_CURRENT, "ax_GetCurrentBody");
    } else if (ax_addbdy(1, -1, 1, &pzBody) != 0 || pzBody == nullptr) {
        return ax_Fail(acName, ST_RC_V1_ADDBDY, "ax_addbdy");
    }
    if (ax_SetBodyInputFileType(pzBody, 1) != 0)
        return ax_Fail(acName, ST_RC_V1_FILE_TYPE, "ax_SetBodyInputFileType");
    pvBody->push_back(pzBody);
    return 0;
}

int st_ReadHeader(FILE* pzFile, std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_ReadHeader";
    AX_ASSEMBLY_TABLE zTable;
    ax_InitializeAssemblyTable(0, &zTable);
    struct Release {
        AX_ASSEMBLY_TABLE* p;
        ~Release() { ax_TerminateAssemblyTable(p); }
    } zRelease{&zTable};
    if (ax_inshdr(pzFile) != 0)
        return ax_Fail(acName, ST_RC_INSHDR, "ax_inshdr");
    int32_t iMajor = 0;
    if (ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, ST_RC_VERSION, "ax_GetModelInputNutFileVer");
    if (iMajor <= 1)
        return st_VersionOneBody(pvBody);
    if (ax_ReadAllAssemblies(pzFile, &zTable) != 0)
        return ax_Fail(acName, ST_RC_ASSEMBLIES, "ax_ReadAllAssemblies");
    if (ax_ConstructAssemblies(&zTable) != 0)
        return ax_Fail(acName, ST_RC_CONSTRUCT, "ax_ConstructAssemblies");
    if (st_ReadAllAttributes(pzFile) != 0)
        return ax_Fail(acName, ST_RC_ATTRIBUTES, "st_ReadAllAttributes");
    for (int32_t i = 0; i < zTable.nBody; ++i) {
        const int32_t iRecord = zTable.aiBodyRecord[i];
        if (iRecord < 0 || iRecord >= zTable.nRecord || zTable.apzElement[iRecord] == nullptr)
            continue;
        pvBody->push_back(reinterpret_cast<_AX_BODY*>(zTable.apzElement[iRecord]));
    }
    return 0;
}

} // namespace

int ax_ReadHeader(FILE* pzFile, int* pnBody, _AX_BODY*** papzBody)
{
    static const char* const acName = "ax_ReadHeader";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFile != 0);
        AX_CHECK(pnBody != 0);
        AX_CHECK(papzBody != 0);
        *pnBody = 0;
        *papzBody = nullptr;
        std::vector<_AX_BODY*> vBody;
        if (st_ReadHeader(pzFile, &vBody) != 0)
            AX_RAISE("st_ReadHeader");
        void* pArray = nullptr;
        if (!vBody.empty() && (ax_calloc(vBody.size(), sizeof(_AX_BODY*), &pArray) != 0 || pArray == nullptr))
            AX_RAISE("iNum == 0 || m_p != 0");
        _AX_BODY** apz = static_cast<_AX_BODY**>(pArray);
        for (size_t i = 0; i < vBody.size(); ++i)
            apz[i] = vBody[i];
        *pnBody = static_cast<int>(vBody.size());
        *papzBody = apz;
        return 0;
    });
}
