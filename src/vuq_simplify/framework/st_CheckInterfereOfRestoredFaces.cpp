#include "vuq_simplify/framework/st_CheckInterfereOfRestoredFaces.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/trial_body/KelBody4Trial.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <string>

namespace {

enum : int { ST_MESSAGE_INFO = 1 };

double st_InterferenceTolerance()
{
    const double dSet = sp_GetTolToCheckInterference();
    if (dSet >= 0.0)
        return dSet;
    double dTol6 = 0.0;
    if (ax_GetTolByIndex(6, &dTol6) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return dTol6;
}

std::set<int32_t> st_OppositeBodies(const OppositeFaceList& v)
{
    std::set<int32_t> set;
    for (const auto& z : v)
        set.insert(z.bodyId);
    return set;
}
std::set<int32_t> st_OppositeBodies(const OppositeFaceListAmongBodies& v)
{
    std::set<int32_t> set;
    for (const auto& z : v)
        set.insert(z.bodyId);
    return set;
}
template <class M>
std::set<int32_t> st_OppositeBodiesOfMap(const M& m)
{
    std::set<int32_t> set;
    for (const auto& z : m) {
        _AX_BODY* pzBody = nullptr;
        int32_t iId = -1;
        if (st_GetAttrOwnerBody(z.first, &pzBody) == 0 && pzBody != nullptr && ax_getidx(pzBody, &iId) == 0)
            set.insert(iId);
    }
    return set;
}
std::set<int32_t> st_OppositeBodies(const OppositeFaceMap& m)
{
    return st_OppositeBodiesOfMap(m);
}
std::set<int32_t> st_OppositeBodies(const OppositeFaceMapAmongBodies& m)
{
    return st_OppositeBodiesOfMap(m);
}

// Dumps the work body with check results kept, the switch put back.
void st_DumpWithCheckResults(_AX_BODY* pzBody, const char* acFileName)
{
    int iWas = 0;
    ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &iWas);
    ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
    st_WriteQox4Debug(pzBody, acFileName);
    ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, iWas);
}

// One test: the opposite shell first (among bodies its volume is moved into
// the restored body's frame), then the own shell, in a work body of their
// own that is removed on every way out.
template <class D>
int st_RunTest(const char* acName, AX_ELEMENT* pzAttr, const D& zData, bool* pbIsInterfere,
               int (*pfOpposite)(_AX_BODY*, const D&, AX_ELEMENT**),
               int (*pfOwn)(_AX_BODY*, AX_ELEMENT*, AX_ELEMENT**), const char* acDumpName, int iReportType,
               int iReportLevel)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsInterfere == nullptr)
            throw KxuRuntimeError("pbIsInterfere != 0", __FILE__, __LINE__);
        KelBody4Trial zTrial;
        struct End {
            KelBody4Trial& z;
            ~End()
            {
                if (z.GetWorkBody() != nullptr)
                    z.Terminate();
            }
        } zEnd{zTrial};
        if (zTrial.Initialize() != 0)
            AX_RAISE("KelBody4Trial::Initialize");
        _AX_BODY* const pzWork = zTrial.GetWorkBody();
        if (ax_SetCurrentBody(pzWork) != 0)
            AX_RAISE("ax_SetCurrentBody");
        AX_ELEMENT* pzOpposite = nullptr;
        if (pfOpposite(pzWork, zData, &pzOpposite) != 0)
            AX_RAISE("st_AppendShellOfOpposite");
        AX_ELEMENT* pzOwn = nullptr;
        if (pfOwn(pzWork, pzAttr, &pzOwn) != 0)
            AX_RAISE("st_AppendShellOf");
        if (ax_GetDebugLevel() > 3)
            st_DumpWithCheckResults(pzWork, acDumpName);
        const double dTol = st_InterferenceTolerance();
        static const double s_adMeshTol[2] = {0.01, 5.0};
        int bInterfere = 0;
        const int iRc =
            ax_CheckShellsInterfere3(dTol, s_adMeshTol, pzOwn, pzOpposite, 2, 0, &bInterfere, nullptr, nullptr);
        if (iRc != 0) {
            // No verdict: the caller must not take the shells for clean.
            ax_ErrorPush(acName, iRc, "ax_CheckShellsInterfere3", __FILE__, __LINE__);
            return iRc > 0 ? iRc : 99;
        }
        *pbIsInterfere = bInterfere != 0;
        if (ax_GetDebugLevel() >= iReportLevel &&
            st_ShowInfoAboutCheckingInterference(pzAttr, st_OppositeBodies(zData), iReportType, *pbIsInterfere) != 0)
            ax_ErrorPush(acName, 1, "st_ShowInfoAboutCheckingInterference", __FILE__, __LINE__);
        return 0;
    });
}

std::string st_BodyName(const char* acName, _AX_BODY* pzBody)
{
    char acBody[80] = {0};
    const int iRc = ax_GetBodyName(pzBody, acBody);
    if (iRc != 0 || acBody[0] == '\0') {
        ax_ErrorPush(acName, iRc, "ax_GetBodyName", __FILE__, __LINE__);
        return "(no name)";
    }
    return acBody;
}

} // namespace

int st_GetAttrOwnerBody(AX_ELEMENT* pzAttr, _AX_BODY** ppzBody)
{
    return KXU_GUARD_RC("st_GetAttrOwnerBody", 99, [&] {
        KXU_CHECK(ppzBody != nullptr);
        unsigned char cType = 255;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &cType, &pzOwner) != 0)
            AX_RAISE("ax_GetAttrOwner");
        if (cType != AX_TYPE_BODY || pzOwner == nullptr)
            AX_RAISE("invalid attribute owner type");
        *ppzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzOwner));
        return 0;
    });
}

int st_FormatInfoAboutCheckingInterference(AX_ELEMENT* pzAttr, const std::set<int32_t>& setOpposite, int iReportType,
                                           bool bInterferes, std::string* pstrText)
{
    static const char* const acName = "st_ShowInfoAboutCheckingInterference";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pstrText != nullptr);
        pstrText->clear();
        static const char* const s_aacOwn[4] = {" : simplified", " : original", " : simplified", " : original"};
        static const char* const s_aacOpposite[4] = {" : simplified", " : simplified", " : original", " : original"};
        KXU_CHECK(iReportType >= 0 && iReportType <= 3);
        const bool bFailedForm = ax_GetDebugLevel() == 0 && iReportType == ST_REPORT_BOTH_ORIGINAL;
        if (bFailedForm && !bInterferes)
            return 0;
        std::string strText =
            bFailedForm ? "!!originally interfering parts; recovery failed" : ">> checking interference over bodies";
        _AX_BODY* pzBody = nullptr;
        if (st_GetAttrOwnerBody(pzAttr, &pzBody) != 0)
            AX_RAISE("st_GetAttrOwnerBody");
        int32_t iId = -1;
        if (ax_getidx(pzBody, &iId) != 0)
            AX_RAISE("ax_getidx");
        char acLine[1030];
        std::snprintf(acLine, sizeof acLine, "\n    %s [ID:%d]%s", st_BodyName(acName, pzBody).c_str(),
                      static_cast<int>(iId), bFailedForm ? "" : s_aacOwn[iReportType]);
        strText += acLine;
        bool bFirst = true;
        for (int32_t iOpposite : setOpposite) {
            AX_ELEMENT* pzOpposite = nullptr;
            if (ax_ckbdid(iOpposite, &pzOpposite) != 0 || pzOpposite == nullptr)
                AX_RAISE("ax_ckbdid");
            std::snprintf(acLine, sizeof acLine, "\n    %s%s [ID:%d]%s", bFirst ? "vs. " : "    ",
                          st_BodyName(acName, static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzOpposite))).c_str(),
                          static_cast<int>(iOpposite), bFailedForm ? "" : s_aacOpposite[iReportType]);
            strText += acLine;
            bFirst = false;
        }
        if (!bFailedForm)
            strText += bInterferes ? "\n    > INTERFERE" : "\n    > NOT interfere";
        pstrText->swap(strText);
        return 0;
    });
}

int st_ShowInfoAboutCheckingInterference(AX_ELEMENT* pzAttr, const std::set<int32_t>& setOpposite, int iReportType,
                                         bool bInterferes)
{
    std::string strText;
    const int iRc = st_FormatInfoAboutCheckingInterference(pzAttr, setOpposite, iReportType, bInterferes, &strText);
    if (iRc != 0)
        return iRc;
    if (!strText.empty())
        ax_ShowMessageString(ST_MESSAGE_INFO, 0, strText.c_str());
    return 0;
}

#define ST_DEFINE_TEST(fn, D, opposite, own, dump, type, level)                                                    \
    int fn(AX_ELEMENT* pzAttr, const D& zData, bool* pbIsInterfere)                                              \
    {                                                                                                            \
        int (*pfOpposite)(_AX_BODY*, const D&, AX_ELEMENT**) = &opposite;                                         \
        return st_RunTest<D>(#fn, pzAttr, zData, pbIsInterfere, pfOpposite, &own, dump, type, level);             \
    }
ST_DEFINE_TEST(st_CheckInterfereBothCurrentShape, OppositeFaceList, st_AppendShellOfOppositeFaceData,
               st_AppendShellOfReplacedFaces, "rst_chk_intf_both_cur.qox", ST_REPORT_BOTH_CURRENT, 1)
ST_DEFINE_TEST(st_CheckInterfereBothCurrentShape, OppositeFaceListAmongBodies, st_AppendShellOfOppositeFaceData,
               st_AppendShellOfReplacedFaces, "rst_chk_intf_both_cur.qox", ST_REPORT_BOTH_CURRENT, 1)
ST_DEFINE_TEST(st_CheckInterfereWithOriginalShape, OppositeFaceList, st_AppendShellOfOppositeFaceData,
               st_AppendShellOfOriginalFaces, "rst_chk_intf_with_org.qox", ST_REPORT_WITH_ORIGINAL, 1)
ST_DEFINE_TEST(st_CheckInterfereWithOriginalShape, OppositeFaceListAmongBodies, st_AppendShellOfOppositeFaceData,
               st_AppendShellOfOriginalFaces, "rst_chk_intf_with_org.qox", ST_REPORT_WITH_ORIGINAL, 1)
ST_DEFINE_TEST(st_CheckInterfereWithOppositeOriginalShape, OppositeFaceMap, st_AppendShellOfOppositeOriginalFaceData,
               st_AppendShellOfReplacedFaces, "rst_chk_intf_with_opporg.qox", ST_REPORT_WITH_OPPOSITE_ORIGINAL, 1)
ST_DEFINE_TEST(st_CheckInterfereWithOppositeOriginalShape, OppositeFaceMapAmongBodies,
               st_AppendShellOfOppositeOriginalFaceData, st_AppendShellOfReplacedFaces,
               "rst_chk_intf_with_opporg.qox", ST_REPORT_WITH_OPPOSITE_ORIGINAL, 1)
ST_DEFINE_TEST(st_CheckInterfereBothOriginalShape, OppositeFaceMap, st_AppendShellOfOppositeOriginalFaceData,
               st_AppendShellOfOriginalFaces, "rst_chk_intf_both_org.qox", ST_REPORT_BOTH_ORIGINAL, 0)
ST_DEFINE_TEST(st_CheckInterfereBothOriginalShape, OppositeFaceMapAmongBodies, st_AppendShellOfOppositeOriginalFaceData,
               st_AppendShellOfOriginalFaces, "rst_chk_intf_both_org.qox", ST_REPORT_BOTH_ORIGINAL, 0)
#undef ST_DEFINE_TEST

int st_CheckShellSelfIntersectWithAllFaces(AX_ELEMENT* pzShell, const double* pdTol)
{
    static const char* const acName = "st_CheckShellSelfIntersectWithAllFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pdTol == nullptr)
            throw KxuRuntimeError("pdTolInt", __FILE__, __LINE__);
        int bFound = 0;
        if (ck_CheckShellSelfIntersect2(pzShell, *pdTol, 1, &bFound) != 0)
            AX_RAISE("ck_CheckShellSelfIntersect2");
        if (ax_GetDebugLevel() > 3 && bFound) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzShell, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetShellBody");
            int32_t iBody = -1;
            int32_t iShell = -1;
            if (ax_getidx(pzBody, &iBody) != 0 || ax_getidx(pzShell, &iShell) != 0)
                AX_RAISE("ax_getidx");
            char acFile[80];
            std::snprintf(acFile, sizeof acFile, "rst_chk_sint_bdy%d_shl%d.qox", static_cast<int>(iBody),
                          static_cast<int>(iShell));
            if (st_WriteQox4Debug(pzBody, acFile) != 0)
                ax_ErrorPush(acName, 1, "st_WriteQox4Debug", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_WriteQox4Debug(_AX_BODY* pzBody, const char* acFileName)
{
    return KXU_GUARD_RC("st_WriteQox4Debug", 99, [&] {
        if (acFileName == nullptr)
            throw KxuRuntimeError("pcFileName", __FILE__, __LINE__);
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetBodyFirstVolume(pzBody, &pzVolume) != 0 || pzVolume == nullptr)
            AX_RAISE("ax_GetBodyFirstVolume");
        if (ax_WriteEntitiesToQOX2(1, &pzVolume, acFileName, 1) != 0)
            AX_RAISE("ax_WriteEntitiesToQOX2");
        return 0;
    });
}
