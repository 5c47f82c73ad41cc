/*
 * Logs a pair of interfering shells, serving both the plain check and its in-body variant. The
 * attribute type selects the variant, which decides whether the body is looked up and printed. The
 * IDs for both sides are collected first by the same helper, then one line names the shells and a
 * second gives the faces, parameter points and distance. Nothing is printed until all lookups have
 * succeeded.
 */
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The IDs printed for one side of the pair; iBody stays 0 unless the in-body variant asks for it.
struct ShellIds {
    int32_t iShell = 0;
    int32_t iVolume = 0;
    int32_t iFace = 0;
    int32_t iBody = 0;
};

// Failures are reported under the caller's name in acName. Both sides share the same codes, so a
// code tells which lookup failed but not for which shell.
int st_GetShellIds(const char* acName, AX_ELEMENT* pzShell, AX_ELEMENT* pzFace, bool bBody, ShellIds* pz)
{
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
        return ax_Fail(acName, 11, "ax_GetShellVolume");
    if (ax_getidx(pzShell, &pz->iShell) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    if (ax_getidx(pzVolume, &pz->iVolume) != 0)
        return ax_Fail(acName, 13, "ax_getidx");
    if (ax_getidx(pzFace, &pz->iFace) != 0)
        return ax_Fail(acName, 14, "ax_getidx");
    if (!bBody)
        return 0;
    AX_ELEMENT* pzBody = nullptr;
    // The body is reached by climbing from the volume through the body's volume list, so the
    // volume must be known first.
    if (ax_GetParentElement(pzVolume, AX_LIST_BODY_VOLUME, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 21, "ax_GetParentElement");
    if (ax_getidx(pzBody, &pz->iBody) != 0)
        return ax_Fail(acName, 22, "ax_getidx");
    return 0;
}

} // namespace

int ck_WriteLogShellsInterfere(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogShellsInterfere";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(NAME, 2, "ax_GetAttrType");
    // Other types are turned away before the record is read, since the code below treats whatever
    // is not the in-body type as the plain check.
    if (iType != AX_CHECK_SHELLS_INTERFERE && iType != AX_CHECK_SHELLS_INTERFERE_IN_BODY)
        return ax_Fail(NAME, 3, "Illegal attribute type!");
    const bool bBody = iType == AX_CHECK_SHELLS_INTERFERE_IN_BODY;
    AX_ELEMENT* apzShell[2] = {nullptr, nullptr};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double adValue[5] = {0, 0, 0, 0, 0};
    if (ck_GetErrorInfoShellsInterfere(pzAttr, &apzShell[0], &apzShell[1], apzFace, adValue) != 0)
        return ax_Fail(NAME, 4, "ck_GetErrorInfoShellsInterfere");
    ShellIds azId[2];
    for (int i = 0; i < 2; ++i)
        if (const int iRc = st_GetShellIds(NAME, apzShell[i], apzFace[i], bBody, &azId[i]))
            return iRc;
    // The in-body line has room for one body ID and prints that of the first shell, so the two
    // must agree.
    if (bBody && azId[0].iBody != azId[1].iBody)
        return ax_Fail(NAME, 31, "BodyId is different");
    CkLogFormat zFormat;
    if (bBody) {
        // The two variants have their own format numbers: 8401 and 8402 in a body, 7801 and 7802
        // otherwise.
        st_GetLogLineFormat(8401,
                            "    Shell ID[%ld] in Volume ID[%ld] - Shell ID[%ld] in Volume ID[%ld] in Body ID[%ld]\n",
                            &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(azId[0].iShell), static_cast<long>(azId[0].iVolume),
                    static_cast<long>(azId[1].iShell), static_cast<long>(azId[1].iVolume),
                    static_cast<long>(azId[0].iBody));
    } else {
        st_GetLogLineFormat(7801, "    Shell ID[%ld] in Volume ID[%ld] - Shell ID[%ld] in Volume ID[%ld]\n", &zFormat,
                            0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(azId[0].iShell), static_cast<long>(azId[0].iVolume),
                    static_cast<long>(azId[1].iShell), static_cast<long>(azId[1].iVolume));
    }
    // Both variants share this built-in text, so only the number differs; the final 1 marks the
    // closing line of the entry.
    st_GetLogLineFormat(bBody ? 8402 : 7802,
                        "    Face ID[%ld](U %lf, V %lf) - Face ID[%ld](U %lf, V %lf): Distance[%lf]\n", &zFormat, 1);
    // The distance comes first in adValue but last in the line: {0.5, 1, 2, 3, 4} prints U 1, V 2
    // for the first face, U 3, V 4 for the second and distance 0.5.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(azId[0].iFace), adValue[1], adValue[2],
                static_cast<long>(azId[1].iFace), adValue[3], adValue[4], adValue[0]);
    return 0;
}
