/*
 * Remembers whether a shell was open or closed by keeping the flag as a text on a marker attribute
 * related to the shell. Creation reads the shell's present flag and passes it to the setter, which
 * deletes any earlier marker before it makes a new one. That order keeps one marker per shell,
 * which the getter relies on: it refuses to choose between several.
 */
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_element/heal_helper/st_MarkerAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <string>

namespace {

const char* const s_acFlagKey = "ORG_OPCL";
const char* const s_acCountText = "Invalid number of original open/close flag of shell";

// For failures after the attribute exists: without the deletion, a marker with no flag text would
// stay behind. The code returned is the one passed in, whatever the deletion gives.
int st_DeleteNew(const char* acName, int iCode, const char* acText, AX_ELEMENT* pzAttr)
{
    ax_Fail(acName, iCode, acText);
    ax_delatr(&pzAttr);
    return iCode;
}

} // namespace

int ax_CreateOrgShellOpenCloseAttr(AX_ELEMENT* pzShell)
{
    static const char* const acName = "ax_CreateOrgShellOpenCloseAttr";
    if (pzShell == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iFlag = 0;
    if (ax_GetShellOpenClose(pzShell, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetShellOpenClose");
    // The setter's code is returned as it is, so 21 to 26 come from there and 11 from the read
    // above.
    const int iRc = ax_SetOrgShellOpenCloseAttr(pzShell, iFlag);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_SetOrgShellOpenCloseAttr");
    return 0;
}

int ax_SetOrgShellOpenCloseAttr(AX_ELEMENT* pzShell, int iFlag)
{
    static const char* const acName = "ax_SetOrgShellOpenCloseAttr";
    if (pzShell == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Must come before the new marker is made, or the getter would find two and fail with 12. If a
    // later step fails, the shell is left without the old flag.
    if (ax_DeleteOrgShellOpenCloseAttr(pzShell) != 0)
        return ax_Fail(acName, 21, "ax_DeleteOrgShellOpenCloseAttr");
    AX_ELEMENT* pzAttr = nullptr;
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzShell, AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE, true, &pzAttr);
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 22, 23, 24);
    if (ax_AttachAttribute(pzShell, pzAttr) != 0)
        return st_DeleteNew(acName, 25, "ax_AttachAttribute", pzAttr);
    std::string strFlag;
    // The flag 1 becomes seven blanks and "1". The getter reads at most eight characters of the
    // number, so 123456789 would come back as 12345678.
    if (mog_sprintf(strFlag, "%8d", iFlag) < 0 || ax_AddAttributeProperty(pzAttr, s_acFlagKey, strFlag.c_str(), 0) != 0)
        return st_DeleteNew(acName, 26, "ax_AddAttributeProperty", pzAttr);
    return 0;
}

int ax_GetOrgShellOpenCloseAttr(AX_ELEMENT* pzShell, int* piFlag)
{
    static const char* const acName = "ax_GetOrgShellOpenCloseAttr";
    if (pzShell == nullptr || piFlag == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piFlag = -1;
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzShell, AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    // No marker is an ordinary answer, not an error: -1 is returned and nothing is logged, whereas
    // failures give positive codes.
    if (zAttr.Size() == 0)
        return -1;
    if (zAttr.Size() > 1)
        return ax_Fail(acName, 12, s_acCountText);
    int nText = 0;
    char** aacText = nullptr;
    if (ax_GetAttributeOneProperty(zAttr[0], s_acFlagKey, &nText, &aacText) != 0)
        return ax_Fail(acName, 13, "ax_GetAttributeOneProperty");
    int iRc = 0;
    int iFlag = 0;
    // Bad data only sets iRc instead of returning, so that the texts are freed below on every
    // path.
    if (nText != 1 || aacText == nullptr || aacText[0] == nullptr)
        iRc = ax_Fail(acName, 14, "Invalid number of properties set");
    else if (mog_sscanf(aacText[0], "%8d", &iFlag) != 1)
        iRc = ax_Fail(acName, 15, "Invalid data set");
    ax_FreePointerArray(nText, reinterpret_cast<void***>(&aacText));
    if (iRc == 0)
        *piFlag = iFlag;
    return iRc;
}

int ax_DeleteOrgShellOpenCloseAttr(AX_ELEMENT* pzShell)
{
    static const char* const acName = "ax_DeleteOrgShellOpenCloseAttr";
    if (pzShell == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzShell, AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    // Several markers bring only a warning here, because the loop removes them all. With none the
    // loop does nothing and the result is 0, which lets the setter call this on an unmarked shell.
    if (zAttr.Size() > 1)
        ax_Warn(acName, 0, s_acCountText);
    for (int i = 0; i < zAttr.Size(); ++i) {
        const int iRc = vuq::st_DropMarkFrom(pzShell, zAttr[i]);
        // The codes are shifted past the look-up's 11, so a result of 1 becomes 12. The first
        // failure stops the loop and leaves the remaining markers in place.
        if (iRc != 0)
            return ax_Fail(acName, 11 + iRc, "ax_delatr");
    }
    return 0;
}
